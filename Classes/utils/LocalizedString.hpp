#pragma once

#include <map>
#include <string>

/// The caption of `key` from the strings file "en.lproj/Localizable.strings" of the
/// application package, or the empty text when there is none.
///
/// The file is read once, on the first lookup that finds the table empty, into a table
/// that is never cleared (a file without usable entries is read again next time). The
/// lookup that reads the file answers with the value of the key's last line in the file;
/// the table keeps the first, so every later lookup answers with that.
///
/// Lines of the file, in this order of rules:
///
/// | line                                  | becomes                                       |
/// |---------------------------------------|-----------------------------------------------|
/// | holds "/*" or "*/" anywhere           | skipped                                       |
/// | holds no "="                          | skipped                                       |
/// | p = first "=" at index 0              | key: the whole line                           |
/// | otherwise                             | key: the first p − 1 characters (the format   |
/// |                                       | puts a space before "="), value: after "="    |
///
/// Then key and value lose surrounding spaces and tabs; the key every leading and trailing
/// double quote; the value its leading double quotes, then its trailing ";", then its
/// trailing double quotes; a backslash followed by "n" in the value becomes a line feed. A
/// carriage return is kept. Main thread only.
std::string LocalizedString(const std::string& key);

/// The process's string table, key → value; empty until a lookup has read the file. Tests
/// empty it to read another file.
std::map<std::string, std::string>& localizedStringTable();

#pragma once
// The strings file the game looks its captions up in, and the one font its labels use.

#include <string>

namespace pkg {

/// Path of the strings file inside the package root.
constexpr const char* kStringsFileName = "en.lproj/Localizable.strings";

/// Path of the font inside the package root (the game asks for this name).
constexpr const char* kFontFileName = "font/helveticaneueltstdbd.ttf";
/// The font's licence, shipped beside it.
constexpr const char* kFontLicenceName = "font/LICENSE-font.txt";

/// The file's text: a comment line, then one "key" = "value"; line per caption, line feeds only.
std::string localizableStringsText();

} // namespace pkg

#pragma once

#include <jni.h>
#include <optional>
#include <string>

/// Java strings at the JNI boundary as standard UTF-8, in both directions.
///
/// The JNI "UTF" calls speak modified UTF-8, which writes a character outside the basic
/// plane as two three-byte surrogates: a path holding one would name a file that does not
/// exist, and a message holding one would come back cut. These go through UTF-16 instead.
///
/// | direction     | input                                        | output                 |
/// |---------------|----------------------------------------------|------------------------|
/// | UTF-16→UTF-8  | a surrogate pair                             | one four-byte sequence |
/// | UTF-16→UTF-8  | an unpaired surrogate                        | U+FFFD                 |
/// | UTF-8→UTF-16  | a character outside the basic plane          | a surrogate pair       |
/// | UTF-8→UTF-16  | a byte that starts no sequence               | U+FFFD                 |
/// | UTF-8→UTF-16  | a valid start, cut short or broken           | one U+FFFD for the     |
/// |               |                                              | bytes read so far      |
///
/// Overlong forms, encoded surrogates and code points above U+10FFFF are not valid.

/// UTF-16 units as UTF-8.
std::string utf8FromUtf16(const std::u16string& units);
/// UTF-8 bytes as UTF-16.
std::u16string utf16FromUtf8(const std::string& bytes);

/// The text of a Java string as UTF-8; nullopt for null, or when the machine could not hand
/// out the characters (its exception is left pending).
std::optional<std::string> stringFromJava(JNIEnv* env, jstring text);
/// A new local reference to a Java string of the UTF-8 text; null when the machine could not
/// make one (its exception is left pending).
jstring stringToJava(JNIEnv* env, const std::string& text);

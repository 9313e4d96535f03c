#pragma once

namespace eng {

/// Numbers in files and scripts, read the same in every locale. A host may run the process in
/// the user's locale, where the decimal point can be a comma; these read a number as
/// std::strtof and std::strtod do in the C locale: leading white space, a sign, decimal or
/// "0x" hexadecimal digits with a fraction and an exponent, "inf" and "nan". `end`, when not
/// null, gets the first character after the number (`text` itself when there is none); errno
/// is ERANGE when the value is out of range, as the standard calls leave it. Any thread.

/// The float at the start of `text`.
float floatFromText(const char* text, char** end);
/// The double at the start of `text`.
double doubleFromText(const char* text, char** end);

} // namespace eng

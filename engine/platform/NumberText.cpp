#include "engine/platform/NumberText.hpp"

#include <cassert>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace eng {

namespace {

locale_t cLocale() {
    // made once and kept: the C locale's rules never change, and the calls below take it
    // explicitly instead of the process's locale, which another thread may switch
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    assert(locale && "the C locale is built into the C library: it always exists");
    return locale;
}

} // namespace

float floatFromText(const char* text, char** end) {
    return strtof_l(text, end, cLocale());
}

double doubleFromText(const char* text, char** end) {
    return strtod_l(text, end, cLocale());
}

} // namespace eng

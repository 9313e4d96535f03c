#pragma once

#include <clocale>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

/// Runs `body` in the C locale, then again in a locale whose decimal point is a comma, as a
/// host may set the user's (the desktop host's virtual machine does); a failure inside names
/// the locale. The process is back in the C locale afterwards. Without such a locale on the
/// machine the test fails: scripts/setup makes de_DE.UTF-8.
inline void inEachLocale(const std::function<void()>& body) {
    {
        SCOPED_TRACE("in the C locale");
        body();
    }
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = name;
            break;
        }
    }
    if (!comma) {
        std::setlocale(LC_ALL, "C");
        ADD_FAILURE() << "no locale with a decimal comma here: scripts/setup makes de_DE.UTF-8";
        return;
    }
    {
        SCOPED_TRACE(std::string("in the locale ") + comma);
        body();
    }
    std::setlocale(LC_ALL, "C");
}

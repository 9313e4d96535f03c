#include "engine/platform/NumberText.hpp"
#include "tests/support/Locales.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// What a reader made of one text: the value, the characters it took and whether errno said
/// the value was out of range.
struct Reading {
    double value;
    long used;
    bool outOfRange;

    bool operator==(const Reading& other) const {
        const bool sameValue =
            (std::isnan(value) && std::isnan(other.value)) ||
            (value == other.value && std::signbit(value) == std::signbit(other.value));
        return sameValue && used == other.used && outOfRange == other.outOfRange;
    }
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.value << " from " << r.used << " characters"
               << (r.outOfRange ? ", out of range" : "");
}

template <typename Read>
Reading read(const char* text, Read reader) {
    char* end = nullptr;
    errno = 0;
    const double value = reader(text, &end);
    return {value, static_cast<long>(end - text), errno == ERANGE};
}

const char* const kTexts[] = {"1.5",
                              "0",
                              " \t\n-2.5e3 rest",
                              "+.5",
                              "1.",
                              "1e",
                              "1e+",
                              "-0",
                              "0x1.8p1",
                              "0X10",
                              "0x",
                              "inf",
                              "-Infinity",
                              "nan",
                              "nan(1)",
                              "1,5",
                              "1e40",
                              "1e-50",
                              "1e-40",
                              "1e400",
                              "1e-400",
                              "",
                              "abc",
                              "- 1",
                              "+-1",
                              "12345678.9",
                              "3.4028235e38",
                              "\xc2\xa0"
                              "1"};

} // namespace

// The reference is the C library's own reader in the C locale, taken before the switch: the
// grammar, the end and the range report stay exactly what the files were written against.
TEST(NumberText, ReadsAsTheCLocaleDoesInEveryLocale) {
    std::vector<Reading> floats;
    std::vector<Reading> doubles;
    for (const char* text : kTexts) {
        floats.push_back(read(text, [](const char* t, char** e) { return std::strtof(t, e); }));
        doubles.push_back(read(text, [](const char* t, char** e) { return std::strtod(t, e); }));
    }
    inEachLocale([&] {
        for (std::size_t i = 0; i < std::size(kTexts); ++i) {
            const char* text = kTexts[i];
            EXPECT_EQ(read(text, eng::floatFromText), floats[i]) << '"' << text << '"';
            EXPECT_EQ(read(text, eng::doubleFromText), doubles[i]) << '"' << text << '"';
        }
    });
}

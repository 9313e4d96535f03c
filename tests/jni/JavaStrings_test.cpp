/*
 * Checks the converters between UTF-16 and UTF-8. Valid text shares one table and is run both
 * ways. Malformed text is run one way only, because it becomes U+FFFD and what that replaced
 * cannot be recovered.
 */
#include "jni/JavaStrings.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

/// Text that reads the same both ways.
struct RoundTrip {
    const char* name;
    // A code point above U+FFFF takes two units here and four bytes in utf8: U+1F600 is D83D DE00
    // and F0 9F 98 80.
    std::u16string utf16;
    std::string utf8;
};

// hand-worked from the encoding's bit layout
const RoundTrip kRoundTrips[] = {
    {"empty", u"", ""},
    {"ascii", u"/data/progress.sqlite", "/data/progress.sqlite"},
    {"two bytes", u"d\u00E9j\u00E0", "d\xC3\xA9j\xC3\xA0"},
    {"three bytes", u"\u20AC", "\xE2\x82\xAC"},
    {"last of the basic plane", u"\uFFFF", "\xEF\xBF\xBF"},
    {"first outside the basic plane", u"\U00010000", "\xF0\x90\x80\x80"},
    {"emoji in a path", u"/home/\U0001F600/data", "/home/\xF0\x9F\x98\x80/data"},
    {"last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
};

} // namespace

TEST(JavaStrings, ValidTextReadsTheSameBothWays) {
    for (const RoundTrip& c : kRoundTrips) {
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.name;
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.name;
    }
}

TEST(JavaStrings, UnpairedSurrogatesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    // Each unpaired surrogate yields one U+FFFD, and the unit after it is still read afresh. In
    // the last row the first high is replaced, while the second pairs with the low to give
    // U+1F600.
    const Case cases[] = {
        {"lone high", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"lone low", u"\xDE00z", "\xEF\xBF\xBDz"},
        {"high before a letter", u"\xD83Dz", "\xEF\xBF\xBDz"},
        {"low before high", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"two highs then a low", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.name;
    }
}

TEST(JavaStrings, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // A valid beginning that is cut short counts as one replacement, so F0 9F 98 before a letter
    // gives one. Bytes that cannot belong together count singly: C0 starts nothing, so C0 80 gives
    // two, and ED may not be followed by A0, so the encoded pair gives six. The byte that breaks a
    // sequence is read again as a new start, which is how C3 A9 survives after E2 82.
    const Case cases[] = {
        {"byte that starts nothing", "a\xFFz", u"a\uFFFDz"},
        {"lone continuation", "\x80", u"\uFFFD"},
        {"overlong nul", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80",
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"above the last code point", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
        {"cut short by a letter", "\xF0\x9F\x98z", u"\uFFFDz"},
        {"cut short by a new start", "\xE2\x82\xC3\xA9", u"\uFFFD\u00E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.name;
    }
}

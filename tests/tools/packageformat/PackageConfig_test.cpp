/*
 * Pins the key=value text format that carries the archive password: how lines are split into
 * settings, that generated text reads back to the same password, and which passwords are valid.
 * Writing refuses an invalid password by throwing, while the validity check just answers true or
 * false.
 */
#include "tools/packageformat/PackageConfig.hpp"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Settings = std::map<std::string, std::string>;

TEST(PackageConfigFormat, ReadsSettingsLineByLine) {
    struct Case {
        const char* name;
        std::string text;
        Settings settings;
    };
    // A line splits at its first '=' and nothing is trimmed, so " a = b=c " gives key " a " and
    // value " b=c ". One CR directly before the line feed or the end of the text is dropped; any
    // other CR stays in the value.
    const Case cases[] = {
        {"plain", "archive_password=abc\n", {{"archive_password", "abc"}}},
        {"no final line feed", "a=1", {{"a", "1"}}},
        {"comments, empty lines and lines without =", "# a=1\n\nnothing here\nb=2\n", {{"b", "2"}}},
        {"later line wins", "a=1\na=2\n", {{"a", "2"}}},
        {"key and value as they stand", " a = b=c \n", {{" a ", " b=c "}}},
        {"empty value", "a=\n", {{"a", ""}}},
        {"CR LF ends a line", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"CR at the end of the text", "a=1\r", {{"a", "1"}}},
        {"a lone inner CR stays", "a=1\r2\n", {{"a", "1\r2"}}},
        {"only the last CR before the line feed goes", "a=1\r\r\n", {{"a", "1\r"}}},
        {"CR alone is no line end", "a=1\rb=2\n", {{"a", "1\rb=2"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pf::parsePackageConfig(c.text), c.settings);
    }
}

TEST(PackageConfigFormat, WritesWhatItReads) {
    // Ten digits, 21 letters and '~' make exactly 32 characters, the required length.
    const std::string password = "0123456789abcdefghijklmnopqrstu~";
    const std::string text = pf::packageConfigText(password);
    EXPECT_EQ(pf::parsePackageConfig(text).at(pf::kArchivePasswordKey), password);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_THROW(pf::packageConfigText("short"), std::invalid_argument);
}

TEST(PackageConfigFormat, AValidPasswordIsThirtyTwoPrintableCharacters) {
    struct Case {
        std::string password;
        bool valid;
    };
    // Space and '~' are the two ends of the accepted range. The bad bytes sit last in a string of
    // the right length, so the character check alone must reject them; 0x7f is the first value
    // past '~', and 0xc3 is negative where char is signed.
    const Case cases[] = {
        {std::string(32, 'a'), true},
        {std::string(32, ' '), true},
        {std::string(32, '~'), true},
        {std::string(31, 'a'), false},
        {std::string(33, 'a'), false},
        {std::string(31, 'a') + '\x7f', false},
        {std::string(31, 'a') + '\r', false},
        {std::string(31, 'a') + '\xc3', false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(pf::isValidArchivePassword(c.password), c.valid);
    }
}

} // namespace

/*
 * Pins how LocalizedString finds a text: the first lookup reads the package's strings file line by
 * line into a shared table, and later lookups answer from that table. An empty table counts as not
 * read yet, so clearing it is what makes the next lookup go back to the file. The tests write a
 * strings file, look keys up and compare both ways of answering, which can differ when a key
 * occurs twice.
 */
#include "Classes/utils/LocalizedString.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

/// A package folder of its own holding the strings file the test writes, and an empty table.
class LocalizedStringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setPackageRoot(mDir.path());
        // The table outlives a single test, and entries left in it would keep this test's file
        // from being read.
        localizedStringTable().clear();
    }
    void TearDown() override { localizedStringTable().clear(); }
    void strings(const std::string& content) {
        mDir.write("en.lproj/Localizable.strings", content);
    }

    TempDir mDir;
};

} // namespace

TEST_F(LocalizedStringTest, EachKindOfLineAsTheFormatReadsIt) {
    struct Case {
        const char* name;
        std::string line;
        std::string key;
        std::string value;
    };
    // The key ends one character before the equals sign, normally a space or tab, so "key=value"
    // gives "ke". From the value's end semicolons go first and quotes next, and each stripping
    // stops at the first other character: in "v" ; the space shields the quote, and a trailing
    // carriage return shields both.
    const Case cases[] = {
        {"quoted entry", "\"menu.paused\" = \"Paused\";", "menu.paused", "Paused"},
        {"backslash n makes two lines", "\"two\" = \"first\\nsecond\";", "two", "first\nsecond"},
        {"entry inside comment marks", "/* \"c\" = \"x\"; */", "c", ""},
        {"opening comment mark only", "\"d\" = \"x\"; /*", "d", ""},
        {"closing comment mark only", "*/ \"e\" = \"x\";", "e", ""},
        {"no equals sign", "\"f\" \"x\";", "f", ""},
        {"no space before equals loses a key character", "key=value", "ke", "value"},
        {"the whole key is gone with it", "key=value", "key", ""},
        {"equals sign first: the whole line is the key", "=\"x\";", "=\"x\";", "x"},
        {"tabs around the parts", "\t\"g\"\t=\t\"tabbed\";\t", "g", "tabbed"},
        {"space before the semicolon keeps the quote", "\"sp\" = \"v\" ;", "sp", "v\" "},
        {"carriage return stays", "\"h\" = \"x\";\r", "h", "x\";\r"},
        {"semicolons and quotes stripped in their order", "\"q\" = \"\"w\";;", "q", "w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        localizedStringTable().clear();
        // The extra "other" entry keeps the table from staying empty when the case's line is
        // rejected; otherwise the second lookup would read the file again instead of using the
        // table.
        strings("\"other\" = \"o\";\n" + c.line + "\n");
        EXPECT_EQ(LocalizedString(c.key), c.value) << "the lookup that reads the file";
        EXPECT_EQ(LocalizedString(c.key), c.value) << "a lookup in the table";
    }
}

TEST_F(LocalizedStringTest, TheFileIsReadOnceAndTheFirstEntryOfAKeyStays) {
    strings("\"k\" = \"first\";\n\"k\" = \"second\";\n\"menu.complete\" = \"Level complete!\";");
    // While reading, a later line for the wanted key replaces the answer, but the table does not
    // overwrite an entry it already holds. The same key therefore gives "second" once and "first"
    // from then on.
    EXPECT_EQ(LocalizedString("k"), "second") << "the reading lookup answers with the last line";
    EXPECT_EQ(LocalizedString("k"), "first") << "the table kept the first";
    EXPECT_EQ(LocalizedString("menu.complete"), "Level complete!") << "a last line without a "
                                                                      "line feed counts";
    // The table is filled by now, so the new content on disk goes unnoticed until the table is
    // cleared.
    strings("\"k\" = \"changed\";\n");
    EXPECT_EQ(LocalizedString("k"), "first") << "the file is not read again";
    EXPECT_EQ(LocalizedString("absent"), "");
}

TEST_F(LocalizedStringTest, MissingEmptyOrUnusableFilesGiveEmptyTextsAndAreReadAgain) {
    struct Case {
        const char* name;
        const char* content; // null: no file
    };
    const Case cases[] = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"only comments and blank lines", "/* nothing */\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with a successful read; its entry would answer this case's first
        // lookup.
        localizedStringTable().clear();
        // Removes the file the previous case wrote, so that the null case really runs without one.
        std::remove(mDir.file("en.lproj/Localizable.strings").c_str());
        if (c.content) {
            strings(c.content);
        }
        EXPECT_EQ(LocalizedString("menu.paused"), "");
        // Nothing usable was read, so the table stays empty, and that is what lets the next lookup
        // try the file again.
        EXPECT_TRUE(localizedStringTable().empty());
        strings("\"menu.paused\" = \"Paused\";\n");
        EXPECT_EQ(LocalizedString("menu.paused"), "Paused") << "read again at the next lookup";
    }
}

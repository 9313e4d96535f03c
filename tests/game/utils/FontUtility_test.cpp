/*
 * Tests labels that take their text from the localized strings and their font from the package.
 * The fixture points the file utilities at a built package and empties the shared string table
 * around each test, so one test's strings do not reach the next. The first test checks a new
 * label's properties; the second swaps in a small package of its own to control the text being
 * formatted.
 */
#include "Classes/utils/FontUtility.hpp"
#include "Classes/utils/LocalizedString.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Label.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Relative to the package root, so it serves for finding the built package, copying the font and
// checking the label's font name.
const char kFont[] = "font/helveticaneueltstdbd.ttf";

/// Labels rendered for real from the built package's font.
class GlFontUtility : public eng::test::GlTest {
  protected:
    void SetUp() override {
        eng::test::GlTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked about here.
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE(kFont)
        const std::string package = game_test_support::builtPackage(kFont);
        mPackage = package;
        eng::FileUtils::getInstance().setPackageRoot(mPackage);
        localizedStringTable().clear();
    }
    void TearDown() override {
        localizedStringTable().clear();
        // the labels and their textures go with the test, not into the next one's counts
        eng::AutoreleasePool::shared().drain();
    }

    std::string mPackage;
};

} // namespace

TEST_F(GlFontUtility, CaptionLabelInThePackagedFontAnchoredAtItsCorner) {
    eng::Label* label = FontUtility::create("menu.paused", 45.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Paused");
    EXPECT_EQ(label->getFontName(), (fs::path(mPackage) / kFont).string());
    EXPECT_FLOAT_EQ(label->getFontSize(), 45.0f);
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Top);
    EXPECT_GT(label->getContentSize().width, 0.0f);

    eng::Label* none = FontUtility::create("no.such.key", 45.0f);
    ASSERT_NE(none, nullptr) << "a missing key gives an empty label";
    EXPECT_EQ(none->getString(), "");
}

TEST_F(GlFontUtility, UpdateReplacesOnlyTheFirstPercentSAndKeepsEveryOtherPercent) {
    TempDir package;
    fs::create_directories(package.file("font"));
    // Once the root moves to the temporary package, the font has to be found there as well.
    fs::copy_file(fs::path(mPackage) / kFont, package.file(kFont));
    package.write("en.lproj/Localizable.strings", "\"menu.paused\" = \"Paused\";\n"
                                                  "\"score\" = \"%n%n%n %d%d 100% %s and %s %x\";\n"
                                                  "\"plain\" = \"no slot %\";\n");
    // Comes before the first lookup, while the string table is still empty from the set-up.
    eng::FileUtils::getInstance().setPackageRoot(package.path());

    struct Case {
        const char* key;
        const char* argument;
        std::string shown;
    };
    // The argument goes in as plain text: the `%s` within "7 %s %n" is not filled again, and the
    // template's second `%s` stays.
    const Case cases[] = {
        {"score", "7 %s %n", "%n%n%n %d%d 100% 7 %s %n and %s %x"},
        {"plain", "ignored", "no slot %"},
        {"no.such.key", "ignored", ""},
    };
    // One label serves all the cases, so the missing key must also wipe the text left by the case
    // before.
    eng::Label* label = FontUtility::create("menu.paused", 20.0f);
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        FontUtility::update(label, c.key, c.argument);
        EXPECT_EQ(label->getString(), c.shown) << c.key;
    }
}

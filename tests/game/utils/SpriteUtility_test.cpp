/*
 * Checks how `SpriteUtility` cuts sprites out of pictures, other sprites and sprite sheets, and
 * how it scales them to a wanted size. The tests mostly work on a generated picture of 200 × 100
 * pixels and compare texture rectangles with values worked out by hand. Rectangles go in as pixels
 * and are read back in points, so the content scale factor decides how the two relate. That
 * factor, the texture cache and the package root are shared by the whole process, and the fixture
 * resets them after each test.
 */
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "RecordingHost.hpp"
#include "common/Canvas.hpp"
#include "common/Output.hpp"
#include "engine/base/Array.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/SpriteFrameCache.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/GameContextFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Compares part by part, so a failure names the coordinate that is off, and allows for the
// rounding of float arithmetic.
void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

// A package folder of its own holding "halves.png", 200 × 100 pixels.
class GlSpriteUtility : public eng::test::GlTest {
  protected:
    // Saves the old package root, then builds a fresh folder named after the running test and
    // makes it the root, so that "halves.png" is found by its bare name.
    void SetUp() override {
        GlTest::SetUp();
        mOldRoot = eng::FileUtils::getInstance().getPackageRoot();
        mDir = fs::path(::testing::TempDir()) /
               (std::string("sprite_utility_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        pkg::Canvas canvas(200, 100);
        pkg::writeFile(mDir / "halves.png", canvas.encodePng());
        eng::FileUtils::getInstance().setPackageRoot(mDir.string());
    }
    // A content scale left at 2 would halve the rectangles later tests read, and a cached texture
    // would outlive its file.
    void TearDown() override {
        eng::Director::getInstance()->setContentScaleFactor(1.0f);
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setPackageRoot(mOldRoot);
        fs::remove_all(mDir);
    }

    fs::path mDir;
    std::string mOldRoot;
};

// Two columns cut the 200 × 100 picture into tiles of 100 × 100; a 2 × 2 grid makes them 100 × 50.
// Index 1 is the right tile of the first row and index 2 starts the second row at y = 50. Zero
// columns or rows, or a missing file, give an empty array; the form that takes a rectangle gives
// null instead.
TEST_F(GlSpriteUtility, TilesRunRowByRowInPixels) {
    eng::Array* tiles = SpriteUtility::initFromFile("halves.png", 2, 1);
    ASSERT_EQ(tiles->count(), 2u);
    auto* left = tiles->at<eng::Sprite>(0);
    auto* right = tiles->at<eng::Sprite>(1);
    expectRect(left->getTextureRect(), eng::Rect(0, 0, 100, 100));
    expectRect(right->getTextureRect(), eng::Rect(100, 0, 100, 100));
    EXPECT_EQ(left->getTexture(), right->getTexture());

    eng::Array* grid = SpriteUtility::initFromFile("halves.png", 2, 2);
    ASSERT_EQ(grid->count(), 4u);
    expectRect(grid->at<eng::Sprite>(1)->getTextureRect(), eng::Rect(100, 0, 100, 50));
    expectRect(grid->at<eng::Sprite>(2)->getTextureRect(), eng::Rect(0, 50, 100, 50));

    EXPECT_EQ(SpriteUtility::initFromFile("halves.png", 0, 1)->count(), 0u);
    EXPECT_EQ(SpriteUtility::initFromFile("halves.png", 3, 0)->count(), 0u);
    EXPECT_EQ(SpriteUtility::initFromFile("missing.png", 2, 1)->count(), 0u);
    EXPECT_EQ(SpriteUtility::initFromFile("missing.png", eng::Rect(0, 0, 1, 1)), nullptr);
}

// Rectangles are pixels from the top-left of the source's own rectangle, whatever the
// content scale: a sub-rectangle of a sub-rectangle adds up in pixels, not in points.
TEST_F(GlSpriteUtility, SubRectanglesAreInPixelsAtEveryContentScale) {
    struct Case {
        float scale;
        eng::Rect outer;      // points
        eng::Rect inner;      // points
        eng::Size tileOfTwo;  // pixels, 2 × 1 tiles of the inner sprite
        eng::Rect secondTile; // points
    };
    // Both cases cut the same pixels: 20 + 4 = 24 and 10 + 2 = 12 place the inner sprite, 8 × 6 in
    // size. At scale 2 that reads as (12, 6, 4, 3) in points. Its second tile begins at pixel 24 +
    // 4 = 28, which is point 14.
    const Case cases[] = {
        {1.0f, {20, 10, 40, 30}, {24, 12, 8, 6}, {4, 6}, {28, 12, 4, 6}},
        {2.0f, {10, 5, 20, 15}, {12, 6, 4, 3}, {4, 6}, {14, 6, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "content scale " << c.scale);
        eng::Director::getInstance()->setContentScaleFactor(c.scale);
        // Makes each case load the picture anew under its own content scale.
        eng::TextureCache::getInstance().removeAllTextures();
        eng::Sprite* outer = SpriteUtility::initFromFile("halves.png", eng::Rect(20, 10, 40, 30));
        ASSERT_NE(outer, nullptr);
        expectRect(outer->getTextureRect(), c.outer);
        eng::Sprite* inner = SpriteUtility::initFromSprite(outer, eng::Rect(4, 2, 8, 6));
        expectRect(inner->getTextureRect(), c.inner);
        EXPECT_EQ(inner->getTexture(), outer->getTexture());

        // The tile size is in pixels, so it stays 4 × 6 at both scales while the rectangles
        // change.
        const eng::Size tile = SpriteUtility::getSize(inner, 2, 1);
        EXPECT_FLOAT_EQ(tile.width, c.tileOfTwo.width);
        EXPECT_FLOAT_EQ(tile.height, c.tileOfTwo.height);
        eng::Array* tiles = SpriteUtility::initFromSprite(inner, 2, 1);
        ASSERT_EQ(tiles->count(), 2u);
        expectRect(tiles->at<eng::Sprite>(1)->getTextureRect(), c.secondTile);
    }
}

// Follows two ways of sizing: `sizeSpriteProp`, which multiplies the wanted size by the global
// scale factor, and `setNodeSize`, which takes it as given.
TEST_F(GlSpriteUtility, SizingScalesToTheSizeAndSizeNodeGivesTheOldSizeBack) {
    ScopedHost host;
    // Shut down and started again around the change of window size, because the factor of 1.5 is
    // taken from the window when `GlobalUtility` starts.
    GlobalUtility::shutdown();
    eng::Director::getInstance()->setWinSize(eng::Size(800, 480)); // scale factor 1.5
    GlobalUtility::initialize();

    eng::Sprite* kept = eng::Sprite::create("halves.png");
    kept->setScale(0.5f);
    // A size of zero means the sprite keeps its scale and content size; the anchor and the texture
    // filter are still set.
    SpriteUtility::sizeSpriteProp(kept, eng::Size(0, 0));
    EXPECT_FLOAT_EQ(kept->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(kept->getScaleY(), 0.5f);
    EXPECT_EQ(kept->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(kept->getContentSize(), eng::Size(200, 100));
    EXPECT_EQ(kept->getTexture()->getTexParameters().magFilter, GLenum(GL_NEAREST));

    eng::Sprite* sized = eng::Sprite::create("halves.png");
    // 40 × 20 times 1.5 is 60 × 30, and 60 / 200 = 30 / 100 = 0.3 gives the scale.
    SpriteUtility::sizeSpriteProp(sized, eng::Size(40, 20));
    EXPECT_EQ(sized->getContentSize(), eng::Size(60, 30));
    EXPECT_FLOAT_EQ(sized->getScaleX(), 0.3f);
    EXPECT_FLOAT_EQ(sized->getScaleY(), 0.3f);
    EXPECT_EQ(sized->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(sized->getTexture()->getTexParameters().magFilter, GLenum(GL_LINEAR));
    // 60 / 0.3 = 200 and 30 / 0.3 = 100, the size the sprite had before.
    const eng::Size before = SpriteUtility::sizeNode(sized);
    EXPECT_FLOAT_EQ(before.width, 200);
    EXPECT_FLOAT_EQ(before.height, 100);

    // a node already scaled keeps that scale as a factor
    eng::Sprite* scaled = eng::Sprite::create("halves.png");
    scaled->setScaleX(2.0f);
    // Horizontally 100 / 200 × 2 = 1, vertically 25 / 100 × 1 = 0.25.
    SpriteUtility::setNodeSize(scaled, eng::Size(100, 25));
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(scaled->getScaleY(), 0.25f);
    // These start from the 100 × 25 that the call before left as the size: 50 / 100 × 1 = 0.5 and
    // 50 / 25 × 0.25 = 0.5.
    SpriteUtility::setWidth(scaled, 50);
    SpriteUtility::setHeight(scaled, 50);
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(scaled->getScaleY(), 0.5f);

    GlobalUtility::shutdown();
}

// The sheet is loaded again only for another name pointer, even when the texts are equal.
TEST_F(GlSpriteUtility, SheetsReloadOnlyForAnotherNamePointer) {
    HO_SKIP_WITHOUT_PACKAGE("buttons.plist")
    const std::string packageDir = game_test_support::builtPackage("buttons.plist");
    eng::FileUtils::getInstance().setPackageRoot(packageDir);
    // Two named arrays have different addresses although their texts are equal, which two
    // identical literals would not guarantee.
    static const char sheet[] = "buttons.plist";
    static const char sameText[] = "buttons.plist";
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    frames.removeSpriteFrames();
    // Cleared together with the frames, so that the first call has to load the sheet.
    SpriteUtility::currentPlist = nullptr;

    eng::Array* strip = SpriteUtility::initFromPlist(sheet, "btn_menu.png", 2, 1);
    ASSERT_EQ(strip->count(), 2u);
    EXPECT_EQ(SpriteUtility::currentPlist, sheet);
    ASSERT_NE(SpriteUtility::initFromPlist(sheet, "btn_next.png"), nullptr);

    // The frames are gone but the remembered pointer still matches, so the sheet is not loaded
    // again and both lookups give null.
    frames.removeSpriteFrames();
    EXPECT_EQ(SpriteUtility::initFromPlist(sheet, "btn_menu.png"), nullptr);
    EXPECT_EQ(SpriteUtility::initFromPlist(sheet, "btn_menu.png", eng::Rect(0, 0, 4, 4)), nullptr);
    eng::Sprite* reloaded = SpriteUtility::initFromPlist(sameText, "btn_menu.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(SpriteUtility::currentPlist, sameText);
    eng::Sprite* corner =
        SpriteUtility::initFromPlist(sameText, "btn_menu.png", eng::Rect(0, 0, 4, 4));
    ASSERT_NE(corner, nullptr);
    // The corner was asked for as 4 × 4 pixels and its rectangle is in points, hence the division.
    const float c = eng::Director::getInstance()->getContentScaleFactor();
    expectRect(corner->getTextureRect(),
               eng::Rect(reloaded->getTextureRect().origin.x, reloaded->getTextureRect().origin.y,
                         4 / c, 4 / c));

    // Both are reset together: with the frames gone and the pointer kept, a later call with the
    // same pointer would find nothing.
    frames.removeSpriteFrames();
    SpriteUtility::currentPlist = nullptr;
}

} // namespace

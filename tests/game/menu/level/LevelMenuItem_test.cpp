/*
 * Builds level tiles from generated colour strips, from a packaged icon archive and from a damaged
 * one, then checks their geometry, pictures, taps and drawing. A strip is cut into three tiles
 * that become the normal, selected and disabled looks, and initContent then has to run before the
 * scaled size and the corner mark are read. Taps go through a menu under the harness root and come
 * back as entries in the target's log. The last two tests call LevelMenuSprite::prepare directly,
 * so they set up and restore the GL state around it themselves.
 */
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/menu/level/LevelMenuSprite.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "common/Output.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace widgets_test;

namespace {

namespace fs = std::filesystem;

// Supplies tiles whose looks can be told apart by colour: red is the normal one, green the
// selected one and blue the disabled one, so a single pixel shows which was drawn.
class GlLevelMenuItem : public GlWidgetTest {
  protected:
    void SetUp() override {
        GlWidgetTest::SetUp();
        strip("ok.png", {kBlue}, 10, 10);
    }
    // A tile the way the level menu builds one: a 3 x 1 icon strip sized to 80 x 69.
    LevelMenuItem* tile(Target* target = nullptr) {
        eng::Array* tiles = SpriteUtility::initFromFile(
            strip("icon.png", {kRed, kGreen, kBlue}, 80, 69).c_str(), 3, 1);
        // Without a target the handler is null as well, which suits the tests that look at
        // geometry or drawing and do not tap.
        return TiledMenuItem<LevelMenuItem, LevelMenuSprite>::init(
            tiles, {80, 69}, target, target ? eng::objectHandler(&Target::hit) : nullptr);
    }
};

} // namespace

// The scale factor follows the screen height: 320 gives 1 and 480 gives 1.5. The second row
// therefore has a tile of 80 × 1.5 = 120 by 69 × 1.5 = 103.5, and a mark with side 0.3 × 120 = 36
// at x = 120 − 39.6 = 80.4 and y = 3.6.
TEST_F(GlLevelMenuItem, TileAndMarkFollowTheScaleFactor) {
    struct Case {
        float screenHeight;
        eng::Size tileSize;
        eng::Size markSize;
        eng::Point markAt;
    };
    // worked by hand: side = 0.3 W, at (W − 1.1 side, 0.1 side)
    const Case cases[] = {
        {320, {80, 69}, {24, 24}, {53.6f, 2.4f}},
        {480, {120, 103.5f}, {36, 36}, {80.4f, 3.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // The width is 1.5 times the height, giving 480 × 320 and 720 × 480, so both cases have
        // the same 3 : 2 shape and differ in scale alone.
        useWindow({c.screenHeight * 1.5f, c.screenHeight});
        LevelMenuItem* item = tile();
        // The four ids are unsigned, so their sum stands in for four separate checks that a tile
        // starts with zeros until the menu fills them in.
        EXPECT_EQ(item->getStageId() + item->getLevelId() + item->getStart() + item->getEnd(), 0u);
        EXPECT_EQ(item->getLocation(), "");
        item->initContent();
        EXPECT_FLOAT_EQ(item->getContentSize().width, c.tileSize.width);
        EXPECT_FLOAT_EQ(item->getContentSize().height, c.tileSize.height);
        eng::Node* mark = item->getChildByTag(1000);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getZOrder(), 1000);
        EXPECT_NEAR(mark->getContentSize().width, c.markSize.width, 1e-4);
        EXPECT_NEAR(mark->getContentSize().height, c.markSize.height, 1e-4);
        EXPECT_NEAR(mark->getPosition().x, c.markAt.x, 1e-4);
        EXPECT_NEAR(mark->getPosition().y, c.markAt.y, 1e-4);
        EXPECT_FALSE(mark->isVisible()) << "a fresh tile shows no mark";
        // Called twice on purpose: update switches the mark on and must not toggle it, since a
        // level can be passed again.
        item->update();
        EXPECT_TRUE(mark->isVisible());
        item->update();
        EXPECT_TRUE(mark->isVisible());
    }
}

// The level menu's own call: the packaged icon archive of a level, cut 3 x 1 at 80 x 69.
TEST_F(GlLevelMenuItem, CreateCutsThePackagedIconStrip) {
    HO_SKIP_WITHOUT_PACKAGE("package.conf")
    const std::string packageDir = game_test_support::builtPackage("package.conf");
    // The root comes before create, because the archive is named by a path relative to the
    // package.
    eng::FileUtils::getInstance().setPackageRoot(packageDir);
    ASSERT_TRUE(PackageConfig::load((fs::path(packageDir) / "package.conf").string()));
    std::vector<fs::path> folders;
    for (const auto& e : fs::directory_iterator(fs::path(packageDir) / "levels")) {
        if (fs::exists(e.path() / "icon.bn")) {
            folders.push_back(e.path().filename());
        }
    }
    ASSERT_FALSE(folders.empty());
    // A directory iterator has no defined order. Taking the smallest folder name makes the test
    // use the same icon on each run of the same package.
    const std::string archive =
        "levels/" + std::min_element(folders.begin(), folders.end())->string() + "/icon.bn";

    useWindow({480, 320});
    Target target;
    LevelMenuItem* item = LevelMenuItem::create(archive.c_str(), 3, 1, {80, 69}, &target,
                                                eng::objectHandler(&Target::hit));
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->getContentSize().width, 80);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 69);
    auto* normal = static_cast<eng::Sprite*>(item->getNormalImage());
    auto* selected = static_cast<eng::Sprite*>(item->getSelectedImage());
    auto* disabled = static_cast<eng::Sprite*>(item->getDisabledImage());
    ASSERT_NE(normal->getTexture(), nullptr);
    // The cache key is the path of the archive as passed to create, not the name of the picture
    // inside it.
    EXPECT_EQ(eng::TextureCache::getInstance().textureForKey(archive), normal->getTexture());
    const eng::Rect first = normal->getTextureRect();
    // The three looks share one texture and differ in their rectangles. With a texture 240 wide, w
    // is 80 and the rectangles start 0, 80 and 160 to the right of the first.
    const float w = normal->getTexture()->getContentSize().width / 3;
    EXPECT_FLOAT_EQ(first.size.width, w);
    EXPECT_FLOAT_EQ(selected->getTextureRect().origin.x, first.origin.x + w);
    EXPECT_FLOAT_EQ(disabled->getTextureRect().origin.x, first.origin.x + 2 * w);
    EXPECT_EQ(selected->getTexture(), normal->getTexture());
}

// An unreadable icon archive must not end the game: the menu builds every tile at start.
TEST_F(GlLevelMenuItem, ADamagedIconStillMakesAWorkingTile) {
    useWindow({480, 320});
    const fs::path archive = fs::path(::testing::TempDir()) / "icon.bn";
    pkg::writeEncryptedArchive(archive, "icon.jpg", std::vector<unsigned char>(4000, 0x5a),
                               "Damaged-icon-password-0123456789");
    const std::vector<unsigned char> whole = pkg::readFile(archive);
    // Keeps the first 100 bytes, so the archive begins properly and then breaks off. The complete
    // archive must be at least that long for the iterator range to be valid.
    pkg::writeFile(archive, std::vector<unsigned char>(whole.begin(), whole.begin() + 100));

    Target target;
    ::testing::internal::CaptureStderr();
    LevelMenuItem* item =
        LevelMenuItem::create("icon.bn", 3, 1, {80, 69}, &target, eng::objectHandler(&Target::hit));
    ASSERT_NE(item, nullptr);
    // The target logs the tag of the tile that called it, which is why the log later reads 9. The
    // level id is set separately and is read back below.
    item->setTag(9);
    item->setLevelId(9);
    item->initContent();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "") << "neither the tile nor its first draw asserts";
    EXPECT_FLOAT_EQ(item->getContentSize().width, 80);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 69);
    EXPECT_EQ(static_cast<eng::Sprite*>(item->getNormalImage())->getTexture(), nullptr);
    EXPECT_EQ(item->getLevelId(), 9u);

    item->setAnchorPoint({0, 0});
    // With its anchor at the lower left corner, the tile covers x 100 to 180 and y 100 to 169, so
    // the point (140, 130) used below is well inside it.
    item->setPosition(100, 100);
    eng::Menu* menu = eng::Menu::create({item});
    menu->setPosition(0, 0);
    harness->root->addChild(menu);
    EXPECT_EQ(drawnAt({140, 130}), kNothing) << "an empty look";
    harness->tap({140, 130});
    EXPECT_EQ(target.log, std::vector<std::string>{"9"}) << "an open tile still starts its level";
    item->setEnabled(false);
    harness->tap({140, 130});
    EXPECT_EQ(target.log, std::vector<std::string>{"9"});
}

TEST_F(GlLevelMenuItem, ADisabledTileShowsItsThirdTileAndDoesNotCallBack) {
    Target target;
    LevelMenuItem* item = tile(&target);
    item->setTag(4);
    item->initContent();
    item->setAnchorPoint({0, 0});
    item->setPosition(100, 100);
    eng::Menu* menu = eng::Menu::create({item});
    menu->setPosition(0, 0);
    harness->root->addChild(menu);
    harness->tap({140, 130});
    EXPECT_EQ(target.log, std::vector<std::string>{"4"});
    // From here the log must stay at one entry: the tap before it proves that the handler is
    // connected, so the silence afterwards comes from the disabled state.
    item->setEnabled(false);
    EXPECT_EQ(drawnAt({140, 130}), kBlue);
    harness->tap({140, 130});
    EXPECT_EQ(target.log, std::vector<std::string>{"4"});
    item->update();
    EXPECT_EQ(drawnAt({176, 110}), kBlue) << "the mark over the tile's corner";
}

TEST_F(GlLevelMenuItem, PrepareDrawsTheQuadAndLogsOnlyAFramebufferErrorOfAComplete) {
    enum Pending { None, FramebufferWhileComplete, FramebufferStillIncomplete, OtherError };
    struct Case {
        const char* name;
        Pending pending;
        bool logged;
    };
    const Case cases[] = {
        {"no error", None, false},
        {"framebuffer error, complete framebuffer", FramebufferWhileComplete, true},
        {"framebuffer error, incomplete framebuffer", FramebufferStillIncomplete, false},
        {"another error", OtherError, false},
    };
    // 0x0506 is GL_INVALID_FRAMEBUFFER_OPERATION. The whole line is compared, so extra output
    // fails the check too.
    const std::string line =
        "OpenGL error 0x0506 in Classes/menu/level/LevelMenuSprite prepare 43\n";
    // The screen need not be framebuffer 0, so the binding is read here and used for each return
    // to it.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint empty = 0;
    glGenFramebuffers(1, &empty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelMenuItem* item = tile();
        eng::Sprite* normal = static_cast<eng::Sprite*>(item->getNormalImage());
        glClear(GL_COLOR_BUFFER_BIT);
        // glGetError hands out one recorded error at a time. The loop empties them, so that
        // prepare meets just the error this case creates.
        while (glGetError() != GL_NO_ERROR) {
        }
        if (c.pending == FramebufferWhileComplete || c.pending == FramebufferStillIncomplete) {
            // an empty framebuffer is incomplete: clearing it records the error
            glBindFramebuffer(GL_FRAMEBUFFER, empty);
            glClear(GL_COLOR_BUFFER_BIT);
            // Binding the screen again does not clear the recorded error. Prepare then finds the
            // error with a complete framebuffer, the one combination that is logged.
            if (c.pending == FramebufferWhileComplete) {
                glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
            }
        } else if (c.pending == OtherError) {
            // 0xFFFF is no capability, so GL records an invalid enum error, which prepare must
            // pass over in silence.
            glEnable(0xFFFF);
        }
        // prepare draws with whatever model-view is current; earlier drawing leaves one behind
        eng::MatrixStack::getInstance().loadIdentity();
        ::testing::internal::CaptureStderr();
        LevelMenuSprite::prepare(normal);
        const std::string logged = ::testing::internal::GetCapturedStderr();
        // The screen has to be bound again before readAt and before the next case clears it,
        // because one case leaves the empty framebuffer in place.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        while (glGetError() != GL_NO_ERROR) {
        }
        EXPECT_EQ(logged, c.logged ? line : "");
        // Pixels are checked in the case without an error alone. (40, 34) is near the middle of
        // the quad and (81, 34) just beyond its right edge at 80.
        if (c.pending == None) {
            // the quad in the sprite's own space under the bare projection: 80 x 69 at the origin
            EXPECT_EQ(readAt({40, 34}), kRed);
            EXPECT_EQ(readAt({81, 34}), kNothing);
        }
    }
    glDeleteFramebuffers(1, &empty);
}

// The assertion reports to stderr and returns control, so the test can go on to check that nothing
// was drawn. The clear before the call makes sure that an earlier red quad cannot be read by
// mistake.
TEST_F(GlLevelMenuItem, PrepareWithoutAProgramAssertsAndDrawsNothing) {
    LevelMenuItem* item = tile();
    eng::Sprite* normal = static_cast<eng::Sprite*>(item->getNormalImage());
    normal->setShaderProgram(nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    ::testing::internal::CaptureStderr();
    LevelMenuSprite::prepare(normal);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("Classes/menu/level/LevelMenuSprite function:prepare line:12"),
              std::string::npos)
        << logged;
    EXPECT_EQ(readAt({40, 34}), kNothing);
}

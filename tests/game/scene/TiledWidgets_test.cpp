/*
 * Tests the widgets built from image strips by drawing them and reading pixels back. A strip has
 * one coloured tile for each look, red for normal, green for pressed and blue for disabled, so the
 * colour at a point tells which look is showing. Touches reach the widgets directly, through the
 * scene's registry or through an engine menu, and a `Target` counts the callbacks. The window size
 * sets the scale for proportional sizes, so tests that change it put the surface's own size back
 * before they draw. The last test builds each kind of widget from files that do not exist.
 */
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/TiledDualSprite.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/scene/TiledSpriteButton.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace widgets_test;

namespace {

using GlTiledSpriteButton = GlWidgetTest;
using GlTiledMenuItem = GlWidgetTest;
using GlTiledDualSprite = GlWidgetTest;

// which of the button's looks are its children
int looksShown(TiledSpriteButton* b) {
    int shown = 0;
    for (eng::Node* look : {static_cast<eng::Node*>(b->getNormalImage()),
                            static_cast<eng::Node*>(b->getSelectedImage()),
                            static_cast<eng::Node*>(b->getDisabledImage())}) {
        // A look that is held but not shown has no parent here, and a two-tile strip has no
        // disabled look at all, hence the null check.
        shown += look && look->getParent() == b ? 1 : 0;
    }
    return shown;
}

} // namespace

TEST_F(GlTiledSpriteButton, EveryTransitionShowsTheLookOfItsState) {
    enum Op { DownIn, DownOut, UpIn, CancelIn, CancelOut, Disable, Activate };
    // `look` is the colour expected once `op` is done, so a row can be read as a chain of states.
    struct Step {
        Op op;
        eng::Color4B look;
    };
    // A release inside fires even when the press began elsewhere, as the row with a down outside
    // shows with its count of 1. `CancelOut` answers true for a disabled button too, yet the blue
    // look stays. When the callback disables the button, `up` must not put the normal look back
    // over the disabled one.
    struct Case {
        const char* name;
        int tiles;
        bool disableInCallback;
        std::vector<Step> steps;
        std::size_t fired;
    };
    const Case cases[] = {
        {"press and release", 3, false, {{DownIn, kGreen}, {UpIn, kRed}}, 1},
        {"a down outside changes nothing", 3, false, {{DownOut, kRed}, {UpIn, kRed}}, 1},
        {"cancel outside ends the press", 3, false, {{DownIn, kGreen}, {CancelOut, kRed}}, 0},
        {"cancel inside keeps the press", 3, false, {{DownIn, kGreen}, {CancelIn, kGreen}}, 0},
        {"disable while pressed", 3, false, {{DownIn, kGreen}, {Disable, kBlue}, {UpIn, kBlue}}, 0},
        {"disabled ignores touches, activate restores",
         3,
         false,
         {{Disable, kBlue},
          {DownIn, kBlue},
          {CancelOut, kBlue},
          {UpIn, kBlue},
          {Activate, kRed},
          {DownIn, kGreen},
          {UpIn, kRed}},
         1},
        {"activate when enabled, disable when disabled: nothing",
         3,
         false,
         {{Activate, kRed}, {Disable, kBlue}, {Disable, kBlue}, {Activate, kRed}},
         0},
        {"a callback disabling its button keeps the disabled look",
         3,
         true,
         {{DownIn, kGreen}, {UpIn, kBlue}},
         1},
        {"a 2 x 1 strip presses and releases", 2, false, {{DownIn, kGreen}, {UpIn, kRed}}, 1},
    };
    const std::string three = strip("button3.png", {kRed, kGreen, kBlue});
    const std::string two = strip("button2.png", {kRed, kGreen});
    // Placed at (30, 30) with 20 x 10 tiles, the button covers 30..50 by 30..40, so (35, 35) is
    // inside and (100, 35) is well to the right.
    eng::Touch* inside = eng::Touch::create(0, harness->director()->convertToUI({35, 35}));
    eng::Touch* outside = eng::Touch::create(1, harness->director()->convertToUI({100, 35}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target target;
        TiledSpriteButton* button =
            TiledSpriteButton::create(c.tiles == 3 ? three.c_str() : two.c_str(), c.tiles, 1,
                                      {0, 0}, &target, eng::objectHandler(&Target::hit), true);
        ASSERT_NE(button, nullptr);
        // Compares two conditions: the disabled look must be missing with two tiles and present
        // with three.
        EXPECT_EQ(button->getDisabledImage() == nullptr, c.tiles == 2);
        button->setPosition(30, 30);
        // The button is not registered for touches; the steps call its methods directly, so their
        // return values can be checked.
        harness->screen->addChild(button);
        if (c.disableInCallback) {
            // The button is captured as a bare pointer, which holds because the callback runs only
            // while the button is still on the screen.
            target.onHit = [button](eng::Ref*) { button->disable(); };
        }
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& s = c.steps[i];
            switch (s.op) {
            case DownIn:
                EXPECT_TRUE(button->down(inside));
                break;
            case DownOut:
                EXPECT_FALSE(button->down(outside));
                break;
            case UpIn:
                button->up(inside);
                break;
            case CancelIn:
                EXPECT_FALSE(button->cancel(inside));
                break;
            case CancelOut:
                EXPECT_TRUE(button->cancel(outside));
                break;
            case Disable:
                button->disable();
                break;
            case Activate:
                button->activate();
                break;
            }
            // Checked after every step, since a look left behind under another would not show in
            // the pixel.
            EXPECT_EQ(looksShown(button), 1) << "exactly one look is a child";
            EXPECT_EQ(drawnAt({35, 35}), s.look);
        }
        EXPECT_EQ(target.log.size(), c.fired);
        // Otherwise this button would still be drawn at (35, 35) in the next case, and it points
        // at a `Target` that ends with this one.
        harness->screen->removeChild(button, true);
    }
}

// Here the press travels through the scene: the move to (200, 200) leaves the button, which ends
// the press and brings red back. The scene then holds on to no button, so returning and lifting
// does nothing.
TEST_F(GlTiledSpriteButton, ASlideOffThroughTheScreenRestoresTheNormalLook) {
    Target target;
    TiledSpriteButton* button =
        TiledSpriteButton::create(strip("slide.png", {kRed, kGreen, kBlue}).c_str(), 3, 1, {0, 0},
                                  &target, eng::objectHandler(&Target::hit), false);
    button->setPosition(30, 30);
    harness->screen->addChild(button);
    harness->screen->registerTouchArea(button);
    harness->press(0, {35, 35});
    EXPECT_EQ(drawnAt({35, 35}), kGreen);
    harness->move(0, {200, 200});
    EXPECT_EQ(drawnAt({35, 35}), kRed);
    harness->move(0, {35, 35});
    EXPECT_EQ(drawnAt({35, 35}), kRed) << "sliding back does not press again";
    harness->lift(0);
    EXPECT_TRUE(target.log.empty());
}

TEST_F(GlTiledSpriteButton, SizesEveryTileAndTakesTheNormalTilesSize) {
    struct Case {
        const char* name;
        float screenHeight;
        eng::Size size;
        bool proportional;
        eng::Size content;
    };
    // The scale is the window's height over 320, so 480 gives 1.5 and 40 x 20 becomes 60 x 30. A
    // zero size is not scaled: at the same 1.5 the tile keeps its 20 x 10, although the
    // proportional flag is set.
    const Case cases[] = {
        {"zero keeps the tile's own size", 480, {0, 0}, true, {20, 10}},
        {"proportional at scale 1", 320, {40, 20}, true, {40, 20}},
        {"proportional at scale 1.5", 480, {40, 20}, true, {60, 30}},
        {"exact ignores the scale", 480, {40, 20}, false, {40, 20}},
    };
    const std::string file = strip("sized.png", {kRed, kGreen, kBlue});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the button is created, because the scale is applied while its tiles are
        // sized. The width is 1.5 times the height, so the height stays the short side that the
        // scale is taken from.
        useWindow({c.screenHeight * 1.5f, c.screenHeight});
        TiledSpriteButton* button =
            TiledSpriteButton::create(file.c_str(), 3, 1, c.size, nullptr, nullptr, c.proportional);
        EXPECT_EQ(button->getContentSize(), c.content);
        for (eng::Sprite* tile :
             {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
            EXPECT_EQ(tile->getContentSize(), c.content);
            EXPECT_EQ(tile->getAnchorPoint(), eng::Point(0, 0));
        }
    }
    // Drawing points and the pixels read back match only with the surface's own window size.
    useWindow(surface().getWindowSize());
    TiledSpriteButton* button =
        TiledSpriteButton::create(file.c_str(), 3, 1, {40, 20}, nullptr, nullptr, false);
    button->setPosition(30, 30);
    harness->screen->addChild(button);
    // At (30, 30) with 40 x 20 points the button covers 30..70 by 30..50: (50, 40) is its centre,
    // (69, 49) lies in its far corner and (71, 35) just past its right edge.
    EXPECT_EQ(drawnAt({50, 40}), kRed);
    // linear sampling blends the neighbouring tile into the last column: only coverage counts
    EXPECT_EQ(readAt({69, 49}).a, 255) << "the look covers the requested size";
    EXPECT_EQ(readAt({71, 35}), kNothing);
}

TEST_F(GlTiledSpriteButton, CleanUpReleasesTheLooksItHolds) {
    TiledSpriteButton* button = TiledSpriteButton::create(
        strip("held.png", {kRed, kGreen, kBlue}).c_str(), 3, 1, {0, 0}, nullptr, nullptr, true);
    eng::RefPtr<eng::Sprite> pressed = button->getSelectedImage();
    eng::RefPtr<eng::Sprite> disabled = button->getDisabledImage();
    harness->screen->addChild(button);
    // One count serves both looks, because each is held in the same way: by the button and by a
    // pointer of this test. The looks are not on show, so no parent adds to it.
    const unsigned int owners = pressed->getReferenceCount();
    harness->screen->removeChild(button, true);
    EXPECT_EQ(pressed->getReferenceCount(), owners - 1);
    EXPECT_EQ(disabled->getReferenceCount(), owners - 1);
}

TEST_F(GlTiledMenuItem, BuildsSpriteItemsFromTilesAndTapsThemThroughAMenu) {
    // A height of 480 gives scale 1.5, so 40 x 20 becomes 60 x 30; applying the scale a second
    // time would give 90 x 45.
    useWindow({720, 480});
    eng::Array* tiles =
        SpriteUtility::initFromFile(strip("item.png", {kRed, kGreen}).c_str(), 2, 1);
    eng::MenuItemSprite* scaled =
        TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::init(tiles, {40, 20}, nullptr, nullptr);
    EXPECT_EQ(scaled->getContentSize(), eng::Size(60, 30)) << "the sized tile, counted once";
    EXPECT_EQ(scaled->getDisabledImage(), nullptr) << "two tiles: no disabled look";

    useWindow(surface().getWindowSize());
    Target target;
    tiles = SpriteUtility::initFromFile(strip("item3.png", {kRed, kGreen, kBlue}).c_str(), 3, 1);
    eng::MenuItemSprite* item = TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::init(
        tiles, {0, 0}, &target, eng::objectHandler(&Target::hit));
    item->setTag(3);
    // With the item's anchor at its corner and the menu at (0, 0), the item covers 30..50 by
    // 30..40 in drawing points, so (35, 35) hits it.
    item->setAnchorPoint({0, 0});
    item->setPosition(30, 30);
    eng::Menu* menu = eng::Menu::create({item});
    menu->setPosition(0, 0);
    harness->root->addChild(menu);
    harness->press(0, {35, 35});
    EXPECT_EQ(drawnAt({35, 35}), kGreen);
    harness->lift(0);
    EXPECT_EQ(drawnAt({35, 35}), kRed);
    item->setEnabled(false);
    EXPECT_EQ(drawnAt({35, 35}), kBlue);
    // The item is disabled by now, so the log must still hold the single "3" of the earlier lift.
    harness->tap({35, 35});
    EXPECT_EQ(target.log, std::vector<std::string>{"3"});
}

TEST_F(GlTiledMenuItem, AToggleStartsOnTileZeroAndATapShowsTileOneAndCallsBackOnce) {
    Target target;
    MenuItemToggle* toggle = TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::createToggle(
        strip("toggle.png", {kRed, kGreen}).c_str(), {0, 0}, &target,
        eng::objectHandler(&Target::hit));
    ASSERT_NE(toggle, nullptr);
    // The tag is set on the toggle and not on the items inside it, so "9" in the log shows that
    // the toggle is the sender.
    toggle->setTag(9);
    toggle->setAnchorPoint({0, 0});
    toggle->setPosition(30, 30);
    eng::Menu* menu = eng::Menu::create({toggle});
    menu->setPosition(0, 0);
    harness->root->addChild(menu);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(drawnAt({35, 35}), kRed);
    harness->tap({35, 35});
    EXPECT_EQ(drawnAt({35, 35}), kGreen);
    EXPECT_EQ(target.log, std::vector<std::string>{"9"});
}

// The offset (10, 5) moves the tiles inside the widget: with the widget at (20, 20) they cover
// 30..70 by 25..65. That makes (69, 64) the far corner, while (25, 40) lies within the widget but
// left of its tiles.
TEST_F(GlTiledDualSprite, ShowsBothUntilSetActiveThenOneTile) {
    TiledDualSprite* dual =
        TiledDualSprite::create(strip("dual.png", {kRed, kGreen}).c_str(), {10, 5}, {40, 40});
    ASSERT_NE(dual, nullptr);
    EXPECT_EQ(dual->getContentSize(), eng::Size(40, 40));
    dual->setPosition(20, 20);
    harness->root->addChild(dual);
    EXPECT_EQ(drawnAt({69, 64}), kGreen) << "tile 1 over tile 0, each sized to 40 x 40";
    EXPECT_EQ(readAt({71, 40}), kNothing);
    EXPECT_EQ(readAt({25, 40}), kNothing) << "placed at the given position";
    // True leaves tile 0 and false leaves tile 1, so the two calls show red and then green.
    dual->setActive(true);
    EXPECT_EQ(drawnAt({50, 40}), kRed);
    dual->setActive(false);
    EXPECT_EQ(drawnAt({50, 40}), kGreen);
}

// a damaged package is named at start and play goes on: a strip that did not load gives
// widgets that draw nothing, of finite size, instead of ending the game
TEST_F(GlTiledDualSprite, AStripThatDidNotLoadGivesWidgetsThatDrawNothing) {
    const char* missing = "no-such-strip.png";
    const eng::Size size(40, 20);
    struct Case {
        const char* name;
        // Building is put off until the loop calls it, so an exception arises inside the check
        // that names the case.
        std::function<eng::Node*()> build;
    };
    const Case cases[] = {
        {"button from a file",
         [&] { return TiledSpriteButton::create(missing, 2, 1, size, nullptr, nullptr, true); }},
        {"button from a sheet",
         [&] {
             return TiledSpriteButton::create("no-such-sheet.plist", "none.png", 2, 1, size,
                                              nullptr, nullptr, true);
         }},
        {"menu item",
         [&] {
             return TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::init(
                 SpriteUtility::initFromFile(missing, 2, 1), size, nullptr, nullptr);
         }},
        {"toggle",
         [&] {
             return TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::createToggle(missing, size,
                                                                                  nullptr, nullptr);
         }},
        {"dual sprite",
         [&] {
             return TiledDualSprite::create(missing, {0, 0}, size);
         }},
    };
    for (const Case& c : cases) {
        eng::Node* node = nullptr;
        ASSERT_NO_THROW(node = c.build()) << c.name;
        ASSERT_NE(node, nullptr) << c.name;
        // A scale worked out by dividing by an empty tile's zero width would be infinite or not a
        // number, and would spread into layout.
        EXPECT_TRUE(std::isfinite(node->getContentSize().width)) << c.name;
        EXPECT_TRUE(std::isfinite(node->getContentSize().height)) << c.name;
        node->setPosition(20, 20);
        harness->root->addChild(node);
        // A 40 x 20 widget at (20, 20) would cover this point with its anchor at the corner
        // (20..60 by 20..40) or in the centre (0..40 by 10..30).
        EXPECT_EQ(drawnAt({30, 25}), kNothing) << c.name;
        harness->root->removeChild(node, true);
    }
}

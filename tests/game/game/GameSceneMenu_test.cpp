/*
 * Checks the column of buttons beside the picture in a running game scene: where the buttons
 * stand, how they are looked up by id and what tapping them does. The fixture rebuilds the level
 * menu, makes its first tile current and starts level 0, so a test begins with a live scene and
 * its column. Taps go in at the middle of a button in screen points, and their effect is read from
 * the scene, the zoom layer, the level menu or the menu container. Time passes through explicit
 * calls of frames(), which lets the hint's recharge be counted tick by tick.
 */
#include "Classes/db/DBLevel.hpp"
#include "Classes/game/GameSceneMenu.hpp"
#include "Classes/game/HintMenuItem.hpp"
#include "Classes/game/HintSprite.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/MenuScene.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace game_test;

namespace {

constexpr std::uint32_t kSkip = 0;
constexpr std::uint32_t kZoom = 1;
constexpr std::uint32_t kPause = 2;
constexpr std::uint32_t kHint = 3;

/// A game scene on an 800 × 480 screen with a banner of 50 (scale factor 1.5) whose
/// photograph (4 : 3) fits the picture area at 573.33 × 430, so the frames are widened; the
/// level menu's first tile is the current level, so that skipping has levels to go to.
class GlGameSceneMenu : public GlGameSceneTest {
  protected:
    void SetUp() override {
        GlGameSceneTest::SetUp();
        // A skip or a failed assertion in the base set-up returns from the base function alone, so
        // it has to be asked for here before anything is built on it.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        LevelMenu::shutdown();
        LevelMenu::initialize();
        ASSERT_TRUE(LevelMenu::hasLevels());
        // The current tile has to be set before play: skipping moves on from it, and the test of
        // the buttons expects to land on level 1.
        LevelMenu::setCurrentLevelMenuItem(LevelMenu::instance()->getFirstLevelMenuItem());
        scene = play(level(0, 0, 5, location("four_three", 1200, 900)));
        ASSERT_NE(scene, nullptr);
        menu = scene->getGameSceneMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        GlGameSceneTest::TearDown();
        LevelMenu::shutdown();
    }

    static eng::Point middle(const Button* b) {
        const eng::Rect r = b->rect();
        return {r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f};
    }

    // Both stay null when the base set-up was skipped or failed.
    GameScene* scene = nullptr;
    GameSceneMenu* menu = nullptr;
};

} // namespace

TEST_F(GlGameSceneMenu, TheColumnStacksFromTheBottomWithTheHintButtonOnTop) {
    ASSERT_NEAR(scene->getRightLayer()->getContentSize().width, 133.33f, 0.01f);
    ASSERT_NEAR(scene->getZoomLayer()->getContentSize().height, 430.0f, 0.01f);
    // Expected geometry in points. The side is the smaller of 0.86 of the column's width and a
    // third of its height: 0.86 x 133.33 = 114.67, but 300 / 3 = 100. Tiles are 0.4 of the side
    // high and stand 15 apart, so skip begins at 45.87 + 15 = 60.87 and zoom at twice that. The
    // hint button ends at the top edge: 430 - 114.67 = 315.33.
    struct Case {
        const char* name;
        GameSceneMenu* column;
        float side;
        float tileHeight;
        float x;
        float skipY;
        float zoomY;
        float hintY;
    };
    const Case cases[] = {
        {"the scene's own column: 133.33 wide, picture 430 high", menu, 114.67f, 45.87f, 9.33f,
         60.87f, 121.73f, 315.33f},
        {"column 120 wide, picture 300 high: three sides do not fit",
         GameSceneMenu::create(scene, {120, 300}), 100.0f, 40.0f, 10.0f, 55.0f, 110.0f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const struct {
            std::uint32_t id;
            float y;
            float height;
        } buttons[] = {{kPause, 0, c.tileHeight},
                       {kSkip, c.skipY, c.tileHeight},
                       {kZoom, c.zoomY, c.tileHeight},
                       {kHint, c.hintY, c.side}};
        for (const auto& b : buttons) {
            SCOPED_TRACE("button " + std::to_string(b.id));
            Button* button = c.column->buttonById(b.id);
            ASSERT_NE(button, nullptr);
            // The second column puts its buttons into the same right layer, so both sets are there
            // together and have to be told apart through their own column.
            EXPECT_EQ(button->getParent(), scene->getRightLayer());
            expectRect(frameOf(button), {c.x, b.y, c.side, b.height});
        }
        EXPECT_NEAR(c.column->getButtonSize().width, c.side, 0.01f);
        EXPECT_NEAR(c.column->getButtonSize().height, c.tileHeight, 0.01f);
    }
}

TEST_F(GlGameSceneMenu, ButtonsAreFoundByTheirIds) {
    EXPECT_NE(dynamic_cast<TiledSpriteButton*>(menu->buttonById(kZoom)), nullptr);
    EXPECT_NE(dynamic_cast<HintMenuItem*>(menu->buttonById(kHint)), nullptr);
    EXPECT_EQ(menu->buttonById(7), nullptr);
    const std::uint32_t ids[] = {kPause, kSkip, kZoom, kHint};
    for (std::uint32_t a : ids) {
        for (std::uint32_t b : ids) {
            // Over all sixteen pairs the buttons match exactly when the ids do; two ids sharing a
            // button, or two both missing, would break this.
            EXPECT_EQ(menu->buttonById(a) == menu->buttonById(b), a == b) << a << " and " << b;
        }
    }

    // A column of its own is cleaned up, so the one the scene uses keeps its buttons.
    GameSceneMenu* spare = GameSceneMenu::create(scene, {120, 300});
    spare->cleanup();
    EXPECT_EQ(spare->buttonById(kZoom), nullptr) << "after clean-up";
}

TEST_F(GlGameSceneMenu, EachLevelStartsWithTheHintButtonRecharging) {
    auto* hint = static_cast<HintMenuItem*>(menu->buttonById(kHint));
    EXPECT_FALSE(hint->isEnabled());
    EXPECT_TRUE(hint->getHintSprite()->getInProgress());
    const std::int32_t point = hint->getHintSprite()->getPointIndex();
    frames(10);
    EXPECT_EQ(hint->getHintSprite()->getPointIndex(), point + 10) << "a tick every frame";
}

TEST_F(GlGameSceneMenu, ButtonsForwardTheirTapsToTheGameScene) {
    PanZoomLayer* zoom = scene->getZoomLayer();
    const float whole = zoom->getScale();
    tap(middle(menu->buttonById(kZoom)));
    EXPECT_FLOAT_EQ(zoom->getScale(), zoom->maxScale()) << "zoom";
    tap(middle(menu->buttonById(kZoom)));
    EXPECT_FLOAT_EQ(zoom->getScale(), whole) << "zoom again";

    auto* hint = static_cast<HintMenuItem*>(menu->buttonById(kHint));
    // The recharge is driven to its end by hand instead of waiting for it; one ordinary frame then
    // passes before the button is expected to be enabled.
    while (hint->getHintSprite()->getInProgress()) {
        hint->getHintSprite()->increase(kFrame);
    }
    frames(1);
    ASSERT_TRUE(hint->isEnabled());
    std::size_t bursts = 0;
    tap(middle(hint));
    // The burst is a child of the zoom layer among others, so the children are filtered by type.
    for (eng::Ref* child : *zoom->getChildren()) {
        bursts += dynamic_cast<eng::ParticleSystem*>(child) ? 1 : 0;
    }
    EXPECT_EQ(bursts, 1u) << "hint: the item to find is marked";
    EXPECT_FALSE(hint->isEnabled()) << "and the hint recharges";

    tap(middle(menu->buttonById(kSkip)));
    // The level being played has id 0, so the current tile moves to 1 while the stored row belongs
    // to 0.
    EXPECT_EQ(LevelMenu::currentLevelMenuItem()->getLevelId(), 1u) << "skip";
    DBLevel* row = DBManager::getItemById(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getActive(), 0u) << "stored as passed, not completed";
}

// The pause button opens the pause menu over the level: its buttons answer, while the level
// underneath takes no taps and its timers stand still until it is closed again.
TEST_F(GlGameSceneMenu, ThePauseButtonOpensThePauseMenu) {
    auto* hint = static_cast<HintMenuItem*>(menu->buttonById(kHint));
    PanZoomLayer* zoom = scene->getZoomLayer();
    const float whole = zoom->getScale();
    tap(middle(menu->buttonById(kPause)));
    ASSERT_EQ(MenuContainer::all(), std::vector<std::uint32_t>{PauseMenu::kId});
    MenuScene* pause = MenuManager::menuById(PauseMenu::kId);
    EXPECT_EQ(pause->getParent(), scene->getChildByTag(5));

    // Sampled after the menu has opened, so the comparison covers the paused frames alone.
    const std::int32_t point = hint->getHintSprite()->getPointIndex();
    frames(30);
    EXPECT_EQ(hint->getHintSprite()->getPointIndex(), point) << "the recharge stands still";
    tap(middle(menu->buttonById(kZoom)));
    EXPECT_FLOAT_EQ(zoom->getScale(), whole) << "the column takes no taps";

    // The menu's entry is taken as a plain node, so its middle is worked out in its own
    // coordinates and converted to the screen for the tap.
    eng::Node* resume = pause->getMenu()->getChildByTag(0);
    const eng::Size& size = resume->getContentSize();
    tap(resume->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(MenuContainer::isEmpty()) << "continue closes it";
    EXPECT_EQ(pause->getParent(), nullptr);
    // Ten frames give exactly ten ticks: the thirty paused ones are not caught up on.
    frames(10);
    EXPECT_EQ(hint->getHintSprite()->getPointIndex(), point + 10) << "and the level runs on";
    tap(middle(menu->buttonById(kZoom)));
    EXPECT_FLOAT_EQ(zoom->getScale(), zoom->maxScale());
}

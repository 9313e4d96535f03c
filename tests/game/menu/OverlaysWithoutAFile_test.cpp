#include "Classes/game/GameSceneMenu.hpp"
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/scene/Button.hpp"
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/Rectangle.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/game/GameSceneFixture.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace game_test;

namespace {

using Ids = std::vector<std::uint32_t>;

constexpr std::uint32_t kPauseButton = 2;
// the 2 s between the last find and the level-complete menu, and a little more
constexpr int kFinishingFrames = 122;
// more than the road needs from a tap to the new level's first frame
constexpr int kRoadFrames = 10;

// Worked by hand for the fixture's 800 × 480 screen with a banner of 50 (scale factor 1.5):
// the toggle's place is 75 × 75 at (687.5, 87.5), margin 15, border 37.5, top reserve 60, so
// the box is 582.5 × 330.625 at y 87.5. The 3 : 2 picture fits it by height.
const eng::Rect kPicturePanel{152.03125f, 87.5f, 495.9375f, 330.625f};
const eng::Rect kPlainPanel{108.75f, 87.5f, 582.5f, 330.625f};
constexpr float kButtonRowY = 87.5f + 45;

struct Missing {
    const char* entry; // left out of the package's top level
    bool picturePanel;
    bool caption;
    bool soundToggle;
};

void PrintTo(const Missing& m, std::ostream* os) {
    *os << "without " << m.entry;
}

/// A package copy without one file: the game's screens run on it through the real touch
/// dispatch and back key, from the level menu.
class GlOverlaysWithoutAFile : public GlGameSceneTest,
                               public ::testing::WithParamInterface<Missing> {
  protected:
    void SetUp() override {
        leftOut = {GetParam().entry};
        GlGameSceneTest::SetUp();
    }

    static eng::Point centreOf(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static eng::Point centreOf(const Button* button) {
        const eng::Rect r = button->rect();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    static eng::Node* overlayButton(std::uint32_t overlay, int tag) {
        eng::Menu* row = MenuManager::menuById(overlay)->getMenu();
        return row ? row->getChildByTag(tag) : nullptr;
    }
    static void backKey() { director()->getBackKeyDispatcher()->dispatchBackKey(); }

    void openFirstLevel() {
        director()->runWithScene(LevelMenu::scene());
        frames(1);
        tap(centreOf(menuTiles().at(0)));
        frames(kRoadFrames);
        ASSERT_NE(gameScene(), nullptr);
    }

    /// The overlay on top is in the level's container and shows what the package allows.
    void expectShown(std::uint32_t id) {
        const Missing& m = GetParam();
        EXPECT_EQ(MenuContainer::all(), Ids{id});
        MenuScene* overlay = MenuManager::menuById(id);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), gameScene()->getChildByTag(5));
        EXPECT_FALSE(gameScene()->getActive()) << "the level underneath is switched off";

        eng::Node* panel = overlay->getPanel();
        ASSERT_NE(panel, nullptr);
        expectRect(frameOf(panel), m.picturePanel ? kPicturePanel : kPlainPanel);
        EXPECT_EQ(dynamic_cast<eng::Sprite*>(panel) != nullptr, m.picturePanel);
        if (auto* plain = dynamic_cast<Rectangle*>(panel)) {
            EXPECT_EQ(plain->getColor(), eng::Color4B(0, 0, 0, 127));
            EXPECT_TRUE(plain->getIsSolid());
        }
        int labels = 0;
        for (eng::Ref* child : *overlay->getChildren()) {
            labels += dynamic_cast<eng::Label*>(child) ? 1 : 0;
        }
        EXPECT_EQ(labels, m.caption ? 1 : 0);
        ASSERT_NE(overlay->getMenu(), nullptr);
        EXPECT_FLOAT_EQ(overlay->getMenu()->getPosition().y, kButtonRowY);

        BottomSceneMenu* bar = MenuManager::bottomMenu();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getMenu()->getParent(), MenuManager::mMenuManager->getDimmingLayer());
        EXPECT_EQ(bar->getSoundMenuItem() != nullptr, m.soundToggle);
        EXPECT_EQ(bar->getMenu()->getChildrenCount(), m.soundToggle ? 1u : 0u);
    }
};

} // namespace

// Fault: one missing picture or the font made the set-up fail, so a completed level showed no
// menu and the pause button and the back key did nothing.
TEST_P(GlOverlaysWithoutAFile, EveryOverlayStillOpensAndAnswers) {
    MenuManager* manager = MenuManager::mMenuManager;
    ASSERT_NE(manager, nullptr);
    BottomSceneMenu* bar = MenuManager::bottomMenu();
    openFirstLevel();
    GameScene* level = gameScene();

    tap(centreOf(level->getGameSceneMenu()->buttonById(kPauseButton)));
    {
        SCOPED_TRACE("the pause button");
        expectShown(PauseMenu::kId);
    }
    ASSERT_NE(overlayButton(PauseMenu::kId, 0), nullptr);
    tap(centreOf(overlayButton(PauseMenu::kId, 0))); // continue
    EXPECT_TRUE(MenuContainer::isEmpty());
    EXPECT_TRUE(level->getActive());

    backKey();
    {
        SCOPED_TRACE("the back key");
        expectShown(PauseMenu::kId);
    }
    backKey();
    EXPECT_TRUE(MenuContainer::isEmpty());

    findAll();
    frames(kFinishingFrames);
    {
        SCOPED_TRACE("the level completed");
        expectShown(CompleteMenu::kId);
    }
    ASSERT_NE(overlayButton(CompleteMenu::kId, 1), nullptr);
    tap(centreOf(overlayButton(CompleteMenu::kId, 1))); // next
    frames(kRoadFrames);
    ASSERT_NE(gameScene(), nullptr);
    EXPECT_NE(gameScene(), level);
    EXPECT_EQ(gameScene()->getLevelMenuItem()->getLevelId(), 1u) << "next leads on";
    EXPECT_TRUE(MenuContainer::isEmpty());

    EXPECT_EQ(MenuManager::mMenuManager, manager) << "set up once, kept over the screens";
    EXPECT_EQ(MenuManager::bottomMenu(), bar);
    backKey();
    EXPECT_EQ(MenuContainer::all(), Ids{PauseMenu::kId}) << "and still there on the next level";
}

INSTANTIATE_TEST_SUITE_P(Package, GlOverlaysWithoutAFile,
                         ::testing::Values(Missing{"menu_background.png", false, true, true},
                                           Missing{"sound.png", true, true, false},
                                           Missing{"font", true, false, true}),
                         [](const auto& info) {
                             std::string name = info.param.entry;
                             return "Without_" + name.substr(0, name.find('.'));
                         });

/*
 * Follows the overlay manager through its whole life: creation, showing, stacking, hiding, a
 * change of screen and shutdown. The manager is one static object, and MenuContainer keeps the
 * stack of open overlay ids beside it. Showing an overlay pushes its id, puts the dimming layer
 * and that overlay into the screen's container and switches the screen off, while hiding pops the
 * id and switches the screen on again. Tests therefore compare three things that must agree: the
 * container's children, the id stack and the on/off counts of the recording screen. bind() has to
 * come before menus are looked up.
 */
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/Rectangle.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/RecordingWriter.hpp"
#include "tests/game/menu/GlMenuFixture.hpp"
#include "tests/support/PackageMirror.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace menus_test;

namespace {

using Ids = std::vector<std::uint32_t>;

class GlMenuManager : public GlMenuTest {
  protected:
    // What the container holds, as "tag:class" in drawing order.
    std::vector<std::string> contents() const {
        // Tag and class together tell the overlays apart, since either one sits in the container
        // under tag 1, above the dimming layer with tag 0.
        std::vector<std::string> out;
        for (eng::Ref* child : *screen->container->getChildren()) {
            const eng::Node* node = static_cast<eng::Node*>(child);
            out.push_back(std::to_string(node->getTag()) + ":" + node->getClassName());
        }
        return out;
    }
    // Finds the button by tag and not by place in the row, because the two overlays order their
    // buttons differently. The overlay must exist: an id such as 2 gives a null menu, which is
    // dereferenced here.
    static eng::Node* button(std::uint32_t overlay, int tag) {
        return MenuManager::menuById(overlay)->getMenu()->getChildByTag(tag);
    }
};

using Contents = std::vector<std::string>;

} // namespace

TEST_F(GlMenuManager, CreatesOneDimmingLayerBarAndBothOverlaysOnce) {
    bind();
    MenuManager* manager = MenuManager::mMenuManager;
    ASSERT_NE(manager, nullptr);
    Rectangle* dimming = manager->getDimmingLayer();
    EXPECT_EQ(dimming->getRect(), eng::Rect(0, 0, 800, 480));
    EXPECT_EQ(dimming->getColor(), eng::Color4B(0, 0, 0, 127));
    EXPECT_TRUE(dimming->getIsSolid());
    ASSERT_NE(MenuManager::bottomMenu(), nullptr);
    EXPECT_EQ(MenuManager::bottomMenu()->getMenu()->getParent(), dimming)
        << "the sound toggle lies on the dimming layer";
    EXPECT_STREQ(MenuManager::menuById(0)->getClassName(), "CompleteMenu");
    EXPECT_STREQ(MenuManager::menuById(1)->getClassName(), "PauseMenu");
    EXPECT_EQ(MenuManager::menuById(2), nullptr);
    for (std::uint32_t id : {0u, 1u}) {
        EXPECT_EQ(MenuManager::menuById(id)->getSceneDelegate(), screen.get()) << id;
        RecordingWriter dump;
        MenuManager::menuById(id)->describe(dump);
        EXPECT_EQ(dump.fields["id"], std::to_string(id)) << "the dump names the overlay";
    }

    MenuScene* pause = MenuManager::menuById(1);
    // Repeated set-up, even with a null screen, must leave the existing manager and overlays in
    // place, so pointers taken earlier stay valid.
    MenuManager::initialize();
    MenuManager::initialize(nullptr);
    EXPECT_EQ(MenuManager::mMenuManager, manager) << "made once for the process";
    EXPECT_EQ(MenuManager::menuById(1), pause);
}

TEST_F(GlMenuManager, PauseGoesIntoTheContainerAndContinueTakesItOut) {
    bind();
    MenuManager::showMenu(1);
    EXPECT_EQ(contents(), (Contents{"0:Rectangle", "1:PauseMenu"}));
    EXPECT_EQ(MenuManager::mMenuManager->getDimmingLayer()->getZOrder(), 0);
    EXPECT_EQ(MenuManager::menuById(1)->getZOrder(), 1);
    EXPECT_FALSE(screen->active);
    EXPECT_EQ(screen->deactivations, 1);
    EXPECT_EQ(MenuContainer::all(), Ids{1});

    // the sound toggle works on the dimming layer while the overlay is open
    MenuItemToggle* toggle = MenuManager::bottomMenu()->getSoundMenuItem();
    // The first tap turns the sound preference from on to off; index 1 is the toggle's "off"
    // picture, matching a stored false.
    tapOn(toggle);
    EXPECT_FALSE(SettingsManager::prefsById(0));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);

    tapOn(button(1, 0)); // continue
    EXPECT_EQ(contents(), Contents{});
    EXPECT_TRUE(screen->active);
    EXPECT_EQ(screen->activations, 1);
    EXPECT_TRUE(MenuContainer::isEmpty());
}

// The counts trace each step: showing 0 and then 1 switches the screen off twice; the first hide
// switches it on once and, by showing 0 again, off a third time; the second hide switches it on
// for good. The third hide finds an empty stack and leaves the activations at 2.
TEST_F(GlMenuManager, ALaterOverlayReplacesAnEarlierOneAndGivesItBack) {
    bind();
    MenuManager::showMenu(0);
    MenuManager::showMenu(1);
    EXPECT_EQ(contents(), (Contents{"0:Rectangle", "1:PauseMenu"})) << "one overlay on screen";
    EXPECT_EQ(MenuContainer::all(), (Ids{0, 1}));
    EXPECT_EQ(screen->deactivations, 2);

    MenuManager::hideMenu();
    EXPECT_EQ(contents(), (Contents{"0:Rectangle", "1:CompleteMenu"}));
    EXPECT_EQ(MenuContainer::all(), Ids{0});
    EXPECT_FALSE(screen->active) << "switched off again by the re-shown overlay";
    EXPECT_EQ(screen->activations, 1);
    EXPECT_EQ(screen->deactivations, 3);

    MenuManager::hideMenu();
    EXPECT_EQ(contents(), Contents{});
    EXPECT_TRUE(screen->active);

    MenuManager::hideMenu();
    EXPECT_EQ(screen->activations, 2) << "closing with nothing open does nothing";
    EXPECT_TRUE(MenuContainer::isEmpty());
}

TEST_F(GlMenuManager, EnteringAScreenEmptiesTheStackAndShowingRefreshesTheBar) {
    bind();
    MenuManager::showMenu(1);
    MenuManager::hideMenu();
    MenuManager::showMenu(0);
    // Entering a screen clears the ids although overlay 0 was never hidden, so the hideMenu below
    // finds nothing to pop.
    MenuManager::initialize(screen.get());
    EXPECT_TRUE(MenuContainer::isEmpty());

    MenuManager::hideMenu();
    // The preference is changed behind the toggle's back, without a tap, so index 1 shows that the
    // bar took the value over.
    SettingsManager::setPrefsById(0, false);
    MenuManager::showMenu(1);
    EXPECT_EQ(MenuManager::bottomMenu()->getSoundMenuItem()->getSelectedIndex(), 1u)
        << "the toggle shows the stored preference when an overlay opens";
}

// Without the panel picture the overlays are still made, once: later screen entries neither
// rebuild them nor make another bar, and the pause menu shows on its plain panel.
TEST_F(GlMenuManager, APackageWithoutThePanelIsSetUpOnceAndKeepsItsBar) {
    // An existing manager would survive initialize with its old panels, so it has to go before the
    // package root changes.
    MenuManager::shutdown();
    TempDir mirror;
    const std::string package = eng::FileUtils::getInstance().getPackageRoot();
    linkPackageEntries(package, mirror.path(), {"menu_background.png"});
    eng::FileUtils::getInstance().setPackageRoot(mirror.path());
    // A cached texture could stand in for the file left out of the mirror, so the cache is emptied
    // as well.
    eng::TextureCache::getInstance().removeAllTextures();
    MenuManager::initialize(screen.get());
    MenuManager* manager = MenuManager::mMenuManager;
    BottomSceneMenu* bar = MenuManager::bottomMenu();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(bar, nullptr);
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE("screen entry " + std::to_string(entry));
        MenuManager::initialize(screen.get());
        EXPECT_EQ(MenuManager::mMenuManager, manager);
        EXPECT_EQ(MenuManager::bottomMenu(), bar) << "no bar made anew";
        MenuManager::showMenu(1);
        EXPECT_EQ(contents(), (Contents{"0:Rectangle", "1:PauseMenu"}));
        // A Rectangle takes the place of the Sprite used when the picture is there.
        EXPECT_STREQ(MenuManager::menuById(1)->getPanel()->getClassName(), "Rectangle");
        MenuManager::hideMenu();
    }
    // The root is shared by the process and the mirror folder lasts only as long as this test. The
    // shutdown after it keeps the overlays with plain panels from reaching a later test.
    eng::FileUtils::getInstance().setPackageRoot(package);
    MenuManager::shutdown();
}

// The overlays are built before any shows, and many runs never show one: the panel picture they
// share holds no storage until one of them is drawn, and is read from its file then.
TEST_F(GlMenuManager, TheSharedPanelIsReadOnlyWhenAnOverlayIsFirstDrawn) {
    MenuManager::shutdown();
    // Starts from an empty cache, so that a picture already read by an earlier drawing cannot hide
    // when the reading happens.
    eng::TextureCache::getInstance().removeAllTextures();
    bind();
    auto* pausePanel = dynamic_cast<eng::Sprite*>(MenuManager::menuById(1)->getPanel());
    auto* completePanel = dynamic_cast<eng::Sprite*>(MenuManager::menuById(0)->getPanel());
    ASSERT_NE(pausePanel, nullptr);
    ASSERT_NE(completePanel, nullptr);
    eng::Texture2D* picture = pausePanel->getTexture();
    EXPECT_EQ(completePanel->getTexture(), picture) << "one picture for both";
    EXPECT_TRUE(picture->isStorageReleased());
    // Visiting the tree draws it. The overlays exist but hang in no container yet, so this pass
    // does not touch their picture.
    harness->root->visit(eng::AffineTransform::identity());
    EXPECT_TRUE(picture->isStorageReleased()) << "no overlay shows";

    MenuManager::showMenu(1);
    harness->root->visit(eng::AffineTransform::identity());
    EXPECT_FALSE(picture->isStorageReleased());
    EXPECT_NE(picture->getName(), 0u);
    MenuManager::hideMenu();
    MenuManager::shutdown();
}

// A screen left with an overlay open (its entry empties the stack without closing it): the
// next screen's overlay brings the overlay and its dimming layer over, and the old screen
// keeps neither.
TEST_F(GlMenuManager, AnOverlayLeftOpenInAnOldScreenComesOverWithItsDimming) {
    bind();
    MenuManager::showMenu(1);
    eng::RefPtr<RecordingScreen> next(RecordingScreen::create());
    harness->root->addChild(next);
    // Only the stack is emptied here; the overlay and the dimming layer are still children of the
    // old screen's container. A node has one parent, so the next showMenu must take both out of
    // there first.
    MenuManager::initialize(next.get());
    MenuManager::showMenu(1);
    EXPECT_EQ(screen->container->getChildrenCount(), 0u) << "the old screen keeps nothing";
    EXPECT_EQ(MenuManager::mMenuManager->getDimmingLayer()->getParent(), next->container);
    EXPECT_EQ(MenuManager::menuById(1)->getParent(), next->container);
    MenuManager::hideMenu();
    EXPECT_EQ(next->container->getChildrenCount(), 0u) << "closing takes both away";
}

TEST_F(GlMenuManager, GameActionsOnAnotherScreenOnlyCloseWhereTheyShould) {
    bind();
    MenuManager::showMenu(0);
    // The recording screen is a plain SceneDelegate, so the button has no game to advance and the
    // overlay must stay open.
    tapOn(button(0, 1)); // next, on a screen that is no game scene
    EXPECT_EQ(MenuContainer::all(), Ids{0}) << "next does nothing there";
    EXPECT_EQ(contents(), (Contents{"0:Rectangle", "1:CompleteMenu"}));

    MenuManager::hideMenu();
    MenuManager::showMenu(1);
    tapOn(button(1, 1)); // menu
    EXPECT_TRUE(MenuContainer::isEmpty()) << "the pause menu's menu button still closes it";
    EXPECT_EQ(contents(), Contents{});
}

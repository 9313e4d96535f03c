/*
 * Shows overlay menus one at a time over the current screen, above a shared dimming layer, and
 * remembers the open ones on the stack in `MenuContainer`. The plain `initialize` builds the
 * manager, the dimming layer, the bar and both overlays; the one taking a screen then binds that
 * screen to the existing manager. Showing attaches an overlay to the screen's container and pushes
 * its id; hiding pops it and brings back the one beneath. The nodes are detached without clean-up
 * because they are used again.
 */
#include "Classes/menu/MenuManager.hpp"

#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "Classes/scene/Rectangle.hpp"
#include "Classes/scene/SceneDelegate.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "engine/base/Precondition.hpp"

MenuManager* MenuManager::mMenuManager = nullptr;
BottomSceneMenu* MenuManager::mBottomSceneMenu = nullptr;

namespace {

// the places of the dimming layer and the overlay in the screen's overlay container
constexpr int kDimmingZ = 0;
constexpr int kDimmingTag = 0;
constexpr int kOverlayZ = 1;
constexpr int kOverlayTag = 1;
constexpr eng::Color4B kDimming{0, 0, 0, 127};

} // namespace

bool MenuManager::mSetUpFailed = false;

void MenuManager::initialize() {
    // The stack is emptied even when the manager exists, so ids left open on an earlier screen do
    // not carry over.
    MenuContainer::reset();
    // a package that failed once fails again: each screen entry retrying would only make
    // (and lose) another bar
    if (mMenuManager || mSetUpFailed) {
        return;
    }
    MenuManager* manager = new MenuManager();
    if (!manager->init()) {
        manager->release();
        // Set-up can fail after the bar has been retained. The bar has a static pointer and a
        // reference of its own, so it needs its own release.
        if (mBottomSceneMenu) {
            mBottomSceneMenu->release();
            mBottomSceneMenu = nullptr;
        }
        mSetUpFailed = true;
        return;
    }
    mMenuManager = manager;
}

bool MenuManager::init() {
    mDimmingLayer =
        Rectangle::create(eng::Rect(eng::Point(), GlobalUtility::screenSize()), kDimming);
    if (!mDimmingLayer) {
        return false;
    }
    // With the dimming layer as parent, the bar appears and disappears together with it.
    mBottomSceneMenu = BottomSceneMenu::create(mDimmingLayer);
    if (!mBottomSceneMenu) {
        return false;
    }
    mBottomSceneMenu->retain();
    CompleteMenu* complete = CompleteMenu::create(mBottomSceneMenu);
    PauseMenu* pause = PauseMenu::create(mBottomSceneMenu);
    if (!complete || !pause) {
        return false;
    }
    // Both overlays have been checked by now, so the map never holds just one of them.
    mMenus[CompleteMenu::kId] = complete;
    mMenus[PauseMenu::kId] = pause;
    return true;
}

void MenuManager::shutdown() {
    MenuContainer::reset();
    // Clearing the flag lets a later `initialize` try again.
    mSetUpFailed = false;
    // The manager goes before the bar, because the overlays it holds need the bar to outlive them.
    if (mMenuManager) {
        mMenuManager->release();
        mMenuManager = nullptr;
    }
    if (mBottomSceneMenu) {
        mBottomSceneMenu->release();
        mBottomSceneMenu = nullptr;
    }
}

void MenuManager::initialize(SceneDelegate* sceneDelegate) {
    MenuContainer::reset();
    if (mMenuManager && sceneDelegate) {
        mMenuManager->updateGameScene(sceneDelegate);
        return;
    }
    initialize();
}

void MenuManager::updateGameScene(SceneDelegate* sceneDelegate) {
    mSceneDelegate = sceneDelegate;
    for (auto& [id, overlay] : mMenus) {
        overlay->updateScene(sceneDelegate);
    }
}

// The checks come before any change, so a refused call leaves both the screen and the stack as
// they were.
void MenuManager::showMenu(std::uint32_t id) {
    if (!mMenuManager) {
        return;
    }
    MenuScene* overlay = menuById(id);
    if (!ENG_PRECONDITION(overlay, "showMenu needs an overlay id: 0 level complete, 1 pause")) {
        return;
    }
    SceneDelegate* screen = mMenuManager->mSceneDelegate;
    if (!ENG_PRECONDITION(screen, "showMenu needs a screen: MenuManager::initialize(screen) "
                                  "binds it")) {
        return;
    }
    eng::Node* container = screen->getChildByTag(SceneDelegate::kOverlayContainer);
    if (!ENG_PRECONDITION(container, "showMenu needs a screen with an overlay container "
                                     "(tag 5)")) {
        return;
    }
    // The sound preference may have been changed through the main menu's own bar since this one
    // was last shown.
    mBottomSceneMenu->update();
    overlay->show();
    Rectangle* dimming = mMenuManager->mDimmingLayer;
    if (dimming->getParent() != container) {
        // still dimming a screen that was left with an overlay open: it comes along
        if (dimming->getParent()) {
            dimming->removeFromParentAndCleanup(false);
        }
        container->addChild(dimming, kDimmingZ, kDimmingTag);
    }
    // The overlay that was open leaves the container, but its id stays on the stack so that
    // `hideMenu` can bring it back.
    if (eng::Node* open = container->getChildByTag(kOverlayTag)) {
        container->removeChild(open, false);
    }
    if (overlay->getParent()) {
        // still inside a screen that was left without closing it
        overlay->removeFromParentAndCleanup(false);
    }
    container->addChild(overlay, kOverlayZ, kOverlayTag);
    MenuContainer::push(id);
}

void MenuManager::hideMenu() {
    if (MenuContainer::isEmpty()) {
        return;
    }
    // `showMenu` pushes an id only after finding its overlay, so the lookup of an id it stored
    // succeeds here.
    MenuScene* overlay = menuById(MenuContainer::pop());
    overlay->hide();
    overlay->removeFromParentAndCleanup(false);
    if (MenuContainer::isEmpty()) {
        mMenuManager->mDimmingLayer->removeFromParentAndCleanup(false);
        return;
    }
    // The id is popped because `showMenu` pushes it again. Example: with 1 and then 0 open, hiding
    // removes 0, pops 1 and shows it, which leaves just 1; merely reading the id would store it
    // twice.
    showMenu(MenuContainer::pop());
}

MenuScene* MenuManager::menuById(std::uint32_t id) {
    if (!mMenuManager) {
        return nullptr;
    }
    const auto found = mMenuManager->mMenus.find(id);
    // An unknown id gives null, which `showMenu` turns into a refusal.
    return found == mMenuManager->mMenus.end() ? nullptr : found->second.get();
}

// Null until the bar is built, and again after `shutdown`.
BottomSceneMenu* MenuManager::bottomMenu() {
    return mBottomSceneMenu;
}

void MenuManager::updateBottomMenu() {
    // The manager is stored only after its set-up has succeeded, so when it exists the bar does
    // too.
    if (mMenuManager) {
        mBottomSceneMenu->update();
    }
}

Rectangle* MenuManager::getDimmingLayer() const {
    return mDimmingLayer;
}

SceneDelegate* MenuManager::getSceneDelegate() const {
    return mSceneDelegate;
}

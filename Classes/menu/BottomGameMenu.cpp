/*
 * Extends the bottom bar with a leaderboard button whose tap is passed on to the host. The base
 * bar has to be built first, because the button joins its menu and is placed from its border and
 * sound frame.
 */
#include "Classes/menu/BottomGameMenu.hpp"

#include "Classes/HostPlatform.hpp"
#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

constexpr char kLeaderboardImage[] = "leaderboard.png";
constexpr eng::Size kLeaderboardSize{45, 45};
// the leaderboard button's tag in the bar's menu (the toggle has none)
constexpr int kLeaderboardTag = 1;

} // namespace

BottomGameMenu* BottomGameMenu::create(eng::Node* parent) {
    return eng::create<BottomGameMenu>(parent);
}

bool BottomGameMenu::init(eng::Node* parent) {
    if (!BottomMenu::init(parent)) {
        return false;
    }
    // A host without a leaderboard, like an unreadable picture below, still counts as success: the
    // bar then keeps just the sound toggle.
    if (!HostPlatform::isLeaderboardAvailable()) {
        return true;
    }
    eng::Sprite* image = eng::Sprite::create(kLeaderboardImage);
    if (!image) {
        return true;
    }
    SpriteUtility::sizeSpriteProp(image, kLeaderboardSize);
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(
        image, nullptr, nullptr, this, eng::objectHandler(&BottomGameMenu::showLeaderboard));
    button->setContentSize(image->getContentSize());
    button->setAnchorPoint(eng::Point(0, 0));
    // With the anchor at (0, 0) this is the button's lower-left corner, so no half width or height
    // has to be added.
    button->setPosition(getBorder(), getSoundFrame().origin.y);
    button->setTag(kLeaderboardTag);
    button->setName(WidgetName::kLeaderboardButton);
    getMenu()->addChild(button);
    return true;
}

void BottomGameMenu::showLeaderboard(eng::Ref*) {
    HostPlatform::showLeaderboard();
}

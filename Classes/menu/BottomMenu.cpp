/*
 * Builds a menu around a sound toggle and keeps toggle and music in step with one stored
 * preference. Building measures the toggle, derives the border and frame from it, and attaches the
 * menu to the parent. After that a tap flips the preference, while an update from outside just
 * reads it again; both finish by setting the toggle from the stored value.
 */
#include "Classes/menu/BottomMenu.hpp"

#include "Classes/scene/MenuItemToggle.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Menu.hpp"

namespace {

constexpr int kSoundImage = 3;
constexpr int kSoundPreference = 0;

} // namespace

BottomMenu* BottomMenu::create(eng::Node* parent) {
    return eng::create<BottomMenu>(parent);
}

bool BottomMenu::init(eng::Node* parent) {
    ResourceItem* entry = ResourceContainer::resourceById(kSoundImage);
    eng::Size size = GlobalUtility::sizeProp(entry->getSize());
    // Cutting the strip here is a test. With fewer than two tiles the toggle stays null and `size`
    // keeps the scaled design size, so the border and frame below still get usable values.
    if (SpriteUtility::initFromFile(entry->getName(), 2, 1)->count() >= 2) {
        mSoundMenuItem = TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::createToggle(
            entry->getName(), entry->getSize(), this, eng::objectHandler(&BottomMenu::sound));
        mSoundMenuItem->setName(WidgetName::kSoundButton);
        mSoundMenuItem->setAnchorPoint(eng::Point(0, 0));
        size = mSoundMenuItem->getContentSize();
    }
    mMenu = mSoundMenuItem ? eng::Menu::create({mSoundMenuItem}) : eng::Menu::create();
    mMenu->setPosition(0, 0);
    mBorder = size.width * 0.5f;
    // Example: a toggle 50 wide gives a border of 25. On a screen 320 wide the frame starts at 320
    // - 50 - 25 = 245 and ends at 295, which leaves 25 free.
    mSoundFrame = eng::Rect(eng::Point(GlobalUtility::screenWidth() - size.width - mBorder,
                                       GlobalUtility::heightAds() + mBorder),
                            size);
    if (mSoundMenuItem) {
        mSoundMenuItem->setPosition(mSoundFrame.origin);
    }
    parent->addChild(mMenu);
    SoundManager::updateBackgroundMusic();
    showPreference();
    return true;
}

float BottomMenu::getBorder() const {
    return mBorder;
}

void BottomMenu::setBorder(float border) {
    mBorder = border;
}

MenuItemToggle* BottomMenu::getSoundMenuItem() const {
    return mSoundMenuItem;
}

void BottomMenu::setSoundMenuItem(MenuItemToggle* soundMenuItem) {
    mSoundMenuItem = soundMenuItem;
}

void BottomMenu::sound(eng::Ref*) {
    SettingsManager::setPrefsById(kSoundPreference, !SettingsManager::prefsById(kSoundPreference));
    SoundManager::updateBackgroundMusic();
    showPreference();
}

void BottomMenu::update() {
    SoundManager::updateBackgroundMusic();
    showPreference();
}

eng::Menu* BottomMenu::getMenu() const {
    return mMenu;
}

eng::Rect BottomMenu::getSoundFrame() const {
    return mSoundFrame;
}

void BottomMenu::showPreference() {
    if (!mSoundMenuItem) {
        return;
    }
    // The index is set from the preference rather than flipped, so repeated calls change nothing.
    mSoundMenuItem->setSelectedIndex(SettingsManager::prefsById(kSoundPreference) ? 0 : 1);
}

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
    if (SpriteUtility::initFromFile(entry->getName(), 2, 1)->count() < 2) {
        return false; // a package without the strip: no bar rather than a toggle of nothing
    }
    mSoundMenuItem = TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::createToggle(
        entry->getName(), entry->getSize(), this, eng::objectHandler(&BottomMenu::sound));
    mSoundMenuItem->setName(WidgetName::kSoundButton);
    mSoundMenuItem->setAnchorPoint(eng::Point(0, 0));
    mMenu = eng::Menu::create({mSoundMenuItem});
    mMenu->setPosition(0, 0);
    const float width = mSoundMenuItem->getContentSize().width;
    mBorder = width * 0.5f;
    mSoundMenuItem->setPosition(GlobalUtility::screenWidth() - width - mBorder,
                                GlobalUtility::heightAds() + mBorder);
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

void BottomMenu::showPreference() {
    mSoundMenuItem->setSelectedIndex(SettingsManager::prefsById(kSoundPreference) ? 0 : 1);
}

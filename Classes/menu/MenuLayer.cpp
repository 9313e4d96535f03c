/*
 * Turns a list of button descriptors into one engine menu whose items call back into this layer.
 * Both builders walk the list in order, make the images and an item for each descriptor, then tag
 * and name it. They differ in where the looks come from: tiles cut from one frame, or two separate
 * frames.
 */
#include "Classes/menu/MenuLayer.hpp"

#include "Classes/scene/MenuItem.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

// The first item makes the menu, the others join it.
eng::Menu* addToMenu(eng::Menu* menu, eng::MenuItem* item) {
    // Making the menu only with its first item is what leaves the result null for an empty list.
    if (!menu) {
        return eng::Menu::create({item});
    }
    menu->addChild(item);
    return menu;
}

} // namespace

eng::Menu* MenuLayer::initMenu(const char* plist, eng::Array* items, int columns, int rows,
                               const eng::Size& size) {
    if (!items) {
        return nullptr;
    }
    eng::Menu* menu = nullptr;
    for (eng::Ref* entry : *items) {
        // The cast is unchecked, so this overload must be given `SceneItem` entries only; lists of
        // `MenuItem` belong to the other one.
        SceneItem* descriptor = static_cast<SceneItem*>(entry);
        // With 2 columns and 1 row, as the main menu asks, there are tiles for the normal and
        // selected looks but none for disabled.
        eng::Array* tiles =
            SpriteUtility::initFromPlist(plist, descriptor->getButtonName(), columns, rows);
        eng::MenuItemSprite* item = TiledMenuItem<eng::MenuItemSprite, eng::Sprite>::init(
            tiles, size, this, descriptor->getSelector());
        item->setTag(static_cast<int>(descriptor->getId()));
        item->setName(WidgetName::forStrip(descriptor->getButtonName()));
        menu = addToMenu(menu, item);
    }
    return menu;
}

eng::Menu* MenuLayer::initMenu(const char* plist, eng::Array* items, const eng::Size& size) {
    if (!items) {
        return nullptr;
    }
    eng::Menu* menu = nullptr;
    for (eng::Ref* entry : *items) {
        // Unchecked as well: the entries here must be `MenuItem` descriptors.
        MenuItem* descriptor = static_cast<MenuItem*>(entry);
        eng::Sprite* normal = SpriteUtility::initFromPlist(plist, descriptor->getButtonName());
        eng::Sprite* selected =
            SpriteUtility::initFromPlist(plist, descriptor->getButtonSelectedName());
        // Both looks are fitted to the same size, so that the button does not change size when
        // pressed.
        SpriteUtility::sizeSpriteProp(normal, size);
        SpriteUtility::sizeSpriteProp(selected, size);
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(normal, selected, nullptr, this, descriptor->getSelector());
        // the sized image already carries its scale in its content size
        item->setContentSize(normal->getContentSize());
        item->setTag(static_cast<int>(descriptor->getId()));
        item->setName(WidgetName::forStrip(descriptor->getButtonName()));
        menu = addToMenu(menu, item);
    }
    return menu;
}

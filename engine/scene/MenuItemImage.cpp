/*
 * Turns image file names into sprites and hands them to the sprite-based initialiser. One ok flag
 * passes through all the loads, which separates a look that was left out from a file that failed
 * to load.
 */
#include "engine/scene/MenuItemImage.hpp"

#include "engine/scene/Sprite.hpp"

namespace eng {

namespace {

/// The sprite of a file; `ok` turns false when a named file does not load.
Sprite* spriteOrNone(const std::string& file, bool& ok) {
    // An empty name leaves ok untouched, so leaving out an optional look is no failure.
    if (file.empty()) {
        return nullptr;
    }
    Sprite* sprite = Sprite::create(file);
    // Combining with the old value keeps an earlier failure from being hidden by a later success.
    ok = ok && sprite;
    return sprite;
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target,
                                     ObjectHandler handler) {
    return eng::create<MenuItemImage>(normalFile, selectedFile, disabledFile, target, handler);
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Ref* target, ObjectHandler handler) {
    return initWithNormalImage(normalFile, selectedFile, disabledFile, target, handler);
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile,
                                        const std::string& selectedFile,
                                        const std::string& disabledFile, Ref* target,
                                        ObjectHandler handler) {
    // The normal image is required, so an empty name fails from the start.
    bool ok = !normalFile.empty();
    Sprite* normal = spriteOrNone(normalFile, ok);
    Sprite* selected = spriteOrNone(selectedFile, ok);
    Sprite* disabled = spriteOrNone(disabledFile, ok);
    // If the normal file loads but the selected one does not, ok is false here and the initialiser
    // is never entered.
    return ok && initWithNormalSprite(normal, selected, disabled, target, handler);
}

} // namespace eng

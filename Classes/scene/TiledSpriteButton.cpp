/*
 * Shows a button's state by swapping child sprites for rest, press and disabled. The base class
 * decides hits and calls the callback; the touch and enabling overrides add the swap through
 * `updateShow`. An image that is not shown has no parent to hold it, so `init` retains each image
 * and `releaseImages` gives those references back. The swaps for touches depend on `mEnabled`, so
 * pressing a disabled button leaves its look alone.
 */
#include "Classes/scene/TiledSpriteButton.hpp"

#include "Classes/scene/StripTiles.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

void sizeTile(eng::Sprite* tile, const eng::Size& size, bool proportional) {
    if (proportional) {
        SpriteUtility::sizeSpriteProp(tile, size);
    } else {
        SpriteUtility::sizeSprite(tile, size);
    }
}

} // namespace

TiledSpriteButton* TiledSpriteButton::create(const char* sheet, const char* frameName, int columns,
                                             int rows, const eng::Size& size, eng::Ref* target,
                                             eng::ObjectHandler selector, bool proportional) {
    return eng::create<TiledSpriteButton>(sheet, frameName, columns, rows, size, target, selector,
                                          proportional);
}

TiledSpriteButton* TiledSpriteButton::create(const char* sheet, const char* frameName,
                                             const eng::Size& size, eng::Ref* target,
                                             eng::ObjectHandler selector) {
    // Three columns in one row: the normal, selected and disabled tiles, sized proportionally.
    return create(sheet, frameName, 3, 1, size, target, selector, true);
}

TiledSpriteButton* TiledSpriteButton::create(const char* sheet, const char* frameName,
                                             const eng::Size& size, eng::Ref* target,
                                             eng::ObjectHandler selector, bool proportional) {
    return create(sheet, frameName, 3, 1, size, target, selector, proportional);
}

TiledSpriteButton* TiledSpriteButton::create(const char* file, int columns, int rows,
                                             const eng::Size& size, eng::Ref* target,
                                             eng::ObjectHandler selector, bool proportional) {
    // The null sheet is the mark by which `init` takes the name as an image file and not as a
    // frame in a sheet.
    return create(nullptr, file, columns, rows, size, target, selector, proportional);
}

// Serves a button destroyed without a clean-up; after one, the pointers are already null and
// nothing is released.
TiledSpriteButton::~TiledSpriteButton() {
    releaseImages();
}

bool TiledSpriteButton::init(const char* sheet, const char* frameName, const eng::Size& size,
                             eng::Ref* target, eng::ObjectHandler selector, bool proportional) {
    return init(sheet, frameName, 3, 1, size, target, selector, proportional);
}

bool TiledSpriteButton::init(const char* sheet, const char* frameName, int columns, int rows,
                             const eng::Size& size, eng::Ref* target, eng::ObjectHandler selector,
                             bool proportional) {
    if (!Button::init(target, selector, size)) {
        return false;
    }
    // Only the normal and selected tiles are required. Three tiles fill all the images, two leave
    // `mDisabledImage` null, and a single one is replaced by two blanks.
    eng::Array* tiles =
        StripTiles::atLeast(sheet ? SpriteUtility::initFromPlist(sheet, frameName, columns, rows)
                                  : SpriteUtility::initFromFile(frameName, columns, rows),
                            2);
    mNormalImage = tiles->at<eng::Sprite>(0);
    mSelectedImage = tiles->at<eng::Sprite>(1);
    mDisabledImage = nullptr;
    if (tiles->count() >= 3) {
        mDisabledImage = tiles->at<eng::Sprite>(2);
        // The button takes its own reference because this image is not added as a child until the
        // button is disabled.
        mDisabledImage->retain();
        sizeTile(mDisabledImage, size, proportional);
    }
    sizeTile(mNormalImage, size, proportional);
    sizeTile(mSelectedImage, size, proportional);
    // Replaces the size given to `Button::init`, so the touch rectangle matches the normal tile as
    // sized. It has to follow the sizing above; with a zero size requested, the area would
    // otherwise be empty.
    setContentSize(mNormalImage->getContentSize());
    addChild(mNormalImage);
    // Retained although it is already a child: a press takes it off the button, and it must
    // survive to be shown again.
    mNormalImage->retain();
    mSelectedImage->retain();
    return true;
}

bool TiledSpriteButton::down(eng::Touch* touch) {
    // The base answer is returned unchanged, so a disabled button still takes the touch and only
    // its look stays as it is.
    const bool inside = Button::down(touch);
    if (mEnabled && inside) {
        updateShow(mSelectedImage, mNormalImage);
    }
    return inside;
}

void TiledSpriteButton::up(eng::Touch* touch) {
    Button::up(touch);
    // read after the callback: one that disables the button keeps the disabled look
    if (mEnabled) {
        // This also runs when the release fell outside: the normal look returns although no
        // callback was made.
        updateShow(mNormalImage, mSelectedImage);
    }
}

bool TiledSpriteButton::cancel(eng::Touch* touch) {
    const bool outside = Button::cancel(touch);
    if (mEnabled && outside) {
        updateShow(mNormalImage, mSelectedImage);
    }
    return outside;
}

void TiledSpriteButton::activate() {
    // Without this early return, activating an enabled button during a press would add the normal
    // image while the selected one is still showing.
    if (mEnabled) {
        return;
    }
    Button::activate();
    updateShow(mNormalImage, mDisabledImage);
}

void TiledSpriteButton::disable() {
    if (!mEnabled) {
        return;
    }
    Button::disable();
    // Two calls, because either look may be up: a callback that disables its own button runs while
    // the selected image shows. The second call finds the disabled image already added and only
    // hides. When the strip had two tiles there is no disabled image, and the button shows nothing
    // until it is activated.
    updateShow(mDisabledImage, mNormalImage);
    updateShow(mDisabledImage, mSelectedImage);
}

eng::Sprite* TiledSpriteButton::getNormalImage() const {
    return mNormalImage;
}

void TiledSpriteButton::setNormalImage(eng::Sprite* image) {
    mNormalImage = image;
}

eng::Sprite* TiledSpriteButton::getSelectedImage() const {
    return mSelectedImage;
}

void TiledSpriteButton::setSelectedImage(eng::Sprite* image) {
    mSelectedImage = image;
}

eng::Sprite* TiledSpriteButton::getDisabledImage() const {
    return mDisabledImage;
}

void TiledSpriteButton::setDisabledImage(eng::Sprite* image) {
    mDisabledImage = image;
}

// Adds `show` if it has no parent and takes off `hide` if it is a child of this button; either may
// be null, and repeating a call changes nothing. On a press the selected image is added and the
// normal one removed; the release swaps them back.
void TiledSpriteButton::updateShow(eng::Node* show, eng::Node* hide) {
    if (show && !show->getParent()) {
        addChild(show);
    }
    if (hide && hide->getParent() == this) {
        removeChild(hide, false);
    }
}

// Gives up the button's own references before the base clean-up. The pointers are null from then
// on, so later touches and state changes swap nothing.
void TiledSpriteButton::cleanup() {
    releaseImages();
    Button::cleanup();
}

void TiledSpriteButton::releaseImages() {
    // cleared once released: a later clean-up or the destructor must not release again
    for (eng::Sprite** image : {&mNormalImage, &mSelectedImage, &mDisabledImage}) {
        // The disabled image is null after a two-tile strip, so each pointer is checked before its
        // release.
        if (*image) {
            (*image)->release();
            *image = nullptr;
        }
    }
}

/*
 * Switches a menu item's look by changing the visibility of up to three child nodes instead of
 * attaching and detaching them on each state change. State overrides call the base class first,
 * then updateImagesVisibility, which reads the flags the base has just set. The image setters
 * share replaceImage, and opacity goes through setColor, which reaches the images held at that
 * moment.
 */
#include "engine/scene/MenuItemSprite.hpp"

#include <cassert>

namespace eng {

namespace {

void applyColor(Node* image, const Color4B& color) {
    // The cast gives null for an empty slot as well as for a node without the interface, so
    // callers pass slots unchecked.
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(image)) {
        rgba->setColor(color);
    }
}

} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       ObjectHandler handler) {
    return eng::create<MenuItemSprite>(normal, selected, disabled, target, handler);
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Ref* target,
                          ObjectHandler handler) {
    return initWithNormalSprite(normal, selected, disabled, target, handler);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          ObjectHandler handler) {
    if (!normal || !initWithTarget(target, handler)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(mNormalImage, image);
    // An image of 200 by 100 at scale 0.5 gives the item a size of 100 by 50. A null image leaves
    // the previous size in place.
    if (image) {
        const Size& size = image->getContentSize();
        setContentSize(Size(size.width * image->getScaleX(), size.height * image->getScaleY()));
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(mSelectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(mDisabledImage, image);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // The same node is already a child, so going on would trip the parent assertion.
    // setNormalImage still recomputes the content size after this return, so setting the same
    // image again picks up a new scale.
    if (image == slot.get()) {
        return;
    }
    assert((!image || !image->getParent()) &&
           "the image already has a parent: give each look its own node");
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    // Also needed when the image is null: if the removed look was on show, another has to take its
    // place.
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = mNormalImage.get();
    // Selected is tested before disabled, so an item in both states shows its selected image if it
    // has one, then its disabled image, then the normal one.
    if (isSelected() && mSelectedImage) {
        shown = mSelectedImage.get();
    } else if (!isEnabled() && mDisabledImage) {
        shown = mDisabledImage.get();
    }
    for (Node* image : {mNormalImage.get(), mSelectedImage.get(), mDisabledImage.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    // Copying the current colour keeps red, green and blue: (255, 0, 0, 255) with opacity 128
    // becomes (255, 0, 0, 128).
    Color4B color = mColor;
    color.a = opacity;
    setColor(color);
}

void MenuItemSprite::setColor(const Color4B& color) {
    mColor = color;
    for (Node* image : {mNormalImage.get(), mSelectedImage.get(), mDisabledImage.get()}) {
        applyColor(image, color);
    }
}

} // namespace eng

/*
 * Cycles a menu item through an array of sub-items, attaching the chosen one as a child.
 * setSelectedIndex swaps the child and the content size, and activate advances the index before
 * running the callback. Sub-items off show live only in the array, so enabling, colour and cleanup
 * walk the array, while pressing and releasing go to the current sub-item alone.
 */
#include "engine/scene/MenuItemToggle.hpp"

#include "engine/base/Array.hpp"

#include <cassert>

namespace eng {

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, ObjectHandler handler, Array* items) {
    return eng::create<MenuItemToggle>(target, handler, items);
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, ObjectHandler handler,
                                                 std::initializer_list<MenuItem*> items) {
    Array* array = Array::create();
    for (MenuItem* item : items) {
        array->addObject(item);
    }
    return createWithTarget(target, handler, array);
}

bool MenuItemToggle::init(Ref* target, ObjectHandler handler, Array* items) {
    return initWithTarget(target, handler, items);
}

bool MenuItemToggle::initWithTarget(Ref* target, ObjectHandler handler, Array* items) {
    if (!MenuItem::initWithTarget(target, handler)) {
        return false;
    }
    mSubItems = Array::create();
    if (items) {
        for (Ref* item : *items) {
            addSubItem(static_cast<MenuItem*>(item));
        }
    }
    // The reset makes index 0 differ from the current index; otherwise setSelectedIndex(0) could
    // return early and show nothing.
    mSelectedIndex = kNoSelection;
    if (!mSubItems->empty()) {
        setSelectedIndex(0);
    }
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    assert(item && "addSubItem needs an item");
    // The item is only stored here. It is attached when selected, and takes the toggle's enabled
    // state and colour at the next setEnabled or setColor.
    mSubItems->addObject(item);
}

MenuItem* MenuItemToggle::selectedItem() const {
    // kNoSelection lies above any real count, so this one range check covers it along with any
    // other index past the end.
    if (mSelectedIndex >= mSubItems->count()) {
        return nullptr;
    }
    return mSubItems->at<MenuItem>(mSelectedIndex);
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index == mSelectedIndex) {
        return;
    }
    if (MenuItem* old = selectedItem(); old && old->getParent() == this) {
        // not cleaned up: the toggle shows it again later
        removeChild(old, false);
    }
    mSelectedIndex = index;
    MenuItem* item = selectedItem();
    // With nothing to show, the content size keeps its previous value.
    if (!item) {
        return;
    }
    const Size& size = item->getContentSize();
    const Size box(size.width * item->getScaleX(), size.height * item->getScaleY());
    // An 80 by 40 sub-item at scale 0.5 with a centred anchor has a box of 40 by 20 and goes to
    // (20, 10), which puts its lower left corner at the origin.
    item->setPosition(item->getAnchorPoint().x * box.width, item->getAnchorPoint().y * box.height);
    setContentSize(box);
    if (!item->getParent()) {
        addChild(item);
    }
}

void MenuItemToggle::activate() {
    // The base class checks this too, but only after the index would have moved.
    if (!isEnabled()) {
        return;
    }
    // the callback may remove the toggle; keep it alive until it returns
    RefPtr<MenuItemToggle> keep(this);
    const std::size_t count = mSubItems->count();
    if (count > 0) {
        // With three sub-items, 0 goes to 1, 1 to 2 and 2 back to 0; an index out of range
        // restarts at 0. With a single sub-item the index stays 0, so the look is unchanged but
        // the callback still runs.
        const std::size_t next = mSelectedIndex < count ? (mSelectedIndex + 1) % count : 0;
        setSelectedIndex(static_cast<unsigned int>(next));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // A menu calls this before activate, so the sub-item that was pressed is also the one
    // released, before the index moves on.
    if (MenuItem* item = selectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (Ref* item : *mSubItems) {
        static_cast<MenuItem*>(item)->setEnabled(enabled);
    }
}

void MenuItemToggle::cleanup() {
    for (Ref* ref : *mSubItems) {
        MenuItem* item = static_cast<MenuItem*>(ref);
        // The attached sub-item is left to the base cleanup, which covers children, so it is not
        // cleaned up twice.
        if (item->getParent() != this) {
            item->cleanup();
        }
    }
    MenuItem::cleanup();
}

void MenuItemToggle::setOpacity(std::uint8_t opacity) {
    Color4B color = mColor;
    color.a = opacity;
    setColor(color);
}

void MenuItemToggle::setColor(const Color4B& color) {
    mColor = color;
    // Sub-items off show are coloured too, so they already match when selected later.
    for (Ref* item : *mSubItems) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(static_cast<MenuItem*>(item))) {
            rgba->setColor(color);
        }
    }
}

} // namespace eng

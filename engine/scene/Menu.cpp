/*
 * Turns one touch at a time into selection and activation of child items, and lays those items out
 * in a column or row. touchBegan claims a touch and sets mTracking, touchMoved repeats the hit
 * test and shifts the selection, and touchEnded and touchCancelled both clear it through
 * releaseSelection, with activation following only a normal end. The selection changes through
 * select, which tells the old and new items, except in removeChild, which drops it silently.
 */
#include "engine/scene/Menu.hpp"

#include "engine/base/Array.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/input/WindowSize.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/NodeServices.hpp"

#include <cassert>
#include <cstdarg>

namespace eng {

Menu* Menu::create() {
    return eng::create<Menu>();
}

Menu* Menu::createWithArray(Array* items) {
    Menu* menu = new Menu();
    // The menu goes to the autorelease pool only once initialisation succeeds; a failed one is
    // deleted here and the caller gets null.
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithItems(MenuItem* item, ...) {
    Menu* menu = create();
    if (!menu) {
        return nullptr;
    }
    va_list args;
    va_start(args, item);
    // The null item is the only end marker: without it va_arg reads past the arguments, which is
    // undefined. A null first item gives an empty menu.
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) {
        menu->addChild(next);
    }
    va_end(args);
    return menu;
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    if (!menu) {
        return nullptr;
    }
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

bool Menu::init() {
    return initWithArray(nullptr);
}

bool Menu::initWithArray(Array* items) {
    if (!Layer::init()) {
        return false;
    }
    const Size& win = WindowSize::get();
    // The position places the menu's origin, not its centre. In a 960 by 640 window the origin
    // lands at (480, 320), so an item at (0, 0) appears mid-window.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    mEnabled = true;
    if (items) {
        for (Ref* item : *items) {
            addChild(static_cast<MenuItem*>(item));
        }
    }
    return true;
}

void Menu::addChild(Node* child, int z, int tag) {
    // itemForTouch casts children to MenuItem without checking, so another node type must not get
    // in. A null child fails this test too.
    assert(dynamic_cast<MenuItem*>(child) && "a menu holds MenuItems only: wrap the node in one");
    Layer::addChild(child, z, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // mTracking stays set, so the held touch can still select another item by moving onto it;
    // lifting without doing so activates nothing.
    if (child && child == mSelectedItem.get()) {
        mSelectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

// Bounding-box extent of an item along one axis, and the offset of its position from the
// box's low edge, so that items with any anchor and scale line up by their boxes.
namespace {

struct Extent {
    float length;
    float anchorOffset;
};

// For example, a width of 100 at scale 0.5 with anchor 0.5 gives length 50 and anchorOffset 25.
Extent extentX(const Node* item) {
    const float w = item->getContentSize().width * item->getScaleX();
    return {w, item->getAnchorPoint().x * w};
}

Extent extentY(const Node* item) {
    const float h = item->getContentSize().height * item->getScaleY();
    return {h, item->getAnchorPoint().y * h};
}

} // namespace

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    Array* items = getChildren();
    float total = 0.0f;
    for (Ref* ref : *items) {
        total += extentY(static_cast<Node*>(ref)).length;
    }
    // On an empty menu the unsigned count() - 1 would wrap to a huge value.
    if (!items->empty()) {
        total += padding * static_cast<float>(items->count() - 1);
    }
    float top = total / 2;
    for (Ref* ref : *items) {
        Node* item = static_cast<Node*>(ref);
        const Extent ey = extentY(item);
        const Extent ex = extentX(item);
        // Heights 40 and 20 with padding 5 total 65, so top starts at 32.5. With centred anchors
        // the first item sits at y = 32.5 - 40 + 20 = 12.5; top then drops by 45 to -12.5 and the
        // second sits at -22.5, its lower edge at -32.5.
        item->setPosition(ex.anchorOffset - ex.length / 2, top - ey.length + ey.anchorOffset);
        top -= ey.length + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    Array* items = getChildren();
    float total = 0.0f;
    for (Ref* ref : *items) {
        total += extentX(static_cast<Node*>(ref)).length;
    }
    if (!items->empty()) {
        total += padding * static_cast<float>(items->count() - 1);
    }
    float left = -total / 2;
    for (Ref* ref : *items) {
        Node* item = static_cast<Node*>(ref);
        const Extent ex = extentX(item);
        const Extent ey = extentY(item);
        // Widths 100 and 50 with padding 10 total 160, so left starts at -80. With centred anchors
        // the items land at x = -30 and 55, and the row ends at 80.
        item->setPosition(left + ex.anchorOffset, ey.anchorOffset - ey.length / 2);
        left += ex.length + padding;
    }
}

void Menu::registerWithTouchDispatcher() {
    NodeServices::get().getTouchDispatcher()->addTargetedDelegate(this, kMenuHandlerPriority, true);
}

bool Menu::touchBegan(Touch* touch, Event*) {
    // mTracking turns away a second finger while the first is held, so one flag and one selection
    // are enough for the later handlers.
    if (mTracking || !mEnabled || !isShown()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    mTracking = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!mTracking) {
        return;
    }
    MenuItem* item = itemForTouch(touch);
    // The comparison avoids repeated calls while the finger stays on one item. Sliding onto empty
    // space selects null but keeps tracking, so sliding back selects again.
    if (item != mSelectedItem.get()) {
        select(item);
    }
}

void Menu::touchEnded(Touch*, Event*) {
    if (!mTracking) {
        return;
    }
    // the callback may remove or release the menu (a scene change, an overlay closing)
    RefPtr<Menu> keep(this);
    // This reference keeps the item alive once releaseSelection clears mSelectedItem. Releasing
    // first means the callback finds the item unselected and the menu ready for a new touch.
    RefPtr<MenuItem> item = mSelectedItem;
    releaseSelection();
    if (item && mEnabled) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch*, Event*) {
    releaseSelection();
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point location = touch->getLocation();
    Array* items = getChildren();
    // Walks from the last child to the first so the one drawn on top wins. The test happens before
    // the decrement, so three items are visited as 2, 1, 0 and the unsigned index never wraps
    // inside the loop.
    for (std::size_t i = items->count(); i-- > 0;) {
        MenuItem* item = items->at<MenuItem>(i);
        if (!item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // Converting the touch undoes the item's own transform, which is why it is compared with
        // the unscaled content size.
        const Point local = item->convertToNodeSpace(location);
        if (Rect(Point(), item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::isShown() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void Menu::select(MenuItem* item) {
    if (mSelectedItem) {
        mSelectedItem->unselected();
    }
    mSelectedItem = item;
    if (item) {
        item->selected();
    }
}

// With nothing selected this notifies no item, so touchCancelled can call it without checking
// mTracking.
void Menu::releaseSelection() {
    mTracking = false;
    select(nullptr);
}

} // namespace eng

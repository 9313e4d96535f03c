#pragma once

#include "engine/scene/Layer.hpp"

#include <initializer_list>

namespace eng {

class Array;
class MenuItem;

/// A layer holding menu items and turning touches into their selection and activation.
///
/// Placement: the menu is the size of the window with anchor (0.5, 0.5) and its own origin
/// at its position, which starts at the window's centre; items are positioned relative to
/// that origin. Moving the menu to (0, 0) makes item positions window positions.
///
/// Touch: while running, the menu is a targeted delegate at `kMenuHandlerPriority` that
/// swallows what it claims. It follows one touch at a time:
///
/// | event     | what happens                                                              |
/// |-----------|---------------------------------------------------------------------------|
/// | began     | the topmost visible, enabled item under the finger is selected and the    |
/// |           | touch claimed; no such item (or a disabled or hidden menu): not claimed   |
/// | moved     | off the selected item → it is unselected; onto another item → selected    |
/// | ended     | the selected item is unselected, then activated (its callback runs)       |
/// | cancelled | the selected item is unselected; nothing is activated                     |
///
/// So: down on A → slide off → lift elsewhere = nothing fires; down on A → slide onto B →
/// lift = B fires. "Topmost" means the last in drawing order (highest z-order, then the
/// latest added). A menu disabled while a touch is held activates nothing on lift, and a
/// menu that leaves the running scene mid-touch unselects its item.
///
/// Children must be `MenuItem`s; the menu retains them like any node.
class Menu : public Layer {
  public:
    /// Ahead of the game's own targeted delegates (priority 0), so buttons win over the
    /// screens under them.
    static constexpr int kMenuHandlerPriority = -128;
    /// The gap `alignItemsVertically` and `alignItemsHorizontally` leave between items.
    static constexpr float kDefaultPadding = 5.0f;

    /// An empty menu; autoreleased.
    static Menu* create();
    /// A menu holding the items of `items` (MenuItems, in order); null or empty for none.
    static Menu* createWithArray(Array* items);
    /// A menu holding the given items, the list ending with a null item.
    static Menu* createWithItems(MenuItem* item, ...);
    /// A menu holding the given items in order.
    static Menu* create(std::initializer_list<MenuItem*> items);

    bool init();
    bool initWithArray(Array* items);

    const char* getClassName() const override { return "Menu"; }

    /// A disabled menu claims no touch.
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    /// The item under a held finger, or null.
    MenuItem* getSelectedItem() const { return mSelectedItem; }

    using Layer::addChild;
    /// Adds a menu item; `child` must be a MenuItem.
    void addChild(Node* child, int z, int tag) override;
    /// Removing the selected item drops the selection without calling it.
    void removeChild(Node* child, bool cleanup) override;

    /// Stacks the items as a column centred on the menu's origin, first item on top, with
    /// `kDefaultPadding` between their bounding boxes.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    /// Lines the items up as a row centred on the menu's origin, first item on the left.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void registerWithTouchDispatcher() override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

  private:
    /// The topmost visible, enabled item whose bounds hold the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    /// The menu and all its ancestors are visible.
    bool isShown() const;
    void select(MenuItem* item);
    void releaseSelection();

    bool mEnabled = true;
    bool mTracking = false;
    RefPtr<MenuItem> mSelectedItem;
};

} // namespace eng

#pragma once

#include "engine/base/Handlers.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

/// Base of the items a `Menu` holds: something that can be selected (pressed) and activated.
///
/// The menu drives an item through `selected` (a finger is on it), `unselected` (the finger
/// left or was lifted) and `activate` (the finger was lifted on it). Activation calls the
/// callback with the item as sender, and only while the item is enabled.
///
/// Ownership: the target is not retained — it is normally the layer that owns the menu, and
/// it must outlive the item or be cleared with `setTarget(nullptr, nullptr)`.
///
/// The anchor point is (0.5, 0.5): an item's position is its centre.
class MenuItem : public Node {
  public:
    /// An item with no looks calling `handler` on `target`; autoreleased.
    static MenuItem* create(Ref* target = nullptr, ObjectHandler handler = nullptr);
    bool init(Ref* target = nullptr, ObjectHandler handler = nullptr);
    /// The initialiser subclasses and the game's own items run.
    bool initWithTarget(Ref* target, ObjectHandler handler);

    const char* getClassName() const override { return "MenuItem"; }

    /// Replaces the callback; null for none.
    void setTarget(Ref* target, ObjectHandler handler);
    Ref* getTarget() const { return mTarget; }
    ObjectHandler getHandler() const { return mHandler; }

    /// Calls the callback with this item as sender when the item is enabled.
    virtual void activate();
    /// A finger is now on the item.
    virtual void selected();
    /// The finger left the item or was lifted.
    virtual void unselected();
    bool isSelected() const { return mSelected; }

    /// A disabled item is never picked by its menu and does not call back.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }

    /// The item's bounds in its parent's space (the bounding box: position, anchor, content
    /// size and scale).
    Rect rect() const;

  private:
    Ref* mTarget = nullptr;
    ObjectHandler mHandler = nullptr;
    bool mEnabled = true;
    bool mSelected = false;
};

} // namespace eng

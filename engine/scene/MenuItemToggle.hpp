#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/RGBAProtocol.hpp"

#include <initializer_list>

namespace eng {

class Array;

/// A menu item that cycles through sub-items (looks such as "sound on" / "sound off").
///
/// The toggle retains its sub-items in an Array and shows the selected one as its only
/// sub-item child, placed so that its bounding box starts at the toggle's origin; the
/// toggle's content size is that box's size.
///
/// | operation              | effect                                                     |
/// |------------------------|------------------------------------------------------------|
/// | `setSelectedIndex(i)`  | i equal to the current index: nothing. Otherwise the old   |
/// |                        | sub-item's look leaves (if the old index was valid) and    |
/// |                        | sub-item i is shown. No callback.                          |
/// | `activate()`           | enabled only: select the next sub-item (after the last:    |
/// |                        | the first; from no selection: the first), THEN call the    |
/// |                        | callback with the toggle as sender                         |
///
/// An index past the end (such as `kNoSelection`) shows nothing; selecting a valid index
/// afterwards shows that sub-item. Selecting, unselecting and enabling are passed to the
/// sub-items, as are colour and opacity (to those that have them).
class MenuItemToggle : public MenuItem, public RGBAProtocol {
  public:
    /// The index of "no sub-item shown": the state a toggle starts from.
    static constexpr unsigned int kNoSelection = 0xFFFFFFFFu;

    /// A toggle over the MenuItems of `items` (copied in order; null for none), showing the
    /// first (with none, the index stays `kNoSelection`); autoreleased.
    static MenuItemToggle* createWithTarget(Ref* target, ObjectHandler handler, Array* items);
    static MenuItemToggle* createWithTarget(Ref* target, ObjectHandler handler,
                                            std::initializer_list<MenuItem*> items);
    bool init(Ref* target, ObjectHandler handler, Array* items);
    /// The initialiser subclasses (the game's own toggle) run.
    bool initWithTarget(Ref* target, ObjectHandler handler, Array* items);
    using MenuItem::initWithTarget;

    const char* getClassName() const override { return "MenuItemToggle"; }

    /// The sub-items, owned by the toggle. Adding one keeps the shown sub-item; a toggle
    /// with no selection shows a sub-item once one is selected.
    Array* getSubItems() const { return mSubItems.get(); }
    void addSubItem(MenuItem* item);

    unsigned int getSelectedIndex() const { return mSelectedIndex; }
    void setSelectedIndex(unsigned int index);
    /// The sub-item shown, or null when the index is past the end.
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    /// Sub-items not on show are cleaned up too.
    void cleanup() override;

    std::uint8_t getOpacity() const override { return mColor.a; }
    void setOpacity(std::uint8_t opacity) override;
    Color4B getColor() const override { return mColor; }
    void setColor(const Color4B& color) override;

  private:
    RefPtr<Array> mSubItems;
    unsigned int mSelectedIndex = kNoSelection;
    Color4B mColor = Color4B::White;
};

} // namespace eng

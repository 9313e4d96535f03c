#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/scene/Layer.hpp"

namespace eng {
class Array;
class Menu;
class MenuItem;
class Touch;
} // namespace eng

/// Menu items laid out in pages of columns × rows, one page per window width, that the
/// player swipes from page to page.
///
/// Layout: page k lies k window widths to the right of page 0; a page fills row by row from
/// the top row down, left to right, each item stepping on by its own width plus the gap, so
/// items of unequal widths do not share a cell pitch. The first page's bottom-left item sits
/// at the position given at creation.
///
/// Touch: while running, the grid is a targeted delegate at priority 0 that claims every
/// touch (nothing registered behind it sees one). The items get no touch handling of their
/// own: they sit in an inert menu (no touch, at the grid's origin) and the grid drives them.
///
/// | event     | what happens                                                               |
/// |-----------|----------------------------------------------------------------------------|
/// | began     | the drag start moves to the finger (a second finger too); when no touch is |
/// |           | tracked and no drag runs, the item under it is pressed (shown selected     |
/// |           | when enabled)                                                              |
/// | moved     | farther than a tenth of the pressed item's *height* from the drag start:   |
/// |           | the item is let go and the drag start moves to the finger, the grid stays; |
/// |           | over an item while one is pressed: nothing; otherwise the grid follows the |
/// |           | finger, at half the distance on the first and last pages                   |
/// | ended     | after a drag: past the swipe dead zone the grid moves one page on in the   |
/// |           | finger's direction (if there is one), else a still-pressed item is         |
/// |           | activated; then the grid animates to its page. Without a drag a pressed    |
/// |           | enabled item is activated                                                  |
/// | cancelled | a pressed item is let go; a drag keeps its offset until a touch ends       |
///
/// After every page move the target's selector is called (at the end of the animation, or at
/// once without one). The target is not retained: it must outlive the grid or be cleared.
/// The pressed item is not retained either; it is one of the grid's own items.
class SlidingMenuGrid : public eng::Layer {
  public:
    /// A grid of `items` (menu items, in order), autoreleased; null when the layer cannot be
    /// initialised. `vertical` is accepted for the interface only: pages always run
    /// horizontally.
    static SlidingMenuGrid* menuWithArray(eng::Array* items, int columns, int rows,
                                          const eng::Point& position, const eng::Point& gap,
                                          bool vertical);
    /// The same with horizontal pages.
    static SlidingMenuGrid* menuWithArray(eng::Array* items, int columns, int rows,
                                          const eng::Point& position, const eng::Point& gap);
    /// Adds the items to the holder menu, lays them out and places the grid at `position`
    /// (the first page move replaces that with the page's position); false when the layer
    /// cannot be initialised.
    bool initWithArray(eng::Array* items, int columns, int rows, const eng::Point& position,
                       const eng::Point& gap, bool vertical);

    const char* getClassName() const override { return "SlidingMenuGrid"; }
    /// Scene dumps show the page on show, the number of pages and whether a drag runs.
    void describe(eng::PropertyWriter& writer) const override;

    /// Shows `page`, clamped to 0 … page count − 1, animated or at once.
    void gotoPage(int page, bool animated);
    /// Moves the grid to the position of the current page, then calls the target.
    void moveToCurrentPage(bool animated);
    // the capitalised names from here to the dead zone's accessors are the game's own
    /// (−window width × current page, 0).
    eng::Point GetPositionOfCurrentPage();
    /// The current page's position with `offset` added to x.
    eng::Point GetPositionOfCurrentPageWithOffset(float offset);
    /// The first item (in holder order) whose own rectangle holds the touch, edges
    /// included; null for none.
    eng::MenuItem* GetItemWithinTouch(eng::Touch* touch);
    /// Stores the distance a release must have dragged beyond to change page (points).
    void SetSwipeDeadZone(float deadZone);
    float GetSwipeDeadZone();

    /// The page on show; setting it does not move the grid.
    virtual int getCurrentPage();
    virtual void setCurrentPage(int page);
    /// A page move lasts animation speed × 0.3 s.
    virtual float getAnimSpeed();
    virtual void setAnimSpeed(float animSpeed);
    /// The object called after each page move; not retained.
    virtual eng::Ref* getTarget();
    virtual void setTarget(eng::Ref* target);
    /// The member function of the target called after each page move.
    virtual eng::CallHandler getSelector();
    virtual void setSelector(eng::CallHandler selector);

    /// The number of pages (items / (columns × rows), rounded up).
    int getPageCount() const { return mPageCount; }
    /// The inert menu holding the items; owned by the grid as its child.
    eng::Menu* getItemMenu() const { return mItemMenu; }

    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;
    /// Settles the grid (below), then registers it as a swallowing targeted delegate at
    /// priority 0.
    void onEnter() override;
    /// Removes that registration, then settles the grid.
    void onExit() override;

  private:
    void layOutHorizontally(int columns, int rows);
    /// A screen left mid-touch leaves no trace: the pressed item is unselected and let go,
    /// the claimed touch and the drag are forgotten, and the grid stands on its current page
    /// (a page move under way ends there at once).
    void settle();

    int mTouchClaimed = 0;
    eng::MenuItem* mPressedItem = nullptr;
    eng::Point mGap;
    eng::Point mGridOrigin;
    eng::Point mDragStart;
    eng::Point mDragPoint;
    int mPageCount = 0;
    int mCurrentPage = 0;
    bool mDragging = false;
    float mDragDelta = 0.0f;
    float mSwipeDeadZone = 10.0f;
    float mAnimSpeed = 1.0f;
    eng::Ref* mTarget = nullptr;
    eng::CallHandler mSelector = nullptr;
    eng::Menu* mItemMenu = nullptr;
};

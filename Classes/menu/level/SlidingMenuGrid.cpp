/*
 * Lays menu items out in pages under one holder menu and shows a page by moving the whole layer
 * sideways. The current page index decides where the grid rests: touches and `gotoPage` change the
 * index first, then `moveToCurrentPage` brings the layer there and calls the target. A touch
 * starts as a press on an item and turns into a drag once the item is let go or when none was
 * pressed. Entering and leaving the scene both settle the grid, so an unfinished touch or page
 * move does not carry over.
 */
#include "Classes/menu/level/SlidingMenuGrid.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Array.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <algorithm>
#include <cmath>

namespace {

// a page move lasts the animation speed times this many seconds
constexpr float kPageMoveSeconds = 0.3f;
// a pressed item is let go once the finger has moved this share of its height
constexpr float kItemDragLimit = 0.1f;

} // namespace

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(eng::Array* items, int columns, int rows,
                                                const eng::Point& position, const eng::Point& gap,
                                                bool vertical) {
    // The grid is autoreleased only after a successful init, so a failed one is still owned here
    // and must be deleted.
    SlidingMenuGrid* grid = new SlidingMenuGrid();
    if (!grid->initWithArray(items, columns, rows, position, gap, vertical)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(eng::Array* items, int columns, int rows,
                                                const eng::Point& position, const eng::Point& gap) {
    return menuWithArray(items, columns, rows, position, gap, false);
}

bool SlidingMenuGrid::initWithArray(eng::Array* items, int columns, int rows,
                                    const eng::Point& position, const eng::Point& gap,
                                    bool /*vertical*/) {
    if (!Layer::init()) {
        return false;
    }
    mPressedItem = nullptr;
    // an engine menu would take the items' taps at its own priority before the grid, and
    // it is centred on the window: an inert one at the origin only holds the items
    mItemMenu = eng::Menu::create();
    mItemMenu->setTouchEnabled(false);
    mItemMenu->setPosition(0, 0);
    addChild(mItemMenu, 0);
    if (items) {
        for (eng::Ref* object : *items) {
            eng::MenuItem* item = static_cast<eng::MenuItem*>(object);
            // The items share one z-order and keep their own tags, so they can still be found by
            // tag in the holder.
            mItemMenu->addChild(item, 1, item->getTag());
        }
    }
    mGap = gap;
    mGridOrigin = position;
    mCurrentPage = 0;
    mDragging = false;
    mSwipeDeadZone = 10.0f;
    mAnimSpeed = 1.0f;
    mTouchClaimed = 0;
    // The layout adds the layer's present position to the origin, so it must run before the grid
    // is placed; afterwards the origin would be counted twice.
    layOutHorizontally(columns, rows);
    setPosition(mGridOrigin);
    return true;
}

// Rows count down from `rows` to 1 because y grows upwards. With 3 columns and 2 rows, item 0 gets
// row 2 (the top), item 3 starts row 1 at the base height, and item 6 opens page 1, one window
// width to the right.
void SlidingMenuGrid::layOutHorizontally(int columns, int rows) {
    const float windowWidth = eng::Director::getInstance()->getWinSize().width;
    const eng::Point base = getPosition() + mGridOrigin;
    int column = 0;
    int row = rows;
    int page = 0;
    for (eng::Ref* object : *mItemMenu->getChildren()) {
        eng::MenuItem* item = static_cast<eng::MenuItem*>(object);
        const eng::Size& size = item->getContentSize();
        item->setPosition(base.x + (size.width + mGap.x) * column + windowWidth * page,
                          base.y + (size.height + mGap.y) * (row - 1));
        if (++column == columns) {
            column = 0;
            if (--row == 0) {
                ++page;
                row = rows;
            }
        }
    }
    const int perPage = columns * rows;
    const int count = static_cast<int>(mItemMenu->getChildrenCount());
    // Rounds up: 7 items at 6 a page give (7 + 5) / 6 = 2 pages, and 6 items give 1. The test
    // keeps a zero page size from dividing.
    mPageCount = perPage > 0 ? (count + perPage - 1) / perPage : 0;
}

void SlidingMenuGrid::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("page", mCurrentPage);
    writer.writeInt("pageCount", mPageCount);
    writer.writeBool("dragging", mDragging);
}

void SlidingMenuGrid::gotoPage(int page, bool animated) {
    // With 3 pages, page 5 becomes 2. With no pages the inner minimum is -1, and the outer maximum
    // lifts it to 0.
    mCurrentPage = std::max(0, std::min(page, mPageCount - 1));
    moveToCurrentPage(animated);
}

void SlidingMenuGrid::moveToCurrentPage(bool animated) {
    // Stays null unless both target and selector are set; the unanimated path uses it only as that
    // test and calls the member directly.
    eng::CallFunc* call =
        mTarget && mSelector ? eng::CallFunc::create(mTarget, mSelector) : nullptr;
    if (animated) {
        // A larger animation speed makes a slower move: 1 takes 0.3 s, 2 takes 0.6 s.
        eng::MoveTo* move =
            eng::MoveTo::create(mAnimSpeed * kPageMoveSeconds, GetPositionOfCurrentPage());
        if (call) {
            runAction(eng::Sequence::create(move, call));
        } else {
            runAction(move);
        }
        return;
    }
    setPosition(GetPositionOfCurrentPage());
    if (call) {
        (mTarget->*mSelector)();
    }
}

eng::Point SlidingMenuGrid::GetPositionOfCurrentPage() {
    const float windowWidth = eng::Director::getInstance()->getWinSize().width;
    // The layer moves left to show pages on the right: page 2 in a window 480 wide rests at x =
    // -960.
    return eng::Point(-windowWidth * static_cast<float>(mCurrentPage), 0.0f);
}

eng::Point SlidingMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) {
    eng::Point position = GetPositionOfCurrentPage();
    position.x += offset;
    return position;
}

eng::MenuItem* SlidingMenuGrid::GetItemWithinTouch(eng::Touch* touch) {
    const eng::Point location = touch->getLocation();
    for (eng::Ref* object : *mItemMenu->getChildren()) {
        eng::MenuItem* item = static_cast<eng::MenuItem*>(object);
        // Converting the touch into the item's own space accounts for the grid's page offset and
        // drag, so the test is a plain rectangle check. Disabled items are found too; callers
        // check that themselves.
        const eng::Point local = item->convertToNodeSpace(location);
        const eng::Size& size = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
            return item;
        }
    }
    return nullptr;
}

void SlidingMenuGrid::SetSwipeDeadZone(float deadZone) {
    mSwipeDeadZone = deadZone;
}

float SlidingMenuGrid::GetSwipeDeadZone() {
    return mSwipeDeadZone;
}

int SlidingMenuGrid::getCurrentPage() {
    return mCurrentPage;
}

void SlidingMenuGrid::setCurrentPage(int page) {
    // Stored without the clamping that `gotoPage` does, so the caller must pass a page that
    // exists.
    mCurrentPage = page;
}

float SlidingMenuGrid::getAnimSpeed() {
    return mAnimSpeed;
}

void SlidingMenuGrid::setAnimSpeed(float animSpeed) {
    mAnimSpeed = animSpeed;
}

eng::Ref* SlidingMenuGrid::getTarget() {
    return mTarget;
}

void SlidingMenuGrid::setTarget(eng::Ref* target) {
    mTarget = target;
}

eng::CallHandler SlidingMenuGrid::getSelector() {
    return mSelector;
}

void SlidingMenuGrid::setSelector(eng::CallHandler selector) {
    mSelector = selector;
}

bool SlidingMenuGrid::touchBegan(eng::Touch* touch, eng::Event*) {
    mDragStart = touch->getLocation();
    if (mTouchClaimed) {
        return true;
    }
    if (!mDragging) {
        // A disabled item is remembered as well, though it is not shown selected.
        mPressedItem = GetItemWithinTouch(touch);
        if (mPressedItem && mPressedItem->isEnabled()) {
            mPressedItem->selected();
        }
    }
    mTouchClaimed = 1;
    return true;
}

void SlidingMenuGrid::touchMoved(eng::Touch* touch, eng::Event*) {
    mDragPoint = touch->getLocation();
    // Only horizontal movement counts, although the limit comes from the item's height: an item 80
    // high is let go once the finger is more than 8 points to either side.
    mDragDelta = mDragPoint.x - mDragStart.x;
    const float limit =
        mPressedItem ? kItemDragLimit * mPressedItem->getContentSize().height : 0.0f;
    if (std::fabs(mDragDelta) > limit && mPressedItem) {
        // The drag is measured afresh from here, so the grid does not jump by the distance already
        // spent on letting the item go.
        mDragStart = mDragPoint;
        if (mPressedItem->isEnabled()) {
            mPressedItem->unselected();
        }
        mPressedItem = nullptr;
        mTouchClaimed = 0;
        return;
    }
    if (GetItemWithinTouch(touch) && mPressedItem) {
        return;
    }
    if (mCurrentPage == 0 || mCurrentPage == mPageCount - 1) {
        // The halved value is also what the release compares with the dead zone: with a dead zone
        // of 10, the finger must travel more than 20 points on an end page.
        mDragDelta *= 0.5f;
    }
    setPosition(GetPositionOfCurrentPageWithOffset(mDragDelta));
    mDragging = true;
}

void SlidingMenuGrid::touchEnded(eng::Touch*, eng::Event*) {
    if (mDragging) {
        mDragging = false;
        if (mPageCount >= 2 && std::fabs(mDragDelta) > mSwipeDeadZone) {
            // A finger moving left gives a negative distance and leads to the next page. At either
            // end the index stays as it is and the move below slides the grid back, which calls
            // the target too.
            if (mDragDelta <= 0 && mCurrentPage + 1 < mPageCount) {
                ++mCurrentPage;
            } else if (mDragDelta > 0 && mCurrentPage > 0) {
                --mCurrentPage;
            }
        } else if (mPressedItem) {
            // no page change: an item pressed since the touch began fires, even off it
            mPressedItem->unselected();
            mPressedItem->activate();
        }
        moveToCurrentPage(true);
    } else if (mPressedItem && mPressedItem->isEnabled()) {
        mPressedItem->unselected();
        mPressedItem->activate();
    }
    mTouchClaimed = 0;
}

void SlidingMenuGrid::touchCancelled(eng::Touch*, eng::Event*) {
    if (mPressedItem) {
        mPressedItem->unselected();
        mPressedItem = nullptr;
        mTouchClaimed = 0;
    }
}

void SlidingMenuGrid::onEnter() {
    Layer::onEnter();
    settle();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void SlidingMenuGrid::onExit() {
    // Unregistering comes first, so no touch reaches the grid once it has been settled.
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    settle();
    Layer::onExit();
}

void SlidingMenuGrid::settle() {
    if (mPressedItem) {
        if (mPressedItem->isEnabled()) {
            mPressedItem->unselected();
        }
        mPressedItem = nullptr;
    }
    mTouchClaimed = 0;
    if (numberOfRunningActions() > 0) {
        // a page move cut short: the page it was going to is already the current one, and
        // its callback is owed
        stopAllActions();
        moveToCurrentPage(false);
    } else if (mDragging) {
        // A drag alone has not changed the page, so the grid just returns to its place and the
        // target is not called.
        setPosition(GetPositionOfCurrentPage());
    }
    mDragging = false;
    mDragDelta = 0.0f;
}

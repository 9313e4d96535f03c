/*
 * Drives a paged grid of menu items with simulated fingers and stepped frames, and checks its
 * layout, taps, drags and page moves. Except in the layout test, the grid comes from grid(), which
 * sets it up through show() and puts it under the harness's running root. Activated items are read
 * from target.log, settled pages from listener.calls, and the rest from the grid's position, page
 * number and field dump, or from drawn pixels. A release changes the page number at once while
 * position and callback follow with the animation, so tests step kPageMove frames before checking
 * those.
 */
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "DumpFields.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace widgets_test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// frames of a page move at animation speed 1 (0.3 s), and the one that ends it
constexpr int kPageMove = 19;

// Counts the grid's page callbacks.
class PageListener : public eng::Ref {
  public:
    void settled() { ++calls; }
    int calls = 0;
};

// A grid on a real surface, in the harness's running scene behind nothing else; fingers go
// through the touch dispatch in drawing coordinates, frames step at 1/60 s.
class GlSlidingMenuGrid : public GlWidgetTest {
  protected:
    // An item of `size` that draws red (green while pressed), anchored at its corner.
    eng::MenuItem* item(int tag, const eng::Size& size = {40, 30}) {
        // The size is part of the file name, so items of different sizes do not overwrite each
        // other's strip. Items of equal size write the same pixels again, which does no harm.
        const std::string file =
            strip("item" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png",
                  {kRed, kGreen}, static_cast<int>(size.width), static_cast<int>(size.height));
        // The strip is cut into two columns in the order it was written, so sprite 0 is the red
        // normal look and sprite 1 the green pressed one.
        eng::Array* looks = SpriteUtility::initFromFile(file.c_str(), 2, 1);
        eng::MenuItemSprite* made =
            eng::MenuItemSprite::create(looks->at<eng::Sprite>(0), looks->at<eng::Sprite>(1),
                                        nullptr, &target, eng::objectHandler(&Target::hit));
        // Tests find an item by this tag, and a hit appears in target.log as the same number in
        // text.
        made->setTag(tag);
        made->setAnchorPoint({0, 0});
        return made;
    }
    // A running grid of `count` items of 40 × 30, 3 × 2 per page, at (20, 100) with gaps
    // (10, 20), on page `page`.
    SlidingMenuGrid* grid(int count, int page = 0, float deadZone = 20.0f) {
        // Tags count up from 0 in layout order. With six items to a page, tag 6 is the first item
        // of page 1 and shows on screen where tag 0 shows on page 0.
        eng::Array* items = eng::Array::create();
        for (int i = 0; i < count; ++i) {
            items->addObject(item(i));
        }
        return show(items, page, deadZone);
    }
    SlidingMenuGrid* show(eng::Array* items, int page, float deadZone) {
        SlidingMenuGrid* made = SlidingMenuGrid::menuWithArray(items, 3, 2, {20, 100}, {10, 20});
        EXPECT_NE(made, nullptr);
        made->SetSwipeDeadZone(deadZone);
        made->setTarget(&listener);
        made->setSelector(eng::callHandler(&PageListener::settled));
        // Needed even for page 0. A new grid stands at its origin (20, 100), which the item
        // positions already include; the page move puts it at (-width × page, 0), so that item 0
        // is drawn at (20, 150).
        made->gotoPage(page, false);
        // The unanimated move above has already called the listener, so the count restarts here
        // and tests see only their own page moves.
        listener.calls = 0;
        harness->root->addChild(made);
        return made;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            eng::Director::getInstance()->drawScene(kFrame);
        }
    }
    // A drag by finger 0 from `from`, `dx` to the right in one move, then lifted.
    void swipe(const eng::Point& from, float dx) {
        // The whole distance goes into one move. Starting on an item, that move is spent on
        // letting the item go and the grid does not follow; starting on empty space, it drags the
        // grid.
        harness->press(0, from);
        harness->move(0, {from.x + dx, from.y});
        harness->lift(0);
    }
    float width() const { return eng::Director::getInstance()->getWinSize().width; }

    // Fixture members rather than locals, so both outlive the harness, which TearDown destroys
    // while the fixture still exists.
    Target target;
    PageListener listener;
};

// Bottom-left item of page 0 sits at (20, 100); rows step by 30 + 20, columns by the
// item's own width + 10. Empty space: between the rows.
const eng::Point kEmpty{200, 140};

} // namespace

TEST_F(GlSlidingMenuGrid, LaysOutPagesRowByRowEachColumnSteppingByItsOwnWidth) {
    // Unequal widths tell an item's own width apart from a shared column step: the 60 wide item in
    // column 2 lands at 20 + 70 × 2 = 160, where a step taken from the first item would give 20 +
    // 50 × 2 = 120.
    const float widths[] = {40, 50, 60, 40, 50, 60, 30};
    eng::Array* items = eng::Array::create();
    for (int i = 0; i < 7; ++i) {
        items->addObject(item(i, {widths[i], 30}));
    }
    // Built directly, not through show(), because show() turns to a page and the position before
    // any page move is checked here.
    SlidingMenuGrid* g = SlidingMenuGrid::menuWithArray(items, 3, 2, {20, 100}, {10, 20});
    ASSERT_NE(g, nullptr);
    // Seven items at six to a page: the one left over gets a page of its own.
    EXPECT_EQ(g->getPageCount(), 2);
    EXPECT_EQ(g->getPosition(), eng::Point(20, 100)) << "placed at its origin until a page move";
    const float w = width();
    // worked by hand: x = 20 + (own width + 10) × column + W × page, y = 100 + 50 × (row − 1)
    const eng::Point expected[] = {{20, 150}, {80, 150},  {160, 150},       {20, 100},
                                   {80, 100}, {160, 100}, {20 + w * 1, 150}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        eng::Node* placed = g->getItemMenu()->getChildByTag(i);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->getZOrder(), 1);
        EXPECT_FLOAT_EQ(placed->getPosition().x, expected[i].x);
        EXPECT_FLOAT_EQ(placed->getPosition().y, expected[i].y);
    }
    EXPECT_EQ(g->getItemMenu()->getPosition(), eng::Point(0, 0));

    harness->root->addChild(g);
    EXPECT_FALSE(harness->dispatcher()->hasDelegate(g->getItemMenu()))
        << "the holder takes no touches of its own";
    EXPECT_TRUE(harness->dispatcher()->hasDelegate(g));
    // Page 1 brings item 6 from x = 20 + width back to x = 20, so it covers 20 to 50 across and
    // 150 to 180 up. The second probe at x = 55 would still hit an item 40 wide.
    g->gotoPage(1, false);
    EXPECT_EQ(g->getPosition(), eng::Point(-w, 0));
    EXPECT_EQ(drawnAt({25, 155}), kRed) << "item 6 at the top left of page 1";
    EXPECT_EQ(drawnAt({55, 155}), kNothing) << "item 6 is only 30 wide";

    // The whole map is compared, so a field added to or missing from the dump fails as well as a
    // wrong value.
    EXPECT_EQ(DumpFields::of(*g), (std::map<std::string, std::string>{
                                      {"page", "1"}, {"pageCount", "2"}, {"dragging", "false"}}));
}

TEST_F(GlSlidingMenuGrid, ATapActivatesAnEnabledItemAndClaimsEveryTouch) {
    SlidingMenuGrid* g = grid(7);
    eng::MenuItem* first = static_cast<eng::MenuItem*>(g->getItemMenu()->getChildByTag(0));
    // Item 0 covers (20, 150) to (60, 180), so this point lies well inside it.
    harness->press(0, {30, 160});
    EXPECT_TRUE(first->isSelected()) << "selected on touch-down";
    EXPECT_EQ(drawnAt({30, 160}), kGreen);
    harness->lift(0);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(target.log, std::vector<std::string>{"0"});

    first->setEnabled(false);
    harness->press(0, {30, 160});
    EXPECT_FALSE(first->isSelected()) << "a disabled item is not shown pressed";
    harness->lift(0);
    EXPECT_EQ(target.log, std::vector<std::string>{"0"});

    harness->tap(kEmpty);
    EXPECT_EQ(target.log, std::vector<std::string>{"0"});
    // By now an enabled item, a disabled item and empty space have each been pressed, so this one
    // count covers all three.
    EXPECT_EQ(harness->behind->began, 0u) << "touches on and off the items reach nothing behind";
    EXPECT_EQ(listener.calls, 0) << "a tap moves no page";
}

// On the first and last pages the grid follows at half the finger's distance, and that halved
// offset is what must pass the dead zone. With a dead zone of 20, a drag of 25 gives 12.5 and
// stays, while 45 gives 22.5 and turns the page if there is one on that side.
TEST_F(GlSlidingMenuGrid, ReleasesChangePageOnlyPastTheDeadZoneHalvedOnFirstAndLastPages) {
    struct Case {
        const char* name;
        int page;
        float dx;
        float offsetWhileDragging;
        int settlesOn;
    };
    // three pages, dead zone 20
    const Case cases[] = {
        {"25 left on the first page is halved to 12.5", 0, -25, -12.5f, 0},
        {"45 left on the first page", 0, -45, -22.5f, 1},
        {"45 right on the first page has no previous page", 0, 45, 22.5f, 0},
        {"25 left on an inner page", 1, -25, -25, 2},
        {"25 right on an inner page", 1, 25, 25, 0},
        {"15 left on an inner page", 1, -15, -15, 1},
        {"25 right on the last page is halved", 2, 25, 12.5f, 2},
        {"45 right on the last page", 2, 45, 22.5f, 1},
        {"45 left on the last page has no next page", 2, -45, -22.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid for each case, 18 items making three full pages, so page 1 is the one inner
        // page. Building it also sets listener.calls back to 0.
        SlidingMenuGrid* g = grid(18, c.page);
        harness->press(0, kEmpty);
        harness->move(0, {kEmpty.x + c.dx, kEmpty.y});
        EXPECT_FLOAT_EQ(g->getPosition().x, -width() * c.page + c.offsetWhileDragging);
        harness->lift(0);
        EXPECT_EQ(g->getCurrentPage(), c.settlesOn);
        EXPECT_EQ(listener.calls, 0) << "the callback waits for the animation";
        frames(kPageMove);
        EXPECT_FLOAT_EQ(g->getPosition().x, -width() * c.settlesOn);
        // Expected in the cases that stay on their page too: snapping back is an animated move
        // that calls back once when it ends.
        EXPECT_EQ(listener.calls, 1);
        EXPECT_TRUE(target.log.empty()) << "a drag from empty space activates nothing";
        // Takes the grid out of the running scene, so the next case's finger meets only its own
        // grid.
        g->removeFromParentAndCleanup(true);
    }
}

// A press on an item goes through two stages: small moves keep the item pressed, then the move
// that goes too far lets it go and becomes the new start of the drag. The limit is a tenth of the
// item's height, here 30 / 10 = 3 points.
TEST_F(GlSlidingMenuGrid, ADragFromAnItemLetsItGoAndMovesTheGridFromTheNextMove) {
    SlidingMenuGrid* g = grid(18, 1);
    eng::MenuItem* first = static_cast<eng::MenuItem*>(g->getItemMenu()->getChildByTag(6));
    harness->press(0, {30, 160});
    ASSERT_TRUE(first->isSelected());
    harness->move(0, {27, 160});
    EXPECT_TRUE(first->isSelected()) << "3 points: a tenth of the item's height, not beyond";
    harness->move(0, {26, 160});
    EXPECT_FALSE(first->isSelected()) << "4 points: the item is let go";
    EXPECT_FLOAT_EQ(g->getPosition().x, -width()) << "the move that lets go leaves the grid";
    harness->move(0, {16, 160});
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() - 10) << "measured from where it let go";
    // The drag counts 10 points, from 26 to 16, which is within the dead zone of 20, so the grid
    // returns to page 1.
    harness->lift(0);
    frames(kPageMove);
    EXPECT_EQ(g->getCurrentPage(), 1);
    EXPECT_TRUE(target.log.empty());
}

TEST_F(GlSlidingMenuGrid, ASinglePageSnapsBackAndActivatesAnItemStillPressed) {
    SlidingMenuGrid* g = grid(3);
    // straight down off the item: no horizontal distance, so the item stays pressed
    harness->press(0, {30, 160});
    // A drop of 100 points leaves the item pressed because only sideways distance can let it go.
    // The release then does two things: it activates the item and starts the snap back that is
    // counted below.
    harness->move(0, {30, 60});
    harness->lift(0);
    EXPECT_EQ(target.log, std::vector<std::string>{"0"}) << "activated off the item";
    frames(kPageMove);
    EXPECT_EQ(g->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(listener.calls, 1);

    // far enough sideways the item is let go and the release only snaps back
    swipe({30, 160}, -80);
    harness->press(0, {30, 160});
    // The first move lets the item go at x = -50 and leaves the grid alone. The second goes 40
    // points further, which is halved to 20.
    harness->move(0, {-50, 160});
    harness->move(0, {-90, 160});
    EXPECT_FLOAT_EQ(g->getPosition().x, -20) << "halved: the only page is first and last";
    harness->lift(0);
    frames(kPageMove);
    EXPECT_EQ(g->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(target.log, std::vector<std::string>{"0"});
}

TEST_F(GlSlidingMenuGrid, ACancelLetsThePressedItemGoAndKeepsADragsOffset) {
    SlidingMenuGrid* g = grid(18, 1);
    eng::MenuItem* first = static_cast<eng::MenuItem*>(g->getItemMenu()->getChildByTag(6));
    harness->press(0, {30, 160});
    harness->cancel(0);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(target.log.empty());
    harness->tap({30, 160});
    EXPECT_EQ(target.log, std::vector<std::string>{"6"}) << "the next tap is tracked afresh";

    harness->press(0, kEmpty);
    // Page 1 is an inner page, so the grid follows the full 40 points.
    harness->move(0, {kEmpty.x - 40, kEmpty.y});
    harness->cancel(0);
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() - 40) << "the offset stays";
    EXPECT_EQ(DumpFields::of(*g)["dragging"], "true");
    // the drag is still on: the next tap presses nothing and ends it with the old distance
    harness->tap({30, 160});
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(target.log, std::vector<std::string>{"6"});
    // The kept distance of 40 to the left is past the dead zone of 20, so lifting the tap turns
    // from page 1 to page 2.
    EXPECT_EQ(g->getCurrentPage(), 2);
    frames(kPageMove);
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() * 2);
}

TEST_F(GlSlidingMenuGrid, GotoPageClampsAndCallsBackAtOnceOrAfterTheAnimation) {
    SlidingMenuGrid* g = grid(18);
    // Three pages are numbered 0 to 2, so 5 is clamped to 2 and, further down, -1 to 0.
    g->gotoPage(5, false);
    EXPECT_EQ(g->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() * 2);
    EXPECT_EQ(listener.calls, 1) << "at once without animation";

    // The speed multiplies the duration, so a smaller value is faster: 0.3 s × 0.7 = 0.21 s, or
    // 12.6 frames. Six frames are too few to arrive and fourteen are enough.
    g->setAnimSpeed(0.7f);
    g->gotoPage(-1, true);
    EXPECT_EQ(g->getCurrentPage(), 0);
    frames(6);
    EXPECT_LT(g->getPosition().x, 0) << "still on its way after 0.1 s of 0.21 s";
    EXPECT_EQ(listener.calls, 1);
    frames(8);
    EXPECT_FLOAT_EQ(g->getPosition().x, 0);
    EXPECT_EQ(listener.calls, 2);

    g->setCurrentPage(1);
    EXPECT_FLOAT_EQ(g->getPosition().x, 0) << "setting the page does not move the grid";
    g->setTarget(nullptr);
    // The grid still stands at 0 although its page number says 1. The target position comes from
    // the page asked for, not from a step added to where the grid stands.
    g->gotoPage(2, false);
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() * 2) << "no target: a move without callback";
    EXPECT_EQ(listener.calls, 2);
}

// Both fingers share one drag start, so the latest press sets the point that later moves of either
// are measured from: 70 - 300 = -230.
TEST_F(GlSlidingMenuGrid, ASecondFingerMovesTheDragStart) {
    SlidingMenuGrid* g = grid(18, 1);
    harness->press(0, {100, 140});
    harness->move(0, {80, 140});
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() - 20);
    harness->press(1, {300, 140});
    harness->move(0, {70, 140});
    EXPECT_FLOAT_EQ(g->getPosition().x, -width() - 230)
        << "the first finger's move is measured from the second finger";
    harness->lift(1);
    harness->lift(0);
    frames(kPageMove);
    EXPECT_EQ(g->getCurrentPage(), 2);
}

// Leaving the screen mid-touch (the back key while a finger is down) and coming back leaves
// no trace: nothing is shown pressed, a tap reaches only what lies under it, and the grid
// stands on its page.
TEST_F(GlSlidingMenuGrid, LeavingMidTouchAndComingBackLeavesNoTrace) {
    enum During { HeldItem, Drag, PageMove };
    struct Case {
        const char* name;
        During during;
        int page; // where the grid stands on its return
    };
    const Case cases[] = {
        {"an item held", HeldItem, 1},
        {"a drag 100 points along", Drag, 1},
        {"a page move under way", PageMove, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is shared by all cases, so hits logged in an earlier one must go first.
        target.log.clear();
        // Holds a reference of its own, because the grid has to survive being taken off its parent
        // and added again.
        eng::RefPtr<SlidingMenuGrid> g(grid(18, 1));
        eng::MenuItem* held = static_cast<eng::MenuItem*>(g->getItemMenu()->getChildByTag(6));
        eng::MenuItem* locked = static_cast<eng::MenuItem*>(g->getItemMenu()->getChildByTag(7));
        locked->setEnabled(false);
        switch (c.during) {
        case HeldItem:
            harness->press(0, {30, 160});
            break;
        case Drag:
            // If lifted on screen, this drag of 100 to the right would turn to page 0. The case
            // expects page 1, so leaving must drop the distance.
            harness->press(0, kEmpty);
            harness->move(0, {kEmpty.x + 100, kEmpty.y});
            break;
        case PageMove:
            // The lift inside swipe() already sets page 2; five frames then leave the animation
            // unfinished when the grid goes.
            swipe(kEmpty, -100);
            frames(5);
            break;
        }
        harness->root->removeChild(g, false);
        // The finger goes up while the grid is off the scene, so the grid cannot count on a
        // release to clear its pressed item or its drag. In the page move case the finger is up
        // already.
        harness->lift(0);
        frames(kPageMove);
        harness->root->addChild(g);
        // Gives any move still pending, or started on return, time to finish before the position
        // is checked.
        frames(kPageMove);

        EXPECT_FALSE(held->isSelected());
        EXPECT_EQ(g->getCurrentPage(), c.page);
        EXPECT_FLOAT_EQ(g->getPosition().x, -width() * c.page) << "on its page";
        EXPECT_EQ(DumpFields::of(*g)["dragging"], "false");
        // Items 6 and 7 lie on page 1, so the page move case, which ends on page 2, has nothing of
        // theirs to tap.
        if (c.page == 1) {
            harness->tap({80, 160}); // the locked item
            EXPECT_TRUE(target.log.empty()) << "a tap on a locked item starts nothing";
            harness->tap({30, 160});
            EXPECT_EQ(target.log, std::vector<std::string>{"6"}) << "a tap on an open one";
            EXPECT_EQ(g->getCurrentPage(), 1) << "and turns no page";
        }
        harness->root->removeChild(g, true);
    }
}

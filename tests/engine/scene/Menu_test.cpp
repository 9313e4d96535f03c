/*
 * Tests menus from the touch that arrives at the dispatcher to the callback of the item that was
 * hit, and the toggles, sprite items and alignments built on them. Gestures go through the
 * director's real touch dispatcher, with a greedy delegate behind the menu that reveals which
 * touches the menu let pass. Callback targets log their senders, so the tests compare what fired
 * and in which order. The first two fixtures work without a surface; the third draws on one and
 * reads colours back. Target objects are plain members or locals that the items only point to.
 */
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDelegate.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/MenuItemImage.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/MenuItemToggle.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/support/TestColours.hpp"

#include <GLES2/gl2.h>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The callback target of the items: logs the tag of each sender.
class Target : public eng::Ref {
  public:
    void hit(eng::Ref* sender) {
        // The cast holds because the senders in these tests are menu items, which are nodes.
        log.push_back(std::to_string(static_cast<eng::Node*>(sender)->getTag()));
        // The hit is logged first, since the hook may tear down the very menu that is calling.
        if (onHit) {
            onHit();
        }
    }
    Log log;
    std::function<void()> onHit;
};

// Records, for each call, the toggle's index as the callback sees it.
class ToggleTarget : public eng::Ref {
  public:
    void flipped(eng::Ref* sender) {
        // The pointer is stored for comparison only and holds no reference.
        senders.push_back(sender);
        indexes.push_back(static_cast<eng::MenuItemToggle*>(sender)->getSelectedIndex());
    }
    std::vector<eng::Ref*> senders;
    std::vector<unsigned int> indexes;
};

// Claims every touch behind the menu, so a touch it sees is one the menu let through.
class Behind : public eng::TargetedTouchDelegate {
  public:
    bool touchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        // Returning true claims the touch; as the delegate is registered behind the menu, this
        // happens only for touches the menu refused.
        return true;
    }
    void touchMoved(eng::Touch*, eng::Event*) override {}
    void touchEnded(eng::Touch*, eng::Event*) override {}
    void touchCancelled(eng::Touch*, eng::Event*) override {}
    int began = 0;
};

// The dispatcher belongs to the shared director, so every fixture clears its delegates when it
// ends.
eng::TouchDispatcher* dispatcher() {
    return eng::Director::getInstance()->getTouchDispatcher();
}

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window size comes first: a default menu is placed at half of it, and all the points
        // below rest on that.
        eng::Director::getInstance()->setWinSize({480, 320});
        scene = eng::Scene::create();
        scene->onEnter();
        // Registered by address with priority 0 and swallowing; a menu is asked before it.
        dispatcher()->addTargetedDelegate(&behind, 0, true);
    }
    void TearDown() override {
        scene->onExit();
        scene = nullptr;
        // The delegate behind the menu is a member of the fixture, so it has to be unregistered
        // before the fixture is destroyed.
        dispatcher()->removeAllDelegates();
        eng::AutoreleasePool::shared().drain();
    }

    // A 40 × 40 item tagged `tag` centred at (x, y) in the menu's space.
    eng::MenuItem* item(int tag, float x, float y) {
        eng::MenuItem* it = eng::MenuItem::create(&target, eng::objectHandler(&Target::hit));
        it->setContentSize({40, 40});
        it->setPosition(x, y);
        it->setTag(tag);
        return it;
    }

    // Touches in drawing coordinates, through the real dispatcher.
    eng::Set* at(const eng::Point& p) {
        // One Touch object is moved along for a whole gesture, so the later calls are recognised
        // as the same finger; a new one is made only after a lift or a cancel.
        if (!finger) {
            finger = eng::Touch::create(0, eng::Director::getInstance()->convertToUI(p));
        } else {
            finger->setTouchInfo(0, eng::Director::getInstance()->convertToUI(p));
        }
        eng::Set* set = eng::Set::create();
        set->addObject(finger);
        return set;
    }
    void press(const eng::Point& p) { dispatcher()->touchesBegan(at(p)); }
    void move(const eng::Point& p) { dispatcher()->touchesMoved(at(p)); }
    void lift(const eng::Point& p) {
        dispatcher()->touchesEnded(at(p));
        // Forgetting the finger lets the next press begin as a new touch.
        finger = nullptr;
    }
    void cancel(const eng::Point& p) {
        dispatcher()->touchesCancelled(at(p));
        finger = nullptr;
    }

    eng::RefPtr<eng::Scene> scene;
    // Null between gestures; at() creates it on the first use.
    eng::RefPtr<eng::Touch> finger;
    Target target;
    Behind behind;
};

// The default menu sits at the window centre (240, 160): item 1 at world (190, 160), item 2
// at (290, 160), each 40 × 40.
constexpr eng::Point kOnA{190, 160};
// Items are 100 points apart and 40 wide, which leaves a gap of 60 between them.
constexpr eng::Point kOnB{290, 160};
// The top-right corner of item 1, 190 + 20 and 160 + 20: the border still counts as a hit.
constexpr eng::Point kEdgeOfA{210, 180};
// Well below both items, which cover y from 140 to 180.
constexpr eng::Point kNowhere{240, 40};

struct Gesture {
    const char* name;
    // Runs when the menu is already in the scene and before the press, so it can also change the
    // menu's parent.
    std::function<void(eng::Menu*, eng::MenuItem* a, eng::MenuItem* b)> setup;
    std::vector<eng::Point> path; // press at the first point, move through the rest
    // Ends the gesture at the last point with a cancel instead of a lift.
    bool cancelled;
    // The expected tags in the order of their callbacks; empty when nothing may fire.
    Log fired;
    // Whether the menu takes the touch at the press. It is separate from firing: a press that
    // slides off an item is claimed and still fires nothing.
    bool claimed;
};

TEST_F(MenuTest, TouchesSelectAndActivateItemsThroughTheDispatcher) {
    const auto none = [](eng::Menu*, eng::MenuItem*, eng::MenuItem*) {};
    // The claim is decided where the finger goes down, the activation where it comes up. That is
    // why sliding from item 1 to item 2 fires 2, and sliding onto a disabled item fires nothing
    // although the touch is claimed.
    const std::vector<Gesture> cases = {
        {"tap on an item", none, {kOnA}, false, {"1"}, true},
        {"tap on the edge of an item", none, {kEdgeOfA}, false, {"1"}, true},
        {"tap beside every item", none, {kNowhere}, false, {}, false},
        {"slide off and lift elsewhere", none, {kOnA, kNowhere}, false, {}, true},
        {"slide off and back on", none, {kOnA, kNowhere, kOnA}, false, {"1"}, true},
        {"slide onto another item", none, {kOnA, kOnB}, false, {"2"}, true},
        {"cancelled on the item", none, {kOnA}, true, {}, true},
        {"disabled item",
         [](eng::Menu*, eng::MenuItem* a, eng::MenuItem*) { a->setEnabled(false); },
         {kOnA},
         false,
         {},
         false},
        {"slide onto a disabled item",
         [](eng::Menu*, eng::MenuItem*, eng::MenuItem* b) { b->setEnabled(false); },
         {kOnA, kOnB},
         false,
         {},
         true},
        {"hidden item",
         [](eng::Menu*, eng::MenuItem* a, eng::MenuItem*) { a->setVisible(false); },
         {kOnA},
         false,
         {},
         false},
        {"disabled menu",
         [](eng::Menu* m, eng::MenuItem*, eng::MenuItem*) { m->setEnabled(false); },
         {kOnA},
         false,
         {},
         false},
        {"menu under a hidden parent",
         [](eng::Menu* m, eng::MenuItem*, eng::MenuItem*) { m->getParent()->setVisible(false); },
         {kOnA},
         false,
         {},
         false},
        {"menu at the origin: item positions are window positions",
         [](eng::Menu* m, eng::MenuItem* a, eng::MenuItem*) {
             // With the menu at (0, 0) instead of the window centre, an item at (100, 100) is hit
             // at exactly that window point.
             m->setPosition(0, 0);
             a->setPosition(100, 100);
         },
         {{100, 100}},
         false,
         {"1"},
         true},
        // the holder doubles everything: item 1 covers (340..420, 280..360) on screen
        {"scaled parent: the hit test is in world space",
         [](eng::Menu* m, eng::MenuItem*, eng::MenuItem*) { m->getParent()->setScale(2); },
         {{342, 358}},
         false,
         {"1"},
         true},
        {"scaled parent: just outside the scaled item",
         [](eng::Menu* m, eng::MenuItem*, eng::MenuItem*) { m->getParent()->setScale(2); },
         {{338, 320}},
         false,
         {},
         false},
    };
    for (const Gesture& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a holder of its own, so what one setup hides, disables or scales is gone
        // with it at the end of the loop.
        eng::Node* holder = eng::Node::create();
        scene->addChild(holder);
        // At the default place the items' centres are 240 ∓ 50, so 190 and 290. Under a holder
        // scaled by 2, item 1's centre moves to 2 × 190 = 380 and 2 × 160 = 320 and its half size
        // to 40, which gives the left edge of 340 that the last two cases test from both sides.
        eng::Menu* menu = eng::Menu::create({item(1, -50, 0), item(2, 50, 0)});
        holder->addChild(menu);
        c.setup(menu, menu->getChildren()->at<eng::MenuItem>(0),
                menu->getChildren()->at<eng::MenuItem>(1));
        target.log.clear();
        behind.began = 0;

        press(c.path.front());
        // A path of one point skips this loop and is a plain tap.
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            move(c.path[i]);
        }
        // The gesture ends where the last move left it, so the final point is used twice.
        c.cancelled ? cancel(c.path.back()) : lift(c.path.back());

        EXPECT_EQ(target.log, c.fired);
        // The delegate behind counts beginnings only, so a refused gesture is seen exactly once
        // however many moves it has.
        EXPECT_EQ(behind.began, c.claimed ? 0 : 1) << "a claimed touch is swallowed";
        for (eng::Ref* it : *menu->getChildren()) {
            EXPECT_FALSE(static_cast<eng::MenuItem*>(it)->isSelected()) << "nothing stays pressed";
        }
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        scene->removeChild(holder, true);
    }
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndOnlyTheTopItemUnderItIsPicked) {
    eng::Menu* menu = eng::Menu::create();
    // With the menu at x = 240, the three items cover 220 to 260, 230 to 270 and 210 to 250; the
    // steps below pick points where these ranges overlap differently.
    eng::MenuItem* low = item(1, 0, 0);
    eng::MenuItem* high = item(2, 10, 0);
    eng::MenuItem* later = item(3, -10, 0);
    menu->addChild(low, 1);
    menu->addChild(high, 2);
    menu->addChild(later, 1);
    scene->addChild(menu);

    const struct {
        eng::Point at;
        eng::MenuItem* picked;
    } steps[] = {
        {{240, 160}, high},    // all three overlap: the highest z-order wins
        {{225, 160}, later},   // low and later overlap: equal z-order, the later added wins
        {{205, 160}, nullptr}, // off every item
        {{258, 160}, high},
    };
    // The press selects, and the first step then moves to the same point, which must not change
    // the selection.
    press(steps[0].at);
    for (const auto& step : steps) {
        move(step.at);
        EXPECT_EQ(menu->getSelectedItem(), step.picked);
        for (eng::MenuItem* it : {low, high, later}) {
            // Checks all three items each time, so the item the finger has just left must have
            // been released too.
            EXPECT_EQ(it->isSelected(), it == step.picked) << "item " << it->getTag();
        }
    }
    // The last step is over the top item, so lifting there logs 2.
    lift(steps[3].at);
    EXPECT_EQ(target.log, (Log{"2"}));

    // At x = 240 the two remaining items have equal z-order, so the one added later takes the tap
    // and logs 3.
    high->setVisible(false);
    press({240, 160});
    lift({240, 160});
    EXPECT_EQ(target.log, (Log{"2", "3"})) << "a hidden top item lets the one below take the tap";
}

TEST_F(MenuTest, TheMenuFollowsOneTouchAtATime) {
    eng::Menu* menu = eng::Menu::create({item(1, -50, 0), item(2, 50, 0)});
    scene->addChild(menu);
    press(kOnA);
    // The second finger lies on an enabled item, so it can only be refused because another finger
    // is already being followed.
    eng::Touch* second = eng::Touch::create(1, eng::Director::getInstance()->convertToUI(kOnB));
    eng::Set* set = eng::Set::create();
    set->addObject(second);
    dispatcher()->touchesBegan(set);
    EXPECT_EQ(behind.began, 1) << "a second finger is not claimed while one is held";
    // Lifting the refused finger over item 2 activates nothing; the log ends with just the first
    // finger's item.
    dispatcher()->touchesEnded(set);
    lift(kOnA);
    EXPECT_EQ(target.log, (Log{"1"}));
}

TEST_F(MenuTest, CallbacksMayTearTheMenuDown) {
    eng::Menu* menu = eng::Menu::create({item(1, -50, 0)});
    scene->addChild(menu);
    // Captures the bare pointer and takes no reference, so the menu can really die.
    target.onHit = [menu] { menu->removeFromParentAndCleanup(true); };
    press(kOnA);
    lift(kOnA);
    EXPECT_EQ(target.log, (Log{"1"}));
    eng::AutoreleasePool::shared().drain(); // the menu is gone now
    // The hook still holds the address of the destroyed menu, so it is cleared before the next
    // gesture.
    target.onHit = nullptr;
    press(kOnA);
    lift(kOnA);
    EXPECT_EQ(target.log, (Log{"1"})) << "a removed menu takes no touch";
    // The first tap was claimed by the menu, the second one fell through: one beginning behind it
    // in total.
    EXPECT_EQ(behind.began, 1);
}

TEST_F(MenuTest, LeavingOrLosingItemsMidTouchLeavesNothingPressed) {
    eng::Menu* menu = eng::Menu::create({item(1, -50, 0), item(2, 50, 0)});
    scene->addChild(menu);
    eng::MenuItem* a = menu->getChildren()->at<eng::MenuItem>(0);

    press(kOnA);
    // The finger is still down; the selection has to go together with the child, or the lift would
    // reach an item that has left the menu.
    menu->removeChild(a, true);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    lift(kOnA);
    EXPECT_TRUE(target.log.empty()) << "a removed item is not activated";

    press(kOnB);
    // Holds the item for the checks that follow the menu's removal.
    eng::RefPtr<eng::MenuItem> b = menu->getSelectedItem();
    // Removed without cleanup, as the menu is added again below. Until then the pool's reference
    // keeps it alive, since nothing drains before TearDown().
    scene->removeChild(menu, false);
    EXPECT_FALSE(b->isSelected()) << "a menu that leaves the scene releases its item";
    lift(kOnB);
    EXPECT_TRUE(target.log.empty());

    scene->addChild(menu);
    press(kOnB);
    // Disabled between press and lift: the held item is released at the latest by the lift, and no
    // callback runs.
    menu->setEnabled(false);
    lift(kOnB);
    EXPECT_TRUE(target.log.empty()) << "a menu disabled while held fires nothing";
    EXPECT_FALSE(b->isSelected());
}

TEST_F(MenuTest, SitsAtTheWindowCentreWithItsOriginThere) {
    eng::Menu* menu = eng::Menu::create();
    EXPECT_EQ(menu->getPosition(), eng::Point(240, 160));
    EXPECT_EQ(menu->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    EXPECT_EQ(menu->getContentSize(), eng::Size(480, 320));
    // The menu has an anchor of one half and the size of the window, yet its children's origin is
    // not shifted by the anchor. With an ordinary shift, (0, 0) would land at 240 − 240 and 160 −
    // 160, the window's corner.
    EXPECT_EQ(menu->convertToWorldSpace({0, 0}), eng::Point(240, 160));
    scene->addChild(menu);
    EXPECT_TRUE(dispatcher()->hasDelegate(menu));
}

TEST_F(MenuTest, BuildersKeepTheItemsInOrder) {
    eng::Array* items = eng::Array::create();
    items->addObject(item(1, 0, 0));
    items->addObject(item(2, 0, 0));
    eng::Menu* fromArray = eng::Menu::createWithArray(items);
    // This form takes a variable number of items and needs the closing nullptr as its end mark.
    eng::Menu* fromList = eng::Menu::createWithItems(item(1, 0, 0), item(2, 0, 0), nullptr);
    eng::Menu* fromInit = eng::Menu::create({item(1, 0, 0), item(2, 0, 0)});
    for (eng::Menu* menu : {fromArray, fromList, fromInit}) {
        ASSERT_EQ(menu->getChildrenCount(), 2u);
        EXPECT_EQ(menu->getChildren()->at<eng::Node>(0)->getTag(), 1);
        EXPECT_EQ(menu->getChildren()->at<eng::Node>(1)->getTag(), 2);
    }
    // A null array is accepted and gives an empty menu, not a null one.
    EXPECT_EQ(eng::Menu::createWithArray(nullptr)->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ItemsCallBackOnlyWhileEnabledAndReportTheirRect) {
    eng::MenuItem* it = item(7, 100, 50);
    it->setScale(0.5f);
    // Half of 40 is 20, so the rectangle starts at 100 − 10 and 50 − 10.
    EXPECT_EQ(it->rect(), eng::Rect(90, 40, 20, 20)) << "centred on its position, scaled";
    it->activate();
    // activate() is called directly here, without a menu or a touch, so the item itself has to
    // check that it is enabled.
    it->setEnabled(false);
    it->activate();
    EXPECT_EQ(target.log, (Log{"7"}));
    it->setEnabled(true);
    it->setTarget(nullptr, nullptr);
    it->activate();
    EXPECT_EQ(target.log, (Log{"7"})) << "an item without a callback does nothing";
}

// An item to be aligned: its content size before scaling, its anchor and its scale.
struct Box {
    float w, h, anchorX, anchorY, scale;
};
struct Alignment {
    const char* name;
    bool vertical;
    // Any negative value selects the alignment call without a padding argument, which is how the
    // default gap gets tested.
    float padding; // negative: the default
    std::vector<Box> items;
    // Where the items' anchor points must end up, in the order of the items.
    std::vector<eng::Point> positions;
};

TEST_F(MenuTest, AlignmentLaysBoundingBoxesOutAroundTheOrigin) {
    // The block of items and gaps is centred on the origin. Row of two: 2 × 112.5 + 7.5 = 232.5,
    // so it starts at −116.25 and the first centre is at −116.25 + 56.25 = −60. Scaled column: 60
    // + 4 + 10 = 74, so the top is at 37, the first box's bottom at 37 − 60 = −23 and the second's
    // at −23 − 4 − 10 = −37.
    const std::vector<Alignment> cases = {
        // heights 40 + 20 + 30 and two gaps of 10: 110 tall, top edge at 55
        {"column",
         true,
         10,
         {{60, 40, .5f, .5f, 1}, {60, 20, .5f, .5f, 1}, {60, 30, .5f, .5f, 1}},
         {{0, 35}, {0, -5}, {0, -40}}},
        // the overlay buttons: 112.5 wide, 7.5 apart
        {"row of two",
         false,
         7.5f,
         {{112.5f, 45, .5f, .5f, 1}, {112.5f, 45, .5f, .5f, 1}},
         {{-60, 0}, {60, 0}}},
        {"default gap of 5",
         false,
         -1,
         {{100, 10, .5f, .5f, 1}, {50, 10, .5f, .5f, 1}},
         {{-27.5f, 0}, {52.5f, 0}}},
        // 30 × 2 = 60 tall scaled; the anchor at the corner puts the position at the box's corner
        {"scaled column with corner anchors",
         true,
         4,
         {{20, 30, 0, 0, 2}, {10, 10, 0, 0, 1}},
         {{-20, -23}, {-5, -37}}},
        {"one item", false, 5, {{80, 20, 0, 1, 1}}, {{-40, 10}}},
    };
    for (const Alignment& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Menu* menu = eng::Menu::create();
        for (const Box& b : c.items) {
            // No callback is set, as only the box of the item matters for the layout.
            eng::MenuItem* it = eng::MenuItem::create();
            it->setContentSize({b.w, b.h});
            it->setAnchorPoint({b.anchorX, b.anchorY});
            it->setScale(b.scale);
            menu->addChild(it);
        }
        if (c.vertical) {
            c.padding < 0 ? menu->alignItemsVertically()
                          : menu->alignItemsVerticallyWithPadding(c.padding);
        } else {
            c.padding < 0 ? menu->alignItemsHorizontally()
                          : menu->alignItemsHorizontallyWithPadding(c.padding);
        }
        // The expected values are positions and not corners: for the single item with anchor (0,
        // 1), half its width to the left and half its height up give (−40, 10).
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            const eng::Point p = menu->getChildren()->at<eng::Node>(i)->getPosition();
            EXPECT_FLOAT_EQ(p.x, c.positions[i].x) << "item " << i;
            EXPECT_FLOAT_EQ(p.y, c.positions[i].y) << "item " << i;
        }
    }
}

class MenuToggleTest : public MenuTest {
  protected:
    // sub-items of different sizes, so the toggle's size tells which one is shown
    eng::MenuItemToggle* toggle() {
        eng::MenuItem* on = eng::MenuItem::create();
        on->setContentSize({40, 40});
        eng::MenuItem* off = eng::MenuItem::create();
        off->setContentSize({30, 20});
        // Scaled, this sub-item measures 60 × 40 against 40 × 40 for the first.
        off->setScale(2);
        eng::MenuItemToggle* t = eng::MenuItemToggle::createWithTarget(
            &flips, eng::objectHandler(&ToggleTarget::flipped), {on, off});
        // Remembers the sub-items of the toggle made last; another call overwrites both pointers.
        sub[0] = on;
        sub[1] = off;
        return t;
    }
    // Copies the children into a vector, so a test can compare the whole list, order included,
    // with a single expectation.
    static std::vector<eng::Node*> children(eng::Node* node) {
        std::vector<eng::Node*> out;
        for (eng::Ref* child : *node->getChildren()) {
            out.push_back(static_cast<eng::Node*>(child));
        }
        return out;
    }

    ToggleTarget flips;
    // Plain pointers: the toggle owns the sub-items, including the one that is not shown.
    eng::MenuItem* sub[2] = {};
};

TEST_F(MenuToggleTest, StartsOnTheFirstSubItemAndShowsOnlyTheSelectedOne) {
    eng::MenuItemToggle* t = toggle();
    EXPECT_EQ(t->getSelectedIndex(), 0u);
    EXPECT_EQ(t->selectedItem(), sub[0]);
    EXPECT_EQ(children(t), (std::vector<eng::Node*>{sub[0]}));
    EXPECT_EQ(t->getContentSize(), eng::Size(40, 40));
    EXPECT_EQ(sub[0]->rect(), eng::Rect(0, 0, 40, 40)) << "the look covers the toggle";

    t->setSelectedIndex(1);
    EXPECT_EQ(children(t), (std::vector<eng::Node*>{sub[1]}));
    // 30 × 20 scaled by 2: the toggle takes over the size as drawn, so the area that can be
    // touched follows what is shown.
    EXPECT_EQ(t->getContentSize(), eng::Size(60, 40)) << "the shown sub-item's scaled size";
    EXPECT_EQ(sub[1]->rect(), eng::Rect(0, 0, 60, 40));
    // The sub-item that is not shown is taken out of the tree, not just hidden, while the toggle's
    // own list keeps it alive.
    EXPECT_EQ(sub[0]->getParent(), nullptr);
    EXPECT_EQ(t->getSubItems()->count(), 2u) << "a hidden sub-item stays owned";
    EXPECT_TRUE(flips.senders.empty()) << "selecting directly does not call back";
}

TEST_F(MenuToggleTest, SelectingFollowsTheIndexRules) {
    // Each row starts from a new toggle and gives the steps, the index at the end and the children
    // expected then. Having no selection is itself an index, the largest unsigned value, so it
    // appears in the same column as 0 and 1.
    const struct {
        const char* name;
        std::vector<unsigned int> indexes; // selected in turn, from a new toggle on 0
        unsigned int final;
        std::vector<int> shown; // sub-items that are children, by number
    } cases[] = {
        {"same index again changes nothing", {0}, 0, {0}},
        {"the game's reset: no selection, then 0", {eng::MenuItemToggle::kNoSelection, 0}, 0, {0}},
        {"no selection shows nothing", {1, eng::MenuItemToggle::kNoSelection}, 0xFFFFFFFFu, {}},
        {"from no selection to 1", {eng::MenuItemToggle::kNoSelection, 1}, 1, {1}},
        {"there and back", {1, 0}, 0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::MenuItemToggle* t = toggle();
        for (unsigned int i : c.indexes) {
            t->setSelectedIndex(i);
        }
        EXPECT_EQ(t->getSelectedIndex(), c.final);
        // Built after toggle() has run, since that call replaced the pointers in `sub`.
        std::vector<eng::Node*> expected;
        for (int i : c.shown) {
            expected.push_back(sub[i]);
        }
        EXPECT_EQ(children(t), expected);
    }
}

TEST_F(MenuToggleTest, ATapFlipsFirstThenCallsBackWithTheToggle) {
    eng::MenuItemToggle* t = toggle();
    t->setAnchorPoint({0, 0});
    t->setPosition(-100, -50); // the toggle covers world (140..180, 110..150)
    eng::Menu* menu = eng::Menu::create({t});
    scene->addChild(menu);

    const eng::Point onToggle{150, 120};
    // The press has to be passed on to the shown sub-item, because that is the part the player
    // sees.
    press(onToggle);
    EXPECT_TRUE(sub[0]->isSelected()) << "pressing the toggle presses its look";
    lift(onToggle);
    // The sender is the toggle itself, not the sub-item under the finger.
    EXPECT_EQ(flips.senders, (std::vector<eng::Ref*>{t}));
    EXPECT_EQ(flips.indexes, (std::vector<unsigned int>{1})) << "the flip happens before the call";
    EXPECT_EQ(children(t), (std::vector<eng::Node*>{sub[1]}));
    EXPECT_FALSE(sub[0]->isSelected());

    // The index goes from 1, the last of two, back to 0.
    press(onToggle);
    lift(onToggle);
    EXPECT_EQ(flips.indexes, (std::vector<unsigned int>{1, 0})) << "after the last: the first";

    // Disabling reaches both sub-items, also the one that is not a child at the moment.
    t->setEnabled(false);
    EXPECT_FALSE(sub[0]->isEnabled() || sub[1]->isEnabled()) << "sub-items follow";
    press(onToggle);
    lift(onToggle);
    // Called directly as well, since the menu would already have refused the tap before it reached
    // the toggle.
    t->activate();
    EXPECT_EQ(flips.indexes.size(), 2u) << "a disabled toggle neither flips nor calls";
    EXPECT_EQ(t->getSelectedIndex(), 0u);
}

TEST_F(MenuToggleTest, ActivationFromNoSelectionShowsTheFirst) {
    eng::MenuItemToggle* t = toggle();
    t->setSelectedIndex(eng::MenuItemToggle::kNoSelection);
    // Advancing from no selection leads to sub-item 0, not 1, and the callback already sees the
    // new index.
    t->activate();
    EXPECT_EQ(flips.indexes, (std::vector<unsigned int>{0}));
    EXPECT_EQ(children(t), (std::vector<eng::Node*>{sub[0]}));

    // The cast selects the call that takes an array, here a null one, as opposed to the braced
    // list used in toggle().
    eng::MenuItemToggle* empty = eng::MenuItemToggle::createWithTarget(
        &flips, eng::objectHandler(&ToggleTarget::flipped), static_cast<eng::Array*>(nullptr));
    empty->activate();
    EXPECT_EQ(empty->getSelectedIndex(), eng::MenuItemToggle::kNoSelection);
    // One entry comes from the toggle above and one from the empty one, whose index stays at no
    // selection.
    EXPECT_EQ(flips.indexes.size(), 2u) << "a toggle without sub-items still calls back";
}

using eng::test::kBlue;
using eng::test::kGreen;
using eng::test::kRed;

// An opaque image of one colour, `w` × `h` pixels.
eng::Image* plainImage(eng::Color4B c, int w, int h) {
    // Four bytes per pixel, row after row; with a single colour the order of the rows makes no
    // difference.
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i) {
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
    eng::Image* image = eng::create<eng::Image>();
    image->initWithRawData(pixels.data(), w, h, true, true);
    return image;
}

// Sprite menu items on a real surface: looks are drawn and read back.
class GlMenuItems : public eng::test::GlTest {
  protected:
    void SetUp() override {
        eng::test::GlTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so this one has to
        // stop by itself before it uses the surface.
        if (HasFatalFailure()) {
            return;
        }
        eng::Director::getInstance()->setWinSize(surface().getWindowSize());
        scene = eng::Scene::create();
        scene->onEnter();
    }
    void TearDown() override {
        // The scene is null when SetUp() stopped early.
        if (scene) {
            scene->onExit();
        }
        scene = nullptr;
        dispatcher()->removeAllDelegates();
        // The sprites in the pool release their textures before the cache is emptied.
        eng::AutoreleasePool::shared().drain();
        eng::TextureCache::getInstance().removeAllTextures();
    }

    // A sprite of one colour, 20 × 10 points.
    static eng::Sprite* look(eng::Color4B c) {
        // Pixels per point: at 2 the image has 40 × 20 pixels and the sprite still measures 20 ×
        // 10 points.
        const float px = eng::ContentScale::get();
        // The key is made from the colour, so looks of the same colour share one cached texture.
        const std::string key =
            "menu-look-" + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
        eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(
            plainImage(c, static_cast<int>(20 * px), static_cast<int>(10 * px)), key);
        return eng::Sprite::createWithTexture(texture);
    }
    // Draws the scene and reads the colour at a window point (points, bottom-left origin).
    eng::Color4B drawnAt(const eng::Point& p) {
        // Draws anew on every call, so the colour reflects the state the items are in right now.
        glClear(GL_COLOR_BUFFER_BIT);
        scene->visit(eng::AffineTransform::identity());
        const float c = surface().getContentScaleFactor();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        // The rows of the frame start at the top, while the point is given from the bottom.
        return pixelAt(frame(), static_cast<int>(p.x * c), height - 1 - static_cast<int>(p.y * c));
    }
    // The optional function runs between press and lift, the only moment at which a pressed look
    // can be seen.
    void tap(const eng::Point& p, const std::function<void()>& whilePressed = nullptr) {
        eng::Director* director = eng::Director::getInstance();
        eng::Set* set = eng::Set::create();
        set->addObject(eng::Touch::create(0, director->convertToUI(p)));
        dispatcher()->touchesBegan(set);
        if (whilePressed) {
            whilePressed();
        }
        dispatcher()->touchesEnded(set);
    }

    eng::RefPtr<eng::Scene> scene;
    Target target;
};

TEST_F(GlMenuItems, ASpriteItemShowsTheLookOfItsState) {
    // The first two flags say which looks the item is given, the next two which state it is put
    // into; `shown` is the colour expected from both together.
    const struct {
        const char* name;
        bool withSelected, withDisabled, selected, enabled;
        eng::Color4B shown;
    } cases[] = {
        {"idle", true, true, false, true, kRed},
        {"pressed", true, true, true, true, kGreen},
        {"pressed without a pressed look", false, true, true, true, kRed},
        {"disabled", true, true, false, false, kBlue},
        {"disabled without a disabled look", true, false, false, false, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* normal = look(kRed);
        // A missing look is passed as null; the item then has to fall back to its normal one.
        eng::Sprite* pressed = c.withSelected ? look(kGreen) : nullptr;
        eng::Sprite* disabled = c.withDisabled ? look(kBlue) : nullptr;
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, disabled);
        ASSERT_NE(item, nullptr);
        item->setAnchorPoint({0, 0});
        item->setPosition(30, 30);
        scene->addChild(item);
        item->setEnabled(c.enabled);
        // An item starts out unselected, so the other cases need no call.
        if (c.selected) {
            item->selected();
        }
        int shownCount = 0;
        for (eng::Node* image :
             {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            // A look that was not given is a null pointer and counts as not shown.
            shownCount += image && image->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shownCount, 1) << "exactly one look is visible";
        // The item's corner is at (30, 30) and a look measures 20 × 10, so this point is its
        // centre.
        EXPECT_EQ(drawnAt({40, 35}), c.shown);
        item->unselected();
        item->setEnabled(true);
        EXPECT_EQ(drawnAt({40, 35}), kRed) << "back to idle";
        scene->removeChild(item, true);
    }
}

TEST_F(GlMenuItems, ASpriteItemTakesItsSizeFromTheScaledNormalLook) {
    eng::Sprite* normal = look(kRed);
    normal->setAnchorPoint({0.5f, 0.5f});
    // Anchor and position are set to values the item has to override. Left alone, the scaled look
    // would start at 7 − 30 = −23 and 7 − 15 = −8 instead of at the item's corner.
    normal->setPosition(7, 7);
    normal->setScale(3);
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, look(kGreen));
    EXPECT_EQ(item->getContentSize(), eng::Size(60, 30));
    EXPECT_EQ(normal->boundingBox(), eng::Rect(0, 0, 60, 30)) << "the look covers the item";
    // The pressed look keeps its own 20 × 10; only the normal look decides the item's size.
    EXPECT_EQ(item->getSelectedImage()->boundingBox(), eng::Rect(0, 0, 20, 10));

    eng::Sprite* replacement = look(kBlue);
    item->setNormalImage(replacement);
    EXPECT_EQ(item->getContentSize(), eng::Size(20, 10));
    EXPECT_EQ(normal->getParent(), nullptr) << "the replaced look leaves the item";
    EXPECT_EQ(replacement->getParent(), item);
    // Null takes the pressed look away, leaving the replacement as the single child.
    item->setSelectedImage(nullptr);
    EXPECT_EQ(item->getChildrenCount(), 1u);

    item->setOpacity(128);
    EXPECT_EQ(replacement->getOpacity(), 128) << "a fade of the item reaches its looks";
    // The normal look is the one that cannot be left out: without it there is no item.
    EXPECT_EQ(eng::MenuItemSprite::create(nullptr), nullptr);
}

TEST_F(GlMenuItems, TappingASpriteItemPressesItAndCallsBackOnce) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        look(kRed), look(kGreen), look(kBlue), &target, eng::objectHandler(&Target::hit));
    item->setTag(4);
    item->setAnchorPoint({0, 0});
    item->setPosition(30, 30);
    eng::Menu* menu = eng::Menu::create({item});
    // With the menu at the origin, the item covers window points 30 to 50 by 30 to 40, and the tap
    // at (45, 38) falls inside.
    menu->setPosition(0, 0);
    scene->addChild(menu);

    eng::Color4B pressedLook;
    tap({45, 38}, [&] { pressedLook = drawnAt({40, 35}); });
    EXPECT_EQ(pressedLook, kGreen);
    EXPECT_EQ(drawnAt({40, 35}), kRed);
    EXPECT_EQ(target.log, (Log{"4"}));

    item->setEnabled(false);
    // The function runs although the menu refuses the touch, so it records what a disabled item
    // looks like under a finger.
    tap({45, 38}, [&] { pressedLook = drawnAt({40, 35}); });
    EXPECT_EQ(pressedLook, kBlue) << "a disabled item is not pressed";
    EXPECT_EQ(target.log, (Log{"4"}));
    // One point to the right of the look's edge at 50, so the pixel must still be the cleared
    // background.
    EXPECT_EQ(drawnAt({51, 35}), eng::test::kClear) << "nothing drawn beyond the 20-point look";
}

TEST_F(GlMenuItems, AToggleOfSpriteItemsShowsTheOtherLookAfterATap) {
    // built the way the game builds its sound switch: one sprite per sub-item
    eng::MenuItemSprite* on = eng::MenuItemSprite::create(look(kRed));
    eng::MenuItemSprite* off = eng::MenuItemSprite::create(look(kGreen));
    ToggleTarget flips;
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
        &flips, eng::objectHandler(&ToggleTarget::flipped), {on, off});
    toggle->setAnchorPoint({0, 0});
    toggle->setPosition(30, 30);
    eng::Menu* menu = eng::Menu::create({toggle});
    menu->setPosition(0, 0);
    scene->addChild(menu);

    EXPECT_EQ(drawnAt({40, 35}), kRed);
    // A tap without a function: the argument's default is empty and is skipped.
    tap({40, 35});
    EXPECT_EQ(drawnAt({40, 35}), kGreen);
    EXPECT_EQ(flips.senders, (std::vector<eng::Ref*>{toggle}));
    toggle->setSelectedIndex(0);
    EXPECT_EQ(drawnAt({40, 35}), kRed);
    // Setting the index directly changes the look but does not call back, so the single entry is
    // the one from the tap.
    EXPECT_EQ(flips.senders.size(), 1u);
}

TEST_F(GlMenuItems, AnImageItemLoadsItsLooksThroughTheTextureCache) {
    const std::string dir = ::testing::TempDir();
    const std::string normalPath = dir + "menu_item_normal.png";
    const std::string pressedPath = dir + "menu_item_pressed.png";
    // Asserted rather than expected: without both files the checks below would say nothing about
    // the item.
    ASSERT_TRUE(plainImage(kRed, 8, 4)->saveToPng(normalPath));
    ASSERT_TRUE(plainImage(kGreen, 8, 4)->saveToPng(pressedPath));

    eng::MenuItemImage* item = eng::MenuItemImage::create(normalPath, pressedPath, "", &target,
                                                          eng::objectHandler(&Target::hit));
    ASSERT_NE(item, nullptr);
    const float px = eng::ContentScale::get();
    // With 2 pixels per point, for example, an image of 8 × 4 pixels makes an item of 4 × 2
    // points.
    EXPECT_EQ(item->getContentSize(), eng::Size(8 / px, 4 / px)) << "image pixels in points";
    EXPECT_NE(eng::TextureCache::getInstance().textureForKey(normalPath), nullptr);
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr) << "an empty name is no look";
    EXPECT_STREQ(item->getClassName(), "MenuItemImage");

    // A look that is named has to load; the item is refused as a whole rather than built without
    // it.
    EXPECT_EQ(eng::MenuItemImage::create(normalPath, dir + "missing.png"), nullptr)
        << "a named look that does not load fails the item";
    // An empty name is allowed for the disabled look above but not for the normal one.
    EXPECT_EQ(eng::MenuItemImage::create(""), nullptr);
    std::remove(normalPath.c_str());
    std::remove(pressedPath.c_str());
}

} // namespace

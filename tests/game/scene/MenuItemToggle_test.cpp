/*
 * Checks that a toggle shows one sub-item at a time as its child, and that a tap through a menu
 * moves the selection before the callback runs. The sub-items are plain nodes, so the whole path
 * from touch to callback runs without drawing.
 */
#include "Classes/scene/MenuItemToggle.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "tests/game/scene/SceneTouchHarness.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets_test::SceneHarness;
using widgets_test::Target;
using Log = std::vector<std::string>;

namespace {

// A look that draws nothing: the toggle's logic needs no GL.
eng::MenuItemSprite* subItem(int tag) {
    eng::Node* look = eng::Node::create();
    look->setContentSize({40, 20});
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(look);
    item->setTag(tag);
    return item;
}

} // namespace

TEST(GameToggle, StartsOnTheFirstAndAMenuTapFlipsBeforeTheCallback) {
    SceneHarness h;
    Target target;
    eng::MenuItemSprite* first = subItem(10);
    eng::MenuItemSprite* second = subItem(11);
    // Starts at an index that two sub-items cannot have, so a callback that never ran is not
    // mistaken for a result.
    unsigned int indexSeen = 99;
    MenuItemToggle* toggle =
        MenuItemToggle::createWithTarget(&target, eng::objectHandler(&Target::hit), first, second);
    // Reads the index from inside the callback, since a check after the tap could not tell which
    // came first.
    target.onHit = [&](eng::Ref*) { indexSeen = toggle->getSelectedIndex(); };
    ASSERT_NE(toggle, nullptr);
    toggle->setTag(5);
    EXPECT_EQ(toggle->getSubItems()->count(), 2u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(first->getParent(), toggle) << "sub-item 0 is shown from the start";
    EXPECT_EQ(second->getParent(), nullptr);

    toggle->setAnchorPoint({0, 0});
    toggle->setPosition(100, 100);
    eng::Menu* menu = eng::Menu::create({toggle});
    menu->setPosition(0, 0);
    h.root->addChild(menu);
    h.tap({110, 110});
    EXPECT_EQ(target.log, Log{"5"}) << "one callback, the toggle as sender";
    EXPECT_EQ(indexSeen, 1u) << "the selection moved before the callback";
    EXPECT_EQ(second->getParent(), toggle);
    EXPECT_EQ(first->getParent(), nullptr);

    toggle->setSelectedIndex(0);
    EXPECT_EQ(first->getParent(), toggle);
    EXPECT_EQ(target.log, Log{"5"}) << "selecting directly calls nothing";
    // The selection goes 0, 1, 0, and each tap adds one entry to the log.
    h.tap({110, 110});
    h.tap({110, 110});
    EXPECT_EQ(target.log, (Log{"5", "5", "5"}));
    EXPECT_EQ(toggle->getSelectedIndex(), 0u) << "two sub-items: back to the first";
}

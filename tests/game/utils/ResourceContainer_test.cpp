/*
 * Covers the table of shared images and the sizes drawn from it. ResourceContainer::initialize
 * fills a static dictionary of ResourceItem entries by id, each with a name and a design size, and
 * SpriteUtility turns such a size into one that fits the current window through GlobalUtility. The
 * table can be initialized repeatedly, whereas GlobalUtility is shut down and started again for
 * each window size.
 */
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "RecordingHost.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Sprite.hpp"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(ResourceContainer, RegistersTheSharedImagesOnceWithStableNames) {
    ResourceContainer::initialize();
    eng::Dictionary* table = ResourceContainer::mResources;
    ASSERT_NE(table, nullptr);

    struct Case {
        int id;
        const char* name;
        eng::Size size;
    };
    // Id 4 is left out on purpose and checked below to give null. A size of 0 × 0 is what an item
    // reports when none has been set.
    const Case cases[] = {
        {0, "main_menu_buttons.plist", {149, 50}},
        {1, "main_menu_background.png", {0, 0}},
        {2, "point.plist", {0, 0}},
        {3, "sound.png", {50, 50}},
        {5, "buttons.plist", {75, 30}},
        {6, "menu_background.plist", {0, 0}},
        {7, "cancel.png", {22, 22}},
        {8, "loading.png", {150, 60}},
    };
    // Keeps the name pointers themselves, for the comparison after the second initialize.
    const char* names[sizeof cases / sizeof cases[0]];
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "id " << c.id);
        ResourceItem* item = ResourceContainer::resourceById(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->getName(), c.name);
        EXPECT_EQ(item->getSize(), c.size);
        names[i] = item->getName();
    }
    EXPECT_EQ(ResourceContainer::resourceById(4), nullptr);
    EXPECT_EQ(table->allKeys(), (std::vector<long>{0, 1, 2, 3, 5, 6, 7, 8}))
        << "registered in ascending id order";

    // a second start-up keeps the same table, entries and name pointers
    ResourceItem* buttons = ResourceContainer::resourceById(5);
    ResourceContainer::initialize();
    EXPECT_EQ(ResourceContainer::mResources, table);
    EXPECT_EQ(table->count(), 8u);
    EXPECT_EQ(ResourceContainer::resourceById(5), buttons);
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // Compares addresses, not text: code that holds on to a name pointer must be able to go on
        // using it after another initialize.
        EXPECT_EQ(ResourceContainer::resourceById(cases[i].id)->getName(), names[i]);
    }
}

TEST(ResourceContainer, DesignSizesScaleWithTheScreen) {
    ResourceContainer::initialize();
    struct Case {
        eng::Size window;
        int id;
        eng::Size points;
    };
    // The factor is the window's height over the design height of 320, the smaller of the two
    // ratios here. At 800 × 480 it is 1.5, so 75 × 30 becomes 112.5 × 45; at 1280 × 640 it is 2,
    // so 22 × 22 becomes 44 × 44.
    const Case cases[] = {
        {{800, 480}, 5, {112.5f, 45}},
        {{1280, 640}, 5, {150, 60}},
        {{1280, 640}, 7, {44, 44}},
        {{800, 480}, 8, {225, 90}},
    };
    ScopedHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "window " << c.window.width << " x " << c.window.height << ", id " << c.id);
        // The order matters: the old scale is dropped, the window resized, and only then is the
        // utility initialized, so that it starts from the new size.
        GlobalUtility::shutdown();
        eng::Director::getInstance()->setWinSize(c.window);
        GlobalUtility::initialize();
        // sized as the screens size their sprites, on a node of the entry's design aspect
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setContentSize(eng::Size(10, 10));
        SpriteUtility::sizeSpriteProp(sprite, ResourceContainer::resourceById(c.id)->getSize());
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, c.points.width);
        EXPECT_FLOAT_EQ(sprite->getContentSize().height, c.points.height);
    }
    // Leaves no scale of the last window behind for later tests.
    GlobalUtility::shutdown();
}

TEST(ResourceItem, KeepsTheNamePointerAndCopiesTheSize) {
    const char* name = "sound.png";
    ResourceItem* item = ResourceItem::create(name);
    ASSERT_NE(item, nullptr);
    // Equal addresses mean the item does not copy the text, so the string passed to create has to
    // outlive the item. A literal does.
    EXPECT_EQ(item->getName(), name);
    EXPECT_EQ(item->getSize(), eng::Size(0, 0));
    eng::Size size(3, 4);
    item->setSize(size);
    // Changing the caller's size after setSize must not reach the item, which still reports 3 × 4.
    size.width = 9;
    EXPECT_EQ(item->getSize(), eng::Size(3, 4));
}

} // namespace

/*
 * Exercises the two initMenu forms of MenuLayer, one for tiled strips described by SceneItem and
 * one for separate frames described by MenuItem. The descriptors carry a tag and a handler bound
 * to RecordingLayer::hit, so a tap sent through the harness ends as a tag in the layer's list,
 * where the test reads it. SetUp opens the window before it fills ResourceContainer, and the sheet
 * name comes from that container, so sheet() works only after SetUp has run to its end.
 */
#include "Classes/menu/MenuLayer.hpp"
#include "Classes/scene/MenuItem.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace widgets_test;

namespace {

/// A layer whose button callbacks record the sender's tag.
class RecordingLayer : public MenuLayer {
  public:
    static RecordingLayer* create() { return eng::create<RecordingLayer>(); }
    // The menu passes the tapped item as sender, and the static cast relies on that item being a
    // Node. Tags pile up over several taps, so a test clears the list before the tap it wants to
    // judge.
    void hit(eng::Ref* sender) { tags.push_back(static_cast<eng::Node*>(sender)->getTag()); }
    std::vector<int> tags;
};

/// The real "buttons.plist" on an 800 × 480 screen (scale factor 1.5).
class GlMenuLayer : public GlWidgetTest {
  protected:
    void SetUp() override {
        GlWidgetTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("buttons.plist")
        const std::string package = game_test_support::builtPackage("buttons.plist");
        eng::FileUtils::getInstance().setPackageRoot(package);
        GlobalUtility::shutdown();
        useWindow({800, 480});
        ResourceContainer::initialize();
        layer = RecordingLayer::create();
        harness->root->addChild(layer);
    }
    void TearDown() override {
        // Lets go of the layer while the base fixture's surface still stands, before its TearDown
        // runs.
        layer = nullptr;
        GlWidgetTest::TearDown();
    }
    static const char* sheet() { return ResourceContainer::resourceById(5)->getName(); }
    eng::ObjectHandler hit() const { return eng::objectHandler(&RecordingLayer::hit); }

    eng::RefPtr<RecordingLayer> layer;
};

} // namespace

TEST_F(GlMenuLayer, NoDescriptorsGiveNoMenu) {
    const eng::Size size(75, 30);
    EXPECT_EQ(layer->initMenu(sheet(), nullptr, 2, 1, size), nullptr);
    EXPECT_EQ(layer->initMenu(sheet(), eng::Array::create(), 2, 1, size), nullptr);
    EXPECT_EQ(layer->initMenu(sheet(), nullptr, size), nullptr);
    EXPECT_EQ(layer->initMenu(sheet(), eng::Array::create(), size), nullptr);
}

TEST_F(GlMenuLayer, OneItemPerDescriptorTaggedByIdCallingTheLayer) {
    eng::Array* strips = eng::Array::create();
    strips->addObject(SceneItem::create(7, "btn_menu.png", hit()));
    strips->addObject(SceneItem::create(3, "btn_next.png", hit()));
    eng::Array* frames = eng::Array::create();
    frames->addObject(MenuItem::create(4, "btn_menu.png", "btn_next.png", hit()));

    struct Case {
        const char* name;
        eng::Menu* menu;
        std::vector<int> tags;
    };
    // The size is given in design units: at scale 1.5, 75 × 30 becomes 112.5 × 45 on screen. Both
    // menus are built before the loop starts.
    const Case cases[] = {
        {"tiled strips", layer->initMenu(sheet(), strips, 2, 1, {75, 30}), {7, 3}},
        {"separate frames", layer->initMenu(sheet(), frames, {75, 30}), {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.menu, nullptr);
        EXPECT_EQ(c.menu->getParent(), nullptr) << "added nowhere";
        ASSERT_EQ(c.menu->getChildrenCount(), c.tags.size());
        // With the menu at the layer's origin, the same numbers place an item and aim the tap at
        // it.
        c.menu->setPosition(0, 0);
        layer->addChild(c.menu);
        for (std::size_t i = 0; i < c.tags.size(); ++i) {
            auto* item = c.menu->getChildren()->at<eng::MenuItemSprite>(i);
            EXPECT_EQ(item->getTag(), c.tags[i]);
            EXPECT_FLOAT_EQ(item->getContentSize().width, 112.5f) << "design size × 1.5";
            EXPECT_FLOAT_EQ(item->getContentSize().height, 45);
            EXPECT_NE(item->getSelectedImage(), nullptr);
            // Positions lie 150 apart and items are 112.5 wide, which leaves 37.5 between
            // neighbours, so one tap cannot reach two items.
            item->setPosition(100 + 150 * static_cast<float>(i), 100);
            layer->tags.clear();
            harness->tap({100 + 150 * static_cast<float>(i), 100});
            EXPECT_EQ(layer->tags, std::vector<int>{c.tags[i]}) << "the layer is called";
        }
        // Both cases put their first item at (100, 100), so the earlier menu has to go before the
        // next one is tapped.
        layer->removeChild(c.menu, true);
    }
}

/*
 * Checks the layout that both overlays inherit from MenuScene: panel, button row and caption. The
 * expected numbers are worked out for one window size and compared with the nodes that MenuManager
 * built, without showing an overlay. A further case makes a MenuScene directly to see what is left
 * when no buttons are described.
 */
#include "Classes/menu/CompleteMenu.hpp"
#include "Classes/menu/PauseMenu.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Menu.hpp"
#include "tests/game/menu/GlMenuFixture.hpp"

#include <gtest/gtest.h>

using namespace menus_test;

namespace {

using GlMenuScene = GlMenuTest;

// The caption is the overlay's only label.
eng::Label* captionOf(MenuScene* overlay) {
    // Returns the first label found, or null when the overlay has none, which the caller must
    // check before use.
    for (eng::Ref* child : *overlay->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(static_cast<eng::Node*>(child))) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

// Worked by hand for 800 × 480 without a banner: margin 15, toggle at (687.5, 37.5) 75 wide,
// border 37.5, top reserve 60 high; the box is 582.5 × 380.625 and the 3 : 2 panel fits it
// by height: 570.9375 × 380.625 at (114.53125, 37.5).
TEST_F(GlMenuScene, PanelButtonsAndCaptionAt800x480) {
    bind();
    struct Case {
        std::uint32_t id;
        const char* caption;
        int left; // tag of the left button
    };
    // The two overlays mirror their buttons: tag 0 is on the left when a level is complete and on
    // the right when paused. With tags 0 and 1 only, the right one is 1 − left.
    const Case cases[] = {{0, "Level complete!", 0}, {1, "Paused", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        MenuScene* overlay = MenuManager::menuById(c.id);
        eng::Node* panel = overlay->getPanel();
        EXPECT_FLOAT_EQ(panel->getContentSize().width, 570.9375f);
        EXPECT_FLOAT_EQ(panel->getContentSize().height, 380.625f);
        EXPECT_FLOAT_EQ(panel->getPosition().x, 114.53125f);
        EXPECT_FLOAT_EQ(panel->getPosition().y, 37.5f);
        EXPECT_EQ(panel->getAnchorPoint(), eng::Point(0, 0));
        EXPECT_EQ(panel->getZOrder(), 0);

        eng::Menu* menu = overlay->getMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getZOrder(), 1);
        EXPECT_FLOAT_EQ(menu->getPosition().x, 400) << "the screen's centre";
        EXPECT_FLOAT_EQ(menu->getPosition().y, 37.5f + 45) << "panel y + 45";
        ASSERT_EQ(menu->getChildrenCount(), 2u);
        eng::Node* left = menu->getChildren()->at<eng::Node>(0);
        eng::Node* right = menu->getChildren()->at<eng::Node>(1);
        EXPECT_EQ(left->getTag(), c.left);
        EXPECT_EQ(right->getTag(), 1 - c.left);
        for (eng::Node* b : {left, right}) {
            EXPECT_FLOAT_EQ(b->getContentSize().width, 112.5f);
            EXPECT_FLOAT_EQ(b->getContentSize().height, 45);
        }
        // Measured from the right edge of the left button to the left edge of the right one, with
        // positions at the buttons' centres. Centres at −60 and 60 and a half width of 56.25 leave
        // 3.75 on either side of the middle, 7.5 in all.
        const float gap = (right->getPosition().x - right->getContentSize().width / 2) -
                          (left->getPosition().x + left->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(gap, 7.5f);
        EXPECT_FLOAT_EQ(left->getPosition().x + right->getPosition().x, 0) << "row centred";

        eng::Label* caption = captionOf(overlay);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.caption);
        EXPECT_FLOAT_EQ(caption->getFontSize(), 45);
        EXPECT_EQ(caption->getColor(), eng::Color4B(121, 56, 24, 255));
        EXPECT_EQ(caption->getAnchorPoint(), eng::Point(0, 0));
        // The caption's width depends on the font, so x is derived from the measured width and
        // compared with a small tolerance.
        EXPECT_NEAR(caption->getPosition().x,
                    114.53125f + (570.9375f - caption->getContentSize().width) / 2, 1e-3);
        // Half the font size, 22.5, is taken off the panel's middle because the anchor is the
        // lower left corner: 37.5 + 190.3125 − 22.5 = 205.3125.
        EXPECT_FLOAT_EQ(caption->getPosition().y, 37.5f + 380.625f / 2 - 22.5f);
        EXPECT_GT(caption->getZOrder(), panel->getZOrder());
    }
}

TEST_F(GlMenuScene, AnOverlayWithoutDescriptorsHasNoButtons) {
    bind();
    // The bar passed in comes from the manager, so bind() must run first. A child count of 1 also
    // rules out a caption.
    MenuScene* bare = eng::create<MenuScene>(nullptr, MenuManager::bottomMenu());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getMenu(), nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 1u) << "the panel only";
}

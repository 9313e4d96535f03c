/*
 * Drives a hint button with touches and scheduler frames and checks when it fires, when it
 * recharges and when it can be used again. A release or reset() disables the button and starts the
 * sweep of its HintSprite; the end of that sweep leads to a callback action, which enables the
 * button one frame later. The fixture builds the button from the built package's images, while the
 * last test points the package root elsewhere to get a button with no indicator.
 */
#include "Classes/game/HintMenuItem.hpp"
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/game/HintFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace hint_test;
using widgets_test::Target;

namespace {

constexpr float kRecharge = 0.1f; // 11 ticks
const eng::Point kInside{130, 130};
const eng::Point kOutside{300, 130};

/// The hint button of the built package at (100, 100), 60 × 60, registered with the
/// harness's screen.
class GlHintMenuItem : public GlHintTest {
  protected:
    void SetUp() override {
        GlHintTest::SetUp();
        HO_SKIP_WITHOUT_PACKAGE("hint_energy.png")
        const std::string packageDir = game_test_support::builtPackage("hint_energy.png");
        // Has to come before create(), which looks the image names up under the package root.
        eng::FileUtils::getInstance().setPackageRoot(packageDir);
        button = HintMenuItem::create("hint_button.png", {60, 60}, kRecharge, &target,
                                      eng::objectHandler(&Target::hit));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use the pointer without checking it again.
        ASSERT_NE(button, nullptr);
        button->setPosition(100, 100);
        harness->screen->addChild(button);
        harness->screen->registerTouchArea(button);
    }

    // Needs an indicator: getHintSprite() is null for a button made without its energy image.
    bool recharging() const { return button->getHintSprite()->getInProgress(); }

    Target target;
    HintMenuItem* button = nullptr;
};

} // namespace

TEST_F(GlHintMenuItem, TheIndicatorSitsBehindTheButtonAndFillsIt) {
    EXPECT_EQ(button->getContentSize(), eng::Size(60, 60));
    HintSprite* sprite = button->getHintSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), button);
    EXPECT_EQ(sprite->getZOrder(), -1);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(60, 60));
    // The polygon keeps the pixel size of its 256 pixel image and is scaled down to the 60 unit
    // button.
    EXPECT_FLOAT_EQ(sprite->getPolygon()->getScaleX(), 60.0f / 256.0f);
    EXPECT_FLOAT_EQ(sprite->getPolygon()->getScaleY(), 60.0f / 256.0f);
    EXPECT_EQ(button->getNormalImage()->getContentSize(), eng::Size(60, 60));
    EXPECT_TRUE(button->isEnabled()) << "made active";
    EXPECT_FALSE(recharging());
}

TEST_F(GlHintMenuItem, AReleaseFiresTheHintOnlyInsideButRechargesEitherWay) {
    struct Case {
        const char* name;
        bool resetFirst;
        eng::Point releaseAt;
        std::size_t fired;
    };
    // The cases share one button, so each has to leave it active for the next.
    const Case cases[] = {
        {"tap while active", false, kInside, 1},
        {"released outside after pressing on it", false, kOutside, 0},
        {"tap while recharging", true, kInside, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target.log.clear();
        if (c.resetFirst) {
            button->reset();
            // One tick moves the point index off its starting value, so a sweep that began again
            // on release would show as a different index below.
            frame();
        }
        const std::int32_t point = button->getHintSprite()->getPointIndex();
        harness->press(0, kInside);
        // the finger lifts elsewhere without a move in between
        harness->fingers[0]->setTouchInfo(0, harness->director()->convertToUI(c.releaseAt));
        harness->lift(0);
        EXPECT_EQ(target.log.size(), c.fired);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(recharging());
        if (c.resetFirst) {
            EXPECT_EQ(button->getHintSprite()->getPointIndex(), point) << "not started again";
        }
        // Finishing the sweep is not enough to enable the button; the extra frame after it runs
        // the callback action.
        framesToFinish(button->getHintSprite());
        frame();
        EXPECT_TRUE(button->isEnabled()) << "active again after the sweep";
    }
}

TEST_F(GlHintMenuItem, OnlyTheEndOfTheSweepActivatesAResetButton) {
    button->reset();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(recharging());
    button->activate();
    EXPECT_FALSE(button->isEnabled()) << "activate during a recharge";
    // The image for the current state is the one attached to the button, so its parent tells which
    // look is shown.
    EXPECT_EQ(button->getDisabledImage()->getParent(), button) << "disabled look shown";

    nlohmann::json properties = eng::SceneDump::dumpNode(*button)["properties"];
    EXPECT_EQ(properties["enabled"], false);
    EXPECT_EQ(properties["recharging"], true);

    // No frame has run since reset(), so this counts the whole sweep of 11 ticks.
    EXPECT_EQ(framesToFinish(button->getHintSprite()), 11);
    EXPECT_FALSE(button->isEnabled()) << "the callback action runs with the next frame";
    frame();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->getNormalImage()->getParent(), button);
    properties = eng::SceneDump::dumpNode(*button)["properties"];
    EXPECT_EQ(properties["enabled"], true);
    EXPECT_EQ(properties["recharging"], false);

    harness->tap(kInside);
    EXPECT_EQ(target.log.size(), 1u);
}

TEST_F(GlHintMenuItem, WithoutItsEnergyImageItIsAPlainTiledButton) {
    eng::FileUtils::getInstance().setPackageRoot(::testing::TempDir());
    const std::string strip = widgets_test::GlWidgetTest::strip(
        "plain_hint.png", {widgets_test::kRed, widgets_test::kGreen, widgets_test::kBlue});
    HintMenuItem* plain = HintMenuItem::create(strip.c_str(), {20, 10}, kRecharge);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getHintSprite(), nullptr);
    plain->reset();
    EXPECT_FALSE(plain->isEnabled());
    // With no sweep to wait for, activate() takes effect at once, without a frame in between.
    plain->activate();
    EXPECT_TRUE(plain->isEnabled());
}

#include "Classes/utils/GlobalUtility.hpp"
#include "RecordingHost.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Integer.hpp"
#include "engine/runtime/Director.hpp"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Each test starts before start-up: no instance yet, as the first `initialize` finds it.
class GlobalUtilityTest : public ::testing::Test {
  protected:
    void SetUp() override { forget(); }
    void TearDown() override {
        forget();
        eng::AutoreleasePool::shared().drain();
    }
    static void forget() { GlobalUtility::shutdown(); }
    static void startWithWindow(eng::Size window) {
        // The window has to be set first, because its size is read during `initialize`.
        eng::Director::getInstance()->setWinSize(window);
        GlobalUtility::initialize();
    }
    // Fills the array with 0 to count - 1, so each value tells where its element started.
    static eng::Array* numbers(int count) {
        eng::Array* array = eng::Array::create();
        for (int i = 0; i < count; ++i) {
            array->addObject(eng::Integer::create(i));
        }
        return array;
    }
    static std::vector<int> values(const eng::Array* array) {
        std::vector<int> out;
        for (eng::Ref* object : *array) {
            out.push_back(static_cast<eng::Integer*>(object)->getValue());
        }
        return out;
    }
};

TEST_F(GlobalUtilityTest, ScreenIsLandscapeAndScaledFromThreeHundredTwentyPoints) {
    struct Case {
        const char* name;
        eng::Size window;
        eng::Size screen;
        float scale;
    };
    // The longer side becomes the width and the scale is the shorter side over 320: a 480 x 800
    // window gives an 800 x 480 screen and 480 / 320 = 1.5.
    const Case cases[] = {
        {"landscape", {800, 480}, {800, 480}, 1.5f},   {"portrait", {480, 800}, {800, 480}, 1.5f},
        {"wide", {1280, 720}, {1280, 720}, 2.25f},     {"square", {600, 600}, {600, 600}, 1.875f},
        {"design size", {320, 480}, {480, 320}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would still see the first case's screen, since a repeated
        // `initialize` is ignored.
        forget();
        startWithWindow(c.window);
        ASSERT_NE(GlobalUtility::globalUtility, nullptr);
        EXPECT_EQ(GlobalUtility::screenSize(), c.screen);
        EXPECT_EQ(GlobalUtility::screenWidth(), c.screen.width);
        EXPECT_EQ(GlobalUtility::screenHeight(), c.screen.height);
        EXPECT_FLOAT_EQ(GlobalUtility::applyDimension(1), c.scale);
    }
}

TEST_F(GlobalUtilityTest, DesignSizesScaleByTheFactor) {
    startWithWindow({1280, 720}); // scale 2.25
    EXPECT_FLOAT_EQ(GlobalUtility::applyDimension(10), 22.5f);
    EXPECT_FLOAT_EQ(GlobalUtility::applyDimension(0), 0.0f);

    struct Case {
        eng::Size design;
        eng::Size points;
    };
    // At 2.25 a design size of 100 x 40 becomes 225 x 90. Both helpers scale width and height by
    // the same factor, so they share one expected result.
    const Case cases[] = {
        {{100, 40}, {225, 90}}, {{30, 60}, {67.5f, 135}}, {{22, 22}, {49.5f, 49.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.design.width << " x " << c.design.height);
        const eng::Size byWidth = GlobalUtility::sizeWidth(c.design.width, c.design.height);
        const eng::Size prop = GlobalUtility::sizeProp(c.design);
        EXPECT_FLOAT_EQ(byWidth.width, c.points.width);
        EXPECT_FLOAT_EQ(byWidth.height, c.points.height);
        EXPECT_FLOAT_EQ(prop.width, c.points.width);
        EXPECT_FLOAT_EQ(prop.height, c.points.height);
    }
}

TEST_F(GlobalUtilityTest, ResizeFitsTheAspectRatioInsideTheBox) {
    struct Case {
        const char* name;
        eng::Size source;
        eng::Size box;
        eng::Size fitted;
        eng::Size byWidth;
    };
    // For 1200 x 800 in a 1000 x 600 box, the full width needs a height of 666.667, which is too
    // tall, so the height decides: 600 * 1.5 = 900. `resizeByWidth` ignores the box's height, so
    // 400 x 800 comes out 2000 high in a box of 600.
    const Case cases[] = {
        {"too tall at box width", {1200, 800}, {1000, 600}, {900, 600}, {1000, 666.667f}},
        {"fits at box width", {1200, 800}, {1000, 700}, {1000, 666.667f}, {1000, 666.667f}},
        {"square into wide", {500, 500}, {600, 430}, {430, 430}, {600, 600}},
        {"portrait into wide", {400, 800}, {1000, 600}, {300, 600}, {1000, 2000}},
        {"exact fit", {800, 600}, {400, 300}, {400, 300}, {400, 300}},
        {"grows a small source", {100, 50}, {400, 300}, {400, 200}, {400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Size fitted = GlobalUtility::resize(c.source, c.box);
        // The table rounds 666.6667 to three decimals, so an exact comparison would fail.
        EXPECT_NEAR(fitted.width, c.fitted.width, 1e-3);
        EXPECT_NEAR(fitted.height, c.fitted.height, 1e-3);
        const eng::Size byWidth = GlobalUtility::resizeByWidth(c.source, c.box);
        EXPECT_NEAR(byWidth.width, c.byWidth.width, 1e-3);
        EXPECT_NEAR(byWidth.height, c.byWidth.height, 1e-3);
    }
}

TEST_F(GlobalUtilityTest, PositionTurnsWindowPointsIntoDrawingPoints) {
    startWithWindow({800, 480});
    const eng::Point windowPoint(10, 30);
    // Window points count down from the top and drawing points up from the bottom: 480 - 30 = 450,
    // with x unchanged.
    EXPECT_EQ(GlobalUtility::position(windowPoint), eng::Point(10, 450));
    EXPECT_EQ(windowPoint, eng::Point(10, 30));
    EXPECT_EQ(GlobalUtility::position({0, 0}), eng::Point(0, 480));
}

TEST_F(GlobalUtilityTest, BannerHeightComesFromTheHostOnce) {
    {
        SCOPED_TRACE("no host: no strip");
        startWithWindow({800, 480});
        EXPECT_EQ(GlobalUtility::heightAds(), 0.0f);
    }
    // The part without a host left an instance behind, which would keep its height of 0 and never
    // ask the new host.
    forget();
    ScopedHost scoped;
    scoped.host.adsHeight = 50;
    startWithWindow({800, 480});
    EXPECT_EQ(GlobalUtility::heightAds(), 50.0f);
    // Reading the height does not ask the host again; the one call was made at the start.
    EXPECT_EQ(scoped.host.calls, std::vector<std::string>{"getAdsHeight"});

    SCOPED_TRACE("a second initialize reads neither the window nor the host");
    scoped.host.adsHeight = 90;
    // Had this been read, the scale would be 768 / 320 = 2.4 and the height 90.
    startWithWindow({1024, 768});
    EXPECT_EQ(GlobalUtility::screenSize(), eng::Size(800, 480));
    EXPECT_FLOAT_EQ(GlobalUtility::applyDimension(1), 1.5f);
    EXPECT_EQ(GlobalUtility::heightAds(), 50.0f);
    EXPECT_EQ(scoped.host.calls.size(), 1u);
}

TEST_F(GlobalUtilityTest, InitByDeviceTypeRereadsOnlyTheBanner) {
    ScopedHost scoped;
    scoped.host.adsHeight = 50;
    startWithWindow({800, 480});
    // Changed so that a reread of the window would show up as a different screen size.
    eng::Director::getInstance()->setWinSize({1024, 768});

    scoped.host.adsHeight = 32;
    GlobalUtility::initByDeviceType();
    EXPECT_EQ(GlobalUtility::heightAds(), 32.0f);
    EXPECT_EQ(GlobalUtility::screenSize(), eng::Size(800, 480));

    HostPlatform::setBackend(nullptr);
    GlobalUtility::initByDeviceType();
    EXPECT_EQ(GlobalUtility::heightAds(), 32.0f) << "no host keeps the height";
}

// The host backend answers nothing for a missing method or a thrown exception.
TEST_F(GlobalUtilityTest, AFailedRereadKeepsTheKnownHeight) {
    ScopedHost scoped;
    scoped.host.adsHeight = 50;
    startWithWindow({800, 480});
    // From here the host has no answer to give. The known 50 must survive, while the second
    // recorded call shows that the question was really put.
    scoped.host.adsHeight = std::nullopt;
    GlobalUtility::initByDeviceType();
    EXPECT_EQ(GlobalUtility::heightAds(), 50.0f);
    EXPECT_EQ(scoped.host.calls.size(), 2u) << "the host was asked again";
}

TEST_F(GlobalUtilityTest, HostFailingAtStartGivesNoStrip) {
    ScopedHost scoped;
    scoped.host.adsHeight = std::nullopt;
    startWithWindow({800, 480});
    // With no earlier height to fall back on, a missing answer counts as 0, unlike a failed reread
    // later on.
    EXPECT_EQ(GlobalUtility::heightAds(), 0.0f);
}

TEST_F(GlobalUtilityTest, ShuffleLeavesShortArraysAlone) {
    // A null array is accepted and ignored.
    GlobalUtility::shuffle(nullptr);
    eng::Array* empty = numbers(0);
    GlobalUtility::shuffle(empty);
    eng::Array* one = numbers(1);
    GlobalUtility::shuffle(one);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(values(one), std::vector<int>{0});
}

TEST_F(GlobalUtilityTest, ShuffleSwapsWithPartnersAfterTheFirstIndex) {
    for (int round = 0; round < 8; ++round) {
        eng::Array* pair = numbers(2);
        GlobalUtility::shuffle(pair);
        // The only partner index 0 can have is index 1, so [0, 1] becomes [1, 0] in every round,
        // whatever the random numbers are.
        EXPECT_EQ(values(pair), (std::vector<int>{1, 0}))
            << "two elements always come back swapped";
    }

    // the partner is never index 0, so the first element always leaves the front
    for (int count = 3; count <= 6; ++count) {
        // Repeated because the order is random: if the first element could stay put, an even
        // shuffle of six would keep it about once in six, and 40 rounds would miss that less than
        // once in a thousand runs.
        for (int round = 0; round < 40; ++round) {
            eng::Array* array = numbers(count);
            GlobalUtility::shuffle(array);
            const std::vector<int> order = values(array);
            EXPECT_NE(order.front(), 0) << count << " elements, round " << round;
            // A set drops duplicates, so an element copied over another would leave fewer than
            // `count` values.
            EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(),
                      static_cast<std::size_t>(count))
                << "a shuffle is a permutation";
        }
    }
}

// A completed level played again lists its items in a new order each time: shuffles in quick
// succession (a generator seeded anew from the clock on each would repeat itself within the
// second) give a different order every time.
TEST_F(GlobalUtilityTest, ShufflesInQuickSuccessionGiveNewOrders) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 10; ++round) {
        // 21 items have about 5 * 10^19 orders, so two equal results among ten point to a repeated
        // random sequence and not to chance.
        eng::Array* items = numbers(21);
        GlobalUtility::shuffle(items);
        orders.insert(values(items));
    }
    EXPECT_EQ(orders.size(), 10u);
}

} // namespace

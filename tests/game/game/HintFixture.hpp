#pragma once

#include "Classes/game/HintSprite.hpp"
#include "engine/media/Image.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scheduler.hpp"
#include "tests/game/scene/GlWidgetFixture.hpp"
#include "tests/game/utils/prkit/Vector2dPrinting.hpp"

#include <string>
#include <vector>

namespace hint_test {

/// Hint widgets on a real surface at the game's frame interval (1/60 s): energy images are
/// PNG files of one colour written into the temporary package root, and frames are fixed
/// steps of the director's scheduler.
class GlHintTest : public widgets_test::GlWidgetTest {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        widgets_test::GlWidgetTest::SetUp();
        eng::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    }

    /// Writes a `w` × `h` pixel image of one colour; returns its package-relative name.
    static std::string energy(int w, int h, const eng::Color4B& colour = widgets_test::kGreen) {
        const std::string name = "energy_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        std::vector<unsigned char> pixels;
        for (int i = 0; i < w * h; ++i) {
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        eng::Image* image = eng::create<eng::Image>();
        EXPECT_TRUE(image->initWithRawData(pixels.data(), w, h, true, true));
        EXPECT_TRUE(image->saveToPng(::testing::TempDir() + name));
        return name;
    }

    /// One frame of the director's scheduler.
    static void frame(float dt = kFrame) {
        eng::Director::getInstance()->getScheduler()->update(dt);
    }

    /// Frames until the recharge of `sprite` is over; the number of frames (at most `limit`).
    static int framesToFinish(HintSprite* sprite, float dt = kFrame, int limit = 5000) {
        int frames = 0;
        while (sprite->getInProgress() && frames < limit) {
            frame(dt);
            ++frames;
        }
        return frames;
    }
};

} // namespace hint_test

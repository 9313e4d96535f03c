/*
 * Holds ReflexTriangulate to the results of Triangulate, which serves as the reference. Both tests
 * pass outlines to one comparison helper: the first uses small hand-made shapes, the second the
 * outlines a hint sprite produces while it runs from start to finish. No expected triangles are
 * written down, so a change to both triangulators alike would go unnoticed here.
 */
#include "Classes/utils/prkit/Triangulate.hpp"
#include "bench/hint/ReflexTriangulate.hpp"
#include "tests/game/game/HintFixture.hpp"
#include "tests/game/utils/prkit/Vector2dPrinting.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Outline = std::vector<Vector2d>;
using GlReflexTriangulate = hint_test::GlHintTest;

// the faster road must cut the very same triangles, in the same order, with the same answer
void expectSameAsWritten(const Outline& outline, const std::string& label) {
    // The outputs are compared even when both calls report failure, so whatever was cut before
    // giving up must match too.
    Outline written;
    Outline faster;
    const bool writtenOk = Triangulate::Process(outline, written);
    const bool fasterOk = ReflexTriangulate::Process(outline, faster);
    EXPECT_EQ(fasterOk, writtenOk) << label;
    EXPECT_EQ(faster, written) << label;
}

} // namespace

TEST(ReflexTriangulate, CutsTheTrianglesOfTheWorkedExamples) {
    const struct {
        const char* name;
        Outline outline;
    } cases[] = {
        {"square counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"three collinear points", {{0, 0}, {1, 0}, {2, 0}}},
        {"square with a point in its top side", {{0, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}}},
        {"two points", {{0, 0}, {1, 1}}},
        {"self-intersecting bow tie", {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {"a notch: reflex point inside the first candidate",
         {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}},
    };
    for (const auto& c : cases) {
        expectSameAsWritten(c.outline, c.name);
    }
}

TEST_F(GlReflexTriangulate, CutsTheTrianglesOfEveryOutlineOfAFullRecharge) {
    for (int side : {64, 172}) {
        SCOPED_TRACE(std::to_string(side) + " x " + std::to_string(side));
        // 172 is not a power of two: the polygon's clamp notice is not what this test is about
        ::testing::internal::CaptureStderr();
        HintSprite* sprite = HintSprite::create(energy(side, side).c_str(), {40, 40}, 30.0f);
        ::testing::internal::GetCapturedStderr();
        // The capture of stderr has ended by now, because a failing ASSERT returns from the test
        // at once and would leave it captured.
        ASSERT_NE(sprite, nullptr);
        sprite->start();
        int ticks = 0;
        std::size_t longest = 0;
        while (sprite->getInProgress()) {
            sprite->increase(kFrame);
            ++ticks;
            // The last `increase` can end the progress inside the loop body; for that tick the
            // full rectangle is compared in place of the current polygon.
            const Outline& outline =
                sprite->getInProgress() ? sprite->getCurrentPolygon() : sprite->getFullRect();
            longest = std::max(longest, outline.size());
            expectSameAsWritten(outline, "tick " + std::to_string(ticks));
            // Stops at the first tick that differs, which would otherwise be followed by hundreds
            // of similar reports.
            if (HasFailure()) {
                return;
            }
        }
        // These two checks prove that the loop did real work: a sprite that finished early or
        // produced only short outlines would otherwise pass unnoticed.
        EXPECT_EQ(ticks, 906);
        EXPECT_GE(longest, 230u) << "the largest outlines were among them";
    }
}

/*
 * Steps particle systems through the shared scheduler in fixed sixtieths of a second and compares
 * counts, positions and pixels with values worked out by hand. The first fixture enters a bare
 * scene; a test adds a system to it, steps frames and reads the particles directly. The second
 * draws such a scene offscreen and judges the pixels read back and the number of draw calls.
 * Director, scheduler and autorelease pool are shared by all tests, so each teardown empties its
 * scene and drains the pool.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"
#include "engine/platform/NotificationCenter.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/ParticleExamples.hpp"
#include "engine/scene/ParticleSystemQuad.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"

#include <GLES2/gl2.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace eng::test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Frames as the director runs them: timers and updates, then the pool drains.
void stepFrames(int frames) {
    // The pool is drained inside the loop, so what one update leaves there does not pile up until
    // the whole run ends.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (int i = 0; i < frames; ++i) {
        scheduler->update(kFrame);
        AutoreleasePool::shared().drain();
    }
}

/// A still emitter: particles are born at its origin and stay there for `life` seconds.
RefPtr<ParticleSystemQuad> stillSystem(unsigned int total, float rate, float life) {
    RefPtr<ParticleSystemQuad> system = ParticleSystemQuad::createWithTotalParticles(total);
    system->setEmissionRate(rate);
    system->setLife(life);
    system->setStartSize(4);
    system->setStartColor(Color4F(1, 1, 1, 1));
    system->setEndColor(Color4F(1, 1, 1, 1));
    system->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    return system;
}

/// A running scene for the systems to live in, taken down after each test.
class ParticleSceneTest : public ::testing::Test {
  protected:
    // The scene is entered by hand, since no director loop runs it here. Only systems in an
    // entered scene are updated, so this has to come before any test steps frames.
    void SetUp() override {
        Director::getInstance()->setWinSize({480, 320});
        mScene = Scene::create();
        mScene->onEnter();
    }
    // The scene exits while its children are still attached, then drops them, then goes itself.
    // The final drain frees what those steps left in the pool.
    void TearDown() override {
        mScene->onExit();
        mScene->removeAllChildrenWithCleanup(true);
        mScene = nullptr;
        AutoreleasePool::shared().drain();
    }

    RefPtr<Scene> mScene;
};

using ParticleSystemTest = ParticleSceneTest;

// By hand: 30 a second over 11 frames is 5.5, so 5; 228 over 7 frames is 26.6, so 26; 228 over 10
// frames would be 38 but stops at the total of 20. Fractions must carry from frame to frame: at 30
// a second a frame is worth half a particle, and dropping it would never emit one.
TEST_F(ParticleSystemTest, EmitsAtItsRateUntilTheTotalIsReached) {
    struct Case {
        float rate;
        unsigned int total;
        int frames;
        unsigned int expected;
    };
    // expected = floor(rate × frames / 60), capped by the total; no case sits on a whole
    // number, so float rounding cannot move it
    const Case cases[] = {
        {30, 100, 11, 5}, {228, 500, 7, 26}, {228, 20, 10, 20}, {1000, 500, 5, 83}, {0, 50, 10, 0},
    };
    for (const Case& c : cases) {
        RefPtr<ParticleSystemQuad> system = stillSystem(c.total, c.rate, 100);
        mScene->addChild(system);
        stepFrames(c.frames);
        EXPECT_EQ(system->getParticleCount(), c.expected)
            << "rate " << c.rate << " total " << c.total << " frames " << c.frames;
        mScene->removeChild(system, true);
    }
}

// At 1200 a second one frame is worth 20 particles, so a single frame in the scene fills the total
// of 10, while five frames outside it must give none.
TEST_F(ParticleSystemTest, OnlyARunningSystemIsUpdated) {
    RefPtr<ParticleSystemQuad> system = stillSystem(10, 1200, 100);
    stepFrames(5);
    EXPECT_EQ(system->getParticleCount(), 0u);
    mScene->addChild(system);
    stepFrames(1);
    EXPECT_EQ(system->getParticleCount(), 10u);
}

// One particle is born a frame and lives 15 frames. After 25 frames (0.42 s) emission is on; after
// 35 (0.58 s) it has ended, but the latest particles live; after 50 (0.83 s) the last, due to die
// near 0.75 s, is gone. Each check sits about five frames from a change, so rounding in the summed
// time cannot flip it.
TEST_F(ParticleSystemTest, DurationStopsEmissionAndAutoRemoveTakesTheSystemOffItsParent) {
    for (const bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove ? "auto-remove" : "kept");
        // 0.5 s of emission, each particle lives 0.25 s: the last dies before 0.8 s
        RefPtr<ParticleSystemQuad> system = stillSystem(100, 60, 0.25f);
        system->setDuration(0.5f);
        system->setAutoRemoveOnFinish(autoRemove);
        mScene->addChild(system);

        stepFrames(25);
        EXPECT_TRUE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0u);
        stepFrames(10);
        EXPECT_FALSE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0u) << "live particles outlast the emission";
        EXPECT_EQ(system->getParent(), mScene.get());

        stepFrames(15);
        // The local reference keeps the system alive after auto-remove, so its count and parent
        // can still be read.
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_TRUE(system->isFinished());
        EXPECT_EQ(system->getParent() == nullptr, autoRemove);
        EXPECT_EQ(mScene->getChildrenCount(), autoRemove ? 0u : 1u);
        mScene->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(ParticleSystemTest, StopAndResetAndAForeverDuration) {
    // 90 a second with a life of 0.2 s keeps about 18 particles alive, so the total of 100 never
    // holds emission back.
    RefPtr<ParticleSystemQuad> system = stillSystem(100, 90, 0.2f);
    mScene->addChild(system);
    stepFrames(600);
    EXPECT_TRUE(system->isActive()) << "duration −1 emits forever";
    EXPECT_GT(system->getParticleCount(), 0u);

    system->stopSystem();
    stepFrames(30);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), mScene.get()) << "no auto-remove asked";

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getElapsed(), 0.0f);
    // 5 × 1.5 is 7.5, so 7, and 0.083 s is too short for any to die. Half a particle carried over
    // the reset would make it 8.
    stepFrames(5);
    EXPECT_EQ(system->getParticleCount(), 7u) << "1.5 a frame from an empty start";
}

// One particle is followed for a second: at 1000 a second the first frame emits it, and the total
// of 1 lets no other join. The first case gives y = 100 − 100/2 = 50; the radial one, pushed
// outward along its flight, 100 + 40/2 = 120.
TEST_F(ParticleSystemTest, GravityModeFollowsTheEquationsOfMotion) {
    struct Case {
        const char* name;
        float angle;
        float speed;
        Point gravity;
        float radialAccel;
        Point expected; // after 1 s, from x = v·t + a·t²/2
    };
    const Case cases[] = {
        {"straight up, falling back", 90, 100, {0, -100}, 0, {0, 50}},
        {"sideways, falling", 0, 100, {0, -100}, 0, {100, -50}},
        {"down and left, no gravity", 225, 100, {0, 0}, 0, {-70.7107f, -70.7107f}},
        {"radial push along the flight", 90, 100, {0, 0}, 40, {0, 120}},
    };
    for (const Case& c : cases) {
        RefPtr<ParticleSystemQuad> system = stillSystem(1, 1000, 100);
        system->setAngle(c.angle);
        system->setSpeed(c.speed);
        system->setGravity(c.gravity);
        system->setRadialAccel(c.radialAccel);
        system->setPosition(200, 100);
        mScene->addChild(system);
        stepFrames(60);
        ASSERT_EQ(system->getParticleCount(), 1u) << c.name;
        const Point p = system->getParticleNodePosition(system->getParticles()[0]);
        // stepping at 1/60 s strays from the exact curve by at most |a|·t·dt/2 < 1 point
        EXPECT_NEAR(p.x, c.expected.x, 1.0f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1.0f) << c.name;
        mScene->removeChild(system, true);
    }
}

// The particle starts at (50, 0) and 90 degrees a second bring it to (0, 50) in 60 frames. One
// frame is 1.5 degrees, about 1.3 points along the circle, so the tolerance of 0.5 catches even
// one frame too few or too many.
TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmitter) {
    RefPtr<ParticleSystemQuad> system = stillSystem(1, 1000, 100);
    system->setEmitterMode(ParticleSystem::EmitterMode::Radius);
    system->setStartRadius(50);
    system->setEndRadius(ParticleSystem::kStartRadiusEqualToEndRadius);
    system->setAngle(0);
    system->setRotatePerSecond(90);
    mScene->addChild(system);
    stepFrames(60);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Point p = system->getParticleNodePosition(system->getParticles()[0]);
    EXPECT_NEAR(p.x, 0.0f, 0.5f);
    EXPECT_NEAR(p.y, 50.0f, 0.5f) << "a quarter turn counter-clockwise in one second";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // The seed is set before the first frame, when no particle has been born yet. The lists are
    // compared without tolerance, as both runs take identical steps.
    auto run = [this](std::uint32_t seed) {
        RefPtr<ParticleSystemQuad> system = ParticleFireworks::createWithTotalParticles(200);
        system->setRandomSeed(seed);
        mScene->addChild(system);
        stepFrames(30);
        std::vector<float> values;
        for (const ParticleSystem::Particle& p : system->getParticles()) {
            values.insert(values.end(), {p.position.x, p.position.y, p.size, p.color.g});
        }
        mScene->removeChild(system, true);
        return values;
    };
    const std::vector<float> first = run(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

// Particles are born at (100, 100) + (20, 20) = (120, 120) in the world. Then the parent moves by
// (50, 0) and the emitter by (0, 30): a free particle stays, a relative one goes with the parent
// to (170, 120), and a grouped one takes both moves to (170, 150).
TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    struct Case {
        const char* name;
        ParticleSystem::PositionType type;
        Point expectedShift; // of a particle's world position after both moves
    };
    const Point parentMove(50, 0);
    const Point emitterMove(0, 30);
    const Case cases[] = {
        {"free", ParticleSystem::PositionType::Free, {0, 0}},
        {"relative", ParticleSystem::PositionType::Relative, parentMove},
        {"grouped", ParticleSystem::PositionType::Grouped, parentMove + emitterMove},
    };
    for (const Case& c : cases) {
        RefPtr<Node> parent = Node::create();
        parent->setPosition(100, 100);
        mScene->addChild(parent);
        RefPtr<ParticleSystemQuad> system = stillSystem(3, 1000, 100);
        system->setPositionType(c.type);
        system->setPosition(20, 20);
        parent->addChild(system);
        stepFrames(1);
        // The first frame has filled the total of 3, and their life is 100 s, so index 0 stays the
        // same particle across the moves.
        system->stopSystem();
        ASSERT_EQ(system->getParticleCount(), 3u) << c.name;

        // The node position is in the system's own space, so for a free particle it must cancel
        // both moves that the conversion to world space adds.
        auto worldOfFirst = [&system]() {
            return system->convertToWorldSpace(
                system->getParticleNodePosition(system->getParticles()[0]));
        };
        const Point before = worldOfFirst();
        EXPECT_EQ(before, Point(120, 120)) << c.name;
        parent->setPosition(parent->getPosition() + parentMove);
        system->setPosition(system->getPosition() + emitterMove);
        stepFrames(1);
        const Point shift = worldOfFirst() - before;
        EXPECT_NEAR(shift.x, c.expectedShift.x, 1e-3f) << c.name;
        EXPECT_NEAR(shift.y, c.expectedShift.y, 1e-3f) << c.name;
        mScene->removeChild(parent, true);
    }
}

TEST_F(ParticleSystemTest, FireworksThrowWarmSparksUpThatFallBack) {
    RefPtr<ParticleFireworks> system = ParticleFireworks::createWithTotalParticles(300);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::EmitterMode::Gravity);
    EXPECT_LT(system->getGravity().y, 0.0f);
    EXPECT_EQ(system->getTexture(), nullptr);
    mScene->addChild(system);

    stepFrames(30);
    ASSERT_GT(system->getParticleCount(), 0u);
    for (const ParticleSystem::Particle& p : system->getParticles()) {
        EXPECT_GT(p.position.y, 0.0f) << "early sparks are on their way up";
        EXPECT_GE(p.color.r, p.color.g) << "warm: red leads";
        EXPECT_GE(p.color.g, p.color.b) << "warm: blue least";
    }
    // By now 3 s have passed and emission goes on, so young sparks still rise among the old; one
    // falling spark is enough.
    stepFrames(150);
    const std::vector<ParticleSystem::Particle>& particles = system->getParticles();
    EXPECT_TRUE(std::any_of(particles.begin(), particles.end(),
                            [](const ParticleSystem::Particle& p) { return p.velocity.y < 0; }))
        << "gravity turns sparks back down";
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, TooManyParticlesForOneDrawAreRefused) {
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(ParticleSystemQuad::kMaxParticles + 1),
              nullptr);
    EXPECT_NE(ParticleSystemQuad::createWithTotalParticles(ParticleSystemQuad::kMaxParticles),
              nullptr);
}

/// Draws systems into the offscreen frame over a dark blue background.
class GlParticleSystem : public GlTest {
  protected:
    static constexpr const char* kTextureKey = "particle-test-white";

    void SetUp() override {
        GlTest::SetUp();
        Director::getInstance()->setWinSize(surface().getWindowSize());
        mScene = Scene::create();
        mScene->onEnter();
        const std::vector<unsigned char> white(8 * 8 * 4, 255);
        // RefPtr holds a reference of its own beside the one from new; release gives up the
        // latter, leaving the RefPtr as this function's only hold.
        RefPtr<Image> image = new Image();
        image->release();
        ASSERT_TRUE(image->initWithRawData(white.data(), 8, 8, true, true));
        mTexture = TextureCache::getInstance().addImage(image, kTextureKey);
        ASSERT_NE(mTexture, nullptr);
    }
    // Nodes that use the texture go before its cache entry, since mTexture is a plain pointer and
    // keeps nothing alive.
    void TearDown() override {
        mScene->onExit();
        mScene->removeAllChildrenWithCleanup(true);
        mScene = nullptr;
        AutoreleasePool::shared().drain();
        TextureCache::getInstance().removeTextureForKey(kTextureKey);
    }

    /// The game's find burst: the fireworks preset as the game scene sets it up.
    RefPtr<ParticleFireworks> starBurst(float duration, const Color4B& colour) {
        // Setters after the create call replace the preset's values. The total drops from 1500 to
        // 500, which a 0.8 s burst does not reach: 228 a second give about 182 sparks.
        RefPtr<ParticleFireworks> burst = ParticleFireworks::createWithTotalParticles(1500);
        burst->setTexture(mTexture);
        burst->setAutoRemoveOnFinish(true);
        burst->setEmissionRate(228);
        burst->setEmitterMode(ParticleSystem::EmitterMode::Gravity);
        burst->setTotalParticles(500);
        burst->setPositionType(ParticleSystem::PositionType::Relative);
        burst->setStartSize(8);
        burst->setStartSizeVar(2);
        burst->setLife(1);
        burst->setLifeVar(1);
        burst->setAngle(90);
        burst->setAngleVar(30);
        burst->setGravity(Point(0, -90));
        burst->setRadialAccel(20);
        burst->setRadialAccelVar(50);
        burst->setSpeed(60);
        burst->setSpeedVar(20);
        const Color4F c(colour);
        burst->setStartColor(c);
        burst->setStartColorVar(c);
        burst->setEndColor(c);
        burst->setEndColorVar(c);
        burst->setDuration(duration);
        const Size window = surface().getWindowSize();
        burst->setPosition(window.width / 2, window.height / 2);
        burst->setBlendAdditive(true);
        return burst;
    }

    /// Clears to the background and draws the scene as one frame; returns the pixels.
    std::vector<unsigned char> drawFrame() {
        // The background has no red, so any red comes from the scene, and its half blue shows how
        // the sparks were blended.
        glClearColor(0.0f, 0.0f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawStats::getInstance().beginFrame();
        mScene->visit(AffineTransform::identity());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return frame();
    }

    struct Coverage {
        int lit = 0;       // pixels with any red
        int minBlue = 255; // darkest blue anywhere
    };
    static Coverage coverage(const std::vector<unsigned char>& pixels) {
        Coverage c;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            c.lit += pixels[i] > 0 ? 1 : 0;
            c.minBlue = std::min<int>(c.minBlue, pixels[i + 2]);
        }
        return c;
    }

    RefPtr<Scene> mScene;
    Texture2D* mTexture = nullptr;
};

// Yellow sparks carry no blue, so adding them leaves the background's blue at about 127.
// Premultiplied alpha first scales the background by one minus the spark's alpha: at 150 of 255
// the blue falls to about 0.41 × 127, or 52.
TEST_F(GlParticleSystem, TheBurstIsOneDrawCallAndBlendsAsAsked) {
    for (const bool additive : {true, false}) {
        SCOPED_TRACE(additive ? "additive" : "premultiplied alpha");
        RefPtr<ParticleFireworks> burst = starBurst(0.8f, Color4B(255, 255, 0, 150));
        burst->setBlendAdditive(additive);
        mScene->addChild(burst, static_cast<int>(mScene->getChildrenCount()));
        stepFrames(20);
        // 20 frames emit 76 sparks; the bound of 20 leaves room for those whose varied life has
        // already ended.
        ASSERT_GT(burst->getParticleCount(), 20u);

        const Coverage c = coverage(drawFrame());
        EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 1u);
        EXPECT_GT(c.lit, 50) << "yellow sparks on the frame";
        if (additive) {
            EXPECT_GE(c.minBlue, 127) << "adding light never darkens the background";
        } else {
            EXPECT_LT(c.minBlue, 127) << "alpha blending covers the background";
        }
        mScene->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(GlParticleSystem, NothingIsDrawnWithoutATextureOrParticles) {
    RefPtr<ParticleFireworks> burst = starBurst(0.8f, Color4B(255, 255, 0, 255));
    mScene->addChild(burst);
    EXPECT_EQ(coverage(drawFrame()).lit, 0);
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 0u) << "no particles yet";
    // Ten frames emit about 38 sparks, so the missing texture is what has to stop this second
    // draw.
    stepFrames(10);
    burst->setTexture(nullptr);
    EXPECT_EQ(coverage(drawFrame()).lit, 0);
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 0u) << "no texture";
}

TEST_F(GlParticleSystem, ASpriteDrawnAfterTheBurstStillShows) {
    // the burst draws from GL buffers; a sprite after it passes its vertices from memory
    RefPtr<ParticleFireworks> burst =
        starBurst(ParticleSystem::kDurationInfinity, Color4B(255, 255, 0, 255));
    mScene->addChild(burst);
    Sprite* sprite = Sprite::createWithTexture(mTexture);
    ASSERT_NE(sprite, nullptr);
    sprite->setScale(4);
    sprite->setPosition(40, 40);
    // Order 1 draws the sprite after the burst, so GL state the burst left behind would spoil it.
    mScene->addChild(sprite, 1);
    stepFrames(20);

    const std::vector<unsigned char> pixels = drawFrame();
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 2u);
    // Scene points count up from the bottom, while pixelAt is given rows from the top, so y = 40
    // becomes the window height minus 40, then pixels.
    const float pixelsPerPoint =
        surface().getDrawableSize().height / surface().getWindowSize().height;
    const Color4B centre =
        pixelAt(pixels, static_cast<int>(40 * pixelsPerPoint),
                static_cast<int>((surface().getWindowSize().height - 40) * pixelsPerPoint));
    EXPECT_EQ(centre, Color4B(255, 255, 255, 255));
}

TEST_F(GlParticleSystem, DrawsAgainAfterTheContextIsRecreated) {
    RefPtr<ParticleFireworks> burst =
        starBurst(ParticleSystem::kDurationInfinity, Color4B(255, 255, 0, 255));
    mScene->addChild(burst);
    stepFrames(20);
    ASSERT_GT(coverage(drawFrame()).lit, 0);

    GlTestEnvironment::restoreGraphics();
    // The event is posted once graphics are restored, so whatever answers it has a context to work
    // in. The viewport is state of the context, so it is set again before drawing.
    NotificationCenter::getInstance().postNotification(ParticleSystemQuad::kComeToForegroundEvent);
    const Size drawable = surface().getDrawableSize();
    glViewport(0, 0, static_cast<GLsizei>(drawable.width), static_cast<GLsizei>(drawable.height));
    stepFrames(1);
    const Coverage c = coverage(drawFrame());
    EXPECT_GT(c.lit, 50);
    EXPECT_EQ(DrawStats::getInstance().getCurrentFrameCount(), 1u);
}

} // namespace

} // namespace eng::test

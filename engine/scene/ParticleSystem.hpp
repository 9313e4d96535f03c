#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Texture2D;

/// An emitter of particles: a node that spawns, moves, colours, sizes and retires particles
/// every frame. It simulates only; `ParticleSystemQuad` draws.
///
/// Emission: while active, `emissionRate` particles per second are born, as long as fewer
/// than `totalParticles` are alive; fractions carry over from frame to frame. A particle
/// dies when its life has run out. After `duration` seconds (−1: never) the system stops
/// emitting; with auto-remove set it takes itself off its parent (with clean-up) once its
/// last particle died.
///
/// Every randomised setting is a value and a variance: the particle gets value + variance ×
/// r, r uniform in [−1, 1], drawn from the system's own generator. The generator starts from
/// a fixed seed (settable), so the same settings and frame steps give the same particles.
///
/// Emitter modes:
/// | mode    | a particle moves by                                                        |
/// |---------|----------------------------------------------------------------------------|
/// | Gravity | its start velocity (angle, speed) + gravity + radial and tangential accel. |
/// | Radius  | circling the emitter: radius from start to end, turning degrees per second |
///
/// Position types (where a particle stays when things move after its birth):
/// | type     | moving the emitter node | moving the emitter's parent |
/// |----------|-------------------------|-----------------------------|
/// | Free     | particle stays          | particle stays (world)      |
/// | Relative | particle stays          | particle follows the parent |
/// | Grouped  | particle follows        | particle follows            |
///
/// Angles are in degrees, counter-clockwise from the x axis; spin is in degrees too,
/// clockwise. Positions, sizes, speeds and accelerations are in points (per second).
/// Updated by the scheduler every frame while running (scheduled in init).
class ParticleSystem : public Node {
  public:
    enum class EmitterMode { Gravity, Radius };
    enum class PositionType { Free, Relative, Grouped };

    /// Duration of a system that emits until stopped.
    static constexpr float kDurationInfinity = -1.0f;
    /// End size (or end radius) meaning "the same as at the start".
    static constexpr float kStartSizeEqualToEndSize = -1.0f;
    static constexpr float kStartRadiusEqualToEndRadius = -1.0f;

    /// One live particle. `position` is relative to the emitter's origin at birth;
    /// `birthOrigin` is where that origin was (world or parent space, by position type).
    struct Particle {
        Point position;
        Point birthOrigin;
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // gravity mode
        Point velocity;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        // radius mode (the angle in radians)
        float angle = 0.0f;
        float degreesPerSecond = 0.0f;
        float radius = 0.0f;
        float deltaRadius = 0.0f;
    };

    ParticleSystem();
    ~ParticleSystem() override;
    /// Room for `totalParticles` particles, all settings zero, gravity mode, free position
    /// type, duration forever, active.
    virtual bool initWithTotalParticles(unsigned int totalParticles);

    const char* getClassName() const override { return "ParticleSystem"; }

    /// Emits, moves and retires particles; auto-removes a finished system.
    void update(float dt) override;

    // --- state
    /// True while emitting (until stopped or the duration ran out).
    bool isActive() const { return mActive; }
    /// Stops emitting; live particles go on until their life ends.
    void stopSystem();
    /// Starts again from the beginning: every particle gone, elapsed time 0, active.
    void resetSystem();
    /// True when stopped and no particle is left.
    bool isFinished() const { return !mActive && mParticles.empty(); }
    /// Live particles.
    unsigned int getParticleCount() const { return static_cast<unsigned int>(mParticles.size()); }
    /// The live particles, oldest first except where dead ones were replaced.
    const std::vector<Particle>& getParticles() const { return mParticles; }
    /// Where a live particle is drawn, in the emitter's own space.
    Point getParticleNodePosition(const Particle& particle) const;
    /// Seconds since the system (re)started.
    float getElapsed() const { return mElapsed; }

    /// Restarts the random generator from `seed`.
    void setRandomSeed(std::uint32_t seed);

    // --- settings
    bool isAutoRemoveOnFinish() const { return mAutoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool autoRemove) { mAutoRemoveOnFinish = autoRemove; }
    /// The particle texture; retained. Null draws nothing.
    Texture2D* getTexture() const { return mTexture; }
    virtual void setTexture(Texture2D* texture);
    /// Additive blending (SRC_ALPHA, ONE); otherwise the texture's premultiplied rule.
    bool isBlendAdditive() const { return mBlendAdditive; }
    void setBlendAdditive(bool additive) { mBlendAdditive = additive; }

    EmitterMode getEmitterMode() const { return mEmitterMode; }
    void setEmitterMode(EmitterMode mode) { mEmitterMode = mode; }
    PositionType getPositionType() const { return mPositionType; }
    void setPositionType(PositionType type) { mPositionType = type; }

    /// Seconds of emission, or kDurationInfinity.
    float getDuration() const { return mDuration; }
    void setDuration(float duration) { mDuration = duration; }
    /// Particles per second.
    float getEmissionRate() const { return mEmissionRate; }
    void setEmissionRate(float rate) { mEmissionRate = rate; }
    /// Most particles alive at once. Lowering it retires the newest particles above it.
    unsigned int getTotalParticles() const { return mTotalParticles; }
    virtual void setTotalParticles(unsigned int total);

    /// Spread of the birth position around the emitter's origin.
    const Point& getPosVar() const { return mPosVar; }
    void setPosVar(const Point& variance) { mPosVar = variance; }
    float getLife() const { return mLife; }
    void setLife(float life) { mLife = life; }
    float getLifeVar() const { return mLifeVar; }
    void setLifeVar(float variance) { mLifeVar = variance; }
    float getAngle() const { return mAngle; }
    void setAngle(float degrees) { mAngle = degrees; }
    float getAngleVar() const { return mAngleVar; }
    void setAngleVar(float degrees) { mAngleVar = degrees; }

    float getStartSize() const { return mStartSize; }
    void setStartSize(float size) { mStartSize = size; }
    float getStartSizeVar() const { return mStartSizeVar; }
    void setStartSizeVar(float variance) { mStartSizeVar = variance; }
    /// kStartSizeEqualToEndSize keeps the start size for the whole life.
    float getEndSize() const { return mEndSize; }
    void setEndSize(float size) { mEndSize = size; }
    float getEndSizeVar() const { return mEndSizeVar; }
    void setEndSizeVar(float variance) { mEndSizeVar = variance; }

    const Color4F& getStartColor() const { return mStartColor; }
    void setStartColor(const Color4F& color) { mStartColor = color; }
    const Color4F& getStartColorVar() const { return mStartColorVar; }
    void setStartColorVar(const Color4F& variance) { mStartColorVar = variance; }
    const Color4F& getEndColor() const { return mEndColor; }
    void setEndColor(const Color4F& color) { mEndColor = color; }
    const Color4F& getEndColorVar() const { return mEndColorVar; }
    void setEndColorVar(const Color4F& variance) { mEndColorVar = variance; }

    float getStartSpin() const { return mStartSpin; }
    void setStartSpin(float degrees) { mStartSpin = degrees; }
    float getStartSpinVar() const { return mStartSpinVar; }
    void setStartSpinVar(float degrees) { mStartSpinVar = degrees; }
    float getEndSpin() const { return mEndSpin; }
    void setEndSpin(float degrees) { mEndSpin = degrees; }
    float getEndSpinVar() const { return mEndSpinVar; }
    void setEndSpinVar(float degrees) { mEndSpinVar = degrees; }

    // --- gravity mode
    const Point& getGravity() const { return mGravity; }
    void setGravity(const Point& gravity) { mGravity = gravity; }
    float getSpeed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }
    float getSpeedVar() const { return mSpeedVar; }
    void setSpeedVar(float variance) { mSpeedVar = variance; }
    /// Acceleration away from the emitter's origin (negative: towards it).
    float getRadialAccel() const { return mRadialAccel; }
    void setRadialAccel(float accel) { mRadialAccel = accel; }
    float getRadialAccelVar() const { return mRadialAccelVar; }
    void setRadialAccelVar(float variance) { mRadialAccelVar = variance; }
    /// Acceleration at right angles to the radial one, counter-clockwise.
    float getTangentialAccel() const { return mTangentialAccel; }
    void setTangentialAccel(float accel) { mTangentialAccel = accel; }
    float getTangentialAccelVar() const { return mTangentialAccelVar; }
    void setTangentialAccelVar(float variance) { mTangentialAccelVar = variance; }

    // --- radius mode
    float getStartRadius() const { return mStartRadius; }
    void setStartRadius(float radius) { mStartRadius = radius; }
    float getStartRadiusVar() const { return mStartRadiusVar; }
    void setStartRadiusVar(float variance) { mStartRadiusVar = variance; }
    /// kStartRadiusEqualToEndRadius keeps the start radius.
    float getEndRadius() const { return mEndRadius; }
    void setEndRadius(float radius) { mEndRadius = radius; }
    float getEndRadiusVar() const { return mEndRadiusVar; }
    void setEndRadiusVar(float variance) { mEndRadiusVar = variance; }
    float getRotatePerSecond() const { return mRotatePerSecond; }
    void setRotatePerSecond(float degrees) { mRotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return mRotatePerSecondVar; }
    void setRotatePerSecondVar(float degrees) { mRotatePerSecondVar = degrees; }

  private:
    void emitParticles(float dt);
    void addParticle();
    void advanceParticles(float dt);
    /// The emitter's origin in the space that the position type keeps particles in.
    Point currentOrigin() const;
    /// Uniform in [−1, 1].
    float random11();

    std::vector<Particle> mParticles;
    std::uint32_t mRandomState = 0;
    bool mActive = true;
    bool mAutoRemoveOnFinish = false;
    bool mBlendAdditive = false;
    float mElapsed = 0.0f;
    float mEmitAccumulator = 0.0f;
    RefPtr<Texture2D> mTexture;

    EmitterMode mEmitterMode = EmitterMode::Gravity;
    PositionType mPositionType = PositionType::Free;
    float mDuration = kDurationInfinity;
    float mEmissionRate = 0.0f;
    unsigned int mTotalParticles = 0;
    Point mPosVar;
    float mLife = 0.0f;
    float mLifeVar = 0.0f;
    float mAngle = 0.0f;
    float mAngleVar = 0.0f;
    float mStartSize = 0.0f;
    float mStartSizeVar = 0.0f;
    float mEndSize = 0.0f;
    float mEndSizeVar = 0.0f;
    Color4F mStartColor;
    Color4F mStartColorVar;
    Color4F mEndColor;
    Color4F mEndColorVar;
    float mStartSpin = 0.0f;
    float mStartSpinVar = 0.0f;
    float mEndSpin = 0.0f;
    float mEndSpinVar = 0.0f;

    Point mGravity;
    float mSpeed = 0.0f;
    float mSpeedVar = 0.0f;
    float mRadialAccel = 0.0f;
    float mRadialAccelVar = 0.0f;
    float mTangentialAccel = 0.0f;
    float mTangentialAccelVar = 0.0f;

    float mStartRadius = 0.0f;
    float mStartRadiusVar = 0.0f;
    float mEndRadius = 0.0f;
    float mEndRadiusVar = 0.0f;
    float mRotatePerSecond = 0.0f;
    float mRotatePerSecondVar = 0.0f;
};

} // namespace eng

/*
 * Simulates a pool of particles on the CPU, up to a set total. Each update first emits new
 * particles while the system is active, then ages and moves the living ones, and last removes the
 * node if it is finished and asked to go. A particle draws its random values once, at birth, and
 * stores rates of change per second, so later frames only add rate times dt. Positions are kept
 * relative to the emitter's origin at birth and are shifted to the node's present place when asked
 * for.
 */
#include "engine/scene/ParticleSystem.hpp"

#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// xorshift needs a state that is not zero
constexpr std::uint32_t kDefaultSeed = 0x9E3779B9u;

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

} // namespace

ParticleSystem::ParticleSystem() {
    setRandomSeed(kDefaultSeed);
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(unsigned int totalParticles) {
    if (!Node::init()) {
        return false;
    }
    setTotalParticles(totalParticles);
    scheduleUpdate();
    return true;
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    // Zero would stay zero through each shift and xor, and random11 would return -1 for good.
    mRandomState = seed != 0 ? seed : kDefaultSeed;
}

float ParticleSystem::random11() {
    // One xorshift step; the same seed repeats the same sequence. The result runs from -1 to 1, so
    // a base value plus variance times this spreads evenly to both sides: 90 with variance 20
    // gives 70 to 110.
    mRandomState ^= mRandomState << 13;
    mRandomState ^= mRandomState >> 17;
    mRandomState ^= mRandomState << 5;
    // 24 bits give every float step in [0, 1] exactly
    const float unit = static_cast<float>(mRandomState >> 8) / static_cast<float>(0xFFFFFF);
    return unit * 2.0f - 1.0f;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    mTexture = texture;
}

void ParticleSystem::setTotalParticles(unsigned int total) {
    mTotalParticles = total;
    // Lowering the total drops the particles at the end of the array at once; raising it only
    // reserves room.
    if (mParticles.size() > total) {
        mParticles.resize(total);
    }
    mParticles.reserve(total);
}

// Ends emission only: particles already born live out their time, since update goes on advancing
// them. The dropped fraction keeps a later start from emitting early.
void ParticleSystem::stopSystem() {
    mActive = false;
    mEmitAccumulator = 0.0f;
    if (mDuration != kDurationInfinity) {
        mElapsed = mDuration;
    }
}

void ParticleSystem::resetSystem() {
    mActive = true;
    mElapsed = 0.0f;
    mEmitAccumulator = 0.0f;
    mParticles.clear();
}

// The reference point that decides what particles follow. Free measures in world space, so they
// stay behind when the node or an ancestor moves; Relative measures in the parent's space, so they
// follow the parent but not the node; Grouped has no offset, and they move with the node.
Point ParticleSystem::currentOrigin() const {
    switch (mPositionType) {
    case PositionType::Free:
        return convertToWorldSpace(Point());
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return Point();
}

Point ParticleSystem::getParticleNodePosition(const Particle& particle) const {
    if (mPositionType == PositionType::Grouped) {
        return particle.position;
    }
    // A node that has gone from x 100 to x 130 since the birth gives an offset of -30, which holds
    // the particle where it was born.
    return particle.position + (particle.birthOrigin - currentOrigin());
}

void ParticleSystem::update(float dt) {
    if (mActive) {
        // Emission comes before the duration check, so the frame that passes the end still emits
        // for its full dt.
        emitParticles(dt);
        mElapsed += dt;
        if (mDuration != kDurationInfinity && mElapsed > mDuration) {
            stopSystem();
        }
    }
    advanceParticles(dt);

    if (mAutoRemoveOnFinish && isFinished() && getParent() != nullptr) {
        unscheduleUpdate();
        // Has to stay the last step, as the parent may hold the last reference to this node.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::emitParticles(float dt) {
    if (mEmissionRate <= 0.0f || mParticles.size() >= mTotalParticles) {
        return;
    }
    // counted in particles, not seconds, so whole rates need no division per frame
    mEmitAccumulator += dt * mEmissionRate;
    // The fraction carries over between frames. At 30 per second and a dt of 0.05, the first frame
    // adds 1.5 and emits one particle; the next reaches 2.0 and emits two.
    while (mEmitAccumulator >= 1.0f && mParticles.size() < mTotalParticles) {
        addParticle();
        mEmitAccumulator -= 1.0f;
    }
    if (mParticles.size() >= mTotalParticles) {
        // a full system emits at once when room comes back, without a stored-up burst
        mEmitAccumulator = std::min(mEmitAccumulator, 1.0f);
    }
}

void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, mLife + mLifeVar * random11());
    const float life = p.timeToLive;
    // Turns a total change into a rate over this particle's own life: size 8 to 2 in 3 s is -2 per
    // second. A life of zero gives no change instead of a division by zero.
    auto perSecond = [life](float change) { return life > 0.0f ? change / life : 0.0f; };

    p.position = Point(mPosVar.x * random11(), mPosVar.y * random11());
    p.birthOrigin = currentOrigin();

    const Color4F start(clamp01(mStartColor.r + mStartColorVar.r * random11()),
                        clamp01(mStartColor.g + mStartColorVar.g * random11()),
                        clamp01(mStartColor.b + mStartColorVar.b * random11()),
                        clamp01(mStartColor.a + mStartColorVar.a * random11()));
    const Color4F end(clamp01(mEndColor.r + mEndColorVar.r * random11()),
                      clamp01(mEndColor.g + mEndColorVar.g * random11()),
                      clamp01(mEndColor.b + mEndColorVar.b * random11()),
                      clamp01(mEndColor.a + mEndColorVar.a * random11()));
    p.color = start;
    p.deltaColor = Color4F(perSecond(end.r - start.r), perSecond(end.g - start.g),
                           perSecond(end.b - start.b), perSecond(end.a - start.a));

    p.size = std::max(0.0f, mStartSize + mStartSizeVar * random11());
    // With the sentinel end size the rate is left alone, and the particle is not shrunk towards
    // the sentinel's value.
    if (mEndSize != kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, mEndSize + mEndSizeVar * random11());
        p.deltaSize = perSecond(endSize - p.size);
    }

    p.rotation = mStartSpin + mStartSpinVar * random11();
    const float endSpin = mEndSpin + mEndSpinVar * random11();
    p.deltaRotation = perSecond(endSpin - p.rotation);

    const float angle = (mAngle + mAngleVar * random11()) * kDegreesToRadians;
    if (mEmitterMode == EmitterMode::Gravity) {
        const float speed = mSpeed + mSpeedVar * random11();
        p.velocity = Point(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = mRadialAccel + mRadialAccelVar * random11();
        p.tangentialAccel = mTangentialAccel + mTangentialAccelVar * random11();
    } else {
        p.radius = std::max(0.0f, mStartRadius + mStartRadiusVar * random11());
        if (mEndRadius != kStartRadiusEqualToEndRadius) {
            const float endRadius = std::max(0.0f, mEndRadius + mEndRadiusVar * random11());
            p.deltaRadius = perSecond(endRadius - p.radius);
        }
        p.angle = angle;
        p.degreesPerSecond = mRotatePerSecond + mRotatePerSecondVar * random11();
        // Replaces the position drawn from the position variance, which therefore has no effect in
        // radius mode.
        p.position = Point(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    mParticles.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    std::size_t i = 0;
    while (i < mParticles.size()) {
        Particle& p = mParticles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // order does not matter for drawing additive sparks: fill the hole from the end
            p = mParticles.back();
            mParticles.pop_back();
            // The index stays put, because the particle moved into this slot has not been advanced
            // yet this frame.
            continue;
        }
        if (mEmitterMode == EmitterMode::Gravity) {
            Point radial;
            const float distance = p.position.length();
            // At the exact origin there is no outward direction; radial stays zero and gravity
            // alone accelerates the particle.
            if (distance > 0.0f) {
                radial = p.position / distance;
            }
            // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Point tangential(-radial.y, radial.x);
            const Point accel = radial * p.radialAccel + tangential * p.tangentialAccel + mGravity;
            // The velocity is updated first and the position then moves with the new value, so the
            // order of these two steps affects the path.
            p.velocity += accel * dt;
            p.position += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * kDegreesToRadians * dt;
            p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
            // Recomputed from angle and radius each frame, so rounding errors do not build up in
            // the position itself.
            p.position = Point(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        // Clamped because the last step can overshoot the end colour when dt does not divide the
        // life evenly.
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

} // namespace eng

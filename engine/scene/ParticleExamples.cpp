/*
 * Configures a quad particle system as an endless upward fountain of sparks, with creation and
 * setup split so that a failed setup can return null.
 */
#include "engine/scene/ParticleExamples.hpp"

namespace eng {

ParticleFireworks* ParticleFireworks::createWithTotalParticles(unsigned int totalParticles) {
    auto* system = new ParticleFireworks();
    if (!system->initWithTotalParticles(totalParticles)) {
        // Not autoreleased yet, so a failed object is deleted directly.
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleFireworks::initWithTotalParticles(unsigned int totalParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(totalParticles)) {
        return false;
    }
    setDuration(kDurationInfinity);
    setEmitterMode(EmitterMode::Gravity);
    setPositionType(PositionType::Free);
    // A spark thrown straight up at speed 180 slows by 90 per second: it peaks after about 2 s,
    // some 180 units up, and falls for the remaining 1.5 s of a mean life.
    setGravity(Point(0.0f, -90.0f));
    setAngle(90.0f);
    setAngleVar(20.0f);
    setSpeed(180.0f);
    setSpeedVar(50.0f);
    setRadialAccel(0.0f);
    setRadialAccelVar(0.0f);
    setTangentialAccel(0.0f);
    setTangentialAccelVar(0.0f);
    setPosVar(Point(0.0f, 0.0f));
    // Must come before the emission rate, which divides by it: 350 particles give 100 per second.
    setLife(3.5f);
    setLifeVar(1.0f);
    setStartSize(8.0f);
    setStartSizeVar(2.0f);
    setEndSize(2.0f);
    setEndSizeVar(1.0f);
    setStartSpin(0.0f);
    setStartSpinVar(0.0f);
    setEndSpin(180.0f);
    setEndSpinVar(90.0f);
    setStartColor(Color4F(1.0f, 0.7f, 0.25f, 1.0f));
    setStartColorVar(Color4F(0.0f, 0.2f, 0.2f, 0.1f));
    setEndColor(Color4F(1.0f, 0.25f, 0.05f, 0.2f));
    setEndColorVar(Color4F(0.0f, 0.1f, 0.05f, 0.2f));
    // as many born per second as die: the system stays full once the first sparks fall
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());
    setBlendAdditive(false);
    return true;
}

} // namespace eng

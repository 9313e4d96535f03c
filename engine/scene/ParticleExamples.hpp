#pragma once

#include "engine/scene/ParticleSystemQuad.hpp"

namespace eng {

/// The fireworks preset: a quad particle system in gravity mode that throws warm sparks
/// upwards from its position and lets them fall back, emitting until stopped.
///
/// | setting                       | value                                   |
/// |-------------------------------|-----------------------------------------|
/// | duration                      | forever (kDurationInfinity)             |
/// | emitter mode, position type   | gravity, free                           |
/// | gravity                       | (0, −90)                                |
/// | angle, variance               | 90°, 20° (a fan around straight up)     |
/// | speed, variance               | 180, 50                                 |
/// | radial accel., variance       | 0, 0                                    |
/// | tangential accel., variance   | 0, 0                                    |
/// | position variance             | (0, 0)                                  |
/// | life, variance                | 3.5 s, 1 s                              |
/// | start size, variance          | 8, 2                                    |
/// | end size, variance            | 2, 1 (sparks burn down as they fall)    |
/// | start spin, variance          | 0°, 0°                                  |
/// | end spin, variance            | 180°, 90°                               |
/// | start colour, variance        | (1, 0.7, 0.25, 1), (0, 0.2, 0.2, 0.1)   |
/// | end colour, variance          | (1, 0.25, 0.05, 0.2), (0, 0.1, 0.05, 0.2)|
/// | emission rate                 | total particles / life: a full sky      |
/// | blending                      | the texture's rule (not additive)       |
/// | texture                       | none; set it afterwards                 |
class ParticleFireworks : public ParticleSystemQuad {
  public:
    /// The preset with room for `totalParticles` (autoreleased), or null when that is more
    /// than kMaxParticles.
    static ParticleFireworks* createWithTotalParticles(unsigned int totalParticles);
    bool initWithTotalParticles(unsigned int totalParticles) override;

    const char* getClassName() const override { return "ParticleFireworks"; }
};

} // namespace eng

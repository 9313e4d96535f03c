/*
 * Two plain colour types, one in bytes and one in floats, each convertible to the other. Both
 * conversions are explicit, since going to bytes loses precision. A default colour of either type
 * is fully transparent black.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color4F;

/// A colour of four unsigned bytes: red, green, blue, alpha.
struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Clamps each channel to 0..1 and rounds it.
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    // Only declared here, as the type is still incomplete inside its own body.
    static const Color4B White;
    static const Color4B Black;
};

/// A colour of four floats in 0..1: red, green, blue, alpha.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Maps 255 to exactly 1, and a byte converted to float and back returns unchanged.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

} // namespace eng

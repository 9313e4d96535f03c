/*
 * Draws the sandbox's textures pixel by pixel from small shading functions. Each public method
 * hands `paint` a cache key, a size and a function from pixel centre to colour; `paint` runs that
 * function only when the cache has nothing under the key, then stores the result there. Shapes get
 * smooth edges by turning a signed distance into alpha. The key alone identifies a picture, so two
 * pictures that differ in any way need different keys.
 */
#include "sandbox/SandboxTextures.hpp"

#include "engine/base/Ref.hpp"
#include "engine/media/Image.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace sandbox {

namespace {

// A colour before premultiplying, with components meant for 0 to 1; `paint` clamps them, so a
// shader may overshoot.
struct Rgba {
    float r, g, b, a;
};

/// Paints `width` × `height` pixels (y from the top) into a premultiplied texture cached
/// under `key`; the cached one when it exists.
eng::Texture2D* paint(const std::string& key, int width, int height,
                      const std::function<Rgba(float x, float y)>& shade) {
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    if (eng::Texture2D* cached = cache.textureForKey(key)) {
        return cached;
    }
    // The cast comes first so that the whole product is computed as size_t rather than int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampling at pixel centres keeps shapes symmetric: across 96 pixels the samples run
            // from 0.5 to 95.5, evenly about 48.
            const Rgba c = shade(x + 0.5f, y + 0.5f);
            const float a = std::clamp(c.a, 0.0f, 1.0f);
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Clamping before the multiplication keeps each colour byte at or below the alpha
            // byte, as premultiplied data requires. White at alpha 0.5 gives 127.5, rounded to
            // 128, in all four bytes.
            p[0] = static_cast<unsigned char>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * a * 255));
            p[1] = static_cast<unsigned char>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * a * 255));
            p[2] = static_cast<unsigned char>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * a * 255));
            p[3] = static_cast<unsigned char>(std::lround(a * 255));
        }
    }
    eng::RefPtr<eng::Image> image = eng::create<eng::Image>();
    image->initWithRawData(pixels.data(), width, height, true, true);
    return cache.addImage(image, key);
}

/// Coverage of a shape edge at signed distance `d` (negative inside), one pixel wide.
float coverage(float d) {
    // On the edge itself the result is 0.5; it reaches 1 half a pixel inside and 0 half a pixel
    // outside.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

/// Signed distance to a rounded rectangle centred in a `w` × `h` box.
float roundedRect(float x, float y, float w, float h, float radius) {
    // Offsets from the inner rectangle on whose corners the arcs are centred. For 160 × 48 and
    // radius 14 its half sides are 66 and 10, so the top middle (80, 0) gives qx = -66, qy = 14
    // and a distance of 14 - 14 = 0.
    const float qx = std::fabs(x - w / 2) - (w / 2 - radius);
    const float qy = std::fabs(y - h / 2) - (h / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The colours are not part of the key, so each pair of colours needs a key of its own. The alpha
// of `top` and `bottom` is ignored; the rounded outline alone decides it.
eng::Texture2D* plate(const std::string& key, Rgba top, Rgba bottom) {
    constexpr int kW = 160;
    constexpr int kH = 48;
    return paint(key, kW, kH, [=](float x, float y) {
        const float t = y / kH;
        const float d = roundedRect(x, y, kW, kH, 14.0f);
        // a darker rim two pixels wide
        const float rim = d > -2.5f ? 0.7f : 1.0f;
        return Rgba{(top.r + (bottom.r - top.r) * t) * rim, (top.g + (bottom.g - top.g) * t) * rim,
                    (top.b + (bottom.b - top.b) * t) * rim, coverage(d)};
    });
}

} // namespace

eng::Texture2D* SandboxTextures::backdrop() {
    // Four columns are enough because the shade ignores x.
    return paint("sandbox:backdrop", 4, 64, [](float, float y) {
        const float t = y / 64.0f;
        return Rgba{0.10f + 0.25f * t, 0.12f + 0.10f * t, 0.28f - 0.05f * t, 1.0f};
    });
}

eng::Texture2D* SandboxTextures::badge() {
    constexpr float kSize = 96.0f;
    return paint("sandbox:badge", 96, 96, [](float x, float y) {
        const float r = std::hypot(x - kSize / 2, y - kSize / 2);
        const float d = r - 44.0f;
        const bool ring = r > 34.0f && r < 40.0f;
        // light from the upper left
        const float light = 0.75f + 0.25f * ((kSize - x - y) / kSize);
        // The ring returns before the light is applied, so it keeps one flat colour. The disc's
        // light factor falls along the diagonal: 1.0 at (0, 0), 0.75 in the centre, 0.5 at (96,
        // 96).
        if (ring) {
            return Rgba{1.0f, 0.95f, 0.8f, coverage(d)};
        }
        return Rgba{0.95f * light, 0.55f * light, 0.15f * light, coverage(d)};
    });
}

eng::Texture2D* SandboxTextures::button(bool pressed) {
    return pressed ? plate("sandbox:button-pressed", {0.55f, 0.75f, 1.0f, 1}, {0.3f, 0.5f, 0.9f, 1})
                   : plate("sandbox:button", {0.35f, 0.55f, 0.95f, 1}, {0.15f, 0.3f, 0.7f, 1});
}

eng::Texture2D* SandboxTextures::toggle(bool on) {
    return on ? plate("sandbox:toggle-on", {0.45f, 0.85f, 0.45f, 1}, {0.2f, 0.6f, 0.25f, 1})
              : plate("sandbox:toggle-off", {0.6f, 0.6f, 0.6f, 1}, {0.38f, 0.38f, 0.4f, 1});
}

eng::Texture2D* SandboxTextures::spark() {
    return paint("sandbox:spark", 32, 32, [](float x, float y) {
        const float r = std::hypot(x - 16.0f, y - 16.0f) / 16.0f;
        // The clamp must come before the squaring: in a corner r is about 1.4, and squaring the
        // negative 1 - r would bring back a visible alpha. Halfway out the alpha is 0.5² = 0.25.
        const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        return Rgba{1.0f, 1.0f, 1.0f, a * a};
    });
}

} // namespace sandbox

#pragma once

namespace eng {
class Texture2D;
}

namespace sandbox {

/// The sandbox's pictures, drawn in code so it runs without the application package. Each
/// is made once and kept in the engine's texture cache under a "sandbox:" key (so it
/// reloads after a lost context); the cache owns them.
class SandboxTextures {
  public:
    /// A vertical dusk gradient, to be stretched over the window.
    static eng::Texture2D* backdrop();
    /// A round badge with a ring, 96 × 96.
    static eng::Texture2D* badge();
    /// A rounded button plate, 160 × 48, in a light (`pressed`) or normal shade.
    static eng::Texture2D* button(bool pressed);
    /// The toggle's plate: green when `on`, grey when off.
    static eng::Texture2D* toggle(bool on);
    /// A soft round spark for particles, 32 × 32.
    static eng::Texture2D* spark();
};

} // namespace sandbox

#pragma once

#include "engine/scene/Sprite.hpp"

/// A level tile's sprite: the engine sprite plus a first draw issued at once, outside the
/// engine's drawing pass, when the tile is built.
///
/// `prepare` uses only what every engine sprite has (GL server state, shader program,
/// texture, quad), so the tile applies it to its normal image whatever class that image was
/// made with.
class LevelMenuSprite : public eng::Sprite {
  public:
    const char* getClassName() const override { return "LevelMenuSprite"; }

    /// Draws this sprite's quad once, now.
    void prepare();
    /// Draws `sprite`'s quad once, now, with the current model-view-projection matrix: its
    /// program, its texture (name 0 without one) on unit 0, position, colour and texture
    /// coordinates from the quad (24-byte stride), 4 vertices as a triangle strip; no blend
    /// function is set. Then reads the GL error and the framebuffer status and logs
    /// "OpenGL error 0x0506 in Classes/menu/level/LevelMenuSprite prepare 43" only when the
    /// error is GL_INVALID_FRAMEBUFFER_OPERATION while the framebuffer is complete; other
    /// errors are left alone. A sprite without a program raises the game's assertion and
    /// draws nothing. GL state the engine's state cache tracks is put back afterwards.
    static void prepare(eng::Sprite* sprite);
};

#pragma once

#include <cstddef>

namespace eng {
class Array;
}

/// What the tiled builders show when a strip did not load.
class StripTiles {
  public:
    /// `tiles` when it holds `needed` sprites or more; otherwise a new autoreleased array of
    /// `needed` sprites without a texture, one point square, which draw nothing. A strip of
    /// a damaged package (named once at start) then gives a widget that shows nothing,
    /// instead of ending the game.
    static eng::Array* atLeast(eng::Array* tiles, std::size_t needed);
};

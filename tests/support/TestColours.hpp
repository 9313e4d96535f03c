#pragma once

#include "engine/base/Color.hpp"

namespace eng::test {

/// The colours tests draw with and expect back from the frame.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
/// Transparent black: what a cleared frame holds where nothing was drawn.
constexpr Color4B kClear{0, 0, 0, 0};

} // namespace eng::test

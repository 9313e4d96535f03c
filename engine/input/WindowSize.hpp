#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {

/// The window size in points, as the director last set it from the host. Touches convert
/// window coordinates to drawing coordinates with its height; scenes, layers and menus take
/// it as their size. Zero until set. Main thread only.
class WindowSize {
  public:
    static const Size& get();
    static void set(const Size& points);
};

} // namespace eng

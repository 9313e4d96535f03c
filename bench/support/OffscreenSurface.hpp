#pragma once

namespace eng {
class HostGlue;
}

namespace bench {

/// The process's one offscreen GL surface (SDL's offscreen driver unless the environment names
/// another), opened on the first call at width × height; later calls give that same surface,
/// whatever size they ask. Null when it could not be opened. Never destroyed: the GL driver
/// stays loaded until the process ends.
eng::HostGlue* offscreenSurface(int width, int height);

} // namespace bench

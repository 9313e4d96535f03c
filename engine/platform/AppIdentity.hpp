#pragma once

#include <string>
#include <vector>

namespace eng {

/// Who the application is, as far as the engine needs to know: the names under which it keeps
/// its files and shows its window. The engine knows no application; each one hands its
/// identity over with `set` at start, before the first file is written or window opened.
///
/// Until then a neutral identity ("engine-app", no override variable, title "Engine") is in
/// force, so that the engine's own tests need none. Main thread only.
struct AppIdentity {
    /// A window icon: `width` × `height` RGBA pixels, rows from the top.
    struct Icon {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
        bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    };

    /// One word naming the application in the files it writes (the user store's header).
    std::string name = "engine-app";
    /// Its folder under the per-user data home (`FileUtils::writablePathFromEnvironment`).
    std::string dataFolderName = "engine-app";
    /// The environment variable that names the data directory outright; empty for none.
    std::string dataDirVariable;
    /// The title of its window.
    std::string windowTitle = "Engine";
    /// The icon of its window; empty leaves the system's.
    Icon windowIcon;
    /// An image of the application package (PNG or JPEG, relative to the package root) to
    /// use as the window icon when `windowIcon` is empty; read when the window opens, so the
    /// package root may be set after the identity. Empty for none.
    std::string windowIconFile;

    /// Hands the engine the application's identity; later calls replace it.
    static void set(const AppIdentity& identity);
    /// The identity in force.
    static const AppIdentity& get();
};

} // namespace eng

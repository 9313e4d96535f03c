#pragma once

#include <string>

namespace eng {

/// Tells the person at the screen something that went wrong.
class MessageBox {
  public:
    /// Shows a modal dialog with the title and message when the game runs in a window on a
    /// display, and waits for it to be closed. Without a display (SDL video not started, the
    /// "offscreen" or "dummy" video driver, neither DISPLAY nor WAYLAND_DISPLAY set) or when
    /// the dialog cannot be shown, writes the line "title: message" to stderr instead.
    /// Returns true when a dialog was shown.
    static bool showMessageBox(const std::string& message, const std::string& title);

    /// True when a dialog can be shown now, by the rules above.
    static bool canShowDialog();
};

} // namespace eng

#pragma once

namespace eng {

/// Receives the back key (Escape or Backspace on the desktop, the device's back button).
class BackKeyDelegate {
  public:
    virtual ~BackKeyDelegate() = default;
    virtual void backKeyClicked() = 0;
};

} // namespace eng

#pragma once

#include "engine/base/Color.hpp"

#include <cstdint>

namespace eng {

/// Implemented by nodes that have a colour and an opacity (sprites, labels, rectangles); the
/// fade action works through it.
///
/// The colour is one `Color4B` whose alpha channel is the opacity: `setColor` sets the tint
/// and the opacity together, `setOpacity` changes only the alpha, and `getColor().a` always
/// equals `getOpacity()`.
class RGBAProtocol {
  public:
    virtual ~RGBAProtocol() = default;

    /// 0 transparent .. 255 opaque.
    virtual std::uint8_t getOpacity() const = 0;
    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual Color4B getColor() const = 0;
    virtual void setColor(const Color4B& color) = 0;
};

} // namespace eng

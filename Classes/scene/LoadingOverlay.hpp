#pragma once

#include "Classes/scene/Rectangle.hpp"

/// The dimming rectangle of the loading overlay (see `LoadingUtility`), named in scene dumps
/// so a reviewer sees when the loading overlay is up.
class LoadingOverlay : public Rectangle {
  public:
    /// Filled in `color` over `rect`; autoreleased, or null when the layer cannot be made.
    static LoadingOverlay* create(const eng::Rect& rect, const eng::Color4B& color);

    const char* getClassName() const override { return "LoadingOverlay"; }
    /// The rectangle's colour and solidity, and "up": whether it lies on a target.
    void describe(eng::PropertyWriter& writer) const override;
};

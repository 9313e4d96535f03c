#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/RGBAProtocol.hpp"

namespace eng {

/// A layer filled with one colour, for backgrounds and dimming overlays. The colour is
/// straight (not premultiplied); its alpha is the opacity and blends over what is below.
/// The fill covers the content size (the window, unless created with a size).
class LayerColor : public Layer, public RGBAProtocol {
  public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    const char* getClassName() const override { return "LayerColor"; }

    std::uint8_t getOpacity() const override { return mColor.a; }
    void setOpacity(std::uint8_t opacity) override { mColor.a = opacity; }
    Color4B getColor() const override { return mColor; }
    void setColor(const Color4B& color) override { mColor = color; }

    void draw(const AffineTransform& nodeToWorld) override;

  private:
    Color4B mColor;
};

} // namespace eng

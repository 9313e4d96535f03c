#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/scene/Layer.hpp"

/// A node that draws one axis-aligned rectangle, filled or as a one-unit outline, in a
/// 4-byte colour: the dimming layer behind the overlay menus and the loading overlay.
///
/// After `setRect` the node sits at the rectangle's origin with its size as content size and
/// anchor (0, 0); the corners run (0, 0), (w, 0), (w, h), (0, h) in its own space. The tests
/// `containsPoint` and `containsRect` work on the stored rectangle in the parent's space.
class Rectangle : public eng::Layer {
  public:
    /// Opaque white, filled; autoreleased, or null when the layer cannot be made.
    static Rectangle* create(const eng::Rect& rect);
    /// Filled in `color`.
    static Rectangle* create(const eng::Rect& rect, const eng::Color4B& color);
    /// Filled when `isSolid`, else the outline only.
    static Rectangle* create(const eng::Rect& rect, const eng::Color4B& color, bool isSolid);
    /// The layer's initialisation, then rectangle, anchor, colour and solidity.
    bool init(const eng::Rect& rect, const eng::Color4B& color, bool isSolid);

    const char* getClassName() const override { return "Rectangle"; }
    /// Writes the colour and whether it is filled.
    void describe(eng::PropertyWriter& writer) const override;

    /// The rectangle in the parent's space.
    virtual eng::Rect getRect() const;
    /// Moves and sizes the node to `rect` and sets the corners.
    virtual void setRect(eng::Rect rect);
    virtual bool getIsSolid() const;
    virtual void setIsSolid(bool isSolid);
    /// The drawing colour; a change shows at the next drawing.
    virtual eng::Color4B getColor() const;
    virtual void setColor(const eng::Color4B& color);

    /// The point (parent's space) inside or on an edge of the rectangle.
    bool containsPoint(const eng::Point& point) const;
    /// The rectangles overlap or touch; not only when one holds the other.
    bool containsRect(const eng::Rect& rect) const;

    void draw(const eng::AffineTransform& nodeToWorld) override;

  private:
    eng::Point mCorners[4];
    eng::Rect mRect;
    bool mIsSolid = true;
    eng::Color4B mColor;
};

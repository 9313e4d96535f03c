#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <cstddef>

namespace eng {

/// Immediate drawing of points, lines and polygons in one colour, for nodes that draw
/// shapes (rectangles, overlays, debug marks). Main thread only; needs a current context.
///
/// Coordinates are in the space of the current model-view matrix (MatrixStack): a node
/// loads its world transform before it draws. Every call issues one GL draw and adds 1 to
/// the draw statistics. Colours are straight (not premultiplied) and blended with SRC_ALPHA,
/// ONE_MINUS_SRC_ALPHA. The program is the cached "ShaderPositionUColor".
///
/// State kept between calls: the draw colour (opaque white at start), the line width and the
/// point size, both in points (1 at start).
class DrawPrimitives {
  public:
    /// Takes the program from the shader cache and resets colour, line width and point size.
    /// Call once the default shaders exist, and again after the context was re-created.
    static void init();

    static void setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    static void setDrawColor4F(const Color4F& color);
    static Color4F getDrawColor();
    /// Width of lines and outlines in points (GL may clamp very wide lines).
    static void setLineWidth(float width);
    static float getLineWidth();
    /// Side of the square that a point covers, in points.
    static void setPointSize(float size);

    static void drawPoint(const Point& point);
    static void drawPoints(const Point* points, std::size_t count);
    static void drawLine(const Point& from, const Point& to);
    /// The outline through `vertices`; `closed` joins the last vertex to the first.
    static void drawPoly(const Point* vertices, std::size_t count, bool closed);
    /// The convex polygon through `vertices`, filled with `color` (the draw colour stays).
    static void drawSolidPoly(const Point* vertices, std::size_t count, const Color4F& color);
    /// The outline of the rectangle with opposite corners `origin` and `destination`.
    static void drawRect(const Point& origin, const Point& destination);
    static void drawSolidRect(const Point& origin, const Point& destination, const Color4F& color);
};

} // namespace eng

/*
 * Turns points, lines, polygons and rectangles into single GL draws in one flat colour. The public
 * draw methods build or pass on a vertex array and reach GL through `draw`, which has `prepare`
 * ready the program, matrix, colour and blending first. Draw colour, line width and point size
 * live in one shared `State`; the solid shapes take their colour as an argument and leave the
 * shared one alone.
 */
#include "engine/render/DrawPrimitives.hpp"

#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"

#include <vector>

namespace eng {

namespace {

static_assert(sizeof(Point) == 2 * sizeof(GLfloat), "points go to GL as two packed floats");

struct State {
    // Borrowed from the shader cache, with no reference taken here; null until `init` or the first
    // draw fetches it.
    GLProgram* program = nullptr;
    Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
};

State& state() {
    static State shared;
    return shared;
}

// Readies the program, matrix, colour and blending; false when there is nothing to draw with.
bool prepare(const Color4F& color) {
    State& s = state();
    if (!s.program) {
        s.program = ShaderCache::getInstance().getProgram(ShaderCache::kPositionUColor);
    }
    if (!s.program) {
        return false;
    }
    MatrixStack::getInstance().applyTo(*s.program);
    s.program->setUniformColor(color);
    GLStateCache& cache = GLStateCache::getInstance();
    cache.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cache.enableVertexAttribs(GLStateCache::kVertexAttribPosition);
    return true;
}

void draw(GLenum mode, const Point* vertices, std::size_t count, const Color4F& color) {
    // The vertex checks come first, so an empty call touches no GL state. When `prepare` finds no
    // program, nothing is drawn or counted.
    if (!vertices || count == 0 || !prepare(color)) {
        return;
    }
    if (mode == GL_LINES || mode == GL_LINE_LOOP || mode == GL_LINE_STRIP) {
        // GL takes the width in pixels: 1 point at a content scale of 2 gives 2.
        ENG_GL(glLineWidth(state().lineWidth * ContentScale::get()));
    }
    // With no array buffer bound, GL takes this as a client memory address and reads it during
    // glDrawArrays, so the callers' local arrays need to live only until `draw` returns. Stride 0
    // means tightly packed, which the assertion on `Point` guarantees.
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices));
    ENG_GL(glDrawArrays(mode, 0, static_cast<GLsizei>(count)));
    DrawStats::getInstance().add(1);
}

} // namespace

void DrawPrimitives::init() {
    State& s = state();
    s = State();
    s.program = ShaderCache::getInstance().getProgram(ShaderCache::kPositionUColor);
}

void DrawPrimitives::setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                    std::uint8_t a) {
    state().color = Color4F(Color4B(r, g, b, a));
}

void DrawPrimitives::setDrawColor4F(const Color4F& color) {
    state().color = color;
}

Color4F DrawPrimitives::getDrawColor() {
    return state().color;
}

void DrawPrimitives::setLineWidth(float width) {
    state().lineWidth = width;
}

float DrawPrimitives::getLineWidth() {
    return state().lineWidth;
}

void DrawPrimitives::setPointSize(float size) {
    state().pointSize = size;
}

void DrawPrimitives::drawPoint(const Point& point) {
    drawPoints(&point, 1);
}

void DrawPrimitives::drawPoints(const Point* points, std::size_t count) {
    if (!points || count == 0) {
        return;
    }
    // squares of two triangles: GL ES point sizes need a shader that writes them
    const float h = state().pointSize / 2;
    std::vector<Point> triangles;
    triangles.reserve(count * 6);
    // With a point size of 4, h is 2 and a point at (10, 10) becomes the square from (8, 8) to
    // (12, 12). Its six vertices make two triangles that share the br-tl diagonal.
    for (std::size_t i = 0; i < count; ++i) {
        const Point& p = points[i];
        const Point bl(p.x - h, p.y - h), br(p.x + h, p.y - h), tl(p.x - h, p.y + h),
            tr(p.x + h, p.y + h);
        triangles.insert(triangles.end(), {bl, br, tl, tl, br, tr});
    }
    draw(GL_TRIANGLES, triangles.data(), triangles.size(), state().color);
}

void DrawPrimitives::drawLine(const Point& from, const Point& to) {
    const Point ends[] = {from, to};
    draw(GL_LINES, ends, 2, state().color);
}

void DrawPrimitives::drawPoly(const Point* vertices, std::size_t count, bool closed) {
    draw(closed ? GL_LINE_LOOP : GL_LINE_STRIP, vertices, count, state().color);
}

void DrawPrimitives::drawSolidPoly(const Point* vertices, std::size_t count, const Color4F& color) {
    // Fewer than three vertices enclose no area to fill.
    if (count < 3) {
        return;
    }
    draw(GL_TRIANGLE_FAN, vertices, count, color);
}

void DrawPrimitives::drawRect(const Point& origin, const Point& destination) {
    // The corners follow the perimeter: (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3). Any
    // order that jumps across a diagonal would make the outline cross itself.
    const Point corners[] = {origin, Point(destination.x, origin.y), destination,
                             Point(origin.x, destination.y)};
    drawPoly(corners, 4, true);
}

void DrawPrimitives::drawSolidRect(const Point& origin, const Point& destination,
                                   const Color4F& color) {
    const Point corners[] = {origin, Point(destination.x, origin.y), destination,
                             Point(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

} // namespace eng

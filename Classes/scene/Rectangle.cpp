/*
 * Keeps a rectangle in two forms: `mRect`, in the parent's space, serves the tests, and
 * `mCorners`, in the node's own space, serves `draw`. `setRect` writes both together with position
 * and content size, so it is the call that keeps them in step; moving the node by its position
 * alone leaves `mRect` behind. Colour and solidity are plain fields read at each drawing.
 */
#include "Classes/scene/Rectangle.hpp"

#include "engine/render/DrawPrimitives.hpp"
#include "engine/render/GLServerState.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <cstdio>

namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};

} // namespace

Rectangle* Rectangle::create(const eng::Rect& rect) {
    return create(rect, kWhite, true);
}

Rectangle* Rectangle::create(const eng::Rect& rect, const eng::Color4B& color) {
    return create(rect, color, true);
}

Rectangle* Rectangle::create(const eng::Rect& rect, const eng::Color4B& color, bool isSolid) {
    return eng::create<Rectangle>(rect, color, isSolid);
}

bool Rectangle::init(const eng::Rect& rect, const eng::Color4B& color, bool isSolid) {
    if (!eng::Layer::init()) {
        return false;
    }
    setRect(rect);
    setAnchorPoint(eng::Point(0, 0));
    setColor(color);
    setIsSolid(isSolid);
    return true;
}

void Rectangle::describe(eng::PropertyWriter& writer) const {
    char color[32];
    // The longest text, "255 255 255 255", takes 15 characters and the ending zero, so it fits the
    // 32 bytes.
    std::snprintf(color, sizeof color, "%u %u %u %u", mColor.r, mColor.g, mColor.b, mColor.a);
    writer.writeString("color", color);
    writer.writeBool("isSolid", mIsSolid);
}

eng::Rect Rectangle::getRect() const {
    return mRect;
}

void Rectangle::setRect(eng::Rect rect) {
    mRect = rect;
    const float w = rect.size.width;
    const float h = rect.size.height;
    // The corners start at zero because the origin goes into the position below; adding it here
    // too would count it twice. A rectangle at (10, 20) sized 30 by 40 gets the far corner (30,
    // 40) and the position (10, 20).
    mCorners[0] = eng::Point(0, 0);
    mCorners[1] = eng::Point(w, 0);
    mCorners[2] = eng::Point(w, h);
    mCorners[3] = eng::Point(0, h);
    setPosition(rect.origin);
    setContentSize(rect.size);
}

bool Rectangle::getIsSolid() const {
    return mIsSolid;
}

void Rectangle::setIsSolid(bool isSolid) {
    mIsSolid = isSolid;
}

eng::Color4B Rectangle::getColor() const {
    return mColor;
}

void Rectangle::setColor(const eng::Color4B& color) {
    mColor = color;
}

bool Rectangle::containsPoint(const eng::Point& point) const {
    return mRect.containsPoint(point);
}

bool Rectangle::containsRect(const eng::Rect& rect) const {
    return mRect.intersectsRect(rect);
}

void Rectangle::draw(const eng::AffineTransform& nodeToWorld) {
    eng::enableGLServerState(getGLServerState());
    // The corners are in the node's own space, so its transform has to be loaded before they are
    // drawn.
    eng::MatrixStack::getInstance().load(eng::Mat4::fromAffine(nodeToWorld));
    eng::DrawPrimitives::setLineWidth(1.0f);
    if (mIsSolid) {
        eng::DrawPrimitives::drawSolidPoly(mCorners, 4, eng::Color4F(mColor));
    } else {
        // `drawPoly` takes no colour, so it is set as drawing state first; the filled polygon is
        // handed its colour directly.
        eng::DrawPrimitives::setDrawColor4B(mColor.r, mColor.g, mColor.b, mColor.a);
        eng::DrawPrimitives::drawPoly(mCorners, 4, true);
    }
}

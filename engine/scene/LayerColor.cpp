/*
 * Fills a layer's content rectangle with one uniform colour. Initialisation stores the colour and
 * picks the shader; each draw loads the node's transform before issuing the rectangle and reads
 * colour and size afresh, so a change to either shows on the next draw.
 */
#include "engine/scene/LayerColor.hpp"

#include "engine/render/DrawPrimitives.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/ShaderCache.hpp"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    return eng::create<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return eng::create<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color) {
    if (!Layer::init()) {
        return false;
    }
    mColor = color;
    setShaderProgram(ShaderCache::getInstance().getProgram(ShaderCache::kPositionUColor));
    return true;
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!init(color)) {
        return false;
    }
    // Runs after the shorter init so that this size replaces the one set there.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(const AffineTransform& nodeToWorld) {
    // A fully transparent fill would change no pixel, so the state and matrix work is skipped.
    if (mColor.a == 0) {
        return;
    }
    enableGLServerState(getGLServerState());
    MatrixStack::getInstance().load(Mat4::fromAffine(nodeToWorld));
    const Size& size = getContentSize();
    DrawPrimitives::drawSolidRect(Point(), Point(size.width, size.height), Color4F(mColor));
}

} // namespace eng

/*
 * Keeps a textured quad ready on the CPU and draws it as a strip of four vertices. Each create
 * function runs one initialiser, and those that show a picture end in setting a texture and then a
 * rectangle. The setters store the new state and rebuild the parts of the quad that depend on it:
 * positions from rectangle and content size, texture coordinates from rectangle and texture size,
 * colours from tint and alpha mode. Drawing therefore computes no vertex data: it loads the
 * matrix, skips a quad out of view, and hands the stored vertices to GL.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/render/ContentScale.hpp"
#include "engine/render/DrawStats.hpp"
#include "engine/render/GLCheck.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/render/QuadCulling.hpp"
#include "engine/render/ShaderCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/SpriteFrame.hpp"
#include "engine/scene/SpriteFrameCache.hpp"

#include <cassert>

namespace eng {

namespace {

// Callers spell out the argument types: this picks the overload of the initialiser and passes
// strings and rectangles by reference instead of copying them.
template <class... Args>
Sprite* makeSprite(bool (Sprite::*initialiser)(Args...), Args... args) {
    Sprite* sprite = new Sprite();
    if ((sprite->*initialiser)(args...)) {
        sprite->autorelease();
        return sprite;
    }
    // The object has not been autoreleased at this point, so it is deleted directly and the caller
    // gets null.
    delete sprite;
    return nullptr;
}

Texture2D* textureOfFile(const std::string& filename) {
    return TextureCache::getInstance().addImage(
        FileUtils::getInstance().fullPathForFilename(filename));
}

} // namespace

Sprite* Sprite::create() {
    return eng::create<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite<const std::string&>(&Sprite::initWithFile, filename);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return makeSprite<const std::string&, const Rect&>(&Sprite::initWithFile, filename, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite<Texture2D*>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Default arguments do not apply through a member pointer, so the `rotated` value has to be
    // passed explicitly.
    return makeSprite<Texture2D*, const Rect&, bool>(&Sprite::initWithTexture, texture, rect,
                                                     false);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite<SpriteFrame*>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite<const std::string&>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

// Gives the quad its colours even when no texture follows. The initialisers that take a texture or
// frame call it before they set the picture.
bool Sprite::init() {
    setShaderProgram(ShaderCache::getInstance().getProgram(ShaderCache::kPositionTextureColor));
    updateQuadColor();
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Tested here because the texture's size is read while building the arguments of the next
    // call, before that overload can make its own null test.
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) {
        return false;
    }
    setTexture(texture);
    // The untrimmed size equals the rectangle's size, so nothing is trimmed: a 40 by 20 rectangle
    // gives a quad from (0, 0) to (40, 20).
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    return initWithTexture(textureOfFile(filename));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    return initWithTexture(textureOfFile(filename), rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Refusing null here means an unknown frame name makes creation return null instead of
    // reaching the assertion in `setDisplayFrame`.
    if (!frame || !init()) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().spriteFrameByName(frameName));
}

void Sprite::setTexture(Texture2D* texture) {
    // Stored before the two updates below because both read it: texture coordinates depend on its
    // pixel size, and vertex colours on whether its alpha is premultiplied.
    mTexture = texture;
    mBlendFunc = BlendFunc::forAlpha(texture && texture->hasPremultipliedAlpha());
    updateQuadTexCoords();
    updateQuadColor();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize,
                            const Point& offset) {
    mRect = rect;
    mRectRotated = rotated;
    // The positions are centred in the content size, so it must be set before
    // `updateQuadPositions` reads it.
    setContentSize(untrimmedSize);
    updateQuadPositions(offset);
    updateQuadTexCoords();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // Stops a build with assertions enabled; with them disabled, the test below leaves the sprite
    // showing its previous picture.
    assert(frame && "setDisplayFrame needs a frame: check the frame name and its sheet");
    if (!frame) {
        return;
    }
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(),
                   frame->getOffset());
}

void Sprite::setOpacity(std::uint8_t opacity) {
    // `mColor` keeps the tint unmultiplied, so fading to 0 and back to 255 brings back the exact
    // colour.
    mColor.a = opacity;
    updateQuadColor();
}

void Sprite::setColor(const Color4B& color) {
    // Replaces the alpha as well, so an opacity set earlier is lost unless `color` carries it.
    mColor = color;
    updateQuadColor();
}

void Sprite::updateQuadPositions(const Point& offset) {
    // a trimmed picture sits centred in its untrimmed box, moved by the sheet's offset
    const Size& box = getContentSize();
    // For a box of 100 by 50, a picture of 80 by 40 and an offset of (5, -2), x1 = 10 + 5 = 15 and
    // y1 = 5 - 2 = 3, so the quad ends at (95, 43).
    const float x1 = (box.width - mRect.size.width) / 2 + offset.x;
    const float y1 = (box.height - mRect.size.height) / 2 + offset.y;
    const float x2 = x1 + mRect.size.width;
    const float y2 = y1 + mRect.size.height;
    mQuad.bl.vertices = {x1, y1, 0.0f};
    mQuad.br.vertices = {x2, y1, 0.0f};
    mQuad.tl.vertices = {x1, y2, 0.0f};
    mQuad.tr.vertices = {x2, y2, 0.0f};
}

void Sprite::updateQuadTexCoords() {
    // Without a size in pixels the divisions below would divide by zero. The coordinates stay zero
    // until a later call finds a usable texture.
    if (!mTexture || mTexture->getPixelsWide() == 0 || mTexture->getPixelsHigh() == 0) {
        mQuad.bl.texCoords = mQuad.br.texCoords = mQuad.tl.texCoords = mQuad.tr.texCoords = {};
        return;
    }
    // Points times the scale give pixels, and pixels over the texture size give coordinates from 0
    // to 1. With scale 2, a 256 by 128 texture and a 32 by 16 rectangle at (16, 8), left is 32/256
    // = 0.125 and right is (32 + 64)/256 = 0.375. If rotated, the area is 32 by 64 pixels, so
    // right is 64/256 = 0.25.
    const float c = ContentScale::get();
    const float wide = static_cast<float>(mTexture->getPixelsWide());
    const float high = static_cast<float>(mTexture->getPixelsHigh());
    // a rotated picture covers its size turned on its side in the texture
    const float areaWidth = (mRectRotated ? mRect.size.height : mRect.size.width) * c;
    const float areaHeight = (mRectRotated ? mRect.size.width : mRect.size.height) * c;
    const float left = mRect.origin.x * c / wide;
    const float right = (mRect.origin.x * c + areaWidth) / wide;
    const float top = mRect.origin.y * c / high;
    const float bottom = (mRect.origin.y * c + areaHeight) / high;
    if (mRectRotated) {
        // turned clockwise in the texture: the picture's left edge runs along the area's top
        mQuad.bl.texCoords = {left, top};
        mQuad.br.texCoords = {left, bottom};
        mQuad.tl.texCoords = {right, top};
        mQuad.tr.texCoords = {right, bottom};
    } else {
        // Texture rows count down from the top while the sprite's y goes up, so the lower corners
        // take the larger vertical coordinate.
        mQuad.bl.texCoords = {left, bottom};
        mQuad.br.texCoords = {right, bottom};
        mQuad.tl.texCoords = {left, top};
        mQuad.tr.texCoords = {right, top};
    }
}

void Sprite::updateQuadColor() {
    Color4B color = mColor;
    if (mTexture && mTexture->hasPremultipliedAlpha()) {
        // The product is computed as int, so it cannot overflow a byte before the division: red
        // 200 at alpha 128 gives 25600 / 255 = 100. Alpha itself stays as it is.
        color.r = static_cast<std::uint8_t>(color.r * color.a / 255);
        color.g = static_cast<std::uint8_t>(color.g * color.a / 255);
        color.b = static_cast<std::uint8_t>(color.b * color.a / 255);
    }
    mQuad.bl.colors = mQuad.br.colors = mQuad.tl.colors = mQuad.tr.colors = color;
}

void Sprite::draw(const AffineTransform& nodeToWorld) {
    GLProgram* program = getShaderProgram();
    if (!mTexture || !program) {
        return;
    }
    MatrixStack& matrices = MatrixStack::getInstance();
    // Loaded before the visibility test, which needs the combined matrix for this node.
    matrices.load(Mat4::fromAffine(nodeToWorld));
    // pages of a menu lie beside the window: their sprites would cost a draw call each frame
    if (isQuadOutsideClipVolume(matrices.getMVP(), mQuad)) {
        return;
    }
    // a picture given back while no frame showed it comes back when it shows again: a screen
    // that returns reads only what is in view, the rest as it scrolls in
    if (!mTexture->ensureStorage()) {
        return;
    }
    // GL state is touched only from here on, after the early returns above.
    enableGLServerState(getGLServerState());
    matrices.applyTo(*program);
    GLStateCache& cache = GLStateCache::getInstance();
    cache.bindTexture2D(mTexture->getName());
    cache.blendFunc(mBlendFunc.src, mBlendFunc.dst);
    cache.enableVertexAttribs(GLStateCache::kVertexAttribPosColorTex);
    // The attribute pointers address this object's memory directly, so no buffer may be bound to
    // GL_ARRAY_BUFFER, where GL would take them as offsets. The four vertices must lie in the quad
    // in the order bl, br, tl, tr.
    const auto* first = reinterpret_cast<const unsigned char*>(&mQuad.bl);
    constexpr GLsizei kStride = sizeof(V3F_C4B_T2F);
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                                 first + offsetof(V3F_C4B_T2F, vertices)));
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0 for the shader.
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                                 first + offsetof(V3F_C4B_T2F, colors)));
    ENG_GL(glVertexAttribPointer(GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                                 first + offsetof(V3F_C4B_T2F, texCoords)));
    // The strip makes two triangles, bl-br-tl and br-tl-tr, which share the diagonal.
    ENG_GL(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
    DrawStats::getInstance().add(1);
}

} // namespace eng

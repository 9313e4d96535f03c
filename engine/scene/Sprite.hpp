#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/VertexTypes.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/RGBAProtocol.hpp"

#include <string>

namespace eng {

class SpriteFrame;

/// A node that shows a rectangle of a texture, tinted by its colour, in one draw call.
///
/// The texture rectangle is in points and runs down from the top-left corner of the texture
/// (a rectangle at y = 0 shows the texture's top rows). The content size is the rectangle's
/// size (for a trimmed sheet frame: the untrimmed size). The sprite retains its texture; a
/// texture from a file comes from (and stays in) the texture cache.
///
/// The sprite keeps its quad (`getQuad`: bottom-left, bottom-right, top-left, top-right, in
/// the sprite's own space) up to date on every change, so code that draws it directly with
/// GL reads positions, colours and texture coordinates ready to use. Colours in the quad are
/// premultiplied by the opacity when the texture's colours are premultiplied.
///
/// Drawing uses the cached program "ShaderPositionTextureColor", blending enabled, and the
/// blend factors that `setTexture` chose for the texture (see `BlendFunc::forAlpha`) unless
/// `setBlendFunc` set others since. A sprite without a texture draws nothing.
class Sprite : public Node, public RGBAProtocol {
  public:
    /// An empty sprite (no texture, zero size).
    static Sprite* create();
    /// The whole image of a file (package-relative or full path), through the texture cache.
    static Sprite* create(const std::string& filename);
    /// A rectangle (points) of an image file.
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    /// A rectangle (points, from the texture's top-left) of a texture.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of the sprite-frame cache; null when no frame has that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;

    bool init();
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    const char* getClassName() const override { return "Sprite"; }

    /// The texture shown, or null; retained by the sprite.
    Texture2D* getTexture() const { return mTexture.get(); }
    /// Shows `texture` (the rectangle stays) and sets the blend factors for its alpha.
    virtual void setTexture(Texture2D* texture);
    /// Shows `rect` (points) of the texture; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    /// Shows `rect`, stored turned 90° clockwise when `rotated`, inside an untrimmed picture
    /// of `untrimmedSize` (the content size), offset from its centre by `offset` (points).
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize,
                        const Point& offset = Point());
    const Rect& getTextureRect() const { return mRect; }
    bool isTextureRectRotated() const { return mRectRotated; }
    /// Shows a frame: its texture, rectangle, rotation and trimming.
    void setDisplayFrame(SpriteFrame* frame);

    const BlendFunc& getBlendFunc() const { return mBlendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { mBlendFunc = blendFunc; }

    /// The quad as GL draws it (see the class notes).
    const V3F_C4B_T2F_Quad& getQuad() const { return mQuad; }

    std::uint8_t getOpacity() const override { return mColor.a; }
    void setOpacity(std::uint8_t opacity) override;
    Color4B getColor() const override { return mColor; }
    void setColor(const Color4B& color) override;

    void draw(const AffineTransform& nodeToWorld) override;

  private:
    void updateQuadPositions(const Point& offset);
    void updateQuadTexCoords();
    void updateQuadColor();

    RefPtr<Texture2D> mTexture;
    Rect mRect;
    bool mRectRotated = false;
    BlendFunc mBlendFunc;
    Color4B mColor = Color4B::White;
    V3F_C4B_T2F_Quad mQuad;
};

} // namespace eng

#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

namespace eng {

/// A named picture inside a texture, as a sprite sheet describes it: the texture (retained),
/// the rectangle it occupies and how it was packed.
///
/// Rectangles run down from the top-left corner of the texture. The frame keeps them both in
/// pixels (as the sheet gives them) and in points (pixels divided by the content scale
/// factor at creation). A rotated frame is stored in the texture turned 90° clockwise: its
/// rectangle then gives the size of the picture upright, and the texture area it covers is
/// that size with width and height swapped. A trimmed frame carries its untrimmed size
/// (`getOriginalSize`) and the offset of the trimmed picture's centre from the untrimmed
/// centre (y up).
class SpriteFrame : public Ref {
  public:
    /// A frame covering `rect` (points) of `texture`, not rotated nor trimmed.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    /// A frame from sheet values in pixels.
    static SpriteFrame* createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels,
                                                  bool rotated, const Point& offsetInPixels,
                                                  const Size& originalSizeInPixels);

    bool init(Texture2D* texture, const Rect& rect);
    bool init(Texture2D* texture, const Rect& rectInPixels, bool rotated,
              const Point& offsetInPixels, const Size& originalSizeInPixels);

    /// The texture; the frame retains it.
    Texture2D* getTexture() const { return mTexture.get(); }
    const Rect& getRect() const { return mRect; }
    const Rect& getRectInPixels() const { return mRectInPixels; }
    bool isRotated() const { return mRotated; }
    const Point& getOffset() const { return mOffset; }
    const Point& getOffsetInPixels() const { return mOffsetInPixels; }
    const Size& getOriginalSize() const { return mOriginalSize; }
    const Size& getOriginalSizeInPixels() const { return mOriginalSizeInPixels; }

  private:
    RefPtr<Texture2D> mTexture;
    Rect mRect;
    Rect mRectInPixels;
    bool mRotated = false;
    Point mOffset;
    Point mOffsetInPixels;
    Size mOriginalSize;
    Size mOriginalSizeInPixels;
};

} // namespace eng

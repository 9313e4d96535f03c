/*
 * Describes one picture of a texture in pixels and in points; both creators end in the pixel form
 * of `init`, which alone fills the fields and so keeps the two sets of values in step.
 */
#include "engine/scene/SpriteFrame.hpp"

#include "engine/render/ContentScale.hpp"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return eng::create<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels,
                                                    bool rotated, const Point& offsetInPixels,
                                                    const Size& originalSizeInPixels) {
    return eng::create<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels,
                                    originalSizeInPixels);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    const float c = ContentScale::get();
    // A zero offset and an original size equal to the rectangle's mark the frame as untrimmed.
    return init(texture, Rect(rect.origin * c, rect.size * c), false, Point(), rect.size * c);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                       const Point& offsetInPixels, const Size& originalSizeInPixels) {
    if (!texture) {
        return false;
    }
    const float c = ContentScale::get();
    mTexture = texture;
    mRectInPixels = rectInPixels;
    // With scale 2, 64 by 32 pixels at (20, 10) become 32 by 16 points at (10, 5).
    mRect = Rect(rectInPixels.origin / c, rectInPixels.size / c);
    mRotated = rotated;
    mOffsetInPixels = offsetInPixels;
    mOffset = offsetInPixels / c;
    mOriginalSizeInPixels = originalSizeInPixels;
    mOriginalSize = originalSizeInPixels / c;
    return true;
}

} // namespace eng

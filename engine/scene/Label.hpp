#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/media/TextBitmap.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

namespace eng {

/// A sprite showing one text in a TrueType font, drawn in the label's colour.
///
/// The font is a file's full path and a size in points; the text is rendered by the media
/// font rasteriser at the content scale factor (so it stays sharp on dense screens) into a
/// texture that the label owns. The texture also sits in the texture cache under a key of
/// the label's own, so that it comes back after a context loss; the label takes it out of
/// the cache when it renders anew and when it is destroyed.
///
/// Dimensions (points) fix the box the text is laid out in; a zero width or height takes the
/// text's own. The alignments place the lines across and the block down that box. The
/// content size is the box's size; the anchor point is (0.5, 0.5).
///
/// `setString` renders again only when the text changes. An empty text shows nothing.
class Label : public Sprite {
  public:
    /// A label of `text` in the font at `fontPath` (full path) of `fontSize` points, aligned
    /// left and top in its own size. Null when the font cannot be used.
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize);
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment);

    ~Label() override;
    bool initWithString(const std::string& text, const std::string& fontPath, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment,
                        TextVAlignment vAlignment);

    const char* getClassName() const override { return "Label"; }

    const std::string& getString() const { return mText; }
    /// Shows `text`; renders only when it differs from the current one.
    void setString(const std::string& text);
    const std::string& getFontName() const { return mFontPath; }
    float getFontSize() const { return mFontSize; }
    const Size& getDimensions() const { return mDimensions; }
    void setDimensions(const Size& dimensions);
    TextHAlignment getHorizontalAlignment() const { return mHAlignment; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return mVAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);

  private:
    bool render();
    void dropCachedTexture();

    std::string mText;
    std::string mFontPath;
    float mFontSize = 0.0f;
    Size mDimensions;
    TextHAlignment mHAlignment = TextHAlignment::Left;
    TextVAlignment mVAlignment = TextVAlignment::Top;
    std::string mTextureKey;
};

} // namespace eng

#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/media/TextBitmap.hpp"

#include <optional>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace eng {

/// One TrueType face opened at one pixel size; lays out and rasterises UTF-8 text.
///
/// Layout: lines split on '\n'; the first baseline lies the face's ascender below the top,
/// each next one a line height lower; the block is ascender + descender + (lines − 1) ×
/// line height tall, and as wide as its widest line (advances, kerning and any ink that
/// overhangs them). Pairs are kerned when the face has kerning. Invalid UTF-8 shows as
/// U+FFFD. Text wider or taller than a given box is clipped, not wrapped.
///
/// A damaged face can state any metric. The rasterizer refuses a face whose block metrics
/// are unsound (`damagedMetrics`); a glyph whose advance, bearing or ink width lies beyond
/// `kMaxSide` pixels makes the text that uses it unmeasurable and undrawable (nullopt).
///
/// Fonts are made and owned by FontRasterizer, which caches them; not copyable.
/// Main thread only: rendering reuses the face's glyph slot.
class Font {
  public:
    /// Largest bitmap side rendered, in pixels: what a texture can hold.
    static constexpr int kMaxSide = 16384;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& getPath() const { return mPath; }
    float getPixelSize() const { return mPixelSize; }
    /// Pixels from the top of a line to its baseline.
    int getAscender() const { return mAscender; }
    /// Pixels from the baseline to the bottom of a line (positive).
    int getDescender() const { return mDescender; }
    /// Pixels from one baseline to the next.
    int getLineHeight() const { return mLineHeight; }
    /// True when the face carries a kerning table, used between glyph pairs.
    bool hasKerning() const;

    /// What is wrong with the face's block metrics at this size (a negative ascender or
    /// descender, no height, a line beyond `kMaxSide` pixels); empty when they are sound.
    std::string damagedMetrics() const;

    /// Size in pixels of the laid-out text block (empty text: width 0, one line high);
    /// nullopt when a glyph of the text is damaged.
    std::optional<Size> measureText(const std::string& utf8);
    /// Rasterises `utf8` into a bitmap of `box` pixels (a zero side fits the text), each
    /// line placed by `hAlignment` and the block by `vAlignment`. A bitmap that would exceed
    /// `kMaxSide` pixels on a side comes back empty (0 × 0); nullopt when a glyph of the text
    /// is damaged.
    std::optional<TextBitmap> renderText(const std::string& utf8, const Size& box,
                                         TextHAlignment hAlignment, TextVAlignment vAlignment,
                                         TextPixelFormat format);

  private:
    friend class FontRasterizer;
    struct Line;

    Font(FT_FaceRec_* face, std::string path, float pixelSize);
    std::optional<std::vector<Line>> layout(const std::string& utf8);
    static long long blockWidth(const std::vector<Line>& lines);
    long long blockHeight(std::size_t lineCount) const;

    FT_FaceRec_* mFace;
    std::string mPath;
    float mPixelSize;
    int mAscender = 0;
    int mDescender = 0;
    int mLineHeight = 0;
};

} // namespace eng

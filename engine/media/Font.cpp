/*
 * Turns UTF-8 text into glyph positions and then into a bitmap, through one FreeType face.
 * Measuring and drawing both start from layout, so they agree on line breaks, kerning and widths.
 * Layout keeps only glyph indices and pen positions, because each glyph load overwrites the face's
 * single slot; drawing therefore loads every glyph again. The face must have its size set before a
 * Font is built on it, and the FreeType library must outlive the Font, whose destructor closes the
 * face.
 */
#include "engine/media/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; malformed, overlong and surrogate sequences each become one U+FFFD.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = lead;
        // The smallest code that needs a sequence of this length. The overlong E0 80 80 decodes to
        // 0, which is below 0x800, and so is replaced.
        char32_t minimum = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else if (lead >= 0xE0) {
            // Leads from 0xF5 up also land here and are refused, as they could only encode codes
            // past 0x10FFFF.
            extra = lead <= 0xEF ? 2 : -1, code = lead & 0x0F, minimum = 0x800;
        } else if (lead >= 0xC2) {
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if (lead >= 0x80) {
            // 0x80 to 0xC1: a continuation byte without a lead, or a lead that could only start an
            // overlong pair.
            extra = -1;
        }
        ++i;
        if (extra < 0) {
            out.push_back(kReplacement);
            continue;
        }
        int taken = 0;
        // Stops at the first byte that is no continuation and leaves it unread, so a cut-off
        // sequence costs one replacement and the character after it survives. E2 82 AC runs 0x2,
        // 0x82, 0x20AC.
        while (taken < extra && i < text.size() &&
               (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
            ++i;
            ++taken;
        }
        const bool valid = taken == extra && code >= minimum && code <= 0x10FFFF &&
                           !(code >= 0xD800 && code <= 0xDFFF);
        out.push_back(valid ? code : kReplacement);
    }
    return out;
}

// Positions and spans are kept in 64 bits: a long text in a face with wide glyphs can pass
// the range of an int long before a bitmap is refused for its size.
long long ceilPixels(FT_Pos value) {
    // Rounds towards positive infinity, for negatives too: 65 gives 2 and -65 gives -1. The shift
    // must keep the sign.
    return (static_cast<long long>(value) + 63) >> 6;
}
long long roundPixels(FT_Pos value) {
    // Rounds to the nearest pixel with halves going up: 96 (1.5 pixels) gives 2, -32 gives 0.
    return (static_cast<long long>(value) + 32) >> 6;
}

// Start of a span of `inner` pixels placed inside `outer` pixels by an alignment.
long long alignedStart(long long outer, long long inner, int alignment) {
    if (alignment == 0) {
        return 0;
    }
    const long long room = outer - inner;
    // Room is negative when the content is larger than its box, and the start then lies outside.
    // Flooring keeps centring consistent there: 13 pixels in 10 start at -2, where integer
    // division would give -1.
    return alignment == 1 ? static_cast<long long>(std::floor(double(room) / 2.0)) : room;
}

// A metric beyond a bitmap's side, in 26.6 pixels: no sound face has one.
constexpr FT_Pos kMaxMetric = FT_Pos(Font::kMaxSide) * 64;

bool withinSide(FT_Pos value) {
    return value >= -kMaxMetric && value <= kMaxMetric;
}

// A glyph's advance, bearing and ink width as a face states them; a damaged face can give any.
bool soundGlyph(const FT_GlyphSlotRec_& slot) {
    const FT_Glyph_Metrics& m = slot.metrics;
    return withinSide(slot.advance.x) && withinSide(m.horiBearingX) && m.width >= 0 &&
           m.width <= kMaxMetric;
}

} // namespace

// One laid-out line, without pixels. The origin is where the pen starts; ink that reaches left of
// it is made room for by inkOffset.
struct Font::Line {
    struct Glyph {
        FT_UInt index;
        FT_Pos pen; // 26.6 pixels from the line's origin
    };
    std::vector<Glyph> glyphs;
    long long inkOffset = 0; // pixels the origin lies right of the line's left edge
    long long width = 0;
};

Font::Font(FT_FaceRec_* face, std::string path, float pixelSize)
    : mFace(face), mPath(std::move(path)), mPixelSize(pixelSize) {
    // FreeType states the descender as negative below the baseline, hence the sign change.
    const FT_Size_Metrics& metrics = mFace->size->metrics;
    // clamped into a bitmap's side so that the ints hold them; damagedMetrics judges them
    auto side = [](long long pixels) { return int(std::clamp(pixels, -1LL, kMaxSide + 1LL)); };
    mAscender = side(ceilPixels(metrics.ascender));
    mDescender = side(ceilPixels(-metrics.descender));
    // At least 1, so each baseline lies below the one before even when the face states no height.
    mLineHeight = std::max(side(ceilPixels(metrics.height)), 1);
}

// Works from the face's metrics, not the members, whose clamping has already lost the real values.
std::string Font::damagedMetrics() const {
    const FT_Size_Metrics& metrics = mFace->size->metrics;
    const long long ascender = ceilPixels(metrics.ascender);
    const long long descender = ceilPixels(-metrics.descender);
    const long long lineHeight = ceilPixels(metrics.height);
    const bool sound = ascender >= 0 && descender >= 0 && ascender + descender > 0 &&
                       ascender + descender <= kMaxSide && lineHeight <= kMaxSide;
    if (sound) {
        return std::string();
    }
    // in the face's own units, which every size shares: the damage is named once per face
    return "line metrics out of bounds (ascender " + std::to_string(mFace->ascender) +
           ", descender " + std::to_string(mFace->descender) + ", height " +
           std::to_string(mFace->height) + " in " + std::to_string(mFace->units_per_EM) +
           " units per em)";
}

Font::~Font() {
    FT_Done_Face(mFace);
}

bool Font::hasKerning() const {
    return FT_HAS_KERNING(mFace);
}

std::optional<std::vector<Font::Line>> Font::layout(const std::string& utf8) {
    // Starting with one line makes empty text one line high; a trailing newline likewise adds an
    // empty line.
    std::vector<Line> lines(1);
    FT_UInt previous = 0;
    FT_Pos pen = 0;
    // Both ink bounds start at the origin, so ink that begins right of it does not narrow the
    // line.
    FT_Pos inkLeft = 0;
    FT_Pos inkRight = 0;
    auto finishLine = [&]() {
        Line& line = lines.back();
        // With ink starting at -96 (1.5 pixels left) and the pen ending at 640, the offset is 2
        // and the width 2 + 10 = 12.
        line.inkOffset = ceilPixels(-inkLeft);
        line.width = line.inkOffset + ceilPixels(std::max(pen, inkRight));
    };
    for (char32_t code : decodeUtf8(utf8)) {
        if (code == U'\n') {
            finishLine();
            lines.emplace_back();
            // Zero means no left neighbour, so pairs are not kerned across a line break. It is
            // also the index of a missing glyph, which therefore does not kern with its successor.
            previous = 0;
            pen = inkLeft = inkRight = 0;
            continue;
        }
        const FT_UInt index = FT_Get_Char_Index(mFace, FT_ULong(code));
        if (previous != 0 && FT_HAS_KERNING(mFace)) {
            FT_Vector kerning{};
            if (FT_Get_Kerning(mFace, previous, index, FT_KERNING_DEFAULT, &kerning) == 0) {
                pen += kerning.x;
            }
        }
        if (FT_Load_Glyph(mFace, index, FT_LOAD_DEFAULT) != 0) {
            continue;
        }
        // Must come before the metrics are added to the pen, as one absurd advance would displace
        // the rest of the line.
        if (!soundGlyph(*mFace->glyph)) {
            return std::nullopt;
        }
        const FT_Glyph_Metrics& metrics = mFace->glyph->metrics;
        // A space has no ink and only moves the pen; trailing spaces still count in the width.
        if (metrics.width > 0) {
            inkLeft = std::min(inkLeft, pen + metrics.horiBearingX);
            inkRight = std::max(inkRight, pen + metrics.horiBearingX + metrics.width);
        }
        lines.back().glyphs.push_back({index, pen});
        pen += mFace->glyph->advance.x;
        previous = index;
    }
    finishLine();
    return lines;
}

long long Font::blockWidth(const std::vector<Line>& lines) {
    long long width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    return width;
}

long long Font::blockHeight(std::size_t lineCount) const {
    // Needs at least one line, which layout guarantees; zero would wrap the unsigned subtraction.
    // Ascender 12, descender 4 and line height 18 give 12 + 4 + 36 = 52 for three lines.
    return mAscender + mDescender + static_cast<long long>(lineCount - 1) * mLineHeight;
}

std::optional<Size> Font::measureText(const std::string& utf8) {
    const std::optional<std::vector<Line>> lines = layout(utf8);
    if (!lines) {
        return std::nullopt;
    }
    return Size(float(blockWidth(*lines)), float(blockHeight(lines->size())));
}

std::optional<TextBitmap> Font::renderText(const std::string& utf8, const Size& box,
                                           TextHAlignment hAlignment, TextVAlignment vAlignment,
                                           TextPixelFormat format) {
    const std::optional<std::vector<Line>> laidOut = layout(utf8);
    if (!laidOut) {
        return std::nullopt;
    }
    const std::vector<Line>& lines = *laidOut;
    const long long textHeight = blockHeight(lines.size());
    // A fractional box side is rounded up, so 99.2 becomes 100 pixels.
    const double width = box.width > 0 ? std::ceil(double(box.width)) : double(blockWidth(lines));
    const double height = box.height > 0 ? std::ceil(double(box.height)) : double(textHeight);
    TextBitmap out;
    out.format = format;
    // Tested as doubles before the conversion to int, which a huge or infinite side would
    // overflow.
    if (!(width <= kMaxSide && height <= kMaxSide)) {
        return out;
    }
    out.width = int(width);
    out.height = int(height);

    // One byte of coverage per pixel, whatever the output format; colour is added at the end.
    std::vector<unsigned char> coverage(std::size_t(out.width) * out.height, 0);
    const long long top = alignedStart(out.height, textHeight, int(vAlignment));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const long long baseline = top + mAscender + static_cast<long long>(i) * mLineHeight;
        const long long origin =
            alignedStart(out.width, line.width, int(hAlignment)) + line.inkOffset;
        for (const Line::Glyph& glyph : line.glyphs) {
            if (FT_Load_Glyph(mFace, glyph.index, FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_GlyphSlot slot = mFace->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            // The blend below reads one byte per pixel, so bitmaps in other layouts, such as one
            // bit per pixel, are skipped.
            if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
                continue;
            }
            const long long left = origin + roundPixels(glyph.pen) + slot->bitmap_left;
            // bitmap_top counts upwards from the baseline while rows count down: baseline 12 and
            // top 9 start at row 3.
            const long long rowTop = baseline - slot->bitmap_top;
            // The pitch can exceed the width through padding, so rows are stepped by it and not by
            // the width.
            const int pitch = std::abs(bitmap.pitch);
            for (int r = 0; r < int(bitmap.rows); ++r) {
                const long long y = rowTop + r;
                // Clipping is per pixel, since a glyph may lie partly or wholly outside the box.
                if (y < 0 || y >= out.height) {
                    continue;
                }
                // a negative pitch stores the rows bottom-up
                const int sourceRow = bitmap.pitch >= 0 ? r : int(bitmap.rows) - 1 - r;
                const unsigned char* source = bitmap.buffer + std::size_t(sourceRow) * pitch;
                for (int c = 0; c < int(bitmap.width); ++c) {
                    const long long x = left + c;
                    if (x < 0 || x >= out.width || source[c] == 0) {
                        continue;
                    }
                    // overlapping glyphs (kerned pairs) combine as "over", never wrap past 255
                    unsigned char& target = coverage[std::size_t(y) * out.width + x];
                    // Two coverages of 128 give 256 - 64 = 192.
                    target = static_cast<unsigned char>(target + source[c] -
                                                        (target * source[c] + 127) / 255);
                }
            }
        }
    }
    if (format == TextPixelFormat::Alpha8) {
        out.pixels = std::move(coverage);
        return out;
    }
    // Coverage goes into all four channels, which is white with premultiplied alpha: 128 becomes
    // 128, 128, 128, 128.
    out.pixels.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        std::fill_n(out.pixels.begin() + long(i * 4), 4, coverage[i]);
    }
    return out;
}

} // namespace eng

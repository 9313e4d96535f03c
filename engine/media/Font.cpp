#include "engine/media/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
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
        char32_t minimum = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else if (lead >= 0xE0) {
            extra = lead <= 0xEF ? 2 : -1, code = lead & 0x0F, minimum = 0x800;
        } else if (lead >= 0xC2) {
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if (lead >= 0x80) {
            extra = -1;
        }
        ++i;
        if (extra < 0) {
            out.push_back(kReplacement);
            continue;
        }
        int taken = 0;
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

int ceilPixels(FT_Pos value) {
    return int((value + 63) >> 6);
}
int roundPixels(FT_Pos value) {
    return int((value + 32) >> 6);
}

// Start of a span of `inner` pixels placed inside `outer` pixels by an alignment.
int alignedStart(int outer, int inner, int alignment) {
    if (alignment == 0) {
        return 0;
    }
    const int room = outer - inner;
    return alignment == 1 ? int(std::floor(room / 2.0)) : room;
}

} // namespace

struct Font::Line {
    struct Glyph {
        FT_UInt index;
        FT_Pos pen; // 26.6 pixels from the line's origin
    };
    std::vector<Glyph> glyphs;
    int inkOffset = 0; // pixels the origin lies right of the line's left edge
    int width = 0;
};

Font::Font(FT_FaceRec_* face, std::string path, float pixelSize)
    : mFace(face), mPath(std::move(path)), mPixelSize(pixelSize) {
    const FT_Size_Metrics& metrics = mFace->size->metrics;
    mAscender = ceilPixels(metrics.ascender);
    mDescender = ceilPixels(-metrics.descender);
    mLineHeight = std::max(ceilPixels(metrics.height), 1);
}

Font::~Font() {
    FT_Done_Face(mFace);
}

bool Font::hasKerning() const {
    return FT_HAS_KERNING(mFace);
}

std::vector<Font::Line> Font::layout(const std::string& utf8) {
    std::vector<Line> lines(1);
    FT_UInt previous = 0;
    FT_Pos pen = 0;
    FT_Pos inkLeft = 0;
    FT_Pos inkRight = 0;
    auto finishLine = [&]() {
        Line& line = lines.back();
        line.inkOffset = ceilPixels(-inkLeft);
        line.width = line.inkOffset + ceilPixels(std::max(pen, inkRight));
    };
    for (char32_t code : decodeUtf8(utf8)) {
        if (code == U'\n') {
            finishLine();
            lines.emplace_back();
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
        const FT_Glyph_Metrics& metrics = mFace->glyph->metrics;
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

int Font::blockWidth(const std::vector<Line>& lines) {
    int width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    return width;
}

int Font::blockHeight(std::size_t lineCount) const {
    return mAscender + mDescender + int(lineCount - 1) * mLineHeight;
}

Size Font::measureText(const std::string& utf8) {
    const std::vector<Line> lines = layout(utf8);
    return Size(float(blockWidth(lines)), float(blockHeight(lines.size())));
}

TextBitmap Font::renderText(const std::string& utf8, const Size& box, TextHAlignment hAlignment,
                            TextVAlignment vAlignment, TextPixelFormat format) {
    const std::vector<Line> lines = layout(utf8);
    const int textHeight = blockHeight(lines.size());
    const float width = box.width > 0 ? std::ceil(box.width) : float(blockWidth(lines));
    const float height = box.height > 0 ? std::ceil(box.height) : float(textHeight);
    TextBitmap out;
    out.format = format;
    if (!(width <= kMaxSide && height <= kMaxSide)) {
        return out;
    }
    out.width = int(width);
    out.height = int(height);

    std::vector<unsigned char> coverage(std::size_t(out.width) * out.height, 0);
    const int top = alignedStart(out.height, textHeight, int(vAlignment));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const int baseline = top + mAscender + int(i) * mLineHeight;
        const int origin = alignedStart(out.width, line.width, int(hAlignment)) + line.inkOffset;
        for (const Line::Glyph& glyph : line.glyphs) {
            if (FT_Load_Glyph(mFace, glyph.index, FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_GlyphSlot slot = mFace->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
                continue;
            }
            const int left = origin + roundPixels(glyph.pen) + slot->bitmap_left;
            const int rowTop = baseline - slot->bitmap_top;
            const int pitch = std::abs(bitmap.pitch);
            for (int r = 0; r < int(bitmap.rows); ++r) {
                const int y = rowTop + r;
                if (y < 0 || y >= out.height) {
                    continue;
                }
                // a negative pitch stores the rows bottom-up
                const int sourceRow = bitmap.pitch >= 0 ? r : int(bitmap.rows) - 1 - r;
                const unsigned char* source = bitmap.buffer + std::size_t(sourceRow) * pitch;
                for (int c = 0; c < int(bitmap.width); ++c) {
                    const int x = left + c;
                    if (x < 0 || x >= out.width || source[c] == 0) {
                        continue;
                    }
                    // overlapping glyphs (kerned pairs) combine as "over", never wrap past 255
                    unsigned char& target = coverage[std::size_t(y) * out.width + x];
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
    out.pixels.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        std::fill_n(out.pixels.begin() + long(i * 4), 4, coverage[i]);
    }
    return out;
}

} // namespace eng

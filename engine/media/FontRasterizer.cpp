/*
 * Finds or opens the Font for a path and size, then has it measure or draw text. Both rasterize
 * and measure go through getFont, so they share the cache and its checks. Each failure passes
 * through fail, which stores the message and notes whether it has occurred before.
 */
#include "engine/media/FontRasterizer.hpp"

#include "engine/platform/FileUtils.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <utility>

namespace eng {

namespace {

// Shared by rasterize and measure, so the same damage gives the same text and counts as one
// reason.
std::string damagedGlyphs(const std::string& fullPath) {
    return "damaged font " + fullPath + ": a glyph of the text has metrics beyond a bitmap";
}

} // namespace

FontRasterizer::FontRasterizer() {
    // A constructor cannot return failure, so the null library is kept and getFont reports it on
    // each call.
    if (FT_Init_FreeType(&mLibrary) != 0) {
        mLibrary = nullptr;
    }
}

FontRasterizer::~FontRasterizer() {
    // faces belong to the library: close them first
    mFonts.clear();
    if (mLibrary != nullptr) {
        FT_Done_FreeType(mLibrary);
    }
}

FontRasterizer& FontRasterizer::getInstance() {
    static FontRasterizer instance;
    return instance;
}

Font* FontRasterizer::getFont(const std::string& fullPath, float pixelSize) {
    if (mLibrary == nullptr) {
        fail("FreeType could not be initialised");
        return nullptr;
    }
    // Written as a negation so that NaN is refused too; the upper bound keeps the product with 64
    // small enough to convert.
    if (!(pixelSize > 0.0f && pixelSize <= float(Font::kMaxSide))) {
        fail("font size out of range for " + fullPath);
        return nullptr;
    }
    // sizes are kept in FreeType's 1/64 pixel units, so 12 and 12.001 share a face
    const FT_F26Dot6 size = FT_F26Dot6(std::lround(pixelSize * 64.0f));
    // The newline separates path from number: without it, "a1" at 2 and "a" at 12 would share a
    // key.
    const std::string key = fullPath + '\n' + std::to_string(size);
    auto found = mFonts.find(key);
    if (found != mFonts.end()) {
        return found->second.get();
    }
    // FreeType's own open would wait forever on a FIFO: only a regular file goes to it
    FT_Face face = nullptr;
    const FT_Error opened = FileUtils::getInstance().isFileExist(fullPath)
                                ? FT_New_Face(mLibrary, fullPath.c_str(), 0, &face)
                                : FT_Err_Cannot_Open_Resource;
    if (opened != 0) {
        fail(opened == FT_Err_Cannot_Open_Resource
                 ? "font file not found or unreadable: " + fullPath
                 : "not a usable font file: " + fullPath);
        return nullptr;
    }
    // 72 dpi makes one point one pixel, so the size given is the em size in pixels
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
        // No Font owns the face yet, so it is closed by hand; from the next step on the Font's
        // destructor does it.
        FT_Done_Face(face);
        fail("font cannot be set to that size: " + fullPath);
        return nullptr;
    }
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not. The Font gets the rounded size, the one its face really has.
    std::unique_ptr<Font> font(new Font(face, fullPath, float(size) / 64.0f));
    const std::string damage = font->damagedMetrics();
    if (!damage.empty()) {
        fail("damaged font " + fullPath + ": " + damage);
        // Leaving here destroys the Font, which closes the face, and nothing enters the cache.
        return nullptr;
    }
    // Taken before the move empties the unique_ptr. The map holds pointers, so later insertions do
    // not move the Font.
    Font* result = font.get();
    mFonts.emplace(key, std::move(font));
    return result;
}

bool FontRasterizer::rasterize(const std::string& text, const TextDefinition& definition,
                               TextBitmap& out, TextPixelFormat format) {
    out = TextBitmap();
    out.format = format;
    Font* font = getFont(definition.fontPath, definition.fontSize);
    if (font == nullptr) {
        return false;
    }
    const std::optional<Size> extent = font->measureText(text);
    if (!extent) {
        fail(damagedGlyphs(definition.fontPath));
        return false;
    }
    const float width =
        definition.dimensions.width > 0 ? definition.dimensions.width : extent->width;
    const float height =
        definition.dimensions.height > 0 ? definition.dimensions.height : extent->height;
    // renderText would return an empty bitmap for such a size; testing first turns it into a
    // failure with a message.
    if (!(width <= float(Font::kMaxSide) && height <= float(Font::kMaxSide))) {
        fail("text bitmap larger than a texture can hold");
        return false;
    }
    std::optional<TextBitmap> bitmap = font->renderText(
        text, definition.dimensions, definition.hAlignment, definition.vAlignment, format);
    if (!bitmap) {
        fail(damagedGlyphs(definition.fontPath));
        return false;
    }
    out = std::move(*bitmap);
    return true;
}

bool FontRasterizer::measure(const std::string& text, const std::string& fullPath, float pixelSize,
                             Size& out) {
    Font* font = getFont(fullPath, pixelSize);
    if (font == nullptr) {
        return false;
    }
    const std::optional<Size> extent = font->measureText(text);
    if (!extent) {
        fail(damagedGlyphs(fullPath));
        return false;
    }
    // Written only on success, so a failed call leaves the caller's value as it was.
    out = *extent;
    return true;
}

void FontRasterizer::fail(std::string reason) {
    // The insertion reports whether the reason is new, and must precede the move that takes the
    // string.
    mLastErrorIsNew = mFailures.insert(reason).second;
    mLastError = std::move(reason);
}

void FontRasterizer::purgeCache() {
    // Font pointers handed out earlier dangle after this. Recorded failures stay, so an old reason
    // is still not new.
    mFonts.clear();
}

} // namespace eng

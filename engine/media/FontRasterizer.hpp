#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/media/Font.hpp"
#include "engine/media/TextBitmap.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

struct FT_LibraryRec_;

namespace eng {

/// Opens TrueType fonts with FreeType, caches them by file and pixel size, and turns text
/// definitions into label bitmaps.
///
/// The rasterizer owns its FreeType library and every Font it hands out: a returned Font*
/// stays valid until `purgeCache` or the rasterizer's destruction. Failures (a missing file,
/// a file that is no font, a size that is not positive, a damaged face: see Font) return null
/// or false and leave a message in `getLastError`; they are not cached, so a font file that
/// appears later loads.
/// Main thread only.
class FontRasterizer {
  public:
    FontRasterizer();
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    /// The process-wide rasterizer that labels use.
    static FontRasterizer& getInstance();

    /// The font at `fullPath` opened at `pixelSize`, from the cache when already open.
    Font* getFont(const std::string& fullPath, float pixelSize);
    /// Rasterises `text` as `definition` says into `out`; false (and `out` empty) on failure.
    bool rasterize(const std::string& text, const TextDefinition& definition, TextBitmap& out,
                   TextPixelFormat format = TextPixelFormat::Rgba8888);
    /// The text block's size in pixels; false when the font cannot be opened or is damaged.
    bool measure(const std::string& text, const std::string& fullPath, float pixelSize, Size& out);

    /// Closes every cached font.
    void purgeCache();
    std::size_t getCachedFontCount() const { return mFonts.size(); }
    /// Why the last failing call failed.
    const std::string& getLastError() const { return mLastError; }
    /// True when no earlier call of this rasterizer failed for the same reason: a damaged or
    /// missing font fails every label drawn with it, and each reason is named once.
    bool isLastErrorNew() const { return mLastErrorIsNew; }

  private:
    void fail(std::string reason);

    FT_LibraryRec_* mLibrary = nullptr;
    std::map<std::string, std::unique_ptr<Font>> mFonts;
    std::string mLastError;
    bool mLastErrorIsNew = false;
    std::set<std::string> mFailures;
};

} // namespace eng

#pragma once
// The game's TTF as a Cairo font face, shared by every drawing job (Cairo locks the FreeType
// face around its own use of it).

#include <cairo.h>
#include <filesystem>

namespace ui {

/// A Cairo font face loaded from a TTF file. Holds one reference to the face; Cairo keeps
/// its own references for scaled fonts it caches, and the FreeType face is freed with the
/// last of them.
class FontFace {
  public:
    /// Loads the font; throws std::runtime_error when the file cannot be read as a font.
    explicit FontFace(const std::filesystem::path& ttfPath);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The face to pass to cairo_set_font_face; valid while this object lives.
    cairo_font_face_t* face() const { return mCairoFace; }

  private:
    cairo_font_face_t* mCairoFace = nullptr;
};

} // namespace ui

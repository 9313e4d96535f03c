#include "ui/FontFace.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <mutex>
#include <stdexcept>

namespace ui {

namespace {

// FreeType's library object must not be used by two threads at once when faces are opened
// or closed; one lives for the process so that faces Cairo frees late still find it.
std::mutex& libraryMutex() {
    static std::mutex mutex;
    return mutex;
}

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw std::runtime_error("FontFace: FreeType could not start");
        }
        return created;
    }();
    return lib;
}

void releaseFace(void* face) {
    std::lock_guard<std::mutex> lock(libraryMutex());
    FT_Done_Face(static_cast<FT_Face>(face));
}

const cairo_user_data_key_t kFaceKey{};

} // namespace

FontFace::FontFace(const std::filesystem::path& ttfPath) {
    FT_Face face = nullptr;
    {
        std::lock_guard<std::mutex> lock(libraryMutex());
        if (FT_New_Face(library(), ttfPath.string().c_str(), 0, &face) != 0) {
            throw std::runtime_error("FontFace: cannot load font " + ttfPath.string());
        }
    }
    mCairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(mCairoFace, &kFaceKey, face, releaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(mCairoFace);
        releaseFace(face);
        throw std::runtime_error("FontFace: cairo could not take the font");
    }
}

FontFace::~FontFace() {
    cairo_font_face_destroy(mCairoFace);
}

} // namespace ui

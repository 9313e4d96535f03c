/*
 * Encodes 8-bit RGB or RGBA pixels to a file through libpng. The arguments are checked before the
 * file is opened, since "wb" empties an existing one. The libpng structs are freed by hand on
 * every exit after their creation, while the file closes itself.
 */
#include "engine/media/PngWriter.hpp"

#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

namespace eng {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool PngWriter::write(const std::string& path, const unsigned char* pixels, int width, int height,
                      int channels) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The row offset is computed in size_t because int would overflow on large pictures: 20000
        // × 30000 RGBA pixels take 2.4 billion bytes.
        rows[y] = const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * width * channels);
    }
    // libpng reports write errors by longjmp; nothing with a destructor is created below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing here brings out a late write error, such as a full disk, which the closer would
    // drop with the result of fclose.
    return std::fflush(file.get()) == 0;
}

} // namespace eng

/*
 * Lays the package's PNG files out in a labelled grid, reading them back from disk, so
 * buildInterface must have written them first. The picture list comes from interfaceImageNames,
 * and the sheet is saved only after every picture has loaded.
 */
#include "common/Canvas.hpp"
#include "ui/FontFace.hpp"
#include "ui/Interface.hpp"
#include "ui/Paint.hpp"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// A grid step is kCell wide and kCell + kLabel high, with the label strip below the picture.
constexpr int kCell = 340, kLabel = 34, kColumns = 4, kPad = 12;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares may overshoot the right and bottom edges; the clip trims them.
    for (int j = 0; j * 16 < h; ++j) {
        for (int i = 0; i * 16 < w; ++i) {
            const double v = ((i + j) % 2 == 0) ? 0.82 : 0.62;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 16, y + j * 16, 16, 16);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

} // namespace

void writeContactSheet(const std::filesystem::path& packageDir,
                       const std::filesystem::path& fontPath,
                       const std::filesystem::path& outputPng) {
    const FontFace font(fontPath);
    const std::vector<std::string> names = interfaceImageNames();
    // Rounds up so a partly filled last row gets its space: 15 names in 4 columns give 4 rows.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    pkg::Canvas sheet(kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_paint(cr);
    for (size_t i = 0; i < names.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
        const std::string path = (packageDir / names[i]).string();
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            // Cairo reports a failed load through an error surface, not a null pointer, and that
            // surface is released before throwing.
            cairo_surface_destroy(image);
            throw std::runtime_error("contact sheet: cannot read " + path);
        }
        const double iw = cairo_image_surface_get_width(image);
        const double ih = cairo_image_surface_get_height(image);
        const double room = kCell - 2 * kPad;
        // The 1.0 keeps small pictures at their own size. A 480 x 270 picture in the 316 pixel
        // room gets k = 0.658 and becomes 316 x 177.75, centred vertically.
        const double k = std::min({1.0, room / iw, room / ih});
        const double ox = x + kPad + (room - iw * k) / 2, oy = y + kPad + (room - ih * k) / 2;
        checkerboard(cr, ox, oy, iw * k, ih * k);
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);
        const std::string label = names[i] + "  " + std::to_string(static_cast<int>(iw)) + "x" +
                                  std::to_string(static_cast<int>(ih));
        cairo_set_font_face(cr, font.face());
        cairo_set_font_size(cr, 16);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x + kPad, y + kCell + kLabel * 0.4);
        cairo_show_text(cr, label.c_str());
    }
    pkg::writeFile(outputPng, sheet.encodePng());
}

} // namespace ui

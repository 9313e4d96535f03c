#include "Preview.hpp"

#include "ImageDecode.hpp"
#include "ThreadPool.hpp"
#include "common/Output.hpp"

#include <algorithm>
#include <stdexcept>

namespace pkg {

namespace {

Canvas readPicture(const PreviewInput& input, const std::string& archive,
                   const std::string& entry) {
    const auto bytes = readEncryptedArchive(input.packageDir / archive, entry, input.password);
    const auto image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image) {
        throw std::runtime_error("preview: cannot read " + archive + ":" + entry);
    }
    return toCanvas(*image);
}

void drawLabel(cairo_t* cr, double x, double y, const std::string& text, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
    cairo_rectangle(cr, x - 2, y - extents.height - 3, extents.x_advance + 4, extents.height + 6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 0.3);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void writeLocationPreview(const PreviewInput& input, size_t stage) {
    const std::string folder = "levels/" + input.stages[stage].location + "/";
    Canvas picture = readPicture(input, folder + "background.bn", "background.jpg");
    cairo_t* cr = picture.cr();
    const std::vector<ItemBox>& boxes = input.locationBoxes[stage];
    for (size_t id = 0; id < boxes.size(); ++id) {
        const std::string n = std::to_string(id);
        Canvas item = readPicture(input, folder + "item_" + n + ".bn", "item_" + n + ".png");
        cairo_set_source_surface(cr, item.surface(), boxes[id].x, boxes[id].topRow());
        cairo_paint(cr);
    }
    for (size_t id = 0; id < boxes.size(); ++id) {
        const ItemBox& box = boxes[id];
        cairo_set_source_rgb(cr, 1, 0.1, 0.1);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, box.x - 1, box.topRow() - 1, box.width + 2, box.height + 2);
        cairo_stroke(cr);
        // numbers go above the box, or below it where the box touches the top edge
        const double labelY = box.topRow() > 20 ? box.topRow() - 4 : box.topRow() + box.height + 18;
        drawLabel(cr, box.x, labelY, std::to_string(id), 14);
    }
    writeFile(input.previewDir / (input.stages[stage].location + ".png"), picture.encodePng());
}

void writeContactSheet(const PreviewInput& input) {
    constexpr int kCell = 72;
    constexpr int kLabelWidth = 150;
    const int columns = kItemsPerLocation;
    const int rows = static_cast<int>(input.stages.size());
    Canvas sheet(kLabelWidth + columns * kCell, std::max(1, rows) * kCell);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
    cairo_paint(cr);
    for (int row = 0; row < rows; ++row) {
        const std::string folder = "levels/" + input.stages[row].location + "/";
        drawLabel(cr, 6, row * kCell + kCell * 0.5 + 6, input.stages[row].location, 13);
        for (int id = 0; id < columns; ++id) {
            const std::string n = std::to_string(id);
            Canvas item = readPicture(input, folder + "find_" + n + ".bn", "find_" + n + ".png");
            const double scale = (kCell - 8.0) / std::max(item.width(), item.height());
            cairo_save(cr);
            cairo_translate(cr, kLabelWidth + id * kCell + (kCell - item.width() * scale) * 0.5,
                            row * kCell + (kCell - item.height() * scale) * 0.5);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, item.surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            drawLabel(cr, kLabelWidth + id * kCell + 2, row * kCell + 13, n, 10);
        }
    }
    writeFile(input.previewDir / "items.png", sheet.encodePng());
}

} // namespace

void writePreview(const PreviewInput& input, unsigned jobs) {
    ThreadPool pool(jobs);
    for (size_t stage = 0; stage < input.stages.size(); ++stage) {
        pool.submit(input.stages[stage].location,
                    [&input, stage] { writeLocationPreview(input, stage); });
    }
    pool.submit("items", [&input] { writeContactSheet(input); });
    const std::vector<std::string> failures = pool.wait();
    if (!failures.empty()) {
        throw std::runtime_error(failures.front());
    }
}

} // namespace pkg

/*
 * Reads the packed pictures back, decodes them and paints them with Cairo into PNG files.
 * writePreview queues one job per level and one for the contact sheet; every job loads its own
 * canvases, so the jobs share only the input, which they just read. Within a level the annotated
 * picture comes first, and its decoded items are then used again for the sheet. A read that fails
 * throws inside its job; the pool collects the message and writePreview throws the first one once
 * all jobs have ended.
 */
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
    // No bytes from the archive and bytes that do not decode end in the same exception, which
    // names both archive and entry.
    const auto bytes = readEncryptedArchive(input.packageDir / archive, entry, input.password);
    const auto image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image) {
        throw std::runtime_error("preview: cannot read " + archive + ":" + entry);
    }
    return toCanvas(*image);
}

Canvas readItem(const PreviewInput& input, const LevelDesign& level, size_t id) {
    const std::string n = std::to_string(id);
    return readPicture(input, "levels/" + level.folder + "/item_" + n + ".bn",
                       "item_" + n + ".png");
}

// The point (x, y) is the start of the text's baseline. The dark box reaches from 3 pixels above
// the text to 3 below the baseline, so the font must be set before the text is measured.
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

void drawPlaces(cairo_t* cr, const std::vector<art::Place>& places) {
    cairo_save(cr);
    cairo_set_line_width(cr, 2);
    for (const art::Place& p : places) {
        cairo_set_source_rgba(cr, 0.1, 0.9, 1, 0.8);
        switch (p.kind) {
        case art::PlaceKind::Surface:
            cairo_move_to(cr, p.x0, p.y);
            cairo_line_to(cr, p.x1, p.y);
            break;
        case art::PlaceKind::Hook:
            cairo_arc(cr, p.x0, p.y, 4, 0, 6.2832);
            break;
        // For a clutter zone y is the lower edge and top the upper one, so the height is y - top.
        case art::PlaceKind::Clutter:
            cairo_rectangle(cr, p.x0, p.top, p.x1 - p.x0, p.y - p.top);
            break;
        }
        // Stroking inside the loop clears the path; otherwise the next arc would be joined to the
        // shape before it by a line.
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void writeLevelPreview(const PreviewInput& input, const StageDesign& stage,
                       const LevelDesign& level) {
    Canvas picture =
        readPicture(input, "levels/" + level.folder + "/background.bn", "background.jpg");
    cairo_t* cr = picture.cr();
    // Kept beyond the loop because the sheet below paints the same items again by id.
    std::vector<Canvas> items;
    for (size_t id = 0; id < level.items.size(); ++id) {
        items.push_back(readItem(input, level, id));
        const ItemBox& box = level.items[id].placed.box;
        cairo_set_source_surface(cr, items.back().surface(), box.x, box.topRow());
        cairo_paint(cr);
    }
    drawPlaces(cr, stage.places);
    // A second loop, so that outlines and numbers lie above all items and place marks.
    for (size_t id = 0; id < level.items.size(); ++id) {
        const ItemBox& box = level.items[id].placed.box;
        const bool listed =
            static_cast<int>(id) >= level.range.start && static_cast<int>(id) <= level.range.end;
        cairo_set_source_rgb(cr, 1, listed ? 0.9 : 0.1, 0.1);
        cairo_set_line_width(cr, listed ? 2 : 1);
        // One pixel outside the box: even the 2 pixel stroke, which spans x - 2 to x, leaves the
        // item uncovered.
        cairo_rectangle(cr, box.x - 1, box.topRow() - 1, box.width + 2, box.height + 2);
        cairo_stroke(cr);
        // numbers go above the box, or below it where the box touches the top edge
        const double labelY = box.topRow() > 20 ? box.topRow() - 4 : box.topRow() + box.height + 18;
        drawLabel(cr, box.x, labelY, std::to_string(id), 13);
    }
    writeFile(input.previewDir / (level.folder + ".png"), picture.encodePng());

    // the items at 1:1 over their ground, and at 3x
    constexpr int kCell = 80;
    constexpr int kBig = 3;
    const int columns = 7;
    // Rounds up: 21 items give 27 / 7 = 3 rows, 22 give 4.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    // The 1:1 cells fill the left 560 pixels and the 3x cells the 1680 to their right; the 3x cell
    // sets the row height of 240.
    Canvas sheet(columns * kCell * (1 + kBig), rows * kCell * kBig);
    cairo_t* sc = sheet.cr();
    cairo_set_source_rgb(sc, 0.3, 0.3, 0.3);
    cairo_paint(sc);
    // Loaded afresh, because the first canvas now carries items, place marks and outlines.
    Canvas ground =
        readPicture(input, "levels/" + level.folder + "/background.bn", "background.jpg");
    for (size_t id = 0; id < items.size(); ++id) {
        const ItemBox& box = level.items[id].placed.box;
        const int col = static_cast<int>(id) % columns, row = static_cast<int>(id) / columns;
        for (int scale : {1, kBig}) {
            // Column 2 starts at 160 in the 1:1 block and at 560 + 480 = 1040 in the 3x block.
            const double ox = scale == 1 ? col * kCell : columns * kCell + col * kCell * kBig;
            const double oy = row * kCell * kBig;
            const double cell = kCell * scale;
            // the ground around the box, then the item on it
            const double gx = box.x - (kCell - box.width) * 0.5;
            const double gy = box.topRow() - (kCell - box.height) * 0.5;
            cairo_save(sc);
            // The clip is set in sheet pixels, before the scaling; without it the ground picture
            // would spill over the neighbouring cells.
            cairo_rectangle(sc, ox, oy, cell, cell);
            cairo_clip(sc);
            cairo_translate(sc, ox, oy);
            cairo_scale(sc, scale, scale);
            // The picture point (gx, gy) falls on the cell's corner: a box 40 wide at x 300 gives
            // gx = 280, so the item starts 20 units into the cell.
            cairo_set_source_surface(sc, ground.surface(), -gx, -gy);
            cairo_paint(sc);
            cairo_set_source_surface(sc, items[id].surface(), box.x - gx, box.topRow() - gy);
            // The filter belongs to the source just set, so it must follow that call; it shows the
            // item's pixels as hard squares at 3x.
            cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_NEAREST);
            cairo_paint(sc);
            cairo_restore(sc);
        }
        drawLabel(sc, col * kCell + 3, row * kCell * kBig + 14, std::to_string(id), 11);
    }
    writeFile(input.previewDir / (level.folder + "_items.png"), sheet.encodePng());
}

void writeContactSheet(const PreviewInput& input) {
    constexpr int kCell = 72;
    constexpr int kLabelWidth = 150;
    const int columns = kItemsPerLocation;
    std::vector<const LevelDesign*> levels;
    for (const StageDesign& stage : input.design) {
        // A stage is shown by its first level, so it must have at least one.
        levels.push_back(&stage.levels.front());
    }
    const int rows = static_cast<int>(levels.size());
    // At least one row, so that an empty design does not ask for a canvas of no height.
    Canvas sheet(kLabelWidth + columns * kCell, std::max(1, rows) * kCell);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
    cairo_paint(cr);
    for (int row = 0; row < rows; ++row) {
        const std::string folder = "levels/" + levels[row]->folder + "/";
        drawLabel(cr, 6, row * kCell + kCell * 0.5 + 6, levels[row]->folder, 13);
        for (int id = 0; id < columns; ++id) {
            const std::string n = std::to_string(id);
            Canvas item = readPicture(input, folder + "find_" + n + ".bn", "find_" + n + ".png");
            // Fits the longer side into 64 of the cell's 72 pixels: a 128 x 64 picture is halved
            // to 64 x 32 and centred with margins of 4 and 20.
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
    for (const StageDesign& stage : input.design) {
        for (const LevelDesign& level : stage.levels) {
            // The captured references point into input.design, which outlives the jobs because the
            // pool is waited for before this function returns.
            pool.submit(level.folder,
                        [&input, &stage, &level] { writeLevelPreview(input, stage, level); });
        }
    }
    pool.submit("items", [&input] { writeContactSheet(input); });
    const std::vector<std::string> failures = pool.wait();
    if (!failures.empty()) {
        // Only the first failure is reported; files written by the jobs that succeeded stay.
        throw std::runtime_error(failures.front());
    }
}

} // namespace pkg

/*
 * Produces the interface pictures by running independent drawing jobs in parallel, each on its own
 * canvases and writing its own files. The jobs share only the package context and one font face,
 * both captured by reference, so buildInterface stays in scope until all have ended. The small
 * helpers turn a canvas into its output form: sheet with property list, plain PNG, or encrypted
 * JPEG archive.
 */
#include "ui/Interface.hpp"

#include "ui/Backgrounds.hpp"
#include "ui/Buttons.hpp"
#include "ui/FontFace.hpp"
#include "ui/SmallImages.hpp"
#include "ui/SpriteSheet.hpp"

#include <algorithm>
#include <functional>
#include <future>

namespace ui {

namespace {

using palette::kBlue;
using palette::kGreen;
using palette::kOrange;
using palette::kPurple;

// tiles are three times their design size (149 x 50 and 75 x 30 points at 320 points high)
constexpr int kMainTileWidth = 447, kMainTileHeight = 150;
constexpr int kTileWidth = 225, kTileHeight = 90;
constexpr int kJpegQuality = 90;

// Holds the name as a bare pointer, so it must outlive the frame; the tables below use string
// literals.
struct SheetFrame {
    const char* name;
    ButtonStyle style;
};

void writeSheet(const pkg::PackageContext& ctx, cairo_font_face_t* font, const std::string& base,
                const std::vector<SheetFrame>& frames, int tileWidth, int tileHeight) {
    // A first pass finds the smallest fitting size, so the longest caption sets the size for the
    // whole sheet. Drawing has to wait for it, since every strip uses the final value.
    double fontSize = 1e9;
    for (const SheetFrame& f : frames) {
        fontSize = std::min(fontSize, captionFontSize(font, f.style, tileWidth, tileHeight));
    }
    SpriteSheet sheet(base + ".png");
    for (const SheetFrame& f : frames) {
        sheet.addFrame(f.name, buttonStrip(font, f.style, tileWidth, tileHeight, 2, fontSize));
    }
    pkg::writeFile(ctx.outDir / (base + ".png"), sheet.packTexture().encodePng());
    pkg::writeTextFile(ctx.outDir / (base + ".plist"), sheet.describe());
}

// a sheet over an image that is also loaded as a plain file: one frame spanning all of it
void writeWholeImageSheet(const pkg::PackageContext& ctx, const std::string& base,
                          pkg::Canvas picture) {
    // Writes only the property list. The caller saves the PNG under the same base name, and does
    // so before moving the canvas in here.
    SpriteSheet sheet(base + ".png");
    sheet.addFrame(base + ".png", std::move(picture));
    pkg::writeTextFile(ctx.outDir / (base + ".plist"), sheet.describe());
}

void writePng(const pkg::PackageContext& ctx, const std::string& name, const pkg::Canvas& c) {
    pkg::writeFile(ctx.outDir / name, c.encodePng());
}

void writeBackground(const pkg::PackageContext& ctx, const std::string& base,
                     const pkg::Canvas& c) {
    // The archive's single entry is the JPEG, named after the base like the archive itself.
    pkg::writeEncryptedArchive(ctx.outDir / (base + ".bn"), base + ".jpg",
                               c.encodeJpeg(kJpegQuality), ctx.password);
}

pkg::Canvas scaled(const pkg::Canvas& source, int width, int height) {
    pkg::Canvas out(width, height);
    // The scale must be set before the source, because Cairo fixes a pattern's position by the
    // transform in force when it is set. Going from 1920 to 480 pixels wide gives a factor of
    // 0.25.
    cairo_scale(out.cr(), static_cast<double>(width) / source.width(),
                static_cast<double>(height) / source.height());
    cairo_set_source_surface(out.cr(), source.surface(), 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just created, so it can
    // only be chosen afterwards.
    cairo_pattern_set_filter(cairo_get_source(out.cr()), CAIRO_FILTER_BEST);
    cairo_paint(out.cr());
    return out;
}

} // namespace

// Keep this in step with the PNG files buildInterface writes: writeContactSheet throws on a name
// without a file. The level menu and game scene backgrounds are absent because they are written
// only as archives.
std::vector<std::string> interfaceImageNames() {
    return {"main_menu_buttons.png",
            "buttons.png",
            "sound.png",
            "leaderboard.png",
            "point.png",
            "ok.png",
            "cancel.png",
            "loading.png",
            "find_background.png",
            "star.png",
            "hint_button.png",
            "hint_energy.png",
            "menu_background.png",
            "main_menu_background.png",
            "icon.png"};
}

void buildInterface(const pkg::PackageContext& ctx) {
    const FontFace font(ctx.fontPath);
    cairo_font_face_t* face = font.face();
    const std::vector<std::function<void()>> jobs = {
        [&] {
            writeSheet(ctx, face, "main_menu_buttons",
                       {{"btn_play.png", {"Play", kGreen, Glyph::Play}},
                        {"btn_rate.png", {"Rate", kOrange, Glyph::Star}},
                        {"btn_more_games.png", {"More Games", kBlue, Glyph::None}}},
                       kMainTileWidth, kMainTileHeight);
        },
        [&] {
            writeSheet(ctx, face, "buttons",
                       {{"btn_menu.png", {"Menu", kBlue, Glyph::Menu}},
                        {"btn_next.png", {"Next", kGreen, Glyph::Next}},
                        {"btn_continue.png", {"Continue", kGreen, Glyph::None}},
                        {"btn_back.png", {"Back", kBlue, Glyph::Back}},
                        {"btn_pause.png", {"Pause", kPurple, Glyph::Pause}},
                        {"btn_skip.png", {"Skip", kOrange, Glyph::Skip}},
                        {"btn_zoom.png", {"Zoom", kPurple, Glyph::Zoom}}},
                       kTileWidth, kTileHeight);
        },
        [&] {
            writePng(ctx, "sound.png", soundToggle());
            writePng(ctx, "leaderboard.png", leaderboardButton());
            writePng(ctx, "cancel.png", cancelMark());
            writePng(ctx, "loading.png", loadingPlate(face));
            writePng(ctx, "ok.png", okMark());
            // Drawn once and used twice, as the PNG and as the sheet's frame. The PNG comes first
            // because the move gives the canvas away.
            pkg::Canvas points = pagePoints();
            writePng(ctx, "point.png", points);
            writeWholeImageSheet(ctx, "point", std::move(points));
            writePng(ctx, "find_background.png", findCells());
            writePng(ctx, "star.png", starParticle());
            writePng(ctx, "hint_button.png", hintButton());
            writePng(ctx, "hint_energy.png", hintEnergy());
            writePng(ctx, "icon.png", appIcon());
        },
        [&] {
            pkg::Canvas panel = menuPanel();
            writePng(ctx, "menu_background.png", panel);
            writeWholeImageSheet(ctx, "menu_background", std::move(panel));
        },
        [&] {
            // One drawing serves both outputs: the full-size archive and a 480 x 270 PNG.
            const pkg::Canvas title = mainMenuBackground(face);
            writeBackground(ctx, "main_menu_background", title);
            writePng(ctx, "main_menu_background.png",
                     scaled(title, kBackgroundWidth / 4, kBackgroundHeight / 4));
        },
        [&] { writeBackground(ctx, "level_menu_background", levelMenuBackground()); },
        [&] { writeBackground(ctx, "game_scene_background", gameSceneBackground()); },
    };
    std::vector<std::future<void>> running;
    running.reserve(jobs.size());
    for (const auto& job : jobs) {
        // The async policy starts each job on its own thread instead of deferring it to wait. If a
        // thread cannot start, the exception leaves here, and the futures already stored block in
        // their destructors until their jobs finish.
        running.push_back(std::async(std::launch::async, job));
    }
    // wait for every job before rethrowing, so none outlives the font or the context
    for (auto& r : running) {
        r.wait();
    }
    for (auto& r : running) {
        // Rethrows the failure of the earliest failing job in list order; later ones are dropped.
        // Files written by the other jobs stay on disk.
        r.get();
    }
}

} // namespace ui

// The interface files as the game reads them: sheets through the engine's property-list
// reader, strips by their tile layout, backgrounds out of their archives.
#include "engine/platform/GeometryStrings.hpp"
#include "engine/platform/PropertyList.hpp"
#include "ui/Interface.hpp"

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// Exactly 32 characters long, the length that the archive passwords need.
const std::string kPassword = "Test-password-of-32-characters!!";

// Pixels are packed four bytes each with no padding between rows, so a pixel's offset is (y *
// width + x) * 4. Coordinates are not range-checked.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> argb; // premultiplied, as cairo holds it
    unsigned alphaAt(int x, int y) const {
        // Cairo keeps alpha in the top byte of a native-endian 32-bit pixel, which is byte 3 on a
        // little-endian machine.
        return argb[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
};

// A file that cannot be read gives a 0 x 0 image instead of an error, so callers must check the
// size before sampling pixels.
Image readPng(const fs::path& path) {
    Image image;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.string().c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        image.width = cairo_image_surface_get_width(s);
        image.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // Rows are copied one at a time because cairo's stride may exceed width * 4; copying the
        // block whole would carry the padding along and shift later rows.
        for (int y = 0; y < image.height; ++y) {
            image.argb.insert(image.argb.end(), data + y * stride,
                              data + y * stride + image.width * 4);
        }
    }
    // Cairo returns a surface object even on failure, and destroying that is allowed, so both
    // paths end here.
    cairo_surface_destroy(s);
    return image;
}

// width and height from the first start-of-frame marker of a JPEG
std::pair<int, int> jpegSize(const std::vector<unsigned char>& j) {
    // Starts at 2 to step over the start-of-image marker. Each segment is then 0xFF, a marker byte
    // and a two-byte big-endian length; the bound keeps the size fields, up to i + 8, inside the
    // data.
    for (size_t i = 2; i + 9 < j.size();) {
        if (j[i] != 0xFF) {
            return {0, 0};
        }
        const unsigned marker = j[i + 1];
        const size_t length = (j[i + 2] << 8) | j[i + 3];
        // 0xC0 is a baseline frame and 0xC2 a progressive one.
        if (marker == 0xC0 || marker == 0xC2) {
            // The frame header stores height before width, so the later pair of bytes is returned
            // first.
            return {(j[i + 7] << 8) | j[i + 8], (j[i + 5] << 8) | j[i + 6]};
        }
        // The length counts its own two bytes but not the two marker bytes. A segment at 2 with
        // length 16 puts the next marker at 20.
        i += 2 + length;
    }
    return {0, 0};
}

// Builds the interface files once for the whole suite and removes them at the end. The tests share
// that directory and so must leave its contents unchanged; one that needs a second build writes it
// elsewhere.
class InterfaceFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        sDir = fs::temp_directory_path() / ("ho_interface_" + std::to_string(::getpid()));
        ui::buildInterface({sDir, HO_TEST_FONT, kPassword});
    }
    static void TearDownTestSuite() { fs::remove_all(sDir); }
    static fs::path sDir;
};
fs::path InterfaceFiles::sDir;

TEST_F(InterfaceFiles, SheetsListTheirFramesInsideTheirTexture) {
    const std::map<std::string, std::vector<std::string>> sheets = {
        {"main_menu_buttons", {"btn_play.png", "btn_rate.png", "btn_more_games.png"}},
        {"buttons",
         {"btn_menu.png", "btn_next.png", "btn_continue.png", "btn_back.png", "btn_pause.png",
          "btn_skip.png", "btn_zoom.png"}},
        {"point", {"point.png"}},
        {"menu_background", {"menu_background.png"}}};
    for (const auto& [base, frames] : sheets) {
        SCOPED_TRACE(base);
        eng::PropertyList plist;
        ASSERT_TRUE(plist.parseFile((sDir / (base + ".plist")).string())) << plist.getError();
        const eng::PlistValue& root = plist.getRoot();
        const eng::PlistValue* meta = root.objectForKey("metadata");
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->objectForKey("format")->asInteger(), 2);
        const std::string textureName = meta->objectForKey("textureFileName")->asString();
        EXPECT_EQ(textureName, base + ".png");
        const Image texture = readPng(sDir / textureName);
        const auto size = eng::sizeFromString(meta->objectForKey("size")->asString());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, texture.width);
        EXPECT_EQ(size->height, texture.height);

        const eng::PlistValue* list = root.objectForKey("frames");
        ASSERT_NE(list, nullptr);
        // An equal count together with the lookup of each expected name below means that the sheet
        // has no extra frames.
        ASSERT_EQ(list->size(), frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(frames[i]);
            const eng::PlistValue* frame = list->objectForKey(frames[i]);
            ASSERT_NE(frame, nullptr);
            const auto rect = eng::rectFromString(frame->objectForKey("frame")->asString());
            ASSERT_TRUE(rect.has_value());
            EXPECT_GE(rect->origin.x, 0);
            EXPECT_GE(rect->origin.y, 0);
            // Right and bottom edges may equal the texture's size, since a frame covers pixels up
            // to but not including them.
            EXPECT_LE(rect->origin.x + rect->size.width, texture.width);
            EXPECT_LE(rect->origin.y + rect->size.height, texture.height);
            EXPECT_FALSE(frame->objectForKey("rotated")->asBool());
            const auto source = eng::sizeFromString(frame->objectForKey("sourceSize")->asString());
            // Equal widths mean that no transparent columns were trimmed from the frame.
            EXPECT_EQ(source->width, rect->size.width);
            if (base == "main_menu_buttons" || base == "buttons") {
                // 2 x 1 strips of the 149 x 50 and 75 x 30 design sizes' proportions
                const double tileAspect = rect->size.width / 2 / rect->size.height;
                // Half the strip's width is one tile: 149 / 50 is 2.98 and 75 / 30 is 2.5. The
                // tolerance leaves room for rounding to whole pixels.
                EXPECT_NEAR(tileAspect, base == "buttons" ? 2.5 : 2.98, 0.02);
            }
        }
    }
}

TEST_F(InterfaceFiles, StripsCutIntoEqualTilesAsTheScreensCutThem) {
    struct Case {
        const char* name;
        int columns;
        double tileAspect; // width / height of one tile
    };
    const Case cases[] = {
        {"sound.png", 2, 1.0},       {"point.png", 2, 1.0},   {"find_background.png", 2, 1.0},
        {"hint_button.png", 3, 1.0}, {"loading.png", 1, 2.5}, {"cancel.png", 1, 1.0},
        {"leaderboard.png", 1, 1.0}, {"ok.png", 1, 1.0},      {"star.png", 1, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = readPng(sDir / c.name);
        ASSERT_GT(image.width, 0);
        // A remainder would make the cut between tiles fall inside a pixel.
        EXPECT_EQ(image.width % c.columns, 0);
        // For example, a three-column strip of 384 x 128 gives 384 / 3 / 128 = 1.0, a square tile.
        EXPECT_NEAR(static_cast<double>(image.width) / c.columns / image.height, c.tileAspect,
                    1e-9);
    }
}

TEST_F(InterfaceFiles, HintButtonShowsTheEnergyBehindItAndTheEnergySamplesWithRepeat) {
    const Image button = readPng(sDir / "hint_button.png");
    // The tiles are square and lie in one row, so the image's height is also the width of a tile.
    const int tile = button.height;
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        // the middle of every look is see-through; the rim is solid
        EXPECT_EQ(button.alphaAt(t * tile + tile / 2, tile / 2), 0u);
        EXPECT_EQ(button.alphaAt(t * tile + tile / 2 + tile / 5, tile / 2), 0u);
        // With a tile of 100 the three samples are at x 50, 70 and 90 on the middle row: the
        // centre, a point still within the opening, and the rim.
        EXPECT_EQ(button.alphaAt(t * tile + tile / 2 + tile * 2 / 5, tile / 2), 255u);
    }
    const Image energy = readPng(sDir / "hint_energy.png");
    EXPECT_EQ(energy.width, energy.height);
    // A power of two has a single bit set, so 256 & 255 is 0, while 192 & 191 is 128.
    EXPECT_EQ(energy.width & (energy.width - 1), 0) << "repeat needs power-of-two sides";
    EXPECT_GT(energy.alphaAt(energy.width / 2, energy.height / 2), 200u);
}

// Each archive is named after its background and holds a .jpg entry of the same base name. The
// size is taken from the JPEG header, so the picture itself is not decoded.
TEST_F(InterfaceFiles, BackgroundsAreFullScreenJpegsInsidePasswordArchives) {
    for (const char* base :
         {"main_menu_background", "level_menu_background", "game_scene_background"}) {
        SCOPED_TRACE(base);
        const fs::path archive = sDir / (std::string(base) + ".bn");
        const auto jpeg = pkg::readEncryptedArchive(archive, std::string(base) + ".jpg", kPassword);
        ASSERT_TRUE(jpeg.has_value());
        const auto [w, h] = jpegSize(*jpeg);
        EXPECT_GE(w, 1920);
        EXPECT_GE(h, 1080);
        // This password also has 32 characters, so a check of length alone could not refuse it.
        EXPECT_FALSE(pkg::readEncryptedArchive(archive, std::string(base) + ".jpg",
                                               "Wrong-password-of-32-characters!")
                         .has_value());
    }
}

TEST_F(InterfaceFiles, ABuildGivesTheSameImagesAgain) {
    // A sibling directory, so the second build neither overwrites the first nor adds files to it.
    const fs::path again = sDir.string() + "_again";
    ui::buildInterface({again, HO_TEST_FONT, kPassword});
    for (const std::string& name : ui::interfaceImageNames()) {
        // Compares file contents byte for byte, so even a change in PNG encoding that leaves the
        // pixels equal would fail.
        EXPECT_EQ(pkg::readFile(sDir / name), pkg::readFile(again / name)) << name;
    }
    fs::remove_all(again);
}

} // namespace

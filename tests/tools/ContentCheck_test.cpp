// The content check on a small package made here: sound as built, then spoilt one way at a
// time; each fault must be reported.

#include "ContentCheck.hpp"
#include "IconStrip.hpp"
#include "LevelDocumentsFile.hpp"
#include "LocalizedStrings.hpp"
#include "ProgressTemplate.hpp"
#include "common/Canvas.hpp"
#include "common/Output.hpp"
#include "tools/packageformat/PackageConfig.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kPassword = "k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.";
const std::string kLocation = "harbour";

pkg::Canvas filled(int width, int height, double shade) {
    pkg::Canvas canvas(width, height);
    cairo_set_source_rgb(canvas.cr(), shade, 0.4, 0.2);
    cairo_paint(canvas.cr());
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_rectangle(canvas.cr(), 0, 0, width / 2.0, height / 2.0);
    cairo_fill(canvas.cr());
    return canvas;
}

class ContentCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mDir = fs::path(::testing::TempDir()) /
               ("packager_check_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mDir);
        mInput.packageDir = mDir;
        mInput.password = kPassword;
        mInput.parts.levels = true;
        const auto positions = pkg::firstLocationPositions();
        mInput.documents = {pkg::formatLevelDocument(positions)};
        mInput.locationBoxes = {
            pkg::layoutItems(0, positions, std::vector<double>(positions.size(), 1.0))};
        mInput.jobs = 2;

        pkg::writeTextFile(mDir / pkg::kStringsFileName, pkg::localizableStringsText());
        pkg::writeTextFile(mDir / pkg::kFontFileName, "font bytes");
        pkg::writeTextFile(mDir / pkg::kFontLicenceName, "licence");
        pkg::writeFile(mDir / pkg::kProgressTemplateName, pkg::progressTemplateBytes());
        pkg::writeTextFile(mDir / pf::kPackageConfigName, pf::packageConfigText(kPassword));
        writeStages({{0, 5}, {15, 20}});
        const fs::path folder = mDir / "levels" / kLocation;
        const pkg::Canvas picture = filled(pkg::kPictureWidth, pkg::kPictureHeight, 0.1);
        pkg::writeEncryptedArchive(folder / "background.bn", "background.jpg", picture.encodeJpeg(),
                                   kPassword);
        pkg::writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                   pkg::makeIconStrip(picture).encodeJpeg(), kPassword);
        const auto& boxes = mInput.locationBoxes[0];
        for (size_t id = 0; id < boxes.size(); ++id) {
            const std::string n = std::to_string(id);
            writeItem(id, filled(boxes[id].width, boxes[id].height, 0.9));
            pkg::writeEncryptedArchive(folder / ("find_" + n + ".bn"), "find_" + n + ".png",
                                       filled(128, 100, 0.5).encodePng(), kPassword);
        }
    }
    void TearDown() override { fs::remove_all(mDir); }

    void writeStages(const std::vector<pkg::LevelRange>& ranges) {
        pkg::writeTextFile(mDir / "levels/stages.xml",
                           pkg::stagesXml({pkg::StageEntry{kLocation, ranges}}));
    }
    void writeItem(size_t id, const pkg::Canvas& canvas) {
        const std::string n = std::to_string(id);
        pkg::writeEncryptedArchive(mDir / "levels" / kLocation / ("item_" + n + ".bn"),
                                   "item_" + n + ".png", canvas.encodePng(), kPassword);
    }

    fs::path mDir;
    pkg::CheckInput mInput;
};

} // namespace

TEST_F(ContentCheckTest, SoundPackagePasses) {
    EXPECT_EQ(pkg::checkPackage(mInput), std::vector<std::string>{});
}

TEST_F(ContentCheckTest, EachFaultIsReported) {
    const fs::path folder = mDir / "levels" / kLocation;
    struct Fault {
        const char* label;
        std::function<void()> spoil;
        std::string expected; ///< part of the violation line
    };
    const std::vector<Fault> faults = {
        {"range past item 20",
         [&] {
             writeStages({{0, 5}, {18, 22}});
         },
         "range 18..22"},
        {"reversed range",
         [&] {
             writeStages({{7, 3}});
         },
         "range 7..3"},
        {"two locations in a stage",
         [&] {
             pkg::writeTextFile(mDir / "levels/stages.xml",
                                "<s><stage><level location=\"harbour\" start=\"0\" end=\"5\"/>"
                                "<level location=\"mill\" start=\"0\" end=\"5\"/></stage></s>");
         },
         "different locations"},
        {"stage file broken", [&] { pkg::writeTextFile(mDir / "levels/stages.xml", "<stage"); },
         "does not parse"},
        {"missing archive", [&] { fs::remove(folder / "find_7.bn"); }, "find_7.bn"},
        {"other password",
         [&] {
             pkg::writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                        filled(480, 138, 0.3).encodeJpeg(),
                                        "0000000000000000000000000000000x");
         },
         "icon.bn: no entry icon.jpg readable with the password"},
        {"wrong entry name",
         [&] {
             pkg::writeEncryptedArchive(folder / "item_4.bn", "item_4.PNG",
                                        filled(40, 40, 0.3).encodePng(), kPassword);
         },
         "item_4.bn: no entry item_4.png readable with the password (no such entry)"},
        {"blank picture",
         [&] {
             writeItem(9, pkg::Canvas(mInput.locationBoxes[0][9].width,
                                      mInput.locationBoxes[0][9].height));
         },
         "item_9.png: blank"},
        {"item of another size", [&] { writeItem(2, filled(20, 20, 0.3)); },
         "item_2.png: 20 x 20 instead of"},
        {"not an image",
         [&] {
             pkg::writeEncryptedArchive(folder / "background.bn", "background.jpg",
                                        {'n', 'o', 'p', 'e'}, kPassword);
         },
         "background.jpg: does not decode"},
        {"missing strings file", [&] { fs::remove(mDir / pkg::kStringsFileName); },
         "Localizable.strings: missing"},
        {"overlapping items", [&] { mInput.locationBoxes[0][1] = mInput.locationBoxes[0][0]; },
         "item 0: overlaps item 1"},
        {"item outside the picture",
         [&] {
             auto positions = pkg::firstLocationPositions();
             positions[5].y = 790;
             mInput.documents[0] = pkg::formatLevelDocument(positions);
             mInput.locationBoxes[0][5].y = 790;
         },
         "item 5: not inside its picture"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.label);
        SetUp();
        fault.spoil();
        const auto violations = pkg::checkPackage(mInput);
        bool found = false;
        for (const std::string& v : violations) {
            found = found || v.find(fault.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << "expected \"" << fault.expected << "\" among "
                           << ::testing::PrintToString(violations);
    }
}

TEST_F(ContentCheckTest, TheHintEnergyImageMustHaveSidesThatArePowersOfTwo) {
    struct Case {
        const char* label;
        int width;
        int height;
        bool refused;
    };
    const Case cases[] = {{"256 x 256", 256, 256, false},
                          {"64 x 128", 64, 128, false},
                          {"172 x 172", 172, 172, true},
                          {"256 x 100", 256, 100, true}};
    mInput.parts.interface = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pkg::writeFile(mDir / "hint_energy.png", filled(c.width, c.height, 0.7).encodePng());
        bool refused = false;
        for (const std::string& v : pkg::checkPackage(mInput)) {
            refused = refused || v == "hint_energy.png: " + std::to_string(c.width) + " x " +
                                          std::to_string(c.height) +
                                          ", sides not powers of two (GL ES 2.0 repeats no "
                                          "other texture)";
        }
        EXPECT_EQ(refused, c.refused);
    }
}

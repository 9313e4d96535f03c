// The content check on a small package made here, one level of the first stage as designed
// beside stand-ins for the interface and the sounds: sound as built, then spoilt one way at a
// time; each fault must be reported.

#include "ContentCheck.hpp"
#include "IconStrip.hpp"
#include "LevelDocumentsFile.hpp"
#include "LevelPlan.hpp"
#include "LocalizedStrings.hpp"
#include "ProgressTemplate.hpp"
#include "RequiredNames.hpp"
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

// Shared by the archives, the package configuration and the check's input. A case that wants an
// unreadable archive must write it with some other password.
const std::string kPassword = "k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.k3Y.";

// a busy ground: narrow stripes, so every item's ring has a gradient
pkg::Canvas busyPicture() {
    pkg::Canvas canvas(pkg::kPictureWidth, pkg::kPictureHeight);
    for (int x = 0; x < pkg::kPictureWidth; x += 3) {
        // Red alternates between 0.35 and 0.65 from stripe to stripe: x = 0 gives 0.35, x = 3
        // gives 0.65, x = 6 gives 0.35 again.
        cairo_set_source_rgb(canvas.cr(), 0.35 + 0.3 * ((x / 3) % 2), 0.45, 0.3);
        cairo_rectangle(canvas.cr(), x, 0, 3, pkg::kPictureHeight);
        cairo_fill(canvas.cr());
    }
    return canvas;
}

// A picture in two colours: the given shade all over, then white on the quarter at the origin. An
// untouched canvas serves as the blank picture instead.
pkg::Canvas filled(int width, int height, double shade) {
    pkg::Canvas canvas(width, height);
    cairo_set_source_rgb(canvas.cr(), shade, 0.4, 0.2);
    cairo_paint(canvas.cr());
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_rectangle(canvas.cr(), 0, 0, width / 2.0, height / 2.0);
    cairo_fill(canvas.cr());
    return canvas;
}

// Holds a package on disk and the check input that describes it. The two must agree, so a test
// spoils a file, the input, or both together when only one rule is to be broken.
class ContentCheckTest : public ::testing::Test {
  protected:
    // Also called by hand between faults, so it has to undo whatever a fault did: the folder is
    // emptied and the documents, design and facts are assigned anew.
    void SetUp() override {
        mDir = fs::path(::testing::TempDir()) /
               ("packager_check_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mDir);
        mInput.packageDir = mDir;
        mInput.password = kPassword;
        const auto positions = pkg::firstLocationPositions();
        mInput.documents = {pkg::formatLevelDocument(positions)};
        mInput.design = pkg::designStages(mInput.documents);
        // The files below are written for a single level folder, so the first stage keeps only its
        // first level.
        mInput.design[0].levels.resize(1);
        // One list of facts for the one document, with a default entry per item that a fault can
        // then change.
        mInput.facts = {std::vector<pkg::ItemFacts>(positions.size())};
        mInput.jobs = 2;
        // The write helpers build their paths from this name, so it must be set before they are
        // called.
        mLocation = mInput.design[0].levels[0].folder;

        writeStandIns();
        pkg::writeTextFile(mDir / pkg::kStringsFileName, pkg::localizableStringsText());
        pkg::writeTextFile(mDir / pkg::kFontFileName, "font bytes");
        pkg::writeTextFile(mDir / pkg::kFontLicenceName, "licence");
        pkg::writeFile(mDir / pkg::kProgressTemplateName, pkg::progressTemplateBytes());
        pkg::writeTextFile(mDir / pf::kPackageConfigName, pf::packageConfigText(kPassword));
        // Both ranges stay within the items of the one location, whose last id is 20.
        writeStages({{0, 5}, {15, 20}});
        writeBackground(busyPicture());
        const fs::path folder = mDir / "levels" / mLocation;
        pkg::writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                   pkg::makeIconStrip(busyPicture(), 1).encodeJpeg(), kPassword);
        for (size_t id = 0; id < positions.size(); ++id) {
            const std::string n = std::to_string(id);
            // The check compares an item's picture with its box in the design, so the picture is
            // drawn at exactly that size.
            const pkg::ItemBox& box = level().items[id].placed.box;
            writeItem(id, filled(box.width, box.height, 0.45));
            pkg::writeEncryptedArchive(folder / ("find_" + n + ".bn"), "find_" + n + ".png",
                                       filled(128, 100, 0.5).encodePng(), kPassword);
        }
    }
    // One removal is enough even after repeated set-ups, as they all use the same folder.
    void TearDown() override { fs::remove_all(mDir); }

    // a stand-in the check accepts for every name outside the level folders; the fixed files
    // and the stage file are written over theirs with their real content
    void writeStandIns() {
        for (const pkg::RequiredName& name : pkg::requiredNames({})) {
            // The format follows the picture itself: the entry's extension when the name is an
            // archive, the file's own when it is not.
            const bool jpeg =
                fs::path(name.entry.empty() ? name.path : name.entry).extension() == ".jpg";
            // Images must decode, so they get real pictures. Their 64 x 64 sides are powers of
            // two, which the check demands of hint_energy.png.
            const std::vector<unsigned char> bytes =
                name.kind == pkg::ContentKind::Image
                    ? (jpeg ? filled(64, 64, 0.6).encodeJpeg() : filled(64, 64, 0.6).encodePng())
                    : std::vector<unsigned char>{'s', 't', 'a', 'n', 'd', '-', 'i', 'n'};
            if (name.entry.empty()) {
                pkg::writeFile(mDir / name.path, bytes);
            } else {
                pkg::writeEncryptedArchive(mDir / name.path, name.entry, bytes, kPassword);
            }
        }
    }
    // Writes one stage with a level per range, all in the same location. Ranges are not checked
    // here, so a fault can pass a reversed one such as 7..3.
    void writeStages(const std::vector<pkg::LevelRange>& ranges) {
        pkg::StageEntry stage;
        for (const pkg::LevelRange& range : ranges) {
            stage.levels.push_back({mLocation, range});
        }
        pkg::writeTextFile(mDir / "levels/stages.xml", pkg::stagesXml({stage}));
    }
    // Replaces the item's archive but not its box in the design; unless a size mismatch is wanted,
    // the caller passes a canvas of the box's size.
    void writeItem(size_t id, const pkg::Canvas& canvas) {
        const std::string n = std::to_string(id);
        pkg::writeEncryptedArchive(mDir / "levels" / mLocation / ("item_" + n + ".bn"),
                                   "item_" + n + ".png", canvas.encodePng(), kPassword);
    }
    void writeBackground(const pkg::Canvas& picture) {
        pkg::writeEncryptedArchive(mDir / "levels" / mLocation / "background.bn", "background.jpg",
                                   picture.encodeJpeg(), kPassword);
    }
    // Refers into the design, which SetUp replaces, so the reference must not be kept across a
    // set-up.
    pkg::LevelDesign& level() { return mInput.design[0].levels[0]; }

    fs::path mDir;
    std::string mLocation;
    pkg::CheckInput mInput;
};

} // namespace

// The baseline for the faults below: they only look for an expected line among the violations, and
// this shows that the unspoilt package yields none.
TEST_F(ContentCheckTest, SoundPackagePasses) {
    EXPECT_EQ(pkg::checkPackage(mInput), std::vector<std::string>{});
}

TEST_F(ContentCheckTest, EachFaultIsReported) {
    // Stays valid through the repeated set-ups, which arrive at the same folder and location each
    // time.
    const fs::path folder = mDir / "levels" / mLocation;
    struct Fault {
        const char* label;
        std::function<void()> spoil;
        // Two fragments let a case skip the text between them, as in "item 0 (" followed later by
        // "overlaps item 1".
        std::string expected;    ///< part of the violation line
        std::string detail = ""; ///< and another part of it
    };
    const std::vector<Fault> faults = {
        {"range past item 20",
         [&] {
             // The first range stays sound; the second starts on an existing item and ends two
             // past the last, 20.
             writeStages({{0, 5}, {18, 22}});
         },
         "range 18..22"},
        {"reversed range",
         [&] {
             writeStages({{7, 3}});
         },
         "range 7..3"},
        {"stage file broken", [&] { pkg::writeTextFile(mDir / "levels/stages.xml", "<stage"); },
         "does not parse"},
        {"missing archive", [&] { fs::remove(folder / "find_7.bn"); }, "find_7.bn"},
        {"other password",
         [&] {
             // The entry keeps its right name, so only the password stands in the way of reading
             // it.
             pkg::writeEncryptedArchive(folder / "icon.bn", "icon.jpg",
                                        filled(480, 138, 0.3).encodeJpeg(),
                                        "0000000000000000000000000000000x");
         },
         "icon.bn: no entry icon.jpg readable with the password"},
        {"wrong entry name",
         [&] {
             // The name differs only in the case of its extension, and the password is right:
             // names are matched by case, and the report tells this from a wrong password.
             pkg::writeEncryptedArchive(folder / "item_4.bn", "item_4.PNG",
                                        filled(40, 40, 0.3).encodePng(), kPassword);
         },
         "item_4.bn: no entry item_4.png readable with the password (no such entry)"},
        {"blank picture",
         [&] {
             // Nothing is painted, but the size is the box's, so the picture is at fault for being
             // blank and not for its size.
             const pkg::ItemBox& box = level().items[9].placed.box;
             writeItem(9, pkg::Canvas(box.width, box.height));
         },
         "item_9.png: blank"},
        {"item of another size", [&] { writeItem(2, filled(20, 20, 0.3)); },
         "item_2.png: 20 x 20 instead of"},
        {"not an image",
         [&] {
             // The archive opens and its entry can be read; only the decoding of the bytes fails.
             pkg::writeEncryptedArchive(folder / "background.bn", "background.jpg",
                                        {'n', 'o', 'p', 'e'}, kPassword);
         },
         "background.jpg: does not decode"},
        {"missing strings file", [&] { fs::remove(mDir / pkg::kStringsFileName); },
         "Localizable.strings: missing"},
        {"overlapping items",
         [&] {
             level().items[1].placed.box = level().items[0].placed.box;
             // The picture is redrawn at the copied box's size, or a size mismatch would be
             // reported as well.
             writeItem(1, filled(level().items[1].placed.box.width,
                                 level().items[1].placed.box.height, 0.45));
         },
         "item 0 (", "overlaps item 1"},
        {"an item on plain ground",
         [&] {
             pkg::Canvas picture = busyPicture();
             const pkg::ItemBox& box = level().items[3].placed.box;
             // Paints one flat colour over the item's box and 20 pixels beyond it on each side, so
             // the ground around the item loses its stripes. A 50 x 60 box gives a 90 x 100 patch.
             cairo_set_source_rgb(picture.cr(), 0.5, 0.6, 0.8);
             cairo_rectangle(picture.cr(), box.x - 20, box.topRow() - 20, box.width + 40,
                             box.height + 40);
             cairo_fill(picture.cr());
             writeBackground(picture);
         },
         "item 3 (", "plain"},
        {"more covered than the level allows", [&] { mInput.facts[0][2].coveredShare = 0.3; },
         "item 2 (", "30 % covered"},
        {"a sliver to tap",
         [&] {
             pkg::ItemBox& box = level().items[4].placed.box;
             // 16 picture pixels are 12.8 points at 0.8 points a pixel. The box is a reference
             // into the design, so the picture written next already has the new width.
             box.width = 16;
             writeItem(4, filled(box.width, box.height, 0.45));
         },
         "item 4 (", "touch box 12.8 points short side"},
        {"at no place", [&] { mInput.design[0].slots[6].place = mInput.design[0].slots[8].place; },
         "item 6 (", "rests at no place"},
        {"item outside the picture",
         [&] {
             auto positions = pkg::firstLocationPositions();
             positions[5].y = 790;
             // The document and the design each hold the position, so both are moved to keep them
             // in agreement.
             mInput.documents[0] = pkg::formatLevelDocument(positions);
             level().items[5].placed.box.y = 790;
         },
         "item 5 (", "not inside its picture"},
        {"near the edge outside the first stage", [&] { level().stage = 1; }, "item 5 (",
         "within 6 points of the picture's edge"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.label);
        // Each fault starts from a sound package, so faults do not add up and their order does not
        // matter.
        SetUp();
        fault.spoil();
        const auto violations = pkg::checkPackage(mInput);
        bool found = false;
        for (const std::string& v : violations) {
            // Both fragments must stand in the same violation line. Further violations are
            // allowed, since one fault may break several rules.
            found = found || (v.find(fault.expected) != std::string::npos &&
                              v.find(fault.detail) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected \"" << fault.expected << "\" and \"" << fault.detail
                           << "\" among " << ::testing::PrintToString(violations);
    }
}

TEST_F(ContentCheckTest, TheHintEnergyImageMustHaveSidesThatArePowersOfTwo) {
    struct Case {
        const char* label;
        int width;
        int height;
        bool refused;
    };
    // Each side is judged by itself: 64 x 128 passes though it is not square, while 256 x 100 is
    // refused for one side alone.
    const Case cases[] = {{"256 x 256", 256, 256, false},
                          {"64 x 128", 64, 128, false},
                          {"172 x 172", 172, 172, true},
                          {"256 x 100", 256, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only this file changes from case to case and each write replaces the last, so the
        // package need not be set up again.
        pkg::writeFile(mDir / "hint_energy.png", filled(c.width, c.height, 0.7).encodePng());
        bool refused = false;
        for (const std::string& v : pkg::checkPackage(mInput)) {
            // The whole line is compared, so the sizes in the message are tested too, and other
            // violations cannot count as a refusal.
            refused = refused || v == "hint_energy.png: " + std::to_string(c.width) + " x " +
                                          std::to_string(c.height) +
                                          ", sides not powers of two (GL ES 2.0 repeats no "
                                          "other texture)";
        }
        EXPECT_EQ(refused, c.refused);
    }
}

/*
 * Writes small stage lists into a temporary package root, lets the loader parse them, and compares
 * the resulting stages and levels with expected text or with what the package-format library reads
 * from the same document. The loader finds its file through the global package root, so the
 * fixture swaps that root before each test and puts it back afterwards. Broken or absent files
 * must give null, and a parsed list must survive a drain of the autorelease pool when a reference
 * is held. The last test leaves the temporary folder and walks the built package's own list.
 */
#include "Classes/db/Level.hpp"
#include "Classes/db/Stage.hpp"
#include "Classes/db/StageLoader.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/packageformat/StageList.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// A stage list written out as text: "1[0 garden 0-5, 1 beach 6-11] 2[]".
std::string describe(eng::Array* stages) {
    std::string text;
    for (std::size_t s = 0; s < stages->count(); ++s) {
        Stage* stage = stages->at<Stage>(s);
        text += (s ? " " : "") + std::to_string(stage->getId()) + "[";
        eng::Array* levels = stage->getLevels();
        for (std::size_t l = 0; l < levels->count(); ++l) {
            Level* level = levels->at<Level>(l);
            // An empty location still gets its spaces on both sides, so such a level reads "0
            // 0-4" with two spaces in a row.
            text += (l ? ", " : "") + std::to_string(level->getId()) + " " + level->getLocation() +
                    " " + std::to_string(level->getStart()) + "-" + std::to_string(level->getEnd());
        }
        text += "]";
    }
    return text;
}

/// Stage lists in a temporary package root; the previous root comes back afterwards.
class StageLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old root has to be read before it is replaced, as the setting is shared by the whole
        // process.
        mOldRoot = eng::FileUtils::getInstance().getPackageRoot();
        eng::FileUtils::getInstance().setPackageRoot(mDir.path());
    }
    // Restores the root even when a test has pointed it elsewhere, and drains the pool so that
    // autoreleased lists do not pile up from one test to the next.
    void TearDown() override {
        eng::FileUtils::getInstance().setPackageRoot(mOldRoot);
        eng::AutoreleasePool::shared().drain();
    }
    void writeStageList(const std::string& document) {
        mDir.write(StageLoader::kStageFile, document);
    }

    TempDir mDir;

  private:
    std::string mOldRoot;
};

} // namespace

// Stage ids start at 1, level ids at 0, and the level count runs on across stages: after levels 0,
// 1 and 2 in stage 1, the first level of stage 2 is 3. A level that precedes every stage is
// dropped without using a number, so the next one is still 0.
TEST_F(StageLoaderTest, ReadsStagesAndNumbersTheirLevels) {
    struct Case {
        const char* name;
        const char* document;
        const char* stages;
    };
    const Case cases[] = {
        {"two stages of three and two levels",
         "<stages><stage><level location=\"a\" start=\"0\" end=\"5\"/>"
         "<level location=\"b\" start=\"6\" end=\"11\"/><level location=\"c\" start=\"1\" "
         "end=\"2\"/></stage><stage><level location=\"d\" start=\"3\" end=\"4\"/>"
         "<level location=\"e\" start=\"15\" end=\"20\"/></stage></stages>",
         "1[0 a 0-5, 1 b 6-11, 2 c 1-2] 2[3 d 3-4, 4 e 15-20]"},
        {"a level before any stage uses up no id",
         "<stages><level location=\"lost\" start=\"1\" end=\"2\"/><stage>"
         "<level location=\"a\" start=\"0\" end=\"5\"/></stage></stages>",
         "1[0 a 0-5]"},
        {"missing start, end and location read as 0 and empty",
         "<stages><stage><level end=\"4\"/><level location=\"x\" start=\"2\"/></stage></stages>",
         "1[0  0-4, 1 x 2-0]"},
        {"stages without levels", "<stages><stage/><stage></stage></stages>", "1[] 2[]"},
        {"any root name", "<whatever><stage><level location=\"a\"/></stage></whatever>",
         "1[0 a 0-0]"},
        {"levels after their stage element belong to it",
         "<r><stage/><level location=\"a\"/><stage/><level location=\"b\"/>"
         "<level location=\"c\"/></r>",
         "1[0 a 0-0] 2[1 b 0-0, 2 c 0-0]"},
        {"stage attributes, other elements and text ignored",
         "<r><stage id=\"9\">note<Level location=\"no\"/><levels location=\"no\"/>"
         "<level location=\"a\" start=\"1\" end=\"3\" extra=\"7\">t</level></stage></r>",
         "1[0 a 1-3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStageList(c.document);
        eng::Array* stages = StageLoader::parse();
        // Stops the test on null, because describe goes through the list without checking it.
        ASSERT_NE(stages, nullptr);
        EXPECT_EQ(describe(stages), c.stages);
    }
}

// The packager checks the stage list with the package-format library: both must read every
// value alike, odd ones included, or the check passes a file the game reads otherwise.
TEST_F(StageLoaderTest, ReadsAsThePackageFormatLibraryDoes) {
    // The values cover a leading space, a plus sign, a minus sign, trailing letters, a fraction, a
    // number too large for 32 bits, an empty string and no digits at all. No expected numbers are
    // given: the two readers only have to agree.
    const char* documents[] = {
        "<s><stage><level location=\"a\" start=\"0\" end=\"5\"/></stage><stage/></s>",
        "<s><level location=\"lost\"/><stage/><level start=\" 3\" end=\"+4\"/></s>",
        "<s><stage><level location=\"x&amp;y\" start=\"-1\" end=\"12abc\"/>"
        "<level start=\"1.9\" end=\"99999999999\"/><level start=\"\" end=\"z\"/></stage></s>",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        writeStageList(document);
        eng::Array* stages = StageLoader::parse();
        ASSERT_NE(stages, nullptr);
        // Parses the same text that was written to the file, so a difference can come only from
        // the two readers.
        const std::vector<pf::StageRecord> records = pf::parseStageList(document);
        // The counts are asserted, not just expected, since the loops below index both lists by
        // the same position.
        ASSERT_EQ(stages->count(), records.size());
        for (std::size_t s = 0; s < records.size(); ++s) {
            eng::Array* levels = stages->at<Stage>(s)->getLevels();
            ASSERT_EQ(levels->count(), records[s].levels.size()) << "stage " << s;
            for (std::size_t l = 0; l < levels->count(); ++l) {
                Level* level = levels->at<Level>(l);
                const pf::LevelRecord& record = records[s].levels[l];
                EXPECT_EQ(level->getLocation(), record.location);
                EXPECT_EQ(level->getStart(), record.start);
                EXPECT_EQ(level->getEnd(), record.end);
            }
        }
    }
}

TEST_F(StageLoaderTest, AMissingOrMalformedFileGivesNothing) {
    // Has to come before the first writeStageList, while the temporary root holds no stage list.
    EXPECT_EQ(StageLoader::parse(), nullptr) << "no file";
    // In order: a root that is never closed, a closing tag that does not match its opening one,
    // and an empty file.
    const char* malformed[] = {
        "<stages><stage><level location=\"a\" start=\"0\" end=\"5\"/></stage>",
        "<stages><stage><level location=\"a\"/></stage></stagez>",
        "",
    };
    for (const char* document : malformed) {
        SCOPED_TRACE(document);
        writeStageList(document);
        // The first two documents hold a complete stage before the error, so null here also means
        // that no partial list is handed out.
        EXPECT_EQ(StageLoader::parse(), nullptr);
    }
}

TEST_F(StageLoaderTest, TheListOutlivesTheLoaderUntilTheFrameEnds) {
    writeStageList("<s><stage><level location=\"a\"/></stage></s>");
    // The RefPtr holds a reference of its own. With a plain pointer, the drain below could free
    // the list before it is read.
    eng::RefPtr<eng::Array> stages = StageLoader::parse();
    ASSERT_NE(stages, nullptr);
    eng::AutoreleasePool::shared().drain();
    ASSERT_EQ(stages->count(), 1u);
    // Reaches down to a level's text, to show that the stages and levels inside the list survived
    // the drain along with it.
    EXPECT_EQ(stages->at<Stage>(0)->getLevels()->at<Level>(0)->getLocation(), "a");
}

// The package's stage list: 15 stages of six levels each, numbered through, every level's
// folder holding its icon and photograph archives and an item range within 0 … 20.
TEST_F(StageLoaderTest, ReadsThePackagedStageList) {
    HO_SKIP_WITHOUT_PACKAGE("levels")
    const std::string packageDir = game_test_support::builtPackage("levels");
    // Replaces the temporary root set by SetUp; TearDown still restores the one saved before the
    // test.
    eng::FileUtils::getInstance().setPackageRoot(packageDir);
    eng::Array* stages = StageLoader::parse();
    ASSERT_NE(stages, nullptr);
    ASSERT_EQ(stages->count(), 15u);
    // Declared outside the stage loop so that it never restarts: stage 2 must begin with level 6,
    // and 15 stages of 6 levels leave it at 90.
    std::uint32_t next = 0;
    for (std::size_t s = 0; s < stages->count(); ++s) {
        Stage* stage = stages->at<Stage>(s);
        SCOPED_TRACE("stage " + std::to_string(stage->getId()));
        EXPECT_EQ(stage->getId(), s + 1);
        ASSERT_EQ(stage->getLevels()->count(), 6u);
        for (eng::Ref* object : *stage->getLevels()) {
            Level* level = static_cast<Level*>(object);
            EXPECT_EQ(level->getId(), next++);
            EXPECT_LE(level->getStart(), level->getEnd());
            // Together with the check that start is not above end, this keeps both ends of the
            // range within 20.
            EXPECT_LE(level->getEnd(), 20u);
            const std::filesystem::path folder =
                std::filesystem::path(packageDir) / "levels" / level->getLocation();
            EXPECT_TRUE(std::filesystem::exists(folder / "icon.bn")) << folder;
            EXPECT_TRUE(std::filesystem::exists(folder / "background.bn")) << folder;
        }
    }
    EXPECT_EQ(next, 90u);
}

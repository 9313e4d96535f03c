#pragma once

#include "Classes/db/DBManager.hpp"
#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/RecordingHost.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace screens_test {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

/// The game's screens on a real surface with the real package, a recording host and a
/// progress file made from the package's template and the preferences of a first run, both
/// in a temporary folder. The window is
/// 800 × 480 points (scale factor 1.5) with no banner unless a test says otherwise.
///
/// A test may swap the stage list for its own (`useStageList`): the package is then seen
/// through a temporary root whose entries link to the real ones, "levels/stages.xml" aside.
class GlGameScreens : public eng::test::GlTest {
  protected:
    void SetUp() override {
        eng::test::GlTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("levels/stages.xml")
        const std::string package = game_test_support::builtPackage("levels/stages.xml");
        mPackage = package;
        eng::FileUtils& files = eng::FileUtils::getInstance();
        mOldRoot = files.getPackageRoot();
        files.setPackageRoot(mPackage);
        files.setWritablePath(mData.path());
        // preferences of a first run, in a store of their own
        eng::UserStore::getInstance().setFilePath(mData.file("user-store.txt"));
        PackageConfig::load(files.fullPathForFilename("package.conf"));
        eng::Director::getInstance()->setWinSize({800, 480});
        mDbPath = mData.file("progress.sqlite");
        fs::copy_file(fs::path(mPackage) / "db" / "progress.sqlite", mDbPath);
        scoped.host.dbFile = mDbPath;
        // the level menu is built by each test, some of them on a stage list of their own
        context.open(GameContext::Step::Progress);
        MenuManager::initialize();
        mReady = true;
    }
    void TearDown() override {
        if (!mReady) {
            return;
        }
        eng::Director* director = eng::Director::getInstance();
        if (director->getRunningScene()) {
            director->end();
            director->drawScene(kFrame);
        }
        context.close();
        fingers.clear();
        director->getTouchDispatcher()->removeAllDelegates();
        eng::AutoreleasePool::shared().drain();
        eng::FileUtils::getInstance().setPackageRoot(mOldRoot);
        eng::UserStore::getInstance().setFilePath(mData.file("after-test.txt"));
    }

    /// Makes the package's root one whose stage list is `document` (null: none); a later
    /// call replaces the list.
    void useStageList(const char* document) {
        const fs::path root = mRoot.path();
        fs::remove(root / "levels" / "stages.xml");
        if (document) {
            mRoot.write("levels/stages.xml", document);
        }
        eng::FileUtils::getInstance().setPackageRoot(mRoot.path());
        if (mLinked) {
            return;
        }
        mLinked = true;
        for (const auto& entry : fs::directory_iterator(mPackage)) {
            if (entry.path().filename() != "levels") {
                fs::create_symlink(entry.path(), root / entry.path().filename());
            }
        }
        fs::create_directories(root / "levels");
        for (const auto& entry : fs::directory_iterator(fs::path(mPackage) / "levels")) {
            if (entry.is_directory()) {
                fs::create_symlink(entry.path(), root / "levels" / entry.path().filename());
            }
        }
    }
    void useStageList(const std::string& document) { useStageList(document.c_str()); }
    /// A stage list of stages holding `levels[i]` levels each, all in the garden.
    static std::string stageList(std::initializer_list<int> levels) {
        std::string document = "<stages>";
        for (int count : levels) {
            document += "<stage>";
            for (int i = 0; i < count; ++i) {
                document += "<level location=\"garden\" start=\"" + std::to_string(i) +
                            "\" end=\"" + std::to_string(i + 5) + "\"/>";
            }
            document += "</stage>";
        }
        return document + "</stages>";
    }
    /// Stores progress rows for level ids 0 … count − 1 with `active`, straight into the file.
    void storeRows(int count, int active = 1) {
        for (int id = 0; id < count; ++id) {
            sql("insert into hidden_objects values(" + std::to_string(id) + ", " +
                std::to_string(active) + ")");
        }
    }
    /// The progress rows as "id|active" by id, read straight from the file.
    std::vector<std::string> rows() {
        return sql("select h_id || '|' || h_active from hidden_objects order by h_id");
    }
    /// Runs one statement on the progress file; the first column of every result row.
    std::vector<std::string> sql(const std::string& statement) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(mDbPath.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* step = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, statement.c_str(), -1, &step, nullptr), SQLITE_OK)
            << statement;
        std::vector<std::string> result;
        while (step && sqlite3_step(step) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(step, 0);
            result.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(step);
        sqlite3_close(db);
        return result;
    }

    /// Runs `scene` as the director's scene from the next frame, then draws that frame.
    static void show(eng::Scene* scene) {
        eng::Director::getInstance()->replaceScene(scene);
        frames(1);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            eng::Director::getInstance()->drawScene(kFrame);
        }
    }
    /// The running scene's first child.
    static eng::Node* screen() {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running && running->getChildrenCount() ? running->getChildren()->at<eng::Node>(0)
                                                      : nullptr;
    }

    // fingers as the host glue makes them: one Touch per finger, window coordinates
    void press(int id, const eng::Point& at) {
        fingers.resize(std::max<std::size_t>(fingers.size(), id + 1));
        fingers[id] = eng::Touch::create(id, director()->convertToUI(at));
        dispatcher()->touchesBegan(setOf(fingers[id]));
    }
    void move(int id, const eng::Point& to) {
        fingers[id]->setTouchInfo(id, director()->convertToUI(to));
        dispatcher()->touchesMoved(setOf(fingers[id]));
    }
    void lift(int id) { dispatcher()->touchesEnded(setOf(fingers[id])); }
    void tap(const eng::Point& at) {
        press(0, at);
        lift(0);
    }
    static void backKey() { director()->getBackKeyDispatcher()->dispatchBackKey(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    ScopedHost scoped;
    std::vector<eng::RefPtr<eng::Touch>> fingers;
    game_test_support::TestContext context;

  private:
    static eng::Set* setOf(eng::Touch* touch) {
        eng::Set* set = eng::Set::create();
        set->addObject(touch);
        return set;
    }

    TempDir mData;
    TempDir mRoot;
    std::string mPackage;
    std::string mOldRoot;
    std::string mDbPath;
    bool mReady = false;
    bool mLinked = false;
};

} // namespace screens_test

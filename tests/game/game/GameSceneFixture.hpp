#pragma once

#include "Classes/db/DBManager.hpp"
#include "Classes/game/FindButton.hpp"
#include "Classes/game/FindItem.hpp"
#include "Classes/game/GameScene.hpp"
#include "Classes/game/ItemsToFind.hpp"
#include "Classes/game/PanZoomLayer.hpp"
#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/LocalizedString.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/SettingsManager.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "common/Canvas.hpp"
#include "common/Output.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserStore.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/engine/render/GlTestEnvironment.hpp"
#include "tests/game/GameContextFixture.hpp"
#include "tests/game/RecordingHost.hpp"
#include "tests/game/db/ProgressFile.hpp"
#include "tests/support/PackageMirror.hpp"
#include "tests/support/TempDir.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game_test {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// the real package's first level and its folder
constexpr const char* kGarden = "levels/garden_1/";

inline void expectRect(const eng::Rect& actual, const eng::Rect& expected,
                       float tolerance = 0.01f) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

inline eng::Rect frameOf(const eng::Node* node) {
    return {node->getPosition(), node->getContentSize()};
}

/// The game scene on a real surface with the real package: the package is mirrored into a
/// temporary folder by links (so tests can add levels with photographs of their own sizes),
/// the progress database is a copy of the package's template, the host is a recording one,
/// and frames are drawn through the director with GL at fixed steps. Fingers go through the
/// director's touch dispatcher as the desktop input makes them (window points).
class GlGameSceneTest : public eng::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        HO_SKIP_WITHOUT_PACKAGE("levels/stages.xml")
        const std::string package = game_test_support::builtPackage("levels/stages.xml");
        mPackage = package;
        mirrorPackage();
        eng::FileUtils& files = eng::FileUtils::getInstance();
        mOldRoot = files.getPackageRoot();
        mOldWritable = files.getWritablePath();
        files.setPackageRoot(mDir.path());
        files.setWritablePath(mDir.path());
        ASSERT_TRUE(PackageConfig::load(mDir.file("package.conf")));
        eng::TextureCache::getInstance().removeAllTextures();

        fs::copy_file(mPackage / "db" / "progress.sqlite", mDir.file("progress.sqlite"));
        host.host.dbFile = mDir.file("progress.sqlite");
        eng::UserStore::getInstance().setFilePath(mDir.file("user-store.txt"));
        director()->setOpenGLView(&surface());
        director()->setWinSize({800, 480});
        host.host.adsHeight = 50;
        context.open();
        ASSERT_TRUE(LevelMenu::hasLevels());
        ASSERT_NE(MenuManager::mMenuManager, nullptr) << "the overlay menus";
    }
    void TearDown() override {
        if (mPackage.empty()) {
            return;
        }
        // the game closes its overlays before it leaves a scene: a scene switched off holds
        // the targets it froze, itself among them, until it is switched on again
        while (!MenuContainer::isEmpty()) {
            MenuManager::hideMenu();
        }
        director()->resume();
        director()->end();
        director()->drawScene(0);
        director()->setOpenGLView(nullptr);
        dispatcher()->removeAllDelegates();
        fingers.clear();
        eng::AutoreleasePool::shared().drain();
        context.close();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setPackageRoot(mOldRoot);
        files.setWritablePath(mOldWritable);
        PackageConfig::load(files.fullPathForFilename("package.conf"));
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    /// Screen metrics of a w × h window with a banner of `ads` points.
    void useScreen(float w, float h, float ads) {
        director()->setWinSize({w, h});
        host.host.adsHeight = ads;
        GlobalUtility::shutdown();
        GlobalUtility::initialize();
    }

    /// A level tile of the package's first stage (the garden's item data), made as the level
    /// menu makes its tiles but with a range and location of the test's choice.
    LevelMenuItem* level(std::uint32_t levelId, std::uint32_t start, std::uint32_t end,
                         const std::string& location = kGarden) {
        LevelMenuItem* item = LevelMenuItem::create((location + "icon.bn").c_str(), 3, 1, {100, 60},
                                                    nullptr, nullptr);
        EXPECT_NE(item, nullptr) << location;
        item->setStageId(0);
        item->setLevelId(levelId);
        item->setLocation(location);
        item->setStart(start);
        item->setEnd(end);
        item->initContent();
        return item;
    }

    /// The level menu's tiles, level by level.
    static std::vector<LevelMenuItem*> menuTiles() {
        std::vector<LevelMenuItem*> tiles;
        collectTiles(LevelMenu::instance(), tiles);
        std::sort(tiles.begin(), tiles.end(), [](LevelMenuItem* a, LevelMenuItem* b) {
            return a->getLevelId() < b->getLevelId();
        });
        return tiles;
    }

    /// A location of its own, "levels/<name>/": the garden's pictures and item data with a
    /// photograph of w × h pixels (left half red, right half blue).
    std::string location(const std::string& name, int w, int h) {
        const fs::path folder = fs::path(mDir.path()) / "levels" / name;
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(mPackage / kGarden)) {
            if (entry.path().filename() != "background.bn") {
                fs::create_symlink(entry.path(), folder / entry.path().filename());
            }
        }
        pkg::Canvas canvas(w, h);
        cairo_set_source_rgb(canvas.cr(), 1, 0, 0);
        cairo_rectangle(canvas.cr(), 0, 0, w / 2.0, h);
        cairo_fill(canvas.cr());
        cairo_set_source_rgb(canvas.cr(), 0, 0, 1);
        cairo_rectangle(canvas.cr(), w / 2.0, 0, w / 2.0, h);
        cairo_fill(canvas.cr());
        pkg::writeEncryptedArchive(folder / "background.bn", "background.jpg", canvas.encodeJpeg(),
                                   PackageConfig::archivePassword());
        return "levels/" + name + "/";
    }

    /// Runs the game scene of `item` as the director's scene and draws its first frame.
    GameScene* play(LevelMenuItem* item) {
        director()->runWithScene(GameScene::scene(item));
        frames(1);
        return gameScene();
    }
    /// The game scene of the running scene, or null.
    static GameScene* gameScene() {
        eng::Scene* running = director()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<GameScene*>(
            static_cast<eng::Node*>(running->getChildren()->objectAtIndex(0)));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->drawScene(kFrame);
        }
    }

    /// Effects playing on the silent device; none while it is closed.
    static int effectsPlaying() {
        return Mix_QuerySpec(nullptr, nullptr, nullptr) ? Mix_Playing(-1) : 0;
    }

    /// The listed cells of the scene's find list, bottom first.
    static std::vector<FindItem*> cells(GameScene* scene) {
        std::vector<FindItem*> list;
        for (eng::Ref* child : *scene->getLeftLayer()->getChildren()) {
            if (auto* cell = dynamic_cast<FindItem*>(child)) {
                list.push_back(cell);
            }
        }
        return list;
    }
    static std::vector<std::uint32_t> listedIds(GameScene* scene) {
        std::vector<std::uint32_t> ids;
        for (FindItem* cell : cells(scene)) {
            ids.push_back(cell->getId());
        }
        return ids;
    }
    /// The hidden item of `id` on the photograph, or null.
    static FindButton* button(GameScene* scene, std::uint32_t id) {
        for (eng::Ref* child : *scene->getItemsLayer()->getChildren()) {
            auto* b = static_cast<FindButton*>(child);
            if (b->getId() == id) {
                return b;
            }
        }
        return nullptr;
    }
    /// The centre of a node's touch rectangle, in drawing coordinates.
    static eng::Point centre(const FindButton* b) {
        const eng::Rect r = b->rect();
        return {r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f};
    }

    /// A point of `area` (drawing coordinates) on no hidden item at all.
    static eng::Point onNoItem(GameScene* scene, const eng::Rect& area) {
        for (float y = area.origin.y + 5; y < area.origin.y + area.size.height; y += 5) {
            for (float x = area.origin.x + 5; x < area.origin.x + area.size.width; x += 5) {
                bool free = true;
                for (eng::Ref* child : *scene->getItemsLayer()->getChildren()) {
                    free = free && !static_cast<FindButton*>(child)->rect().containsPoint({x, y});
                }
                if (free) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no free point on the photograph";
        return area.origin;
    }
    /// The colour the last frame drew at a point (drawing coordinates): the window's points
    /// are stretched over the surface's drawable.
    eng::Color4B drawnAt(const eng::Point& p) {
        const eng::Size drawable = surface().getDrawableSize();
        const eng::Size& win = director()->getWinSize();
        const int x = static_cast<int>(p.x * drawable.width / win.width);
        const int y = static_cast<int>((win.height - p.y) * drawable.height / win.height);
        return pixelAt(frame(), x, y);
    }

    // --- fingers, in drawing coordinates
    void press(int id, const eng::Point& at) {
        fingers.resize(std::max<std::size_t>(fingers.size(), id + 1));
        fingers[id] = eng::Touch::create(id, director()->convertToUI(at));
        dispatcher()->touchesBegan(setOf({fingers[id]}));
    }
    void move(int id, const eng::Point& to) { moveAll({{id, to}}); }
    void moveAll(std::vector<std::pair<int, eng::Point>> steps) {
        eng::Set* set = eng::Set::create();
        for (const auto& [id, to] : steps) {
            fingers[id]->setTouchInfo(id, director()->convertToUI(to));
            set->addObject(fingers[id]);
        }
        dispatcher()->touchesMoved(set);
    }
    void lift(int id) { dispatcher()->touchesEnded(setOf({fingers[id]})); }
    void tap(const eng::Point& at) {
        press(0, at);
        lift(0);
    }
    eng::Point where(int id) const { return fingers[id]->getLocation(); }
    /// Finds every listed item of the running level by tapping where it lies.
    void findAll() {
        std::vector<ItemsToFind::Entry> left;
        std::string error;
        for (int taps = 0; taps < 50; ++taps) {
            left.clear();
            ASSERT_TRUE(ItemsToFind::read(*gameScene(), left, error)) << error;
            if (left.empty()) {
                return;
            }
            tap(director()->convertToGL(left.front().windowCentre));
        }
        FAIL() << left.size() << " items left after 50 taps";
    }

    ScopedHost host;
    std::vector<eng::RefPtr<eng::Touch>> fingers;
    /// Entries at the package's top level that the mirror leaves out (a file, or a folder such
    /// as "font"); set before `SetUp`.
    std::vector<std::string> leftOut;
    TempDir mDir;
    game_test_support::TestContext context;

  private:
    static void collectTiles(eng::Node* node, std::vector<LevelMenuItem*>& tiles) {
        if (auto* tile = dynamic_cast<LevelMenuItem*>(node)) {
            tiles.push_back(tile);
        }
        for (eng::Ref* child : *node->getChildren()) {
            collectTiles(static_cast<eng::Node*>(child), tiles);
        }
    }
    static eng::Set* setOf(std::initializer_list<eng::Touch*> touches) {
        eng::Set* set = eng::Set::create();
        for (eng::Touch* touch : touches) {
            set->addObject(touch);
        }
        return set;
    }
    // every entry of the package linked but those left out, the level folders one by one so
    // tests can add more
    void mirrorPackage() {
        std::vector<std::string> notLinked = leftOut;
        notLinked.push_back("levels");
        linkPackageEntries(mPackage, mDir.path(), notLinked);
        fs::create_directories(fs::path(mDir.path()) / "levels");
        linkPackageEntries(mPackage / "levels", fs::path(mDir.path()) / "levels", {});
    }

    fs::path mPackage;
    std::string mOldRoot;
    std::string mOldWritable;
};

} // namespace game_test

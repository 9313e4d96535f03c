/*
 * Builds the level selection screen once and keeps the player's place in it through a static
 * pointer to the layer and one to its scene. init turns the stage list into tiles and the progress
 * rows into open or closed tiles, then lays out the back button, page points and grid from the
 * bottom of the screen upwards. A tapped tile goes through launchLevel to LevelRoad, which is
 * handed goGame as its callback. After a level, updateOpened saves the result, and
 * updateNextLevelMenuItem opens the following tile and turns the page if needed.
 */
#include "Classes/menu/level/LevelMenu.hpp"

#include "Classes/HostPlatform.hpp"
#include "Classes/db/DBLevel.hpp"
#include "Classes/db/DBManager.hpp"
#include "Classes/db/Level.hpp"
#include "Classes/db/Stage.hpp"
#include "Classes/db/StageLoader.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/menu/GameMenu.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/menu/level/SlidingMenuGrid.hpp"
#include "Classes/scene/TiledDualSprite.hpp"
#include "Classes/scene/TiledMenuItem.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/GameAssert.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Integer.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemImage.hpp"
#include "engine/scene/PropertyWriter.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

namespace {

// resource id of the sheet holding the back button
constexpr int kButtonsResource = 5;
// Both numbers go to the grid and into the sums that centre it in init, so the two uses must stay
// in step.
constexpr int kColumns = 3;
constexpr int kRows = 2;
// a tile's design size; its icon strip holds the normal, pressed and disabled looks
const eng::Size kTileSize(80, 69);
// page points are a twentieth of the screen height, a fifth of that apart
constexpr float kPointShare = 0.05f;
constexpr float kPointGapShare = 0.2f;
constexpr float kAnimSpeed = 0.7f;

} // namespace

LevelMenu* LevelMenu::mLevelMenu = nullptr;
eng::Scene* LevelMenu::mScene = nullptr;

void LevelMenu::initialize() {
    // The scene pointer is the mark of a finished build. When the layer cannot be made, both
    // pointers stay null, and a later call tries again.
    if (mScene) {
        return;
    }
    LevelMenu* layer = eng::create<LevelMenu>();
    if (!layer) {
        return;
    }
    mLevelMenu = layer;
    mScene = eng::Scene::create();
    // This retain keeps the scene alive while other screens run; shutdown gives it back. The layer
    // has no retain of its own here and lives as the scene's child.
    mScene->retain();
    // the road between levels: the heap the last level left is what the next one is built in
    mScene->setKeepsFreeMemory(true);
    mScene->addChild(layer);
}

LevelMenu* LevelMenu::instance() {
    return mLevelMenu;
}

eng::Scene* LevelMenu::scene() {
    if (!mLevelMenu) {
        return nullptr;
    }
    // The overlays are bound on each request for the scene, because another screen may have bound
    // them to itself in the meantime.
    MenuManager::initialize(mLevelMenu);
    return mScene;
}

eng::Array* LevelMenu::getLevelIdsFromDb() {
    eng::Array* ids = eng::Array::create();
    for (eng::Ref* row : *DBManager::fetchAllItems()) {
        ids->addObject(
            eng::Integer::create(static_cast<int>(static_cast<DBLevel*>(row)->getLevelId())));
    }
    return ids;
}

LevelMenuItem* LevelMenu::currentLevelMenuItem() {
    return mLevelMenu ? mLevelMenu->mCurrentTile : nullptr;
}

void LevelMenu::setCurrentLevelMenuItem(LevelMenuItem* levelMenuItem) {
    if (mLevelMenu) {
        mLevelMenu->mCurrentTile = levelMenuItem;
    }
}

LevelMenuItem* LevelMenu::nextLevelMenuItem() {
    return mLevelMenu ? mLevelMenu->mNextTile : nullptr;
}

void LevelMenu::updateNextLevelMenuItem() {
    // without a menu (a stage list with no level) no level is played from it
    if (!currentLevelMenuItem()) {
        return;
    }
    LevelMenuItem* current = mLevelMenu->mCurrentTile;
    eng::Array* tiles = mLevelMenu->mTiles;
    // A level id is also the tile's index in mTiles, so adding one gives the following tile,
    // across stage borders too. With 12 tiles, id 10 leads to 11, while id 11 gives 12, which is
    // past the last index and wraps to 0.
    std::size_t next = current->getLevelId() + 1;
    if (next > tiles->count() - 1) {
        next = 0;
    }
    LevelMenuItem* tile = tiles->at<LevelMenuItem>(next);
    mLevelMenu->mNextTile = tile;
    tile->setEnabled(true);
    // The stage id serves as the page number. The page is left alone within a stage, so a player
    // who stays in it sees no jump.
    if (tile->getStageId() != current->getStageId()) {
        mLevelMenu->mGrid->gotoPage(static_cast<int>(tile->getStageId()), false);
    }
}

void LevelMenu::updateOpened(bool completed) {
    LevelMenuItem* current = currentLevelMenuItem();
    if (!current) {
        return;
    }
    // A skipped level is saved with 0 and its tile is not updated, but it is enabled and the next
    // tile opens just as after a completed one.
    DBManager::saveItem(static_cast<int>(current->getLevelId()), completed ? 1 : 0);
    HostPlatform::submitScore();
    current->setEnabled(true);
    if (completed) {
        current->update();
    }
    updateNextLevelMenuItem();
}

bool LevelMenu::hasLevels() {
    return mLevelMenu && mLevelMenu->mTiles && !mLevelMenu->mTiles->empty();
}

void LevelMenu::raiseNoLevels() {
    // the layout takes its sizes from the first tile: without one there is no level menu
    GameAssert::raise("Classes/menu/level/LevelMenu: no level in levels/stages.xml", "initialize",
                      __LINE__);
}

void LevelMenu::shutdown() {
    // Both pointers are cleared after the release: a scene pointer left behind would make the next
    // initialize return at once, without building anything.
    if (mScene) {
        mScene->release();
    }
    mScene = nullptr;
    mLevelMenu = nullptr;
}

bool LevelMenu::init() {
    if (!SceneDelegate::init()) {
        return false;
    }
    setBackKeyEnabled(true);
    addChild(eng::Node::create(), kOverlayContainer, kOverlayContainer);

    const float width = GlobalUtility::screenWidth();
    const float height = GlobalUtility::screenHeight();
    eng::Sprite* background =
        SpriteUtility::initFromZipFile("level_menu_background.bn", "level_menu_background.jpg");
    // a missing archive reads as no picture (the archive reader has said so): no background
    if (background) {
        SpriteUtility::sizeSprite(background, eng::Size(width, height));
        addChild(background, 0);
    }

    mStageList = StageLoader::parse();
    std::size_t levelCount = 0;
    // Levels are counted over all stages before any layout, since a list of stages that are all
    // empty must fail as well. The grid below is sized from tile 0, which has to exist.
    if (mStageList) {
        for (eng::Ref* stage : *mStageList) {
            levelCount += static_cast<Stage*>(stage)->getLevels()->count();
        }
    }
    if (levelCount == 0) {
        raiseNoLevels();
        return false;
    }
    mMargin = GlobalUtility::applyDimension(5);
    // Must run before the vertical layout, which needs the button height measured here.
    initBackButton();

    const float stages = static_cast<float>(mStageList->count());
    mPointSize = height * kPointShare;
    mPointGap = mPointSize * kPointGapShare;
    // On a 480 by 320 screen with 4 stages, a point is 16 wide and a gap 3.2, so the row takes 64
    // + 9.6 = 73.6 and starts at x 203.2.
    mPointsStartX = (width - (mPointSize * stages + mPointGap * (stages - 1))) * 0.5f;
    mPagePoints = eng::Array::create();

    const float banner = GlobalUtility::heightAds();
    mBackY = banner + mMargin;
    // With a margin of 5, a banner of 50, a back button 30 high and points of 16, the button sits
    // at y 55, the points at 90, and the grid's space begins at 111.
    mPointsY = mMargin + banner + mMargin + mBackButtonHeight;
    mGridBottom = mPointsY + mPointSize + mMargin;

    const std::size_t rows = getLevelIdsFromDb()->count();
    mTiles = eng::Array::create();
    std::uint32_t frontierPage = 0;
    for (std::size_t s = 0; s < mStageList->count(); ++s) {
        initPoint();
        for (eng::Ref* object : *mStageList->at<Stage>(s)->getLevels()) {
            Level* level = static_cast<Level*>(object);
            const std::string path = "levels/" + level->getLocation() + "/";
            LevelMenuItem* tile =
                LevelMenuItem::create((path + "icon.bn").c_str(), 3, 1, kTileSize, this,
                                      eng::objectHandler(&LevelMenu::launchLevel));
            tile->setAnchorPoint(eng::Point(0, 0));
            tile->setStageId(static_cast<std::uint32_t>(s));
            // The count is read before the tile is added, so ids run on from 0 through all stages
            // without a gap and equal the tile's index. The same id is used to look up the
            // progress row.
            tile->setLevelId(static_cast<std::uint32_t>(mTiles->count()));
            tile->setLocation(path);
            tile->setStart(level->getStart());
            tile->setEnd(level->getEnd());
            tile->initContent();
            DBLevel* row = DBManager::getItemById(static_cast<int>(tile->getLevelId()));
            if (row && row->getActive() != 0) {
                tile->update();
            }
            // One tile more than there are rows is open: with no rows just tile 0, with 7 rows
            // tiles 0 to 7.
            const bool open = tile->getLevelId() <= rows;
            tile->setEnabled(open);
            if (open) {
                // Later open tiles overwrite this, so it ends as the stage of the last open one.
                // With 7 rows and stages of 6 levels, that is tile 7 on page 1.
                frontierPage = tile->getStageId();
            }
            mTiles->addObject(tile);
        }
    }

    const eng::Size& tile = mTiles->at<LevelMenuItem>(0)->getContentSize();
    const float padding = tile.width * 0.5f;
    // A tile 80 by 69 gives a padding of 40, so the grid is 240 + 80 = 320 wide and starts at x 80
    // on a screen 480 wide. Its height is 138 + 40 = 178; in the 209 between 111 and 320 it starts
    // at y 126.5.
    const float gridX = (width - (tile.width * kColumns + padding * 2)) * 0.5f;
    const float gridY =
        mGridBottom + ((height - mGridBottom) - (padding + tile.height * kRows)) * 0.5f;
    mGrid = SlidingMenuGrid::menuWithArray(mTiles, kColumns, kRows, eng::Point(gridX, gridY),
                                           eng::Point(padding, padding), false);
    mGrid->SetSwipeDeadZone(GlobalUtility::applyDimension(30));
    mGrid->setAnimSpeed(kAnimSpeed);
    mGrid->setTarget(this);
    // Set before the first gotoPage, so that the page points follow the opening moves as well. The
    // callback reads mGrid and mPagePoints, which both exist by now.
    mGrid->setSelector(eng::callHandler(&LevelMenu::updateActivePoint));
    mGrid->gotoPage(0, false);
    mGrid->gotoPage(mTiles->count() == rows ? 0 : static_cast<int>(frontierPage), false);

    mBackMenu = eng::Menu::create({mBackButton});
    mBackMenu->setPosition(gridX, mBackY);
    addChild(mBackMenu);
    addChild(mGrid);
    // the stage list is only needed while the tiles are built
    mStageList = nullptr;
    return true;
}

void LevelMenu::initBackButton() {
    ResourceItem* buttons = ResourceContainer::resourceById(kButtonsResource);
    // the sheet's first user, at start: the level menu, the overlays and the level draw it later
    eng::Array* looks = SpriteUtility::initFromPlist(buttons->getName(), "btn_back.png", 2, 1,
                                                     eng::Texture2D::Upload::WhenDrawn);
    mBackButton = TiledMenuItem<eng::MenuItemImage, eng::Sprite>::init(
        looks, buttons->getSize(), this, eng::objectHandler(&LevelMenu::showGameMenu));
    mBackButton->setName(WidgetName::kBackButton);
    mBackButton->setAnchorPoint(eng::Point(0, 0));
    mBackButtonHeight = mBackButton->getContentSize().height;
}

void LevelMenu::initPoint() {
    // Each point is placed from the one before it, so points must be added in stage order. With
    // size 16 and gap 3.2, a point at 203.2 is followed by one at 222.4.
    const float x = mPagePoints->empty()
                        ? mPointsStartX
                        : static_cast<eng::Node*>(mPagePoints->lastObject())->getPosition().x +
                              mPointSize + mPointGap;
    TiledDualSprite* point =
        TiledDualSprite::create("point.png", eng::Point(0, 0), eng::Size(mPointSize, mPointSize));
    point->setPosition(x, mPointsY);
    mPagePoints->addObject(point);
    addChild(point);
}

void LevelMenu::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("tiles", mTiles ? static_cast<long long>(mTiles->count()) : 0);
    writer.writeInt("currentLevel",
                    mCurrentTile ? static_cast<long long>(mCurrentTile->getLevelId()) : -1);
    writer.writeInt("nextLevel", mNextTile ? static_cast<long long>(mNextTile->getLevelId()) : -1);
}

void LevelMenu::launchLevel(eng::Ref* sender) {
    LevelRoad::start(this, eng::callHandler(&LevelMenu::goGame),
                     static_cast<LevelMenuItem*>(sender));
}

void LevelMenu::goGame() {
    LevelRoad::openCurrentLevel();
}

void LevelMenu::showGameMenu(eng::Ref* /*sender*/) {
    eng::Director::getInstance()->replaceScene(GameMenu::scene());
}

LevelMenuItem* LevelMenu::getFirstLevelMenuItem() const {
    return mTiles && !mTiles->empty() ? mTiles->at<LevelMenuItem>(0) : nullptr;
}

void LevelMenu::updateActivePoint() {
    const int page = mGrid->getCurrentPage();
    for (std::size_t i = 0; i < mPagePoints->count(); ++i) {
        // The point of the page on show is the one that gets false: on page 1 of 3 the calls are
        // true, false, true.
        mPagePoints->at<TiledDualSprite>(i)->setActive(static_cast<int>(i) != page);
    }
}

void LevelMenu::activateDelegates() {
    // Called when an overlay is hidden, and undone by deactivateDelegates when one is shown. The
    // grid and the back menu are switched together, so neither reacts beneath an overlay.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(mGrid, 0, true);
    mBackMenu->setEnabled(true);
}

void LevelMenu::deactivateDelegates() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(mGrid);
    mBackMenu->setEnabled(false);
}

namespace {

// The icon strip's texture, which a tile's three looks share.
eng::Texture2D* tilePicture(LevelMenuItem* tile) {
    // The result is null when the tile's normal image is not a sprite, and onExit then passes over
    // that tile.
    auto* image = dynamic_cast<eng::Sprite*>(tile->getNormalImage());
    return image ? image->getTexture() : nullptr;
}

} // namespace

void LevelMenu::onExit() {
    SceneDelegate::onExit();
    // One release per tile is enough because its looks share a texture. mTiles is set here, since
    // a layer whose init failed is not put into a scene.
    for (eng::Ref* child : *mTiles) {
        if (eng::Texture2D* picture = tilePicture(static_cast<LevelMenuItem*>(child))) {
            picture->releaseStorage();
        }
    }
}

void LevelMenu::backKeyClicked() {
    // One press closes one overlay: with two open, the first two presses close them and the third
    // leaves for the main menu.
    if (!MenuContainer::isEmpty()) {
        MenuManager::hideMenu();
        return;
    }
    eng::Director::getInstance()->replaceScene(GameMenu::scene());
}

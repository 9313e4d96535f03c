/*
 * Runs one level from its layout to its end. create builds the stage in init, then startLevel
 * settles the frame sizes first, since the photograph, button column and item list are measured
 * from them. Touches that begin on the picture are left to the pan-zoom layer and come back
 * through the touches methods. A find ends in pressFindButton, which removes the item from two
 * dictionaries kept in step by item id. When they run empty, mFinishing holds the delayed end of
 * the level, and storeFinishedLevel settles it early if the player moves on first.
 */
#include "Classes/game/GameScene.hpp"

#include "Classes/db/DBLevel.hpp"
#include "Classes/db/DBManager.hpp"
#include "Classes/db/Item.hpp"
#include "Classes/db/LevelDataContainer.hpp"
#include "Classes/db/LevelLoader.hpp"
#include "Classes/game/FindButton.hpp"
#include "Classes/game/FindItem.hpp"
#include "Classes/game/GameSceneMenu.hpp"
#include "Classes/game/LevelRoad.hpp"
#include "Classes/game/PanZoomLayer.hpp"
#include "Classes/menu/MenuContainer.hpp"
#include "Classes/menu/MenuManager.hpp"
#include "Classes/menu/level/LevelMenu.hpp"
#include "Classes/menu/level/LevelMenuItem.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/PackageCheck.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SoundManager.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/FadeOut.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/ParticleExamples.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kContainerCount = 6;
static_assert(kContainerCount == SceneDelegate::kOverlayContainer + 1,
              "the last container takes the overlay menus");
constexpr int kCenterContainer = 1;
constexpr int kFrameContainer = 2;
constexpr int kCancelIconResource = 7;
// the fireworks preset is made for this many, then limited to the burst's total
constexpr unsigned int kPresetParticles = 1500;
constexpr unsigned int kBurstParticles = 500;
constexpr int kListedCells = 6;
constexpr int kFoundSound = 0;
constexpr int kHintSound = 1;
constexpr int kLevelCompleteSound = 2;
constexpr std::uint32_t kCompleteMenu = 0;
constexpr std::uint32_t kPauseMenu = 1;

} // namespace

eng::Scene* GameScene::scene(LevelMenuItem* levelMenuItem) {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* layer = create(levelMenuItem)) {
        scene->addChild(layer);
    }
    return scene;
}

GameScene* GameScene::create(LevelMenuItem* levelMenuItem) {
    GameScene* scene = eng::create<GameScene>();
    if (scene) {
        scene->startLevel(levelMenuItem);
    }
    return scene;
}

// Defined here, where LevelMenuItem and GameSceneMenu are complete types for the destruction of
// the RefPtr members; the header only declares them.
GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!Scene::init()) {
        return false;
    }
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    // The containers must exist before the layers below are added, because getChildByTag looks
    // them up by the tags given in this call.
    initComponentsGameScene();
    MenuManager::initialize(this);
    mFindItems = eng::Dictionary::create();
    mFindButtons = eng::Dictionary::create();

    mLeftLayer = eng::Layer::create();
    mTopLayer = eng::Layer::create();
    mCenterLayer = eng::Layer::create();
    mRightLayer = eng::Layer::create();
    mBottomLayer = eng::Layer::create();
    eng::Node* frames = getChildByTag(kFrameContainer);
    frames->addChild(mLeftLayer);
    frames->addChild(mTopLayer);
    getChildByTag(kCenterContainer)->addChild(mCenterLayer);
    frames->addChild(mRightLayer);
    frames->addChild(mBottomLayer);

    // A strip of height a is set apart at the bottom, and the columns above it take 10 %, 75 % and
    // the remainder of the width. Taking the right column as what is left over makes the three
    // fill the screen: a width of 1000 gives 100, 750 and 150.
    const float w = GlobalUtility::screenWidth();
    const float h = GlobalUtility::screenHeight();
    const float a = GlobalUtility::heightAds();
    mLeftLayer->setPosition(0, a);
    mLeftLayer->setContentSize({w * 0.1f, h - a});
    mCenterLayer->setPosition(w * 0.1f, a);
    mCenterLayer->setContentSize({w * 0.75f, h - a});
    mRightLayer->setPosition(w * 0.1f + w * 0.75f, a);
    mRightLayer->setContentSize({w - (w * 0.1f + w * 0.75f), h - a});
    mBottomLayer->setPosition(0, 0);
    mBottomLayer->setContentSize({w, a});

    mZoomLayer = PanZoomLayer::layer();
    mZoomLayer->setDelegate(this);
    mZoomLayer->setPosition(eng::Point(0, 0));
    mZoomLayer->setAnchorPoint({0, 0});
    mZoomLayer->setMinScale(1.0f);
    mZoomLayer->setAllowDistanse(GlobalUtility::applyDimension(10));
    mCenterLayer->addChild(mZoomLayer, 1);

    // The items layer shares the photograph's origin at (0, 0) in the pan-zoom layer and lies one
    // z-order above it, so button positions worked out at the photograph's scale apply unchanged
    // and both move and zoom together.
    mItemsLayer = eng::Layer::create();
    mItemsLayer->setAnchorPoint({0, 0});
    mItemsLayer->setPosition(0, 0);
    mZoomLayer->addChild(mItemsLayer, 1);

    ResourceItem* cancel = ResourceContainer::resourceById(kCancelIconResource);
    mCancelledIcon = SpriteUtility::initFromFileOrBlank(cancel->getName());
    SpriteUtility::keepForEveryLevel(mCancelledIcon);
    SpriteUtility::sizeSpriteProp(mCancelledIcon, cancel->getSize());
    mCenterLayer->addChild(mCancelledIcon, 2);
    mCancelledIcon->setVisible(false);
    return true;
}

void GameScene::describe(eng::PropertyWriter& writer) const {
    // cleanup clears the tile, so a dump taken afterwards leaves out the level id.
    if (mLevelMenuItem) {
        writer.writeInt("levelId", mLevelMenuItem->getLevelId());
    }
    writer.writeInt("levelComplete", mLevelComplete);
    writer.writeBool("active", mActive);
}

void GameScene::initComponentsGameScene() {
    for (int k = 0; k < kContainerCount; ++k) {
        addChild(eng::Node::create(), k, k);
    }
}

void GameScene::initCenterTopLayer(const eng::Size& fitted, float margin) {
    // This must be a copy: the picture area is resized just below, while the height of the top
    // frame is still worked out from the old size.
    const eng::Size area = mCenterLayer->getContentSize();
    // Spare width on each side of the picture. With an area 600 wide and a picture 500 wide, c is
    // 50: the picture area moves right by 50, the left frame grows by 50, and the right frame
    // starts 50 further left and is 50 wider, so both frames still meet the picture.
    const float c = std::fabs(area.width - fitted.width) * 0.5f;

    mCenterLayer->setContentSize(fitted);
    mCenterLayer->setPosition(mCenterLayer->getPosition() + eng::Point(c, margin));
    // Read after the move, so that the top frame sits on the upper edge of the picture area where
    // it now lies.
    const eng::Point& center = mCenterLayer->getPosition();
    mTopLayer->setPosition(center.x, center.y + fitted.height);
    mTopLayer->setContentSize({fitted.width, std::fabs(area.height - fitted.height)});
    const eng::Size bottom = mBottomLayer->getContentSize();
    mBottomLayer->setContentSize({bottom.width, bottom.height + margin});
    const eng::Size left = mLeftLayer->getContentSize();
    mLeftLayer->setContentSize({left.width + c, left.height});
    mLeftLayer->setPosition(mLeftLayer->getPosition() + eng::Point(0, margin));
    const eng::Size right = mRightLayer->getContentSize();
    mRightLayer->setPosition(mRightLayer->getPosition() + eng::Point(-c, margin));
    mRightLayer->setContentSize({right.width + c, right.height});

    eng::Sprite* background =
        SpriteUtility::initFromZipFile("game_scene_background.bn", "game_scene_background.jpg");
    if (!background) {
        return;
    }
    for (eng::Layer* layer : {mLeftLayer, mTopLayer, mRightLayer, mBottomLayer}) {
        initBackgroud(background, layer);
    }
}

// sx and sy are background pixels per screen unit. The y value is turned round because the crop
// counts from the top while layers count from the bottom. With a background of 1000 by 500 pixels
// on a screen of 500 by 250 both factors are 2, so a layer at (400, 50) sized 100 by 150 gets the
// crop at (800, 100) sized 200 by 300.
void GameScene::initBackgroud(eng::Sprite* background, eng::Layer* layer) {
    const eng::Size b = background->getContentSize();
    const float k = eng::Director::getInstance()->getContentScaleFactor();
    const float sx = b.width / GlobalUtility::screenWidth() * k;
    const float sy = b.height / GlobalUtility::screenHeight() * k;
    const eng::Point& p = layer->getPosition();
    const eng::Size& s = layer->getContentSize();
    const eng::Rect crop(sx * p.x, b.height * k - sy * (p.y + s.height), sx * s.width,
                         sy * s.height);
    eng::Sprite* part = SpriteUtility::initFromSprite(background, crop);
    SpriteUtility::sizeSprite(part, s);
    layer->addChild(part, 0);
}

// Expects the layout just as init left it: initCenterTopLayer shifts and widens the frames from
// their current values, so a second run on the same scene would add to the first. levelMenuItem
// must not be null.
void GameScene::startLevel(LevelMenuItem* levelMenuItem) {
    mLevelComplete = 0;
    LevelMenu::setCurrentLevelMenuItem(levelMenuItem);
    mLevelMenuItem = levelMenuItem;

    const std::string location = levelMenuItem->getLocation();
    PackageCheck::runLevel(location);
    eng::Sprite* photograph =
        SpriteUtility::initFromZipFile((location + "background.bn").c_str(), "background.jpg");
    // without its photograph the level has nothing to show or find: frame and column only
    const eng::Size photographSize =
        photograph ? photograph->getContentSize() : mCenterLayer->getContentSize();
    const eng::Size fitted = GlobalUtility::resize(photographSize, mCenterLayer->getContentSize());
    const float margin = std::fabs(mCenterLayer->getContentSize().height - fitted.height) * 0.5f;
    initCenterTopLayer(fitted, margin);
    mZoomLayer->setPanBoundsRect(eng::Rect(0, 0, fitted.width, fitted.height));
    if (photograph) {
        SpriteUtility::sizeSprite(photograph, fitted);
        photograph->setPosition(0, 0);
        mZoomLayer->addChild(photograph, 0);
    }
    mZoomLayer->setContentSize(fitted);
    mZoomLayer->setScale(mZoomLayer->minScale());
    mItemsLayer->setContentSize(fitted);
    // Made after initCenterTopLayer, which settles the width of the right frame, and before the
    // check below, so a level without a photograph still has its column.
    mGameSceneMenu =
        GameSceneMenu::create(this, {mRightLayer->getContentSize().width, fitted.height});
    if (!photograph) {
        return;
    }

    // Read only after sizeSprite has fitted the photograph. Each button is placed and sized by
    // this same factor, which keeps the items lined up with the picture.
    const float s = photograph->getScaleX();
    const std::uint32_t start = levelMenuItem->getStart();
    const std::uint32_t end = levelMenuItem->getEnd();
    // Both ends of the range count, hence the added 1: start 3 and end 8 make 6 entries.
    const std::uint32_t n = (end > start ? end - start : start - end) + 1;
    // Up to six entries keep the six-cell pitch; a longer list gets a cell per entry, so
    // that no entry lies above the screen where the player could never see it.
    const int visible = static_cast<int>(n);
    const int rows = std::max(kListedCells, visible);
    const float h = mZoomLayer->getContentSize().height;
    const float wl = mLeftLayer->getContentSize().width;
    // Cells are as wide as the frame unless that many would be too tall. With a frame 100 wide, a
    // height of 480 and 4 entries, rows is 6 and 600 exceeds 480, so cell is 80, gap 0.8 and side
    // 78.4.
    const float cell = wl * rows > h ? h / rows : wl;
    const float gap = cell * 0.01f;
    const float side = cell - 2 * gap;
    const eng::Size left = mLeftLayer->getContentSize();
    // The lower edge of the first entry, chosen so that the whole column is centred; later entries
    // go upwards from it. initCenterTopLayer raised the left frame by margin without changing its
    // height, so margin is taken off again here.
    float y = (left.height - (gap * (visible - 1) + side * visible)) * 0.5f - margin;
    const float x = std::fabs(left.width - side) * 0.5f;

    LevelLoader* loader = LevelLoader::create();
    if (!loader ||
        !loader->parseText(LevelDataContainer::getLevelDataById(levelMenuItem->getStageId()))) {
        return;
    }
    eng::Array* items = loader->getItemList();
    DBLevel* progress = DBManager::getItemById(static_cast<int>(levelMenuItem->getLevelId()));
    // The shuffle has to come before the loop: start and end pick items by their place in the
    // list, so a new order also changes which items have to be found.
    if (progress && progress->getActive() != 0) {
        GlobalUtility::shuffle(items);
    }
    for (std::uint32_t i = 0; i < items->count(); ++i) {
        Item* item = static_cast<Item*>(items->objectAtIndex(i));
        FindButton* button = FindButton::create(item, s, location.c_str(), this,
                                                eng::objectHandler(&GameScene::pressFindButton));
        if (!button) {
            continue;
        }
        // The test is on the place in the list, not on the item id. Items outside the range still
        // get a button and are drawn, but they are not registered for touches, cannot be found and
        // have no list entry.
        if (start <= i && i <= end) {
            FindItem* entry = FindItem::create(item, location.c_str(), side);
            // an item that cannot be listed is left out altogether, so the level stays finishable
            if (!entry) {
                continue;
            }
            registerTouchArea(button);
            button->setFindable(true);
            entry->setPosition(x, y);
            mLeftLayer->addChild(entry, 0);
            // Both dictionaries use the same key, which pressFindButton relies on to get from the
            // pressed button to its list entry and to remove the pair.
            mFindItems->setObject(entry, button->getId());
            mFindButtons->setObject(button, button->getId());
            y += gap + side;
        }
        mItemsLayer->addChild(button, static_cast<int>(button->getId()));
    }
}

bool GameScene::getActive() const {
    return mActive;
}

void GameScene::setActive(bool active) {
    mActive = active;
}

GameSceneMenu* GameScene::getGameSceneMenu() const {
    return mGameSceneMenu.get();
}

eng::Layer* GameScene::getRightLayer() const {
    return mRightLayer;
}

// The sender is cast without a check, so this selector may only be given to a FindButton.
// Unregistering the touch area and removing both dictionary entries keeps the item from being
// found twice or offered by hint. The button and the list entry live on as children of their
// layers, so the picture can fade and the cell can show its found look.
void GameScene::pressFindButton(eng::Ref* sender) {
    FindButton* button = static_cast<FindButton*>(sender);
    showParticle(button, 0.8f, {255, 255, 0, 150});
    static_cast<eng::Node*>(button->getChildren()->objectAtIndex(0))
        ->runAction(eng::FadeOut::create(1.7f));
    button->setFindable(false);
    const long id = button->getId();
    unregisterTouchArea(button);
    mFindButtons->removeObjectForKey(id);
    if (FindItem* entry = mFindItems->objectForKey<FindItem>(id)) {
        entry->activate();
    }
    mFindItems->removeObjectForKey(id);
    // The 2 s outlast the 1.7 s fade of the last picture. The action is kept because a set
    // mFinishing is how skipLevel and storeFinishedLevel tell that all items are found but the
    // level is not stored yet.
    if (mFindItems->count() == 0) {
        mFinishing = runAction(eng::Sequence::create(
            eng::DelayTime::create(2.0f),
            eng::CallFunc::create(this, eng::callHandler(&GameScene::gameComplete))));
    }
    SoundManager::playSound(kFoundSound);
}

void GameScene::showParticle(FindButton* button, float duration, const eng::Color4B& color) {
    eng::ParticleFireworks* burst =
        eng::ParticleFireworks::createWithTotalParticles(kPresetParticles);
    burst->setTexture(eng::TextureCache::getInstance().addImage(
        eng::FileUtils::getInstance().fullPathForFilename("star.png")));
    burst->setAutoRemoveOnFinish(true);
    // 228 stars a second: a find's 0.8 s throws about 180 of them, the hint's 3 s fills the
    // 500 the system holds
    burst->setEmissionRate(228);
    burst->setEmitterMode(eng::ParticleSystem::EmitterMode::Gravity);
    burst->setTotalParticles(kBurstParticles);
    // the stars move with the photograph (the parent) when it pans or zooms
    burst->setPositionType(eng::ParticleSystem::PositionType::Relative);
    // stars of 6 to 10 design units, each living up to 2 s, so the burst thins out gradually
    burst->setStartSize(GlobalUtility::applyDimension(8));
    burst->setStartSizeVar(GlobalUtility::applyDimension(2));
    burst->setLife(1.0f);
    burst->setLifeVar(1.0f);
    // a fountain: thrown upwards within 30 degrees either side, then pulled down again
    burst->setAngle(90);
    burst->setAngleVar(30);
    burst->setGravity({0, -90});
    // an outward push that varies a lot from star to star, so the fountain does not look combed
    burst->setRadialAccel(20);
    burst->setRadialAccelVar(50);
    // thrown at 40 to 80 design units a second: the burst stays around the item it marks
    burst->setSpeed(GlobalUtility::applyDimension(60));
    burst->setSpeedVar(GlobalUtility::applyDimension(20));
    // one colour from start to end: the stars keep their hue, and additive blending lights up
    // where they overlap
    const eng::Color4F c(color);
    burst->setStartColor(c);
    burst->setStartColorVar(c);
    burst->setEndColor(c);
    burst->setEndColorVar(c);
    burst->setDuration(duration);
    // The node size leaves out the zoom, which is right here because the burst is a child of the
    // pan-zoom layer and is scaled along with it.
    const eng::Size size = button->getNodeSize();
    burst->setPosition(button->getPosition() + eng::Point(size.width * 0.5f, size.height * 0.5f));
    burst->setBlendAdditive(true);
    // The child count serves as z-order: with the photograph at 0 and the items layer at 1 it is
    // at least 2, so the burst is drawn above both.
    mZoomLayer->addChild(burst, static_cast<int>(mZoomLayer->getChildrenCount()));
}

void GameScene::gameComplete() {
    // Cleared first, so that a later next, skip or level menu does not make storeFinishedLevel
    // store the level a second time.
    mFinishing = nullptr;
    mLevelComplete = 1;
    LevelMenu::updateOpened(true);
    MenuManager::showMenu(kCompleteMenu);
    SoundManager::playSound(kLevelCompleteSound);
}

// Half the icon's size is taken off before the conversion, so that the tap lies at its centre: a
// 40 by 40 icon for a tap at (200, 100) is placed from (180, 80). The result is in the space of
// mCenterLayer, the icon's parent.
void GameScene::showCancelledIcon(const eng::Point& worldPoint) {
    const eng::Size& size = mCancelledIcon->getContentSize();
    mCancelledIcon->setPosition(mCenterLayer->convertToNodeSpace(
        {worldPoint.x - size.width * 0.5f, worldPoint.y - size.height * 0.5f}));
    mCancelledIcon->setVisible(true);
    mCancelledIcon->runAction(eng::FadeOut::create(0.3f));
}

void GameScene::hint() {
    const std::vector<long> keys = mFindButtons->allKeys();
    if (keys.empty()) {
        return;
    }
    FindButton* button = mFindButtons->objectForKey<FindButton>(keys.back());
    if (!button) {
        return;
    }
    // Here the content size is needed, not the node size: it follows the zoom, and c is a point in
    // world coordinates.
    const eng::Size& size = button->getContentSize();
    const eng::Point c = mZoomLayer->convertToWorldSpace(button->getPosition()) +
                         eng::Point(size.width * 0.5f, size.height * 0.5f);
    const eng::Size& area = mCenterLayer->getContentSize();
    const eng::Point t = mCenterLayer->convertToWorldSpace({area.width, area.height});
    // t is the upper right corner of the picture area, so t less half the area is its centre, and
    // the layer is shifted by the distance from c to that centre. With c at (500, 300), t at (700,
    // 500) and an area of 600 by 400, the centre is (400, 300), so x falls by 100 and y stays.
    const eng::Point& p = mZoomLayer->getPosition();
    mZoomLayer->setPosition(
        eng::Point(p.x - (c.x - t.x) - area.width * 0.5f, p.y - (c.y - t.y) - area.height * 0.5f));
    showParticle(button, 3.0f, {0, 255, 0, 150});
    SoundManager::playSound(kHintSound);
}

void GameScene::zoom() {
    const float lo = mZoomLayer->minScale();
    const float hi = mZoomLayer->maxScale();
    const float s = mZoomLayer->getScale();
    const eng::Size& size = mZoomLayer->getContentSize();
    float target = s;
    eng::Point p(0, 0);
    // The layer's anchor is its lower left corner, so the middle of the picture stays in place
    // only if the layer moves back by half of its growth: a size of 400 by 300 at a largest scale
    // of 2 goes to (-200, -150). From a scale above the smallest, the layer returns to the
    // smallest at (0, 0).
    if (s == lo) {
        target = hi;
        p = eng::Point(-(hi * size.width - size.width) * 0.5f,
                       -(hi * size.height - size.height) * 0.5f);
    } else if (s > lo) {
        target = lo;
    }
    mZoomLayer->setScale(target);
    mZoomLayer->setPosition(p);
}

void GameScene::pause() {
    MenuManager::showMenu(kPauseMenu);
}

bool GameScene::skipLevel() {
    // the current tile is already the next level's while the road runs
    if (LevelRoad::isRunning()) {
        return true;
    }
    // every item found: the level counts as completed, not skipped
    if (mFinishing) {
        storeFinishedLevel();
    } else {
        LevelMenu::updateOpened(false);
    }
    return nextLevel();
}

bool GameScene::nextLevel() {
    if (LevelRoad::isRunning()) {
        return true;
    }
    storeFinishedLevel();
    // A level already stored as completed passes over this step. One skipped with items left to
    // find still has mLevelComplete at 0, so the next tile is updated here before it is read for
    // the road.
    if (mLevelComplete != 1) {
        LevelMenu::updateNextLevelMenuItem();
    }
    LevelRoad::start(this, eng::callHandler(&GameScene::goGame), LevelMenu::nextLevelMenuItem());
    return true;
}

void GameScene::levelMenu() {
    // This must come before the scene is replaced: cleanup drops mFinishing, and the completion
    // still waiting in it would be lost.
    storeFinishedLevel();
    eng::Director::getInstance()->replaceScene(LevelMenu::scene());
}

void GameScene::goGame() {
    LevelRoad::hop(this);
}

// mFinishing is set only from the last find until gameComplete, so at other times this does
// nothing, and skipLevel followed by nextLevel stores the level just once. Stopping the action
// keeps gameComplete from opening its menu afterwards.
void GameScene::storeFinishedLevel() {
    if (!mFinishing) {
        return;
    }
    stopAction(mFinishing);
    mFinishing = nullptr;
    mLevelComplete = 1;
    LevelMenu::updateOpened(true);
}

void GameScene::touchesBegan(eng::Set* /*touches*/, eng::Event* /*event*/) {
    mTapPending = true;
}

void GameScene::touchesMoved(eng::Set* touches, eng::Event* event) {
    if (mZoomLayer->allowMove()) {
        touchesCancelled(touches, event);
    }
}

// The last touch of the set decides, and an empty set only clears the pending tap. A pressed
// button goes before the miss mark; after a drag no mark appears, because touchesCancelled has
// already cleared mTapPending.
void GameScene::touchesEnded(eng::Set* touches, eng::Event* event) {
    eng::Touch* last = touches->empty() ? nullptr : static_cast<eng::Touch*>(*(touches->end() - 1));
    if (last && mPressedButton) {
        Scene::touchEnded(last, event);
    } else if (last && mTapPending) {
        showCancelledIcon(last->getLocation());
    }
    mTapPending = false;
}

void GameScene::touchesCancelled(eng::Set* touches, eng::Event* event) {
    mTapPending = false;
    if (!mPressedButton) {
        return;
    }
    for (eng::Ref* touch : *touches) {
        Scene::touchCancelled(static_cast<eng::Touch*>(touch), event);
    }
}

void GameScene::backKeyClicked() {
    if (mLevelComplete == 0 && MenuContainer::isEmpty()) {
        MenuManager::showMenu(kPauseMenu);
    } else {
        MenuManager::hideMenu();
    }
}

// The base call lets a button record the press, but its result is dropped. Claiming a touch inside
// the picture would swallow it, and the pan-zoom layer would not get the pan, the pinch or the
// release.
bool GameScene::touchBegan(eng::Touch* touch, eng::Event* event) {
    Scene::touchBegan(touch, event);
    return !inPictureArea(touch);
}

bool GameScene::mayPress(const Button* button, const eng::Touch* touch) const {
    // an item zoomed under the frames is hidden there: only the picture area finds it
    return !dynamic_cast<const FindButton*>(button) || inPictureArea(touch);
}

// The position of mCenterLayer is given in its parent's space, so it goes through world
// coordinates into this scene's space. The touch is converted to the same space, as the two can
// only be compared there.
bool GameScene::inPictureArea(const eng::Touch* touch) const {
    const eng::Rect area(convertToNodeSpace(mCenterLayer->getParent()->convertToWorldSpace(
                             mCenterLayer->getPosition())),
                         mCenterLayer->getContentSize());
    return area.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void GameScene::activateDelegates() {
    setActive(true);
    mZoomLayer->setTouchEnabled(true);
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    Scene::activateDelegates();
}

// mFinishing is left as it is: a pending end of the level is only frozen, and it runs on once
// activateDelegates is called.
void GameScene::deactivateDelegates() {
    setActive(false);
    mZoomLayer->setTouchEnabled(false);
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Scene::deactivateDelegates();
}

LevelActions* GameScene::levelActions() {
    return this;
}

void GameScene::registerWithTouchDispatcher() {
    activateDelegates();
}

void GameScene::cleanup() {
    for (eng::Dictionary* entries : {mFindItems.get(), mFindButtons.get()}) {
        // Null after an earlier cleanup, or when init stopped before making the dictionaries.
        if (entries) {
            entries->removeAllObjects();
        }
    }
    if (mGameSceneMenu) {
        mGameSceneMenu->cleanup();
    }
    mFindItems = nullptr;
    mFindButtons = nullptr;
    mLevelMenuItem = nullptr;
    mGameSceneMenu = nullptr;
    mFinishing = nullptr;
    removeAllChildrenWithCleanup(true);
    Scene::cleanup();
}

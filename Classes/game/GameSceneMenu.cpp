/*
 * Builds the button column of a level and passes each press on to the game scene. `init` first
 * makes descriptors that pair an id, a strip name and a callback, then walks them to create, place
 * and register the buttons, storing each button back in its descriptor. `buttonById` searches
 * those descriptors, so it yields null before `init` and after `cleanup`. The hint descriptor must
 * stay last in the array, because `init` fetches it by position.
 */
#include "Classes/game/GameSceneMenu.hpp"

#include "Classes/game/GameScene.hpp"
#include "Classes/game/HintMenuItem.hpp"
#include "Classes/scene/SceneItem.hpp"
#include "Classes/scene/TiledSpriteButton.hpp"
#include "Classes/scene/WidgetName.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "engine/base/Array.hpp"
#include "engine/scene/Layer.hpp"

#include <cmath>

namespace {

constexpr std::uint32_t kHintId = 3;
constexpr int kButtonSheet = 5;
constexpr float kHintRecharge = 30.0f;
// the column keeps this share of its width free on each side
constexpr float kSideMargin = 0.07f;

} // namespace

GameSceneMenu* GameSceneMenu::create(GameScene* gameScene, const eng::Size& size) {
    return eng::create<GameSceneMenu>(gameScene, size);
}

GameSceneMenu::~GameSceneMenu() {
    cleanup();
}

bool GameSceneMenu::init(GameScene* gameScene, const eng::Size& size) {
    mGameScene = gameScene;
    // A repeated `init` reuses the descriptors and points them at the newly made buttons. The
    // `retain` here is paired with the `release` in `cleanup`.
    if (!mSceneItems) {
        mSceneItems = eng::Array::create();
        mSceneItems->retain();
        mSceneItems->addObject(
            SceneItem::create(2, "btn_pause.png", eng::objectHandler(&GameSceneMenu::pause)));
        mSceneItems->addObject(
            SceneItem::create(0, "btn_skip.png", eng::objectHandler(&GameSceneMenu::skipLevel)));
        mSceneItems->addObject(
            SceneItem::create(1, "btn_zoom.png", eng::objectHandler(&GameSceneMenu::zoomGame)));
        mSceneItems->addObject(SceneItem::create(kHintId, "hint_button.png",
                                                 eng::objectHandler(&GameSceneMenu::hint)));
    }

    const float wr = size.width;
    const float hp = size.height;
    const float w = wr - 2 * (wr * kSideMargin);
    // The side is bounded by the free width and by a third of the height. In a column 100 wide, w
    // is 86: at height 300 three sides need 258 and 86 stays, at height 240 they would not fit and
    // the side becomes 80.
    const float side = w * 3 <= hp ? w : hp / 3;

    mButtonSize = eng::Size();
    ResourceItem* sheet = ResourceContainer::resourceById(kButtonSheet);
    const eng::Size tile = GlobalUtility::resizeByWidth(sheet->getSize(), {side, 30});

    const float gap = GlobalUtility::applyDimension(10);
    // Centres the side in the column: a width of 100 and a side of 86 give 7.
    const float x = std::fabs(wr - side) * 0.5f;
    float y = 0;
    eng::Layer* column = gameScene->getRightLayer();
    for (eng::Ref* entry : *mSceneItems) {
        auto* item = static_cast<SceneItem*>(entry);
        // The hint button has its own class and hangs from the top, so it is built after the loop.
        if (item->getId() == kHintId) {
            continue;
        }
        TiledSpriteButton* button = TiledSpriteButton::create(
            sheet->getName(), item->getButtonName(), 2, 1, tile, this, item->getSelector(), false);
        // A zero size means that no button has been measured yet, so the pause button, built
        // first, sets it.
        if (mButtonSize == eng::Size()) {
            mButtonSize = button->getContentSize();
        }
        button->setName(WidgetName::forStrip(item->getButtonName()));
        button->setPosition(x, y);
        y += gap + button->getContentSize().height;
        column->addChild(button);
        gameScene->registerTouchArea(button);
        item->setButton(button);
    }

    auto* hintItem = static_cast<SceneItem*>(mSceneItems->lastObject());
    HintMenuItem* hintButton = HintMenuItem::create(hintItem->getButtonName(), {side, side},
                                                    kHintRecharge, this, hintItem->getSelector());
    hintButton->setName(WidgetName::forStrip(hintItem->getButtonName()));
    hintButton->setPosition(x, hp - hintButton->getContentSize().height);
    column->addChild(hintButton);
    gameScene->registerTouchArea(hintButton);
    hintButton->reset();
    hintItem->setButton(hintButton);
    return true;
}

void GameSceneMenu::pause(eng::Ref* /*sender*/) {
    mGameScene->pause();
}

void GameSceneMenu::skipLevel(eng::Ref* /*sender*/) {
    mGameScene->skipLevel();
}

void GameSceneMenu::zoomGame(eng::Ref* /*sender*/) {
    mGameScene->zoom();
}

void GameSceneMenu::hint(eng::Ref* /*sender*/) {
    mGameScene->hint();
}

Button* GameSceneMenu::buttonById(std::uint32_t id) const {
    if (!mSceneItems) {
        return nullptr;
    }
    for (eng::Ref* entry : *mSceneItems) {
        auto* item = static_cast<SceneItem*>(entry);
        if (!item) {
            break;
        }
        if (item->getId() == id) {
            return item->getButton();
        }
    }
    return nullptr;
}

void GameSceneMenu::cleanup() {
    if (!mSceneItems) {
        return;
    }
    mSceneItems->removeAllObjects();
    mSceneItems->release();
    // The null pointer makes a second call return early, as when the destructor runs after the
    // game scene has already called this.
    mSceneItems = nullptr;
}

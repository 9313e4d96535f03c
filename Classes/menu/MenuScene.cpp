/*
 * Builds the common body of the overlays: a panel fitted into the space above the bottom bar's
 * sound toggle, an optional row of buttons and, on request, a caption in the panel's middle. The
 * panel's place is worked out first, and the button row and the caption are both measured from it,
 * so a subclass runs init before addCaption. A screen has to be bound through updateScene before
 * show and hide, which switch that screen off and on.
 */
#include "Classes/menu/MenuScene.hpp"

#include "Classes/menu/BottomSceneMenu.hpp"
#include "Classes/scene/Rectangle.hpp"
#include "Classes/scene/SceneDelegate.hpp"
#include "Classes/utils/FontUtility.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/Precondition.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

constexpr char kPanelImage[] = "menu_background.png";
// The same resource id LevelMenu takes its back button from, so both draw from one sheet.
constexpr int kButtonSheet = 5;
constexpr eng::Color4B kCaptionColor{121, 56, 24, 255};
// over the dimming layer, twice as dark as the level around it
constexpr eng::Color4B kPlainPanel{0, 0, 0, 127};

} // namespace

bool MenuScene::init(eng::Array* items, const BottomSceneMenu* bar) {
    if (!eng::Layer::init()) {
        return false;
    }
    mMargin = GlobalUtility::applyDimension(10);
    if (!ENG_PRECONDITION(bar,
                          "an overlay is laid out from the shared bottom bar: make it first")) {
        return false;
    }
    const eng::Rect sound = bar->getSoundFrame();
    const eng::Point& s = sound.origin;
    const float sw = sound.size.width;
    const float t = bar->getTopButtonSize().height;
    const float d = bar->getBorder();
    // With the toggle at (400, 20) and 40 wide, a margin of 10, a top reserve of 30, a border of
    // 100 and a screen 320 high, the box is 400 - 10 - 50 = 340 wide and 320 - 30 - 20 - 5 = 265
    // high.
    const eng::Size box(s.x - mMargin - (sw + mMargin),
                        GlobalUtility::screenHeight() - t - s.y + d * -0.05f);

    eng::Size fitted = box;
    // the overlays are built at start and many runs never show one: the panel is decoded when
    // first drawn
    eng::Texture2D* panel = eng::TextureCache::getInstance().addImage(
        eng::FileUtils::getInstance().fullPathForFilename(kPanelImage),
        eng::Texture2D::Upload::WhenDrawn);
    // Without a texture there is no picture, and fitted stays the whole box, which becomes the
    // plain panel's size.
    eng::Sprite* picture = panel ? eng::Sprite::createWithTexture(panel) : nullptr;
    if (picture) {
        fitted = GlobalUtility::resize(picture->getContentSize(), box);
        SpriteUtility::sizeSprite(picture, fitted);
    }
    // Spare height is split evenly: a panel 205 high in a box of 265 starts 30 above the toggle's
    // y of 20, at y 50. On a screen 480 wide, a panel 340 wide starts at x 70.
    mPanelPosition = eng::Point((GlobalUtility::screenWidth() - fitted.width) * 0.5f,
                                s.y + (box.height - fitted.height) * 0.5f);
    // without the picture the overlay still needs a ground that sets it off from the level
    mPanel = picture ? static_cast<eng::Node*>(picture)
                     : Rectangle::create(eng::Rect(mPanelPosition, fitted), kPlainPanel);
    // addCaption reads mPanel without a check, so init fails here rather than go on without one.
    if (!mPanel) {
        return false;
    }
    mPanel->setPosition(mPanelPosition);
    addChild(mPanel, 0);

    // Null items give an overlay without buttons: mMenu stays null and init still succeeds.
    if (items) {
        const float padding = GlobalUtility::applyDimension(5);
        ResourceItem* sheet = ResourceContainer::resourceById(kButtonSheet);
        mMenu = initMenu(sheet->getName(), items, 2, 1, sheet->getSize());
        if (mMenu) {
            mMenu->alignItemsHorizontallyWithPadding(padding);
            const float buttonHeight =
                mMenu->getChildren()->at<eng::Node>(0)->getContentSize().height;
            // The first button's height stands for the whole row: with the panel at y 50, buttons
            // 30 high and a margin of 10, the row goes to 50 + 15 + 15 = 80.
            mMenu->setPosition(mMenu->getPosition().x,
                               mPanelPosition.y + buttonHeight * 0.5f + mMargin * 1.5f);
            addChild(mMenu, 1);
        }
    }
    return true;
}

eng::Label* MenuScene::initCaption(const std::string& key, float size) {
    // The size is scaled to the screen here, so callers pass the unscaled design number.
    eng::Label* caption = FontUtility::create(key, GlobalUtility::applyDimension(size));
    if (caption) {
        caption->setColor(kCaptionColor);
    }
    return caption;
}

void MenuScene::addCaption(const std::string& key) {
    eng::Label* caption = initCaption(key, 30);
    if (!caption) {
        return;
    }
    const eng::Size& panel = mPanel->getContentSize();
    // A caption 100 wide with font size 30, on a 340 by 205 panel at (70, 50), goes to x 70 + 120
    // = 190 and y 50 + 102.5 - 15 = 137.5.
    caption->setPosition(mPanelPosition.x + (panel.width - caption->getContentSize().width) * 0.5f,
                         mPanelPosition.y + panel.height * 0.5f - caption->getFontSize() * 0.5f);
    addChild(caption, 1);
}

void MenuScene::updateScene(SceneDelegate* sceneDelegate) {
    mSceneDelegate = sceneDelegate;
}

eng::Menu* MenuScene::getMenu() const {
    return mMenu;
}

void MenuScene::setMenu(eng::Menu* menu) {
    mMenu = menu;
}

void MenuScene::show() {
    if (ENG_PRECONDITION(mSceneDelegate, "show needs a screen: MenuManager binds it")) {
        mSceneDelegate->deactivateDelegates();
    }
}

void MenuScene::hide() {
    if (ENG_PRECONDITION(mSceneDelegate, "hide needs a screen: MenuManager binds it")) {
        mSceneDelegate->activateDelegates();
    }
}

eng::Node* MenuScene::getPanel() const {
    return mPanel;
}

SceneDelegate* MenuScene::getSceneDelegate() const {
    return mSceneDelegate;
}

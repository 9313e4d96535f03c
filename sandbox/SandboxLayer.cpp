/*
 * Builds a small demo scene that exercises sprites, actions, labels, menus, touch and particles.
 * init lays everything out as fractions of the window size and starts the badge's endless pulse.
 * Afterwards, touches and the Burst button both end in burstAt, which adds a particle system that
 * removes itself, while the toggle shows or hides the badge. The burst counter seeds the particles
 * and is also written out by describe.
 */
#include "sandbox/SandboxLayer.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/ScaleTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItemSprite.hpp"
#include "engine/scene/MenuItemToggle.hpp"
#include "engine/scene/ParticleExamples.hpp"
#include "engine/scene/PropertyWriter.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "sandbox/SandboxTextures.hpp"

namespace sandbox {

namespace {

/// Tags, so that dumps and scripts can find the parts.
constexpr int kTagBadge = 1;
constexpr int kTagMenu = 2;
constexpr int kTagBurst = 3;
constexpr int kTagTitle = 4;

constexpr const char* kPackageFont = "font/helveticaneueltstdbd.ttf";
constexpr const char* kFallbackFont = SANDBOX_FALLBACK_FONT;

/// The package's font when the package is built, else the build's fallback font.
std::string fontPath() {
    // The path is resolved on every call, and the file is tested because resolving a name doesn't
    // prove that it exists.
    const std::string packaged = eng::FileUtils::getInstance().fullPathForFilename(kPackageFont);
    return eng::FileUtils::getInstance().isFileExist(packaged) ? packaged : kFallbackFont;
}

/// A label in the sandbox font, or null when no font can be read (the sandbox then shows
/// no text).
eng::Label* text(const std::string& words, float size, const eng::Color4B& color) {
    // Callers must test the result for null before placing or adding the label.
    eng::Label* label = eng::Label::create(words, fontPath(), size);
    if (label) {
        label->setColor(color);
    }
    return label;
}

// Builds a button from two plates, with the caption centred on top. Target and handler may be
// null, as for the toggle's sub-items, where the toggle itself reports the press.
eng::MenuItemSprite* plateItem(eng::Texture2D* normal, eng::Texture2D* pressed,
                               const std::string& caption, eng::Ref* target,
                               eng::ObjectHandler handler) {
    // The null is the disabled picture: these items have none.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(eng::Sprite::createWithTexture(normal),
                                                            eng::Sprite::createWithTexture(pressed),
                                                            nullptr, target, handler);
    if (eng::Label* label = text(caption, 20.0f, {255, 255, 255, 255})) {
        // A child's position is measured from its parent's lower left corner, so half the content
        // size is the centre.
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label, 1);
    }
    return item;
}

} // namespace

eng::Scene* SandboxLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::create<SandboxLayer>());
    return scene;
}

bool SandboxLayer::init() {
    // The base layer must be set up before children are added.
    if (!Layer::init()) {
        return false;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    eng::Texture2D* backdropTexture = SandboxTextures::backdrop();
    eng::Sprite* backdrop = eng::Sprite::createWithTexture(backdropTexture);
    // With the anchor in the corner and the default position at the origin, scaling stretches the
    // picture up and to the right over the whole window.
    backdrop->setAnchorPoint({0.0f, 0.0f});
    // The two axes scale separately, so the picture fills any window but may be distorted: a
    // 100-wide texture in an 800-wide window gets a factor of 8.
    backdrop->setScaleX(win.width / backdropTexture->getContentSize().width);
    backdrop->setScaleY(win.height / backdropTexture->getContentSize().height);
    // The negative order draws the backdrop behind the badge at 0, the labels and menu at 1 and
    // the bursts at 2.
    addChild(backdrop, -1);

    mBadge = eng::Sprite::createWithTexture(SandboxTextures::badge());
    mBadge->setPosition(win.width * 0.5f, win.height * 0.58f);
    addChild(mBadge, 0, kTagBadge);
    // Needs mBadge to be set, as the action runs on it.
    pulse();

    if (eng::Label* title = text("Engine sandbox", 34.0f, {255, 236, 200, 255})) {
        title->setPosition(win.width * 0.5f, win.height * 0.88f);
        addChild(title, 1, kTagTitle);
    }
    if (eng::Label* hint = text("tap anywhere for sparks", 18.0f, {200, 205, 230, 255})) {
        hint->setPosition(win.width * 0.5f, win.height * 0.80f);
        addChild(hint, 1);
    }

    eng::MenuItemSprite* burst =
        plateItem(SandboxTextures::button(false), SandboxTextures::button(true), "Burst", this,
                  eng::objectHandler(&SandboxLayer::burstPressed));
    burst->setTag(kTagBurst);
    // The order of the two items matters: index 0 is the starting choice and badgeToggled reads it
    // as visible, which matches the badge's initial state.
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
        this, eng::objectHandler(&SandboxLayer::badgeToggled),
        {plateItem(SandboxTextures::toggle(true), SandboxTextures::toggle(true), "Badge on",
                   nullptr, nullptr),
         plateItem(SandboxTextures::toggle(false), SandboxTextures::toggle(false), "Badge off",
                   nullptr, nullptr)});
    eng::Menu* menu = eng::Menu::create({burst, toggle});
    // Spaces the items around the menu's own origin, so the position set next moves the row as a
    // whole.
    menu->alignItemsHorizontallyWithPadding(24.0f);
    menu->setPosition(win.width * 0.5f, win.height * 0.16f);
    addChild(menu, 1, kTagMenu);

    setTouchEnabled(true);
    return true;
}

void SandboxLayer::describe(eng::PropertyWriter& writer) const {
    // The count covers bursts from touches and from the button alike.
    writer.writeInt("bursts", mBursts);
}

void SandboxLayer::pulse() {
    // grow and shrink, then start over: the badge shows that time runs
    mBadge->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.6f, 1.12f), eng::ScaleTo::create(0.6f, 1.0f),
                              eng::CallFunc::create(this, eng::callHandler(&SandboxLayer::pulse))));
}

void SandboxLayer::touchesEnded(eng::Set* touches, eng::Event*) {
    // Each finger lifted in the same event gets its own burst.
    for (eng::Ref* object : *touches) {
        burstAt(static_cast<eng::Touch*>(object)->getLocation());
    }
}

void SandboxLayer::burstPressed(eng::Ref*) {
    // Works while the badge is hidden too, since only its position is used. Both badge and burst
    // are children of this layer, so the position needs no conversion.
    burstAt(mBadge->getPosition());
}

void SandboxLayer::badgeToggled(eng::Ref* sender) {
    // sub-item 0 is the green "on" plate
    mBadge->setVisible(static_cast<eng::MenuItemToggle*>(sender)->getSelectedIndex() == 0);
}

// Makes one short firework at a position in this layer's coordinates.
void SandboxLayer::burstAt(const eng::Point& position) {
    constexpr unsigned int kSparks = 160;
    eng::ParticleFireworks* burst = eng::ParticleFireworks::createWithTotalParticles(kSparks);
    // The counter is raised first, so the first burst uses seed 1, the second 2, and so on.
    // Repeating a run with the same input gives the same seeds.
    burst->setRandomSeed(static_cast<std::uint32_t>(++mBursts));
    burst->setTexture(SandboxTextures::spark());
    burst->setBlendAdditive(true);
    // every spark leaves within a tenth of a second, in all directions
    burst->setDuration(0.1f);
    // 160 sparks over 0.1 seconds is a rate of 1600 a second, enough to release the full count
    // before emission ends.
    burst->setEmissionRate(kSparks / 0.1f);
    // A variance of 180 degrees either way covers the full circle, whatever the base angle.
    burst->setAngleVar(180.0f);
    burst->setSpeed(150.0f);
    // Speeds spread from 90 to 210, so the sparks form a cloud and not a thin ring.
    burst->setSpeedVar(60.0f);
    burst->setLife(1.1f);
    // Lifetimes run from 0.7 to 1.5 seconds, so the burst fades out gradually.
    burst->setLifeVar(0.4f);
    burst->setStartSize(14.0f);
    burst->setEndSize(3.0f);
    // Without this, finished bursts would stay as children and pile up with every tap.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    addChild(burst, 2);
}

} // namespace sandbox

#include "sandbox/SandboxLayer.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/ScaleTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Set.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/runtime/Touch.hpp"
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

eng::MenuItemSprite* plateItem(eng::Texture2D* normal, eng::Texture2D* pressed, eng::Ref* target,
                               eng::ObjectHandler handler) {
    return eng::MenuItemSprite::create(eng::Sprite::createWithTexture(normal),
                                       eng::Sprite::createWithTexture(pressed), nullptr, target,
                                       handler);
}

} // namespace

eng::Scene* SandboxLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::create<SandboxLayer>());
    return scene;
}

bool SandboxLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    eng::Texture2D* backdropTexture = SandboxTextures::backdrop();
    eng::Sprite* backdrop = eng::Sprite::createWithTexture(backdropTexture);
    backdrop->setAnchorPoint({0.0f, 0.0f});
    backdrop->setScaleX(win.width / backdropTexture->getContentSize().width);
    backdrop->setScaleY(win.height / backdropTexture->getContentSize().height);
    addChild(backdrop, -1);

    mBadge = eng::Sprite::createWithTexture(SandboxTextures::badge());
    mBadge->setPosition(win.width * 0.5f, win.height * 0.58f);
    addChild(mBadge, 0, kTagBadge);
    pulse();

    eng::MenuItemSprite* burst =
        plateItem(SandboxTextures::button(false), SandboxTextures::button(true), this,
                  eng::objectHandler(&SandboxLayer::burstPressed));
    burst->setTag(kTagBurst);
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
        this, eng::objectHandler(&SandboxLayer::badgeToggled),
        {plateItem(SandboxTextures::toggle(true), SandboxTextures::toggle(true), nullptr, nullptr),
         plateItem(SandboxTextures::toggle(false), SandboxTextures::toggle(false), nullptr,
                   nullptr)});
    eng::Menu* menu = eng::Menu::create({burst, toggle});
    menu->alignItemsHorizontallyWithPadding(24.0f);
    menu->setPosition(win.width * 0.5f, win.height * 0.16f);
    addChild(menu, 1, kTagMenu);

    setTouchEnabled(true);
    return true;
}

void SandboxLayer::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("bursts", mBursts);
}

void SandboxLayer::pulse() {
    // grow and shrink, then start over: the badge shows that time runs
    mBadge->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.6f, 1.12f), eng::ScaleTo::create(0.6f, 1.0f),
                              eng::CallFunc::create(this, eng::callHandler(&SandboxLayer::pulse))));
}

void SandboxLayer::touchesEnded(eng::Set* touches, eng::Event*) {
    for (eng::Ref* object : *touches) {
        burstAt(static_cast<eng::Touch*>(object)->getLocation());
    }
}

void SandboxLayer::burstPressed(eng::Ref*) {
    burstAt(mBadge->getPosition());
}

void SandboxLayer::badgeToggled(eng::Ref* sender) {
    // sub-item 0 is the green "on" plate
    mBadge->setVisible(static_cast<eng::MenuItemToggle*>(sender)->getSelectedIndex() == 0);
}

void SandboxLayer::burstAt(const eng::Point& position) {
    constexpr unsigned int kSparks = 160;
    eng::ParticleFireworks* burst = eng::ParticleFireworks::createWithTotalParticles(kSparks);
    burst->setRandomSeed(static_cast<std::uint32_t>(++mBursts));
    burst->setTexture(SandboxTextures::spark());
    burst->setBlendAdditive(true);
    // every spark leaves within a tenth of a second, in all directions
    burst->setDuration(0.1f);
    burst->setEmissionRate(kSparks / 0.1f);
    burst->setAngleVar(180.0f);
    burst->setSpeed(150.0f);
    burst->setSpeedVar(60.0f);
    burst->setLife(1.1f);
    burst->setLifeVar(0.4f);
    burst->setStartSize(14.0f);
    burst->setEndSize(3.0f);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    addChild(burst, 2);
}

} // namespace sandbox

/*
 * Ties a three-tile button to a recharge indicator, so that a release locks the button until the
 * sweep ends. `up` lets the base class handle the release and then calls `reset`, which starts the
 * indicator; when the sweep completes, the indicator's callback action calls `activate` to unlock
 * the button.
 */
#include "Classes/game/HintMenuItem.hpp"

#include "Classes/game/HintSprite.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/PropertyWriter.hpp"

HintMenuItem* HintMenuItem::create(const char* name, const eng::Size& size, float t,
                                   eng::Ref* target, eng::ObjectHandler selector) {
    return eng::create<HintMenuItem>(name, size, t, target, selector);
}

HintMenuItem* HintMenuItem::create(const char* name, const eng::Size& size, float t) {
    return create(name, size, t, nullptr, nullptr);
}

bool HintMenuItem::init(const char* name, const eng::Size& size, float t, eng::Ref* target,
                        eng::ObjectHandler selector) {
    if (!TiledSpriteButton::init(nullptr, name, 3, 1, size, target, selector, false)) {
        return false;
    }
    SpriteUtility::keepForEveryLevel(getNormalImage());
    mHintSprite = HintSprite::create("hint_energy.png", getContentSize(), t);
    if (mHintSprite && mHintSprite->getPolygon()) {
        eng::TextureCache::getInstance().keep(mHintSprite->getPolygon()->getTexture());
    }
    if (mHintSprite) {
        mHintSprite->setCallbackAction(
            eng::CallFunc::create(this, eng::callHandler(&HintMenuItem::activate)));
        addChild(mHintSprite, -1);
    }
    return true;
}

void HintMenuItem::describe(eng::PropertyWriter& writer) const {
    writer.writeBool("enabled", isEnabled());
    writer.writeBool("recharging", mHintSprite && mHintSprite->getInProgress());
}

void HintMenuItem::reset() {
    disable();
    if (mHintSprite) {
        // `start` ignores the call during a recharge, so a further release does not begin the
        // sweep again.
        mHintSprite->start();
    }
}

void HintMenuItem::up(eng::Touch* touch) {
    // Has to come before `reset`, which disables the button and with it the tap being released.
    TiledSpriteButton::up(touch);
    reset();
}

void HintMenuItem::activate() {
    // The callback gets past this test because `HintSprite::increase` clears the progress flag
    // before running the action.
    if (mHintSprite && mHintSprite->getInProgress()) {
        return;
    }
    TiledSpriteButton::activate();
}

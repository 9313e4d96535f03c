#include "Classes/utils/LoadingUtility.hpp"

#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/LoadingOverlay.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Precondition.hpp"
#include "engine/input/BackKeyDispatcher.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/Sprite.hpp"

#include <climits>

LoadingUtility* LoadingUtility::mLoadingUtility = nullptr;

namespace {

constexpr int kLoadingImage = 8;
constexpr eng::Color4B kDimming{0, 0, 0, 80};
constexpr float kDelay = 0.01f;
// the hold is asked before every other targeted delegate
constexpr int kHoldPriority = INT_MIN;
// `end` runs inside a frame's action step: the hold ends as the frame after it draws, once
// a scene replaced by the callback has taken over at that frame's start
constexpr int kFramesAfterEnd = 2;

eng::Director* director() {
    return eng::Director::getInstance();
}

} // namespace

void LoadingUtility::initialize() {
    if (mLoadingUtility) {
        return;
    }
    LoadingUtility* utility = new LoadingUtility();
    if (!utility->init()) {
        utility->release();
        return;
    }
    mLoadingUtility = utility;
}

void LoadingUtility::show(eng::Node* target, eng::CallHandler callback) {
    initialize();
    LoadingUtility* utility = mLoadingUtility;
    if (!ENG_PRECONDITION(utility, "show needs the overlay: the screen metrics and the image "
                                   "registry come first") ||
        !ENG_PRECONDITION(target, "show needs a target to run on")) {
        return;
    }
    utility->mTarget = target;
    utility->mCallback = callback;
    target->runAction(eng::Sequence::create(
        eng::CallFunc::create(utility, eng::callHandler(&LoadingUtility::start)),
        eng::DelayTime::create(kDelay),
        eng::CallFunc::create(utility, eng::callHandler(&LoadingUtility::end))));
}

LoadingUtility::~LoadingUtility() {
    releaseInput();
    director()->removeFrameObserver(this);
}

bool LoadingUtility::init() {
    const eng::Size& screen = GlobalUtility::screenSize();
    mOverlay = LoadingOverlay::create(eng::Rect(eng::Point(), screen), kDimming);
    if (!mOverlay) {
        return false;
    }
    ResourceItem* entry = ResourceContainer::resourceById(kLoadingImage);
    // without its picture the overlay still dims the screen and leads into the next one
    mImage = SpriteUtility::initFromFileOrBlank(entry->getName());
    SpriteUtility::sizeSpriteProp(mImage, entry->getSize());
    const eng::Size& image = mImage->getContentSize();
    mImage->setPosition((screen.width - image.width) / 2, (screen.height - image.height) / 2);
    mOverlay->addChild(mImage);
    director()->addFrameObserver(this);
    return true;
}

void LoadingUtility::start() {
    if (mOverlay->getParent()) {
        mOverlay->removeFromParentAndCleanup(false);
    }
    mTarget->addChild(mOverlay, static_cast<int>(mTarget->getChildrenCount()));
    holdInput();
}

void LoadingUtility::end() {
    if (mOverlay->getParent()) {
        mOverlay->removeFromParentAndCleanup(false);
    }
    mReleaseCountdown = kFramesAfterEnd;
    if (mTarget && mCallback) {
        (mTarget->*mCallback)();
    }
}

LoadingOverlay* LoadingUtility::getOverlay() const {
    return mOverlay;
}

eng::Sprite* LoadingUtility::getImage() const {
    return mImage;
}

bool LoadingUtility::isHoldingInput() const {
    return mHolding;
}

void LoadingUtility::holdInput() {
    mReleaseCountdown = 0;
    mHolding = true;
    director()->getTouchDispatcher()->addTargetedDelegate(this, kHoldPriority, true);
    director()->getBackKeyDispatcher()->setDispatchEvents(false);
}

void LoadingUtility::releaseInput() {
    if (!mHolding) {
        return;
    }
    mHolding = false;
    mReleaseCountdown = 0;
    director()->getTouchDispatcher()->removeDelegate(this);
    director()->getBackKeyDispatcher()->setDispatchEvents(true);
}

bool LoadingUtility::touchBegan(eng::Touch*, eng::Event*) {
    if (!mHolding) {
        return false;
    }
    // an overlay menu froze the target and its sequence with it: the menu must stay usable
    eng::Node* target = mOverlay->getParent();
    return !(target && director()->getActionManager()->isTargetPaused(target));
}

void LoadingUtility::touchMoved(eng::Touch*, eng::Event*) {
}

void LoadingUtility::touchEnded(eng::Touch*, eng::Event*) {
}

void LoadingUtility::touchCancelled(eng::Touch*, eng::Event*) {
}

void LoadingUtility::frameWillDraw() {
    if (!mHolding) {
        return;
    }
    if (mReleaseCountdown > 0) {
        if (--mReleaseCountdown == 0) {
            releaseInput();
        }
        return;
    }
    if (!mOverlay->isRunning()) {
        // the target left the running scene before `end`: its sequence will never end
        releaseInput();
    }
}

void LoadingUtility::frameDidDraw() {
}

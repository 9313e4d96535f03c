/*
 * Covers a node with a dimmed picture and calls back into that node shortly afterwards. `show`
 * stores the target and callback in the one instance, then runs `start`, a delay and `end` as a
 * sequence on the target. `start` and `end` read those shared fields only when they run, so a
 * second `show` before `end` replaces them for both sequences.
 */
#include "Classes/utils/LoadingUtility.hpp"

#include "Classes/scene/LoadingOverlay.hpp"
#include "Classes/utils/GlobalUtility.hpp"
#include "Classes/utils/ResourceContainer.hpp"
#include "Classes/utils/ResourceItem.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Precondition.hpp"
#include "engine/scene/Sprite.hpp"

LoadingUtility* LoadingUtility::mLoadingUtility = nullptr;

namespace {

constexpr int kLoadingImage = 8;
constexpr eng::Color4B kDimming{0, 0, 0, 80};
constexpr float kDelay = 0.01f;

} // namespace

void LoadingUtility::initialize() {
    if (mLoadingUtility) {
        return;
    }
    LoadingUtility* utility = new LoadingUtility();
    if (!utility->init()) {
        // Drops the reference held since `new`; `mLoadingUtility` stays null, so the next `show`
        // tries the set-up again.
        utility->release();
        return;
    }
    mLoadingUtility = utility;
}

void LoadingUtility::shutdown() {
    if (mLoadingUtility) {
        mLoadingUtility->release();
        mLoadingUtility = nullptr;
    }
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
    // Half the space left over goes on each side: a picture 100 wide on a screen 480 wide gets x =
    // 190.
    mImage->setPosition((screen.width - image.width) / 2, (screen.height - image.height) / 2);
    mOverlay->addChild(mImage);
    return true;
}

void LoadingUtility::start() {
    // The overlay may still hang on an earlier target, and a node has one parent at a time.
    // `mOverlay` keeps it alive while it is detached.
    if (mOverlay->getParent()) {
        mOverlay->removeFromParentAndCleanup(false);
    }
    // The child count serves as the z-order: on a target with 5 children the overlay gets 5.
    mTarget->addChild(mOverlay, static_cast<int>(mTarget->getChildrenCount()));
}

void LoadingUtility::end() {
    if (mOverlay->getParent()) {
        mOverlay->removeFromParentAndCleanup(false);
    }
    // The callback comes last, when the overlay is already off and no field is read afterwards, so
    // it may itself call `show`.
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

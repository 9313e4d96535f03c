/*
 * Reveals an image as a clockwise sweep over points computed in advance. `init` loads the texture,
 * takes the tick interval and has `buildSweep` cut the circle into one arc per quarter. `start`
 * rewinds the indexes and schedules `increase`, which on each tick takes one arc point or closes a
 * quarter, then hands the outline to the polygon. The step angle depends on the interval, so
 * `mTimeRestore` must be set before `buildSweep` runs.
 */
#include "Classes/game/HintSprite.hpp"

#include "Classes/game/PolygonBean.hpp"
#include "Classes/utils/SpriteUtility.hpp"
#include "Classes/utils/prkit/PRFilledPolygon.hpp"
#include "engine/actions/ActionInstant.hpp"
#include "engine/base/Array.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/runtime/Director.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <algorithm>
#include <cmath>

namespace {

// degrees to radians as the sweep has always been computed, in 32-bit floats
constexpr float kDegreesToRadians = 0.017453292f;
// a recharge time below this counts as this
constexpr float kShortestRecharge = 0.2f;

} // namespace

HintSprite* HintSprite::create(const char* name, const eng::Size& size, float t) {
    return eng::create<HintSprite>(name, size, t);
}

HintSprite::~HintSprite() {
    releaseOwned();
}

void HintSprite::describe(eng::PropertyWriter& writer) const {
    writer.writeInt("beanIndex", mBeanIndex);
    writer.writeInt("pointIndex", mPointIndex);
    writer.writeBool("inProgress", mInProgress);
    writer.writeInt("outlinePoints", static_cast<long long>(mCurrentPolygon.size()));
    writer.writeFloat("timeRestore", mTimeRestore);
}

float HintSprite::getTimeRestore() const {
    return mTimeRestore;
}

// Affects the timer from the next `start` on. The step angles stay as `buildSweep` fixed them, so
// a longer interval makes the whole sweep slower.
void HintSprite::setTimeRestore(float timeRestore) {
    mTimeRestore = timeRestore;
}

bool HintSprite::getInProgress() const {
    return mInProgress;
}

eng::ActionInstant* HintSprite::getCallbackAction() const {
    return mCallbackAction;
}

void HintSprite::setCallbackAction(eng::ActionInstant* action) {
    if (action == mCallbackAction) {
        return;
    }
    if (action) {
        action->retain();
    }
    if (mCallbackAction) {
        mCallbackAction->release();
    }
    mCallbackAction = action;
}

bool HintSprite::init(const char* name, const eng::Size& size, float t) {
    if (!Node::init()) {
        return false;
    }
    mInProgress = false;
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(
        eng::FileUtils::getInstance().fullPathForFilename(name));
    if (!texture) {
        return false;
    }
    const eng::Size image = texture->getContentSize();
    const float w = image.width;
    const float h = image.height;
    mFullRect = {{0.0f, 0.0f}, {0.0f, h}, {w, h}, {w, 0.0f}};
    mBeans = eng::Array::create();
    mBeans->retain();
    mTimeRestore = static_cast<float>(eng::Director::getInstance()->getAnimationInterval());
    buildSweep(w, h, t);

    mPolygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(mCurrentPolygon, texture);
    addChild(mPolygon);
    // Comes after the polygon is made, because the override fits it only when `mPolygon` is set.
    setContentSize(size);
    return true;
}

void HintSprite::buildSweep(float w, float h, float t) {
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    // Degrees per step. With an interval of 1/60 s and t = 30 this is 12 / 30 = 0.4, about 900
    // points for the circle. The lower bound on t also keeps a zero time from dividing by zero.
    const float s = mTimeRestore * 720.0f / std::max(t, kShortestRecharge);
    // Only the first arc begins with the centre; later arcs are appended to `mFilledQuadrants`,
    // which already starts there.
    std::vector<Vector2d> work = {{cx, cy}};
    float a = 90.0f;
    do {
        const std::size_t made = mBeans->count();
        // A quarter is closed before the current point is added, so the first point past a
        // boundary opens the next arc. The corners add up: centre, top middle, top right and right
        // middle, then bottom right and bottom middle, outline the right half.
        if (a < 0.0f && made == 0) {
            mBeans->addObject(PolygonBean::create(work, {{cx, cy}, {cx, h}, {w, h}, {w, cy}}));
            work.clear();
        } else if (a < -90.0f && made == 1) {
            mBeans->addObject(PolygonBean::create(work, {{w, 0.0f}, {cx, 0.0f}}));
            work.clear();
        } else if (a < -180.0f && made == 2) {
            mBeans->addObject(PolygonBean::create(work, {{0.0f, 0.0f}, {0.0f, cy}}));
            work.clear();
        } else if (a < -270.0f && made == 3) {
            // Needs no corners, as `increase` draws `mFullRect` once the last bean is done.
            mBeans->addObject(PolygonBean::create(work, {}));
            work.clear();
        }
        const float radians = a * kDegreesToRadians;
        // The falling angle makes the points run clockwise: in a 100 × 100 image, 90 lies at the
        // top near (50, 100) and 0 at the right, (100, 50).
        work.push_back({cx + cx * std::cos(radians), cy + cx * std::sin(radians)});
        a = a - s;
    } while (a >= -(s + 270.0f));
}

void HintSprite::start() {
    if (mInProgress) {
        return;
    }
    mBeanIndex = 0;
    mPointIndex = 0;
    mInProgress = true;
    mCurrentPolygon.clear();
    mFilledQuadrants.clear();
    schedule(eng::scheduleHandler(&HintSprite::increase), mTimeRestore);
}

void HintSprite::increase(float /*dt*/) {
    auto* bean = mBeans->at<PolygonBean>(static_cast<std::size_t>(mBeanIndex));
    const std::vector<Vector2d> round = bean->getRoundPolygon();
    if (mPointIndex < static_cast<std::int32_t>(round.size())) {
        const Vector2d& p = round[static_cast<std::size_t>(mPointIndex)];
        // deliberately strict: a point sharing either coordinate with the last one is dropped
        if (mCurrentPolygon.empty() ||
            (p.x != mCurrentPolygon.back().x && p.y != mCurrentPolygon.back().y)) {
            mCurrentPolygon.push_back(p);
        }
        // Dropped points count too, so each arc point takes one tick whether or not it joins the
        // outline.
        ++mPointIndex;
    } else {
        const std::vector<Vector2d> rect = bean->getRectPolygon();
        mFilledQuadrants.insert(mFilledQuadrants.end(), rect.begin(), rect.end());
        mCurrentPolygon = mFilledQuadrants;
        mPointIndex = 0;
        ++mBeanIndex;
    }

    if (mBeanIndex < static_cast<std::int32_t>(mBeans->count())) {
        mPolygon->setPoints(mCurrentPolygon);
        return;
    }
    mPolygon->setPoints(mFullRect);
    // Cleared before the action runs, since `HintMenuItem::activate` does nothing while a recharge
    // is in progress.
    mInProgress = false;
    unschedule(eng::scheduleHandler(&HintSprite::increase));
    if (mCallbackAction) {
        runAction(mCallbackAction);
    }
}

void HintSprite::setContentSize(const eng::Size& size) {
    Node::setContentSize(size);
    if (mPolygon) {
        SpriteUtility::setNodeSize(mPolygon, size);
    }
}

void HintSprite::cleanup() {
    Node::cleanup();
    releaseOwned();
}

void HintSprite::releaseOwned() {
    // cleared once released: a clean-up followed by destruction must not release again
    setCallbackAction(nullptr);
    if (mBeans) {
        mBeans->release();
        mBeans = nullptr;
    }
}

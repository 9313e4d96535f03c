/*
 * Turns the fingers held on the layer into panning and pinch zooming while keeping a rectangle of
 * the parent's space covered. touchesBegan gathers the touches in mTouches, touchesMoved picks a
 * drag or pinchStep by their number, and touchesEnded starts the recovery once the list is empty.
 * mTouchDistance links these steps: a drag adds to it, a pinch sets it to infinity, and allowMove
 * reads it. The clamping sits in setPosition and setScale, which both gestures go through, and it
 * depends on the scale being set before the position.
 */
#include "Classes/game/PanZoomLayer.hpp"

#include "Classes/game/ZoomLayerDelegate.hpp"
#include "Classes/game/ZoomNode.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/MoveTo.hpp"
#include "engine/actions/ScaleTo.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/Set.hpp"
#include "engine/input/Touch.hpp"
#include "engine/runtime/Director.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a gesture that has pinched: it passes any finite threshold in allowMove and stays infinite
// when later drag steps are added.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// an uncovered strip narrower than one point counts as covered
float wholeDistance(float distance) {
    // A negative distance means the layer reaches beyond the edge and counts as covered. 0.8 gives
    // 0 and 3.7 gives 3, so recoverPositionAndScale can compare with exactly 0.
    return distance < 0.0f ? 0.0f : std::trunc(distance);
}

} // namespace

PanZoomLayer* PanZoomLayer::layer() {
    return eng::create<PanZoomLayer>();
}

bool PanZoomLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    mDelegate = nullptr;
    mTouches = eng::Array::create();
    mAllowDistanse = 10.0f;
    mTouchDistance = 0.0f;
    mRubberEffectRecoveryTime = 0.2f;
    // hasPanBounds takes the zero rectangle for no bounds, so clamping and recovery stay off until
    // setPanBoundsRect gets another one.
    mPanBoundsRect = eng::Rect();
    mMaxScale = 3.0f;
    mMinScale = 0.7f;
    mRecoveryRunning = false;
    return true;
}

ZoomLayerDelegate* PanZoomLayer::getDelegate() const {
    return mDelegate;
}

void PanZoomLayer::setDelegate(ZoomLayerDelegate* delegate) {
    mDelegate = delegate;
}

eng::Array* PanZoomLayer::gettouches() const {
    return mTouches;
}

void PanZoomLayer::settouches(eng::Array* touches) {
    mTouches = touches;
}

float PanZoomLayer::getAllowDistanse() const {
    return mAllowDistanse;
}

void PanZoomLayer::setAllowDistanse(float distance) {
    mAllowDistanse = distance;
}

float PanZoomLayer::gettouchDistance() const {
    return mTouchDistance;
}

void PanZoomLayer::settouchDistance(float distance) {
    mTouchDistance = distance;
}

float PanZoomLayer::getrubberEffectRecoveryTime() const {
    return mRubberEffectRecoveryTime;
}

void PanZoomLayer::setrubberEffectRecoveryTime(float seconds) {
    mRubberEffectRecoveryTime = seconds;
}

bool PanZoomLayer::allowMove() const {
    // With the threshold at 10, steps of 4, 4 and 3 add up to 8 and then 11, so the third step is
    // the first that pans.
    return mTouchDistance == kInfinity || mTouchDistance >= mAllowDistanse;
}

void PanZoomLayer::setPosition(const eng::Point& position) {
    // Stored unclamped first, because the clamp starts from getPosition; without bounds this is
    // already the final value.
    Node::setPosition(position);
    if (!hasPanBounds()) {
        return;
    }
    const eng::Size box = boundingBox().size;
    const eng::Point a = getAnchorPoint();
    const float left = mPanBoundsRect.getMinX();
    const float bottom = mPanBoundsRect.getMinY();
    const float right = mPanBoundsRect.getMaxX();
    const float top = mPanBoundsRect.getMaxY();
    // each rule reads what the one before left; right and top come last, so a layer smaller
    // than the bounds ends on their right and top edges
    eng::Point p = getPosition();
    // For bounds from 0 to 480, a box 600 wide and anchor 0.5, x = 320 would put the left edge at
    // 20 and is pulled back to 300, while x = 150 would put the right edge at 450 and is pushed to
    // 180. Any x from 180 to 300 is kept.
    if (p.x - box.width * a.x > left) {
        p.x = left + box.width * a.x;
    }
    if (p.y - box.height * a.y > bottom) {
        p.y = bottom + box.height * a.y;
    }
    if (p.x + box.width * (1.0f - a.x) < right) {
        p.x = right - box.width * (1.0f - a.x);
    }
    if (p.y + box.height * (1.0f - a.y) < top) {
        p.y = top - box.height * (1.0f - a.y);
    }
    Node::setPosition(p);
}

void PanZoomLayer::setScale(float scale) {
    Node::setScale(std::min(std::max(scale, mMinScale), mMaxScale));
    scaleChildren(getChildren(), scale);
}

void PanZoomLayer::setMinScale(float scale) {
    // The limit must be stored before setScale, which clamps against the member. Raising it from
    // 0.7 to 1.2 at scale 1 lifts the layer to 1.2.
    mMinScale = scale;
    setScale(std::max(scale, getScale()));
}

float PanZoomLayer::minScale() const {
    return mMinScale;
}

void PanZoomLayer::setMaxScale(float scale) {
    mMaxScale = scale;
    setScale(std::min(scale, getScale()));
}

float PanZoomLayer::maxScale() const {
    return mMaxScale;
}

void PanZoomLayer::setPanBoundsRect(const eng::Rect& bounds) {
    mPanBoundsRect = bounds;
    // The scale goes first because the position clamp measures the scaled box. setScale still
    // applies both limits, so the bounds are covered only if these allow minPossibleScale. The
    // zero rectangle sets the scale to mMinScale and leaves the position alone.
    setScale(minPossibleScale());
    setPosition(getPosition());
}

float PanZoomLayer::minPossibleScale() const {
    if (!hasPanBounds()) {
        return mMinScale;
    }
    const eng::Size& content = getContentSize();
    // The larger ratio wins so that both axes are covered: bounds of 480 × 320 over content of 960
    // × 480 give 0.5 and 0.667, and 0.667 is used. The content size is a divisor, so it must be
    // set before bounds are given.
    return std::max(mPanBoundsRect.size.width / content.width,
                    mPanBoundsRect.size.height / content.height);
}

void PanZoomLayer::scaleChildren(eng::Array* nodes, float scale) {
    if (!nodes) {
        return;
    }
    for (eng::Ref* object : *nodes) {
        auto* node = static_cast<eng::Node*>(object);
        if (auto* zoomNode = dynamic_cast<ZoomNode*>(node)) {
            // The product starts from getNodeSize, not from the content size written by the
            // previous call, so that scales do not multiply up from call to call.
            const eng::Size size = zoomNode->getNodeSize();
            node->setContentSize(eng::Size(size.width * scale, size.height * scale));
        }
        // Plain nodes are descended into as well, so a zoom node is found at any depth.
        if (node->getChildrenCount() > 0) {
            scaleChildren(node->getChildren(), scale);
        }
    }
}

float PanZoomLayer::topEdgeDistance() const {
    const eng::Size box = boundingBox().size;
    const float top = getPosition().y + box.height * (1.0f - getAnchorPoint().y);
    // Positive when the layer ends short of the bounds: a top edge at 300 under bounds that reach
    // 320 gives 20. The other three follow the same sign.
    return wholeDistance(mPanBoundsRect.getMaxY() - top);
}

float PanZoomLayer::bottomEdgeDistance() const {
    const eng::Size box = boundingBox().size;
    const float bottom = getPosition().y - box.height * getAnchorPoint().y;
    return wholeDistance(bottom - mPanBoundsRect.getMinY());
}

float PanZoomLayer::leftEdgeDistance() const {
    const eng::Size box = boundingBox().size;
    const float left = getPosition().x - box.width * getAnchorPoint().x;
    return wholeDistance(left - mPanBoundsRect.getMinX());
}

float PanZoomLayer::rightEdgeDistance() const {
    const eng::Size box = boundingBox().size;
    const float right = getPosition().x + box.width * (1.0f - getAnchorPoint().x);
    return wholeDistance(mPanBoundsRect.getMaxX() - right);
}

void PanZoomLayer::recoverPositionAndScale() {
    if (!hasPanBounds()) {
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float r = rightEdgeDistance();
    const float l = leftEdgeDistance();
    const float t = topEdgeDistance();
    const float b = bottomEdgeDistance();
    const float s = minPossibleScale();
    if (r == 0.0f && l == 0.0f && t == 0.0f && b == 0.0f) {
        return;
    }
    const eng::Point position = getPosition();
    eng::CallFunc* ended =
        eng::CallFunc::create(this, eng::callHandler(&PanZoomLayer::recoverEnded));
    if (getScale() >= s) {
        mRecoveryRunning = false;
        // A gap of 30 at the right moves the layer by +30 and a gap of 12 at the left by -12. The
        // distances are whole points, so a fraction of a point may stay open.
        const eng::Point target(position.x + r - l, position.y + t - b);
        runAction(
            eng::Spawn::create(eng::MoveTo::create(mRubberEffectRecoveryTime, target), ended));
        return;
    }
    mRecoveryRunning = true;
    // targets are placed against the window, not the bounds
    const eng::Size c = getContentSize();
    const eng::Point a = getAnchorPoint();
    // Centres the scaled content in the window. With anchor 0, a scaled width of 640 and a window
    // of 480, cx is -80, which leaves 80 points over on each side.
    const float cx = s * c.width * (a.x - 0.5f) + win.width * 0.5f;
    const float cy = s * c.height * (a.y - 0.5f) + win.height * 0.5f;
    // xl puts the left edge on the window's left side and xr the right edge on its right side;
    // with the same numbers they are 0 and -160. yb and yt do this for bottom and top.
    const float xl = s * c.width * a.x;
    const float xr = win.width - s * c.width * (1.0f - a.x);
    const float yb = s * c.height * a.y;
    const float yt = win.height - s * c.height * (1.0f - a.y);
    const bool right = r != 0.0f;
    const bool left = l != 0.0f;
    const bool top = t != 0.0f;
    const bool bottom = b != 0.0f;
    eng::Point target;
    // Cases with more edges must come first: the pairs further down test only two flags, so left
    // && top would also catch the cases where three or four edges are open.
    if (right && left && top && bottom) {
        target = eng::Point(cx, cy);
    } else if (right && left && top) {
        target = eng::Point(cx, yt);
    } else if (right && left && bottom) {
        target = eng::Point(cx, yb);
    } else if (right && top && bottom) {
        target = eng::Point(xr, cy);
    } else if (left && top && bottom) {
        target = eng::Point(xl, cy);
    } else if (left && top) {
        target = eng::Point(xl, yt);
    } else if (left && bottom) {
        target = eng::Point(xl, yb);
    } else if (right && top) {
        target = eng::Point(xr, yt);
    } else if (right && bottom) {
        target = eng::Point(xr, yb);
    } else if (!top && !bottom) {
        // Only left or right gaps, or both, get this far, so y is kept.
        target = eng::Point(cx, position.y);
    } else {
        // What remains is a gap at the top, the bottom or both, with both sides covered, so x is
        // kept.
        target = eng::Point(position.x, cy);
    }
    // the call is a member of the group, so it runs as soon as the group starts
    runAction(eng::Spawn::create(eng::ScaleTo::create(mRubberEffectRecoveryTime, s),
                                 eng::MoveTo::create(mRubberEffectRecoveryTime, target), ended));
}

void PanZoomLayer::recoverEnded() {
    mRecoveryRunning = false;
}

void PanZoomLayer::touchesBegan(eng::Set* touches, eng::Event* event) {
    if (mDelegate) {
        mDelegate->touchesBegan(touches, event);
    }
    // a layer cleaned up and used again starts with a fresh list
    if (!mTouches) {
        mTouches = eng::Array::create();
    }
    for (eng::Ref* touch : *touches) {
        mTouches->addObject(touch);
    }
}

void PanZoomLayer::touchesMoved(eng::Set* touches, eng::Event* event) {
    if (mDelegate) {
        mDelegate->touchesMoved(touches, event);
    }
    if (!mTouches || mTouches->empty()) {
        return;
    }
    if (mTouches->count() >= 2) {
        // The held list is read, not the event's set. The two earliest fingers make the pinch; a
        // third has no effect until one of them lifts.
        pinchStep(mTouches->at<eng::Touch>(0), mTouches->at<eng::Touch>(1));
        return;
    }
    const eng::Touch* touch = mTouches->at<eng::Touch>(0);
    const eng::Point current = touch->getLocation();
    const eng::Point previous = touch->getPreviousLocation();
    // Sums the length of the path, not the distance from the start: 5 points out and 5 back reach
    // a threshold of 10.
    mTouchDistance += current.distance(previous);
    if (allowMove()) {
        setPosition(getPosition() + current - previous);
    }
}

void PanZoomLayer::touchesEnded(eng::Set* touches, eng::Event* event) {
    if (mDelegate) {
        mDelegate->touchesEnded(touches, event);
    }
    // Must come before the emptiness test, or the last finger's lift would not reset the distance
    // or start the recovery.
    removeTouches(touches);
    if (!mTouches || mTouches->empty()) {
        mTouchDistance = 0.0f;
        if (!mRecoveryRunning) {
            recoverPositionAndScale();
        }
    }
}

void PanZoomLayer::touchesCancelled(eng::Set* touches, eng::Event* event) {
    if (mDelegate) {
        mDelegate->touchesCancelled(touches, event);
    }
    // Unlike a lift, a cancel starts no recovery, so an edge left uncovered stays that way for
    // now.
    removeTouches(touches);
    if (!mTouches || mTouches->empty()) {
        mTouchDistance = 0.0f;
    }
}

void PanZoomLayer::cleanup() {
    // Until the next touchesBegan the list is null, which the other touch handlers treat as no
    // finger held.
    mTouches = nullptr;
    Layer::cleanup();
}

void PanZoomLayer::pinchStep(eng::Touch* first, eng::Touch* second) {
    const eng::Point c1 = first->getLocation();
    const eng::Point c2 = second->getLocation();
    const eng::Point p1 = first->getPreviousLocation();
    const eng::Point p2 = second->getPreviousLocation();
    if (p2.x == 0.0f) {
        return;
    }
    const eng::Point m = (c1 + c2) * 0.5f;
    const eng::Point m0 = (p1 + p2) * 0.5f;
    const float s0 = getScale();
    // fingers that last met at one point give no ratio (it would jump to the upper limit, or
    // stick the scale at NaN); the step keeps the scale and still follows the midpoint
    const float previousDistance = p1.distance(p2);
    const float s1 = previousDistance == 0.0f ? s0 : s0 * c1.distance(c2) / previousDistance;
    // This call applies the fixed limits, but hands the zoom nodes the unlimited s1. The call
    // after it passes the limited scale, or the covering one if larger, and so resizes them again.
    setScale(s1);
    // never zoom out below the size that covers the bounds
    setScale(std::max(getScale(), minPossibleScale()));
    if (getScale() != s0) {
        // keep the point under the fingers' midpoint about where it was
        const eng::Point q = convertToNodeSpace(m);
        const eng::Point a = getAnchorPoint();
        const eng::Size c = getContentSize();
        const float grow = getScale() - s0;
        // q less the anchor is an offset in unscaled points, and the growth pushes that point away
        // by offset × grow. An offset of 100 with the scale going from 1 to 1.5 moves it 50
        // points, which the position takes back.
        const eng::Point delta((q.x - a.x * c.width) * grow, (q.y - a.y * c.height) * grow);
        setPosition(getPosition() - delta);
    }
    if (m0 != m) {
        // Runs even when a limit held the scale, so two fingers moving in parallel drag the layer.
        setPosition(getPosition() + m - m0);
    }
    mTouchDistance = kInfinity;
}

void PanZoomLayer::removeTouches(eng::Set* touches) {
    if (!mTouches) {
        return;
    }
    for (eng::Ref* touch : *touches) {
        mTouches->removeObject(touch);
    }
}

bool PanZoomLayer::hasPanBounds() const {
    return mPanBoundsRect != eng::Rect();
}

/*
 * Keeps a tree of retained children sorted by z-order, with an unretained parent pointer in each
 * child, and passes entering, leaving, cleanup and drawing down through it. Walks go over a
 * retained snapshot and check the parent pointer again before each call, so callbacks may change
 * the tree on the way. Positions are turned into affine transforms on demand and nothing is
 * cached, so a setter has nothing to invalidate. Timers and actions are forwarded to the shared
 * scheduler and action manager with this node as the target, paused while the node is not running.
 */
#include "engine/scene/Node.hpp"

#include "engine/base/Precondition.hpp"
#include "engine/input/Touch.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/MatrixStack.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/scene/NodeServices.hpp"
#include "engine/scene/Scheduler.hpp"

namespace eng {

Node* Node::create() {
    return eng::create<Node>();
}

Node::Node()
    : mScheduler(NodeServices::get().getScheduler()),
      mActionManager(NodeServices::get().getActionManager()) {
    // The new array comes with one reference of its own; once the member has retained it, that
    // first one is given back and the member is the sole owner.
    Array* children = new Array();
    mChildren = children;
    children->release();
}

// The managers are told first, so neither is left with a pointer to a dead target. Children can
// outlive the node when someone else retains them, so their parent pointers are cleared before the
// array lets go of them.
Node::~Node() {
    mActionManager->removeAllActionsFromTarget(this);
    mScheduler->unscheduleAllForTarget(this);
    for (Ref* child : *mChildren) {
        static_cast<Node*>(child)->mParent = nullptr;
    }
}

bool Node::init() {
    return true;
}

Point Node::getAnchorPointInPoints() const {
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setContentSize(const Size& size) {
    mContentSize = size;
}

void Node::setScale(float scale) {
    mScaleX = scale;
    mScaleY = scale;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), mContentSize));
}

AffineTransform Node::nodeToParentTransform() const {
    // parent = position + scale · (local − anchor), plus the anchor again when it does not
    // place the node
    const Point anchor = getAnchorPointInPoints();
    // With content 100 × 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor is
    // (50, 25) in points and the translation (100, 50). The local point (50, 25) then lands on 2 ·
    // 50 + 100 = 200 and 2 · 25 + 50 = 100, the position itself.
    AffineTransform t = AffineTransform::scaling(mScaleX, mScaleY);
    t.tx = mPosition.x - mScaleX * anchor.x;
    t.ty = mPosition.y - mScaleY * anchor.y;
    if (mIgnoreAnchorPointForPosition) {
        t.tx += anchor.x;
        t.ty += anchor.y;
    }
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = mParent; p; p = p->mParent) {
        // The child's transform stays on the left because it applies first; swapping the operands
        // would scale and move in the wrong space.
        t = t.concat(p->nodeToParentTransform());
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// Without a parent there are no siblings to sort among, so the value is just stored, and
// addChild(child) uses it later.
void Node::setZOrder(int z) {
    if (mParent) {
        mParent->reorderChild(this, z);
    } else {
        mZOrder = z;
    }
}

void Node::addChild(Node* child) {
    if (!ENG_PRECONDITION(child, "addChild needs a child")) {
        return;
    }
    addChild(child, child->mZOrder, child->mTag);
}

void Node::addChild(Node* child, int z) {
    if (!ENG_PRECONDITION(child, "addChild needs a child")) {
        return;
    }
    addChild(child, z, child->mTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!ENG_PRECONDITION(child, "addChild needs a child") ||
        !ENG_PRECONDITION(!child->mParent,
                          "the child already has a parent: remove it from there first") ||
        !ENG_PRECONDITION(child != this, "a node cannot be its own child")) {
        return;
    }
    // The tag and parent are set before the child enters, so its onEnter already finds itself
    // attached and in place among its siblings.
    child->mTag = tag;
    child->mParent = this;
    insertChild(child, z);
    if (mRunning) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int z) {
    child->mZOrder = z;
    // after every sibling with the same or a lower z-order: order of arrival is kept
    std::size_t index = mChildren->count();
    // Walks back from the end past higher z-orders only. Inserting z 0 into (-1, 0, 0, 2) starts
    // at index 4, steps over the 2 and stops at 3, behind both zeros.
    while (index > 0 && mChildren->at<Node>(index - 1)->mZOrder > z) {
        --index;
    }
    mChildren->insertObject(child, index);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->mParent != this) {
        return;
    }
    // The array may hold the last reference, and onExit or cleanup may drop it, so this one keeps
    // the child alive until the method returns.
    RefPtr<Node> keep(child);
    if (mRunning) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit or cleanup may already have detached it
    if (child->mParent == this) {
        child->mParent = nullptr;
        mChildren->removeObject(child);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Goes through the virtual removeChild, which ignores a child that an earlier removal has
    // already detached.
    for (const RefPtr<Node>& child : snapshotChildren()) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (mParent) {
        mParent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!ENG_PRECONDITION(child && child->mParent == this,
                          "reorderChild needs a child of this node")) {
        return;
    }
    // Taking the child out of the array releases it; without this reference it could die before it
    // is inserted again. The parent pointer stays set, so the child neither exits nor enters.
    RefPtr<Node> keep(child);
    mChildren->removeObject(child);
    insertChild(child, z);
}

Node* Node::getChildByTag(int tag) const {
    for (Ref* child : *mChildren) {
        if (static_cast<Node*>(child)->mTag == tag) {
            return static_cast<Node*>(child);
        }
    }
    return nullptr;
}

std::vector<RefPtr<Node>> Node::snapshotChildren() const {
    std::vector<RefPtr<Node>> children;
    children.reserve(mChildren->count());
    for (Ref* child : *mChildren) {
        children.emplace_back(static_cast<Node*>(child));
    }
    return children;
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback enters at once through addChild;
    // the mRunning test below keeps a child that has already entered from entering twice.
    mRunning = true;
    resumeSchedulerAndActions();
    for (const RefPtr<Node>& child : snapshotChildren()) {
        if (child->mParent == this && !child->mRunning) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    for (const RefPtr<Node>& child : snapshotChildren()) {
        if (child->mParent == this && child->mRunning) {
            child->onExit();
        }
    }
    pauseSchedulerAndActions();
    // Cleared last: a child removed by a callback during the walk still gets its onExit from
    // removeChild, and the walk then skips it.
    mRunning = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : snapshotChildren()) {
        if (child->mParent == this) {
            child->cleanup();
        }
    }
}

// Receives the parent's world transform instead of climbing to the root at each node, as
// nodeToWorldTransform does.
void Node::visit(const AffineTransform& parentToWorld) {
    if (!mVisible) {
        return;
    }
    const AffineTransform nodeToWorld = nodeToParentTransform().concat(parentToWorld);
    const std::vector<RefPtr<Node>> children = snapshotChildren();
    std::size_t i = 0;
    // The children are sorted, so the first one with z 0 or more ends this loop; the second loop
    // carries on from the same index after the node has drawn.
    for (; i < children.size() && children[i]->mZOrder < 0; ++i) {
        if (children[i]->mParent == this) {
            children[i]->visit(nodeToWorld);
        }
    }
    // Loaded only now because the children visited above have loaded their own matrices in the
    // meantime.
    MatrixStack::getInstance().load(Mat4::fromAffine(nodeToWorld));
    draw(nodeToWorld);
    for (; i < children.size(); ++i) {
        if (children[i]->mParent == this) {
            children[i]->visit(nodeToWorld);
        }
    }
}

void Node::draw(const AffineTransform&) {
}

void Node::setShaderProgram(GLProgram* program) {
    mShaderProgram = program;
}

Action* Node::runAction(Action* action) {
    if (!ENG_PRECONDITION(action, "runAction needs an action")) {
        return nullptr;
    }
    // The last argument starts the action paused on a node that is not running; onEnter resumes
    // it.
    mActionManager->addAction(action, this, !mRunning);
    return action;
}

void Node::stopAllActions() {
    mActionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    mActionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    mActionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return mActionManager->getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const {
    return mActionManager->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::schedule(ScheduleHandler handler, float interval) {
    // Paused from the start when the node is not running, just as with actions.
    mScheduler->schedule(handler, this, interval, !mRunning);
}

void Node::schedule(ScheduleHandler handler) {
    schedule(handler, 0.0f);
}

void Node::unschedule(ScheduleHandler handler) {
    mScheduler->unschedule(handler, this);
}

bool Node::isScheduled(ScheduleHandler handler) const {
    return mScheduler->isScheduled(handler, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() {
    mScheduler->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate(int priority) {
    mScheduler->scheduleUpdateForTarget(this, priority, !mRunning);
}

void Node::unscheduleUpdate() {
    mScheduler->unscheduleUpdateForTarget(this);
}

void Node::update(float) {
}

void Node::pauseSchedulerAndActions() {
    mScheduler->pauseTarget(this);
    mActionManager->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    mScheduler->resumeTarget(this);
    mActionManager->resumeTarget(this);
}

} // namespace eng

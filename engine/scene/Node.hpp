#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Array.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Handlers.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/GLServerState.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class Action;
class ActionManager;
class GLProgram;
class PropertyWriter;
class Scheduler;
class Touch;

/// A node of the scene graph: a position in its parent's space, children, timers, actions.
///
/// Geometry: the node's own space has its origin at the bottom-left corner of its content
/// size. The anchor point (normalised, 0..1 of the content size) is the point that sits at
/// `position` in the parent's space and the centre of scaling. A node that ignores the anchor
/// point for its position (a scene) keeps its bottom-left corner at `position` and still
/// scales about the anchor.
///
/// Children: the node retains its children (an `Array`) and keeps them ordered by z-order,
/// and by order of arrival among equal z-orders. The parent pointer is not retained. While
/// the node walks its children (visit, enter, exit, cleanup) it walks a retained snapshot:
/// a child removed during the walk is skipped if not reached yet, one added is reached from
/// the next walk on.
///
/// Running: a node is running while it is in the director's running scene (`onEnter` to
/// `onExit`). Timers and actions of a node that is not running are kept paused.
///
/// Actions and timers live in the action manager and scheduler of `NodeServices`; the node
/// removes them in `cleanup` and in its destructor, so neither keeps the node alive.
class Node : public Ref {
  public:
    /// Tag of a node that has none.
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    bool init();

    /// The class name for scene dumps; every engine node class overrides it.
    virtual const char* getClassName() const { return "Node"; }
    /// Adds the node's own properties to a scene dump (an item's id, a tile's level); the
    /// common ones (geometry, tag, visibility) are written by the dump itself. Nothing here.
    virtual void describe(PropertyWriter& /*writer*/) const {}

    // --- geometry
    const Point& getPosition() const { return mPosition; }
    void setPosition(const Point& position) { mPosition = position; }
    void setPosition(float x, float y) { mPosition = Point(x, y); }
    const Point& getAnchorPoint() const { return mAnchorPoint; }
    void setAnchorPoint(const Point& anchor) { mAnchorPoint = anchor; }
    /// The anchor point in the node's own space (anchor × content size).
    Point getAnchorPointInPoints() const;
    const Size& getContentSize() const { return mContentSize; }
    /// Virtual: nodes whose looks depend on their size follow it.
    virtual void setContentSize(const Size& size);
    bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore) { mIgnoreAnchorPointForPosition = ignore; }
    /// The horizontal scale (the uniform scale when both are equal).
    float getScale() const { return mScaleX; }
    void setScale(float scale);
    float getScaleX() const { return mScaleX; }
    void setScaleX(float scale) { mScaleX = scale; }
    float getScaleY() const { return mScaleY; }
    void setScaleY(float scale) { mScaleY = scale; }
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    /// The content rectangle's bounds in the parent's space.
    Rect boundingBox() const;
    /// Maps the node's own space into the parent's.
    AffineTransform nodeToParentTransform() const;
    /// Maps the node's own space into world space (through every ancestor).
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    /// A world point in the node's own space (origin at the bottom-left corner).
    Point convertToNodeSpace(const Point& worldPoint) const;
    /// A point of the node's own space in world space.
    Point convertToWorldSpace(const Point& nodePoint) const;
    /// A world point relative to the node's anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    /// A point relative to the anchor point in world space.
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    /// A touch's drawing-coordinate location in the node's own space.
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // --- tree
    int getZOrder() const { return mZOrder; }
    /// Changes the z-order; a node with a parent is re-sorted among its siblings.
    void setZOrder(int z);
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    /// What scripts and scene dumps call the node ("PauseButton"); empty when it has none.
    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    /// The number a script's `press NAME N` picks the node by among those of its name: the
    /// tag, unless the node has an identity of its own (a level tile's level id).
    virtual int getPressId() const { return mTag; }

    /// Adds a child at its own z-order and tag; the node retains it. A running node makes the
    /// child enter. The child must be a node without a parent, other than this one: a broken
    /// precondition stops a debug build, and a release build refuses the call
    /// (`ENG_PRECONDITION`) and leaves both trees as they were.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    /// Removes a child: it exits (if running), is cleaned up when `cleanup` is true (its
    /// actions and timers stopped, recursively), and is released.
    virtual void removeChild(Node* child, bool cleanup);
    void removeChildByTag(int tag, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParentAndCleanup(bool cleanup);
    /// Moves a child to z-order `z`, after the children already there; a node that is not a
    /// child of this one is refused (`ENG_PRECONDITION`).
    virtual void reorderChild(Node* child, int z);
    /// The first child with this tag, or null.
    Node* getChildByTag(int tag) const;
    /// The children in drawing order; owned by the node (do not modify).
    Array* getChildren() const { return mChildren; }
    std::size_t getChildrenCount() const { return mChildren->count(); }
    Node* getParent() const { return mParent; }

    // --- life cycle
    /// The node joins the running scene: it resumes its timers and actions, then the
    /// children enter.
    virtual void onEnter();
    /// The node leaves the running scene: the children exit, then it pauses its timers and
    /// actions.
    virtual void onExit();
    bool isRunning() const { return mRunning; }
    /// Stops the node's actions and timers, then cleans up its children.
    virtual void cleanup();

    // --- drawing
    /// Draws the subtree: children with z < 0, then the node itself, then the rest. An
    /// invisible node is skipped with all its children.
    virtual void visit(const AffineTransform& parentToWorld);
    /// Draws the node itself with its node-to-world transform; nothing for a plain node.
    /// `visit` has loaded that transform as the model-view matrix (MatrixStack) just before,
    /// so a node that draws with GL itself only gives its program the stack's matrix.
    virtual void draw(const AffineTransform& nodeToWorld);
    /// The program the node draws with, or null for a node that draws nothing. The node
    /// retains it; cached programs are also held by the shader cache, which rebuilds them in
    /// place after a context loss, so the pointer stays valid.
    GLProgram* getShaderProgram() const { return mShaderProgram.get(); }
    void setShaderProgram(GLProgram* program);
    /// GL capabilities the node needs while drawing (`GLServerState` flags, blending by
    /// default); drawing code enables them with `enableGLServerState`.
    unsigned int getGLServerState() const { return mGLServerState; }
    void setGLServerState(unsigned int state) { mGLServerState = state; }

    // --- actions
    /// Starts an action on this node; returns it. Null is refused: returns null
    /// (`ENG_PRECONDITION`).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- timers
    /// Calls `handler` on this node every `interval` seconds (see Scheduler for the rule).
    void schedule(ScheduleHandler handler, float interval);
    /// Calls `handler` on this node every frame.
    void schedule(ScheduleHandler handler);
    void unschedule(ScheduleHandler handler);
    bool isScheduled(ScheduleHandler handler) const;
    /// Stops every timer and the per-frame update.
    void unscheduleAllSelectors();
    /// Calls `update(dt)` every frame, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// The per-frame update; nothing for a plain node.
    virtual void update(float dt);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

  private:
    void insertChild(Node* child, int z);
    /// The children as they are now, retained, for walks that may change the tree.
    std::vector<RefPtr<Node>> snapshotChildren() const;

    Point mPosition;
    Point mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    bool mVisible = true;
    bool mIgnoreAnchorPointForPosition = false;
    bool mRunning = false;
    int mZOrder = 0;
    int mTag = kInvalidTag;
    std::string mName;
    Node* mParent = nullptr;
    RefPtr<Array> mChildren;
    RefPtr<GLProgram> mShaderProgram;
    unsigned int mGLServerState = kGLServerStateBlend;
    Scheduler* mScheduler;
    ActionManager* mActionManager;
};

} // namespace eng

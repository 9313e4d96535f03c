#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <vector>

namespace eng {
class ActionInstant;
class Array;
} // namespace eng

class PRFilledPolygon;
class PolygonBean;

/// The hint button's recharge indicator: an image revealed clockwise from twelve o'clock,
/// one small step per tick of the node's timer, each quarter shown whole once the hand has
/// passed it; when the sweep is complete the whole image shows and `CallbackAction` runs.
///
/// The sweep is prepared once, in `init`, as four `PolygonBean`s (one per quarter, in sweep
/// order) in the image's own coordinates (w × h, its content size in points). A tick:
///
/// | state                            | what the tick does                                    |
/// |----------------------------------|-------------------------------------------------------|
/// | arc points of the bean left      | appends the next one to the outline (dropped when it  |
/// |                                  | shares x or y with the last point), outline drawn     |
/// | arc of the bean done             | outline = completed quarters incl. this one, next bean|
/// | that was the last bean           | whole image drawn, timer stopped, `CallbackAction` run|
///
/// The tick timer's interval is the director's frame interval when the indicator was made,
/// so the pace follows the engine's timer rule (every frame or every second frame), and the
/// recharge halts whenever the node's timers do (director stopped, timers frozen behind a
/// menu) and goes on from where it was.
///
/// Ownership: the polygon is a child (kept by the node tree); the beans and `CallbackAction`
/// are retained and released at clean-up (or on destruction without one).
class HintSprite : public eng::Node {
  public:
    /// An indicator for the image file `name`, fitted to `size`, recharging in `t` seconds
    /// (at least 0.2); autoreleased, or null when the image cannot be loaded.
    static HintSprite* create(const char* name, const eng::Size& size, float t);
    ~HintSprite() override;

    const char* getClassName() const override { return "HintSprite"; }
    /// Progress: bean, point, in progress, outline size, tick interval.
    void describe(eng::PropertyWriter& writer) const override;

    /// Seconds between ticks.
    virtual float getTimeRestore() const;
    virtual void setTimeRestore(float timeRestore);
    /// Whether a recharge is running.
    virtual bool getInProgress() const;
    /// Run on the indicator when a recharge completes; null for none.
    virtual eng::ActionInstant* getCallbackAction() const;
    /// Retains `action` and releases the previous one; the same action again does nothing.
    virtual void setCallbackAction(eng::ActionInstant* action);
    /// Loads the image, builds the sweep and the (empty) polygon, fits itself to `size`;
    /// false when the image cannot be loaded.
    virtual bool init(const char* name, const eng::Size& size, float t);

    /// Starts a recharge unless one is running. The polygon keeps its outline until the
    /// first tick.
    void start();
    /// One tick of the recharge (the timer's callback).
    void increase(float dt);

    /// Sets the node's size and fits the polygon to it, so the image fills it.
    void setContentSize(const eng::Size& size) override;
    /// The engine node's clean-up, then the callback action and the beans are let go.
    void cleanup() override;

    /// The four sweep steps, in sweep order; owned by the indicator.
    eng::Array* getBeans() const { return mBeans; }
    std::int32_t getBeanIndex() const { return mBeanIndex; }
    std::int32_t getPointIndex() const { return mPointIndex; }
    /// The outline shown since the last tick (empty before the first start).
    const std::vector<Vector2d>& getCurrentPolygon() const { return mCurrentPolygon; }
    /// The image's whole rectangle.
    const std::vector<Vector2d>& getFullRect() const { return mFullRect; }
    /// The polygon that draws the outline; a child of the indicator.
    PRFilledPolygon* getPolygon() const { return mPolygon; }

  private:
    void buildSweep(float w, float h, float t);
    void releaseOwned();

    std::vector<Vector2d> mFullRect;
    std::vector<Vector2d> mCurrentPolygon;
    std::vector<Vector2d> mFilledQuadrants;
    PRFilledPolygon* mPolygon = nullptr;
    eng::Array* mBeans = nullptr;
    std::int32_t mBeanIndex = 0;
    std::int32_t mPointIndex = 0;
    float mTimeRestore = 0.0f;
    bool mInProgress = false;
    eng::ActionInstant* mCallbackAction = nullptr;
};

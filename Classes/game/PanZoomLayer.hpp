#pragma once

#include "engine/base/Array.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Layer.hpp"

class ZoomLayerDelegate;

/// The layer that carries the level's photograph: dragged with one finger, pinch-zoomed
/// with two, kept covering its pan bounds, and animated back into place when the last
/// finger lifts with an edge of the bounds left uncovered.
///
/// Touch: a standard (multi-touch) delegate at priority 0 that swallows nothing; touch is
/// enabled at initialisation, so the engine registers it whenever it enters the running
/// scene. Every event goes to the delegate first, then the layer acts on it. Touch switched
/// off (an overlay opening) or leaving the scene cancels the fingers it holds, so the list
/// and the travelled distance start afresh.
///
/// Gesture states:
/// | state          | touches | touchDistance     | a move event                              |
/// |----------------|---------|-------------------|-------------------------------------------|
/// | idle           | empty   | 0                 | does nothing                              |
/// | one finger     | 1       | grows by each step| pans by the step once ≥ AllowDistanse     |
/// | pinch          | ≥ 2     | infinity          | scales about and follows the midpoint     |
/// | last lift      | empty   | back to 0         | (recovery check)                          |
/// The pan starts with the step that reaches `AllowDistanse`; the distance before it is not
/// caught up. Lifting one finger of a pinch keeps infinity, so the other pans at once.
///
/// `setPosition`, `setScale` and the limit setters stand beside the engine node's own
/// setters: those (and the recovery animations that use them) neither clamp nor resize the
/// zoom nodes.
///
/// Ownership: the delegate is not owned and must outlive the layer or be unset; the layer
/// retains the touches that are down on it until they lift or it is cleaned up.
class PanZoomLayer : public eng::Layer {
  public:
    /// A new layer with the initial values below; autoreleased, null if it cannot be made.
    static PanZoomLayer* layer();
    /// Enables touch and sets: no delegate, no touches, AllowDistanse 10, touchDistance 0,
    /// recovery time 0.2 s, no bounds, scale limits 0.7 … 3.
    bool init();

    const char* getClassName() const override { return "PanZoomLayer"; }

    /// The listener of every touch event; not owned.
    virtual ZoomLayerDelegate* getDelegate() const;
    virtual void setDelegate(ZoomLayerDelegate* delegate);
    /// The touches down on the layer, in order of arrival; null after clean-up.
    /// (The lower-case property names below are the game's own spelling: keep them.)
    virtual eng::Array* gettouches() const;
    virtual void settouches(eng::Array* touches);
    /// Points one finger must travel before the layer pans. "Distanse" is the game's own
    /// spelling of the property: deliberate, do not correct it.
    virtual float getAllowDistanse() const;
    virtual void setAllowDistanse(float distance);
    /// Points travelled by the single finger of this gesture; infinity once it pinched.
    virtual float gettouchDistance() const;
    virtual void settouchDistance(float distance);
    /// Seconds the recovery animation lasts.
    virtual float getrubberEffectRecoveryTime() const;
    virtual void setrubberEffectRecoveryTime(float seconds);

    /// True when the current gesture is a drag or a pinch rather than a tap.
    bool allowMove() const;

    /// Sets the position (the anchor point in the parent's space), then clamps it so the
    /// layer covers the pan bounds; a layer smaller than the bounds ends on their right
    /// (top) edge.
    void setPosition(const eng::Point& position);
    /// Sets the scale limited to minScale … maxScale (maxScale wins when they cross), then
    /// resizes the zoom nodes below the layer with `scale` itself, not the limited value.
    void setScale(float scale);
    /// Stores the lower limit, then sets the scale to max(limit, current scale).
    void setMinScale(float scale);
    float minScale() const;
    /// Stores the upper limit, then sets the scale to min(limit, current scale).
    void setMaxScale(float scale);
    float maxScale() const;
    /// Stores the area (parent space) to cover, sets the scale to `minPossibleScale` and
    /// re-clamps the position. The zero rectangle means no bounds.
    void setPanBoundsRect(const eng::Rect& bounds);
    /// The smallest scale that covers the bounds; minScale without bounds.
    float minPossibleScale() const;
    /// Sets every zoom node in `nodes` and below, depth first, to its node size × `scale`.
    /// Null does nothing.
    void scaleChildren(eng::Array* nodes, float scale);

    /// Whole points of the bounds left uncovered at each edge; 0 when covered.
    float topEdgeDistance() const;
    float bottomEdgeDistance() const;
    float leftEdgeDistance() const;
    float rightEdgeDistance() const;

    /// Animates the layer back over its bounds when an edge is uncovered: a move alone when
    /// the scale suffices, else a scale to `minPossibleScale` with a move to a point placed
    /// against the window.
    ///
    /// With the scale at least `minPossibleScale` (s), the move goes by (r − l, t − b), the
    /// uncovered distances at the right, left, top and bottom edges. Otherwise the target,
    /// for content size c, anchor a and window size w, is chosen by the uncovered edges (the
    /// first row that matches wins; × uncovered, – covered, · either):
    ///
    /// | right | left | top | bottom | target x | target y |
    /// |-------|------|-----|--------|----------|----------|
    /// |   ×   |  ×   |  ×  |   ×    | cx       | cy       |
    /// |   ×   |  ×   |  ×  |   –    | cx       | yt       |
    /// |   ×   |  ×   |  –  |   ×    | cx       | yb       |
    /// |   ×   |  –   |  ×  |   ×    | xr       | cy       |
    /// |   –   |  ×   |  ×  |   ×    | xl       | cy       |
    /// |   ·   |  ×   |  ×  |   ·    | xl       | yt       |
    /// |   ·   |  ×   |  ·  |   ×    | xl       | yb       |
    /// |   ×   |  ·   |  ×  |   ·    | xr       | yt       |
    /// |   ×   |  ·   |  ·  |   ×    | xr       | yb       |
    /// |   ·   |  ·   |  –  |   –    | cx       | as now   |
    /// |   ·   |  ·   |  ·  |   ·    | as now   | cy       |
    ///
    /// cx = s·c.w·(a.x − ½) + w.w/2, cy = s·c.h·(a.y − ½) + w.h/2; xl = s·c.w·a.x,
    /// xr = w.w − s·c.w·(1 − a.x); yb = s·c.h·a.y, yt = w.h − s·c.h·(1 − a.y). Nothing
    /// happens without bounds or with every edge covered.
    void recoverPositionAndScale();
    /// Marks the scale recovery as over.
    void recoverEnded();

    void touchesBegan(eng::Set* touches, eng::Event* event) override;
    void touchesMoved(eng::Set* touches, eng::Event* event) override;
    void touchesEnded(eng::Set* touches, eng::Event* event) override;
    void touchesCancelled(eng::Set* touches, eng::Event* event) override;
    /// Releases the touches, then cleans up as any node.
    void cleanup() override;

  private:
    void pinchStep(eng::Touch* first, eng::Touch* second);
    void removeTouches(eng::Set* touches);
    bool hasPanBounds() const;

    ZoomLayerDelegate* mDelegate = nullptr;
    eng::RefPtr<eng::Array> mTouches;
    float mAllowDistanse = 0.0f;
    float mTouchDistance = 0.0f;
    float mRubberEffectRecoveryTime = 0.0f;
    eng::Rect mPanBoundsRect;
    float mMaxScale = 0.0f;
    float mMinScale = 0.0f;
    bool mRecoveryRunning = false;
};

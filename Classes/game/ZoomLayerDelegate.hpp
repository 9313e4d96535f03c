#pragma once

namespace eng {
class Event;
class Set;
} // namespace eng

/// Told of every touch event that reaches a `PanZoomLayer`, before the layer acts on it, so
/// the listener sees the layer's gesture state (`allowMove`) as it stood before the event.
/// The layer does not own its delegate.
class ZoomLayerDelegate {
  public:
    virtual ~ZoomLayerDelegate() = default;

    /// Fingers went down on the layer.
    virtual void touchesBegan(eng::Set* touches, eng::Event* event) = 0;
    /// Fingers on the layer moved.
    virtual void touchesMoved(eng::Set* touches, eng::Event* event) = 0;
    /// Fingers on the layer lifted.
    virtual void touchesEnded(eng::Set* touches, eng::Event* event) = 0;
    /// The system took the fingers away.
    virtual void touchesCancelled(eng::Set* touches, eng::Event* event) = 0;
};

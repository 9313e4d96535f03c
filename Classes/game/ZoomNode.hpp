#pragma once

#include "engine/base/Geometry.hpp"

/// Mixed into an engine node whose content size must follow the zoom of the `PanZoomLayer`
/// above it: whenever the layer changes its scale through its own operations it sets the
/// node's content size to the node size × the new scale.
///
/// The class that mixes it in must also derive from `eng::Node` (the layer finds it by a
/// run-time type test) and sets `mNodeSize`, its size at scale 1.
class ZoomNode {
  public:
    virtual ~ZoomNode() = default;

    /// The node's size at scale 1.
    virtual eng::Size getNodeSize() const;

  protected:
    eng::Size mNodeSize;
};

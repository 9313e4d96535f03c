#pragma once

#include "engine/scene/Node.hpp"

namespace eng {

/// The root node that the director runs: the size of the window, anchor point (0.5, 0.5)
/// for scaling about the centre, its bottom-left corner at its position.
class Scene : public Node {
  public:
    static Scene* create();
    bool init();

    const char* getClassName() const override { return "Scene"; }
};

} // namespace eng

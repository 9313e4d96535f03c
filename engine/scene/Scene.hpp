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

    /// Whether the director hands the free heap back after this scene's first frame (it does
    /// by default). A scene that only leads from one heavy screen to the next, as a menu
    /// between levels, keeps what the last one left: handed back, the same memory would be
    /// faulted in again page by page while the next one is built.
    void setKeepsFreeMemory(bool keeps) { mKeepsFreeMemory = keeps; }
    bool keepsFreeMemory() const { return mKeepsFreeMemory; }

  private:
    bool mKeepsFreeMemory = false;
};

} // namespace eng

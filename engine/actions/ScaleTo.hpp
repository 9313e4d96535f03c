#pragma once

#include "engine/actions/ActionInterval.hpp"

namespace eng {

/// Scales the node linearly from its scale when the action starts to the given scale.
class ScaleTo : public ActionInterval {
  public:
    /// A uniform scale to `scale`; autoreleased.
    static ScaleTo* create(float duration, float scale);
    /// A scale to `scaleX` horizontally and `scaleY` vertically; autoreleased.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float mStartX = 1.0f;
    float mStartY = 1.0f;
    float mEndX = 1.0f;
    float mEndY = 1.0f;
};

} // namespace eng

#pragma once

#include "engine/actions/ActionInterval.hpp"

namespace eng {

class RGBAProtocol;

/// Fades a node with opacity (an `RGBAProtocol`) from fully opaque to fully transparent,
/// whatever its opacity when the action starts, so that a reused node fades again from full.
/// On a node without opacity it only takes its time.
class FadeOut : public ActionInterval {
  public:
    static FadeOut* create(float duration);
    bool init(float duration);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    RGBAProtocol* mRgba = nullptr;
};

} // namespace eng

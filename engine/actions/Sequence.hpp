#pragma once

#include "engine/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

#include <cstddef>
#include <vector>

namespace eng {

/// Runs actions one after another; its duration is the sum of theirs.
///
/// Each child starts when the one before it ends. A frame that crosses several children's
/// ends finishes each of them in order, so instant calls happen exactly once and in order,
/// even when one long frame covers them all. If a child stops the sequence (a call that
/// removes its node), the children after it do not run. The sequence retains its children.
class Sequence : public ActionInterval {
  public:
    /// A sequence of the given actions (null entries are skipped); autoreleased.
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> mActions;
    std::vector<float> mEnds;
    std::size_t mCurrent = 0;
    bool mCurrentStarted = false;
};

} // namespace eng

#pragma once

#include "engine/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

#include <vector>

namespace eng {

/// Runs actions side by side; its duration is the longest of theirs. Each child runs on its
/// own clock and finishes at its own end (an instant child at once), exactly once. The group
/// retains its children.
class Spawn : public ActionInterval {
  public:
    /// A group of the given actions (null entries are skipped); autoreleased.
    template <class... Actions>
    static Spawn* create(Actions*... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        bool finished = false;
    };
    std::vector<Child> mChildren;
};

} // namespace eng

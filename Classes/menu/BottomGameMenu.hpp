#pragma once

#include "Classes/menu/BottomMenu.hpp"

/// The main menu's bottom bar: the sound toggle and, when the host answers
/// `isLeaderboardAvailable` true, a leaderboard button ("leaderboard.png" at the design size
/// 45 × 45) in the bottom-left corner, `border` from the left edge, level with the toggle.
/// A host without the method gives no button. Made and retained by the main menu.
class BottomGameMenu : public BottomMenu {
  public:
    /// A bar on `parent`; autoreleased, or null when it cannot be built.
    static BottomGameMenu* create(eng::Node* parent);
    /// The bar, then the leaderboard button when the host has one.
    bool init(eng::Node* parent);

    /// The leaderboard button's callback: asks the host to show its leaderboard.
    void showLeaderboard(eng::Ref* sender);
};

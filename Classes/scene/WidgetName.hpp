#pragma once

#include <string>

/// The names that scripts and scene dumps call the game's buttons by (`eng::Node::setName`,
/// the script command `press`), so that a script says `press PauseButton` and not where the
/// button lies.
///
/// A button built from a strip is named after the strip: its file name without extension,
/// split at "_", without the words "btn" and "button", each word capitalised, and "Button"
/// appended: "btn_pause.png" → "PauseButton", "btn_more_games.png" → "MoreGamesButton",
/// "hint_button.png" → "HintButton".
class WidgetName {
  public:
    /// A level tile; its press id is its level id.
    static constexpr const char* kLevelTile = "LevelTile";
    /// The level menu's back button.
    static constexpr const char* kBackButton = "BackButton";
    /// The bottom bar's sound toggle.
    static constexpr const char* kSoundButton = "SoundButton";
    /// The bottom bar's leaderboard button.
    static constexpr const char* kLeaderboardButton = "LeaderboardButton";

    /// The name of a button built from the strip `stripName` (a frame or file name).
    static std::string forStrip(const std::string& stripName);
};

#pragma once
// The package's interface pictures: sprite sheets of caption buttons with their property
// lists, the plain interface images, and the full-screen backgrounds as password archives.

#include "common/Output.hpp"

#include <string>
#include <vector>

namespace ui {

/// Writes every interface file into ctx.outDir: "main_menu_buttons.plist/.png",
/// "buttons.plist/.png", "point.plist", "menu_background.plist", the plain images
/// ("sound.png", "leaderboard.png", "point.png", "ok.png", "cancel.png", "loading.png",
/// "menu_background.png", "find_background.png", "star.png", "hint_button.png",
/// "hint_energy.png", "main_menu_background.png", the window icon "icon.png") and the archives
/// "main_menu_background.bn", "level_menu_background.bn", "game_scene_background.bn", each
/// holding the JPEG of the same name. Draws on several threads; deterministic apart from the
/// archives' encryption headers. Throws std::runtime_error when the font or a file fails.
void buildInterface(const pkg::PackageContext& ctx);

/// The names of the plain PNG files buildInterface writes (sheet textures included), in the
/// order a contact sheet shows them.
std::vector<std::string> interfaceImageNames();

/// A picture for people of every interface PNG in packageDir, each on a checkerboard (so
/// see-through parts show) and labelled with its file name; written as outputPng.
void writeContactSheet(const std::filesystem::path& packageDir,
                       const std::filesystem::path& fontPath,
                       const std::filesystem::path& outputPng);

} // namespace ui

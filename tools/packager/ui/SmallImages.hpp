#pragma once
// The plain interface images: toggles, marks, panels, cells, the particle and the hint
// button with its energy picture. Sizes are about three times the design size, so they stay
// sharp on screens up to 1080 pixels high.

#include "common/Canvas.hpp"

#include <cairo.h>

namespace ui {

/// "sound.png": 2 x 1 tiles of 150 x 150, sound on then sound off.
pkg::Canvas soundToggle();
/// "leaderboard.png": one round button, 135 x 135.
pkg::Canvas leaderboardButton();
/// "cancel.png": the miss mark, 72 x 72.
pkg::Canvas cancelMark();
/// "loading.png": a rounded plate reading "Loading...", 450 x 180.
pkg::Canvas loadingPlate(cairo_font_face_t* font);
/// "ok.png": the completed-level mark, 96 x 96.
pkg::Canvas okMark();
/// "point.png": 2 x 1 page points of 64 x 64, other page then page on show.
pkg::Canvas pagePoints();
/// "menu_background.png": the overlay panel, 1200 x 800, plain in the middle for a caption.
pkg::Canvas menuPanel();
/// "find_background.png": 2 x 1 list cells of 192 x 192, to find then found.
pkg::Canvas findCells();
/// "star.png": a white star particle with a soft glow, 64 x 64 (tinted by the emitter).
pkg::Canvas starParticle();
/// "hint_button.png": 3 x 1 tiles of 256 x 256 (normal, pressed, disabled), a ring whose
/// window is see-through so the energy picture behind it shows.
pkg::Canvas hintButton();
/// "hint_energy.png": 256 x 256, power-of-two sides because it is sampled with repeat.
pkg::Canvas hintEnergy();
/// The application's icon, 256 × 256: the hint button's magnifier ring at rest, the game's
/// "look here".
pkg::Canvas appIcon();

} // namespace ui

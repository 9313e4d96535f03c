#pragma once
// The large full-screen backgrounds, 1920 x 1080, packed as JPEG into archives. Each is
// stretched over the whole screen by the game, so nothing important sits near the edges and
// the middle stays calm where the screens put their own content.

#include "common/Canvas.hpp"

#include <cairo.h>

namespace ui {

constexpr int kBackgroundWidth = 1920;
constexpr int kBackgroundHeight = 1080;

/// Title art with the game's name across the top; the button column sits in the middle.
pkg::Canvas mainMenuBackground(cairo_font_face_t* font);
/// A calm velvet backdrop for the grid of level tiles, with a wooden shelf along the bottom.
pkg::Canvas levelMenuBackground();
/// The wooden frame around the picture: the game shows its crops at the left (item list),
/// right (button column), top and bottom of the photograph.
pkg::Canvas gameSceneBackground();

} // namespace ui

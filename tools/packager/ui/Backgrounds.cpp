/*
 * Paints three full-size backgrounds with Cairo and returns each as a Canvas. Every public
 * function creates its canvas, paints from back to front so that later shapes cover earlier ones,
 * and finishes with a vignette over the whole picture. The helpers draw straight onto the context
 * they are given and fill or stroke the current path, which leaves it empty for the next one.
 * Scattered details come from Random generators seeded with constants, and each generator is
 * shared by successive steps, so adding or removing a draw also changes the details that follow
 * it.
 */
#include "ui/Backgrounds.hpp"

#include "ui/Paint.hpp"

#include <cmath>

namespace ui {

namespace {

// Kept as doubles so that layout fractions such as W / 2 are not integer divisions.
constexpr double W = kBackgroundWidth;
constexpr double H = kBackgroundHeight;

// Fills a rectangle with planks laid side by side: columns when vertical, otherwise rows. p steps
// across the grain by plank, which must be above zero for the loop to end. The last plank may
// overshoot and is cut by the clip: a height of 168 with planks of 60 starts rows at 0, 60 and
// 120, and the third loses its last 12 px.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double plank, uint32_t seed,
                bool vertical) {
    Random rnd(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double extent = vertical ? w : h;
    for (double p = 0; p < extent; p += plank) {
        // Each plank gets its own brightness, so neighbours differ.
        const Rgb tone = shade(palette::kWood, rnd.range(0.82, 1.12));
        cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(x + p, 0, x + p + plank, 0)
                                      : cairo_pattern_create_linear(0, y + p, 0, y + p + plank);
        // The gradient runs across the plank, from a lit edge to a dark one, which makes a flat
        // strip look rounded.
        addStop(g, 0, shade(tone, 1.12));
        addStop(g, 0.5, tone);
        addStop(g, 1, shade(tone, 0.78));
        if (vertical) {
            cairo_rectangle(cr, x + p, y, plank, h);
        } else {
            cairo_rectangle(cr, x, y + p, w, plank);
        }
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // grain lines along the plank
        cairo_set_line_width(cr, 1.6);
        // The number of grain lines follows the plank's width: 60 px gives 15 lines, 96 px gives
        // 24.
        for (int i = 0; i < static_cast<int>(plank / 4); ++i) {
            const double off = rnd.range(0, plank);
            // These frequencies give waves roughly 520 to 1570 px long, so the grain bends gently
            // and does not ripple.
            const double amp = rnd.range(1.0, 5.0), ph = rnd.range(0, 6.28),
                         f = rnd.range(0.004, 0.012);
            cairo_new_path(cr);
            for (double t = 0; t <= (vertical ? h : w); t += 12) {
                const double wave = amp * std::sin(t * f + ph);
                if (vertical) {
                    // On an empty path the first cairo_line_to acts as a move, so no separate
                    // starting point is needed.
                    cairo_line_to(cr, x + p + off + wave, y + t);
                } else {
                    cairo_line_to(cr, x + t, y + p + off + wave);
                }
            }
            cairo_set_source_rgba(cr, 0.16, 0.07, 0.02, rnd.range(0.06, 0.2));
            cairo_stroke(cr);
        }
        // knots
        for (int k = 0; k < 2; ++k) {
            const double along = rnd.range(0, vertical ? h : w);
            // Keeping to the middle half holds the rings off the seams: on a 60 px plank the
            // centre lies between 15 and 45, and the largest ring reaches 12.8 px across the
            // grain.
            const double across = rnd.range(plank * 0.25, plank * 0.75);
            const double kx = vertical ? x + p + across : x + along;
            const double ky = vertical ? y + along : y + p + across;
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            // Stretches the rings 2.4 times along the grain. The strokes are made while the scale
            // is active, so their width is stretched too.
            cairo_scale(cr, vertical ? 1.0 : 2.4, vertical ? 2.4 : 1.0);
            for (int ring = 4; ring >= 1; --ring) {
                cairo_new_path(cr);
                cairo_arc(cr, 0, 0, ring * 3.2, 0, 2 * M_PI);
                // Inner rings are darker: the outermost has alpha 0.12 and the innermost 0.12 +
                // 0.05 * 3 = 0.27.
                cairo_set_source_rgba(cr, 0.18, 0.08, 0.02, 0.12 + 0.05 * (4 - ring));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        // the seam between planks
        if (vertical) {
            cairo_rectangle(cr, x + p, y, 3, h);
        } else {
            cairo_rectangle(cr, x, y + p, w, 3);
        }
        cairo_set_source_rgba(cr, 0.1, 0.04, 0.01, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Darkens the picture towards its edges. Inside the inner circle nothing changes; from there the
// tint grows to alpha strength at the outer circle, and beyond that the gradient holds its last
// colour. cairo_paint covers everything inside the current clip, so the callers run this last and
// with no clip of their own.
void vignette(cairo_t* cr, double strength) {
    cairo_pattern_t* v =
        cairo_pattern_create_radial(W / 2, H / 2, H * 0.35, W / 2, H / 2, W * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.05, 0.02, 0.0, strength);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// Draws a soft glow and then a four-pointed star over it. The glow fades to nothing exactly at the
// radius of its arc, so no rim shows; r = 10 glows out to 22 px. The path must be empty on entry,
// since cairo_arc would otherwise join its start to the existing current point.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.8, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    starPath(cr, x, y, r, r * 0.18, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
    cairo_fill(cr);
}

// Fills everything from a wavy ridge down to the bottom edge. The two sine weights add up to 1, so
// the ridge stays within amp of baseY, and the second wave's uneven 2.3 ratio keeps the crests
// from looking regular. y grows downwards, so subtracting the waves raises the ground.
void hills(cairo_t* cr, double baseY, double amp, double freq, double phase, Rgb top, Rgb bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, H);
    for (double x = 0; x <= W; x += 10) {
        const double y = baseY - amp * (0.6 * std::sin(x * freq + phase) +
                                        0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    // Starts at the highest level the ridge can reach, so the top colour belongs to the crests.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - amp, 0, H);
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Works in a frame centred on the lens and turned by angle, with every size a fraction of r. The
// handle points along the local x axis; since y runs downwards, an angle of 0.6 sends it down to
// the right and 2.4 down to the left. Handle, glass and rim are painted in that order so that the
// rim hides where they meet.
void magnifier(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // handle
    roundedRect(cr, r * 0.92, -r * 0.17, r * 1.25, r * 0.34, r * 0.15);
    cairo_pattern_t* hg = cairo_pattern_create_linear(0, -r * 0.17, 0, r * 0.17);
    addStop(hg, 0, shade(palette::kWood, 1.4));
    addStop(hg, 1, palette::kDarkWood);
    cairo_set_source(cr, hg);
    cairo_fill(cr);
    cairo_pattern_destroy(hg);
    // lens
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.86, 0, 2 * M_PI);
    cairo_pattern_t* lens = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, r * 0.1, 0, 0, r);
    // The glass stays translucent, so the scene behind it remains visible.
    cairo_pattern_add_color_stop_rgba(lens, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(lens, 1, 0.7, 0.9, 1, 0.12);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // rim
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.92, 0, 2 * M_PI);
    setColour(cr, palette::kDarkWood);
    cairo_set_line_width(cr, r * 0.2);
    // Keeps the path, so the narrower gold stroke lands on the same circle and leaves a dark edge
    // on both sides: for r = 140, strokes of 28 and 16.8 px leave 5.6 px each.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A short reflection at the upper left of the unrotated lens; it turns with the handle.
    cairo_arc(cr, 0, 0, r * 0.66, M_PI * 1.1, M_PI * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws one line of text centred on cx, with its baseline at the given y. The layers depend on
// their order: each stroke straddles the glyph edge and the final fill covers its inner half, so
// only the outer half remains as an outline. At size 104 the dark stroke of 16.64 px shows about
// 8.3 px outside the letters.
void titleText(cairo_t* cr, cairo_font_face_t* font, const char* text, double cx, double baseline,
               double size) {
    cairo_save(cr);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the visible ink and not the advance width. With cx 960, width 800 and bearing 6, x
    // is 554, so the ink runs from 560 to 1360.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    // Round joins keep the thick strokes from growing spikes at sharp glyph corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // deep shadow, thick dark outline, then a gold face with a bright top
    cairo_move_to(cr, x, baseline + size * 0.07);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0, 0.55);
    cairo_set_line_width(cr, size * 0.2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    setColour(cr, palette::kDarkWood);
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(palette::kGold, 1.3));
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline);
    addStop(g, 0, {1.0, 0.97, 0.72});
    addStop(g, 0.5, palette::kGold);
    addStop(g, 1, palette::kOrange);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

} // namespace

// Paints an evening landscape with the game's title on a wooden sign. The sun comes before the
// hills so that they cover its lower part, and the sign comes after the scattered sparkles so that
// it is never speckled by them.
pkg::Canvas mainMenuBackground(cairo_font_face_t* font) {
    pkg::Canvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    addStop(sky, 0, {0.13, 0.24, 0.45});
    addStop(sky, 0.5, {0.45, 0.45, 0.62});
    addStop(sky, 0.78, {0.96, 0.66, 0.42});
    addStop(sky, 1, {0.99, 0.84, 0.55});
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // the evening sun behind the hills
    cairo_pattern_t* sun =
        cairo_pattern_create_radial(W * 0.5, H * 0.78, 20, W * 0.5, H * 0.78, H * 0.7);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.95, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgba(sun, 0.25, 1, 0.8, 0.5, 0.45);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.7, 0.4, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    Random rnd(2024);
    for (int i = 0; i < 90; ++i) {
        const double x = rnd.range(0, W), y = rnd.range(0, H * 0.45);
        // Stars fade towards the horizon: the factor is 1 at the top, 0.5 at a quarter of the
        // height and still 0.1 at the lowest possible y, so alpha stays positive.
        sparkle(cr, x, y, rnd.range(2, 7), rnd.range(0.3, 0.9) * (1 - y / (H * 0.5)));
    }
    // From far to near: each ridge sits lower than the one before and covers its foot.
    hills(cr, H * 0.8, 40, 0.004, 0.5, {0.42, 0.36, 0.55}, {0.3, 0.25, 0.42});
    hills(cr, H * 0.87, 45, 0.0032, 2.0, {0.24, 0.42, 0.3}, {0.14, 0.28, 0.2});
    hills(cr, H * 0.95, 35, 0.0045, 4.1, {0.16, 0.3, 0.18}, {0.08, 0.17, 0.1});
    // a cottage glowing on the middle hill
    const double hx = W * 0.72, hy = H * 0.86;
    cairo_rectangle(cr, hx - 40, hy - 50, 80, 55);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.18);
    cairo_fill(cr);
    // The roof starts 2 px below the top of the wall, so no gap can show, and overhangs it by 12
    // px on each side.
    cairo_move_to(cr, hx - 52, hy - 48);
    cairo_line_to(cr, hx, hy - 92);
    cairo_line_to(cr, hx + 52, hy - 48);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.28, 0.12, 0.12);
    cairo_fill(cr);
    cairo_rectangle(cr, hx - 24, hy - 36, 18, 18);
    cairo_rectangle(cr, hx + 8, hy - 36, 18, 18);
    cairo_set_source_rgb(cr, 1, 0.85, 0.45);
    cairo_fill(cr);
    magnifier(cr, W * 0.14, H * 0.55, 140, 0.6);
    magnifier(cr, W * 0.9, H * 0.5, 95, 2.4);
    for (int i = 0; i < 14; ++i) {
        sparkle(cr, rnd.range(W * 0.05, W * 0.95), rnd.range(H * 0.45, H * 0.8), rnd.range(6, 14),
                0.85);
    }
    // the title on a wooden sign across the top
    const double sw = 1150, sh = 168, sx = (W - sw) / 2, sy = 18;
    softShadow(cr, sx, sy, sw, sh, 60, 26, 12, 0.7);
    roundedRect(cr, sx, sy, sw, sh, 60);
    setColour(cr, palette::kDarkWood);
    cairo_fill(cr);
    cairo_save(cr);
    // Inset by 10 px with the radius reduced by the same 10, so the dark border keeps an even
    // width around the corners.
    roundedRect(cr, sx + 10, sy + 10, sw - 20, sh - 20, 50);
    cairo_clip(cr);
    // woodPlanks clips to a plain rectangle; that clip combines with the rounded one set here,
    // which keeps the planks out of the sign's corners.
    woodPlanks(cr, sx, sy, sw, sh, 60, 11, false);
    // A clip can only shrink, so restoring is what lets the gold line and the title be drawn
    // outside it.
    cairo_restore(cr);
    roundedRect(cr, sx + 22, sy + 22, sw - 44, sh - 44, 40);
    setColour(cr, palette::kGold, 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The baseline is the foot of the letters, so it goes 36 px below the sign's middle: 18 + 84 +
    // 36 = 138.
    titleText(cr, font, "Hidden Objects", W / 2, sy + sh * 0.5 + 36, 104);
    sparkle(cr, sx + 70, sy + 40, 22, 0.95);
    sparkle(cr, sx + sw - 60, sy + sh - 40, 18, 0.9);
    vignette(cr, 0.35);
    return c;
}

// Paints a dark teal backdrop with a wooden shelf across the lowest fifth. The shelf is drawn
// after the scattered lights, so any that reach below its edge are hidden.
pkg::Canvas levelMenuBackground() {
    pkg::Canvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.cr();
    cairo_pattern_t* velvet =
        cairo_pattern_create_radial(W / 2, H * 0.42, 50, W / 2, H * 0.45, W * 0.7);
    addStop(velvet, 0, {0.16, 0.46, 0.5});
    addStop(velvet, 0.6, {0.07, 0.27, 0.32});
    addStop(velvet, 1, {0.03, 0.13, 0.17});
    cairo_set_source(cr, velvet);
    cairo_paint(cr);
    cairo_pattern_destroy(velvet);
    // a damask of faint diamonds
    cairo_set_line_width(cr, 2);
    for (double y = -60; y < H; y += 120) {
        for (double x = -60; x < W + 60; x += 120) {
            // Shifts alternate rows by half a step so the stars interlock: y = 60 gives 0 and no
            // shift, 180 gives 1 and a shift of 60, 300 gives 2 and none.
            const double ox = (static_cast<int>(y / 120) % 2 == 0) ? 0 : 60;
            starPath(cr, x + ox, y, 34, 12, 4);
            cairo_set_source_rgba(cr, 0.7, 0.9, 0.85, 0.05);
            cairo_fill(cr);
        }
    }
    Random rnd(77);
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.range(0, W), y = rnd.range(0, H * 0.85), r = rnd.range(20, 90);
        cairo_pattern_t* b = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // Each light is very faint and fades to nothing at its radius; where several overlap, they
        // add up to brighter patches.
        cairo_pattern_add_color_stop_rgba(b, 0, 1, 0.9, 0.6, 0.09);
        cairo_pattern_add_color_stop_rgba(b, 1, 1, 0.9, 0.6, 0);
        cairo_set_source(cr, b);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(b);
    }
    for (int i = 0; i < 30; ++i) {
        sparkle(cr, rnd.range(0, W), rnd.range(0, H * 0.8), rnd.range(3, 9), rnd.range(0.3, 0.7));
    }
    // the wooden shelf under the grid, where the page points and the back button sit
    const double shelfY = H * 0.8;
    cairo_pattern_t* drop = cairo_pattern_create_linear(0, shelfY - 40, 0, shelfY);
    cairo_pattern_add_color_stop_rgba(drop, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(drop, 1, 0, 0, 0, 0.45);
    // The rectangle limits the shadow to the 40 px above the shelf; the gradient alone would carry
    // on below at its darkest value.
    cairo_rectangle(cr, 0, shelfY - 40, W, 40);
    cairo_set_source(cr, drop);
    cairo_fill(cr);
    cairo_pattern_destroy(drop);
    woodPlanks(cr, 0, shelfY, W, H - shelfY, 72, 5, false);
    // The gold edge and the dark line under it go over the finished planks and also hide the first
    // plank's seam.
    cairo_rectangle(cr, 0, shelfY, W, 8);
    setColour(cr, shade(palette::kGold, 0.9));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, shelfY + 8, W, 4);
    setColour(cr, palette::kDarkWood);
    cairo_fill(cr);
    vignette(cr, 0.5);
    return c;
}

// Paints the wooden frame around the play area. The side columns take up 0 to 10% and 85 to 100%
// of the width, and the window shadow below uses the 75% between them, so these fractions have to
// be changed together.
pkg::Canvas gameSceneBackground() {
    pkg::Canvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.cr();
    woodPlanks(cr, 0, 0, W, H, 96, 31, true);
    // the list column and the button column are inset panels of darker wood
    const double panels[2][2] = {{0.0, W * 0.1}, {W * 0.85, W}};
    for (const auto& p : panels) {
        // Leaves 14 px free on both sides: a column from 0 to 192 gives a panel from 14 to 178.
        const double x = p[0] + 14, w = p[1] - p[0] - 28;
        roundedRect(cr, x, 14, w, H - 28, 28);
        cairo_set_source_rgba(cr, 0.08, 0.03, 0.0, 0.38);
        cairo_fill(cr);
        // cairo_fill has consumed the path, so the same outline is built again for the stroke.
        roundedRect(cr, x, 14, w, H - 28, 28);
        setColour(cr, palette::kGold, 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_pattern_t* hl = cairo_pattern_create_linear(x, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.07);
        cairo_pattern_add_color_stop_rgba(hl, 0.5, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(hl, 1, 0, 0, 0, 0.12);
        roundedRect(cr, x + 4, 18, w - 8, H - 36, 24);
        cairo_set_source(cr, hl);
        cairo_fill(cr);
        cairo_pattern_destroy(hl);
    }
    // a shadow falls onto the wood from the picture's window, so the photograph looks set in
    const double wx = W * 0.1, ww = W * 0.75;
    for (int i = 0; i < 24; ++i) {
        // Each outline is 1 px larger on every side, and its corner radius grows with it. The 3 px
        // strokes overlap about three deep, which raises the alpha from 0.022 to roughly 0.065.
        roundedRect(cr, wx - i, H * 0.04 - i, ww + 2 * i, H * 0.92 + 2 * i, 6 + i);
        cairo_set_source_rgba(cr, 0.05, 0.02, 0, 0.022);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // brass studs in the corners of the frame
    const double studs[4][2] = {
        {W * 0.05, 50}, {W * 0.925, 50}, {W * 0.05, H - 50}, {W * 0.925, H - 50}};
    for (const auto& s : studs) {
        cairo_new_path(cr);
        cairo_arc(cr, s[0], s[1], 14, 0, 2 * M_PI);
        // The bright inner circle is moved 4 px up and to the left of the stud's centre, so the
        // stud looks like a dome lit from that side.
        cairo_pattern_t* g = cairo_pattern_create_radial(s[0] - 4, s[1] - 4, 1, s[0], s[1], 14);
        addStop(g, 0, {1, 0.95, 0.7});
        addStop(g, 1, shade(palette::kGold, 0.55));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    vignette(cr, 0.45);
    return c;
}

} // namespace ui

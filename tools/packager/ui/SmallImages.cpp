/*
 * Draws the small interface pictures as vector shapes with cairo, one new canvas per function,
 * returned to the caller. Pictures with several states are strips: a loop over the tile index
 * shifts x by the tile width and picks colours and details for that state. Shapes are layered back
 * to front, so the order of calls decides what stays visible, and an outline is usually a wide
 * dark stroke partly covered by a narrower stroke or a fill. The local helpers that set line caps
 * or clips restore the cairo state, because tiles of a strip share one context. The pictures are
 * independent except that appIcon reuses hintButton.
 */
#include "ui/SmallImages.hpp"

#include "ui/Paint.hpp"

#include <cmath>

namespace ui {

namespace {

using palette::kBlue;
using palette::kCream;
using palette::kGold;
using palette::kGreen;
using palette::kOrange;
using palette::kRed;

// a round glossy button filling a square tile, with room for its shadow
void roundButton(cairo_t* cr, double x0, double side, Rgb colour, Look look) {
    // The margin is 7% of the side, and the disc sits above the middle to leave room for the
    // shadow below. With side 150, m is 10.5 and d is 129, so the disc spans 6.3 to 135.3
    // vertically. Pressed moves shadow and body down together by 4.2.
    const double m = side * 0.07;
    const double press = look == Look::Pressed ? m * 0.4 : 0.0;
    const double d = side - 2 * m;
    softShadow(cr, x0 + m, m * 0.6 + press, d, d, d * 0.5, m, m * 0.6, 0.5);
    glossyBody(cr, x0 + m, m * 0.6 + press, d, d, d * 0.5, colour, look);
}

// Draws a speaker centred near (cx, cy), with sound waves when on and a red cross otherwise. The
// body stays left of cx + 0.05h, which keeps the right half free for either symbol.
void speaker(cairo_t* cr, double cx, double cy, double s, bool on) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double h = s * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.95, cy - h * 0.32);
    cairo_line_to(cr, cx - h * 0.5, cy - h * 0.32);
    cairo_line_to(cr, cx + h * 0.05, cy - h * 0.82);
    cairo_line_to(cr, cx + h * 0.05, cy + h * 0.82);
    cairo_line_to(cr, cx - h * 0.5, cy + h * 0.32);
    cairo_line_to(cr, cx - h * 0.95, cy + h * 0.32);
    cairo_close_path(cr);
    const Rgb dark = shade(kBlue, 0.35);
    setColour(cr, dark);
    cairo_set_line_width(cr, s * 0.07);
    // Stroking before filling lets the white fill hide the inner half of the outline. At s = 78
    // the stroke is 5.46 wide and about 2.7 remains visible outside the shape. The preserve call
    // keeps the path for that fill.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    if (on) {
        for (int i = 0; i < 2; ++i) {
            // The radii are 0.45h and 0.83h. At s = 78 that is 17.6 and 32.4, far enough apart
            // that the dark strokes, 11.7 wide, do not touch.
            const double r = h * (0.45 + 0.38 * i);
            // cairo_arc joins its start to any current point with a straight line, so the path
            // must be empty here.
            cairo_new_path(cr);
            cairo_arc(cr, cx + h * 0.1, cy, r, -0.85, 0.85);
            setColour(cr, dark);
            cairo_set_line_width(cr, s * 0.15);
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, s * 0.075);
            cairo_stroke(cr);
        }
    } else {
        const double x = cx + h * 0.55;
        // The first pass draws both bars wide and dark, the second narrower and bright, leaving a
        // dark rim of about 2.9 on each side at s = 78. The path is built again in each pass
        // because cairo_stroke clears it.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - h * 0.3, cy - h * 0.3);
            cairo_line_to(cr, x + h * 0.3, cy + h * 0.3);
            cairo_move_to(cr, x + h * 0.3, cy - h * 0.3);
            cairo_line_to(cr, x - h * 0.3, cy + h * 0.3);
            if (pass == 0) {
                setColour(cr, shade(kRed, 0.4));
                cairo_set_line_width(cr, s * 0.16);
            } else {
                setColour(cr, shade(kRed, 1.15));
                cairo_set_line_width(cr, s * 0.085);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// Draws a white tick with a coloured rim, scaled by s around (cx, cy). One path is stroked twice,
// at 0.2s and then 0.11s, so the rim is 0.045s wide on each side, or about 2.9 when s is 64.
void checkMark(cairo_t* cr, double cx, double cy, double s, Rgb outline) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.3, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.24);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.22);
    setColour(cr, outline);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.11);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Scatters faint wavy lines over the area, one for each full 5 units of height, so a height of 748
// gives 149 lines. The waves can stray up to 4 units above or below the area, so the caller has to
// clip. The random draws follow a fixed order for each line; adding or swapping one changes the
// pattern for a given seed.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    Random rnd(seed);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < static_cast<int>(h / 5); ++i) {
        const double yy = y + rnd.range(0, h);
        const double amp = rnd.range(1.0, 4.0);
        const double phase = rnd.range(0, 6.28);
        cairo_new_path(cr);
        for (double xx = x; xx <= x + w; xx += 8) {
            // With an empty path the first cairo_line_to acts as a move, so no separate start
            // point is needed. The sine depends on the absolute xx, and one wave is about 483
            // units long.
            cairo_line_to(cr, xx, yy + amp * std::sin(xx * 0.013 + phase));
        }
        cairo_set_source_rgba(cr, 0.15, 0.07, 0.02, rnd.range(0.05, 0.16));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace

// The second tile shows the off state through both a greyed button and the speaker's cross. The
// speaker is placed at 73 rather than 75 because its waves reach further right than its body
// reaches left.
pkg::Canvas soundToggle() {
    pkg::Canvas c(300, 150);
    for (int t = 0; t < 2; ++t) {
        roundButton(c.cr(), t * 150, 150, t == 0 ? kBlue : mix(kBlue, palette::kGrey, 0.45),
                    Look::Normal);
        speaker(c.cr(), t * 150 + 73, 73, 78, t == 0);
    }
    return c;
}

pkg::Canvas leaderboardButton() {
    pkg::Canvas c(135, 135);
    cairo_t* cr = c.cr();
    roundButton(cr, 0, 135, kOrange, Look::Normal);
    // a three-step podium with a star above the winner's step
    const Rgb dark = shade(kOrange, 0.35);
    const double base = 96, cx = 67.5;
    // Each row holds left edge, width and height, and the steps stand on base. They cover 31.5 to
    // 53.5, 55.5 to 79.5 and 81.5 to 103.5, which is symmetric about cx.
    const double steps[3][3] = {{cx - 36, 22, 18}, {cx - 12, 24, 32}, {cx + 14, 22, 12}};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The three steps are gathered into one path for a single stroke and fill, which relies on
    // roundedRect adding to the current path. The 2-unit gaps between them disappear under the
    // outline and read as dark dividers.
    for (const auto& s : steps) {
        roundedRect(cr, s[0], base - s[2], s[1], s[2], 2.5);
    }
    setColour(cr, dark);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The star's centre is 17 above the middle step, whose height is 32: its outer radius of 14
    // plus 3 of clearance. Changing that step's height in the table means changing the 32 here
    // too.
    starPath(cr, cx, base - 32 - 17, 14, 6, 5);
    setColour(cr, dark);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(kGold, 1.2));
    cairo_fill(cr);
    return c;
}

// The cross runs from 25 to 47 across and 24 to 46 down, so it is centred on the disc at (36, 35).
// Strokes of 12 and then 7 leave a dark rim of 2.5 around the white bars.
pkg::Canvas cancelMark() {
    pkg::Canvas c(72, 72);
    cairo_t* cr = c.cr();
    softShadow(cr, 8, 8, 56, 56, 28, 5, 2, 0.45);
    glossyBody(cr, 8, 7, 56, 56, 28, kRed, Look::Normal);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, 25, 24);
        cairo_line_to(cr, 47, 46);
        cairo_move_to(cr, 47, 24);
        cairo_line_to(cr, 25, 46);
        if (pass == 0) {
            setColour(cr, shade(kRed, 0.4));
            cairo_set_line_width(cr, 12);
        } else {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 7);
        }
        cairo_stroke(cr);
    }
    return c;
}

// Nested rounded rectangles build the plate: dark wood first, then lighter wood inset by 7 to
// leave a dark rim, then a thin gold line inset by 9 more. The caption and dots go on last.
pkg::Canvas loadingPlate(cairo_font_face_t* font) {
    pkg::Canvas c(450, 180);
    cairo_t* cr = c.cr();
    softShadow(cr, 14, 12, 422, 150, 40, 12, 6, 0.6);
    roundedRect(cr, 14, 12, 422, 150, 40);
    setColour(cr, palette::kDarkWood);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, 154);
    addStop(p, 0, shade(palette::kWood, 1.25));
    addStop(p, 1, shade(palette::kWood, 0.8));
    roundedRect(cr, 21, 19, 408, 136, 34);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the one obtained
    // at creation.
    cairo_pattern_destroy(p);
    roundedRect(cr, 30, 28, 390, 118, 28);
    setColour(cr, kGold, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    caption(cr, font, "Loading...", 225, 80, fittedFontSize(font, "Loading...", 300, 40),
            shade(kGold, 1.25), palette::kDarkWood);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The five dots stand at x = 165 to 285 in steps of 30, centred on the caption's 225. They
        // turn from gold to cream while their opacity falls from 1 to 0.44.
        cairo_arc(cr, 165 + i * 30, 124, 7, 0, 2 * M_PI);
        setColour(cr, mix(kGold, kCream, i / 4.0), 1.0 - i * 0.14);
        cairo_fill(cr);
    }
    return c;
}

// A white disc of radius 41 lies under a green one of radius 37 with the same centre, (48, 47), so
// a white ring 4 wide remains. The tick uses that centre as well.
pkg::Canvas okMark() {
    pkg::Canvas c(96, 96);
    cairo_t* cr = c.cr();
    softShadow(cr, 8, 7, 80, 80, 40, 6, 3, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, 48, 47, 41, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    glossyBody(cr, 11, 10, 74, 74, 37, kGreen, Look::Normal);
    checkMark(cr, 48, 47, 64, shade(kGreen, 0.35));
    return c;
}

pkg::Canvas pagePoints() {
    pkg::Canvas c(128, 64);
    cairo_t* cr = c.cr();
    for (int t = 0; t < 2; ++t) {
        const double cx = t * 64 + 32, cy = 31;
        // The page on show differs in size as well as colour: radius 25 with a star, against a
        // plain translucent disc of radius 20.
        const double r = t == 0 ? 20 : 25;
        softShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 5, 2, 0.5);
        if (t == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            setColour(cr, kCream, 0.55);
            cairo_fill_preserve(cr);
            setColour(cr, palette::kDarkWood, 0.7);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        } else {
            glossyBody(cr, cx - r, cy - r, 2 * r, 2 * r, r, kGold, Look::Normal);
            starPath(cr, cx, cy + 1, r * 0.55, r * 0.24, 5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
        }
    }
    return c;
}

// Paints the panel from the outside in: shadow, wooden frame, grain, gold line, parchment, then
// corner stars. The parchment has to follow the grain, which is drawn across the whole frame and
// would otherwise show behind the caption.
pkg::Canvas menuPanel() {
    const int w = 1200, h = 800;
    pkg::Canvas c(w, h);
    cairo_t* cr = c.cr();
    softShadow(cr, 24, 20, w - 48, h - 52, 70, 22, 10, 0.7);
    // carved wooden frame
    roundedRect(cr, 24, 20, w - 48, h - 52, 70);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 20, 0, h - 32);
    addStop(wood, 0, shade(palette::kWood, 1.3));
    addStop(wood, 0.5, palette::kWood);
    addStop(wood, 1, shade(palette::kWood, 0.7));
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    setColour(cr, palette::kDarkWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Clipping keeps the grain inside the frame's rounded corners. A cairo clip can only be
    // narrowed, so the restore is what lets later drawing reach beyond it.
    cairo_save(cr);
    roundedRect(cr, 24, 20, w - 48, h - 52, 70);
    cairo_clip(cr);
    woodGrain(cr, 24, 20, w - 48, h - 52, 77);
    cairo_restore(cr);
    // gold inlay line
    roundedRect(cr, 52, 48, w - 104, h - 108, 48);
    setColour(cr, kGold, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // parchment with a soft inner shadow, where the caption and buttons sit
    const double px = 74, py = 70, pw = w - 148, ph = h - 152;
    roundedRect(cr, px, py, pw, ph, 36);
    // The outer radius, about 652, exceeds half the parchment's width, 526. The middle of the left
    // and right edges lies at about 0.79 of the gradient, just past plain cream at 0.75, so the
    // orange tint gathers at the sides and corners.
    cairo_pattern_t* paper = cairo_pattern_create_radial(w / 2.0, py + ph * 0.45, 60, w / 2.0,
                                                         py + ph * 0.45, pw * 0.62);
    addStop(paper, 0, shade(kCream, 1.3));
    addStop(paper, 0.75, kCream);
    addStop(paper, 1, mix(kCream, kOrange, 0.25));
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    cairo_save(cr);
    roundedRect(cr, px, py, pw, ph, 36);
    cairo_clip(cr);
    // Builds the inner shadow from overlapping faint strokes. Each pass moves 1 outward and is 2
    // narrower, so its inward reach shrinks by 2: 13, 11, 9 and so on. The layers pile up at the
    // edge, to roughly 0.3 opacity, and fade inward, while the clip removes what falls outside.
    for (int i = 0; i < 10; ++i) {
        roundedRect(cr, px - i, py - i, pw + 2 * i, ph + 2 * i, 36 + i);
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.05, 0.05);
        cairo_set_line_width(cr, 26 - i * 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // corner ornaments
    const double corners[4][2] = {{52, 48}, {w - 52.0, 48}, {52, h - 60.0}, {w - 52.0, h - 60.0}};
    for (const auto& p : corners) {
        starPath(cr, p[0], p[1], 22, 9, 4);
        setColour(cr, palette::kDarkWood);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, shade(kGold, 1.15));
        cairo_fill(cr);
    }
    return c;
}

// Both cells share one geometry, a 176 square with a 6-wide darker rim, and differ in colours and
// in the found cell's tick.
pkg::Canvas findCells() {
    pkg::Canvas c(384, 192);
    cairo_t* cr = c.cr();
    for (int t = 0; t < 2; ++t) {
        const double x = t * 192 + 8, y = 7, s = 176;
        softShadow(cr, x, y, s, s, 26, 7, 3, 0.5);
        roundedRect(cr, x, y, s, s, 26);
        setColour(cr, t == 0 ? palette::kDarkWood : shade(kGreen, 0.45));
        cairo_fill(cr);
        // The inner circle's centre is higher than the outer one's, which makes the light seem to
        // fall from slightly above.
        cairo_pattern_t* p = cairo_pattern_create_radial(x + s / 2, y + s * 0.42, 10, x + s / 2,
                                                         y + s * 0.5, s * 0.72);
        if (t == 0) {
            addStop(p, 0, shade(kCream, 1.4));
            addStop(p, 1, mix(kCream, kOrange, 0.3));
        } else {
            addStop(p, 0, mix(shade(kGreen, 1.7), kCream, 0.3));
            addStop(p, 1, shade(kGreen, 1.15));
        }
        roundedRect(cr, x + 6, y + 6, s - 12, s - 12, 21);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        roundedRect(cr, x + 6, y + 6, s - 12, (s - 12) * 0.45, 21);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
        if (t == 1) {
            // the found look carries a small tick in its corner, clear of the centred picture
            cairo_new_path(cr);
            // The badge centre is 26 in from the right and bottom edges. Its radius of 19 ends 7
            // short of the edge, just inside the 6-wide rim, and the disc of 16 on top leaves a
            // dark ring of 3.
            cairo_arc(cr, x + s - 26, y + s - 26, 19, 0, 2 * M_PI);
            setColour(cr, shade(kGreen, 0.4));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x + s - 26, y + s - 26, 16, 0, 2 * M_PI);
            setColour(cr, kGreen);
            cairo_fill(cr);
            checkMark(cr, x + s - 26, y + s - 26, 26, shade(kGreen, 0.35));
        }
    }
    return c;
}

pkg::Canvas starParticle() {
    pkg::Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // The glow fades to zero at radius 32, exactly the canvas edge, so no square outline shows.
    // Glow and star are both pure white and differ only in opacity, so a tint colours them alike.
    cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    starPath(cr, 32, 33, 29, 11, 5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return c;
}

// Each tile is built in a strict order: shadow, cleared window, ring, then rim, glints and
// magnifier. Clearing must come after the shadow and before the glint, which is meant to lie over
// the window. Everything is placed from cx and cy, so the pressed tile moves down by 3 as a whole.
pkg::Canvas hintButton() {
    const int s = 256;
    pkg::Canvas c(s * 3, s);
    cairo_t* cr = c.cr();
    const Look looks[] = {Look::Normal, Look::Pressed, Look::Disabled};
    for (int t = 0; t < 3; ++t) {
        const Look look = looks[t];
        const double cx = t * s + s * 0.5, cy = s * 0.49 + (look == Look::Pressed ? 3 : 0);
        const double outer = s * 0.45, window = s * 0.31;
        // Used for the parts drawn here by hand, the rim and the magnifier; glossyBody is given
        // the plain purple together with the look instead.
        const Rgb colour = lookColour(palette::kPurple, look);
        softShadow(cr, cx - outer, cy - outer, 2 * outer, 2 * outer, outer, 14, 6, 0.55);
        // the shadow must not darken the window, where the energy picture shows
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, window, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        // the ring is an even-odd shape: its window stays fully transparent
        cairo_save(cr);
        // Both circles run in the same direction, so the default winding rule would include the
        // window. Under even-odd the window lies inside two circles and is left out.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_new_path(cr);
        // The extra 8 keeps the clip from trimming the body's outer edge. At radius 123.2 it still
        // fits in the tile's half width of 128.
        cairo_arc(cr, cx, cy, outer + 8, 0, 2 * M_PI);
        // Starts a separate subpath; without it cairo would draw a line from the outer circle to
        // the window.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, window, 0, 2 * M_PI);
        cairo_clip(cr);
        glossyBody(cr, cx - outer, cy - outer, 2 * outer, 2 * outer, outer, palette::kPurple, look);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, window, 0, 2 * M_PI);
        setColour(cr, shade(colour, 0.35));
        // The stroke is centred on the window's edge, covering the cut left by the clip and taking
        // 3.5 off the see-through radius of about 79.4.
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // Cairo angles grow clockwise on a y-down canvas, so 1.5 pi points up and this highlight
        // arches over the top of the window.
        cairo_arc(cr, cx, cy, window + 6, M_PI * 1.1, M_PI * 1.9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // a glass glint across the top of the window
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, window * 0.8, M_PI * 1.18, M_PI * 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, look == Look::Disabled ? 0.25 : 0.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        // a magnifier glyph on the ring's lower right says "look here"
        const double gx = cx + outer * 0.68, gy = cy + outer * 0.68;
        cairo_new_path(cr);
        cairo_arc(cr, gx, gy, 27, 0, 2 * M_PI);
        setColour(cr, shade(colour, 0.4));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, gx, gy, 23, 0, 2 * M_PI);
        setColour(cr, look == Look::Disabled ? palette::kGrey : kGold);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_arc(cr, gx - 3, gy - 3, 9, 0, 2 * M_PI);
        // Moving first starts a new subpath, so the handle is not joined to the end of the lens
        // circle.
        cairo_move_to(cr, gx + 4, gy + 4);
        cairo_line_to(cr, gx + 12, gy + 12);
        setColour(cr, shade(colour, 0.3));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return c;
}

pkg::Canvas appIcon() {
    const pkg::Canvas strip = hintButton();
    // The strip is one tile high and its tiles are square, so its height gives the icon's side.
    // Painting the strip at (0, 0) then crops away the other two tiles.
    pkg::Canvas c(strip.height(), strip.height());
    // the strip's first tile is the normal look
    cairo_set_source_surface(c.cr(), strip.surface(), 0, 0);
    cairo_paint(c.cr());
    return c;
}

pkg::Canvas hintEnergy() {
    const int s = 256;
    pkg::Canvas c(s, s);
    cairo_t* cr = c.cr();
    // The radius, about 87, is larger than hintButton's window of 0.31 * 256, about 79. With the
    // two centred together the disc's edge hides under the ring, so change these factors as a
    // pair.
    const double r = s * 0.34;
    cairo_new_path(cr);
    cairo_arc(cr, s / 2.0, s / 2.0, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(s * 0.44, s * 0.4, 4, s / 2.0, s / 2.0, r);
    addStop(p, 0, {1.0, 0.99, 0.85});
    addStop(p, 0.45, shade(kGold, 1.1));
    addStop(p, 1, kOrange);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // sunburst rays give the sweep something to reveal
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, s / 2.0, s / 2.0, r, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, s / 2.0, s / 2.0);
        // The arc connects to the centre point by a straight line and closing the path completes
        // the wedge. Each ray is 0.22 radians wide, about 13 degrees, and they repeat every 30.
        cairo_arc(cr, s / 2.0, s / 2.0, r, a - 0.11, a + 0.11);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.28);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return c;
}

} // namespace ui

// Living things, fruit and finds from the shore of the catalogue.
#include "Items.hpp"

#include <cmath>

namespace art {

void drawShell(cairo_t* cr) {
    cairo_move_to(cr, 40, 96);
    cairo_line_to(cr, 30, 84);
    cairo_line_to(cr, 80, 84);
    cairo_line_to(cr, 70, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xe8a088));
    cairo_move_to(cr, 55, 90);
    cairo_curve_to(cr, 20, 80, 2, 60, 6, 40);
    cairo_curve_to(cr, 14, 10, 96, 10, 104, 40);
    cairo_curve_to(cr, 108, 60, 90, 80, 55, 90);
    cairo_close_path(cr);
    ink(cr, hex(0xf4bca4));
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI + M_PI * (i + 0.5) / 7;
        cairo_move_to(cr, 55, 88);
        cairo_line_to(cr, 55 + std::cos(a) * 52, 46 + std::sin(a) * 34 + 6);
    }
    detail(cr, hex(0xb86a50), 0.7);
}

void drawFeather(cairo_t* cr) {
    cairo_move_to(cr, 34, 98);
    cairo_curve_to(cr, 28, 70, 24, 40, 22, 3);
    cairo_curve_to(cr, 44, 20, 46, 50, 32, 80);
    cairo_curve_to(cr, 20, 66, 2, 40, 22, 3);
    cairo_close_path(cr);
    ink(cr, hex(0x5a8ad0));
    cairo_move_to(cr, 34, 98);
    cairo_curve_to(cr, 28, 70, 24, 40, 22, 3);
    detail(cr, hex(0xf0f0f0), 0.8);
    for (int i = 1; i < 6; ++i) {
        const double y = 14 + i * 11;
        cairo_move_to(cr, 24 + i * 0.8, y);
        cairo_line_to(cr, 38 - i * 0.5, y - 7);
        cairo_move_to(cr, 24 + i * 0.8, y);
        cairo_line_to(cr, 12 + i * 0.9, y - 6);
    }
    detail(cr, hex(0x2a4a8a), 0.4);
}

void drawApple(cairo_t* cr) {
    cairo_move_to(cr, 47, 22);
    cairo_curve_to(cr, 30, 10, 2, 18, 4, 50);
    cairo_curve_to(cr, 6, 82, 30, 100, 47, 90);
    cairo_curve_to(cr, 64, 100, 88, 82, 90, 50);
    cairo_curve_to(cr, 92, 18, 64, 10, 47, 22);
    cairo_close_path(cr);
    ink(cr, hex(0xd0302a));
    cairo_move_to(cr, 47, 24);
    cairo_curve_to(cr, 46, 14, 48, 8, 52, 2);
    detail(cr, hex(0x5a3a1a), 1.4);
    cairo_move_to(cr, 52, 12);
    cairo_curve_to(cr, 60, 2, 76, 2, 82, 8);
    cairo_curve_to(cr, 74, 16, 60, 18, 52, 12);
    cairo_close_path(cr);
    ink(cr, hex(0x5aa03a));
    ellipse(cr, 24, 42, 7, 11);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

void drawFish(cairo_t* cr) {
    cairo_move_to(cr, 140, 50);
    cairo_line_to(cr, 186, 16);
    cairo_curve_to(cr, 178, 40, 178, 60, 186, 84);
    cairo_close_path(cr);
    ink(cr, hex(0xe07a28));
    cairo_move_to(cr, 70, 24);
    cairo_curve_to(cr, 80, 4, 110, 6, 120, 26);
    cairo_close_path(cr);
    ink(cr, hex(0xe07a28));
    cairo_move_to(cr, 4, 52);
    cairo_curve_to(cr, 30, 8, 110, 4, 148, 50);
    cairo_curve_to(cr, 110, 96, 30, 92, 4, 52);
    cairo_close_path(cr);
    ink(cr, hex(0xf59a3a));
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 20;
        cairo_arc(cr, x, 50, 12, -M_PI / 3, M_PI / 3);
        cairo_new_sub_path(cr);
    }
    detail(cr, hex(0xb0581a), 0.6);
    cairo_move_to(cr, 44, 30);
    cairo_curve_to(cr, 52, 44, 52, 60, 44, 74);
    detail(cr, hex(0xb0581a), 0.8);
    ellipse(cr, 26, 46, 6, 6);
    ink(cr, hex(0xf8f8f8));
    ellipse(cr, 27, 46, 3, 3);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
}

void drawStar(cairo_t* cr) {
    const double cx = 52.5, cy = 54;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 21 : 50;
        const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, hex(0xf5c030));
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 36, cy + std::sin(a) * 36);
    }
    detail(cr, hex(0xfff0a0), 0.6);
}

void drawAnchor(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 45, 12, 10, 10);
    ellipse(cr, 45, 12, 5, 5);
    ink(cr, hex(0x5a6a7a));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 40, 20, 10, 68);
    ink(cr, hex(0x5a6a7a));
    roundedRect(cr, 20, 28, 50, 9, 4);
    ink(cr, hex(0x6a7a8a));
    cairo_move_to(cr, 4, 58);
    cairo_curve_to(cr, 8, 84, 26, 96, 45, 96);
    cairo_curve_to(cr, 64, 96, 82, 84, 86, 58);
    cairo_line_to(cr, 76, 66);
    cairo_curve_to(cr, 72, 80, 60, 86, 45, 86);
    cairo_curve_to(cr, 30, 86, 18, 80, 14, 66);
    cairo_close_path(cr);
    ink(cr, hex(0x5a6a7a));
    for (double x : {4.0, 86.0}) {
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x + (x < 45 ? 12 : -12), 62);
        cairo_line_to(cr, x + (x < 45 ? -4 : 4), 66);
        cairo_close_path(cr);
        ink(cr, hex(0x5a6a7a));
    }
}

void drawLeaf(cairo_t* cr) {
    cairo_move_to(cr, 20, 96);
    cairo_curve_to(cr, 26, 86, 30, 80, 34, 74);
    detail(cr, hex(0x6a3a10), 1.4);
    cairo_move_to(cr, 34, 76);
    cairo_curve_to(cr, -4, 66, 0, 20, 70, 3);
    cairo_curve_to(cr, 76, 50, 60, 84, 34, 76);
    cairo_close_path(cr);
    ink(cr, hex(0xd8862a));
    cairo_move_to(cr, 34, 76);
    cairo_curve_to(cr, 44, 56, 56, 30, 68, 6);
    for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        const double px = 34 + 34 * t, py = 76 - 70 * t;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px - 18 + t * 6, py - 4);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 10 - t * 4, py + 4);
    }
    detail(cr, hex(0x8a4a10), 0.6);
}

void drawMushroom(cairo_t* cr) {
    cairo_move_to(cr, 34, 50);
    cairo_curve_to(cr, 30, 70, 28, 88, 30, 96);
    cairo_line_to(cr, 64, 96);
    cairo_curve_to(cr, 66, 88, 64, 70, 60, 50);
    cairo_close_path(cr);
    ink(cr, hex(0xf2e6cc));
    cairo_move_to(cr, 2, 54);
    cairo_curve_to(cr, 2, 14, 30, 4, 47.5, 4);
    cairo_curve_to(cr, 65, 4, 93, 14, 93, 54);
    cairo_curve_to(cr, 70, 60, 25, 60, 2, 54);
    cairo_close_path(cr);
    ink(cr, hex(0xd8322a));
    const double spots[][3] = {{30, 24, 7}, {60, 18, 6}, {74, 38, 6}, {18, 42, 5}, {48, 40, 6}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2] * 0.8);
        setColor(cr, hex(0xfaf4e8));
        cairo_fill(cr);
    }
}

void drawButterfly(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 65, 50);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, -6);
        cairo_curve_to(cr, 20, -50, 64, -52, 60, -20);
        cairo_curve_to(cr, 58, -4, 30, 2, 0, 0);
        cairo_close_path(cr);
        ink(cr, hex(0x6a4ac8));
        cairo_move_to(cr, 0, 2);
        cairo_curve_to(cr, 30, 4, 50, 20, 40, 40);
        cairo_curve_to(cr, 30, 50, 8, 36, 0, 8);
        cairo_close_path(cr);
        ink(cr, hex(0x8a5ad8));
        ellipse(cr, 38, -22, 9, 9);
        ink(cr, hex(0xf4d040));
        ellipse(cr, 26, 24, 6, 6);
        ink(cr, hex(0xf4d040));
        cairo_restore(cr);
    }
    roundedRect(cr, 61, 22, 8, 58, 4);
    ink(cr, hex(0x2a2030));
    cairo_move_to(cr, 64, 24);
    cairo_curve_to(cr, 60, 12, 54, 6, 48, 4);
    cairo_move_to(cr, 66, 24);
    cairo_curve_to(cr, 70, 12, 76, 6, 82, 4);
    detail(cr, hex(0x2a2030), 0.7);
}

void drawBird(cairo_t* cr) {
    cairo_move_to(cr, 30, 56);
    cairo_line_to(cr, 2, 40);
    cairo_line_to(cr, 6, 66);
    cairo_close_path(cr);
    ink(cr, hex(0x3a6ab8));
    cairo_move_to(cr, 70, 82);
    cairo_line_to(cr, 66, 96);
    cairo_move_to(cr, 82, 82);
    cairo_line_to(cr, 80, 96);
    detail(cr, hex(0xd08a30), 1.2);
    ellipse(cr, 68, 60, 44, 28);
    ink(cr, hex(0x4a8ad8));
    ellipse(cr, 84, 70, 22, 14);
    ink(cr, hex(0xf08a3a));
    ellipse(cr, 100, 32, 20, 20);
    ink(cr, hex(0x4a8ad8));
    cairo_move_to(cr, 118, 28);
    cairo_line_to(cr, 129, 34);
    cairo_line_to(cr, 117, 38);
    cairo_close_path(cr);
    ink(cr, hex(0xf0b030));
    cairo_move_to(cr, 38, 50);
    cairo_curve_to(cr, 52, 36, 74, 40, 80, 56);
    cairo_curve_to(cr, 66, 66, 48, 64, 38, 50);
    cairo_close_path(cr);
    ink(cr, hex(0x3a6ab8));
    ellipse(cr, 106, 28, 4, 4);
    setColor(cr, hex(0x101010));
    cairo_fill(cr);
}

void drawPear(cairo_t* cr) {
    cairo_move_to(cr, 38, 16);
    cairo_curve_to(cr, 26, 16, 24, 34, 20, 46);
    cairo_curve_to(cr, 4, 58, 2, 96, 38, 96);
    cairo_curve_to(cr, 74, 96, 72, 58, 56, 46);
    cairo_curve_to(cr, 52, 34, 50, 16, 38, 16);
    cairo_close_path(cr);
    ink(cr, hex(0xc8c440));
    cairo_move_to(cr, 38, 18);
    cairo_curve_to(cr, 38, 10, 40, 6, 44, 2);
    detail(cr, hex(0x5a3a1a), 1.4);
    cairo_move_to(cr, 42, 10);
    cairo_curve_to(cr, 50, 0, 66, 2, 70, 8);
    cairo_curve_to(cr, 62, 16, 48, 16, 42, 10);
    cairo_close_path(cr);
    ink(cr, hex(0x5aa03a));
    ellipse(cr, 22, 66, 6, 12);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

void drawSnail(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 118, 62);
    cairo_line_to(cr, 124, 36);
    cairo_move_to(cr, 130, 64);
    cairo_line_to(cr, 142, 42);
    detail(cr, hex(0x8a7a5a), 1.0);
    ellipse(cr, 124, 36, 4, 4);
    ellipse(cr, 142, 42, 4, 4);
    setColor(cr, hex(0x3a2a1a));
    cairo_fill(cr);
    cairo_move_to(cr, 4, 94);
    cairo_curve_to(cr, 30, 84, 100, 84, 116, 64);
    cairo_curve_to(cr, 126, 56, 142, 62, 140, 76);
    cairo_curve_to(cr, 138, 92, 110, 96, 4, 96);
    cairo_close_path(cr);
    ink(cr, hex(0xd8c8a0));
    ellipse(cr, 62, 52, 42, 40);
    ink(cr, hex(0xc88a4a));
    cairo_move_to(cr, 62, 52);
    for (double t = 0; t < 3 * 2 * M_PI; t += 0.2) {
        const double r = 3 + t * 1.9;
        cairo_line_to(cr, 62 + std::cos(t) * r, 52 + std::sin(t) * r);
    }
    detail(cr, hex(0x7a4a20), 0.9);
}

void drawAcorn(cairo_t* cr) {
    cairo_move_to(cr, 12, 40);
    cairo_curve_to(cr, 10, 76, 30, 96, 37.5, 98);
    cairo_curve_to(cr, 45, 96, 65, 76, 63, 40);
    cairo_close_path(cr);
    ink(cr, hex(0xc08a40));
    cairo_move_to(cr, 2, 44);
    cairo_curve_to(cr, 2, 18, 20, 10, 37.5, 10);
    cairo_curve_to(cr, 55, 10, 73, 18, 73, 44);
    cairo_close_path(cr);
    ink(cr, hex(0x7a5230));
    cairo_save(cr);
    cairo_move_to(cr, 2, 44);
    cairo_curve_to(cr, 2, 18, 20, 10, 37.5, 10);
    cairo_curve_to(cr, 55, 10, 73, 18, 73, 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double d = -60; d < 80; d += 10) {
        cairo_move_to(cr, d, 44);
        cairo_line_to(cr, d + 34, 10);
        cairo_move_to(cr, d + 34, 44);
        cairo_line_to(cr, d, 10);
    }
    detail(cr, hex(0x4a3018), 0.5);
    cairo_restore(cr);
    cairo_move_to(cr, 37.5, 12);
    cairo_curve_to(cr, 38, 6, 42, 2, 46, 1);
    detail(cr, hex(0x4a3018), 1.5);
}

void drawCarrot(cairo_t* cr) {
    for (double dx : {-12.0, 0.0, 12.0}) {
        cairo_move_to(cr, 25, 30);
        cairo_curve_to(cr, 25 + dx * 0.5, 20, 25 + dx * 1.2, 10, 25 + dx, 2);
        cairo_curve_to(cr, 25 + dx * 1.5, 10, 25 + dx * 0.6, 22, 28, 30);
        cairo_close_path(cr);
        ink(cr, hex(0x4a9a3a));
    }
    cairo_move_to(cr, 8, 32);
    cairo_curve_to(cr, 8, 26, 42, 26, 42, 32);
    cairo_curve_to(cr, 40, 56, 30, 84, 25, 98);
    cairo_curve_to(cr, 20, 84, 10, 56, 8, 32);
    cairo_close_path(cr);
    ink(cr, hex(0xf0822a));
    for (double y : {44.0, 58.0, 72.0}) {
        cairo_move_to(cr, 14 + (y - 44) * 0.15, y);
        cairo_line_to(cr, 24, y + 2);
    }
    detail(cr, hex(0xb05a18), 0.6);
}

} // namespace art

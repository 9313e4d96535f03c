// The open-air locations: garden, beach, forest and desert camp.
#include "Interior.hpp"
#include "Locations.hpp"
#include "Nature.hpp"

#include <cmath>

namespace art {

namespace {

constexpr double kW = 1200;
constexpr double kH = 800;

void picketFence(cairo_t* cr, double x0, double x1, double baseY, double h, Rgb paint) {
    softShadow(cr, (x0 + x1) / 2, baseY + 4, (x1 - x0) / 2, 10, 0.3);
    for (double y : {baseY - h * 0.75, baseY - h * 0.35}) {
        cairo_rectangle(cr, x0, y, x1 - x0, 9);
        fillLinear(cr, 0, y, 0, y + 9, shade(paint, 0.1), shade(paint, -0.35));
        cairo_new_path(cr);
    }
    for (double x = x0; x < x1; x += 30) {
        cairo_move_to(cr, x, baseY);
        cairo_line_to(cr, x, baseY - h + 10);
        cairo_line_to(cr, x + 9, baseY - h);
        cairo_line_to(cr, x + 18, baseY - h + 10);
        cairo_line_to(cr, x + 18, baseY);
        cairo_close_path(cr);
        fillLinear(cr, x, 0, x + 18, 0, shade(paint, 0.2), shade(paint, -0.25));
        cairo_new_path(cr);
    }
}

void bench(cairo_t* cr, double x, double seatY, double w, Rgb wood) {
    softShadow(cr, x + w / 2, seatY + 58, w * 0.6, 10, 0.4);
    for (double lx : {x + 12, x + w - 22}) {
        cairo_rectangle(cr, lx, seatY, 10, 58);
        setColor(cr, hex(0x2a2a2a));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x, seatY - 52 + i * 16, w, 11);
        fillLinear(cr, 0, seatY - 52 + i * 16, 0, seatY - 41 + i * 16, shade(wood, 0.2),
                   shade(wood, -0.3));
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, x - 4, seatY - 4, w + 8, 12);
    fillLinear(cr, 0, seatY - 4, 0, seatY + 8, shade(wood, 0.3), shade(wood, -0.3));
    cairo_new_path(cr);
}

void flowerBed(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    const Rgb petals[] = {hex(0xe84a6a), hex(0xf4d040), hex(0xf6f0f4), hex(0x9a5ad8),
                          hex(0xf08a3a)};
    ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    fillLinear(cr, 0, y, 0, y + h, hex(0x6a4a2a), hex(0x3a2614));
    cairo_new_path(cr);
    foliage(cr, x + w / 2, y + h * 0.35, w * 0.45, h * 0.45, hex(0x3f7a32), -1, rng);
    for (int i = 0; i < 26; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next());
        flower(cr, x + w / 2 + std::cos(a) * d * w * 0.42, y + h * 0.35 + std::sin(a) * d * h * 0.4,
               rng.range(4, 8), petals[rng.below(5)]);
    }
}

void palm(cairo_t* cr, double x, double groundY, double h, double lean, Rng& rng) {
    softShadow(cr, x - 60, groundY, 90, 12, 0.3);
    const double topX = x + lean, topY = groundY - h;
    for (int i = 0; i < 14; ++i) {
        const double t0 = i / 14.0, t1 = (i + 1) / 14.0;
        const double w0 = 16 - 6 * t0, w1 = 16 - 6 * t1;
        const double cx0 = x + lean * t0 * t0, cx1 = x + lean * t1 * t1;
        cairo_move_to(cr, cx0 - w0, groundY - h * t0);
        cairo_line_to(cr, cx0 + w0, groundY - h * t0);
        cairo_line_to(cr, cx1 + w1, groundY - h * t1 + 2);
        cairo_line_to(cr, cx1 - w1, groundY - h * t1 + 2);
        cairo_close_path(cr);
        fillLinear(cr, cx0 - w0, 0, cx0 + w0, 0, hex(0x8a6a42), hex(0xc8a070));
        cairo_new_path(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI + i * M_PI / 7 + rng.range(-0.15, 0.15);
        const double len = h * rng.range(0.45, 0.6);
        const double ex = topX + std::cos(a) * len,
                     ey = topY + std::sin(a) * len * 0.5 + len * 0.35;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * len * 0.5, topY - 40, ex - 10, ey - 30, ex, ey);
        cairo_curve_to(cr, ex - 20, ey - 10, topX + std::cos(a) * len * 0.4, topY + 10, topX, topY);
        fillLinear(cr, topX, topY, ex, ey, hex(0x4a8a3a), hex(0x2a5a22));
        cairo_new_path(cr);
    }
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, topX - 10 + i * 10, topY + 8, 8, 8);
        setColor(cr, hex(0x6a4a22));
        cairo_fill(cr);
    }
}

void tent(cairo_t* cr, double x, double baseY, double w, double h, Rgb cloth, Rgb stripe) {
    softShadow(cr, x + w / 2 + 30, baseY, w * 0.65, 16, 0.45);
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x + w / 2, baseY - h);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x, baseY - h, x + w, baseY, shade(cloth, -0.1), shade(cloth, 0.2));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double sx = x - w; sx < x + w * 2; sx += w / 6) {
        cairo_move_to(cr, x + w / 2, baseY - h);
        cairo_line_to(cr, sx, baseY);
        cairo_line_to(cr, sx + w / 16, baseY);
        cairo_close_path(cr);
        setColor(cr, stripe, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    grainPath(cr, 0.4, 0.8);
    cairo_move_to(cr, x + w / 2, baseY - h + 20);
    cairo_line_to(cr, x + w * 0.36, baseY);
    cairo_line_to(cr, x + w * 0.64, baseY);
    cairo_close_path(cr);
    setColor(cr, hex(0x2a1a10), 0.85);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x5a4030));
    cairo_move_to(cr, x + w / 2, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - 24);
    cairo_stroke(cr);
}

} // namespace

void paintGarden(cairo_t* cr) {
    Rng rng(11);
    sky(cr, kW, 420, hex(0x6fa8dc), hex(0xd8ecf4), 180, 90, hex(0xfff2c8));
    for (int i = 0; i < 5; ++i) {
        cloud(cr, 150 + i * 240 + rng.range(-40, 40), rng.range(60, 150), rng.range(30, 50), 0.85,
              rng);
    }
    hills(cr, kW, 330, 30, 500, hex(0x8ab870), hex(0x6a9a58), rng);
    for (int i = 0; i < 7; ++i) {
        foliage(cr, 700 + i * 80, 320, 60, 40, hex(0x4a7a3a), -1, rng);
    }
    hills(cr, kW, 400, 12, kH, hex(0x7ab85a), hex(0x3f7a2e), rng);
    grain(cr, 0, 380, kW, 420, 0.4, 1.2);
    tree(cr, 150, 470, 420, hex(0x4f8a3a), -1, rng);
    picketFence(cr, 300, 1200, 460, 90, hex(0xf0ece4));
    // a stone path winding to the front
    cairo_move_to(cr, 560, 470);
    cairo_curve_to(cr, 500, 560, 740, 640, 620, 800);
    cairo_line_to(cr, 860, 800);
    cairo_curve_to(cr, 940, 640, 660, 560, 640, 470);
    cairo_close_path(cr);
    setColor(cr, hex(0xb8a888));
    cairo_fill(cr);
    stones(cr, 560, 480, 300, 320, hex(0xc8c0b0), 40, 16, rng);
    flowerBed(cr, 40, 520, 360, 120, rng);
    flowerBed(cr, 880, 500, 300, 110, rng);
    bench(cr, 860, 600, 200, hex(0x9a6a3a));
    pottedPlant(cr, 1110, 700, 110, hex(0xb8643a), hex(0x4a8a3a), -1, rng);
    pottedPlant(cr, 470, 520, 70, hex(0xc8744a), hex(0x5a9a42), -1, rng);
    for (int i = 0; i < 6; ++i) {
        foliage(cr, 320 + i * 70, 470, 50, 34, hex(0x3f7a32), -1, rng);
    }
    grass(cr, 0, 440, kW, 360, hex(0x5a9a3a), 1400, rng);
    crate(cr, 380, 760, 110, 80, hex(0xa0784a), -1);
    for (int i = 0; i < 20; ++i) {
        flower(cr, rng.range(0, kW), rng.range(650, 790), rng.range(3, 6), hex(0xf6f0f4));
    }
    lightShaft(cr, 0, 0, 260, 500, 800, 500, 0.12);
    vignette(cr, kW, kH, 0.45);
}

void paintBeach(cairo_t* cr) {
    Rng rng(23);
    sky(cr, kW, 360, hex(0x4a9ad8), hex(0xe8f0f0), 1000, 110, hex(0xfff4d0));
    for (int i = 0; i < 4; ++i) {
        cloud(cr, 120 + i * 280 + rng.range(-40, 40), rng.range(50, 140), rng.range(26, 44), 0.8,
              rng);
    }
    hills(cr, 420, 330, 25, 360, hex(0x6a8aa0), hex(0x7a98a8), rng);
    fillVertical(cr, 0, 340, kW, 160, {{0, hex(0x3a8ab8)}, {1, hex(0x5ac0c8)}});
    waves(cr, 0, 345, kW, 150, hex(0xf0ffff), 260, rng);
    // wet sand, foam line and the dry beach above the tide
    cairo_move_to(cr, 0, 500);
    for (double x = 0; x <= kW; x += 20) {
        cairo_line_to(cr, x, 480 + 10 * std::sin(x * 0.012) + 6 * std::sin(x * 0.05));
    }
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    fillLinear(cr, 0, 470, 0, kH, hex(0xd8c090), hex(0xf0dcaa));
    grainPath(cr, 0.7, 0.5);
    cairo_set_line_width(cr, 4);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_move_to(cr, 0, 484);
    for (double x = 0; x <= kW; x += 20) {
        cairo_line_to(cr, x, 482 + 10 * std::sin(x * 0.012) + 6 * std::sin(x * 0.05));
    }
    cairo_stroke(cr);
    palm(cr, 140, 700, 480, 90, rng);
    // striped parasol and towel
    softShadow(cr, 820, 690, 150, 26, 0.35);
    cairo_rectangle(cr, 780, 480, 7, 220);
    setColor(cr, hex(0xe8e0d0));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a0 = M_PI + i * M_PI / 8, a1 = a0 + M_PI / 8;
        cairo_move_to(cr, 783, 480);
        cairo_arc(cr, 783, 520, 150, a0, a1);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? hex(0xf4f0e8) : hex(0xe04040));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 560, 640);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, 0, 0, 220, 90, 6);
    setColor(cr, hex(0x3a8ad0));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 20 + i * 40, 0, 16, 90);
        setColor(cr, hex(0xf4f0e8), 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // sand castle
    softShadow(cr, 1020, 700, 110, 16, 0.35);
    for (double tx : {950.0, 1040.0}) {
        cairo_rectangle(cr, tx, 610, 50, 90);
        fillLinear(cr, tx, 0, tx + 50, 0, hex(0xe8d0a0), hex(0xb89a68));
        cairo_new_path(cr);
        for (int b = 0; b < 3; ++b) {
            cairo_rectangle(cr, tx + b * 18, 598, 12, 14);
            setColor(cr, hex(0xd8c090));
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, 990, 640, 60, 60);
    fillLinear(cr, 990, 0, 1050, 0, hex(0xe0c898), hex(0xb89a68));
    cairo_new_path(cr);
    jar(cr, 1120, 720, 46, 50, hex(0xf04a4a), hex(0xe04040));
    stones(cr, 0, 520, kW, 280, hex(0xa89a88), 30, 10, rng);
    grass(cr, 0, 700, 300, 100, hex(0x9aa85a), 120, rng);
    lightShaft(cr, 900, 0, 200, 500, 800, -500, 0.1);
    vignette(cr, kW, kH, 0.35);
}

void paintForest(cairo_t* cr) {
    Rng rng(37);
    fillVertical(cr, 0, 0, kW, kH, {{0, hex(0xb8d8c0)}, {0.45, hex(0x6a9a70)}, {1, hex(0x2a4a2a)}});
    for (int layer = 0; layer < 3; ++layer) {
        const Rgb c = mix(hex(0x9ac0a8), hex(0x2a5a32), layer / 2.0);
        for (int i = 0; i < 14; ++i) {
            pine(cr, i * 95 + rng.range(-30, 30) + layer * 30, 360 + layer * 60,
                 rng.range(240, 340) + layer * 40, c, false, rng);
        }
        cairo_rectangle(cr, 0, 0, kW, kH);
        setColor(cr, hex(0xc8e0d0), 0.18 - layer * 0.05);
        cairo_fill(cr);
    }
    hills(cr, kW, 520, 20, kH, hex(0x4a7a3a), hex(0x2a4a22), rng);
    for (double x : {80.0, 420.0, 980.0}) {
        const double w = rng.range(60, 80);
        cairo_rectangle(cr, x, 0, w, 600);
        fillLinear(cr, x, 0, x + w, 0, hex(0x8a6a4a), hex(0x3a2818));
        grainPath(cr, 0.6, 0.5);
        foliage(cr, x + w / 2, 60, 200, 110, hex(0x3a6a2a), -1, rng);
        softShadow(cr, x + w / 2 + 40, 600, w * 1.4, 18, 0.5);
    }
    lightShaft(cr, 200, 0, 80, 220, 800, 260, 0.18);
    lightShaft(cr, 600, 0, 60, 180, 800, 240, 0.14);
    // a fallen log, ferns and toadstools on the forest floor
    cairo_save(cr);
    cairo_translate(cr, 560, 640);
    cairo_rotate(cr, -0.08);
    softShadow(cr, 0, 45, 240, 20, 0.5);
    roundedRect(cr, -220, -40, 440, 80, 38);
    fillLinear(cr, 0, -40, 0, 40, hex(0x8a6a48), hex(0x3a2a1a));
    grainPath(cr, 0.7, 0.4);
    ellipse(cr, 220, 0, 24, 40);
    fillLinear(cr, 200, -40, 240, 40, hex(0xd8b888), hex(0x9a7a50));
    cairo_new_path(cr);
    cairo_restore(cr);
    for (int i = 0; i < 9; ++i) {
        foliage(cr, rng.range(0, kW), rng.range(560, 780), rng.range(50, 90), rng.range(28, 42),
                hex(0x4a8a3a), -1, rng);
    }
    for (int i = 0; i < 12; ++i) {
        const double mx = rng.range(20, 1180), my = rng.range(600, 790), s = rng.range(8, 16);
        cairo_rectangle(cr, mx - s * 0.25, my - s, s * 0.5, s);
        setColor(cr, hex(0xf0e4c8));
        cairo_fill(cr);
        cairo_arc(cr, mx, my - s, s * 0.8, M_PI, 2 * M_PI);
        setColor(cr, rng.next() < 0.5 ? hex(0xc8502a) : hex(0xa8784a));
        cairo_fill(cr);
    }
    stones(cr, 0, 560, kW, 240, hex(0x8a8a80), 24, 14, rng);
    grass(cr, 0, 520, kW, 280, hex(0x4a8a32), 1200, rng);
    vignette(cr, kW, kH, 0.6);
}

void paintDesertCamp(cairo_t* cr) {
    Rng rng(41);
    sky(cr, kW, 420, hex(0x5a6ab0), hex(0xf8c080), 1000, 330, hex(0xffb060));
    hills(cr, kW, 330, 40, 520, hex(0xd89a60), hex(0xc08048), rng);
    hills(cr, kW, 430, 30, 620, hex(0xe8b070), hex(0xd09050), rng);
    hills(cr, kW, 520, 24, kH, hex(0xf0c080), hex(0xd8a060), rng);
    grain(cr, 0, 300, kW, 500, 0.5, 0.6);
    palm(cr, 1060, 470, 280, -50, rng);
    palm(cr, 980, 480, 220, 40, rng);
    ellipse(cr, 1030, 485, 120, 16);
    setColor(cr, hex(0x4a9ab0));
    cairo_fill(cr);
    tent(cr, 80, 560, 360, 260, hex(0xe8d8b8), hex(0xb0402a));
    tent(cr, 560, 520, 260, 190, hex(0xd8c8a8), hex(0x3a5a9a));
    rug(cr, 620, 660, 220, 60, hex(0xa83a2a), hex(0xe8b840));
    // camp fire with its glow
    glow(cr, 900, 640, 260, hex(0xffa040), 0.4);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 900, 660);
        cairo_rotate(cr, -0.6 + i * 0.24);
        roundedRect(cr, -50, -6, 100, 12, 5);
        setColor(cr, hex(0x5a3a22));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 870, 655);
    cairo_curve_to(cr, 860, 610, 895, 600, 900, 560);
    cairo_curve_to(cr, 915, 600, 940, 615, 930, 655);
    cairo_close_path(cr);
    fillLinear(cr, 0, 560, 0, 655, hex(0xfff0a0), hex(0xf06020));
    cairo_new_path(cr);
    stones(cr, 830, 650, 140, 30, hex(0x8a7a6a), 9, 10, rng);
    barrel(cr, 470, 600, 70, 90, hex(0x8a5a32));
    crate(cr, 360, 720, 120, 90, hex(0xb08a58), 1);
    crate(cr, 1060, 760, 100, 80, hex(0xa8804e), 1);
    jar(cr, 520, 740, 60, 80, hex(0xc87848), hex(0xb05a30));
    jar(cr, 590, 760, 44, 60, hex(0xd89060), hex(0xc06a3a));
    stones(cr, 0, 560, kW, 240, hex(0xb09070), 26, 12, rng);
    grass(cr, 900, 470, 300, 40, hex(0x8a9a4a), 120, rng);
    lightShaft(cr, 1000, 0, 200, 400, 800, -600, 0.08);
    vignette(cr, kW, kH, 0.5);
}

} // namespace art

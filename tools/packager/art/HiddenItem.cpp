/*
 * Draws one item into a given box, either plainly or blended into a scene. Both ways go through
 * drawPosed, which fits the kind's own drawing, laid out 100 units high, to the box. The hidden
 * version puts its shadow straight on the canvas, then builds the item in a separate group whose
 * alpha masks the tints. A box whose shape differs from posedAspect stretches the item.
 */
#include "HiddenItem.hpp"

#include "Art.hpp"
#include "Items.hpp"

#include <algorithm>

namespace art {

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

bool turned(int kind, ItemPose pose) {
    return pose == ItemPose::Lie && itemAspect(kind) < 1;
}

// Runs the kind's drawing mapped onto the posed box, with the outline width at that scale.
void drawPosed(cairo_t* cr, int kind, ItemPose pose, double x, double y, double w, double h,
               double outline) {
    const ItemKind& k = itemKinds()[kind];
    const double naturalWidth = 100 * k.aspect;
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.5, y + h * 0.5);
    if (turned(kind, pose)) {
        cairo_rotate(cr, -kQuarterTurn);
        // The scale below works along the item's own axes, so after the turn a 200 by 100 box has
        // to count as 100 by 200.
        std::swap(w, h);
    }
    cairo_scale(cr, w / naturalWidth, h / 100);
    cairo_translate(cr, -naturalWidth * 0.5, -50);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    k.draw(cr);
    cairo_restore(cr);
}

} // namespace

double posedAspect(int kind, ItemPose pose) {
    const double aspect = itemAspect(kind);
    return turned(kind, pose) ? 1 / aspect : aspect;
}

void drawItemPosed(cairo_t* cr, int kind, ItemPose pose, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_push_group(cr);
    drawPosed(cr, kind, pose, x, y, w, h, 3.4);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawHiddenItem(cairo_t* cr, const HiddenItemLook& look) {
    const double x = look.x, y = look.y, w = look.width, h = look.height;
    cairo_save(cr);
    if (look.pose != ItemPose::Hang) {
        // where the base meets the ground: darker the brighter the light
        softShadow(cr, x + w * 0.5, y + h - 1, w * 0.58, std::max(2.0, h * 0.09),
                   0.35 + 0.25 * look.light.brightness);
    }
    cairo_push_group(cr);
    drawPosed(cr, look.kind, look.pose, x, y, w, h, 2.6);
    // everything below paints only where the item has paint, so its silhouette stays
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, look.ground, look.tone);
    cairo_paint(cr);
    setColor(cr, look.light.ambient, 0.22);
    cairo_paint(cr);
    // The gradient's ends mirror each other across the box: with x 10 and w 40, a lit edge at 10
    // puts the dark end at 50.
    const double lit = look.light.lightX < 0 ? x : x + w;
    cairo_pattern_t* light = cairo_pattern_create_linear(lit, y, 2 * x + w - lit, y + h);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.97, 0.88, 0.16 * look.light.brightness);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.04, 0.03, 0.02, 0.30);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    setColor(cr, Rgb{0.02, 0.02, 0.05}, std::clamp(1 - look.light.brightness, 0.0, 0.7));
    cairo_paint(cr);
    // Popping also brings back the operator saved by cairo_push_group, so the finished item is
    // painted over the shadow instead of atop it.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace art

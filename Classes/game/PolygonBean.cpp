/*
 * Holds two point lists in one reference-counted object. Both are copied in, and each getter
 * copies its list out again, so a caller changes the stored points only through a setter.
 */
#include "Classes/game/PolygonBean.hpp"

#include <utility>

PolygonBean* PolygonBean::create(const std::vector<Vector2d>& round,
                                 const std::vector<Vector2d>& rect) {
    return eng::create<PolygonBean>(round, rect);
}

bool PolygonBean::init(const std::vector<Vector2d>& round, const std::vector<Vector2d>& rect) {
    mRoundPolygon = round;
    mRectPolygon = rect;
    return true;
}

std::vector<Vector2d> PolygonBean::getRoundPolygon() const {
    return mRoundPolygon;
}

// The parameter is already a copy of its own, so moving it avoids copying the points twice.
void PolygonBean::setRoundPolygon(std::vector<Vector2d> roundPolygon) {
    mRoundPolygon = std::move(roundPolygon);
}

std::vector<Vector2d> PolygonBean::getRectPolygon() const {
    return mRectPolygon;
}

void PolygonBean::setRectPolygon(std::vector<Vector2d> rectPolygon) {
    mRectPolygon = std::move(rectPolygon);
}

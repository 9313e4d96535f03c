#pragma once

#include "Classes/utils/prkit/Vector2d.hpp"
#include "engine/base/Ref.hpp"

#include <vector>

/// One quarter of the hint indicator's sweep: the points of its arc (`RoundPolygon`) and the
/// points that complete the outline of that quarter once it is full (`RectPolygon`).
/// Everything is passed by value: the bean keeps its own copies.
class PolygonBean : public eng::Ref {
  public:
    /// A bean holding copies of both lists; autoreleased.
    static PolygonBean* create(const std::vector<Vector2d>& round,
                               const std::vector<Vector2d>& rect);
    bool init(const std::vector<Vector2d>& round, const std::vector<Vector2d>& rect);

    virtual std::vector<Vector2d> getRoundPolygon() const;
    virtual void setRoundPolygon(std::vector<Vector2d> roundPolygon);
    virtual std::vector<Vector2d> getRectPolygon() const;
    virtual void setRectPolygon(std::vector<Vector2d> rectPolygon);

  private:
    std::vector<Vector2d> mRoundPolygon;
    std::vector<Vector2d> mRectPolygon;
};

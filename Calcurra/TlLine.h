// The directed line, or the segment, from a start point to an end point. All its tests are exact.
#pragma once

#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/TlPoint.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API TlLine {
 public:
  // Points and coordinates that a vector lacks are 0.
  TlLine() = default;
  TlLine(double x0, double y0, double x1, double y1);
  TlLine(const std::vector<double>& start, const std::vector<double>& end);
  explicit TlLine(const std::vector<TlPoint>& points);
  TlLine(const TlPoint& start, const TlPoint& end);

  // An even index is the start, an odd one the end.
  TlPoint& operator[](int index) { return index % 2 == 0 ? start_ : end_; }
  const TlPoint& operator[](int index) const { return index % 2 == 0 ? start_ : end_; }
  const TlPoint& at(int index) const { return (*this)[index]; }
  const double& at(int index, int coordinate) const { return at(index)[coordinate]; }

  // The same two endpoints, in either order.
  bool operator==(const TlLine& other) const;

  // 1: the infinite lines cross at `out`. Otherwise `out` is (0, 0), with 2 for equal lines and 0
  // for any other parallel ones.
  int LineIntersection(const TlLine& other, TlPoint& out) const;

  // 0: the segments do not meet, and `out` is untouched. 1: `out` holds their one crossing.
  // 2: they are collinear, and `out` holds the two ends of the overlap, or twice (0, 0) when there
  // is none. `out` must be null or come from an earlier call, since it is released when replaced;
  // the caller frees the last one with delete[].
  int SegmentIntersection(const TlLine& other, TlPoint*& out) const;

  // 1 right of the line, 0 on it, −1 left of it.
  int CheckSide(const TlPoint& point) const;

 private:
  TlPoint start_;
  TlPoint end_;
};

}  // namespace TlCalcurra

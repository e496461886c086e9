/*
 * Intersects directed lines and segments, and tells on which side of a line a point lies. The
 * coordinate arithmetic is left to TlPoint and PlaneGeometry; the code here sorts out the cases.
 * SegmentIntersection first asks LineIntersection for a single crossing and accepts it if both
 * segments cover it; otherwise it tests for collinearity and works out the overlap. Its results
 * leave through HandOut, which replaces the caller's array.
 */
#include "Calcurra/TlLine.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "Calcurra/PlaneGeometry.h"

inline namespace TlCalcurra {
namespace {

constexpr int kNoIntersection = 0;
constexpr int kOnePoint = 1;
constexpr int kSameLine = 2;

bool IsPoint(const TlLine& line) { return line[0] == line[1]; }

bool LiesAlong(const TlLine& segment, const TlLine& line) {
  return segment[0].IsSameline(line[0], line[1]) && segment[1].IsSameline(line[0], line[1]);
}

// For a point that is already known to be on the segment's line.
bool Covers(const TlLine& segment, const TlPoint& point) {
  return IsPoint(segment) ? point == segment[0]
                          : point.IsBetweenWithoutCheck(segment[0], segment[1]);
}

// The first endpoint that lies on the other segment, and the first such that differs from it.
TlLine Overlap(const TlLine& a, const TlLine& b) {
  // With a from 0 to 4 and b from 2 to 6 on one axis this collects 4 from a, then 2 from b. Equal
  // segments collect a third entry, which the TlLine constructor ignores.
  std::vector<TlPoint> ends;
  for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
    for (const TlPoint& end : {own[0], own[1]}) {
      if (Covers(other, end) && (ends.empty() || end != ends.front())) ends.push_back(end);
    }
  }
  // Segments that only touch share one point, which then serves as both ends.
  if (ends.size() == 1) ends.push_back(ends.front());
  return TlLine(ends);
}

// The new array is complete before the old one is released, so a failed allocation leaves out as
// it was.
void HandOut(std::initializer_list<TlPoint> points, TlPoint*& out) {
  auto array = std::make_unique<TlPoint[]>(points.size());
  std::ranges::copy(points, array.get());
  delete[] std::exchange(out, array.release());
}

}  // namespace

TlLine::TlLine(double x0, double y0, double x1, double y1) : start_(x0, y0), end_(x1, y1) {}

TlLine::TlLine(const std::vector<double>& start, const std::vector<double>& end)
    : start_(start), end_(end) {}

TlLine::TlLine(const std::vector<TlPoint>& points)
    : start_(points.empty() ? TlPoint() : points[0]),
      end_(points.size() < 2 ? TlPoint() : points[1]) {}

TlLine::TlLine(const TlPoint& start, const TlPoint& end) : start_(start), end_(end) {}

bool TlLine::operator==(const TlLine& other) const {
  return (start_ == other.start_ && end_ == other.end_) ||
         (start_ == other.end_ && end_ == other.start_);
}

int TlLine::LineIntersection(const TlLine& other, TlPoint& out) const {
  const auto crossing = PlaneGeometry::LineCrossing(start_, end_, other.start_, other.end_);
  // Compared before out is written, since out may refer to an endpoint of either line.
  const int if_parallel = *this == other ? kSameLine : kNoIntersection;
  out = crossing.value_or(TlPoint());
  return crossing ? kOnePoint : if_parallel;
}

int TlLine::SegmentIntersection(const TlLine& other, TlPoint*& out) const {
  if (TlPoint crossing; LineIntersection(other, crossing) == kOnePoint) {
    if (!Covers(*this, crossing) || !Covers(other, crossing)) return kNoIntersection;
    HandOut({crossing}, out);
    return kOnePoint;
  }
  // A segment of no length spans no line to test against.
  if (!(IsPoint(other) ? LiesAlong(other, *this) : LiesAlong(*this, other))) return kNoIntersection;
  const TlLine overlap = Overlap(*this, other);
  HandOut({overlap[0], overlap[1]}, out);
  return kSameLine;
}

int TlLine::CheckSide(const TlPoint& point) const {
  return PlaneGeometry::RightSign(PlaneGeometry::SideValue(start_, end_, point));
}

}  // namespace TlCalcurra

/*
 * Builds a vertex list and answers questions about its shape, leaving the formulas to
 * PlaneGeometry. The constructors here all end in the one that takes a vector, so the stored count
 * matches the list. Area reads the vertices in their stored order, so shuffled points need
 * SortVertice first.
 */
#include "Calcurra/TlPolygon.h"

#include <new>
#include <utility>

#include "Calcurra/PlaneGeometry.h"

inline namespace TlCalcurra {
namespace {

constexpr TlPoint kOrigin;

std::vector<TlPoint> FirstPoints(const TlPoint* points, int count) {
  // Checked before points + count is formed, since a reversed range is undefined; a count of 0
  // gives an empty list.
  if (count < 0) throw std::bad_array_new_length();
  return {points, points + count};
}

}  // namespace

TlPolygon::TlPolygon() : TlPolygon(&kOrigin, 1) {}

TlPolygon::TlPolygon(const std::vector<TlPoint>& points)
    : points_(points), size_(static_cast<int>(points.size())) {}

TlPolygon::TlPolygon(const TlPoint* points, int count) : TlPolygon(FirstPoints(points, count)) {}

TlPolygon::TlPolygon(const TlPoint& a, const TlPoint& b, const TlPoint& c)
    : TlPolygon(std::vector{a, b, c}) {}

TlPoint& TlPolygon::operator[](int index) {
  // Reset on each access, so that a value written here earlier does not come back as a vertex.
  if (points_.empty()) return outside_ = kOrigin;
  return points_[Has(index) ? static_cast<std::size_t>(index) : 0];
}

const TlPoint& TlPolygon::operator[](int index) const {
  if (points_.empty()) return kOrigin;
  return points_[Has(index) ? static_cast<std::size_t>(index) : 0];
}

const double& TlPolygon::at(int index, int coordinate) const {
  return Has(index) && coordinate == 1 ? at(index).y : at(index).x;
}

bool TlPolygon::IsNonSelfIntersection() const {
  const auto turn = [this](int k) {
    return PlaneGeometry::Turn(PlaneGeometry::Triangle<TlPoint>{at(0), at(k), at(k + 1)});
  };
  for (int k = 2; k + 1 < size_; ++k) {
    // With four vertices, k = 2 compares triangle (0, 2, 3) with (0, 1, 2). A turn of 0 makes the
    // product 0 and passes.
    if (turn(k) * turn(k - 1) < 0.0) return false;
  }
  return true;
}

TlPolygon& TlPolygon::SortVertice() {
  const TlPoint centre = PlaneGeometry::Centroid(points_);
  for (auto early = points_.begin(); early != points_.end(); ++early) {
    for (auto late = early + 1; late != points_.end(); ++late) {
      // After each inner pass, early holds the first of the remaining vertices.
      if (PlaneGeometry::ComesBefore(centre, *late, *early)) std::swap(*early, *late);
    }
  }
  return *this;
}

double TlPolygon::Area() const { return PlaneGeometry::PolygonArea(points_); }

}  // namespace TlCalcurra

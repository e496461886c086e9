// Plane geometry over any point type that has the members `x` and `y` and is made as `Point{x, y}`.
// The y axis points up, every comparison is exact, and nothing here needs linking.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace PlaneGeometry {

template <typename Point>
using Triangle = std::array<Point, 3>;

template <typename Point>
bool Coincide(const Point& a, const Point& b) {
  return a.x == b.x && a.y == b.y;
}

// (to − from) × (p − from): positive left of the directed edge, negative right of it.
template <typename Point>
double SideValue(const Point& from, const Point& to, const Point& p) {
  return (p.y - from.y) * (to.x - from.x) - (p.x - from.x) * (to.y - from.y);
}

// 1 for a negative value, 0 for zero, −1 for a positive value or NaN.
inline int RightSign(double side_value) {
  if (side_value < 0.0) return 1;
  return side_value == 0.0 ? 0 : -1;
}

// Whether the perpendicular foot of p lies on the closed segment.
template <typename Point>
bool ProjectsOntoSegment(const Point& from, const Point& to, const Point& p) {
  const double ux = to.x - from.x;
  const double uy = to.y - from.y;
  const double along = (p.x - from.x) * ux + (p.y - from.y) * uy;
  return 0.0 <= along && along <= ux * ux + uy * uy;
}

// Where the infinite lines a–b and c–d cross; nothing for parallel or degenerate lines.
template <typename Point>
std::optional<Point> LineCrossing(const Point& a, const Point& b, const Point& c, const Point& d) {
  const double denominator = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
  if (denominator == 0.0) return std::nullopt;
  const double u = a.x * b.y - a.y * b.x;
  const double v = c.x * d.y - c.y * d.x;
  return Point{(u * (c.x - d.x) - v * (a.x - b.x)) / denominator,
               (u * (c.y - d.y) - v * (a.y - b.y)) / denominator};
}

// The unsigned shoelace area of vertices that go round a polygon.
template <typename Point>
double PolygonArea(const std::vector<Point>& vertices) {
  double sum = 0.0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point& next = vertices[(i + 1) % vertices.size()];
    sum += vertices[i].x * next.y - vertices[i].y * next.x;
  }
  return std::abs(sum * 0.5);
}

template <typename Point>
Point Centroid(const std::vector<Point>& vertices) {
  double x = 0.0;
  double y = 0.0;
  for (const Point& vertex : vertices) {
    x += vertex.x;
    y += vertex.y;
  }
  const auto count = static_cast<double>(vertices.size());
  return Point{x / count, y / count};
}

// Whether a comes strictly before b on the way round `centre` that starts straight below it and
// runs counter-clockwise. The vertical through the centre belongs to the right half.
template <typename Point>
bool ComesBefore(const Point& centre, const Point& a, const Point& b) {
  const double ax = a.x - centre.x;
  const double bx = b.x - centre.x;
  if ((ax < 0.0) != (bx < 0.0)) return bx < 0.0;
  if (ax == 0.0 && bx == 0.0) return a.y < b.y;
  return SideValue(centre, a, b) > 0.0;
}

// Orders the vertices about their centroid; those in one direction keep their order. A bubble
// sort, because a vertex on the centroid or a NaN breaks the ordering that std::sort relies on.
template <typename Point>
void SortCounterClockwise(std::vector<Point>& vertices) {
  const Point centre = Centroid(vertices);
  for (std::size_t end = vertices.size(); end > 1; --end) {
    for (std::size_t i = 0; i + 1 < end; ++i) {
      if (ComesBefore(centre, vertices[i + 1], vertices[i]))
        std::swap(vertices[i], vertices[i + 1]);
    }
  }
}

// Twice the signed area: positive for a counter-clockwise triangle.
template <typename Point>
double Turn(const Triangle<Point>& t) {
  return (t[2].y - t[1].y) * (t[1].x - t[0].x) - (t[1].y - t[0].y) * (t[2].x - t[1].x);
}

// 1 for a clockwise triangle, 0 for a degenerate one, −1 for a counter-clockwise one or NaN.
template <typename Point>
int Orientation(const Triangle<Point>& t) {
  return RightSign(Turn(t));
}

// The triangle with vertices 0 and 2 exchanged when it runs counter-clockwise.
template <typename Point>
Triangle<Point> Clockwise(Triangle<Point> triangle) {
  if (Orientation(triangle) < 0) std::swap(triangle[0], triangle[2]);
  return triangle;
}

// Whether p lies inside a clockwise triangle or on its boundary.
template <typename Point>
bool Contains(const Triangle<Point>& t, const Point& p) {
  return SideValue(t[0], t[1], p) <= 0.0 && SideValue(t[1], t[2], p) <= 0.0 &&
         SideValue(t[2], t[0], p) <= 0.0;
}

// Appends p unless the list holds it already.
template <typename Point>
void AppendPoint(std::vector<Point>& points, const Point& p) {
  const auto is_p = [&p](const Point& earlier) { return Coincide(earlier, p); };
  if (std::none_of(points.begin(), points.end(), is_p)) points.push_back(p);
}

// The overlap of a clockwise triangle with a single point.
template <typename Point>
std::vector<Point> IntersectTriangleWithPoint(const Triangle<Point>& triangle, const Point& p) {
  return Contains(triangle, p) ? std::vector<Point>{p} : std::vector<Point>();
}

// [i][j] is the RightSign of vertex j of `a` against edge i of `b`.
template <typename Point>
std::array<std::array<int, 3>, 3> BuildSideTable(const Triangle<Point>& a,
                                                 const Triangle<Point>& b) {
  std::array<std::array<int, 3>, 3> sides{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      sides[i][j] = RightSign(SideValue(b[i], b[(i + 1) % 3], a[j]));
    }
  }
  return sides;
}

// For each edge of `b`: its crossings with `a`, then the contained vertex of `a`, then that of `b`.
// Both triangles are clockwise.
template <typename Point>
std::vector<Point> CollectIntersectionVertices(const Triangle<Point>& a, const Triangle<Point>& b) {
  const auto sides = BuildSideTable(a, b);
  std::vector<Point> found;
  for (std::size_t i = 0; i < 3; ++i) {
    const Point& from = b[i];
    const Point& to = b[(i + 1) % 3];
    for (std::size_t j = 0; j < 3; ++j) {
      const std::size_t next = (j + 1) % 3;
      if (sides[i][j] * sides[i][next] >= 0) continue;
      const std::optional<Point> crossing = LineCrossing(from, to, a[j], a[next]);
      if (crossing && ProjectsOntoSegment(from, to, *crossing)) AppendPoint(found, *crossing);
    }
    if (Contains(b, a[i])) AppendPoint(found, a[i]);
    if (Contains(a, b[i])) AppendPoint(found, b[i]);
  }
  return found;
}

// The corners of the overlap of two triangles in the order found. A vertex within rounding of an
// edge can be missed, so areas come from OverlapArea.
template <typename Point>
std::vector<Point> OverlapVertices(const Triangle<Point>& first, const Triangle<Point>& second) {
  const auto is_dot = [](const Triangle<Point>& t) {
    return Coincide(t[0], t[1]) && Coincide(t[1], t[2]);
  };
  const Triangle<Point> a = Clockwise(first);
  const Triangle<Point> b = Clockwise(second);
  if (is_dot(a)) return IntersectTriangleWithPoint(b, a[0]);
  if (is_dot(b)) return IntersectTriangleWithPoint(a, b[0]);
  return CollectIntersectionVertices(a, b);
}

// The part of a convex polygon that lies right of the directed edge or on it. Crossings are
// interpolated by side values, so they stay between their two vertices whatever the rounding.
template <typename Point>
std::vector<Point> ClipToRight(const std::vector<Point>& polygon, const Point& from,
                               const Point& to) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[(i + 1) % polygon.size()];
    const double side_p = SideValue(from, to, p);
    const double side_q = SideValue(from, to, q);
    if (side_p <= 0.0) kept.push_back(p);
    if (RightSign(side_p) * RightSign(side_q) < 0) {
      const double t = side_p / (side_p - side_q);
      kept.push_back(Point{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return kept;
}

// The overlap of two triangles as a clockwise polygon; empty when either is degenerate.
template <typename Point>
std::vector<Point> ClipTriangle(const Triangle<Point>& subject, const Triangle<Point>& window) {
  if (Orientation(subject) == 0 || Orientation(window) == 0) return {};
  const Triangle<Point> start = Clockwise(subject);
  const Triangle<Point> edges = Clockwise(window);
  std::vector<Point> polygon(start.begin(), start.end());
  for (std::size_t i = 0; i < 3; ++i) polygon = ClipToRight(polygon, edges[i], edges[(i + 1) % 3]);
  return polygon;
}

template <typename Point>
double OverlapArea(const Triangle<Point>& first, const Triangle<Point>& second) {
  const std::vector<Point> overlap = ClipTriangle(first, second);
  return overlap.size() < 3 ? 0.0 : PolygonArea(overlap);
}

}  // namespace PlaneGeometry

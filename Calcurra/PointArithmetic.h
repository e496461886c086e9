// The arithmetic that TlPoint and TlPoint3D share, written over their operator[].
#pragma once

#include <cstddef>
#include <vector>

inline namespace TlCalcurra {

template <typename Point, int kDimensions>
class PointArithmetic {
 public:
  const double& at(int index) const { return Self()[index]; }

  Point& operator+=(const Point& other) {
    return Update([&other](double value, int i) { return value + other[i]; });
  }
  Point& operator-=(const Point& other) {
    return Update([&other](double value, int i) { return value - other[i]; });
  }
  Point& operator*=(double scalar) {
    return Update([scalar](double value, int /*i*/) { return value * scalar; });
  }
  Point& operator/=(double scalar) {
    return Update([scalar](double value, int /*i*/) { return value / scalar; });
  }
  Point operator+(const Point& other) const { return Point(Self()) += other; }
  Point operator-(const Point& other) const { return Point(Self()) -= other; }
  Point operator*(double scalar) const { return Point(Self()) *= scalar; }
  Point operator/(double scalar) const { return Point(Self()) /= scalar; }

  // Orders by distance from the origin, so points on one circle are equivalent.
  bool operator<(const Point& other) const { return SquaredLength() < other.SquaredLength(); }

 protected:
  // Every index, a negative one too, wraps round to a coordinate.
  static int Wrap(int index) { return (index % kDimensions + kDimensions) % kDimensions; }

  // A vector that is too short is continued with zeros.
  static double ValueOrZero(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0;
  }

 private:
  const Point& Self() const { return static_cast<const Point&>(*this); }

  template <typename Operation>
  Point& Update(Operation operation) {
    auto& point = static_cast<Point&>(*this);
    for (int i = 0; i < kDimensions; ++i) point[i] = operation(point[i], i);
    return point;
  }

  double SquaredLength() const {
    double sum = 0.0;
    for (int i = 0; i < kDimensions; ++i) sum += at(i) * at(i);
    return sum;
  }
};

}  // namespace TlCalcurra

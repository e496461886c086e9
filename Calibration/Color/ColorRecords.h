// The value records in which colours are passed around, and the conversions between them.
// No conversion guards a zero sum, a zero y or a zero white: callers test first.
#pragma once

#include <cstdint>

namespace TL {

// Tristimulus values. Instruments give Y in cd/m²; colour spaces hold relative values.
struct XYZ {
  constexpr XYZ() = default;
  constexpr XYZ(double x, double y, double z) : X(x), Y(y), Z(z) {}
  bool operator==(const XYZ&) const = default;

  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
};

// A chromaticity. z is stored, not derived from x and y.
struct xyz {
  constexpr xyz() = default;
  constexpr xyz(double cx, double cy, double cz) : x(cx), y(cy), z(cz) {}
  explicit xyz(const XYZ& color);
  bool operator==(const xyz&) const = default;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

struct Yxy {
  bool operator==(const Yxy&) const = default;

  double Y = 0.0;
  double x = 0.0;
  double y = 0.0;
};

struct Lab {
  bool operator==(const Lab&) const = default;

  double L = 0.0;
  double a = 0.0;
  double b = 0.0;
};

// CIE 1976 u′v′ (`up`, `vp`). No conversion fills `u` and `v`.
struct UpVp {
  double Y = 0.0;
  double u = 0.0;
  double v = 0.0;
  double up = 0.0;
  double vp = 0.0;
};

// A triple of drives or gains.
struct RGB {
  bool operator==(const RGB&) const = default;

  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  std::uint8_t depth = 8;
};

}  // namespace TL

TL::Yxy XYZToYxy(const TL::XYZ& color);
TL::XYZ YxyToXYZ(const TL::Yxy& color);
TL::XYZ xyzToXYZ(const TL::xyz& chromaticity, double luminance);
TL::Lab XYZToLab(const TL::XYZ& sample, const TL::XYZ& white);
// The result's Y is 100.
TL::UpVp XYZToUpVp(const TL::xyz& chromaticity);
// (X, Y, Z) / luminance. With the colour's own Y this scales it to Y = 1.
TL::XYZ RelativeXYZ(const TL::XYZ& color, double luminance);

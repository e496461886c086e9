/*
 * Gives indexed access to the three coordinates, with both subscript operators sharing one lookup.
 */
#include "Calcurra/TlPoint3D.h"

#include <array>

inline namespace TlCalcurra {
namespace {

// A member pointer serves const and mutable points alike. The index is not checked here, so
// callers wrap it first.
double TlPoint3D::*Coordinate(int index) {
  constexpr std::array kCoordinates = {&TlPoint3D::x, &TlPoint3D::y, &TlPoint3D::z};
  return kCoordinates[static_cast<std::size_t>(index)];
}

}  // namespace

TlPoint3D::TlPoint3D(const std::vector<double>& values)
    : TlPoint3D(ValueOrZero(values, 0), ValueOrZero(values, 1), ValueOrZero(values, 2)) {}

double& TlPoint3D::operator[](int index) { return this->*Coordinate(Wrap(index)); }

const double& TlPoint3D::operator[](int index) const { return this->*Coordinate(Wrap(index)); }

}  // namespace TlCalcurra

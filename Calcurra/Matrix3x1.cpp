/*
 * Passes its values to FixedMatrix, which fills up a short list and ignores surplus values.
 */
#include "Calcurra/Matrix3x1.h"

#include <array>

inline namespace TlCalcurra {

Matrix3x1::Matrix3x1() = default;

Matrix3x1::Matrix3x1(double x0, double x1, double x2) : FixedMatrix(std::array{x0, x1, x2}) {}

Matrix3x1::Matrix3x1(const std::vector<double>& values) : FixedMatrix(values) {}

}  // namespace TlCalcurra

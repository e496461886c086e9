// Fixed-size linear algebra for colour matrices and column vectors.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

// TlCalcurra exports classes of the same names into the same process; the namespace keeps the
// linker from binding one to the other.
inline namespace ColorMath {

template <typename T>
struct Matrix3x1 {
  constexpr Matrix3x1() = default;
  constexpr Matrix3x1(T first, T second, T third) : values{first, second, third} {}

  constexpr T& operator[](std::size_t index) { return values[index]; }
  constexpr const T& operator[](std::size_t index) const { return values[index]; }
  bool operator==(const Matrix3x1&) const = default;

  std::array<T, 3> values{};
};

// Nine values in row order, all zero by default.
template <typename T>
struct Matrix3x3 {
  constexpr Matrix3x3() = default;
  constexpr Matrix3x3(T a, T b, T c, T d, T e, T f, T g, T h, T i)
      : values{a, b, c, d, e, f, g, h, i} {}
  constexpr explicit Matrix3x3(const std::array<T, 9>& row_order) : values(row_order) {}

  static constexpr Matrix3x3 Zero() { return {}; }
  static constexpr Matrix3x3 Diagonal(T a, T b, T c) { return {a, 0, 0, 0, b, 0, 0, 0, c}; }
  static constexpr Matrix3x3 Identity() { return Diagonal(1, 1, 1); }

  constexpr T& operator()(std::size_t row, std::size_t column) { return values[3 * row + column]; }
  constexpr const T& operator()(std::size_t row, std::size_t column) const {
    return values[3 * row + column];
  }
  bool operator==(const Matrix3x3&) const = default;

  std::array<T, 9> values{};
};

}  // namespace ColorMath

// Three rows of three values.
using MatrixRows = std::vector<std::vector<double>>;

// Whether |det| is at most 1e-14 times the product of the row lengths.
bool IsSingularMatrix3x3(const Matrix3x3<double>& matrix);
// A singular matrix gives the zero matrix and two lines on standard output.
Matrix3x3<double> InverseMatrix3x3(const Matrix3x3<double>& matrix);
Matrix3x3<double> MultiplyMatrix3x3(const Matrix3x3<double>& left, const Matrix3x3<double>& right);
Matrix3x1<double> MultiplyMatrix3x3Vector(const Matrix3x3<double>& matrix,
                                          const Matrix3x1<double>& vector);
MatrixRows Matrix3x3ToVector(const Matrix3x3<double>& matrix);
// Throws std::out_of_range when a row or a value is missing.
Matrix3x3<double> VectorToMatrix3x3(const MatrixRows& rows);

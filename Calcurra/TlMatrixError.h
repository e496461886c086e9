// The results of the matrix operations, and the library's one tolerance.
#pragma once

inline namespace TlCalcurra {

enum TlMatrixError : int {
  MatrixOk = 0,
  MatrixQRRejected = 1,
  MatrixNotSymmetric = 2,
  MatrixNotSquare = 3,
  MatrixSingular = 4,
  MatrixStorageFixed = 5,
  MatrixDimensionMismatch = 6,
  MatrixUnknownQRMethod = 7,
};

// A value counts as zero unless its magnitude exceeds this. So NaN counts as zero too.
inline constexpr double MatrixZeroTolerance = 1e-11;

}  // namespace TlCalcurra

/*
 * Builds the matrix that carries XYZ values from one white to another, by scaling each cone
 * response separately. The whites are converted to cone responses, their ratios form a diagonal
 * matrix, and the cone matrix and its inverse are wrapped around it. Intermediate values pass
 * through Logged, which returns what it writes, so logging sits inside the calculation without
 * altering it.
 */
#include "Calibration/Color/ChromaticAdaptation.h"

#include <QDebug>
#include <array>

#include "Calibration/Color/RGBToXYZMatrix.h"
#include "Calibration/Color/ValueText.h"

namespace {

// In the order of ChromaticAdaptationMethod.
constexpr std::array<Matrix3x3<double>, 6> kConeMatrices{{
    {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296},
    {0.40024, 0.70766, -0.08081, -0.2263, 1.16532, 0.0457, 0.0, 0.0, 0.91822},
    {0.7328, 0.4296, -0.1624, -0.7036, 1.6975, 0.0061, 0.0030, 0.0136, 0.9834},
    {0.7982, 0.3389, -0.1371, -0.5918, 1.5512, 0.0406, 0.0008, 0.0239, 0.9753},
    {1.2694, -0.0988, -0.1706, -0.8364, 1.8006, 0.0357, 0.0297, -0.0315, 1.0018},
    Matrix3x3<double>::Identity(),
}};

Matrix3x3<double> ConeMatrix(ChromaticAdaptationMethod method) {
  // A negative method turns into a huge index, so the one comparison covers both ends of the
  // table.
  const auto index = static_cast<std::size_t>(method);
  return index < kConeMatrices.size() ? kConeMatrices[index] : Matrix3x3<double>::Zero();
}

// Writes the value as the value log does, and hands it on.
template <typename Value>
Value Logged(const char* caption, const Value& value) {
  qInfo().noquote() << ValueText(caption, value);
  return value;
}

}  // namespace

Matrix3x3<double> ChromaticAdaptation::GetChromaticAdaptationMatrix(
    ChromaticAdaptationMethod method, const TL::XYZ& source_white,
    const TL::XYZ& destination_white) {
  qDebug().nospace() << "method = " << static_cast<int>(method);
  Logged("source_XYZ = ", source_white);
  Logged("target_XYZ = ", destination_white);
  // Only exactly equal whites take this shortcut, which spares them the rounding of an inversion
  // and two products.
  if (source_white == destination_white) return Matrix3x3<double>::Identity();

  const Matrix3x3<double> cone = ConeMatrix(method);
  const auto source =
      Logged("source_RGB = ", MultiplyMatrix3x3Vector(cone, XYZToVector(source_white)));
  const auto target =
      Logged("target_RGB = ", MultiplyMatrix3x3Vector(cone, XYZToVector(destination_white)));
  // With XYZScaling the cone responses are X, Y and Z themselves, so a source X of 0.9 and a
  // destination X of 1.08 give a first gain of 1.2.
  const auto gains = Logged("diagonal_vector = ", Matrix3x3<double>::Diagonal(
                                                      target[0] / source[0], target[1] / source[1],
                                                      target[2] / source[2]));
  const auto inverse = Logged("inverse_CAT_matrix_vector = ", InverseMatrix3x3(cone));
  const auto scaled = Logged("temp_vector = ", MultiplyMatrix3x3(inverse, gains));
  return Logged("destination_matrix = ", MultiplyMatrix3x3(scaled, cone));
}

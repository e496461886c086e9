// Turns the choices of a record into colour values.
#pragma once

#include "Pellucor/Data/CalibrationData.h"

class CalibrationDataCenter;

// What a tone-curve choice shows as: an exponent, or a curve that has none.
struct GammaChoiceValue {
  enum class Kind : int { Power, Other };

  Kind kind = Kind::Other;
  double exponent = 0.0;
};

class CalibrationDataHelper {
 public:
  explicit CalibrationDataHelper(CalibrationDataCenter& center) : center_(center) {}

  // These take the value behind a custom choice from `record`. A native choice gives zero values,
  // as does an undefined one after a warning (an undefined tone curve gives the power 2.2).
  [[nodiscard]] static int ToLuminanceValue(LuminanceType type, const CalibrationData& record);
  [[nodiscard]] static TL::XYZ ToWhitePointValue(WhitePointType type,
                                                 const CalibrationData& record);
  [[nodiscard]] static GammaChoiceValue ToGammaValue(GammaType type, const CalibrationData& record);
  [[nodiscard]] static GammaValue ToGammaAttributeValue(GammaType type,
                                                        const CalibrationData& record);
  [[nodiscard]] static Gamut ToGamutValue(GamutType type, const CalibrationData& record);

  // The same for the advanced window's current record, whichever that is at the time of the call.
  [[nodiscard]] int ToLuminanceValue(LuminanceType type) const;
  [[nodiscard]] TL::XYZ ToWhitePointValue(WhitePointType type) const;
  [[nodiscard]] GammaChoiceValue ToGammaValue(GammaType type) const;
  [[nodiscard]] GammaValue ToGammaAttributeValue(GammaType type) const;
  [[nodiscard]] Gamut ToGamutValue(GamutType type) const;

  // Stores the current record's custom colour space.
  void SetCustomGamut(const Gamut& gamut);

 private:
  CalibrationDataCenter& center_;
};

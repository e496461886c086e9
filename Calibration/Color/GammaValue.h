// The description of a tone curve, as colour spaces and stored records carry it.
#pragma once

#include <vector>

struct GammaValue {
  using Rows = std::vector<std::vector<double>>;

  enum Type : int {
    kPower = 0,  // params[0][0] is the exponent.
    kRec709 = 1,
    kSrgb = 2,
    kDicom = 3,  // params[0][0] is the maximum and params[0][1] the minimum luminance.
    kLut = 4,    // params[c] holds the rising signal levels of channel c, table[c] their values.
    kUserCurve = 5,  // Laid out like kLut.
  };

  // The power law 2.2.
  GammaValue();
  GammaValue(int curve_type, double a, double b, double c);
  GammaValue(int curve_type, const Rows& curve_params, const Rows& curve_table);
  // A formula curve with the customary parameter row (exponent, 0, 8).
  static GammaValue Formula(int curve_type, double exponent = 2.2);

  bool operator==(const GammaValue&) const = default;

  int GetType() const { return type; }
  // params[0][0] for kPower and kDicom (std::out_of_range when it is missing), otherwise 0.
  double GetExponent() const;
  // Whether the channel has a non-empty row of levels and a row of as many values.
  bool HasSamples(unsigned int channel) const;

  int type = kPower;
  Rows params;
  Rows table;
};

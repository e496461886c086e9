/*
 * Builds tone-curve descriptions in one layout: a formula curve fills a single row of three
 * parameters, a sampled curve one row of levels and one of values per channel.
 */
#include "Calibration/Color/GammaValue.h"

GammaValue::GammaValue() : GammaValue(Formula(kPower)) {}

GammaValue::GammaValue(int curve_type, double a, double b, double c)
    : type(curve_type), params{{a, b, c}} {}

GammaValue::GammaValue(int curve_type, const Rows& curve_params, const Rows& curve_table)
    : type(curve_type), params(curve_params), table(curve_table) {}

GammaValue GammaValue::Formula(int curve_type, double exponent) {
  return {curve_type, exponent, 0.0, 8.0};
}

double GammaValue::GetExponent() const {
  return type == kPower || type == kDicom ? params.at(0).at(0) : 0.0;
}

bool GammaValue::HasSamples(unsigned int channel) const {
  // Both bounds are tested before either row is indexed, so a channel beyond the data gives false.
  return channel < params.size() && channel < table.size() && !params[channel].empty() &&
         params[channel].size() == table[channel].size();
}

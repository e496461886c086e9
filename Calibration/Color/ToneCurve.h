// Evaluation of a stored tone-curve description at a signal level. -1 means "not defined".
#pragma once

#include <cstdint>
#include <vector>

#include "Calibration/Color/GammaValue.h"

double EvaluateToneCurve(double signal, const GammaValue& curve, std::uint16_t channel);
// The formula types only.
double EvaluateToneCurveFormula(double signal, const GammaValue& curve);
// The luminance of the signal's 8-bit code relative to that of code 255; luminances in cd/m².
double EvaluateDicomGsdf(double signal, double low_luminance, double high_luminance);

// Linear interpolation, flat outside the samples. All zeros unless `xs` rises strictly.
std::vector<double> InterpolateSamples(const std::vector<double>& xs, const std::vector<double>& ys,
                                       const std::vector<double>& queries);
double InterpolateToneCurveTable(double x, const std::vector<double>& xs,
                                 const std::vector<double>& ys);

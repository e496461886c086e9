// The plain records in which a run carries its readings from one step to the next.
#pragma once

#include <array>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Pattern/RGBPattern.h"

// The reading of one patch, Y in cd/m².
struct MeasureContext {
  bool operator==(const MeasureContext&) const = default;

  TL::XYZ xyz{};
  RGBPattern pattern_rgb{};
};

// The panel's five reference readings. A copy has slots of its own, but its role pointers still
// lead into the record that was copied: the gamma-curve step updates the panel step through them.
struct RGBWKMeasureData {
  enum Slot : int { kWhite = 0, kBlack = 1, kRed = 2, kGreen = 3, kBlue = 4 };

  std::array<MeasureContext, 5> contexts{};
  MeasureContext* p_white = &contexts[kWhite];
  MeasureContext* p_black = &contexts[kBlack];
  MeasureContext* p_red = &contexts[kRed];
  MeasureContext* p_green = &contexts[kGreen];
  MeasureContext* p_blue = &contexts[kBlue];
};

struct GammaLevelPoint {
  int level = 0;           // 0 to 255.
  double luminance = 0.0;  // cd/m².
};

// The measured ramp of one channel. All but `points` describe the last patch, the ramp's top.
struct GammaRampRecord {
  RGBPattern pattern_rgb{};
  double target_luminance = 0.0;
  MeasureContext measure_context{};
  std::vector<GammaLevelPoint> points{};
  double level = 0.0;  // 0 to 1.
};

// One verification patch compared with its target.
struct ResultData {
  bool operator==(const ResultData&) const = default;

  MeasureContext measure_context{};
  TL::Lab target_lab{};
  TL::Lab measure_lab{};
  TL::XYZ target_xyz{};  // Relative to the target white's Y = 1.
  double delta_e_2000 = 0.0;
  double delta_e_1994 = 0.0;
  double delta_e_1976 = 0.0;
  double white_luminance = 0.0;  // cd/m².
  double delta_lv = 0.0;         // |white_luminance · target Y − measured Y|, cd/m².
  double delta_lv_ratio = 0.0;   // delta_lv over the luminance aimed at; 0.01 is 1 %.
};

// The readings at one position of a uniformity grid: white, grey 127 and grey 63.
struct FograMeasurementData {
  bool operator==(const FograMeasurementData&) const = default;

  std::vector<MeasureContext> measure_contexts{};
};

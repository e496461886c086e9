// The CIE standard observers and the outline of the visible chromaticities that they give.
#pragma once

#include <map>
#include <vector>

#include "Calibration/Color/ColorRecords.h"

// Wavelength in nm (360 to 830, every 1 nm) to x̄, ȳ, z̄.
using ColorMatchingTable = std::map<int, TL::XYZ>;

ColorMatchingTable CieColorMatchingTable1931();
ColorMatchingTable CieColorMatchingTable1964();

class SpectralLocus {
 public:
  enum Observer : int { kCie1931 = 0, kCie1964 = 1 };

  SpectralLocus();

  // Takes the observer's rows at every 5 nm; an unknown observer gives zero rows.
  void CalculateChromaticities(int observer);
  // In wavelength order.
  std::vector<TL::xyz> GetLocusPoints() const;

 private:
  int start_wavelength_ = 360;
  int end_wavelength_ = 830;
  int step_ = 5;
  std::map<int, ColorMatchingTable> observers_;
  std::vector<TL::XYZ> locus_;
};

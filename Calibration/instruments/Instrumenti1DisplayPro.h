// The i1 Display Pro, which corrects its readings for the type of display that it measures.
#pragma once

#include "Calibration/instruments/InstrumentOtherMaker.h"

class Instrumenti1DisplayPro : public InstrumentOtherMaker {
 public:
  Instrumenti1DisplayPro() : InstrumentOtherMaker(InstName::i1DisplayPro) {}

  bool Connect() override;

  // Chooses among the display-type calibrations that the instrument reported when it connected.
  [[nodiscard]] bool SetCalibration(int index);

 private:
  int calibration_count_ = 0;
};

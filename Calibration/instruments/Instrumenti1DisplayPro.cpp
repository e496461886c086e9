/*
 * Notes the number of display types at each connect, or 0 on failure, so SetCalibration can refuse
 * indices outside that range.
 */
#include "Calibration/instruments/Instrumenti1DisplayPro.h"

#include "Platform/InstrumentBus.h"

bool Instrumenti1DisplayPro::Connect() {
  calibration_count_ = InstrumentOtherMaker::Connect() ? ConnectedDevice()->DisplayTypeCount() : 0;
  return IsConnected();
}

bool Instrumenti1DisplayPro::SetCalibration(int index) {
  return IsConnected() && index >= 0 && index < calibration_count_ &&
         ConnectedDevice()->SelectDisplayType(index);
}

// The result of an operation of the wheel SDK: success, or the step that failed.
#pragma once

enum class TlLumidexWheelErrMsg : int {
  Success = 0,
  TriggerFailed = 1,  // Also a data source that GetCal does not serve.
  OpenFailed = 2,     // The bridge did not open, or the sensor behind it never became ready.
  ConfigureFailed = 3,
  ReadDataReadyFailed = 5,
  DataReadyTimeout = 6,
  ReadCalXFailed = 7,
  ReadCalYFailed = 8,
  ReadCalZFailed = 9,
  ReadCalSmallXFailed = 10,
  ReadCalSmallYFailed = 11,
  ReadCalUPrimeFailed = 12,
  ReadCalVPrimeFailed = 13,
  ReadCalSmallUFailed = 14,
  ReadCalSmallVFailed = 15,
  ReadDUVFailed = 16,
  ReadLUXFailed = 17,
  ReadCCTFailed = 18,
  ReadRawXFailed = 19,
  ReadRawYFailed = 20,
  ReadRawZFailed = 21,
  ReadRawNIRFailed = 22,
  ReadRawDKFailed = 23,
  ReadRawCLFailed = 24,
  ReadTemperatureFailed = 25,
  ReadHWVersionFailed = 26,
  ReadNIRScaleXFailed = 27,
  ReadNIRScaleYFailed = 28,
  ReadNIRScaleZFailed = 29,
  ReadProductMatrixFailed = 30,
  ReadApplicationMatrixFailed = 31,  // Also a matrix that gives a negative or no finite reading.
  WriteNIRScaleXFailed = 32,
  WriteNIRScaleYFailed = 33,
  WriteNIRScaleZFailed = 34,
  WrongNIRScaleSize = 35,
  WriteProductMatrixFailed = 36,
  WrongProductMatrixSize = 37,
  WriteApplicationMatrixFailed = 38,
  WrongApplicationMatrixSize = 39,
  NegativeDiagonal = 40,
  ReadNormIntegrationTimeFailed = 41,  // Also a norm time of 0.
  WriteNormIntegrationTimeFailed = 43,
  WriteNormGainFailed = 44,
  ReadIntegrationTimeFailed = 45,  // Also a time of 0.
  ReadGainFailed = 46,             // The gain or the norm gain; also an unknown gain code.
  WriteIntegrationTimeFailed = 48,
  WriteGainFailed = 49,
  ConversionModeFailed = 51,
  WriteSoftwareResetFailed = 52,
  WriteFactoryResetFailed = 54,
  WrongFactoryResetGuard = 55,
  ResetTimeout = 56,
  ReadBridgeFailed = 57,
  WriteBridgeFailed = 58,
  ResetBridgeFailed = 59,
  ColumnCountsDiffer = 60,
  WrongMatrixShape = 61,
  // A write broke off where the sensor may have taken it, and the sensor stopped answering before
  // that could be found out, or before the cells written so far could be put back. Read the value
  // back, or write it again, once the sensor answers.
  SensorStateUnknown = 62,
};

// The sensor's result registers and float coefficients: which call of the bridge library reaches
// each, and which code reports its failure.
#pragma once

#include <array>
#include <cstdint>

#include "Tessaline/TessalineI2C.h"
#include "TlLumidexWheel/TlLumidexWheelFactory.h"

namespace Registers {

using enum TlLumidexWheelErrMsg;
using Byte = std::uint8_t;
using CalData = TlLumidexWheelFactory::CalData;
using RawData = TlLumidexWheelFactory::RawData;

using WordReader = bool (TessalineI2C::*)(Byte&, Byte&);
using FloatReader = bool (TessalineI2C::*)(Byte&, Byte&, Byte&, Byte&);
using FloatWriter = bool (TessalineI2C::*)(Byte, Byte, Byte, Byte);
using CellReader = bool (TessalineI2C::*)(int, int, Byte&, Byte&, Byte&, Byte&);
using CellWriter = bool (TessalineI2C::*)(int, int, Byte, Byte, Byte, Byte);

template <typename Reader, typename Field>
struct Result {
  TlLumidexWheelErrMsg id;
  const char* name;
  Reader read;
  Field field;
};
using RawChannel = Result<WordReader, std::uint16_t RawData::*>;
using CalWord = Result<WordReader, std::uint16_t CalData::*>;
using CalFloat = Result<FloatReader, float CalData::*>;

// The tables are in reading order.
inline constexpr std::array<RawChannel, 6> kRawChannels = {{
    {ReadRawXFailed, "ReadRawX", &TessalineI2C::ReadRawX, &RawData::X},
    {ReadRawYFailed, "ReadRawY", &TessalineI2C::ReadRawY, &RawData::Y},
    {ReadRawZFailed, "ReadRawZ", &TessalineI2C::ReadRawZ, &RawData::Z},
    {ReadRawNIRFailed, "ReadRawNIR", &TessalineI2C::ReadRawNIR, &RawData::NIR},
    {ReadRawDKFailed, "ReadRawDK", &TessalineI2C::ReadRawDK, &RawData::DK},
    {ReadRawCLFailed, "ReadRawCL", &TessalineI2C::ReadRawCL, &RawData::CL},
}};

inline constexpr std::array<CalFloat, 10> kCalFloats = {{
    {ReadCalXFailed, "ReadCalX", &TessalineI2C::ReadCalX, &CalData::CalX},
    {ReadCalYFailed, "ReadCalY", &TessalineI2C::ReadCalY, &CalData::CalY},
    {ReadCalZFailed, "ReadCalZ", &TessalineI2C::ReadCalZ, &CalData::CalZ},
    {ReadCalSmallXFailed, "ReadCalSmallX", &TessalineI2C::ReadCalSmallX, &CalData::CalSmallX},
    {ReadCalSmallYFailed, "ReadCalSmallY", &TessalineI2C::ReadCalSmallY, &CalData::CalSmallY},
    {ReadCalUPrimeFailed, "ReadCalUPrime", &TessalineI2C::ReadCalUPrime, &CalData::CalUPrime},
    {ReadCalVPrimeFailed, "ReadCalVPrime", &TessalineI2C::ReadCalVPrime, &CalData::CalVPrime},
    {ReadCalSmallUFailed, "ReadCalSmallU", &TessalineI2C::ReadCalSmallU, &CalData::CalSmallU},
    {ReadCalSmallVFailed, "ReadCalSmallV", &TessalineI2C::ReadCalSmallV, &CalData::CalSmallV},
    {ReadDUVFailed, "ReadDUV", &TessalineI2C::ReadDUV, &CalData::DUV},
}};

inline constexpr std::array<CalWord, 2> kCalWords = {{
    {ReadCCTFailed, "ReadCCT", &TessalineI2C::ReadCCT, &CalData::CCT},
    {ReadLUXFailed, "ReadLUX", &TessalineI2C::ReadLUX, &CalData::LUX},
}};

template <typename Reader, typename Writer>
struct Coefficient {
  Reader read;
  TlLumidexWheelErrMsg read_failure;
  Writer write;
  TlLumidexWheelErrMsg write_failure;
};
using NirScale = Coefficient<FloatReader, FloatWriter>;
using StoredMatrix = Coefficient<CellReader, CellWriter>;

inline constexpr std::array<NirScale, 3> kNirScales = {{
    {&TessalineI2C::ReadIRScalarX, ReadNIRScaleXFailed, &TessalineI2C::WriteIRScalarX,
     WriteNIRScaleXFailed},
    {&TessalineI2C::ReadIRScalarY, ReadNIRScaleYFailed, &TessalineI2C::WriteIRScalarY,
     WriteNIRScaleYFailed},
    {&TessalineI2C::ReadIRScalarZ, ReadNIRScaleZFailed, &TessalineI2C::WriteIRScalarZ,
     WriteNIRScaleZFailed},
}};

inline constexpr int kCellCount = 9;
inline constexpr StoredMatrix kProductMatrix = {
    &TessalineI2C::ReadProductionMatrix, ReadProductMatrixFailed,
    &TessalineI2C::WriteProductionMatrix, WriteProductMatrixFailed};
inline constexpr StoredMatrix kApplicationMatrix = {
    &TessalineI2C::ReadApplicationMatrix, ReadApplicationMatrixFailed,
    &TessalineI2C::WriteApplicationMatrix, WriteApplicationMatrixFailed};

}  // namespace Registers

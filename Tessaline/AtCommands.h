// The AT commands of the serial sensor, listed once for the classes that declare and forward them.
#pragma once

#include <cstdint>
#include <string>

// X(name, parameters, arguments); every command returns bool.
#define TESSALINE_AT_COMMANDS(X)                                                                 \
  X(ReadXYZC, (double& x, double& y, double& z), (x, y, z))                                      \
  X(ReadLUXC, (uint16_t & lux), (lux))                                                           \
  X(ReadCCTC, (uint16_t & cct), (cct))                                                           \
  X(ReadSmallXYC, (double& x, double& y), (x, y))                                                \
  X(ReadUVPrimeC, (double& v1, double& v2, double& v3, double& v4), (v1, v2, v3, v4))            \
  X(ReadDUVC, (double& duv), (duv))                                                              \
  X(ReadXYZR, (uint16_t & x, uint16_t & y, uint16_t & z), (x, y, z))                             \
  X(ReadDATA,                                                                                    \
    (uint16_t & v1, uint16_t & v2, uint16_t & v3, uint16_t & v4, uint16_t & v5, uint16_t & v6),  \
    (v1, v2, v3, v4, v5, v6))                                                                    \
  X(WriteINTTime, (uint8_t time), (time))                                                        \
  X(ReadINTTime, (uint8_t & time), (time))                                                       \
  X(WriteINTRP, (uint8_t value), (value))                                                        \
  X(ReadINTRP, (uint8_t & value), (value))                                                       \
  X(WriteGain, (uint8_t gain), (gain))                                                           \
  X(ReadGain, (uint8_t & gain), (gain))                                                          \
  X(ReadTemp, (uint8_t & temperature), (temperature))                                            \
  X(WriteCSMD, (uint8_t mode), (mode))                                                           \
  X(ReadCSMD, (uint8_t & mode), (mode))                                                          \
  X(WriteINTRvl, (uint8_t interval), (interval))                                                 \
  X(ReadINTRvl, (uint8_t & interval), (interval))                                                \
  X(WriteBurst, (uint8_t count, uint8_t burst), (count, burst))                                  \
  X(ReadBurst, (uint8_t & count, uint8_t & burst), (count, burst))                               \
  X(ReadLED0, (uint8_t & led), (led))                                                            \
  X(WriteLED0, (uint8_t led), (led))                                                             \
  X(ReadLED1, (uint8_t & led), (led))                                                            \
  X(WriteLED1, (uint8_t led), (led))                                                             \
  X(ReadLEDC, (uint8_t & value), (value))                                                        \
  X(WriteLEDC, (uint8_t value), (value))                                                         \
  X(ReadNormGain, (uint8_t & gain), (gain))                                                      \
  X(WriteNormGain, (uint8_t gain), (gain))                                                       \
  X(ReadNormINTT, (uint8_t & time), (time))                                                      \
  X(WriteNormINTT, (uint8_t time), (time))                                                       \
  X(ReadIRXS, (double& value), (value))                                                          \
  X(WriteIRXS, (double value), (value))                                                          \
  X(ReadIRYS, (double& value), (value))                                                          \
  X(WriteIRYS, (double value), (value))                                                          \
  X(ReadIRZS, (double& value), (value))                                                          \
  X(WriteIRZS, (double value), (value))                                                          \
  X(ReadPM, (int first, int second, double& value), (first, second, value))                      \
  X(WritePM, (int first, int second, double value), (first, second, value))                      \
  X(ReadAM, (int first, int second, double& value), (first, second, value))                      \
  X(WriteAM, (int first, int second, double value), (first, second, value))                      \
  X(NOP, (), ())                                                                                 \
  X(FactoryReset, (std::string & reply), (reply))                                                \
  X(SWReset, (std::string & reply), (reply))                                                     \
  X(ReadSWVersion, (uint8_t & first, uint8_t & second, uint8_t & third), (first, second, third)) \
  X(ReadHWVersion, (uint8_t & version), (version))                                               \
  X(WriteFWU, (uint8_t value), (value))                                                          \
  X(WriteFW, (uint8_t value), (value))                                                           \
  X(FWUpdateToAdvance, (), ())                                                                   \
  X(SendFWS, (), ())                                                                             \
  X(WriteFWLock, (), ())                                                                         \
  X(ReadFWCurrentState, (uint8_t & state), (state))

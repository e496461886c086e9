// A monitor's controls and its scaler's commands, through the I2C bridge in its USB hub.
//
// A `mode` is one of the monitor's calibration slots, 1 to 3; `is_compact` chooses the smaller
// table formats. A write is true only when every one of its frames was written. Failures are
// logged.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Calibration/monitor/I2CAPIBase.h"
#include "Calibration/monitor/SlotLedger.h"
#include "Platform/HubBridge.h"

class RealtekHubAPI final : public I2CAPIBase {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Three rows of three.
  using MatrixRows = std::vector<std::vector<double>>;

  // The operations of OpCalInitOrApply.
  static constexpr int kInitialize = 0x00;
  static constexpr int kApply = 0xFF;

  explicit RealtekHubAPI(std::string display_key);
  // The monitor's ledger, shared by all its back-ends; until then the back-end keeps one of its
  // own. Only before the back-end is in use.
  void SetSlotLedger(std::shared_ptr<SlotLedger> p_ledger) { p_ledger_ = std::move(p_ledger); }

  [[nodiscard]] I2CType GetType() const override { return I2CType::RealtekHub; }
  [[nodiscard]] bool Open() override;
  // Everything fails from here until the next Open.
  void Close();

  [[nodiscard]] bool GetVCP(VcpCode code, int& value) override;
  [[nodiscard]] bool SetVCP(VcpCode code, int value) override;
  [[nodiscard]] bool GetCapabilityString(std::string& capabilities) override;

  bool SetOSDLock(bool is_locked);
  // Up to five attempts.
  [[nodiscard]] bool SetBrightness(int brightness);

  // Makes the slot the one in use, with its own brightness.
  [[nodiscard]] bool EnterSlot(int mode);
  // Enters the slot, initialises its colour space and sets brightness 100. The slot keeps its time,
  // which no longer belongs to what it holds: see HasLostItsCalibration.
  [[nodiscard]] bool CalibrationInitialize(int mode);
  // Waits for the monitor afterwards.
  [[nodiscard]] bool OpCalInitOrApply(int operation);

  // The monitor keeps the years 2000 to 2255, and no seconds.
  [[nodiscard]] bool SetCalibrationTime(int mode, const std::tm& time);
  // The slot with the present local time.
  [[nodiscard]] bool SetCalibrationTime(int mode);
  // All zero when the slot has no time or the monitor does not answer.
  [[nodiscard]] std::tm GetCalibrationTime(int mode);
  // True from an initialisation of the slot, even one that was refused, until a time is written.
  [[nodiscard]] bool HasLostItsCalibration(int mode) const;

  // A table that is not of its format's size is refused.
  [[nodiscard]] bool WritePreGammaToScalar(const Bytes& table, int mode, bool is_compact);
  [[nodiscard]] bool WritePostGammaToScalar(const Bytes& red, const Bytes& green, const Bytes& blue,
                                            int mode, bool is_compact);
  // Reads the matrix back; a difference is only logged.
  [[nodiscard]] bool WriteMatrixToScalar(const MatrixRows& matrix, int mode, bool is_compact);

  // One gain, from 0 to below 2, for each 64-pixel block, row by row.
  [[nodiscard]] bool WriteUniformityGainToScalar(const std::vector<double>& red,
                                                 const std::vector<double>& green,
                                                 const std::vector<double>& blue, int mode);
  [[nodiscard]] bool UniformityStart(int mode);
  [[nodiscard]] bool UniformitySave();
  [[nodiscard]] bool UniformityOnOff(int mode, int is_on);

 private:
  [[nodiscard]] static bool IsSlot(int mode);
  [[nodiscard]] bool Write(std::uint8_t command, const Bytes& arguments);
  [[nodiscard]] std::optional<Bytes> Read(std::uint8_t command, const Bytes& arguments,
                                          std::size_t data_size);
  [[nodiscard]] bool WriteUniformityCommand(std::uint8_t command, const Bytes& arguments);
  [[nodiscard]] bool WriteChunk(std::uint8_t command, Bytes address, const Bytes& table,
                                std::size_t offset, std::size_t chunk_size);
  void CompareWithReadBack(const MatrixRows& matrix, int mode, double unit);

  std::string display_key_;
  std::shared_ptr<SlotLedger> p_ledger_ = std::make_shared<SlotLedger>();
  std::unique_ptr<Platform::HubLink> p_link_;
};

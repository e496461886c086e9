// The simulated wheel sensor: an SMBus slave with a mailbox, registers, a coefficient store and
// three colour channels that count the light falling on them.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Bench/Wheel/FactoryCalibration.h"
#include "Bench/Wheel/FaultWindow.h"
#include "Bench/Wheel/History.h"

namespace Bench {

// X, Y and Z in cd/m², noise included; nothing keeps the measurement from ever becoming ready.
// Asked once per measurement, on the measuring thread, with no lock of the wheel held.
using WheelLight = std::function<std::optional<std::array<double, 3>>()>;

// What a sensor does with a frame that comes while it still works on the one before: while its
// status shows bit 1.
enum class BusyFrames {
  kRefused,  // it does not acknowledge its address
  kDropped,  // it acknowledges the frame and forgets it
};

// What a sensor does with a value for a register that is not writable.
enum class ForeignValues {
  kIgnored,
  kStored,
};

// What a fetch (command 0x02) leaves of the waiting byte.
enum class FetchedBytes {
  kCleared,  // status bit 0 clears: nothing waits until the next read pointer
  kKept,     // the byte and bit 0 stay until the next read pointer, and each fetch gives it again
};

// What the bridge's chip does when the sensor does not acknowledge its address.
enum class RefusedAddresses {
  kEnd,      // the transfer ends at once with an error, status 1 = 0
  kRetried,  // it tries again until the sensor acknowledges, the retry limit or the time-out of
             // the bus configuration passes, or the host cancels; meanwhile busy, status 1 = 1
};

struct WheelSettings {
  // Chooses the physical matrix; a serial that we have none for gets the typical one.
  std::string serial = "KZR214600043";
  bool dither = false;  // adds up to half a count either way before rounding
  uint32_t seed = 1;
  WheelLight light = {};  // darkness when empty
  uint16_t vendor_id = 0x10C4;
  uint16_t product_id = 0xEA90;
  BusyFrames busy_frames = BusyFrames::kRefused;
  ForeignValues foreign_values = ForeignValues::kIgnored;
  FetchedBytes fetched_bytes = FetchedBytes::kCleared;
  RefusedAddresses refused_addresses = RefusedAddresses::kEnd;
  // The configuration register then reads with its factory-reset bit set, the protect indication.
  bool shows_protection = false;
};

// Safe to use from several threads.
class WheelSensor {
 public:
  using CoefficientBytes = std::array<uint8_t, 4>;

  explicit WheelSensor(const WheelSettings& settings);

  // The bus side. Nothing: the transfer was not acknowledged. A frame that is acknowledged gives
  // the time for which the sensor then holds the clock low while it works. After a frame that it
  // takes, the status shows bit 1 from the end of that time until the frame time has passed.
  std::optional<std::chrono::microseconds> Write(std::span<const uint8_t> bytes);
  // The same for a frame whose last bit is acknowledged at `bits_end`: the bridge hands over the
  // frame when its transfer starts.
  std::optional<std::chrono::microseconds> Write(std::span<const uint8_t> bytes,
                                                 std::chrono::microseconds bits_end);
  // The status byte and the data byte are answered also while the sensor is busy. A read pointer
  // clears status bit 0, and its register's byte waits only once the sensor has worked on it.
  std::optional<uint8_t> Read(uint8_t command);
  // Registers and mailbox as after power-on; the coefficient store is kept.
  void PowerOn();

  void SetLight(WheelLight light);

  // How long the status shows bit 1 after each frame that the sensor takes, and after a frame that
  // stores a coefficient. By default 300 µs and 5 ms.
  void SetFrameTime(std::chrono::microseconds frame, std::chrono::microseconds store);
  // As WheelSettings gives them at construction.
  void SetKind(BusyFrames busy_frames, ForeignValues foreign_values,
               FetchedBytes fetched_bytes = FetchedBytes::kCleared);

  // A silent sensor acknowledges nothing.
  void SetSilent(bool silent);
  // Lets `skip` frames through, then does not acknowledge `count` of them.
  void FailFrames(int skip, int count = 1);
  // Lets `skip` reads through, then does not acknowledge `count` of them, while it still takes
  // frames: its status and its data byte alike.
  void FailReads(int skip, int count = 1);
  // Lets `skip` measurements through; the `count` after them never become ready.
  void FailMeasurements(int skip, int count = 1);
  // Of the frames that it takes, lets `skip` through, then stays busy for `time` after each of the
  // next `count`, and makes their answers wait as long.
  void SlowFrames(int skip, int count, std::chrono::microseconds time);
  // How many frames and measurements the faults have spoiled since they were last set.
  struct FaultCounts {
    int frames = 0;
    int measurements = 0;
    int slow_frames = 0;
    int reads = 0;
  };
  FaultCounts Struck() const;
  // Leaves the store as a factory reset does: identity matrices and IR scalars of 0.
  void EraseCalibration();

  // The payload bytes of the frames taken since the last call; a frame that came while the
  // sensor was busy is not among them, whether it was refused or dropped.
  std::vector<uint8_t> TakeFrames();
  // The values that the mailbox took since the last call, each with the register it was for,
  // whether the sensor stored it there or not.
  using ValueTaken = std::pair<uint8_t, uint8_t>;
  std::vector<ValueTaken> TakeValues();
  // Every write of the configuration with the one-shot mode starts one.
  int MeasurementCount() const;

  // Direct access, past the mailbox and without side effects.
  uint8_t Register(uint8_t address);
  // What a read of the register through the mailbox gives, as Register with the protect
  // indication.
  uint8_t MailboxByte(uint8_t address);
  void SetRegister(uint8_t address, uint8_t value);
  CoefficientBytes Coefficient(uint8_t number) const;
  void SetCoefficient(uint8_t number, const CoefficientBytes& bytes);
  float FloatCoefficient(uint8_t number) const;
  void SetFloatCoefficient(uint8_t number, float value);

 private:
  using Lock = std::unique_lock<std::mutex>;
  using Counts = std::array<uint16_t, 3>;

  struct NextByte {
    uint8_t byte;
    std::chrono::microseconds ready_at;
  };

  struct Measurement {
    std::chrono::microseconds ready_at;
    Counts counts;
    double exposure;  // gain factor × integration time
  };

  bool Answers() const;
  bool IsBusy() const;
  uint8_t Shown(uint8_t address) const;
  void PublishNextByte();
  bool AcceptFrame(uint8_t byte, Lock& lock);
  bool StoreRegister(uint8_t address, uint8_t value, Lock& lock);
  void Configure(uint8_t value, Lock& lock);
  void StartPendingReset();
  void Restart(std::chrono::microseconds duration, std::chrono::microseconds from);
  void StartMeasurement(Lock& lock);
  Counts Count(const std::array<double, 3>& light, double exposure);
  void PublishFinishedMeasurement();
  void PublishComputedValues(const Measurement& measurement);
  void LoadCalibration(const FactoryCalibration& calibration);

  const FactoryCalibration physics_;
  const bool dither_;
  const bool shows_protection_;

  mutable std::mutex mutex_;
  BusyFrames busy_frames_;
  ForeignValues foreign_values_;
  FetchedBytes fetched_bytes_;
  std::chrono::microseconds frame_time_;
  std::chrono::microseconds store_time_;
  std::chrono::microseconds busy_until_{0};  // status bit 1 until then
  WheelLight light_;
  std::mt19937 random_;
  std::array<uint8_t, 128> registers_{};
  std::array<CoefficientBytes, 256> coefficients_{};
  std::optional<uint8_t> write_address_;
  uint8_t outgoing_byte_ = 0;  // stays after it was fetched
  bool byte_waiting_ = false;
  std::optional<NextByte> next_byte_;  // of the last read pointer, until it is in place
  // A reset that a frame asked for, once the sensor has worked on that frame.
  struct PendingReset {
    std::chrono::microseconds at;
    bool factory;
  };
  std::optional<PendingReset> pending_reset_;
  std::optional<Measurement> measurement_;
  std::optional<std::chrono::microseconds> restarting_until_;
  bool silent_ = false;
  FaultWindow frame_faults_;
  FaultWindow measurement_faults_;
  FaultWindow slow_faults_;
  FaultWindow read_faults_;
  std::chrono::microseconds slow_time_{0};
  int measurement_count_ = 0;
  History<uint8_t> frames_;
  History<ValueTaken> values_;
};

}  // namespace Bench

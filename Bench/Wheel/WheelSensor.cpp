/*
 * Simulates a sensor whose register file lies behind a one-byte mailbox: Write takes frames, and
 * Read answers with the status or the fetched byte. No thread or timer drives it. A frame leaves
 * work with a due time, such as a byte to publish, a measurement or a reset, and Write, Read and
 * the register accessors first apply the due work that matters to them. Raw counts come from the
 * fixed physical matrix, whereas the computed values come from the coefficient store, which the
 * host can rewrite. Methods called from outside take the mutex, and the helpers do not.
 */
#include "Bench/Wheel/WheelSensor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Platform/Core/Clock.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Matrix = std::array<double, 9>;
using Vector = std::array<double, 3>;

enum Command : uint8_t { kReadStatus = 0x00, kSendByte = 0x01, kFetchByte = 0x02 };

enum Address : uint8_t {
  kDeviceType = 0x00,
  kHardwareRevision = 0x01,
  kFirmwareRevision = 0x02,
  kConfiguration = 0x04,
  kIntegrationTime = 0x05,
  kTemperature = 0x06,
  kLeds = 0x07,
  kRawCounts = 0x08,
  kComputedFloats = 0x14,
  kComputedIntegers = 0x3C,
  kData = 0x50,
  kLoadPort = 0x54,
  kStorePort = 0x55,
};

enum CoefficientNumber : uint8_t {
  kProductionMatrix = 0,
  kApplicationMatrix = 16,
  kNormGain = 48,
  kNormTime = 49,
  kIrScalars = 50,
};

// Set in a first frame, it announces a value: 0x85 then 0x40 puts 0x40 into register 0x05, while
// 0x05 alone asks for that register.
constexpr uint8_t kWriteFlag = 0x80;
constexpr uint8_t kFactoryReset = 0x01;
constexpr uint8_t kDataReady = 0x02;
constexpr uint8_t kOneShotMode = 0x0C;
constexpr uint8_t kSoftwareReset = 0x80;
constexpr uint8_t kLedReadError = 0x80;
constexpr uint8_t kReadReady = 0x01;
constexpr uint8_t kNotReadyForFrame = 0x02;

constexpr std::array<double, 4> kGainFactors = {1.0, 3.7, 16.0, 64.0};
// The exposure at which the physical matrix holds: time 16 at a gain of 1.
constexpr uint8_t kPhysicalNormTime = 16;
constexpr Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

constexpr auto kIntegrationStep = 5600us;
// How long the sensor holds the clock after a frame: the firmware takes a byte quickly, but a
// coefficient goes into non-volatile memory.
constexpr auto kFrameHold = 20us;
constexpr auto kStoreHold = 3ms;
// After that the firmware works on the frame and takes no other: it puts a register or a value in
// place quickly, and writes a coefficient's page of non-volatile memory slowly.
constexpr auto kFrameTime = 300us;
constexpr auto kStoreTime = 5ms;
constexpr auto kSoftwareResetTime = 800ms;
constexpr auto kFactoryResetTime = 2500ms;

double Determinant(const Matrix& m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
         m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Element `column` of m⁻¹ · v, by Cramer's rule.
double Solve(const Matrix& m, const Vector& v, int column) {
  Matrix replaced = m;
  for (int row = 0; row < 3; ++row) replaced[3 * row + column] = v[row];
  return Determinant(replaced) / Determinant(m);
}

// The limit comes before the cast, because a double outside the range of uint16_t has no defined
// conversion: 70000 gives 65535, and a negative value or a NaN gives 0.
uint16_t ToCount(double value) {
  return value > 0.0 ? static_cast<uint16_t>(std::round(std::min(value, 65535.0))) : 0;
}

// The registers carry a float in IEEE single precision, highest byte first: 1.0 becomes 3F 80 00
// 00.
WheelSensor::CoefficientBytes ToBytes(double value) {
  const auto bits = std::bit_cast<uint32_t>(static_cast<float>(value));
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

float ToFloat(const WheelSensor::CoefficientBytes& bytes) {
  uint32_t bits = 0;
  for (const uint8_t byte : bytes) bits = bits << 8 | byte;
  return std::bit_cast<float>(bits);
}

void PutCounts(std::span<uint8_t> registers, std::initializer_list<uint16_t> counts) {
  auto next = registers.begin();
  for (const uint16_t count : counts) {
    *next++ = static_cast<uint8_t>(count >> 8);
    *next++ = static_cast<uint8_t>(count);
  }
}

double Ratio(double part, double whole) { return whole != 0.0 ? part / whole : 0.0; }

// McCamy's cubic.
double ColourTemperature(double x, double y) {
  const double n = Ratio(x - 0.3320, 0.1858 - y);
  return ((449.0 * n + 3525.0) * n + 6823.3) * n + 5520.33;
}

// Ohno's polynomial for the distance of the Planckian locus from the point (0.292, 0.24).
double Duv(double u, double v) {
  const double distance = std::hypot(u - 0.292, v - 0.24);
  const double angle = std::acos(Ratio(u - 0.292, distance));
  double locus = 0.0;
  for (const double k :
       {-0.00616793, 0.0893944, -0.5179722, 1.5317403, -2.4243787, 1.925865, -0.471106}) {
    locus = locus * angle + k;
  }
  return distance - locus;
}

std::chrono::microseconds Now() { return Platform::GetClock()->Now(); }

}  // namespace

WheelSensor::WheelSensor(const WheelSettings& settings)
    : physics_(FindFactoryCalibration(settings.serial).value_or(TypicalFactoryCalibration())),
      dither_(settings.dither),
      shows_protection_(settings.shows_protection),
      busy_frames_(settings.busy_frames),
      foreign_values_(settings.foreign_values),
      fetched_bytes_(settings.fetched_bytes),
      frame_time_(kFrameTime),
      store_time_(kStoreTime),
      light_(settings.light),
      random_(settings.seed) {
  // The store begins as a copy of the physics; later changes to it alter the computed values,
  // never the counts.
  LoadCalibration(physics_);
  PowerOn();
}

std::optional<std::chrono::microseconds> WheelSensor::Write(std::span<const uint8_t> bytes) {
  return Write(bytes, Now());
}

std::optional<std::chrono::microseconds> WheelSensor::Write(std::span<const uint8_t> bytes,
                                                            std::chrono::microseconds bits_end) {
  Lock lock(mutex_);
  StartPendingReset();
  // The tests run left to right, so a malformed frame, or one sent to a silent sensor, uses up
  // none of the fault window.
  if (!Answers() || bytes.size() != 2 || bytes[0] != kSendByte || frame_faults_.NextFails()) {
    return std::nullopt;
  }
  // Unless the sensor refuses it, a frame that comes too early looks accepted on the bus, yet it
  // is dropped: neither recorded nor acted on.
  if (IsBusy()) {
    if (busy_frames_ == BusyFrames::kRefused) return std::nullopt;
    return kFrameHold;
  }
  frames_.Add(bytes[1]);
  // Due results go in before the frame acts: a read frame must see the finished measurement, and
  // it replaces next_byte_, so the byte before has to reach the mailbox first.
  PublishFinishedMeasurement();
  PublishNextByte();
  const bool stores = AcceptFrame(bytes[1], lock);
  const auto hold = stores ? kStoreHold : kFrameHold;
  // With the default times, a plain frame keeps the sensor busy for 20 + 300 = 320 us after its
  // last bit, and a stored coefficient for 3 + 5 = 8 ms.
  busy_until_ = bits_end + hold +
                (slow_faults_.NextFails() ? slow_time_
                 : stores                 ? store_time_
                                          : frame_time_);
  // AcceptFrame leaves both times open, because the end of the work is known only here; a reset
  // time of zero means not yet set.
  if (next_byte_) next_byte_->ready_at = busy_until_;
  if (pending_reset_ && pending_reset_->at == 0us) pending_reset_->at = busy_until_;
  return hold;
}

std::optional<uint8_t> WheelSensor::Read(uint8_t command) {
  const Lock lock(mutex_);
  StartPendingReset();
  if (!Answers() || read_faults_.NextFails()) return std::nullopt;
  PublishNextByte();
  if (command == kReadStatus) {
    // After a read frame this goes from 0x02, while the firmware works, to 0x01 once the byte is
    // in place.
    return static_cast<uint8_t>((byte_waiting_ ? kReadReady : 0) |
                                (IsBusy() ? kNotReadyForFrame : 0));
  }
  if (command != kFetchByte) return std::nullopt;
  if (fetched_bytes_ == FetchedBytes::kCleared) byte_waiting_ = false;
  return outgoing_byte_;
}

void WheelSensor::PowerOn() {
  const Lock lock(mutex_);
  pending_reset_.reset();
  // The coefficients survive, as they would in non-volatile memory; a duration of zero lets the
  // sensor answer at once.
  Restart(0us, Now());
}

void WheelSensor::SetLight(WheelLight light) {
  const Lock lock(mutex_);
  light_ = std::move(light);
}

void WheelSensor::SetFrameTime(std::chrono::microseconds frame, std::chrono::microseconds store) {
  const Lock lock(mutex_);
  frame_time_ = frame;
  store_time_ = store;
}

void WheelSensor::SetKind(BusyFrames busy_frames, ForeignValues foreign_values,
                          FetchedBytes fetched_bytes) {
  const Lock lock(mutex_);
  busy_frames_ = busy_frames;
  foreign_values_ = foreign_values;
  fetched_bytes_ = fetched_bytes;
}

void WheelSensor::SetSilent(bool silent) {
  const Lock lock(mutex_);
  silent_ = silent;
}

void WheelSensor::FailFrames(int skip, int count) {
  const Lock lock(mutex_);
  frame_faults_ = {skip, count};
}

void WheelSensor::FailReads(int skip, int count) {
  const Lock lock(mutex_);
  read_faults_ = {skip, count};
}

void WheelSensor::FailMeasurements(int skip, int count) {
  const Lock lock(mutex_);
  measurement_faults_ = {skip, count};
}

void WheelSensor::SlowFrames(int skip, int count, std::chrono::microseconds time) {
  const Lock lock(mutex_);
  slow_faults_ = {skip, count};
  slow_time_ = time;
}

WheelSensor::FaultCounts WheelSensor::Struck() const {
  const Lock lock(mutex_);
  return {frame_faults_.struck, measurement_faults_.struck, slow_faults_.struck,
          read_faults_.struck};
}

void WheelSensor::EraseCalibration() {
  const Lock lock(mutex_);
  LoadCalibration({kIdentity, {}});
}

std::vector<uint8_t> WheelSensor::TakeFrames() {
  const Lock lock(mutex_);
  return frames_.Take();
}

std::vector<WheelSensor::ValueTaken> WheelSensor::TakeValues() {
  const Lock lock(mutex_);
  return values_.Take();
}

int WheelSensor::MeasurementCount() const {
  const Lock lock(mutex_);
  return measurement_count_;
}

uint8_t WheelSensor::Register(uint8_t address) {
  const Lock lock(mutex_);
  StartPendingReset();
  PublishFinishedMeasurement();
  return registers_.at(address);
}

uint8_t WheelSensor::MailboxByte(uint8_t address) {
  const Lock lock(mutex_);
  StartPendingReset();
  PublishFinishedMeasurement();
  return Shown(address);
}

void WheelSensor::SetRegister(uint8_t address, uint8_t value) {
  const Lock lock(mutex_);
  StartPendingReset();
  // A finished measurement goes in first, or it would overwrite the value at a later access. The
  // value has no side effect: one for the configuration starts neither a measurement nor a reset.
  PublishFinishedMeasurement();
  registers_.at(address) = value;
}

WheelSensor::CoefficientBytes WheelSensor::Coefficient(uint8_t number) const {
  const Lock lock(mutex_);
  return coefficients_[number];
}

void WheelSensor::SetCoefficient(uint8_t number, const CoefficientBytes& bytes) {
  const Lock lock(mutex_);
  coefficients_[number] = bytes;
}

float WheelSensor::FloatCoefficient(uint8_t number) const { return ToFloat(Coefficient(number)); }

void WheelSensor::SetFloatCoefficient(uint8_t number, float value) {
  SetCoefficient(number, ToBytes(value));
}

bool WheelSensor::Answers() const {
  return !silent_ && !(restarting_until_ && Now() < *restarting_until_);
}

bool WheelSensor::IsBusy() const { return Now() < busy_until_; }

uint8_t WheelSensor::Shown(uint8_t address) const {
  const uint8_t protect = address == kConfiguration && shows_protection_ ? kFactoryReset : 0;
  return registers_.at(address) | protect;
}

// The firmware puts the register's byte in place while it works on the read pointer; a fetch
// before then gives the byte before.
void WheelSensor::PublishNextByte() {
  if (!next_byte_ || Now() < next_byte_->ready_at) return;
  outgoing_byte_ = next_byte_->byte;
  byte_waiting_ = true;
  next_byte_.reset();
}

// True when the frame stores a coefficient.
bool WheelSensor::AcceptFrame(uint8_t byte, Lock& lock) {
  // The second frame of a pair is a value whatever its top bit. The address is cleared first,
  // since a measurement started by the value releases the lock for a while.
  if (write_address_) {
    const uint8_t address = *write_address_;
    write_address_.reset();
    return StoreRegister(address, byte, lock);
  }
  if ((byte & kWriteFlag) != 0) {
    write_address_ = byte & ~kWriteFlag;
  } else {
    next_byte_ = {Shown(byte), {}};
    byte_waiting_ = false;
  }
  return false;
}

// True when the value stores a coefficient.
bool WheelSensor::StoreRegister(uint8_t address, uint8_t value, Lock& lock) {
  values_.Add({address, value});
  const std::span data = std::span(registers_).subspan<kData, 4>();
  if (address == kConfiguration) {
    Configure(value, lock);
  } else if (address == kLeds) {
    // Bit 7 belongs to the sensor: with 0x00 in the register, a written 0x85 leaves 0x05.
    registers_[kLeds] = (registers_[kLeds] & kLedReadError) | (value & ~kLedReadError);
  } else if (address == kLoadPort) {
    // The value is a coefficient's number: this port fills the four data registers from the store,
    // and the other one saves them into it.
    std::ranges::copy(coefficients_[value], data.begin());
  } else if (address == kStorePort) {
    std::ranges::copy(data, coefficients_[value].begin());
    return true;
  } else if (address == kIntegrationTime || (address >= kData && address < kLoadPort) ||
             foreign_values_ == ForeignValues::kStored) {
    registers_[address] = value;
  }
  return false;
}

void WheelSensor::Configure(uint8_t value, Lock& lock) {
  if ((value & (kFactoryReset | kSoftwareReset)) != 0) {
    pending_reset_ = PendingReset{0us, (value & kFactoryReset) != 0};
  } else if ((value & kOneShotMode) == kOneShotMode) {
    registers_[kConfiguration] = value & ~kDataReady;
    StartMeasurement(lock);
  } else {
    // The host cannot change the ready bit: with 0x02 in the register, writing 0x10 gives 0x12.
    registers_[kConfiguration] = (value & ~kDataReady) | (registers_[kConfiguration] & kDataReady);
  }
}

// The sensor resets once it has worked on the frame that asked for it, not as the frame arrives.
void WheelSensor::StartPendingReset() {
  if (!pending_reset_ || pending_reset_->at == 0us || Now() < pending_reset_->at) return;
  const PendingReset reset = *pending_reset_;
  pending_reset_.reset();
  if (reset.factory) LoadCalibration({kIdentity, {}});
  // The restart counts from the time it was due, not from the call that noticed it: a software
  // reset due at 1000 ms ends at 1800 ms, even if the next call comes at 1700 ms.
  Restart(reset.factory ? kFactoryResetTime : kSoftwareResetTime, reset.at);
}

void WheelSensor::Restart(std::chrono::microseconds duration, std::chrono::microseconds from) {
  registers_ = {};
  registers_[kDeviceType] = 0x01;
  registers_[kHardwareRevision] = 0x02;
  registers_[kFirmwareRevision] = 0x10;
  registers_[kIntegrationTime] = 0xFF;
  registers_[kTemperature] = 25;
  write_address_.reset();
  byte_waiting_ = false;
  next_byte_.reset();
  busy_until_ = 0us;
  measurement_.reset();
  // Power-on leaves the clock alone: it may be replaced after the sensor was made.
  restarting_until_ = duration > 0us ? std::optional(from + duration) : std::nullopt;
}

void WheelSensor::StartMeasurement(Lock& lock) {
  ++measurement_count_;
  // A new start abandons the measurement under way. On a fault the count has gone up, but no ready
  // bit follows from this start.
  measurement_.reset();
  if (measurement_faults_.NextFails()) return;

  // The source runs from a copy and without the lock, so it may call the sensor itself or be
  // replaced meanwhile. No source means darkness, which still measures; a source that gives
  // nothing leaves the ready bit down.
  const WheelLight source = light_;
  lock.unlock();
  const std::optional<Vector> light = source ? source() : Vector{};
  lock.lock();
  if (!light) return;

  const uint8_t time = registers_[kIntegrationTime];
  // Configuration 0x1C selects a gain of 3.7; with time 32 the exposure is 118.4, and the counts,
  // worked out now, stay hidden for 32 · 5.6 = 179.2 ms.
  const double exposure = kGainFactors[registers_[kConfiguration] >> 4 & 3] * time;
  measurement_ = {Now() + time * kIntegrationStep, Count(*light, exposure), exposure};
}

// counts = round(S⁻¹ · XYZ · exposure / norm exposure + dither)
WheelSensor::Counts WheelSensor::Count(const Vector& light, double exposure) {
  std::uniform_real_distribution<double> dither(-0.5, 0.5);
  Counts counts{};
  for (int channel = 0; channel < 3; ++channel) {
    // Dither lets an average recover fractions: an exact 10.3 rounds to 10 in about 70% of
    // measurements and to 11 in the rest.
    const double exact = Solve(physics_.matrix, light, channel) * exposure / kPhysicalNormTime;
    counts[channel] = ToCount(dither_ ? exact + dither(random_) : exact);
  }
  return counts;
}

// Until its time is up, the registers still hold the measurement before.
void WheelSensor::PublishFinishedMeasurement() {
  if (!measurement_ || Now() < measurement_->ready_at) return;
  // A monitor gives no infrared, the chip has no dark current, and the clear channel sees all.
  const auto [x, y, z] = measurement_->counts;
  // Six counts fill 0x08 to 0x13, right up to the computed floats. The sum is an int, so it does
  // not wrap, and ToCount stops it at 65535.
  PutCounts(std::span(registers_).subspan(kRawCounts), {x, y, z, 0, 0, ToCount(x + y + z)});
  PublishComputedValues(*measurement_);
  registers_[kConfiguration] |= kDataReady;
  measurement_.reset();
}

// The firmware knows only the coefficient store, not the physical matrix.
void WheelSensor::PublishComputedValues(const Measurement& measurement) {
  // These two coefficients hold a plain number in their first byte, not a float. With the defaults
  // the norm is 16 · 1, so counts at an exposure of 118.4 are scaled by 16 / 118.4, which undoes
  // the exposure.
  const double norm_exposure =
      coefficients_[kNormTime][0] * kGainFactors[coefficients_[kNormGain][0] & 3];
  Vector xyz{};
  for (int cell = 0; cell < 9; ++cell) {
    xyz[cell / 3] += ToFloat(coefficients_[kApplicationMatrix + cell]) *
                     measurement.counts[cell % 3] * Ratio(norm_exposure, measurement.exposure);
  }
  const double sum = xyz[0] + xyz[1] + xyz[2];
  const double x = Ratio(xyz[0], sum);
  const double y = Ratio(xyz[1], sum);
  const double weighted_sum = xyz[0] + 15.0 * xyz[1] + 3.0 * xyz[2];
  const double u = Ratio(4.0 * xyz[0], weighted_sum);
  const double v = Ratio(6.0 * xyz[1], weighted_sum);
  const bool lit = sum > 0.0;

  auto next = registers_.begin() + kComputedFloats;
  // Ten floats of four bytes fill 0x14 to 0x3B, so one more would run into the integers at 0x3C.
  // Their order is the register layout.
  for (const double value :
       {xyz[0], xyz[1], xyz[2], x, y, u, 1.5 * v, u, v, lit ? Duv(u, v) : 0.0}) {
    next = std::ranges::copy(ToBytes(value), next).out;
  }
  // Without the test for light, the cubic would give darkness a temperature.
  PutCounts(std::span(registers_).subspan(kComputedIntegers),
            {ToCount(xyz[1]), ToCount(lit ? ColourTemperature(x, y) : 0.0)});
}

void WheelSensor::LoadCalibration(const FactoryCalibration& calibration) {
  coefficients_ = {};
  for (int cell = 0; cell < 9; ++cell) {
    coefficients_[kProductionMatrix + cell] = ToBytes(kIdentity[cell]);
    coefficients_[kApplicationMatrix + cell] = ToBytes(calibration.matrix[cell]);
  }
  for (int channel = 0; channel < 3; ++channel) {
    coefficients_[kIrScalars + channel] = ToBytes(calibration.nir_scale[channel]);
  }
  // With the gain byte zero, meaning a factor of 1, this matches the exposure at which Count
  // applies the physical matrix, so a calibrated store turns counts back into XYZ.
  coefficients_[kNormTime][0] = kPhysicalNormTime;
}

}  // namespace Bench

/*
 * Turns a bench file into simulated monitors, the picture over them and the sensors, then puts
 * back ends for them behind the platform's seams. Each stage is handed the one before, so the
 * constructor's order is fixed. Afterwards, signal and position calls go to the shared picture,
 * while instrument, keep-awake and Wayland calls go through BackEnds.
 */
#include "Bench/Workbench.h"

#include <atomic>

#include "Bench/MonitorBackEnd.h"
#include "Bench/Picture.h"
#include "Platform/Core/Clock.h"
#include "Platform/KeepAwake.h"
#include "Platform/UserFolders.h"

namespace Bench {
namespace {

using Platform::ScopedBackEnd;

constexpr char kSubFolder[] = "bench";
// Keeps the noise of a second sensor apart from that of the first under the next seed.
constexpr std::uint32_t kSensorSeedStride = 0x9E3779B9;

// A balance, not a flag: two requests and one withdrawal leave 1, so the bench still counts as
// kept awake.
struct AwakeRecord final : Platform::KeepAwake {
  void Request() override { ++requests; }
  void Withdraw() override { --requests; }

  std::atomic<int> requests = 0;
};

}  // namespace

// Members are initialised in declaration order, so p_monitors and p_awake must stay above the
// scoped back ends that take them. One MonitorBackEnd serves four seams, which therefore share its
// state.
struct Workbench::BackEnds {
  BackEnds(const Workbench& bench, bool virtual_clock)
      : p_monitors(std::make_shared<MonitorBackEnd>(bench.monitors_)),
        clock(Platform::ClockSeam(),
              virtual_clock ? std::make_shared<Platform::VirtualClock>() : Platform::GetClock()),
        placement(Platform::SensorPlacementSeam(), bench.p_picture_),
        instruments(bench.sensors_) {}

  std::shared_ptr<MonitorBackEnd> p_monitors;
  std::shared_ptr<AwakeRecord> p_awake = std::make_shared<AwakeRecord>();

  ScopedBackEnd<Platform::Clock> clock;
  ScopedBackEnd<Platform::SensorPlacement> placement;
  SensorInstruments instruments;
  ScopedBackEnd<Platform::Displays> displays{Platform::DisplaysSeam(), p_monitors};
  ScopedBackEnd<Platform::DdcCi> ddc{Platform::DdcCiSeam(), p_monitors};
  ScopedBackEnd<Platform::HubBridge> hub{Platform::HubBridgeSeam(), p_monitors};
  ScopedBackEnd<Platform::ColorManagement> colors{Platform::ColorManagementSeam(), p_monitors};
  ScopedBackEnd<Platform::KeepAwake> awake{Platform::KeepAwakeSeam(), p_awake};
};

std::unique_ptr<Workbench> Workbench::Load(const QString& path, QString& error) {
  // When the read yields nothing, no Workbench is built, so neither the seams nor the user's
  // folders are touched.
  const auto file = BenchFile::Read(path, error);
  return file ? std::make_unique<Workbench>(*file) : nullptr;
}

Workbench::Workbench(const BenchFile& file) {
  for (const MonitorSettings& settings : file.monitors) {
    // The index is the size before the push, so the monitors are numbered 0, 1 and so on in file
    // order.
    monitors_.push_back(std::make_shared<Monitor>(settings, static_cast<int>(monitors_.size())));
  }
  p_picture_ = std::make_shared<Picture>(monitors_);
  std::uint32_t seed = file.seed;
  for (const SensorSettings& settings : file.sensors) {
    sensors_.push_back(std::make_shared<Sensor>(settings, p_picture_, seed));
    // Unsigned, so it wraps on overflow. With file seed 1 the sensors get 1 and 0x9E3779BA,
    // whereas a plain step of 1 would give the second sensor the first one's seed under file seed
    // 2.
    seed += kSensorSeedStride;
  }
  // Comes after the loops because BackEnds reads monitors_, p_picture_ and sensors_ from this
  // half-built object.
  p_back_ends_ = std::make_unique<BackEnds>(*this, file.virtual_clock);
  Platform::UserFolders::SetSubFolder(kSubFolder);
}

// Defined here because destroying p_back_ends_ needs the complete BackEnds. The body runs before
// any member is destroyed.
Workbench::~Workbench() { Platform::UserFolders::SetSubFolder({}); }

WheelBridge& Workbench::GetWheel(std::size_t index) const {
  return p_back_ends_->instruments.Wheel(index);
}

OtherInstrument& Workbench::GetOtherInstrument(std::size_t index) const {
  return p_back_ends_->instruments.Other(index);
}

void Workbench::SetSignal(Signal signal) { p_picture_->SetSignal(signal); }

void Workbench::SetPosition(Position position) { p_picture_->SetPosition(position); }

bool Workbench::IsKeptAwake() const { return p_back_ends_->p_awake->requests > 0; }

void Workbench::PlayWaylandSession(bool is_wayland) {
  p_back_ends_->p_monitors->PlayWaylandSession(is_wayland);
}

}  // namespace Bench

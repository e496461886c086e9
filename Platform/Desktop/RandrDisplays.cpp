/*
 * Lists Qt's screens as displays and loads gamma ramps into the RandR output of the same name.
 * Ramps are resampled to the length and scale the X server expects, and refused in a Wayland
 * session.
 */
#include "Platform/Desktop/RandrDisplays.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <span>

namespace Platform {
namespace {

constexpr double kServerFullScale = 65535;

// Stretches one channel to the server's full scale and to a length of at least two.
std::vector<std::uint16_t> Resample(std::span<const std::uint16_t> from, std::size_t size) {
  // Gives an entry as a fraction of full scale, with larger entries cut to 1.
  const auto level = [&](std::size_t index) {
    return std::min(1.0, static_cast<double>(from[index]) / kGammaRampFullScale);
  };
  std::vector<std::uint16_t> to(size);
  for (std::size_t index = 0; index < size; ++index) {
    // Maps the first entry to the first and the last to the last. Stretching 256 entries to 1024
    // puts index 512 at 512 * 255 / 1023, about 127.62, so entries 127 and 128 are blended. A size
    // of one would divide by zero.
    const double place =
        static_cast<double>(index * (from.size() - 1)) / static_cast<double>(size - 1);
    // The last place falls exactly on the last entry. Stopping one short keeps below + 1 in range,
    // and the blend then takes all of the upper entry.
    const std::size_t below = std::min(static_cast<std::size_t>(place), from.size() - 2);
    const double drive =
        std::lerp(level(below), level(below + 1), place - static_cast<double>(below));
    to[index] = static_cast<std::uint16_t>(std::lround(drive * kServerFullScale));
  }
  return to;
}

}  // namespace

RandrDisplays::RandrDisplays(std::shared_ptr<const XServer> p_server)
    : p_server_(std::move(p_server)) {}

std::vector<Display> RandrDisplays::List() {
  const std::vector<XServer::Output> outputs = p_server_->Outputs();
  std::vector<Display> displays;
  for (const QScreen* p_screen : QGuiApplication::screens()) {
    const std::string name = p_screen->name().toStdString();
    Display& display = displays.emplace_back(Display{name, name, p_screen->geometry(), {}});
    const auto output = std::ranges::find(outputs, name, &XServer::Output::name);
    // A screen without a matching output stays in the list with an empty EDID.
    if (output != outputs.end()) display.edid = output->edid;
  }
  return displays;
}

bool RandrDisplays::SetGammaRamp(const std::string& key, const GammaRamp& ramp) {
  if (IsWaylandSession()) {
    // Xwayland would take a ramp and never show it.
    qWarning("Gamma ramps are out of reach under Wayland; use an X11 session");
    return false;
  }
  const auto output = p_server_->FindOutput(key);
  if (!output) return false;
  const std::size_t size = p_server_->RampSize(*output);
  // The size is also 0 when the server did not answer. Resample needs at least two entries.
  if (size < 2) {
    qWarning("The output %s has no gamma ramp", key.c_str());
    return false;
  }
  return p_server_->SetRamps(
      *output, {Resample(ramp[0], size), Resample(ramp[1], size), Resample(ramp[2], size)});
}

bool RandrDisplays::IsWaylandSession() { return p_server_->IsWayland(); }

}  // namespace Platform

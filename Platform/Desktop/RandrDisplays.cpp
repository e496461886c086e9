#include "Platform/Desktop/RandrDisplays.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <span>

namespace Platform {
namespace {

constexpr double kServerFullScale = 65535;

// Stretches a ramp of at least two entries to another length and another full scale.
void Resample(std::span<const std::uint16_t> from, double from_full_scale,
              std::span<std::uint16_t> to, double to_full_scale) {
  const auto level = [&](std::size_t index) {
    return std::min(1.0, from[index] / from_full_scale);
  };
  for (std::size_t index = 0; index < to.size(); ++index) {
    const double place =
        static_cast<double>(index * (from.size() - 1)) / static_cast<double>(to.size() - 1);
    const std::size_t below = std::min(static_cast<std::size_t>(place), from.size() - 2);
    const double drive =
        std::lerp(level(below), level(below + 1), place - static_cast<double>(below));
    to[index] = static_cast<std::uint16_t>(std::lround(drive * to_full_scale));
  }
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
    if (output != outputs.end()) display.edid = output->edid;
  }
  return displays;
}

std::optional<GammaRamp> RandrDisplays::GetGammaRamp(const std::string& key) {
  const auto loaded = Load(key);
  if (!loaded) return std::nullopt;
  GammaRamp ramp;
  for (std::size_t channel = 0; channel < ramp.size(); ++channel) {
    Resample(loaded->ramps[channel], kServerFullScale, ramp[channel], kGammaRampFullScale);
  }
  return ramp;
}

bool RandrDisplays::SetGammaRamp(const std::string& key, const GammaRamp& ramp) {
  auto loaded = Load(key);
  if (!loaded) return false;
  for (std::size_t channel = 0; channel < ramp.size(); ++channel) {
    Resample(ramp[channel], kGammaRampFullScale, loaded->ramps[channel], kServerFullScale);
  }
  return p_server_->SetRamps(loaded->output, loaded->ramps);
}

std::optional<RandrDisplays::LoadedRamps> RandrDisplays::Load(const std::string& key) const {
  if (p_server_->IsWayland()) {
    // Xwayland would take a ramp and never show it.
    qWarning("Gamma ramps are out of reach under Wayland; use an X11 session");
    return std::nullopt;
  }
  const auto output = p_server_->FindOutput(key);
  if (!output) return std::nullopt;
  LoadedRamps loaded{*output, p_server_->GetRamps(*output)};
  if (loaded.ramps[0].size() >= 2) return loaded;
  qWarning("The output %s has no gamma ramp", key.c_str());
  return std::nullopt;
}

}  // namespace Platform

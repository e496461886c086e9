/*
 * Turns an INI file into checked settings for the simulated monitors and sensors. One IniReader is
 * led through the sections in turn: bench, then each monitor followed by its panel, then the
 * sensors. A bad value does not stop the reading: the reader keeps the first complaint, and Read
 * chooses between the settings and the error after the last key. Until then the structures may
 * hold refused or zero values.
 */
#include "Bench/BenchFile.h"

#include <QRegularExpression>
#include <limits>

#include "Bench/Edid.h"
#include "Bench/IniReader.h"
#include "Bench/Panel.h"
#include "Bench/SensorInstruments.h"

namespace Bench {
namespace {

constexpr int kMaxPixels = 8192;

// "monitor", "monitor.2", and so on.
QString Section(const QString& name, std::size_t index) {
  return index == 0 ? name : name + '.' + QString::number(index + 1);
}

std::string EdidText(IniReader& ini, const QString& key, const std::optional<QString>& fallback) {
  const QString text = ini.Text(key, fallback);
  // Only space to tilde may pass, so each character takes one byte and the limit on characters is
  // also a limit on bytes.
  ini.Require(text.size() <= kMaxEdidText && !text.contains(QRegularExpression("[^ -~]")), key,
              QString("must be at most %1 ASCII characters").arg(kMaxEdidText));
  return text.toStdString();
}

void ReadFirmware(IniReader& ini, MonitorSettings& monitor) {
  const auto match =
      QRegularExpression(R"(^(\d{1,3})(?:\.(\d{1,3}))?$)").match(ini.Text("firmware", "1.0"));
  // Without a match, or without a minor part as in "2", the captured text is empty and toInt gives
  // 0.
  monitor.firmware_major = match.captured(1).toInt();
  monitor.firmware_minor = match.captured(2).toInt();
  // Three digits reach 999, hence the separate limit: Controller::GetVcp packs each number into
  // one byte.
  ini.Require(match.hasMatch() && monitor.firmware_major <= 255 && monitor.firmware_minor <= 255,
              "firmware", "must be two numbers up to 255 with a point between them");
}

PanelSettings::Chromaticity ReadChromaticity(IniReader& ini, const QString& key) {
  // Leaves room for the rounding of a sum that is 1 on paper.
  constexpr double kLargestSum = 1 + 1e-9;
  const auto colour = ini.Numbers<double, 2>(key, {0, 1});
  ini.Require(colour[0] + colour[1] <= kLargestSum, key, "must have x + y of at most 1");
  return colour;
}

PanelSettings ReadPanel(IniReader& ini) {
  PanelSettings panel;
  panel.red = ReadChromaticity(ini, "red");
  panel.green = ReadChromaticity(ini, "green");
  panel.blue = ReadChromaticity(ini, "blue");
  panel.white = ReadChromaticity(ini, "white");
  // A colour refused above comes back as zeros and may fail here too, but the earlier complaint is
  // the one that is kept.
  ini.Require(Primaries(panel).has_value(), "white", "must lie between red, green and blue");
  panel.gamma = ini.Numbers<double, 3>("gamma", {0.1, 10});
  // Beyond this the response would fall somewhere.
  panel.bend = ini.Numbers<double, 3>("bend", {-1, 1}, "0 0 0");
  panel.luminance = ini.Numbers<double, 2>("luminance", {0, 100000});
  panel.contrast = ini.Numbers<double, 1>("contrast", {1, 1e9})[0];
  panel.falloff = ini.Numbers<double, 1>("falloff", {-1, 1}, "0")[0];
  return panel;
}

MonitorSettings ReadMonitor(IniReader& ini, std::size_t index) {
  MonitorSettings monitor;
  monitor.model = EdidText(ini, "model", std::nullopt);
  monitor.serial = EdidText(ini, "serial", "");
  ReadFirmware(ini, monitor);
  monitor.pixels = ini.Numbers<int, 2>("pixels", {1, kMaxPixels});
  monitor.size_cm = ini.Numbers<int, 2>("size_cm", {0, kMaxEdidSize});
  monitor.hub = ini.Choice("hub", "true", "false", false);
  monitor.ddc = ini.Choice("ddc", "true", "false", true);
  // Moves the reader out of the monitor's section, so every key of that section must be read
  // before this. If the panel section is missing, the complaint about "red" names it.
  ini.EnterSection(Section("panel", index));
  monitor.panel = ReadPanel(ini);
  return monitor;
}

SensorSettings ReadSensor(IniReader& ini) {
  SensorSettings sensor;
  sensor.kind = ini.Text("kind").toStdString();
  ini.Require(IsInstrumentKind(sensor.kind), "kind", "must be the name of an instrument");
  sensor.serial = ini.Text("serial", "").toStdString();
  sensor.noise = ini.Numbers<double, 1>("noise", {0, 1}, "0")[0];
  return sensor;
}

}  // namespace

std::optional<BenchFile> BenchFile::Read(const QString& path, QString& error) {
  IniReader ini(path);
  BenchFile file;
  ini.EnterSection("bench");
  file.virtual_clock = ini.Choice("clock", "virtual", "real", false);
  file.seed =
      ini.Numbers<std::uint32_t, 1>("seed", {0, std::numeric_limits<std::uint32_t>::max()}, "1")[0];
  // The first monitor is read even when its section is missing, so that the error names it.
  for (std::size_t index = 0; ini.EnterSection(Section("monitor", index)) || index == 0; ++index) {
    // Numbering must have no gaps: with "monitor" and "monitor.3" alone the loop ends at
    // "monitor.2", and the keys of "monitor.3" are left for RequireAllRead to refuse.
    file.monitors.push_back(ReadMonitor(ini, index));
  }
  while (ini.EnterSection(Section("sensor", file.sensors.size()))) {
    file.sensors.push_back(ReadSensor(ini));
  }
  // Must follow all other reading, since whatever has not been asked for by now counts as unknown.
  ini.RequireAllRead();
  if (ini.Error().isEmpty()) return file;
  error = path + ": " + ini.Error();
  return std::nullopt;
}

}  // namespace Bench

/*
 * Turns the command line into Options. Parse declares the options and lets Qt split the arguments,
 * then ReadValues writes each given value over the default already in Options. Reader collects a
 * complaint instead of stopping, and Parse turns a complaint of either kind into an empty result
 * with the help text appended.
 */
#include "benchmark/Run/Options.h"

#include <QCommandLineParser>
#include <QMap>

namespace {

using enum CalibrationEnum::UniformityMode;

// Reads the options that were given, and remembers one whose value is bad.
class Reader {
 public:
  // Only a reference is kept, so the parser has to outlive the reader.
  explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

  // Looks the option's text up in the table, with exact case. An option that was not given leaves
  // the default in place.
  template <typename Value>
  void Choice(const QString& name, Value& value, const QMap<QString, Value>& choices) {
    if (!parser_.isSet(name)) return;
    if (!choices.contains(parser_.value(name))) Refuse(name);
    // For an unknown text this stores a default-constructed Value. That does no harm, because the
    // error set by Refuse makes Parse drop the options.
    value = choices.value(parser_.value(name));
  }

  // Value is deduced from the target and both bounds, so all three must have the same type: a
  // double needs 0.0, not 0.
  template <typename Value>
  void Number(const QString& name, Value& value, Value lowest, Value highest) {
    if (!parser_.isSet(name)) return;
    bool is_number = false;
    const double number = parser_.value(name).toDouble(&is_number);
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. The comparison after the cast refuses fractions for whole numbers: 2.5 becomes 2,
    // which differs. NaN fails the range test.
    if (is_number && number >= lowest && number <= highest &&
        static_cast<Value>(number) == number) {
      value = static_cast<Value>(number);
    } else {
      Refuse(name);
    }
  }

  QString error;

 private:
  void Refuse(const QString& name) {
    // A later bad value replaces an earlier one, so the message names the last.
    error = QString("Bad value '%1' for --%2.").arg(parser_.value(name), name);
  }

  const QCommandLineParser& parser_;
};

// Returns what is wrong, or nothing.
QString ReadValues(const QCommandLineParser& parser, Options& options) {
  Reader read(parser);
  RunSettings& settings = options.settings;
  read.Choice("run", settings.type,
              {{"hardware", CalibrationType::Hardware}, {"software", CalibrationType::Software}});
  // This must stand between reading the run and reading the gamut. It removes the sRGB default for
  // a software run, and a gamut given explicitly is still stored afterwards.
  if (settings.type == CalibrationType::Software) settings.gamut.reset();
  read.Choice("gamut", settings.gamut,
              {{"sRGB", GamutTable::kSrgb},
               {"AdobeRGB", GamutTable::kAdobeRgb},
               {"DCI-P3", GamutTable::kP3D65},
               {"native", std::nullopt}});
  read.Choice("white", settings.white,
              {{"D50", WhitePointTable::kIccD50},
               {"D55", WhitePointTable::kD55},
               {"D65", WhitePointTable::kD65}});
  read.Number("gamma", settings.gamma, 0.1, 10.0);
  read.Number("luminance", settings.luminance, 0.0, 10000.0);
  read.Choice("uniformity", settings.uniformity,
              {{"3x3", Grid3x3}, {"5x5", Grid5x5}, {"7x3", Grid7x3}});
  read.Choice("icc", settings.icc_version,
              {{"2", CalibrationTarget::kIccVersion2}, {"4", CalibrationTarget::kIccVersion4}});
  read.Number("seeds", options.seed_count, 1, 1'000'000);
  options.real_clock = parser.isSet("real-clock");
  options.profile_path = parser.value("profile");
  // Checked once both options are read. This complaint and the next one take precedence over a bad
  // value noted by the reader.
  if (settings.type == CalibrationType::Software && settings.uniformity != Off) {
    return "Only a hardware run corrects the uniformity.";
  }
  if (parser.positionalArguments().size() != 1) return "Name one bench file.";
  options.bench_path = parser.positionalArguments().constFirst();
  return read.error;
}

}  // namespace

std::optional<Options> Options::Parse(const QStringList& arguments, QString& error) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Calibrates a simulated monitor, and prints one line of JSON for each seed.");
  parser.addPositionalArgument("BENCH.ini", "The bench file.");
  parser.addOptions(
      {{"run", "Default: hardware.", "hardware|software"},
       {"gamut", "Default: sRGB; native for software.", "sRGB|AdobeRGB|DCI-P3|native"},
       {"white", "Default: D65.", "D50|D55|D65"},
       {"gamma", "Default: 2.2.", "G"},
       {"luminance", "In cd/m2; 0 keeps the panel's own. Default: 120.", "L"},
       {"uniformity", "Default: none.", "3x3|5x5|7x3"},
       {"icc", "The profile's version. Default: 2.", "2|4"},
       {"seeds", "Runs, from the bench file's seed on. Default: 1.", "N"},
       {"profile", "Saves the profile of the last run.", "FILE"},
       {"real-clock", "Waits on the machine's clock, and adds the time spent in waits."}});
  const QCommandLineOption help = parser.addHelpOption();
  Options options;
  // Unlike process(), parse() neither prints nor exits, so the caller decides where usage and
  // errors go.
  const bool is_parsed = parser.parse(arguments);
  // Help is answered before the values are checked, so it works without a bench file.
  if (is_parsed && (parser.isSet(help) || parser.isSet("help-all"))) {
    options.usage = parser.helpText();
    return options;
  }
  error = is_parsed ? ReadValues(parser, options) : parser.errorText();
  if (error.isEmpty()) return options;
  error += "\n\n" + parser.helpText();
  return std::nullopt;
}

/*
 * Passes a patch to the application's measuring callback and returns the reading with that patch
 * attached. Both forms of Measure go through Read, which logs the request; the one with a message
 * then reports the reading as progress.
 */
#include "Calibration/Step/Measurement.h"

#include <QDebug>

#include "Calibration/Step/StepSupport.h"

MeasureContext Measurement::Measure(const RGBPattern& pattern_rgb) {
  return Read("\tStart measure   (no message): ", pattern_rgb);
}

MeasureContext Measurement::Measure(const RGBPattern& pattern_rgb, const QString& message,
                                    int progress_value) {
  const MeasureContext context = Read("\tStart measure (with message): ", pattern_rgb);
  // An all-zero reading equals a default XYZ and is returned without a progress report, so the
  // caller must test for it.
  if (context.xyz != TL::XYZ{}) {
    const QString reading = QString(" X = %1 Y = %2 Z = %3")
                                .arg(context.xyz.X, 0, 'f', 1)
                                .arg(context.xyz.Y, 0, 'f', 1)
                                .arg(context.xyz.Z, 0, 'f', 1);
    p_callback_->set_progress(p_calibration_manager_, message + reading, progress_value);
  }
  return context;
}

MeasureContext Measurement::Read(const char* log_caption, const RGBPattern& pattern_rgb) {
  qInfo().noquote() << log_caption + FillColumns("r = %1 g = %2 b = %3", pattern_rgb.r,
                                                 pattern_rgb.g, pattern_rgb.b);
  MeasureContext context = p_callback_->measure_pattern(p_calibration_manager_, pattern_rgb);
  // Overwrites whatever patch the callback filled in, so results can be matched to requests by it.
  context.pattern_rgb = pattern_rgb;
  return context;
}

/*
 * Connects to the delegate's signals and answers them from the public flags, which a test may
 * change between or during runs.
 */
#include "tests/support/App/WindowlessPatches.h"

// The handlers keep a reference to the parts, so those must live as long as signals can arrive.
WindowlessPatches::WindowlessPatches(AppParts& parts) {
  using Delegate = CalibrationDelegate;
  Delegate* p_delegate = parts.p_calibration_delegate.get();
  connect(p_delegate, &Delegate::ShowCheckSettingsFail, this, [this] { ++refused_settings_count; });
  connect(p_delegate, &Delegate::InitPatternPosition, this,
          [this, &parts](int& best_x, int& best_y, InstName&, int, int, int width, int height) {
            // The position goes back through the reference parameters, the verdict through the
            // return value.
            best_x = width;
            best_y = height;
            parts.p_monitor_manager->EnableColorCalFunctioner();
            return can_open;
          });
  // This assigns: the answer is stored as the open state and also returned.
  connect(p_delegate, &Delegate::StartCalibration, this, [this] { return is_open = user_goes_on; });
  connect(p_delegate, &Delegate::FinishCalibration, this, [this] { is_open = false; });
  connect(p_delegate, &Delegate::CancelCalibration, this, [this] { is_open = false; });
  connect(p_delegate, &Delegate::SetColor, this, [&parts](const QColor& color) {
    parts.bench.SetSignal({color.red(), color.green(), color.blue()});
  });
  connect(p_delegate, &Delegate::Measure, this, [this, &parts, p_delegate] {
    if (before_reading) before_reading();
    ++reading_count;
    // A failed measurement cancels the run, yet the delegate still gets a value back.
    if (!parts.p_instruments_delegate->Measure()) p_delegate->Cancel();
    return parts.p_instruments_delegate->GetXYZ();
  });
}

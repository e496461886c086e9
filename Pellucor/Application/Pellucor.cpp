// The application's objects, its start-up and its end.
#include "Pellucor/Application/Pellucor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QTranslator>
#include <tuple>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Application/PellucorDialogManager.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Controller/BasicDialogController.h"
#include "Pellucor/Architecture/Controller/PatternDialogController.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Architecture/Delegate/StoreNotices.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/Presets.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Basic/BasicDialog.h"
#include "Pellucor/Dialog/FormLoading.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/Dialog/SelectDialog.h"
#include "Pellucor/System/NativeEvent/WinNativeEventFilter.h"
#include "Pellucor/Tool/LanguageTool.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/MenuSystem.h"
#include "Pellucor/UiComponent/Theme.h"

namespace {

// It is the first window, and shows itself at once.
std::shared_ptr<FormLoading> MakeLoadingFrame() {
  // The theme goes on before the frame is built. The frame is also the first member that the
  // constructor makes, so the windows made after it find the theme in place.
  Theme::ApplyToApplication();
  return std::make_shared<FormLoading>();
}

// Builds the page for one finished run: the installer, the record and the save flags are copied
// from the result before the page is handed out, and its save and close signals go to the
// delegate. Qt drops both connections when either the page or the delegate is destroyed.
std::shared_ptr<QWidget> MakeResultPage(const RunResult& result, CalibrationDelegate* p_delegate) {
  auto p_page =
      std::make_shared<FormNewResultPage>(result.verification_pattern_type, result.uniformity_mode);
  p_page->SetProfileInstaller(result.p_profile_installer);
  p_page->SetCalibrationRecord(result.record);
  p_page->is_save_enabled_ = result.is_save_enabled;
  p_page->is_icc_saved_ = result.is_icc_saved;
  QObject::connect(p_page.get(), &FormNewResultPage::SignalSaveICCProfile, p_delegate,
                   &CalibrationDelegate::SaveICCProfile);
  QObject::connect(p_page.get(), &FormNewResultPage::SignalClose, p_delegate,
                   &CalibrationDelegate::ShowParentDialog);
  return p_page;
}

}  // namespace

// Members are initialised in the order of their declarations in the class, whatever the order
// here. Each one takes shared pointers to those before it, so moving a declaration up can hand an
// empty pointer to a constructor. The wiring in the body needs the delegate and comes last.
Pellucor::Pellucor()
    : p_form_loading_(MakeLoadingFrame()),
      p_setting_(std::make_shared<Setting>()),
      p_calibration_data_(std::make_shared<CalibrationDataCenter>()),
      p_verification_data_(std::make_shared<VerificationDataCenter>()),
      p_monitor_manager_(std::make_shared<MonitorManager>()),
      p_instruments_delegate_(std::make_shared<InstrumentsDelegate>()),
      p_calibration_delegate_(std::make_shared<CalibrationDelegate>(
          p_calibration_data_, p_verification_data_, p_monitor_manager_)),
      p_menu_system_(std::make_shared<MenuSystem>()),
      p_select_dialog_(std::make_shared<SelectDialog>(p_setting_)),
      p_basic_dialog_(std::make_shared<BasicDialog>(p_menu_system_, p_setting_)),
      p_advance_dialog_(std::make_shared<AdvancedDialog>(
          p_menu_system_, p_monitor_manager_, p_calibration_delegate_, p_instruments_delegate_,
          p_calibration_data_, p_setting_)),
      p_pattern_dialog_(std::make_shared<PatternDialog>(p_monitor_manager_)),
      p_basic_controller_(std::make_shared<BasicDialogController>(
          p_basic_dialog_, p_monitor_manager_, p_calibration_delegate_, p_instruments_delegate_,
          p_calibration_data_)),
      p_advance_controller_(std::make_shared<AdvancedDialogController>(
          p_advance_dialog_, p_monitor_manager_, p_calibration_delegate_, p_instruments_delegate_,
          p_calibration_data_, p_setting_)),
      p_pattern_controller_(std::make_shared<PatternDialogController>(
          p_pattern_dialog_, p_calibration_delegate_, p_instruments_delegate_, p_calibration_data_,
          p_setting_)),
      p_dialog_manager_(std::make_shared<PellucorDialogManager>(
          p_select_dialog_, p_basic_dialog_, p_advance_dialog_, p_basic_controller_,
          p_advance_controller_, p_setting_)),
      p_native_event_(std::make_shared<WinNativeEventFilter>()) {
  SetProgress(5);
  CalibrationDelegate* p_delegate = p_calibration_delegate_.get();
  // The lambda is given to the delegate itself, so it captures a raw pointer: a shared pointer
  // kept in there would let the delegate hold itself alive.
  p_delegate->SetResultPageFactory(
      [p_delegate](const RunResult& result) { return MakeResultPage(result, p_delegate); });
  // Device changes that arrive during a run stay in the queue; this signal is what gets them
  // followed once the run is over.
  connect(p_delegate, &CalibrationDelegate::SignalRunEnded, this, &Pellucor::FollowPendingChanges);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Pellucor::OnAppQuit);
}

Pellucor::~Pellucor() {
  qDebug() << "\033[47;30m------------------ Quit Pellucor+ ------------------\033[m";
}

void Pellucor::CheckVersionAtStart() {
  if (!p_setting_->GetCheckVersion()) return;
  // The question comes before Init has set the language.
  SetupLanguageSupport();
  p_setting_->PromptSoftwareUpdate(false);
}

// The order matters: the monitors are found before ReloadCalibrationData, which derives the kind
// of calibration from the current monitor, and the texts are translated before the controllers
// fill their windows. The percentages are fixed marks between the steps, not measured progress.
void Pellucor::Init() {
  SetProgress(10);
  // Has to be set before MonitorInitialization, which makes the first search for monitors.
  p_monitor_manager_->filter_supported_monitors_ = false;
  SetProgress(20);
  SetupLanguageSupport();
  SetProgress(35);
  MonitorInitialization(true);
  SetProgress(50);
  InitInstrument();
  SetProgress(70);
  ReloadCalibrationData();

  // Both main windows are registered for USB events, since either may be the one in use. A failure
  // is logged and the start-up goes on without those events.
  LOG_IF_FAILED(p_native_event_->RegisterUsbEvent(p_basic_dialog_.get()));
  LOG_IF_FAILED(p_native_event_->RegisterUsbEvent(p_advance_dialog_.get()));
  // The callback is set before the filter is installed, and both come after the devices and the
  // data are loaded, so no native event reaches OnNativeEvent while the start-up is still filling
  // them.
  p_native_event_->SetCallback(
      [this](EventType type, const std::string& name) { OnNativeEvent(type, name); });
  QCoreApplication::instance()->installNativeEventFilter(p_native_event_.get());
  p_native_event_->ListenForWakeUps();
  SetProgress(100);
}

void Pellucor::ShowFirstDialog() {
  p_dialog_manager_->ShowStartDialog(p_form_loading_);
  // Reading the history finds a damaged index before the user relies on it.
  std::ignore = CalibrationRecordTool().GetCalibrationRecords();
  // Needs ShowStartDialog to have run, because GetCurrentDialog is null until then and the notices
  // would have no window to belong to.
  ShowStoreNotices(p_dialog_manager_->GetCurrentDialog(), *p_calibration_data_);
  // Once the window stands, so that what the user is told of the settings lies over it.
  QTimer::singleShot(0, this, [this] { p_setting_->CheckFile(); });
}

void Pellucor::Quit() {
  p_calibration_delegate_->Cancel();
  QCoreApplication::quit();
}

bool Pellucor::IsRunUnderWay() const { return p_calibration_delegate_->IsRunning(); }

// The flag comes first, so that a wake-up or a queued device change arriving during the steps
// below is no longer followed. The run is shut down before the menus are set, so that the two do
// not both work on the monitor, and the functioner is closed last because setting the menus still
// needs it.
void Pellucor::OnAppQuit() {
  is_quitting_ = true;
  p_calibration_delegate_->ShutDown();
  SetOSDStatusOfAllMonitors(true);
  p_monitor_manager_->CloseMonitorFunctioner();
}

// The number and its sign are put in as one argument, so 35 gives "Initializing..35%" and
// translations need only the one placeholder.
void Pellucor::SetProgress(int percent) {
  p_form_loading_->SetProgressText(tr("Initializing..%1").arg(QString::number(percent) + '%'));
}

// Works out the kind of calibration from the current monitor's hardware support and model name,
// loads the custom data for it, and only then lets both controllers rebuild their windows from
// that data. It runs at the start and again after a hub change, when the answer may differ.
void Pellucor::ReloadCalibrationData() {
  const CalibrationSupportType type =
      ToCalibrationSupportType(p_monitor_manager_->IfSupportsHardwareCal(),
                               p_monitor_manager_->GetCurrentMonitorModelName());
  p_calibration_data_->LoadCustom(type);
  p_calibration_data_->SetCalibrationSupportType(type);
  p_basic_controller_->InitUi();
  p_advance_controller_->InitUi();
  // During Init no window is current yet, so nothing is shown here and ShowFirstDialog gives its
  // notices later. After a hub change the user is told at once, provided that the window is
  // visible.
  if (QWidget* p_window = p_dialog_manager_->GetCurrentDialog();
      p_window && p_window->isVisible()) {
    ShowCustomTargetNotice(p_window, *p_calibration_data_);
  }
}

void SetupLanguageSupport() {
  // Qt keeps only a pointer to an installed translator and does not own it, so the translator has
  // to outlive this local object.
  const Setting setting;
  const QString file = LanguageTool::GetQmFileForLanguage(setting.GetLanguage());
  // An empty name means that no file was found for the language, and load is not tried. On either
  // failure nothing is installed and the start-up continues with the texts it already has.
  if (file.isEmpty() || !setting.GetTranslator()->load(file)) {
    qDebug("Failed to load qm file: '%s'", qUtf8Printable(file));
  } else if (QCoreApplication::installTranslator(setting.GetTranslator())) {
    qDebug("Install translator OK '%s'", qUtf8Printable(file));
  } else {
    qDebug("Failed to install translator for '%s'", qUtf8Printable(file));
  }
}

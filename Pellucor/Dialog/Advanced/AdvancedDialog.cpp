/*
 * Builds the advanced window, routes the clicks on its menus, swaps the pictures of its action
 * buttons and puts up its messages. The constructor creates the form first and then wires menus,
 * editors, icons and history onto it. A press in a device list goes out as a signal whose return
 * value, a device name, is written into the first menu item. The first show fills the history and
 * sets up the calibration page, while later shows refill the history only for another monitor. The
 * action buttons are driven by one table, so that a button, its pictures and its handlers stay in
 * one row.
 */
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"

#include <QDebug>
#include <QEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Data/DisplayNames.h"
#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/Dialog/FormAbout.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/UiComponent/AdvancedMenuRegion.h"
#include "Pellucor/UiComponent/ListRegions.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/PictureButton.h"

namespace {

constexpr char kMenuName[] = "advance";
constexpr int kDeviceSelectionId = 1;

// Empty for an instrument without a picture.
QPixmap PreviewOf(const std::string& inst_name) {
  constexpr std::pair<const char*, const char*> kPreviews[] = {
      {"i1 Pro2", ":/Image/Preview_i1Pro2.png"},
      {"i1 Display Pro", ":/Image/CS-XRi1_Preview.png"},
      {"SpyderX", ":/Image/Preview_spyderX.png"},
      {"Spyder5", ":/Image/Preview_spyder5.png"},
      {"Lumidex® Wheel", ":/Image/Preview_LumidexWheel.png"},
      {"i1 Pro3", ":/Image/Preview_i1Pro3.png"},
  };
  // This test accepts the word anywhere in the name and comes before the table, whose entries must
  // equal the whole name. A name with one more character than its entry therefore gets no picture.
  if (inst_name.find("ColorMunki") != std::string::npos) return {":/Image/Preview_i1Studio.png"};
  for (const auto& [name, path] : kPreviews) {
    if (inst_name == name) return {path};
  }
  return {};
}

}  // namespace

// Pointers to members let one loop serve the buttons of any dialog object. ShowIcon uses an Action
// as the index into the table, so a row out of place would paint one button when another is
// hovered.
struct AdvancedDialog::ActionRow {
  TrackedIconButton* AdvancedDialogUi::*button;
  const char* picture_set;
  void (AdvancedDialog::*on_press)();
  void (AdvancedDialog::*on_enter)();
  void (AdvancedDialog::*on_leave)();
};

// In the order of Action.
const AdvancedDialog::ActionRow AdvancedDialog::kActions[] = {
    {&AdvancedDialogUi::pushbutton_more_settings, FormParts::kSettingsPictures,
     &AdvancedDialog::OnMoreSettingsPressed, &AdvancedDialog::OnMoreSettingsHoverEnter,
     &AdvancedDialog::OnMoreSettingsHoverLeave},
    {&AdvancedDialogUi::pushbutton_start_calibration, FormParts::kStartPictures,
     &AdvancedDialog::OnStartCalibrationPressed, &AdvancedDialog::OnStartCalibrationHoverEnter,
     &AdvancedDialog::OnStartCalibrationHoverLeave},
    {&AdvancedDialogUi::pushbutton_start_verification, FormParts::kStartPictures,
     &AdvancedDialog::OnStartVerificationPressed, &AdvancedDialog::OnStartVerificationHoverEnter,
     &AdvancedDialog::OnStartVerificationHoverLeave},
    {&AdvancedDialogUi::pushbutton_view_detail, FormParts::kDetailPictures,
     &AdvancedDialog::OnViewDetailPressed, &AdvancedDialog::OnViewDetailHoverEnter,
     &AdvancedDialog::OnViewDetailHoverLeave},
    {&AdvancedDialogUi::pushbutton_import_cal, FormParts::kImportPictures,
     &AdvancedDialog::OnImportCalPressed, &AdvancedDialog::OnImportCalHoverEnter,
     &AdvancedDialog::OnImportCalHoverLeave},
    {&AdvancedDialogUi::pushbutton_delete_history, FormParts::kDeletePictures,
     &AdvancedDialog::OnDeleteHistoryPressed, &AdvancedDialog::OnDeleteHistoryHoverEnter,
     &AdvancedDialog::OnDeleteHistoryHoverLeave},
};

// The helper is built from the members, not from the parameters, because the monitor manager and
// the calibration delegate have been moved out of theirs by then. This works since both members
// are declared before p_control_helper_, and members are initialized in the order of declaration.
AdvancedDialog::AdvancedDialog(std::shared_ptr<MenuSystem> p_menu_system,
                               std::shared_ptr<MonitorManager> p_monitor_manager,
                               std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                               std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                               std::shared_ptr<CalibrationDataCenter> p_calibration_data,
                               std::shared_ptr<Setting> p_setting, QWidget* parent)
    : MainWindow(parent),
      p_menu_system_(std::move(p_menu_system)),
      p_monitor_manager_(std::move(p_monitor_manager)),
      p_calibration_delegate_(std::move(p_calibration_delegate)),
      p_profile_installer_(std::make_shared<ProfileInstallerWin>()),
      p_control_helper_(std::make_shared<ControlHelper>(p_monitor_manager_, p_calibration_delegate_,
                                                        std::move(p_instruments_delegate),
                                                        std::move(p_calibration_data))),
      p_setting_(std::move(p_setting)) {
  // The form has to exist before the calls below, which look up, fill and connect its widgets.
  ui_.setupUi(this);
  setWindowTitle(" ");
  SetUpMenus();
  FillChoices();
  SetUpCalibrationControls();
  ConnectActionIcons();
  SetUpHistory();
}

void AdvancedDialog::SetUpMenus() {
  p_menu_region_ = MakeRegion<AdvancedMenuRegion>(ui_.widget_left);
  SetMenuToRegion(*p_menu_region_, MainMenuItems(*p_menu_system_, kMenuName));
  p_menu_region_->TurnOffAllButtons();
  // The arrow stays hidden until OnMenuClicked sees the first click on the device item.
  ui_.label_menu_arrow1_2->hide();
  connect(p_menu_region_.get(), &AdvancedMenuRegion::ButtonClicked, this,
          &AdvancedDialog::OnMenuClicked);
  connect(p_menu_region_.get(), &AdvancedMenuRegion::ReloadHistory, this,
          &AdvancedDialog::OnReloadHistory);
  // An item consists of two buttons, found by object name, such as button_item5_text and
  // button_item5_icon. Renaming them in the form would break the lookup at run time, not at
  // compile time.
  for (const QString half : {"text", "icon"}) {
    connect(ui_.widget_left->findChild<QPushButton*>("button_item5_" + half), &QPushButton::clicked,
            this, &AdvancedDialog::OnAppInfoClicked);
    connect(ui_.widget_left->findChild<QPushButton*>("button_item6_" + half), &QPushButton::clicked,
            this, &AdvancedDialog::OnSwitchClicked);
  }

  p_monitor_region_ = MakeRegion<AdvancedMonitorMenuRegion>(ui_.widget_monitor_menu);
  connect(p_monitor_region_.get(), &ListMenuRegion::ButtonPressed, this,
          &AdvancedDialog::OnMonitorItemPressed);
  p_colorimeter_region_ = MakeRegion<AdvancedColorimeterMenuRegion>(ui_.widget_colorimeter_menu);
  connect(p_colorimeter_region_.get(), &ListMenuRegion::ButtonPressed, this,
          &AdvancedDialog::OnColorimeterItemPressed);
}

bool AdvancedDialog::SetMenuToRegion(RegionAbstract& region,
                                     const std::vector<MenuItem>& items) const {
  // By RegionAbstract::ItemStep.
  static constexpr const char* kCalls[] = {
      "region->SetTextButtonNameWithId(item.Id(), QString::fromStdString(item.Name()))",
      "region->SetIconButtonVariantWithId(item.Id(), MethodType::Normal, "
      "QString::fromStdString(item.IconQrcPath(Icon::Normal)))",
      "region->SetIconButtonVariantWithId(item.Id(), MethodType::Hovered, "
      "QString::fromStdString(item.IconQrcPath(Icon::Hover)))",
      "region->SetIconButtonVariantWithId(item.Id(), MethodType::Clicked, "
      "QString::fromStdString(item.IconQrcPath(Icon::Clicked)))",
      "region->SetIconButtonImageWithId(item.Id(), QString::fromStdString(item.Name()), "
      "QString::fromStdString(item.IconQrcPath(Icon::Normal)))",
  };
  for (const MenuItem& item : items) {
    // SetItem hands back the steps to report, so an item that yields none logs nothing. The number
    // of a step picks its text in kCalls: step 0 logs the call that sets the name. A new step
    // needs its text at the same position.
    for (const RegionAbstract::ItemStep step : region.SetItem(item)) {
      Logger::Instance()->LogFailure(LOG_FUNCTION_NAME, __LINE__, kCalls[static_cast<int>(step)],
                                     false);
    }
  }
  // Logged steps do not change the result, and the callers here do not look at it.
  return true;
}

// The items are requested again instead of being kept, so that a change of language reaches their
// names.
void AdvancedDialog::ReloadMenu() {
  p_menu_region_->TurnOffAllButtons();
  SetMenuToRegion(*p_menu_region_, MainMenuItems(*p_menu_system_, kMenuName));
}

void AdvancedDialog::ConnectActionIcons() {
  for (const ActionRow& action : kActions) {
    connect(ui_.*action.button, &TrackedButtonBase::Press, this, action.on_press);
    connect(ui_.*action.button, &TrackedButtonBase::HoverEnter, this, action.on_enter);
    connect(ui_.*action.button, &TrackedButtonBase::HoverLeave, this, action.on_leave);
    PictureButton::RestWhenDisabled(ui_.*action.button, action.picture_set);
  }
  // A press leaves the Clicked picture on the button, and the click then replaces it with the
  // Hovered one. Of the actions, this is the only one linked that way here.
  connect(ui_.pushbutton_more_settings, &TrackedButtonBase::Clicked, this,
          &AdvancedDialog::OnMoreSettingsHoverEnter);
}

void AdvancedDialog::ShowIcon(Action action, MethodType state) const {
  PictureButton::Show(ui_.*kActions[action].button, kActions[action].picture_set, state);
}

void AdvancedDialog::showEvent(QShowEvent* /*event*/) {
  // A second start of the program shows the window under an open result. Closing that result
  // later would show the window again, even in the middle of a run.
  if (p_result_page_) p_result_page_->hide();
  // The exchange sets the flag and gives its old value in one step, so the setup branch runs once
  // in the life of the dialog. Hiding and showing the window later keeps the state of the
  // calibration page.
  if (!std::exchange(has_been_shown_, true)) {
    ShowHistoryRecord();
    InitCalibrationPage();
  } else {
    FollowCurrentMonitorInHistory();
  }
  emit UpdateCalMode();
}

void AdvancedDialog::changeEvent(QEvent* event) {
  MainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  emit RetranslateProfileCombobox();
  // The user's profile name lives only in this label, and retranslateUi may put the form's own
  // text there. It is read before that call and written back after it.
  const QString browsed_profile = ui_.label_profile_name->text();
  ui_.retranslateUi(this);
  ui_.label_profile_name->setText(browsed_profile);
  ReloadMenu();
  // The details contain texts put together in code, such as the date line, which the form cannot
  // translate. They are built again from the selected row.
  if (ui_.tablewidget_history->isVisible()) ShowSelectedHistoryDetail();
}

void AdvancedDialog::OnMenuClicked(int id) {
  // The id is tested first, so a click on another item does not use up the flag. Only the first
  // click on the device item widens its text to three lines.
  if (id == kDeviceSelectionId && std::exchange(is_first_menu_click_, false)) {
    ui_.button_item1_text->SetThreeLineMode(true);
    ui_.label_menu_arrow1_2->show();
  }
  // Ids serve directly as page indexes. Page 0 is never chosen here, and an id at or beyond the
  // number of pages leaves the current page in place.
  if (id >= 1 && id < ui_.stackedWidget->count()) ui_.stackedWidget->setCurrentIndex(id);
}

void AdvancedDialog::OnAppInfoClicked() {
  FormAbout about(p_setting_, this);
  about.setWindowModality(Qt::WindowModal);
  // The box lives on the stack and exec returns only once it is closed, so show comes after it.
  about.exec();
  show();
}

bool AdvancedDialog::SetMonitorMenuItems(const std::vector<MenuItem>& items) {
  return FillList(*p_monitor_region_, items);
}

bool AdvancedDialog::SetColorimeterMenuItems(const std::vector<MenuItem>& items) {
  if (items.empty()) ShowColorimeterPicture({});
  return FillList(*p_colorimeter_region_, items);
}

bool AdvancedDialog::SetMonitorMenuCurrent(int index) {
  return MarkCurrent(*p_monitor_region_, index);
}

bool AdvancedDialog::SetColorimeterMenuCurrent(int index) {
  return MarkCurrent(*p_colorimeter_region_, index);
}

void AdvancedDialog::OnMonitorItemPressed(int id) {
  // Item ids start at 1 and the indexes in the signal at 0, so id 3 asks for index 2. The answer
  // is the return value of the signal, which needs a direct connection; with no receiver it is an
  // empty string and the old name stays.
  const QString name = QString::fromStdString(emit PressedMonitorItem(id - 1));
  qDebug() << "Select monitor:" << name;
  if (!name.isEmpty()) ui_.button_item1_text->SetElidedLine2Text(name);
}

void AdvancedDialog::OnColorimeterItemPressed(int id) {
  ShowColorimeterPicture(emit PressedColorimeterItem(id - 1));
}

void AdvancedDialog::ShowColorimeterPicture(const std::string& inst_name) {
  ui_.label_colorimeter_picture->setPixmap(PreviewOf(inst_name));
  // An empty name has already cleared the picture above, but the third line of the menu item keeps
  // the last instrument.
  if (inst_name.empty()) return;
  ui_.button_item1_text->line3_text_ = QString::fromStdString(inst_name);
  // The text was assigned to a plain field, so the repaint has to be requested.
  ui_.button_item1_text->update();
}

void AdvancedDialog::ShowCheckSettingsFail() {
  // QObject::tr looks the text up under another translation context than the plain tr used in the
  // methods below. Swapping one for the other would lose existing translations.
  ShowMessage(this, QObject::tr("The color space settings are not correct, please correct your "
                                "colorspace settings!"));
}

void AdvancedDialog::ShowUniformityNotSupported(int kind) {
  QString grids;
  if (kind == kRefuse5x5And7x3) grids = "5x5 and 7x3";
  if (kind == kRefuse7x3) grids = "7x3";
  // The grids are inserted after the translation, so one translated sentence serves both kinds.
  // Kind 2 puts "7x3" in the place of %1.
  ShowMessage(this,
              tr("Colorimeter SpyderX %1 uniformity correction is not supported.").arg(grids));
}

void AdvancedDialog::ShowColorSpaceNotSupported(int gamut_choice) {
  const std::map<int, int> codes = p_calibration_delegate_->GetGamutTypeMap();
  const auto code = codes.find(gamut_choice);
  // A choice missing from the map still brings up the message, with an empty name in it.
  const std::string name = code == codes.end() ? "" : ToColorSpaceDisplayName(code->second);
  ShowMessage(this, tr("This color space %1 is not supported on this monitor !")
                        .arg(QString::fromStdString(name)));
}

void AdvancedDialog::ShowColorimeterNotFound() {
  ShowMessage(this, tr("The colorimeter is not found. Please unplug & replug the colorimeter to "
                       "retry again."));
}

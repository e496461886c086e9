#include "Pellucor/Dialog/Basic/BasicDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <initializer_list>
#include <utility>

#include "Pellucor/Dialog/FormAbout.h"
#include "Pellucor/UiComponent/BasicMenuRegion.h"
#include "Pellucor/UiComponent/ListRegions.h"
#include "Pellucor/UiComponent/PictureButton.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

constexpr char kMenuName[] = "basic";
constexpr char kSoftwareCalibrationName[] = "Software Calibration";
constexpr int kMonitorStepId = 4;

void SelectSilently(QComboBox* box, int row) {
  const QSignalBlocker blocker(box);
  box->setCurrentIndex(row);
}

}  // namespace

BasicDialog::BasicDialog(std::shared_ptr<MenuSystem> p_menu_system,
                         std::shared_ptr<Setting> p_setting, QWidget* parent)
    : MainWindow(parent),
      p_menu_system_(std::move(p_menu_system)),
      p_setting_(std::move(p_setting)) {
  ui_.setupUi(this);
  setWindowTitle(tr(" "));
  ui_.widget_menu_item1->hide();
  ui_.label_page_select_monitor->hide();
  ShowStep(0);
  FillBoxes();
  // In this order: the lists lie in the main menu's panel too, and their ids repeat its own.
  SetUpMainMenu();
  SetUpLists();

  const TrackedIconButton* p_start = ui_.pushbutton_start_calibration_basic;
  connect(p_start, &TrackedButtonBase::Press, this, &BasicDialog::OnStartCalibrationPressed);
  connect(p_start, &TrackedButtonBase::HoverEnter, this,
          &BasicDialog::OnStartCalibrationHoverEnter);
  connect(p_start, &TrackedButtonBase::HoverLeave, this,
          &BasicDialog::OnStartCalibrationHoverLeave);
}

void BasicDialog::SetUpMainMenu() {
  p_menu_region_ = MakeRegion<BasicMenuRegion>(ui_.widget_middle);
  SetMenuToRegion(*p_menu_region_, MainMenuItems(*p_menu_system_, kMenuName));
  p_menu_region_->TurnOffAllButtons();
  p_menu_region_->UpdateDecorationWithId(kMonitorStepId);

  const std::pair<int, void (BasicDialog::*)()> actions[] = {
      {2, &BasicDialog::OnAppInfoClicked},
      {3, &BasicDialog::OnSwitchClicked},
      {4, &BasicDialog::OnMonitorClicked},
      {5, &BasicDialog::OnColorimeterClicked},
      {6, &BasicDialog::OnCalibrationClicked}};
  for (const auto& [id, slot] : actions) {
    for (const char* half : {"button_item%1_icon", "button_item%1_text"}) {
      connect(findChild<QPushButton*>(QString(half).arg(id)), &QPushButton::clicked, this, slot);
    }
  }
}

void BasicDialog::SetUpLists() {
  p_monitor_region_ = MakeRegion<BasicMonitorMenuRegion>(ui_.widget_menu_page_monitor);
  p_colorimeter_region_ = MakeRegion<BasicColorimeterMenuRegion>(ui_.widget_menu_page_colorimeter);
  p_calibration_region_ = MakeRegion<BasicCalibrationMenuRegion>(ui_.widget_menu_page_calibration);
  connect(p_monitor_region_.get(), &ListMenuRegion::ButtonPressed, this,
          &BasicDialog::OnMonitorItemPressed);
  connect(p_colorimeter_region_.get(), &ListMenuRegion::ButtonPressed, this,
          &BasicDialog::OnColorimeterItemPressed);
  connect(p_calibration_region_.get(), &ListMenuRegion::ButtonPressed, this,
          &BasicDialog::OnCalibrationItemPressed);
  p_monitor_region_->ButtonPressedWhenInit(findChild<QWidget*>("button_monitor1_text"));
}

void BasicDialog::FillBoxes() const {
  FillBox(ui_.combobox_page_luminance, {"80 cd/m²", "100 cd/m²", "120 cd/m²", "160 cd/m²",
                                        "200 cd/m²", "250 cd/m²", "Native", "Custom"});
  FillBox(ui_.combobox_page_target, {"Cal 1", "Cal 2", "Cal 3"});
}

bool BasicDialog::SetMonitorMenuItems(const std::vector<MenuItem>& items,
                                      const std::map<int, std::string>& texts) {
  for (const auto& [id, text] : texts) {
    p_monitor_region_->SetElidedTextWithId(id, QString::fromStdString(text));
  }
  return FillList(*p_monitor_region_, items);
}

bool BasicDialog::SetColorimeterMenuItems(const std::vector<MenuItem>& items) {
  return FillList(*p_colorimeter_region_, items);
}

bool BasicDialog::SetCalibrationMenuItems(const std::vector<MenuItem>& items) {
  return FillList(*p_calibration_region_, items);
}

bool BasicDialog::SetMonitorMenuCurrent(int index) {
  return MarkCurrent(*p_monitor_region_, index);
}

bool BasicDialog::SetColorimeterMenuCurrent(int index) {
  return MarkCurrent(*p_colorimeter_region_, index);
}

bool BasicDialog::SetCalibrationMenuCurrent(int index) {
  return MarkCurrent(*p_calibration_region_, index);
}

void BasicDialog::SetElidedText(TrackedTwoLineTextButton* button, const QString& text) {
  button->SetElidedSubText(text);
}

void BasicDialog::ShowPresetChoice(const PresetChoice& choice) const {
  const auto& [name, luminance, mode] = choice;
  SelectSilently(ui_.combobox_page_luminance, static_cast<int>(luminance));
  SelectSilently(ui_.combobox_page_target, static_cast<int>(mode));
  SetElidedText(ui_.button_item6_text, QString::fromStdString(name));
  // A software calibration writes into no slot. The rows keep their room, so that nothing else on
  // the page moves.
  const bool has_slot = name != kSoftwareCalibrationName;
  for (QWidget* widget : std::initializer_list<QWidget*>{
           ui_.label_page_target, ui_.combobox_page_target, ui_.label_last_calibration_time,
           ui_.label_last_calibration}) {
    widget->setVisible(has_slot);
  }
}

void BasicDialog::SetSlotRowsVisible(bool is_visible) const {
  ui_.widget_page_target->setVisible(is_visible);
  ui_.widget_calibration_time->setVisible(is_visible);
}

void BasicDialog::ShowStep(int page) const {
  for (QStackedWidget* stack :
       {ui_.stackedwidget_icon, ui_.stackedwidget_menu, ui_.stackedwidget_function}) {
    stack->setCurrentIndex(page);
  }
}

void BasicDialog::ShowStartPicture(MethodType state) const {
  PictureButton::Show(ui_.pushbutton_start_calibration_basic, "Icon_Calibration Setting", state);
}

void BasicDialog::OnMonitorItemPressed(int id) {
  SetElidedText(ui_.button_item4_text, QString::fromStdString(emit PressedMonitorItem(id - 1)));
  emit ui_.button_item5_text->clicked(false);
}

void BasicDialog::OnColorimeterItemPressed(int id) {
  SetElidedText(ui_.button_item5_text, QString::fromStdString(emit PressedColorimeterItem(id - 1)));
  emit ui_.button_item6_text->clicked(false);
}

void BasicDialog::OnCalibrationItemPressed(int id) {
  const PresetChoice choice = emit PressedCalibrationItem(id - 1);
  ShowPresetChoice(choice);
}

void BasicDialog::on_combobox_page_luminance_currentIndexChanged(int index) {
  emit ChangeLuminance(
      static_cast<LuminanceType>(ui_.combobox_page_luminance->itemData(index).toInt()));
}

void BasicDialog::on_combobox_page_target_currentIndexChanged(int index) {
  emit ChangeCalMode(static_cast<CalModeType>(ui_.combobox_page_target->itemData(index).toInt()));
}

void BasicDialog::OnAppInfoClicked() {
  FormAbout about(p_setting_, this);
  about.setWindowModality(Qt::WindowModal);
  about.exec();
  show();
}

void BasicDialog::showEvent(QShowEvent* /*event*/) { emit UpdateCalMode(); }

void BasicDialog::changeEvent(QEvent* event) {
  MainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_.retranslateUi(this);
  ReloadMenu();
}

// The window's own region would meet the lists' buttons first, which carry the same ids.
void BasicDialog::ReloadMenu() const {
  const std::vector<MenuItem> items = MainMenuItems(*p_menu_system_, kMenuName);
  for (QWidget* panel : {ui_.widget_middle_left, ui_.widget_bottom_menu}) {
    BasicMenuRegion region(panel);
    SetMenuToRegion(region, items);
  }
}

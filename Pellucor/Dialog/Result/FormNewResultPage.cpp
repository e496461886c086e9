// The page's life, and its Summary tab.
#include "Pellucor/Dialog/Result/FormNewResultPage.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"
#include "Pellucor/Dialog/Diagram/Cie1976DiagramImage.h"
#include "Pellucor/Dialog/Result/SummaryTexts.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Platform/Displays.h"

namespace {

// The triangles of the diagrams; the first two have a white marker too.
enum DiagramIndex : int { kPanel = 0, kAchieved = 1, kTarget = 2 };

void DrawGamut(CieDiagramImage& image, DiagramIndex index, const Gamut& space, auto to_point) {
  // The setting made in MakeDiagrams has three line colours but only two marker colours, so the
  // target must not ask for a marker.
  if (index != kTarget) image.DrawPointMarker(index, to_point(space.white));
  image.DrawGamutTriangle(index, to_point(space.red), to_point(space.green), to_point(space.blue));
}

// This and its 1976 twin share one signature, so that ShowCieDiagram can pick either through a
// function pointer.
void DrawGamutOnCie1931(CieDiagramImage& image, DiagramIndex index, const Gamut& space) {
  DrawGamut(image, index, space, [](const TL::XYZ& color) { return TL::xyz(color); });
}

void DrawGamutOnCie1976(CieDiagramImage& image, DiagramIndex index, const Gamut& space) {
  DrawGamut(image, index, space, [](const TL::XYZ& color) { return XYZToUpVp(TL::xyz(color)); });
}

void SetXyText(QLabel* p_label, const TL::XYZ& color) { p_label->setText(XyText(color)); }

void SetCctText(QLabel* p_label, const TL::XYZ& white) { p_label->setText(CctText(white)); }

// Fills the chromaticities and the colour temperature of one Summary column. Luminance and gamma
// are set elsewhere, because the two columns derive them differently.
void ShowColorSpace(const Ui_FormNewResultPage::ValueColumn& column, const Gamut& space) {
  SetXyText(column.red_xy, space.red);
  SetXyText(column.green_xy, space.green);
  SetXyText(column.blue_xy, space.blue);
  SetXyText(column.white_xy, space.white);
  SetCctText(column.white_k, space.white);
}

}  // namespace

FormNewResultPage::FormNewResultPage(int verification_pattern_type,
                                     CalibrationEnum::UniformityMode uniformity_mode,
                                     QWidget* parent)
    : QWidget(parent) {
  ui_.setupUi(this);
  // The boxes are filled before connectSlotsByName runs, since adding the first item changes the
  // current index and would otherwise call the slots in the middle of construction.
  FillChoices();
  MakeDiagrams();

  // The solid colours hold no ramp from which a tone curve could be drawn.
  if (verification_pattern_type == PatternSet::kSolidCoated) {
    // removeTab takes the page out of the tab bar without deleting it, so the widgets on it can
    // still be written to by the Show methods, which run whichever tabs are left.
    ui_.tabWidget->removeTab(ui_.tabWidget->indexOf(ui_.tab_gamma));
  }
  if (uniformity_mode == CalibrationEnum::UniformityMode::Off) {
    ui_.tabWidget->removeTab(ui_.tabWidget->indexOf(ui_.tab_uniformity));
  }
  ui_.SpreadTabs(width());

  QMetaObject::connectSlotsByName(this);
  // The slot's name does not follow the on_ pattern, so connectSlotsByName passes it over and both
  // buttons are connected by hand.
  for (QRadioButton* p_button : {ui_.radiobutton_xyY, ui_.radiobutton_Luv}) {
    connect(p_button, &QRadioButton::toggled, this, &FormNewResultPage::OnRadioButtonxyYLuvToggled);
  }
  // A graphics view's resize events arrive at its viewport, so the filter that redraws the grid
  // sits there and not on the view.
  ui_.graphicsView_uniformity->viewport()->installEventFilter(this);
}

FormNewResultPage::~FormNewResultPage() {
  // Child widgets die in the QWidget destructor, after this class's members, so the filter is
  // taken off while the page is still whole.
  ui_.graphicsView_uniformity->viewport()->removeEventFilter(this);
}

void FormNewResultPage::FillChoices() const {
  // Both boxes need the same items in the same order, because their slots copy the bare index from
  // one to the other. The item data is the enum value that ChosenFormat casts back.
  for (QComboBox* p_box : {ui_.combobox_deltaE, ui_.combobox_deltaE2}) {
    p_box->addItem("Delta-E 2000", kDeltaE2000);
    p_box->addItem("Delta-E 1994", kDeltaE1994);
    p_box->addItem("Delta-E 1976", kDeltaE1976);
  }
  ui_.combobox_deltaE->view()->setFixedWidth(160);
  ui_.combobox_pattern_uniformity->addItem("White", FograResultData::White);
  ui_.combobox_pattern_uniformity->addItem("Gray", FograResultData::Gray);
  ui_.combobox_pattern_uniformity->addItem("Dark Gray", FograResultData::DarkGray);
}

void FormNewResultPage::MakeDiagrams() {
  // Both diagrams share this one setting. Its lists are indexed by DiagramIndex, so their order
  // must follow that enum. The legend texts are only marked for translation here.
  p_cie_setting_ = std::make_shared<CieDiagramImageSetting>(CieDiagramImageSetting{
      .gamut_line_colors = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 150, 20)},
      .marker_colors = {QColor(0, 0, 0), QColor(255, 0, 255)},
      .legend_texts = {QT_TRANSLATE_NOOP("CieDiagramImage", "Panel Default"),
                       QT_TRANSLATE_NOOP("CieDiagramImage", "Achieved"),
                       QT_TRANSLATE_NOOP("CieDiagramImage", "Target")}});
  p_cie1931_image_ = std::make_shared<Cie1931DiagramImage>(p_cie1931_scene_, p_cie_setting_);
  p_cie1976_image_ = std::make_shared<Cie1976DiagramImage>(p_cie1976_scene_, p_cie_setting_);
}

// Replaces the whole record, including a gamma value that ShowGammaValues has written into it.
// References from Results must not be kept across this call.
void FormNewResultPage::SetCalibrationRecord(CalibrationRecordTool::CalibrationRecord record) {
  calibration_record_ = std::move(record);
}

void FormNewResultPage::SetProfileInstaller(
    std::shared_ptr<ProfileInstallerInterface> p_profile_installer) {
  // Null is allowed; ConfirmClose then treats the ramp as one that could not be reset.
  p_profile_installer_ = std::move(p_profile_installer);
}

const std::vector<ResultData>& FormNewResultPage::Results() const {
  return calibration_record_.detail.measurement_data.result;
}

DeltaEFormat FormNewResultPage::ChosenFormat() const {
  return static_cast<DeltaEFormat>(ui_.combobox_deltaE->currentData().toInt());
}

FograResultData::ColorPatchs FormNewResultPage::ChosenPattern() const {
  return static_cast<FograResultData::ColorPatchs>(
      ui_.combobox_pattern_uniformity->currentData().toInt());
}

void FormNewResultPage::showEvent(QShowEvent* /*event*/) {
  ShowCieDiagram(is_cie1931_);
  UpdateChartPageButtons();
  GetAverageAndMaxAndMinDeltaE(ChosenFormat());
  // Before the Gamma chart, which draws the exponent found here for a table curve.
  ShowAchievedInfomation();
  ShowGammaChart();
  ShowDeltaEChart();
  ShowUniformity(ChosenPattern(), ChosenFormat());
  ui_.pushbutton_save_report->setEnabled(is_save_enabled_);
}

void FormNewResultPage::ShowAchievedInfomation() {
  const CalibrationTarget& target = calibration_record_.target;
  ShowColorSpace(ui_.achieved, target.GetActualTargetColorSpace());
  ShowColorSpace(ui_.target, target.GetUserTargetColorSpace());
  const double luminance = target.GetTargetLuminance();
  // A target luminance of exactly 0 means that none was set, so a word stands in place of the
  // number.
  ui_.target.luminance->setText(luminance == 0.0 ? tr("Native") : QString::number(luminance));
  ui_.achieved.luminance->setText(DecimalText(target.GetMeasuredWhiteLuminance()));
  ShowCoverage();
  ShowGammaValues();
}

void FormNewResultPage::ShowCoverage() const {
  const auto log = [](const char* name, std::optional<double> share) {
    if (share) qInfo() << name << *share;
  };
  const CalibrationTarget& target = calibration_record_.target;
  const Gamut achieved = target.GetActualTargetColorSpace();
  // The order of the arguments matters, as the two logged panel figures take the same pair both
  // ways round. Only this first share is shown: 0.985 becomes 98.5 percent, and without a value
  // the label is emptied.
  const std::optional<double> share = Coverage(target.GetUserTargetColorSpace(), achieved);
  log("coverage_percentage = ", share);
  log("coverage_percentage2 = ", Coverage(target.GetPanelColorSpace(), achieved));
  log("coverage_percentage3 = ", Coverage(achieved, target.GetPanelColorSpace()));
  ui_.label_colorspace_coverage->setText(share ? DecimalText(*share * 100.0, 4) + "%" : QString());
}

void FormNewResultPage::ShowGammaValues() {
  const GammaTexts texts = DescribeGamma(calibration_record_.target, Results());
  // For a table curve the exponent goes into the page's own record, from which ShowGammaChart then
  // builds the reference curve.
  if (texts.table_exponent) calibration_record_.target.SetGammaValue(*texts.table_exponent);
  ui_.target.gamma->setText(texts.target);
  ui_.achieved.gamma->setText(texts.achieved);
}

void FormNewResultPage::ShowCieDiagram(bool is_cie1931) {
  // The image has to be put into the view for each switch, since both diagrams draw into scenes of
  // their own and share one view. The triangles are drawn again from the record every time.
  p_current_cie_image_ = is_cie1931 ? p_cie1931_image_ : p_cie1976_image_;
  CieDiagramImage& image = *p_current_cie_image_;
  const auto draw = is_cie1931 ? DrawGamutOnCie1931 : DrawGamutOnCie1976;
  image.ShowIn(*ui_.graphicsview_cie);
  const CalibrationTarget& target = calibration_record_.target;
  draw(image, kPanel, target.GetPanelColorSpace());
  draw(image, kAchieved, target.GetActualTargetColorSpace());
  draw(image, kTarget, target.GetUserTargetColorSpace());
  image.DrawLegend();
}

void FormNewResultPage::OnRadioButtonxyYLuvToggled(bool is_on) {
  // Switching the pair emits two signals, one for the button that goes off and one for the button
  // that goes on; only the second may redraw.
  if (!is_on) return;
  // sender() is set only while a signal is being delivered. Called directly, this slot would
  // choose the 1976 diagram.
  is_cie1931_ = sender() == ui_.radiobutton_xyY;
  ShowCieDiagram(is_cie1931_);
}

void FormNewResultPage::closeEvent(QCloseEvent* event) {
  // ignore() keeps the window open, and SignalClose is then not emitted, so the receiver hears
  // only of a close that goes through.
  if (!is_icc_saved_ && !ConfirmClose()) return event->ignore();
  emit SignalClose();
  event->accept();
}

// Returns whether the page may close. Yes closes only if the save succeeds, Discard closes in any
// case, and No or dismissing the box leaves the page open.
bool FormNewResultPage::ConfirmClose() {
  QMessageBox box(this);
  box.setText(unrecorded_profile_.isEmpty()
                  ? tr("You have not save the icc profile yet. Do you want to save the icc "
                       "profile now ? ")
                  : tr("The profile of this run is in %1, but not in the calibration history. "
                       "Do you want to save it again now?")
                        .arg(QDir::toNativeSeparators(unrecorded_profile_)));
  switch (RunMessageBox(box, QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard,
                        QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return on_pushbutton_save_report_clicked(false);
    case QMessageBox::Discard:
      // Only a run with a vcgt has a correction to take back. A missing installer counts as a
      // failed reset; the user is told, but the page still closes.
      if (calibration_record_.vcgt &&
          !(p_profile_installer_ && p_profile_installer_->ResetGammaRamp())) {
        qWarning() << "The discarded gamma ramp could not be reset.";
        ShowMessage(this, RampNotResetText());
      }
      return true;
    default:
      return false;
  }
}

QString FormNewResultPage::RampNotResetText() {
  // The seam may yield no displays object; the general text below then serves, as it does for a
  // session other than Wayland.
  if (const auto p_displays = Platform::DisplaysSeam().Get();
      p_displays && p_displays->IsWaylandSession()) {
    return tr(
        "The monitor's gamma cannot be set under Wayland, so the correction of this run "
        "could not be taken back. Please log out, choose an X11 session (\"GNOME on "
        "Xorg\" under the gear button of Debian's login screen) and log in again.");
  }
  return tr("The correction of this run could not be taken back from the monitor's gamma.");
}

void FormNewResultPage::changeEvent(QEvent* event) {
  if (!isVisible()) return;
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_.retranslateUi(this);
  // Comes after retranslateUi, which sets the form's texts again, and is needed also because
  // "Native" is itself a translated text.
  ShowAchievedInfomation();
}

void FormNewResultPage::mousePressEvent(QMouseEvent* event) { drag_.Press(*this, *event); }

void FormNewResultPage::mouseReleaseEvent(QMouseEvent* /*event*/) { drag_.Release(); }

void FormNewResultPage::mouseMoveEvent(QMouseEvent* event) { drag_.Move(*this, *event); }

// The Gamma, Delta E and Uniformity tabs of the result page.
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <cmath>

#include "Calibration/Record/TargetResult.h"
#include "Pellucor/Dialog/Histogram/Histogram.h"
#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/Dialog/Result/SummaryTexts.h"
#include "Pellucor/UiComponent/Theme.h"

namespace {

constexpr QSize kGammaChartSize{978, 500};
constexpr QSize kDeltaEChartSize{850, 453};

// A primary's ramp of fewer points says too little to be drawn.
constexpr std::size_t kFewestRampPoints = 8;

// From this many patches on, the bars' numbers have four digits and need a smaller font.
constexpr int kManyPatches = 1000;
constexpr int kSmallFontPixelSize = 9;

constexpr int kCellLinePitch = 15;

// The name is a translation key; AddCurve translates it at each drawing, so a new language shows
// with the next one.
struct CurveLook {
  const char* name;
  QColor color;
};

// The index is the channel number given to MakeMeasuredToneCurve, and ShowGammaChart also uses it
// for the check boxes and their flags. All must keep the order white, red, green, blue.
const std::array<CurveLook, 4> kMeasuredCurves{{
    {QT_TRANSLATE_NOOP("FormNewResultPage", "White Gamma"), QColor(1, 1, 1)},
    {QT_TRANSLATE_NOOP("FormNewResultPage", "Red Gamma"), Qt::red},
    {QT_TRANSLATE_NOOP("FormNewResultPage", "Green Gamma"), Qt::green},
    {QT_TRANSLATE_NOOP("FormNewResultPage", "Blue Gamma"), Qt::blue},
}};

void AddCurve(QtCharts::QChart& chart, const CurveLook& look,
              const std::map<double, double>& points) {
  auto* p_series = new QtCharts::QLineSeries(&chart);
  p_series->setName(FormNewResultPage::tr(look.name));
  p_series->setPen(QPen(look.color, 2));
  for (const auto& [level, value] : points) {
    // Points that are not finite are left out, so that they cannot upset the range of the default
    // axes. The map is sorted by level, so the line runs from left to right.
    if (std::isfinite(level) && std::isfinite(value)) p_series->append(level, value);
  }
  chart.addSeries(p_series);
}

std::map<double, double> SampleCurve(const Gamma& curve) {
  std::map<double, double> points;
  // One point for each eight-bit code, spread over 0 to 1: code 51 lies at 0.2 and code 255 at 1.
  for (int code = 0; code <= 255; ++code) points[code / 255.0] = curve.Decode(code / 255.0, 0);
  return points;
}

void StartScene(QGraphicsScene& scene, QGraphicsView& view, QSize size) {
  // Deletes the items of the last drawing, so no pointer to them may be kept.
  scene.clear();
  scene.setBackgroundBrush(Qt::white);
  scene.setSceneRect(QRect({}, size));
  view.setScene(&scene);
}

void LogDeltaE2000(const std::vector<ResultData>& results) {
  // The width of the largest number pads the indexes into a column: 125 patches give 3 digits. The
  // count starts at 0 here, but at 1 in the chart and the report.
  const int digits = QString::number(results.size()).size();
  for (int index = 0; const ResultData& result : results) {
    qInfo().noquote()
        << QString("pattern[%1]'s deltaE2000 = %2").arg(index++, digits).arg(result.delta_e_2000);
  }
}

void DrawGridLines(QGraphicsScene& scene, QSize area, QSize grid) {
  for (int column = 1; column < grid.width(); ++column) {
    const int x = column * area.width() / grid.width();
    scene.addLine(x - 1, 0, x + 1, area.height());
  }
  for (int row = 1; row < grid.height(); ++row) {
    const int y = row * area.height() / grid.height();
    scene.addLine(0, y - 1, area.width(), y + 1);
  }
}

void DrawCell(QGraphicsScene& scene, QPoint corner, const QStringList& lines, const QFont& font) {
  for (int line = 0; line < lines.size(); ++line) {
    // An empty line is not drawn but keeps its place, so the lines after it stay at the same
    // height in each cell.
    if (lines[line].isEmpty()) continue;
    QGraphicsTextItem* p_text = scene.addText(lines[line], font);
    p_text->setDefaultTextColor(Theme::kAccent);
    p_text->setPos(corner + QPoint(0, line * kCellLinePitch));
  }
}

}  // namespace

void FormNewResultPage::GetAverageAndMaxAndMinDeltaE(DeltaEFormat format) const {
  const std::optional<DeltaEStatistics> statistics = CalculateDeltaEStatistics(Results(), format);
  // Without results the labels keep the text that they have.
  if (!statistics) return;
  if (format == kDeltaE2000) LogDeltaE2000(Results());
  for (QLabel* p_label : {ui_.label_average_measured, ui_.label_average_measured2}) {
    p_label->setText(DecimalText(statistics->average));
  }
  for (QLabel* p_label : {ui_.label_maximum_measured, ui_.label_maximum_measured2}) {
    p_label->setText(DecimalText(statistics->maximum));
  }
}

void FormNewResultPage::on_combobox_deltaE_currentIndexChanged(int index) {
  GetAverageAndMaxAndMinDeltaE(ChosenFormat());
  // Without the blocker the second box would call its own slot, which sets this box again.
  // ChosenFormat reads this box, so the second only mirrors it.
  const QSignalBlocker blocker(ui_.combobox_deltaE2);
  ui_.combobox_deltaE2->setCurrentIndex(index);
  ShowDeltaEChart();
}

void FormNewResultPage::on_combobox_deltaE2_currentIndexChanged(int index) {
  // The slot of the first box does all the work. It blocks the signals of this box, so the change
  // does not come back.
  ui_.combobox_deltaE->setCurrentIndex(index);
}

void FormNewResultPage::UpdateChartPageButtons() const {
  const auto count = static_cast<int>(Results().size());
  ui_.pushbutton_previous_chart->setEnabled(chart_page_ > 0);
  // There is a next page only if a patch lies beyond this one: with 64 patches and 32 per page,
  // page 0 offers it (32 < 64) and page 1 does not (64 < 64).
  ui_.pushbutton_next_chart->setEnabled((chart_page_ + 1) * patches_per_chart_ < count);
}

void FormNewResultPage::TurnChartPage(int step) {
  // The page number is not checked here. It stays in range because UpdateChartPageButtons disables
  // the button that would leave it.
  chart_page_ += step;
  UpdateChartPageButtons();
  ShowDeltaEChart();
}

void FormNewResultPage::ShowDeltaEChart() {
  // Must come before the items are cleared: it deletes the old histogram, whose model refers to
  // them.
  StartScene(delta_e_scene_, *ui_.graphics_view_delta_e, kDeltaEChartSize);
  ui_.graphics_view_delta_e->setWindowTitle("Delta E chart");

  const auto count = static_cast<int>(Results().size());
  const int first = chart_page_ * patches_per_chart_;
  histogram_items_.clear();
  // The last page may be shorter: of 70 patches, page 2 holds the indexes 64 to 69, labelled 65 to
  // 70.
  for (int index = first; index < std::min(count, first + patches_per_chart_); ++index) {
    const ResultData& result = Results()[index];
    histogram_items_.append({QString::number(index + 1),
                             PatchColor(result.measure_context.pattern_rgb),
                             DeltaEOf(result, ChosenFormat())});
  }
  histogram_model_.SetItems(&histogram_items_);

  auto* p_histogram = new Histogram;
  p_histogram->resize(kDeltaEChartSize);
  p_histogram->SetYAxis("Delta E", true);
  p_histogram->SetShowValueLines(false);
  p_histogram->SetModel(&histogram_model_);
  // The total count decides, not the numbers on this page, so the font stays the same while
  // paging.
  if (count >= kManyPatches) p_histogram->SetFontPixelSize(kSmallFontPixelSize);
  delta_e_scene_.addWidget(p_histogram);
}

void FormNewResultPage::ChooseCurve(bool& is_wanted, int check_state) {
  // The reference is one of the four show_ flags, which persist between drawings. The whole chart
  // is then built anew.
  is_wanted = check_state == Qt::Checked;
  ShowGammaChart();
}

void FormNewResultPage::ShowGammaChart() {
  StartScene(gamma_scene_, *ui_.graphics_view_gamma, kGammaChartSize);
  ui_.graphics_view_gamma->setWindowTitle("Simple chart");
  auto* p_chart = new QtCharts::QChart;
  gamma_scene_.addItem(p_chart);

  CalibrationRecordTool::CalibrationRecord& record = calibration_record_;
  const auto p_target =
      CreateTargetGammaInRange(record.target, record.max_luminance, record.min_luminance);
  AddCurve(*p_chart, {QT_TRANSLATE_NOOP("FormNewResultPage", "Reference Gamma"), Qt::magenta},
           SampleCurve(*p_target));
  const std::array is_wanted{show_white_, show_red_, show_green_, show_blue_};
  for (int channel = 0; channel < std::ssize(kMeasuredCurves); ++channel) {
    const std::map<double, double> points = MakeMeasuredToneCurve(Results(), channel);
    // White is offered whatever its length. A primary with too short a ramp loses its check box as
    // well as its curve, while its flag stays as it was.
    const bool is_offered = channel == 0 || points.size() >= kFewestRampPoints;
    ui_.curve_checkboxes[channel]->setVisible(is_offered);
    if (is_offered && is_wanted[channel]) AddCurve(*p_chart, kMeasuredCurves[channel], points);
  }
  // The default axes take their ranges from the series already in the chart, so this has to follow
  // the last AddCurve.
  p_chart->createDefaultAxes();
  p_chart->setTitle(tr("Gamma"));
  p_chart->setGeometry(QRect({}, kGammaChartSize));
}

void FormNewResultPage::on_combobox_pattern_uniformity_currentIndexChanged(int /*index*/) {
  ShowUniformity(ChosenPattern(), ChosenFormat());
}

// The grid's view gets its real size only when its tab is first opened.
bool FormNewResultPage::eventFilter(QObject* watched, QEvent* event) {
  // Redraws in the format of the last drawing, since changing the Delta E box does not itself
  // redraw the grid. The event then goes on to the viewport.
  if (event->type() == QEvent::Resize) ShowUniformity(ChosenPattern(), uniformity_format_);
  return QWidget::eventFilter(watched, event);
}

void FormNewResultPage::ShowUniformity(FograResultData::ColorPatchs pattern, DeltaEFormat format) {
  const CalibrationRecordTool::CalibrationRecord& record = calibration_record_;
  qDebug() << "calibration_time:" << record.calibration_time;
  const CalibrationEnum::UniformityMode mode = record.target.GetUniformityMode();
  const QSize grid = UniformityGridSize(mode);
  // A record without a calibration time, or a mode without a grid, draws nothing and leaves the
  // remembered format alone.
  if (record.calibration_time.isEmpty() || grid.isEmpty()) return;
  uniformity_format_ = format;

  const QSize area = ui_.graphicsView_uniformity->size() - QSize(2, 2);
  StartScene(uniformity_scene_, *ui_.graphicsView_uniformity, area);
  DrawGridLines(uniformity_scene_, area, grid);

  QFont font(Theme::kFontFamily, 10, QFont::Bold);
  if (mode != CalibrationEnum::UniformityMode::Grid7x3) font.setPixelSize(16);
  const std::vector<QStringList> cells =
      UniformityCellTexts(record.detail.measurement_data.uniformity_result,
                          record.target.GetUserTargetColorSpace().white, mode, pattern, format);
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    // Cells run row by row: in a grid of 7 by 3, cell 9 is in column 9 % 7 = 2 and row 9 / 7 = 1.
    // The rounding matches DrawGridLines, so the texts start at the lines.
    const QPoint corner(cell % grid.width() * area.width() / grid.width(),
                        cell / grid.width() * area.height() / grid.height());
    DrawCell(uniformity_scene_, corner, cells[cell], font);
  }
}

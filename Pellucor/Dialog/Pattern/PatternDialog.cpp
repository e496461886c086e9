/*
 * Covers one monitor with a flat colour and draws the sensor's outline, the progress panel and the
 * uniformity grid on it. Init comes first, since it fixes the screen rectangle, the instrument and
 * the outline's size that placing and painting rely on. Calls such as SetColor and
 * DrawUniformityPosition then store state that paintEvent reads, and go through Present so that
 * the change is on the screen when they return. The user's answers leave as signals, and the
 * Measure and Previous buttons are withdrawn before theirs are sent.
 */
#include "Pellucor/Dialog/Pattern/PatternDialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Dialog/Pattern/PatternLayout.h"
#include "Pellucor/Dialog/Pattern/ProgressText.h"
#include "Pellucor/Dialog/Pattern/RGBcube.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Platform/SensorPlacement.h"

namespace {

using CalibrationEnum::UniformityMode;
using CalibrationEnum::UniformityPosition;

constexpr QColor kWindowGrey(100, 100, 100);
// Fills the gap in the status panel: below the strip of height 61, right of the 40 pixel spacer,
// and ending where the button area begins, at 40 + 270 = 310.
constexpr QRect kCubeRect(40, 61, 270, 270);
constexpr int kCubesPerEdge = 12;
constexpr int kCubeRefreshMs = 30000;
constexpr int kCellTextIndent = 10;

// A point in a gap between monitors, or outside the desktop, belongs to no screen; the primary one
// then serves.
QScreen* ScreenAt(QPoint point) {
  QScreen* p_screen = QGuiApplication::screenAt(point);
  return p_screen ? p_screen : QGuiApplication::primaryScreen();
}

QSize BestResolution(const EDID& edid, QSize screen_size) {
  const QSize timing(static_cast<int>(edid.GetHorizontalActivePixels()),
                     static_cast<int>(edid.GetVerticalActivePixels()));
  // isEmpty is true as soon as one side is zero or less, so an EDID that yields 1920 by 0 counts
  // as no timing and the screen's own size is used.
  return timing.isEmpty() ? screen_size : timing;
}

}  // namespace

PatternDialog::PatternDialog(std::shared_ptr<MonitorManager> p_monitor_manager)
    : p_monitor_manager_(std::move(p_monitor_manager)), pattern_color_(kWindowGrey) {
  ui_.setupUi(this);
  // The message stays hidden until ShowFormMessage, and the two buttons until
  // DrawUniformityPosition calls for them.
  ui_.widget_form_message->hide();
  ui_.pushbutton_measure->hide();
  ui_.pushbutton_previous->hide();
  if (RGBcube::IsAvailable()) {
    p_rgb_cube_ = new RGBcube(kCubeRect, ui_.widget_top, kCubesPerEdge, kCubeRefreshMs);
  }

  connect(ui_.pushbutton_measure, &QPushButton::clicked, this,
          &PatternDialog::click_pushbutton_uniformity_measure);
  connect(ui_.pushbutton_cancel_calibration, &QPushButton::clicked, this,
          &PatternDialog::click_pushbutton_cancel_calibration);
  connect(ui_.pushbutton_previous, &QPushButton::clicked, this,
          &PatternDialog::click_pushbutton_uniformity_previous);
  // Connects on_form_message_next_button_clicked, which is found by the button's object name, so
  // renaming either one silently breaks the link. The click_ slots do not follow that naming
  // pattern and are connected by hand above.
  QMetaObject::connectSlotsByName(this);
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
}

bool PatternDialog::Init(int& best_resolution_x, int& best_resolution_y, InstName inst_name, int x,
                         int y, int width, int height) {
  p_monitor_manager_->EnableColorCalFunctioner();
  // The middle decides for a window that spans two monitors: x = 1800 with a width of 1000 gives
  // 2300, which is on the second of two 1920 pixel screens side by side.
  QScreen* p_screen = ScreenAt({x + width / 2, y + height / 2});
  // Must come before the steps below, which take the resolution's fallback, the image size and the
  // outline's size from screen_rect_.
  MoveToScreen(p_screen);

  EDID edid;
  p_monitor_manager_->GetCurrentMonitorEDID(edid);
  const QSize resolution = BestResolution(edid, screen_rect_.size());
  best_resolution_x = resolution.width();
  best_resolution_y = resolution.height();
  image_size_cm_ =
      PatternLayout::ImageSize({edid.GetMaxHorizontalImageSize(), edid.GetMaxVerticalImageSize()},
                               p_screen->physicalSize(), screen_rect_.size());

  inst_name_ = inst_name;
  QString picture;
  // Reads inst_name_ and image_size_cm_, so both are set above. The size is kept for PlaceSensor,
  // which runs later for each position.
  GetColorSensorPixel(color_sensor_size_.rwidth(), color_sensor_size_.rheight(), picture,
                      screen_rect_.size());
  if (!picture.isEmpty()) ui_.label_colorsensor->setPixmap(QPixmap(picture));

  // The white outline would not show on the patch that a cancelled run may have left.
  pattern_color_ = kWindowGrey;
  SetCubeColor(kWindowGrey);
  if (p_rgb_cube_) p_rgb_cube_->DisableReflash();
  SetProgressMessage(tr("Calibration information"), 0);
  ui_.pushbutton_measure->hide();
  ui_.pushbutton_previous->hide();
  // Otherwise PaintGrid would write the last run's luminances into the new run's cells.
  before_uniformity_data_.Clear();
  verify_uniformity_data_.Clear();
  return true;
}

void PatternDialog::MoveToScreen(QScreen* p_screen) {
  screen_rect_ = p_screen->geometry();
  setGeometry(screen_rect_);
  // A window goes full screen on the screen of its native window, which winId makes.
  winId();
  windowHandle()->setScreen(p_screen);
}

// Only the pixel size comes from the caller; the instrument and the image's size in centimetres
// are those that Init stored.
void PatternDialog::GetColorSensorPixel(int& width, int& height, QString& image_path,
                                        QSize screen_size) const {
  if (const auto picture =
          PatternLayout::SensorPictureOf(inst_name_, screen_size, image_size_cm_)) {
    width = picture->size.width();
    height = picture->size.height();
    image_path = picture->path;
  } else {
    qWarning() << "No such colorimeter:" << static_cast<int>(inst_name_);
  }
  qDebug() << "Color sensor image path:" << image_path;
}

// A grid of one cell makes the cell as large as the screen. Cancel is hidden while the sensor is
// being placed, and FinishPositioning brings it back.
void PatternDialog::ShowForCalibration() {
  is_uniformity_ = false;
  PlaceSensor(PatternLayout::kWholeScreen, {});
  ui_.pushbutton_cancel_calibration->hide();
  SetColorSensorVisible(true);
  showFullScreen();
}

// Runs an event loop of its own, so other slots, closeEvent among them, can run before it returns.
// Both connections have the loop as their context and end with it.
bool PatternDialog::ShowFormMessage() {
  // A hidden window gets no click and no further hiding, so nothing here would end the loop.
  if (isHidden()) return false;
  QWidget* p_message = ui_.widget_form_message;
  p_message->move(0, (screen_rect_.height() - p_message->height()) / 2);
  p_message->show();

  // Any other end of the loop, such as the program's, gives another code.
  constexpr int kPlaced = 1;
  QEventLoop loop;
  connect(ui_.form_message_next_button, &QPushButton::clicked, &loop, [&] { loop.exit(kPlaced); });
  // quit ends the loop with code 0, which differs from kPlaced. Closing the window hides it in
  // closeEvent and so arrives here as false.
  connect(windowHandle(), &QWindow::visibleChanged, &loop, &QEventLoop::quit);
  const bool is_placed = loop.exec() == kPlaced;
  p_message->hide();
  return is_placed;
}

void PatternDialog::FinishPositioning() {
  is_uniformity_ = false;
  ui_.pushbutton_cancel_calibration->show();
  SetColorSensorVisible(false);
}

void PatternDialog::CloseDialog() {
  hide();
  // Takes away only the full-screen flag and leaves other states, such as minimised, as they were.
  setWindowState(windowState() & ~Qt::WindowFullScreen);
}

// The colour is stored before the outline is hidden, because that last call repaints and would
// otherwise show the old patch.
void PatternDialog::SetColor(const QColor& color) {
  pattern_color_ = color;
  SetCubeColor(color);
  SetColorSensorVisible(false);
}

void PatternDialog::SetColorSensorVisible(bool is_visible) {
  ui_.label_colorsensor->setVisible(is_visible);
  Present();
}

void PatternDialog::SetProgressMessage(const QString& message, int progress_value) {
  ui_.label_calibration->setText(TranslateProgress(message));
  ui_.progressBar_calibration->setValue(progress_value);
  // Shows the text and the bar at once, even while the caller is busy. It also delivers waiting
  // clicks, so the slot behind Cancel may run before this returns.
  QCoreApplication::processEvents();
}

void PatternDialog::DrawUniformityPosition(UniformityPosition position, UniformityMode mode) {
  if (mode == UniformityMode::Off) {
    is_uniformity_ = false;
    SetColorSensorVisible(false);
    return;
  }
  const QSize grid(GetUniformityColumnCount(mode), GetUniformityRowCount(mode));
  // Leaves before any member changes, so the grid shown so far stays valid. An empty grid must not
  // be stored, since placing and painting divide by its sides.
  if (grid.isEmpty()) {
    qWarning() << "No such uniformity style:" << static_cast<int>(mode);
    return;
  }
  is_uniformity_ = true;
  uniformity_style_ = mode;
  grid_ = grid;
  uniformity_positions_ = GetUniformityPositions(mode);
  PlaceSensor(grid, position);

  const bool is_closing = position.order == UniformityPosition::kClosingOrder;
  // Undoes WithdrawPositionButtons, which disabled both buttons when the last position was
  // answered.
  ui_.pushbutton_measure->setEnabled(true);
  ui_.pushbutton_measure->setVisible(!is_closing);
  ui_.pushbutton_previous->setEnabled(true);
  // The first position, with order 0, has nothing before it, so it offers Cancel, as does the
  // closing one. Orders in between offer Previous.
  ShowPreviousInPlaceOfCancel(position.order != 0 && !is_closing);
  SetColorSensorVisible(true);
}

void PatternDialog::ShowPreviousButton(bool is_show) {
  ShowPreviousInPlaceOfCancel(is_show);
  Present();
}

// The outline's rectangle is computed first because the status panel has to step aside for it.
void PatternDialog::PlaceSensor(QSize grid, const UniformityPosition& position) {
  const QSize screen_size = screen_rect_.size();
  const QRect sensor = PatternLayout::SensorRect(screen_size, grid, position.column, position.row,
                                                 color_sensor_size_);
  ui_.label_colorsensor->setGeometry(sensor);
  ui_.widget_top->setGeometry(PatternLayout::StatusPanelRect(screen_size, ui_.widget_top->size(),
                                                             position.upper_part == 1, sensor));
  Platform::AnnounceSensorOutline(
      this, sensor.topLeft() + QPoint(sensor.width() / 2, sensor.height() / 2));
}

void PatternDialog::ShowPreviousInPlaceOfCancel(bool is_previous) {
  // Previous takes over Cancel's rectangle, which is why just one of the two may be visible at a
  // time.
  ui_.pushbutton_previous->setGeometry(ui_.pushbutton_cancel_calibration->geometry());
  ui_.pushbutton_previous->setVisible(is_previous);
  ui_.pushbutton_cancel_calibration->setVisible(!is_previous);
}

void PatternDialog::SetCubeColor(const QColor& color) {
  // The cube takes fractions from 0 to 1: the window's grey of 100 becomes about 0.39.
  if (p_rgb_cube_) p_rgb_cube_->SetSpecifiedColor(color.redF(), color.greenF(), color.blueF());
}

void PatternDialog::Present() {
  // Calls paintEvent before returning, where update would only queue it. On a hidden window it
  // paints nothing.
  repaint();
  // Delivers the pending events and waits until the X server has drawn all that it was sent: most
  // instruments measure at once.
  QGuiApplication::sync();
}

bool PatternDialog::IsOnScreen() const {
  // The order matters: once the window has been shown it has a native window, so windowHandle is
  // not null when the last test is reached.
  return isVisible() && !isMinimized() && windowHandle()->isExposed();
}

// A position is answered once. A second click would answer the next position before that is shown,
// and have it measured with the sensor still in this cell.
void PatternDialog::WithdrawPositionButtons() const {
  for (QPushButton* p_button : {ui_.pushbutton_measure, ui_.pushbutton_previous}) {
    p_button->setEnabled(false);
    p_button->hide();
  }
}

void PatternDialog::click_pushbutton_uniformity_measure() {
  // Comes before the repaint because Present delivers pending events, and a second click waiting
  // among them must find the button disabled.
  WithdrawPositionButtons();
  SetColorSensorVisible(false);
  // Sent last, when the outline is off the screen, so that a receiver may measure at once.
  emit SignalSetResume(true);
}

void PatternDialog::click_pushbutton_cancel_calibration() { emit SignalCalibrationCancel(); }

void PatternDialog::click_pushbutton_uniformity_previous() {
  WithdrawPositionButtons();
  emit SignalPrevious();
}

void PatternDialog::on_form_message_next_button_clicked(bool /*is_checked*/) {
  ui_.widget_form_message->hide();
}

void PatternDialog::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui_.retranslateUi(this);
}

// A run must not go on without its patches. The window is only hidden: it is the last one on the
// screen, and closing it would end the program.
void PatternDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Hiding the window also ends a wait in ShowFormMessage.
  CloseDialog();
  emit SignalCalibrationCancel();
}

void PatternDialog::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), pattern_color_);
  if (is_uniformity_) PaintGrid(painter);
}

void PatternDialog::PaintGrid(QPainter& painter) const {
  const QSize screen_size = screen_rect_.size();
  painter.setPen(QColor(Theme::kAccent));
  painter.drawLines(PatternLayout::GridLines(screen_size, grid_));

  // Whole pixels per cell, with the remainder dropped: 1920 over 7 columns gives 274, so the text
  // of column 6 starts at 1644 + 10 = 1654.
  const QSize cell(screen_size.width() / grid_.width(), screen_size.height() / grid_.height());
  const PatternLayout::CellText text =
      PatternLayout::CellTextOf(uniformity_style_, screen_size, cell.height(), logicalDpiX());
  painter.setPen(Qt::white);
  painter.setFont(text.font);
  const auto write = [&](const UniformityResultData& data, const QString& caption, int offset) {
    const auto& measured = data.fogra_measure_data_vector_;
    // The result at index i belongs to the position at index i. The smaller count is the limit, so
    // a run that is still in progress fills just its first cells.
    for (std::size_t i = 0; i < std::min(measured.size(), uniformity_positions_.size()); ++i) {
      // A position without a reading gets no text; front would have no element to return.
      if (measured[i].measure_contexts.empty()) continue;
      const QPoint corner(uniformity_positions_[i].column * cell.width() + kCellTextIndent,
                          uniformity_positions_[i].row * cell.height() + offset);
      const double luminance = measured[i].measure_contexts.front().xyz.Y;
      // By the baseline, which the taller Japanese font would otherwise push onto the grid line.
      painter.drawText(corner + QPoint(0, painter.fontMetrics().ascent()),
                       caption + QString::number(luminance, 'f', 2) + " nits");
    }
  };
  write(before_uniformity_data_, tr("Before : "), text.before_offset);
  write(verify_uniformity_data_, tr("Verify : "), text.verify_offset);
}

#include "Pellucor/Dialog/FormLoading.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "Pellucor/Dialog/PageParts.h"

namespace {

// Rounds the painted card and also sets the side margins of the bottom strip. The style sheet of
// that strip repeats the radius as 15px, so both must change together.
constexpr int kCornerRadius = 15;

}  // namespace

void FormLoadingUi::setupUi(QWidget* window) {
  Form::Configure(window, "Form", Form::Fixed(789, 496));
  Form::SetScaledPicture(Form::Place<QLabel>(window, "label_maker_mark", {646, 62, 90, 69}),
                         ":/Image/03_Standard_V_Colors.png");
  Form::Place<QLabel>(window, "label_Project", {128, 180, 537, 156})
      ->setPixmap(QPixmap(":/Image/Pellucor logo_BB.png"));
  label_status = Form::Place<QLabel>(window, "label_status", {120, 384, 541, 41},
                                     R"(font: 24px "Calibri"; color: #333333;)");
  label_status->setText(QCoreApplication::translate("Form", "Loading....."));

  // The strip is 788 wide and ends at 434 + 61 = 495, which matches the card that paintEvent draws
  // one pixel smaller than the 789 x 496 window.
  auto* frame = Form::Place<QFrame>(window, "frame", {0, 434, 788, 61},
                                    "background: #F7F7F7; border-bottom-left-radius: 15px;"
                                    "border-bottom-right-radius: 15px;");
  auto* column = Form::Column(frame, "verticalLayout", {kCornerRadius, 2, kCornerRadius, 2}, 3);
  auto* address =
      Form::Add<QLabel>(column, "label", {}, R"(font: bold 24px "Calibri"; color: #333333;)");
  address->setText(PELLUCOR_HOME_PAGE_URL);
  address->setHidden(address->text().isEmpty());
  label_2 = Form::Add<QLabel>(column, "label_2", Form::AtLeast(555, 23),
                              R"(font: 10pt "Calibri"; color: #333333;)");
  for (QLabel* label : {label_status, address, label_2}) label->setAlignment(Qt::AlignCenter);
  retranslateUi(window);
}

// The status stays: the language is set in the middle of the start-up.
void FormLoadingUi::retranslateUi(QWidget* window) const {
  window->setWindowTitle(QCoreApplication::translate("Form", "Form"));
  label_2->setText(PageParts::CopyrightLine());
}

FormLoading::FormLoading(QWidget* parent)
    : QMainWindow(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint) {
  ui_.setupUi(this);
  const QRect area = QGuiApplication::screens().first()->availableGeometry();
  // The origin of the area is added because a task bar at the left or top moves it away from zero.
  // With an area of 1920 x 1040 at (0, 0), the card goes to (565, 272).
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  setWindowIcon(QIcon(Theme::kWindowIcon));
  // Lets the desktop show through outside the rounded corners. It has to be set before the window
  // is shown.
  setAttribute(Qt::WA_TranslucentBackground);
  show();
}

// Handlers of other pending events can run inside this call, so the caller must be in a state that
// allows it.
void FormLoading::SetProgressText(const QString& text) {
  ui_.label_status->setText(text);
  // Unlike one turn of the event loop, this also fetches the X server's first request to paint.
  QGuiApplication::sync();
}

// The ground is painted here, and the child widgets are drawn over it afterwards.
void FormLoading::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), kCornerRadius, kCornerRadius);
  QMainWindow::paintEvent(event);
}

void FormLoading::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui_.retranslateUi(this);
}

/*
 * Builds the landing window from top to bottom: logo header, white middle part, dark band. Each
 * mode is described by a constant from which AddMode makes an icon button and a caption button
 * below it. setupUi keeps the pointers that are needed later and ends with retranslateUi, which
 * can then run again whenever the language changes.
 */
#include "Pellucor/Dialog/SelectDialogUi.h"

#include <QCoreApplication>

#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/StyleMethods.h"
#include "Pellucor/UiComponent/UiAddressTable.h"

namespace {

// Once the indicator is styled, Qt no longer draws its own check mark, so the checked state needs
// a picture.
constexpr char kCheckBoxSheet[] = R"(
    QCheckBox {font: 16px "Calibri"; color: #333; spacing: 6px;}
    QCheckBox::indicator {width: 14px; height: 14px; border: 1px solid #333;}
    QCheckBox::indicator:checked {image: url(:/Image/Icon_Check.png);})";

// The pictures are read by position in AddModeButton: normal, hovered, clicked. A swapped pair
// compiles but shows the wrong state.
struct Mode {
  int id;
  const char* name;
  const char* layout_name;
  PerState<const char*> pictures;
};

constexpr Mode kBasic{
    1,
    "basic",
    "verticalLayout_3",
    {":/Image/Icon_Basic Mode_W_landing.png", ":/Image/Icon_Basic Mode_B_landing.png",
     ":/Image/Icon_Basic Mode_WB_landing.png"}};
constexpr Mode kAdvanced{
    2,
    "advanced",
    "verticalLayout_2",
    {":/Image/Icon_Advanced Mode_W_landing.png", ":/Image/Icon_Advanced Mode_B_landing.png",
     ":/Image/Icon_Advanced Mode_WB_landing.png"}};

template <typename Button, typename Method>
Button* AddModeButton(QBoxLayout* column, const Mode& mode, const char* kind, Form::Limits limits) {
  // The two-argument arg() fills both places at once: "basic" and "icon" give
  // pushbutton_basic_icon.
  auto* button =
      Form::Add<Button>(column, QString("pushbutton_%1_%2").arg(mode.name, kind), limits);
  // Keeps the button out of the Tab order and stops a click from moving the focus to it.
  button->setFocusPolicy(Qt::NoFocus);
  // The icon and the caption of one mode carry the same id, 1 for basic and 2 for advanced.
  button->setProperty(kIdProperty, mode.id);
  button->method_ = MakeMethod<Method>(button);
  button->method_->normal_value_ = mode.pictures[0];
  button->method_->hovered_value_ = mode.pictures[1];
  button->method_->clicked_value_ = mode.pictures[2];
  // Comes last, since the normal value must be set before it can be applied.
  button->method_->ApplyNormal();
  return button;
}

SelectDialogUi::ModeButtons AddMode(QBoxLayout* row, const Mode& mode) {
  auto* block =
      Form::Add<QWidget>(row, QString("widget_%1_mode").arg(mode.name), Form::Height(145));
  auto* column = Form::Column(block, mode.layout_name);
  auto* icon = AddModeButton<TrackedIconButton, SelectedIconButtonMethod>(
      column, mode, "icon", {{110, 110}, {Form::kUnlimited, 110}});
  Form::AddStretch(column, 20, 40);
  // The caption is created only here, after the stretch, because the order of adding is the order
  // on screen.
  return {icon, AddModeButton<TrackedTextButton, SelectedTextButtonMethod>(column, mode, "text",
                                                                           Form::AtLeast(0, 20))};
}

}  // namespace

void SelectDialogUi::setupUi(QWidget* window) {
  Form::Configure(window, "widget_pellucor_select");
  window->resize(1024, 768);
  auto* column = Form::Column(window, "verticalLayout");
  PageParts::AddLogoHeader(column);
  // Added between the header and the band to get its place in the window; its contents can follow
  // later without moving it.
  auto* middle = Form::Column(
      Form::Add<QWidget>(column, "widget_middle", {}, Theme::Background(Theme::kWhite)),
      "verticalLayout_4", Form::kDefaultMargins, Form::kDefault);
  PageParts::AddBand(column, "widget_bottom", 16, Theme::kDark);

  Form::AddStretch(middle, 20, 141);
  auto* modes = PageParts::AddRow(middle, "widget_select_block", "horizontalLayout_2", {}, {}, 0);
  // Equal stretches at both ends keep the two modes centred, with the fixed gap between them.
  Form::AddStretch(modes, 40, 20);
  basic = AddMode(modes, kBasic);
  Form::AddGap(modes, 100, 20);
  advanced = AddMode(modes, kAdvanced);
  Form::AddStretch(modes, 40, 20);

  Form::AddStretch(middle, 20, 142);
  auto* skip = PageParts::AddRow(middle, "widget_skip_option", "horizontalLayout_3", {}, {}, 0);
  Form::AddStretch(skip, 321, 20);
  checkbox_skip_option =
      Form::Add<QCheckBox>(skip, "checkbox_skip_option", Form::AtLeast(0, 20), kCheckBoxSheet);
  Form::AddStretch(skip, 320, 20);
  Form::AddStretch(middle, 20, 141);
  // Must stay behind the creation of both captions and the check box, whose pointers it
  // dereferences.
  retranslateUi(window);
}

void SelectDialogUi::retranslateUi(QWidget* window) const {
  // An empty title would show the program's name.
  window->setWindowTitle(" ");
  // The context string is part of the lookup key. If it differs from the one in the translation
  // files, translate() returns the English text.
  basic.text->setText(QCoreApplication::translate("widget_pellucor_select", "Basic mode"));
  advanced.text->setText(QCoreApplication::translate("widget_pellucor_select", "Advanced mode"));
  checkbox_skip_option->setText(QCoreApplication::translate(
      "widget_pellucor_select", "Skip this page and jump to selected mode next time."));
}

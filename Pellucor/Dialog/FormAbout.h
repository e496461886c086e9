// The about and preferences page. The start page and the start-up check are stored as they change;
// the language applies at once, but only OK stores it.
#pragma once

#include <QDialog>
#include <memory>

#include "Pellucor/Dialog/FormAboutUi.h"
#include "Pellucor/UiComponent/MethodBase.h"

class Setting;

class FormAbout : public QDialog {
  Q_OBJECT

 public:
  explicit FormAbout(std::shared_ptr<Setting> setting, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void on_pushbutton_check_for_update_clicked();
  void on_pushbutton_ok_small_clicked();
  void on_checkbox_version_stateChanged(int state);
  void on_combobox_select_page_currentIndexChanged(int index);
  void on_combobox_select_language_currentIndexChanged(int index);
  void pushbutton_ok_small_hoverEnter() { ShowOkPicture(MethodType::Hovered); }
  void pushbutton_ok_small_hoverLeave() { ShowOkPicture(MethodType::Normal); }
  void pushbutton_ok_small_pressed() { ShowOkPicture(MethodType::Clicked); }

 private:
  void InitUi();
  void ShowOkPicture(MethodType state) const;
  [[nodiscard]] QString SelectedQmFile() const;

  FormAboutUi ui_;
  std::shared_ptr<Setting> setting_;
};

// The device-selection page of the advanced window's form.
#pragma once

class QBoxLayout;
class QLabel;
class QWidget;

struct DevicePageUi {
  QWidget* widget_monitor_menu = nullptr;
  QWidget* widget_colorimeter_menu = nullptr;
  QLabel* label_colorimeter_picture = nullptr;

 protected:
  void SetUpDevicePage(QWidget* page);

 private:
  void AddMonitorBlock(QBoxLayout* column);
  void AddInstrumentBlock(QBoxLayout* column);
};

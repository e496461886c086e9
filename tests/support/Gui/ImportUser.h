// Plays the user at the import page while it lives: chooses a slot and clicks Yes.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

class ImportUser {
 public:
  // `before_yes` happens while the page waits.
  explicit ImportUser(
      const QString& slot, std::function<void()> before_yes = [] {}) {
    QObject::connect(&timer_, &QTimer::timeout, [this, slot, before_yes = std::move(before_yes)] {
      const QWidget* p_page = QApplication::activeModalWidget();
      if (p_page == nullptr || !p_page->inherits("FormImportPage")) return;
      ++page_count_;
      p_page->findChild<QComboBox*>("combobox_import_cal")->setCurrentText(slot);
      before_yes();
      p_page->findChild<QPushButton*>("pushbutton_import_yes")->click();
    });
    timer_.start(5);
  }

  // How often the page has opened.
  [[nodiscard]] int PageCount() const { return page_count_; }

 private:
  QTimer timer_;
  int page_count_ = 0;
};

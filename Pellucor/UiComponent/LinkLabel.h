// The maker's logo in a window's header; a click opens the maker's home page in the browser.
#pragma once

#include <QLabel>
#include <QUrl>

class LinkLabel : public QLabel {
 public:
  // Leads to the home page set at build time.
  explicit LinkLabel(QWidget* parent = nullptr);
  // With an empty address a click does nothing, and the pointer does not offer one.
  LinkLabel(QWidget* parent, QUrl address);

 protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QUrl address_;
  bool pressed_ = false;
};

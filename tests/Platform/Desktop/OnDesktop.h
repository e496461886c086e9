// Fixtures that run the desktop back-end against a real X server.
#pragma once

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QStringList>
#include <optional>

#include "Platform/ColorManagement.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Displays.h"
#include "tests/support/VirtualScreen.h"

// Runs a program to its end and gives its output; a failure fails the test.
QByteArray RunTool(const QString& program, const QStringList& arguments);

// A property of the root window, as the program xprop reads it; empty when it is not there.
QByteArray RootProperty(const QString& name);

// Xvfb, whose one output is called "screen".
class OnDesktop : public testing::Test {
 protected:
  void SetUp() override;
  void StartDesktop();

  static std::shared_ptr<Platform::Displays> Displays() { return Platform::DisplaysSeam().Get(); }
  static std::shared_ptr<Platform::ColorManagement> Colors() {
    return Platform::ColorManagementSeam().Get();
  }
  // Installs a real profile of this name from the package colord-data, and gives its new path.
  static QString InstallProfile(const QString& name);

  std::optional<VirtualScreen> server_;
  int argument_count_ = 0;
  std::optional<QGuiApplication> application_;
  std::optional<Platform::Desktop> desktop_;
};

// Xorg with the outputs "DUMMY0", the primary one, and "DUMMY1" to its right.
class OnTwoOutputs : public OnDesktop {
 protected:
  void SetUp() override;
};

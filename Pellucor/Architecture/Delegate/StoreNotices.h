// Telling the user, once, that a file holding their own work was found damaged or unreadable,
// what was kept of it and where the damaged file was set aside.
#pragma once

#include <QString>

#include "Calibration/Record/CalibrationRecordTool.h"

class CalibrationDataCenter;
class QWidget;

// The texts, apart from the boxes, so that a test can read them.
[[nodiscard]] QString HistoryRepairText(const CalibrationRecordTool::IndexRepair& repair);

// Shows what the history and the target store have not told yet, in one box each.
void ShowStoreNotices(QWidget* parent, CalibrationDataCenter& targets);
void ShowHistoryNotice(QWidget* parent);
void ShowCustomTargetNotice(QWidget* parent, CalibrationDataCenter& targets);

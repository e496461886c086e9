// The HTML report of a result: one table row for each patch.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "Pellucor/Dialog/Result/DeltaEStatistics.h"

enum ReportColumns : int { kXyzColumns = 1, kLabColumns = 2 };

// `columns` and `delta_e_formats` are sets of ReportColumns and of DeltaEFormat flags.
[[nodiscard]] QString BuildDeltaEReportHtml(const std::vector<ResultData>& results, int columns,
                                            int delta_e_formats);

// The patch with its levels truncated to eight bits, as the patch window showed it.
[[nodiscard]] QColor PatchColor(const RGBPattern& patch);

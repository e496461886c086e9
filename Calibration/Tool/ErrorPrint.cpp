/*
 * Writes one trace line labelled with ErrorPrint itself, so only `function_name` tells which call
 * failed.
 */
#include "Calibration/Tool/ErrorPrint.h"

#include <system_error>

#include "Calibration/Tool/Logger.h"

namespace Tool {

void ErrorPrint(std::string_view function_name, std::int32_t error_code) {
  LOG_LINE(function_name, " failed with error ", error_code, ": ",
           std::generic_category().message(error_code));
}

}  // namespace Tool

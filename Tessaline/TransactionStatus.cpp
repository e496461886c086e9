/*
 * Translates the record of a failed transaction, or a status of the bridge, into a public error
 * code. The stage selects a table and the step recorded for that stage selects the row.
 */
#include "Tessaline/TransactionStatus.h"

namespace Tessaline {
namespace {

using TessalineI2CEnum::ErrorCode;
using enum TessalineI2CEnum::ErrorCode;

struct StepCode {
  ErrorCode code;
  bool is_wait = false;  // then the wait step is added to the code
};

// Indexed by ReadStep and WriteStep.
constexpr StepCode kReadCodes[] = {
    {READ_WAIT_WRITABLE_ADDRESS_READ, true},
    {READ_WAIT_READABLE_ADDRESS_READ, true},
    {READ_POINTER_WRITE_FAILED},
    {READ_ADDRESS_READ_FAILED},
    {READ_FORCE_READ_FAILED},
    {READ_RESPONSE_TIMEOUT},
    {READ_ATTEMPTS_EXHAUSTED},
    {MAILBOX_OUT_OF_STEP},
};
// Rows must stay in the order of the WriteStep enumerators, since the step is used as the index.
constexpr StepCode kWriteCodes[] = {
    {WRITE_WAIT_WRITABLE_ADDRESS_READ, true},
    {WRITE_POINTER_WRITE_FAILED},
    {WRITE_WAIT_VALUE_ADDRESS_READ, true},
    {WRITE_VALUE_WRITE_FAILED},
    {WRITE_POINTER_ATTEMPTS_EXHAUSTED},
    {WRITE_OUTCOME_UNKNOWN},
    {MAILBOX_OUT_OF_STEP},
};
constexpr StepCode kStatusCodes[] = {{STATUS_READ_FAILED}, {STATUS_READ_FAILED_OTHER}};

ErrorCode CodeOf(std::span<const StepCode> codes, const StepStatus& status) {
  // Checked before indexing, so a step without a row gives NO_ERROR.
  if (status.step >= codes.size()) return NO_ERROR;
  const auto [code, is_wait] = codes[status.step];
  if (!is_wait) return code;
  // Relies on the three codes of a wait being consecutive, in WaitStep order: 15 for a write wait
  // plus kTimedOut, 2, gives 17, WRITE_WAIT_WRITABLE_OTHER.
  return status.wait_step <= WaitStep::kTimedOut ? static_cast<ErrorCode>(code + status.wait_step)
                                                 : NO_ERROR;
}

}  // namespace

// Reads only the steps of the current stage, because the others may still hold values from earlier
// operations.
ErrorCode ToErrorCode(const TransactionStatus& record) {
  switch (record.stage) {
    case Stage::kNotOpen:
      return DEVICE_NOT_OPENED;
    case Stage::kFieldNotWritable:
      return FIELD_NOT_WRITABLE;
    case Stage::kFieldNotReadable:
      return FIELD_NOT_READABLE;
    case Stage::kRead:
      return CodeOf(kReadCodes, record.read);
    case Stage::kWrite:
      return CodeOf(kWriteCodes, record.write);
    case Stage::kStatusRead:
      return CodeOf(kStatusCodes, {.step = record.status_step});
    default:
      return NO_ERROR;
  }
}

ErrorCode ToErrorCode(BridgeStatus status) {
  switch (status) {
    case HID_SMBUS_DEVICE_NOT_FOUND:
      return BRIDGE_DEVICE_NOT_FOUND;
    case HID_SMBUS_INVALID_DEVICE_OBJECT:
      return BRIDGE_INVALID_DEVICE_OBJECT;
    case HID_SMBUS_INVALID_PARAMETER:
      return BRIDGE_INVALID_PARAMETER;
    default:
      return NO_ERROR;
  }
}

}  // namespace Tessaline

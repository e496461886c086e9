// Where a transaction with the sensor failed, and the public error code for that.
#pragma once

#include <cstdint>

#include "Tessaline/HidSmbus.h"
#include "Tessaline/TessalineI2CEnum.h"

namespace Tessaline {

enum class Stage : uint32_t {
  kNotOpen,
  kFieldNotWritable,
  kFieldNotReadable,
  kRead,
  kWrite,
  kStatusRead,
  kNoFailure = 0xFFFFFFFF,
};

namespace ReadStep {
enum : uint32_t {
  kWaitWritable,
  kWaitReadable,
  kPointerWrite,
  kAddressRead,
  kForceRead,
  kTimedOut,
  kAttemptsExhausted,
  kOutOfStep,
};
}

namespace WriteStep {
enum : uint32_t {
  kWaitWritable,
  kPointerWrite,
  kWaitForValue,
  kValueWrite,
  kAttemptsExhausted,
  kOutcomeUnknown,
  kOutOfStep,
};
}

namespace WaitStep {
enum : uint32_t { kAddressRead, kForceRead, kTimedOut };
}

struct StepStatus {
  uint32_t step = 0;
  uint32_t wait_step = 0;  // counts only when `step` is a wait
};

// Operations write single words into it and never clear it.
struct TransactionStatus {
  Stage stage = Stage::kNoFailure;
  StepStatus read;
  StepStatus write;
  uint32_t status_step = 0;

  // Notes the stage and gives the result of a failed operation.
  bool Fail(Stage failed) {
    stage = failed;
    return false;
  }
};

TessalineI2CEnum::ErrorCode ToErrorCode(const TransactionStatus& record);
// Only three of the bridge's failures have a code; the others give NO_ERROR.
TessalineI2CEnum::ErrorCode ToErrorCode(BridgeStatus status);

}  // namespace Tessaline

// The field selectors, field values, error codes and time-out block of TessalineI2C.
#pragma once

#include <cstdint>

namespace TessalineI2CEnum {

// The fields of the configuration register.
enum class Configuration : int32_t { FRST, DATA_RDY, MeasurementMode, Gain, INT, SRST };

// The fields of the LED configuration register.
enum class LEDConfig : int32_t {
  EnableLED_IND,
  LED_IND_CURRENT_LIMIT,
  EnableLED_DRV,
  LED_DRV_CURRENT_LIMIT,
  READ_ERR,
};

enum BitEnable : uint8_t { Disable, Enable };

// Writing MODE_ONE_SHOT starts one measurement.
enum MeasurementMode : uint8_t { MODE_0, MODE_1, MODE_2, MODE_ONE_SHOT };

enum GAIN : uint8_t { GAIN_1X, GAIN_3_7X, GAIN_16X, GAIN_64X };

enum LED_IND_Current_Limit : uint8_t { IND_LIMIT_0, IND_LIMIT_1, IND_LIMIT_2, IND_LIMIT_3 };
enum LED_DRV_Current_Limit : uint8_t { DRV_LIMIT_0, DRV_LIMIT_1, DRV_LIMIT_2, DRV_LIMIT_3 };

// The step at which an operation failed. Each wait for the sensor has three codes: its two bridge
// requests, and "other" for a sensor that did not become ready within `timeout_us`.
enum ErrorCode : int32_t {
  NO_ERROR = 0,
  DEVICE_NOT_OPENED = 1,
  FIELD_NOT_WRITABLE = 2,
  FIELD_NOT_READABLE = 3,
  READ_WAIT_WRITABLE_ADDRESS_READ = 4,
  READ_WAIT_WRITABLE_FORCE_READ = 5,
  READ_WAIT_WRITABLE_OTHER = 6,
  READ_WAIT_READABLE_ADDRESS_READ = 7,
  READ_WAIT_READABLE_FORCE_READ = 8,
  READ_WAIT_READABLE_OTHER = 9,
  READ_POINTER_WRITE_FAILED = 10,
  READ_ADDRESS_READ_FAILED = 11,
  READ_FORCE_READ_FAILED = 12,
  READ_RESPONSE_TIMEOUT = 13,
  READ_ATTEMPTS_EXHAUSTED = 14,
  WRITE_WAIT_WRITABLE_ADDRESS_READ = 15,
  WRITE_WAIT_WRITABLE_FORCE_READ = 16,
  WRITE_WAIT_WRITABLE_OTHER = 17,
  WRITE_POINTER_WRITE_FAILED = 18,
  WRITE_WAIT_VALUE_ADDRESS_READ = 19,
  WRITE_WAIT_VALUE_FORCE_READ = 20,
  WRITE_WAIT_VALUE_OTHER = 21,
  WRITE_VALUE_WRITE_FAILED = 22,
  WRITE_POINTER_ATTEMPTS_EXHAUSTED = 23,
  STATUS_READ_FAILED = 24,
  STATUS_READ_FAILED_OTHER = 25,
  BRIDGE_DEVICE_NOT_FOUND = 26,
  BRIDGE_INVALID_DEVICE_OBJECT = 27,
  BRIDGE_INVALID_PARAMETER = 28,
  // A write broke off where the sensor may or may not have taken it, and the mailbox could not be
  // brought back to where the host knows what the sensor holds. Read the value back, or write it
  // again, once the sensor answers; unplugging the sensor also brings its mailbox back.
  WRITE_OUTCOME_UNKNOWN = 29,
  // Nothing was sent: the mailbox is still out of step after a write whose outcome is unknown.
  MAILBOX_OUT_OF_STEP = 30,
};

// Paces every transaction. Durations are in microseconds.
struct _TimeoutSetting {  // NOLINT(bugprone-reserved-identifier): part of the exported interface
  uint32_t timeout_us = 10'000'000;          // bounds each wait for a ready state
  bool check_ready_first = false;            // wait for write-ready before the first frame
  uint32_t response_timeout_us = 1'000'000;  // the bridge's, kept in whole milliseconds
  uint32_t ready_delay_us = 100;
  uint32_t write_delay_us = 100;
  uint32_t address_read_delay_us = 100;
  uint32_t force_read_delay_us = 100;
  uint32_t read_response_delay_us = 100;
  uint32_t poll_interval_us = 1000;
  uint32_t write_attempts = 10;
  uint32_t read_attempts = 10;
  uint32_t fetch_delay_us = 70'000;  // between forcing a data byte and fetching it

  bool operator==(const _TimeoutSetting&) const = default;
};

}  // namespace TessalineI2CEnum

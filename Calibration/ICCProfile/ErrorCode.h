// The outcome of reading, changing or writing an ICC profile.
#pragma once

enum class ErrorCode {
  Success = 0,
  TagTypeNotAllowed = 17,  // The profile's version does not allow this type of data in this tag.
  CannotOpenFile = 49,
  ProfileIdMismatch = 50,  // The stored profile ID is not the MD5 digest of the file.
  InvalidProfile = 51,     // Damaged on reading; empty or not encodable on writing.
  CannotWriteFile = 52,
};

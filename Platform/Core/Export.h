// Marks what the shared part of the platform layer exports.
#pragma once

#define PLATFORM_CORE_EXPORT __attribute__((visibility("default")))

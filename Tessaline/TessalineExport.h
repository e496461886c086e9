// Marks what the shared library exports; everything else in it is hidden.
#pragma once

#define TESSALINE_EXPORT __attribute__((visibility("default")))

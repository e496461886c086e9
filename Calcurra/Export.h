// Marks the classes that the library exports; every other symbol is hidden. They all live in the
// inline namespace TlCalcurra, so that a program's own classes of the same names cannot replace
// them.
#pragma once

#define TL_CALCURRA_API __attribute__((visibility("default")))

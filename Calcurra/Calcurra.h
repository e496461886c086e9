// Facts about the library itself.
#pragma once

#include "Calcurra/Export.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API Calcurra {
 public:
  // Writes major, minor, patch and build number into an array of at least four ints.
  static void Version(int* numbers);
};

}  // namespace TlCalcurra

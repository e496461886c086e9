/*
 * Copies the version macro's numbers into the caller's array, whose length is not checked.
 */
#include "Calcurra/Calcurra.h"

#include <algorithm>
#include <array>

inline namespace TlCalcurra {

void Calcurra::Version(int* numbers) {
  std::ranges::copy(std::array{TL_CALCURRA_VERSION_NUMBERS}, numbers);
}

}  // namespace TlCalcurra

/*
 * Holds a fixed map from entry number to XYZ white point, built on first use and read through At.
 */
#include "Calibration/Color/WhitePointTable.h"

#include "Calibration/Color/TableEntry.h"

WhitePointTable::WhitePointTable()
    : entries_{
          {kA, {1.0985, 1.0, 0.35585}},
          {kB, {0.99072, 1.0, 0.85223}},
          {kC, {0.98074, 1.0, 1.18232}},
          {kD50, {0.96422, 1.0, 0.82521}},
          {kIccD50, {0.9642, 1.0, 0.8249}},
          {kD55, {0.95682, 1.0, 0.92149}},
          {kDci, {0.89459, 1.0, 0.95442}},
          {kD65, {0.95047, 1.0, 1.08883}},
          {kD75, {0.94972, 1.0, 1.22638}},
          {k9300K, {0.95299, 1.0, 1.41274}},
          {kE, {1.0, 1.0, 1.0}},
          {kF2, {0.99186, 1.0, 0.67393}},
          {kF7, {0.95041, 1.0, 1.08747}},
          {kF11, {1.00962, 1.0, 0.6435}},
      } {}

const WhitePointTable& WhitePointTable::Instance() {
  // Allocated once and not deleted, so the reference stays valid even while other static objects
  // are destroyed at exit.
  static const WhitePointTable* const p_table = new WhitePointTable;
  return *p_table;
}

TL::XYZ WhitePointTable::At(int entry) const { return TableEntry(entries_, entry); }

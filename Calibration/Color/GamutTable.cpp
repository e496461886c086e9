/*
 * Holds the standard colour spaces in a map that is filled once, on the first call of Instance,
 * and then only read. The constructor takes two whites from WhitePointTable, pairs them with the
 * constants below through MakeGamut, and At hands out copies. Entries may share primaries and
 * differ just in white or curve.
 */
#include "Calibration/Color/GamutTable.h"

#include "Calibration/Color/TableEntry.h"
#include "Calibration/Color/WhitePointTable.h"

namespace {

struct Primaries {
  TL::XYZ red;
  TL::XYZ green;
  TL::XYZ blue;
};

constexpr Primaries kAdobeRgbPrimaries{{0.576669043, 0.297344975, 0.027031361},
                                       {0.185558238, 0.627363566, 0.070688853},
                                       {0.188228646, 0.075291458, 0.991337537}};
constexpr Primaries kP3Primaries{{0.486570949, 0.228974564, 0.0},
                                 {0.265667693, 0.691738522, 0.045113382},
                                 {0.198217285, 0.079286914, 1.043944369}};
constexpr Primaries kP3DciPrimaries{{0.47493801, 0.22350024, 0.0},
                                    {0.295666193, 0.769847824, 0.050207467},
                                    {0.183803092, 0.073521237, 0.968029615}};
constexpr Primaries kEbuPrimaries{{0.430553813, 0.22200431, 0.02018221},
                                  {0.341549804, 0.706654766, 0.129553374},
                                  {0.17835231, 0.071340924, 0.939322167}};
constexpr Primaries kRec709Primaries{{0.4124564, 0.2126729, 0.0193339},
                                     {0.3575761, 0.7151522, 0.119192},
                                     {0.1804375, 0.072175, 0.9503041}};
constexpr Primaries kRec2020Primaries{{0.636958048, 0.262700212, 0.0},
                                      {0.144616904, 0.677998072, 0.028072693},
                                      {0.168844781, 0.059289007, 1.060985058}};
constexpr Primaries kSmpteCPrimaries{{0.3935891, 0.2124132, 0.0187423},
                                     {0.3652497, 0.7010437, 0.1119313},
                                     {0.1916313, 0.0865432, 0.9581563}};

// Adobe RGB defines its white by the chromaticity (0.3127, 0.3290), a little off the tabulated D65.
constexpr TL::XYZ kAdobeRgbWhite{0.9504559270516716, 1.0, 1.0890577507598784};

Gamut MakeGamut(const Primaries& primaries, const TL::XYZ& white, int curve_type, double exponent) {
  return {primaries.red, primaries.green, primaries.blue, white,
          GammaValue::Formula(curve_type, exponent)};
}

}  // namespace

GamutTable::GamutTable() {
  const TL::XYZ d65 = WhitePointTable::Instance().At(WhitePointTable::kD65);
  const TL::XYZ dci = WhitePointTable::Instance().At(WhitePointTable::kDci);
  // The 2.2 beside kRec709 and kSrgb is stored and takes part in equality, but it does not shape
  // the curve: GetExponent gives 0 for those types. The Adobe RGB exponent 563/256 is exactly
  // 2.19921875. kP3Dci reuses the primaries of kP3D65, which add up to about (0.9505, 1, 1.0891)
  // and not to the DCI white, so matrix mode 1 ignores that white while mode 0 rescales to it.
  entries_ = {
      {kAdobeRgb, MakeGamut(kAdobeRgbPrimaries, kAdobeRgbWhite, GammaValue::kPower, 563.0 / 256.0)},
      {kP3D65, MakeGamut(kP3Primaries, d65, GammaValue::kPower, 2.6)},
      {kP3Dci, MakeGamut(kP3Primaries, dci, GammaValue::kPower, 2.6)},
      {kP3DciNormalized, MakeGamut(kP3DciPrimaries, dci, GammaValue::kPower, 2.2)},
      {kEbu, MakeGamut(kEbuPrimaries, d65, GammaValue::kPower, 2.35)},
      {kRec709, MakeGamut(kRec709Primaries, d65, GammaValue::kRec709, 2.2)},
      {kRec2020, MakeGamut(kRec2020Primaries, d65, GammaValue::kRec709, 2.2)},
      {kSmpteC, MakeGamut(kSmpteCPrimaries, d65, GammaValue::kPower, 2.2)},
      {kSrgb, MakeGamut(kRec709Primaries, d65, GammaValue::kSrgb, 2.2)},
  };
}

const GamutTable& GamutTable::Instance() {
  // The table is never deleted, so references to it stay valid even while other static objects are
  // being destroyed. Initialising a local static is thread-safe.
  static const GamutTable* const p_table = new GamutTable;
  return *p_table;
}

Gamut GamutTable::At(int entry) const { return TableEntry(entries_, entry); }

// Another project's program, which uses each of the three libraries once.

#include <Calcurra/TlMatrix.h>
#include <Tessaline/TessalineI2C.h>
#include <TlLumidexWheel/TlLumidexWheelFactory.h>

int main() {
  TessalineI2C bridge;
  TlLumidexWheelFactory wheel;
  TlLumidexWheel::Tristimulus light;
  const TlLumidexWheelErrMsg outcome =
      wheel.CalculateTristimulus(light, TlMatrix({{10.0}, {20.0}, {30.0}}), TlMatrix::Identity(3),
                                 /*norm_time=*/16, /*norm_gain=*/1, /*time=*/32, /*gain=*/1);
  std::uint8_t temperature = 0;
  const bool is_right = outcome == TlLumidexWheelErrMsg::Success && light.Y == 10.0F &&
                        !bridge.ReadTemperature(temperature);
  return is_right ? 0 : 1;
}

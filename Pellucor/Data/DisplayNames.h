// The texts under which the windows show the codes stored in a calibration target.
#pragma once

#include <string>

// These two are empty for an unknown code.
[[nodiscard]] std::string ToColorSpaceDisplayName(int gamut_code);
[[nodiscard]] std::string ToWhitePointDisplayName(int white_point_code);

// `gamma_value` is the exponent that goes with the code of a user value.
[[nodiscard]] std::string ToGammaDisplayName(int gamma_code, double gamma_value);

[[nodiscard]] std::string ToLuminanceDisplayName(int luminance);

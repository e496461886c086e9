// Tone curves: a signal level (0 to 1) to linear light (0 to 1) and back. Every curve answers -1
// for an argument outside [0, 1]; only the user-defined curve reads the channel.
#pragma once

#include <utility>

#include "Calibration/Color/GammaValue.h"

class Gamma {
 public:
  Gamma() = default;
  explicit Gamma(GammaValue value) : gamma_value_(std::move(value)) {}
  virtual ~Gamma() = default;

  virtual double Encode(const double& linear, const unsigned int& channel) const = 0;
  virtual double Decode(const double& signal, const unsigned int& channel) const = 0;

  GammaValue GetGammaValue() const { return gamma_value_; }

 protected:
  // Linear, so that a sampled curve agrees with EvaluateToneCurve.
  int interpolation_method_ = 0;
  GammaValue gamma_value_;
};

class ExponentialGamma : public Gamma {
 public:
  explicit ExponentialGamma(GammaValue value) : Gamma(std::move(value)) {}
  double Encode(const double& linear, const unsigned int& channel) const override;
  double Decode(const double& signal, const unsigned int& channel) const override;
};

class Rec709Gamma : public Gamma {
 public:
  explicit Rec709Gamma(GammaValue value) : Gamma(std::move(value)) {}
  double Encode(const double& linear, const unsigned int& channel) const override;
  double Decode(const double& signal, const unsigned int& channel) const override;
};

class sRGBGamma : public Gamma {
 public:
  explicit sRGBGamma(GammaValue value) : Gamma(std::move(value)) {}
  double Encode(const double& linear, const unsigned int& channel) const override;
  double Decode(const double& signal, const unsigned int& channel) const override;
};

// The DICOM PS3.14 grayscale standard display function. Set its range before use.
class DICOMGamma : public Gamma {
 public:
  explicit DICOMGamma(GammaValue value) : Gamma(std::move(value)) {}
  double Encode(const double& linear, const unsigned int& channel) const override;
  double Decode(const double& signal, const unsigned int& channel) const override;

  // Both in cd/m².
  void SetLuminanceRange(const double& maximum, const double& minimum);
  // The JND index of `linear` times the maximum luminance, held within the range.
  double LuminanceToJnd(double linear) const;

 private:
  double MinimumLuminance() const;

  double jnd_maximum_ = 0.0;
  double jnd_minimum_ = 0.0;
  double jnd_difference_ = 0.0;
};

// A curve through sampled points. A channel without samples gives -1.
class UserDefineCurveGamma : public Gamma {
 public:
  explicit UserDefineCurveGamma(GammaValue value) : Gamma(std::move(value)) {}
  double Encode(const double& linear, const unsigned int& channel) const override;
  double Decode(const double& signal, const unsigned int& channel) const override;
};

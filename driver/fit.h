// The fit of a construction's unknown inputs to a measured spectrum: the free inputs, named by
// their machine names, are searched within their ranges for the values whose random-incidence
// absorption (of the given specimen) comes closest to the measured values, in the
// root-mean-square sense over the measured bands. A bounded global search over the whole
// range (DIRECT-L) is followed by a bounded local one from its best point (BOBYQA), both from
// NLopt, with flow resistivities and flow resistances searched on a logarithmic scale; both
// are deterministic, so the same inputs give the same result. The result says how well the
// data determine each input: a 95 % interval from the local curvature of the objective, or
// not at all — when that interval spans the whole range, or when two inputs trade off against
// each other.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculation_results.h"
#include "model/construction.h"
#include "model/measurement.h"
#include "model/units.h"

namespace orvik {

// A free input: its machine name and the range searched, in SI units.
struct FreeInput {
  std::string name;
  double lower = 0;
  double upper = 0;
};

// A free input with the range searched when none is given: flow resistivities and flow
// resistances from a third to three times the construction's value, lengths and masses from
// half to twice it; an end the input does not accept is moved in to the last value it does.
// Nothing when the construction has no such input in use or its value leaves no range (0);
// `problem` then says why, for a person.
std::optional<FreeInput> WithDefaultRange(const Construction& model, std::string_view name,
                                          std::string& problem);

// Why these inputs cannot be fitted to this spectrum, for a person: an unknown name, an input
// the construction does not have in use, one named twice, a range that is empty or reversed,
// an end the input does not accept, no free input, or fewer measured bands than free inputs.
std::optional<std::string> FitRefusal(const Construction& model, const MeasuredSpectrum& measured,
                                      const std::vector<FreeInput>& free);

// The inputs are correlated beyond this, the pair is reported as trading off.
inline constexpr double kTradeOffCorrelation = 0.95;

// A fitted input.
struct FittedInput {
  std::string name;
  UnitKind unit{};
  double start = 0;  // the construction's value, SI
  double value = 0;  // the fitted value
  double lower = 0;  // the range searched
  double upper = 0;
  // The 95 % interval (cut at the range searched); nothing when these data do not determine
  // the input.
  std::optional<std::pair<double, double>> interval;
};

// Two inputs whose effects on the spectrum the data cannot tell apart.
struct TradeOff {
  std::string first;
  std::string second;
  double correlation = 0;
};

// The single-number rating of a spectrum: αw, shape indicators and absorption class.
struct SpectrumRating {
  double alphaW = 0;
  std::string shape;
  char absorptionClass = '-';
};

struct FitResult {
  Construction fitted;              // the start with the fitted values
  std::vector<FittedInput> inputs;  // in the order they were given
  std::vector<TradeOff> tradeOffs;
  double rmsBefore = 0;  // of the construction as it was
  double rmsAfter = 0;
  std::vector<int> bands;         // the measured band indexes
  std::vector<double> residuals;  // per measured band: fitted minus measured
  CalculationResults startResults;
  CalculationResults fittedResults;
  // The measured spectrum's rating, when it has every band from 200 Hz to 5 kHz.
  std::optional<SpectrumRating> measuredRating;
  SpectrumRating fittedRating;
  int evaluations = 0;  // of the construction, the intervals' included
  bool cancelled = false;
};

struct FitControl {
  // Called from the fitting thread every few dozen evaluations with the number so far and
  // the best RMS found.
  std::function<void(int evaluations, double bestRms)> progress;
  // Set from any thread to stop: the fit then returns the best values it has found, marked
  // cancelled, without intervals.
  const std::atomic<bool>* cancel = nullptr;
};

// Fits the free inputs of `start` to `measured`, for the random-incidence absorption of a
// specimen of the given size. Raises std::invalid_argument with FitRefusal's text when that
// refuses.
FitResult Fit(const Construction& start, const MeasuredSpectrum& measured,
              const std::vector<FreeInput>& free, SpecimenSize specimen,
              const FitControl& control = {});

// The rating of a measured spectrum, when it has every band the rating needs (200 Hz to
// 5 kHz).
std::optional<SpectrumRating> RatingOf(const MeasuredSpectrum& measured);

}  // namespace orvik

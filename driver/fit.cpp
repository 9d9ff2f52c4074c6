// The fit of free inputs to a measured spectrum.
#include "fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlopt.hpp>
#include <stdexcept>

#include "calc/errors.h"
#include "calc/ratings.h"
#include "calculation.h"
#include "fit_intervals.h"
#include "model/named_inputs.h"
#include "model/number_text.h"

namespace orvik {
namespace {

// The RMS given to a point whose calculation the division check stops: more than any
// spectrum of absorption coefficients differs from another, so the search moves away.
constexpr double kFailedRms = 10;
// Evaluations per free input of the global stage, and at most of the local one.
constexpr int kGlobalEvaluationsPerInput = 250;
constexpr int kLocalEvaluationsPerInput = 500;
// The local stage stops when a step moves every input by less than this share of its range.
constexpr double kLocalTolerance = 1e-9;
// Step of the finite differences, as a share of each input's range (on its scale).
constexpr double kDifferenceStep = 1e-5;
constexpr int kProgressEvery = 25;
// The bands of the αw rating: 200 Hz to 5 kHz.
constexpr BandRange kAlphaWBands{10, 24};

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  quoted.append(name).append("\"");
  return quoted;
}

std::string Number(double x) {
  return numtext::FormatGeneral(x, 6);
}

// The input of that name among those the construction has in use; its unit is the one of
// this construction's part (a field name may mean another unit in another kind of part).
std::optional<NamedInput> InputOf(const Construction& model, std::string_view name) {
  for (NamedInput& input : NamedInputs(model)) {
    if (input.name == name) return std::move(input);
  }
  return std::nullopt;
}

// Why the construction has no input of that name in use.
std::string MissingInput(std::string_view name) {
  if (!NamedInputUnit(name)) return "there is no input named " + Quoted(name);
  return Quoted(name) + " is not an input of this construction";
}

bool SearchedOnLogScale(UnitKind unit) {
  return unit == UnitKind::FlowResistivity || unit == UnitKind::FlowResistance;
}

// Whether the input accepts a value (the construction is a scratch copy).
bool Accepts(Construction& scratch, std::string_view name, double value) {
  return std::isfinite(value) && !SetNamedValue(scratch, name, value).has_value();
}

// The end of [from, to] nearest `to` that the input accepts, when it accepts `from`: the
// valid range is known only through what SetNamedValue refuses, so that inputs of every kind
// are held to the range of their own table.
double LastAccepted(Construction& scratch, std::string_view name, double from, double to) {
  if (Accepts(scratch, name, to)) return to;
  double good = from;
  double bad = to;
  for (int i = 0; i < 60; ++i) {
    const double middle = good + (bad - good) / 2;
    (Accepts(scratch, name, middle) ? good : bad) = middle;
  }
  return good;
}

// One axis of the search: the coordinate 0 … 1 the algorithms see, and the input's value.
struct Axis {
  double lower = 0;
  double upper = 0;
  bool logarithmic = false;

  double Value(double u) const {
    if (logarithmic) return lower * std::pow(upper / lower, u);
    return lower + u * (upper - lower);
  }
  double Coordinate(double value) const {
    if (logarithmic) return std::log(value / lower) / std::log(upper / lower);
    return (value - lower) / (upper - lower);
  }
};

// The objective: the construction with the free inputs at a point of the unit cube,
// evaluated, compared with the measured bands. It counts the evaluations, remembers the best
// point, reports progress and stops the search when asked to.
class Objective {
 public:
  Objective(const Construction& start, const MeasuredSpectrum& measured,
            const std::vector<FreeInput>& free, SpecimenSize specimen, const FitControl& control)
      : model_(start), specimen_(specimen), control_(control), bands_(measured.Bands()) {
    for (int band : bands_) measured_.push_back(measured.alpha[static_cast<size_t>(band)]);
    for (const FreeInput& input : free) {
      const UnitKind unit = InputOf(start, input.name)->unit;
      axes_.push_back({input.lower, input.upper, SearchedOnLogScale(unit) && input.lower > 0});
      names_.push_back(input.name);
    }
    // A writer may use values stored by inputs listed before it (a slat pitch is the width
    // plus the gap), so the inputs are set in the order the construction lists them.
    const std::vector<NamedInput> listed = NamedInputs(start);
    for (const NamedInput& input : listed) {
      for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == input.name) order_.push_back(i);
      }
    }
    best_.assign(free.size(), 0.0);
  }

  size_t Size() const { return axes_.size(); }
  const Axis& AxisOf(size_t i) const { return axes_[i]; }
  int Evaluations() const { return evaluations_; }
  double BestRms() const { return bestRms_; }
  const std::vector<double>& Best() const { return best_; }
  bool Cancelled() const { return control_.cancel && control_.cancel->load(); }

  // The construction with the free inputs at point u.
  Construction At(const std::vector<double>& u) const {
    Construction model = model_;
    Set(model, u.data());
    return model;
  }

  // The RMS difference at point u.
  double Rms(const double* u) {
    double sum = 0;
    if (!Residuals(u, residuals_, sum)) sum = kFailedRms * kFailedRms * bands_.size();
    const double rms = std::sqrt(sum / static_cast<double>(bands_.size()));
    if (rms < bestRms_) {
      bestRms_ = rms;
      best_.assign(u, u + Size());
    }
    if (control_.progress && evaluations_ % kProgressEvery == 0) {
      control_.progress(evaluations_, bestRms_);
    }
    return rms;
  }

  // The residuals at point u (the calculation minus the measured values) and their sum of
  // squares; false when the division check stopped the calculation.
  bool Residuals(const double* u, std::vector<double>& residuals, double& sumOfSquares) {
    ++evaluations_;
    Set(model_, u);
    try {
      Evaluate(model_, results_, specimen_);
    } catch (const DivisionByZero&) {
      return false;
    }
    residuals.resize(bands_.size());
    sumOfSquares = 0;
    for (size_t k = 0; k < bands_.size(); ++k) {
      residuals[k] = results_.AlphaRandom[static_cast<size_t>(bands_[k])] - measured_[k];
      sumOfSquares += residuals[k] * residuals[k];
    }
    return true;
  }

 private:
  void Set(Construction& model, const double* u) const {
    for (size_t i : order_) SetNamedValue(model, names_[i], axes_[i].Value(u[i]));
  }

  Construction model_;  // the working copy every evaluation sets all free inputs of
  SpecimenSize specimen_;
  const FitControl& control_;
  std::vector<int> bands_;
  std::vector<double> measured_;
  std::vector<Axis> axes_;
  std::vector<std::string> names_;
  std::vector<size_t> order_;
  CalculationResults results_;
  std::vector<double> residuals_;
  int evaluations_ = 0;
  double bestRms_ = std::numeric_limits<double>::infinity();
  std::vector<double> best_;
};

// NLopt's objective; a cancellation ends the search through NLopt's own way to stop.
double NloptObjective(const std::vector<double>& u, std::vector<double>&, void* data) {
  auto* objective = static_cast<Objective*>(data);
  if (objective->Cancelled()) throw nlopt::forced_stop();
  return objective->Rms(u.data());
}

// Runs one stage from `x`; false when it was cancelled. The best point is the objective's,
// whatever the algorithm ends with.
bool RunStage(nlopt::opt& stage, Objective& objective, std::vector<double> x) {
  const size_t n = objective.Size();
  stage.set_lower_bounds(std::vector<double>(n, 0.0));
  stage.set_upper_bounds(std::vector<double>(n, 1.0));
  stage.set_min_objective(NloptObjective, &objective);
  double value = 0;
  try {
    stage.optimize(x, value);
  } catch (const nlopt::forced_stop&) {
    return !objective.Cancelled();
  } catch (const nlopt::roundoff_limited&) {
    // The best point is as good as the calculation's precision lets the search tell.
  }
  return true;
}

// The local algorithm: BOBYQA needs two dimensions at least; one input is searched by
// Nelder–Mead.
nlopt::algorithm LocalAlgorithm(size_t n) {
  return n >= 2 ? nlopt::LN_BOBYQA : nlopt::LN_NELDERMEAD;
}

SpectrumRating RatingOf(const spectrum& alpha) {
  OctSpectra octaves;
  OctaveAverages(alpha, octaves);
  SpectrumRating rating;
  octaves.AlphaW_Evaluate(rating.alphaW, rating.shape, rating.absorptionClass);
  return rating;
}

SpectrumRating RatingOf(const CalculationResults& results) {
  return {results.AlphaWValue, results.ShapeIndicator, results.AbsorptionClass};
}

// The intervals and trade-offs at the best point, from central differences of the residuals
// (one-sided at a bound).
void Determine(Objective& objective, FitResult& result) {
  const size_t n = objective.Size();
  const std::vector<double> best = objective.Best();
  std::vector<std::vector<double>> columns(n);
  std::vector<double> plus, minus;
  double ignored = 0;
  for (size_t i = 0; i < n; ++i) {
    std::vector<double> up = best, down = best;
    up[i] = std::min(1.0, best[i] + kDifferenceStep);
    down[i] = std::max(0.0, best[i] - kDifferenceStep);
    if (!objective.Residuals(up.data(), plus, ignored) ||
        !objective.Residuals(down.data(), minus, ignored)) {
      return;  // no curvature where the calculation stops: nothing is determined
    }
    columns[i].resize(plus.size());
    for (size_t k = 0; k < plus.size(); ++k) {
      columns[i][k] = (plus[k] - minus[k]) / (up[i] - down[i]);
    }
  }
  double sumOfSquares = 0;
  for (double r : result.residuals) sumOfSquares += r * r;
  const IntervalEstimate estimate = EstimateIntervals(columns, sumOfSquares);

  std::vector<bool> tradesOff(n, false);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      const double c = estimate.correlation[i][j];
      if (std::fabs(c) > kTradeOffCorrelation) {
        result.tradeOffs.push_back({result.inputs[i].name, result.inputs[j].name, c});
        tradesOff[i] = tradesOff[j] = true;
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const std::optional<double>& half = estimate.halfWidth[i];
    if (!half || tradesOff[i]) continue;
    const double low = best[i] - *half;
    const double high = best[i] + *half;
    if (low <= 0 && high >= 1) continue;  // the data leave the whole range open
    const Axis& axis = objective.AxisOf(i);
    result.inputs[i].interval =
        std::make_pair(axis.Value(std::max(0.0, low)), axis.Value(std::min(1.0, high)));
  }
}

}  // namespace

std::optional<FreeInput> WithDefaultRange(const Construction& model, std::string_view name,
                                          std::string& problem) {
  const std::optional<NamedInput> input = InputOf(model, name);
  if (!input) {
    problem = MissingInput(name);
    return std::nullopt;
  }
  const double value = input->value;
  if (!(value > 0) || !std::isfinite(value)) {
    problem = Quoted(name) + " is " + Number(value) + ", which gives no range to search; give one";
    return std::nullopt;
  }
  const double factor = SearchedOnLogScale(input->unit) ? 3 : 2;
  Construction scratch = model;
  if (std::optional<std::string> refused = SetNamedValue(scratch, name, value)) {
    problem = Quoted(name) + " is " + Number(value) + ", which it does not accept: " + *refused;
    return std::nullopt;
  }
  return FreeInput{std::string(name), LastAccepted(scratch, name, value, value / factor),
                   LastAccepted(scratch, name, value, value * factor)};
}

std::optional<std::string> FitRefusal(const Construction& model, const MeasuredSpectrum& measured,
                                      const std::vector<FreeInput>& free) {
  if (free.empty()) return std::string("there is no free input to fit");
  Construction scratch = model;
  for (size_t i = 0; i < free.size(); ++i) {
    const FreeInput& input = free[i];
    if (!InputOf(model, input.name)) return MissingInput(input.name);
    for (size_t j = 0; j < i; ++j) {
      if (free[j].name == input.name) return Quoted(input.name) + " is named twice";
    }
    for (const auto& [end, value] : {std::pair{"lower", input.lower}, {"upper", input.upper}}) {
      if (!std::isfinite(value)) {
        return "the " + std::string(end) + " bound of " + Quoted(input.name) + " is not a number";
      }
      if (std::optional<std::string> refused = SetNamedValue(scratch, input.name, value)) {
        return "the " + std::string(end) + " bound of " + Quoted(input.name) + ", " +
               Number(value) + ", is outside its valid range: " + *refused;
      }
    }
    if (!(input.lower < input.upper)) {
      return "the bounds of " + Quoted(input.name) +
             " are reversed or equal: " + Number(input.lower) + " is not below " +
             Number(input.upper);
    }
  }
  const int bands = measured.BandCount();
  if (bands < static_cast<int>(free.size())) {
    return "the measured spectrum has " + std::to_string(bands) + " band" +
           (bands == 1 ? "" : "s") + ", fewer than the " + std::to_string(free.size()) +
           " free inputs";
  }
  return std::nullopt;
}

std::optional<SpectrumRating> RatingOf(const MeasuredSpectrum& measured) {
  if (!measured.Covers(kAlphaWBands)) return std::nullopt;
  return RatingOf(measured.alpha);
}

FitResult Fit(const Construction& start, const MeasuredSpectrum& measured,
              const std::vector<FreeInput>& free, SpecimenSize specimen,
              const FitControl& control) {
  if (std::optional<std::string> refused = FitRefusal(start, measured, free)) {
    throw std::invalid_argument(*refused);
  }
  FitResult result;
  Objective objective(start, measured, free, specimen, control);
  const size_t n = objective.Size();

  // The construction as it is, clamped into the ranges, is the first point.
  std::vector<double> first(n);
  for (size_t i = 0; i < n; ++i) {
    first[i] =
        std::clamp(objective.AxisOf(i).Coordinate(*NamedValue(start, free[i].name)), 0.0, 1.0);
  }
  objective.Rms(first.data());

  nlopt::opt global(nlopt::GN_DIRECT_L, static_cast<unsigned>(n));
  global.set_maxeval(kGlobalEvaluationsPerInput * static_cast<int>(n));
  bool finished = RunStage(global, objective, first);
  if (finished) {
    nlopt::opt local(LocalAlgorithm(n), static_cast<unsigned>(n));
    local.set_maxeval(kLocalEvaluationsPerInput * static_cast<int>(n));
    local.set_xtol_abs(kLocalTolerance);
    local.set_initial_step(0.05);
    finished = RunStage(local, objective, objective.Best());
  }
  result.cancelled = !finished;

  result.fitted = objective.At(objective.Best());
  for (size_t i = 0; i < n; ++i) {
    result.inputs.push_back(
        {free[i].name, InputOf(start, free[i].name)->unit, *NamedValue(start, free[i].name),
         *NamedValue(result.fitted, free[i].name), free[i].lower, free[i].upper, std::nullopt});
  }
  try {
    Evaluate(start, result.startResults, specimen);
    Evaluate(result.fitted, result.fittedResults, specimen);
  } catch (const DivisionByZero&) {
    // Left as far as they came; the RMS values below say what the search saw.
  }
  result.bands = measured.Bands();
  double before = 0, after = 0;
  for (int band : result.bands) {
    const auto b = static_cast<size_t>(band);
    const double residual = result.fittedResults.AlphaRandom[b] - measured.alpha[b];
    const double startResidual = result.startResults.AlphaRandom[b] - measured.alpha[b];
    result.residuals.push_back(residual);
    after += residual * residual;
    before += startResidual * startResidual;
  }
  const auto count = static_cast<double>(result.bands.size());
  result.rmsBefore = std::sqrt(before / count);
  result.rmsAfter = std::sqrt(after / count);
  result.measuredRating = RatingOf(measured);
  result.fittedRating = RatingOf(result.fittedResults);
  if (!result.cancelled) Determine(objective, result);
  result.evaluations = objective.Evaluations();
  return result;
}

}  // namespace orvik

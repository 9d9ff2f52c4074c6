// One point of a sweep or a tolerance run: the construction with some of its inputs set by
// machine name, evaluated, and what is kept of its results — the ratings and octave values the
// window shows, and on request the construction's total depth.
#pragma once

#include <array>
#include <span>
#include <string>

#include "calculation_results.h"
#include "model/construction.h"

namespace orvik {

// The absorption classes from the best to none ('-' is "not classified").
inline constexpr std::array<char, 6> kAbsorptionClasses = {'A', 'B', 'C', 'D', 'E', '-'};
// The index of a class in kAbsorptionClasses; that of '-' for anything else.
int AbsorptionClassIndex(char absorptionClass);

struct PointRatings {
  double alphaW = 0;
  std::array<char, 4> shape{};  // "" or letters of "LMH", zero-terminated
  char absorptionClass = '-';
  double nrc = 0;
  double saa = 0;
  std::array<double, 6> octaves{};  // rounded, 125 Hz to 4 kHz
  double depth = 0;                 // m; only when asked for
  // The calculation stopped with "Division by zero": the numbers are NaN, the class '-'.
  bool stopped = false;
};

// What of a construction's results a point keeps.
void KeepRatings(const CalculationResults& results, PointRatings& out);

// Evaluates points of one construction; one per thread, as it holds the scratch of its
// points. Setting and evaluating allocate nothing.
class PointEvaluator {
 public:
  explicit PointEvaluator(const Construction& base) : base_(base), scratch_(base) {}

  // The base construction with the named inputs set to the values, in order, each as
  // SetNamedValue sets it: the same construction a job file holding those values gives. The
  // names and values have been checked; a value refused all the same is left as it was.
  const Construction& Set(std::span<const std::string> names, std::span<const double> values);
  // Sets the inputs and evaluates. `withDepth` adds the construction's total depth.
  void Evaluate(std::span<const std::string> names, std::span<const double> values,
                PointRatings& out, bool withDepth = false);
  // The results of the last point evaluated (valid unless it stopped).
  const CalculationResults& results() const { return results_; }

 private:
  const Construction& base_;
  Construction scratch_;
  CalculationResults results_;
};

}  // namespace orvik

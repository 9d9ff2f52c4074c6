// Tolerance runs: how a construction's ratings spread when some of its inputs (named by their
// machine names) vary around their values — uniformly within ± an amount, or normally with
// that ± as two standard deviations — in samples drawn from a seeded generator, so that a run
// repeats exactly. The outcome: the probability of each absorption class, the 5 %, 50 % and
// 95 % values of αw, NRC, SAA and the octave values, and on request the 5–95 % band of the
// random-incidence absorption.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/bands.h"
#include "model/construction.h"

namespace orvik {

inline constexpr int kMaxToleranceSamples = 1'000'000;

struct ToleranceRange {
  std::string name;
  // ± this much: a fraction of the input's value when relative (0.2 for 20 %), else SI units.
  double amount = 0;
  bool relative = false;
  // Normal, with ± amount as two standard deviations; uniform otherwise.
  bool normal = false;
};

// Why the tolerances cannot be run on the construction, for a person, or nothing: a name
// that is not an input of the construction or is given twice, an amount that is negative or
// not finite, a number of samples outside 1 to kMaxToleranceSamples.
std::optional<std::string> CheckTolerances(const Construction& base,
                                           std::span<const ToleranceRange> ranges, int samples);

// The inputs' values of every sample, sample after sample (samples × ranges values): drawn in
// turn from a 64-bit Mersenne Twister seeded with `seed`. A value, or a sample as a whole, that
// the window would refuse is drawn again, so the distributions are cut at the valid range.
std::vector<double> DrawToleranceSamples(const Construction& base,
                                         std::span<const ToleranceRange> ranges, int samples,
                                         std::uint64_t seed);

struct Spread {
  double p5 = 0;
  double p50 = 0;
  double p95 = 0;
};

// The smallest of the sorted values at or below which lie at least a fraction p of them (the
// nearest rank, ⌈p·n⌉): always a value that occurred, as ratings come in steps. NaN for none.
double Percentile(std::span<const double> sorted, double p);

struct ToleranceOptions {
  int samples = 2000;
  std::uint64_t seed = 1;
  int threads = 0;  // 0: one per core
  bool withBand = false;
  const std::atomic<bool>* cancel = nullptr;
  // Called from the calling thread now and then with the samples computed so far.
  std::function<void(int done)> progress;
};

struct ToleranceSummary {
  int samples = 0;  // computed (stopped ones not included in what follows)
  int stopped = 0;  // calculations stopped by "Division by zero"
  // By kAbsorptionClasses: 'A' ... 'E', '-'.
  std::array<double, 6> classProbability{};
  Spread alphaW;
  Spread nrc;
  Spread saa;
  std::array<Spread, 6> octaves;  // 125 Hz to 4 kHz, rounded values
  // αw and the octave values are taken as the numbers of two decimals they are shown as (αw
  // is found a hair below its nominal value).
  // With withBand: the 5 % and 95 % values of the random-incidence absorption per band.
  spectrum bandLow{};
  spectrum bandHigh{};
};

// Runs checked tolerances; nothing when cancelled. Samples are drawn before any is computed,
// so the outcome does not depend on the number of threads.
std::optional<ToleranceSummary> RunTolerances(const Construction& base,
                                              std::span<const ToleranceRange> ranges,
                                              const ToleranceOptions& options);

}  // namespace orvik

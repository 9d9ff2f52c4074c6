// Tolerance runs.
#include "tolerance_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "design_point.h"
#include "model/named_inputs.h"
#include "model/parameters.h"
#include "parallel_points.h"

namespace orvik {
namespace {

// A value (or a sample) refused this often in a row is given up for the inputs' own values.
// The own value is valid and lies inside the range drawn from, so this does not happen.
constexpr int kMaxDraws = 1000;

// Uniform and normal deviates written out rather than taken from <random>'s distributions,
// whose algorithms each standard library chooses: the engine's output is fixed by the
// standard, so a seed gives the same samples with every library.
class Deviates {
 public:
  // The same seed gives the same engine outputs and therefore the same deviates.
  explicit Deviates(std::uint64_t seed) : engine_(seed) {}
  // [0, 1), 53 random bits.
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // Standard normal (Box–Muller, one of the pair).
  double Normal() {
    // Taking 1 − Unit() keeps u1 above 0, so log never receives 0.
    const double u1 = 1 - Unit();  // (0, 1]
    const double u2 = Unit();
    // Each call uses two engine outputs and returns only the cosine half of the pair.
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  }

 private:
  std::mt19937_64 engine_;
};

// The half width is either absolute or a fraction of |centre|. For a normal draw it is two
// standard deviations. Example: centre 0.05 with relative 0.2 gives half 0.01, which means uniform
// in [0.04, 0.06) or σ 0.005. A relative range around 0 always returns the centre.
double Draw(Deviates& deviates, const ToleranceRange& range, double centre) {
  const double half = range.relative ? range.amount * std::fabs(centre) : range.amount;
  if (range.normal) return centre + half / 2 * deviates.Normal();
  return centre + half * (2 * deviates.Unit() - 1);
}

// Scans the construction's named inputs for an exact match of the name.
bool Applies(const Construction& model, const std::string& name) {
  for (const NamedInput& input : NamedInputs(model)) {
    if (input.name == name) return true;
  }
  return false;
}

// A rating of steps of 0.05 as the number of two decimals it is shown as.
double Shown(double rating) {
  // Example: 0.7999999 → 79.99999 → 80 → 0.8.
  return std::nearbyint(rating * 100) / 100;
}

// Sorts the caller's vector in place. An empty vector gives NaN for all three values.
Spread SpreadOf(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  return {Percentile(values, 0.05), Percentile(values, 0.50), Percentile(values, 0.95)};
}

}  // namespace

// Checks in order: the name, a duplicate reported at its second occurrence, then the amount. An
// amount of 0 is allowed. The sample count is checked last.
std::optional<std::string> CheckTolerances(const Construction& base,
                                           std::span<const ToleranceRange> ranges, int samples) {
  if (ranges.empty()) return std::string("give at least one tolerance");
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const ToleranceRange& range = ranges[i];
    if (!Applies(base, range.name)) {
      Construction scratch = base;
      // The value 0 is set only to get the message that SetNamedValue gives for an unknown name.
      if (std::optional<std::string> unknown = SetNamedValue(scratch, range.name, 0)) {
        return unknown;
      }
      return "\"" + range.name + "\" is not an input of this construction";
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (ranges[j].name == range.name) return range.name + " has two tolerances";
    }
    if (!std::isfinite(range.amount) || range.amount < 0) {
      return range.name + ": the tolerance must be a number of at least 0";
    }
  }
  if (samples < 1 || samples > kMaxToleranceSamples) {
    return "the number of samples must be 1 to " + std::to_string(kMaxToleranceSamples);
  }
  return std::nullopt;
}

// The ranges must already be checked, because value() on the centre of a missing input throws.
// Each value gets up to kMaxDraws tries and keeps its centre if none is accepted. The whole sample
// then gets up to kMaxDraws tries before it falls back to all centres.
std::vector<double> DrawToleranceSamples(const Construction& base,
                                         std::span<const ToleranceRange> ranges, int samples,
                                         std::uint64_t seed) {
  Deviates deviates(seed);
  std::vector<double> centres;
  for (const ToleranceRange& range : ranges)
    centres.push_back(NamedValue(base, range.name).value());
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(samples) * ranges.size());
  std::vector<double> sample(ranges.size());
  Construction scratch = base;
  for (int s = 0; s < samples; ++s) {
    bool accepted = false;
    for (int attempt = 0; attempt < kMaxDraws && !accepted; ++attempt) {
      // Resetting the copy keeps values from a refused attempt out of the next one.
      scratch = base;
      for (std::size_t k = 0; k < ranges.size(); ++k) {
        sample[k] = centres[k];
        for (int draw = 0; draw < kMaxDraws; ++draw) {
          const double v = Draw(deviates, ranges[k], centres[k]);
          // An empty result from SetNamedValue means the value was accepted.
          if (!SetNamedValue(scratch, ranges[k].name, v)) {
            sample[k] = v;
            break;
          }
        }
      }
      accepted = !FirstRefusal(scratch);
    }
    if (!accepted) sample = centres;
    // Samples are stored row after row: sample s, range k is at s·ranges + k.
    values.insert(values.end(), sample.begin(), sample.end());
  }
  return values;
}

// Nearest rank. Example with 10 values: p 0.05 → rank 1 → index 0, p 0.5 → 5 → index 4, p 0.95 →
// 9.5 → 10 → index 9. A p of 0 gives rank 0, which is clamped to index 0.
double Percentile(std::span<const double> sorted, double p) {
  if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
  const double rank = std::ceil(p * static_cast<double>(sorted.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

// Needs checked ranges and at least one sample. Samples are drawn serially first, then evaluated
// in parallel, and each point writes only its own slot.
std::optional<ToleranceSummary> RunTolerances(const Construction& base,
                                              std::span<const ToleranceRange> ranges,
                                              const ToleranceOptions& options) {
  const int samples = options.samples;
  const std::size_t n = static_cast<std::size_t>(samples);
  const std::vector<double> values = DrawToleranceSamples(base, ranges, samples, options.seed);
  std::vector<std::string> names;
  for (const ToleranceRange& range : ranges) names.push_back(range.name);

  std::vector<PointRatings> points(n);
  // The spectra are kept only when the band is requested.
  std::vector<spectrum> spectra(options.withBand ? n : 0);
  const int threads = ThreadCountFor(options.threads, n);
  std::vector<PointEvaluator> evaluators(static_cast<std::size_t>(threads), PointEvaluator(base));
  std::atomic<int> done{0};
  const bool complete = ForEachChunk(
      n, threads, 8, options.cancel, [&](int thread, std::size_t begin, std::size_t end) {
        PointEvaluator& evaluator = evaluators[static_cast<std::size_t>(thread)];
        for (std::size_t i = begin; i < end; ++i) {
          evaluator.Evaluate(names, {values.data() + i * names.size(), names.size()}, points[i]);
          if (options.withBand) spectra[i] = evaluator.results().AlphaRandom;
        }
        // now is the total finished across all threads after this chunk. Only thread 0, the
        // calling thread, reports it, so work done by helpers shows up at its next chunk.
        const int now =
            done.fetch_add(static_cast<int>(end - begin)) + static_cast<int>(end - begin);
        if (thread == 0 && options.progress) options.progress(now);
      });
  // A cancelled run returns nothing, even when some samples were computed.
  if (!complete) return std::nullopt;

  ToleranceSummary summary;
  std::vector<double> alphaW, nrc, saa;
  std::array<std::vector<double>, 6> octaves;
  for (const PointRatings& p : points) {
    if (p.stopped) {
      ++summary.stopped;
      continue;
    }
    // The class index is used as a position in the six-entry array.
    summary.classProbability[static_cast<std::size_t>(AbsorptionClassIndex(p.absorptionClass))] +=
        1;
    alphaW.push_back(Shown(p.alphaW));
    nrc.push_back(p.nrc);
    saa.push_back(p.saa);
    for (std::size_t k = 0; k < octaves.size(); ++k) octaves[k].push_back(Shown(p.octaves[k]));
  }
  // Only points that were not stopped count. If all were stopped, the probabilities stay 0 and the
  // spreads are NaN.
  summary.samples = static_cast<int>(alphaW.size());
  for (double& probability : summary.classProbability) {
    probability = summary.samples ? probability / summary.samples : 0;
  }
  summary.alphaW = SpreadOf(alphaW);
  summary.nrc = SpreadOf(nrc);
  summary.saa = SpreadOf(saa);
  for (std::size_t k = 0; k < octaves.size(); ++k) summary.octaves[k] = SpreadOf(octaves[k]);
  if (options.withBand) {
    std::vector<double> band;
    for (int b = 0; b < kBandCount; ++b) {
      band.clear();
      // The band leaves out stopped points, so it covers the same samples as the other spreads.
      for (std::size_t i = 0; i < n; ++i) {
        if (!points[i].stopped) band.push_back(spectra[i][static_cast<std::size_t>(b)]);
      }
      std::sort(band.begin(), band.end());
      summary.bandLow[static_cast<std::size_t>(b)] = Percentile(band, 0.05);
      summary.bandHigh[static_cast<std::size_t>(b)] = Percentile(band, 0.95);
    }
  }
  return summary;
}

}  // namespace orvik

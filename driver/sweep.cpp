// Sweeps over one or two inputs.
#include "sweep.h"

#include <algorithm>
#include <cmath>

#include "model/named_inputs.h"
#include "model/number_text.h"
#include "model/parameters.h"
#include "parallel_points.h"

namespace orvik {
namespace {

// Points handed to a thread at a time: small enough that no thread waits long for the last
// ones of a page.
constexpr std::size_t kChunk = 8;

// Formats a value for the messages below through numtext::AppendShortest.
std::string Number(double x) {
  std::string text;
  numtext::AppendShortest(text, x);
  return text;
}

// Scans the construction's named inputs for an exact match of the name.
bool Applies(const Construction& model, const std::string& name) {
  for (const NamedInput& input : NamedInputs(model)) {
    if (input.name == name) return true;
  }
  return false;
}

// Checks in a fixed order and returns the first problem: the name, then the count, then
// finiteness, then positivity for logarithmic spacing, then each value in turn. Nothing is
// returned when all pass.
std::optional<std::string> AxisProblem(const Construction& base, const SweepAxis& axis) {
  Construction scratch = base;
  if (!Applies(base, axis.name)) {
    // An unknown name is told as setting it tells it; a name setting takes belongs to a part
    // this construction does not have.
    if (std::optional<std::string> unknown = SetNamedValue(scratch, axis.name, 0)) return unknown;
    return "\"" + axis.name + "\" is not an input of this construction";
  }
  if (axis.count < 2) return axis.name + ": give at least 2 values";
  if (!std::isfinite(axis.from) || !std::isfinite(axis.to)) {
    return axis.name + ": the range must be finite";
  }
  // Logarithmic values come from pow(to / from, t), which needs both ends above 0.
  if (axis.logarithmic && !(axis.from > 0 && axis.to > 0)) {
    return axis.name + ": logarithmic spacing needs a range of positive values";
  }
  // Every value of the axis is tried alone on the scratch copy. Each set replaces the previous
  // value of the same input, so the values are checked one at a time and not in combination.
  for (int i = 0; i < axis.count; ++i) {
    const double value = axis.ValueAt(i);
    if (std::optional<std::string> reason = SetNamedValue(scratch, axis.name, value)) {
      return axis.name + " = " + Number(value) + ": " + *reason;
    }
  }
  return std::nullopt;
}

}  // namespace

// The ends are returned as given, so no rounding touches them. Example: from 0.01, to 0.1, count
// 3, i 1 gives t 0.5, which is 0.055 linear or 0.01·10^0.5 ≈ 0.0316 logarithmic.
double SweepAxis::ValueAt(int i) const {
  if (i <= 0) return from;
  if (i >= count - 1) return to;
  const double t = static_cast<double>(i) / (count - 1);
  return logarithmic ? from * std::pow(to / from, t) : from + (to - from) * t;
}

// The result is the product of the counts, with negative counts taken as 0. An empty grid has 0
// points. Example: counts 5 and 4 give 20.
std::size_t SweepGrid::PointCount() const {
  if (axes.empty()) return 0;
  std::size_t n = 1;
  for (const SweepAxis& a : axes) n *= static_cast<std::size_t>(std::max(a.count, 0));
  return n;
}

// Decodes the point in mixed radix from the last axis backwards, so the last axis varies fastest.
// Example: counts 5 and 4 with point 13 give axis 1 → 13 % 4 = 1, leaving 3, then axis 0 → 3,
// since 3·4 + 1 = 13. Every count must be non-zero.
void SweepGrid::IndexesAt(std::size_t point, std::span<int> indexes) const {
  for (std::size_t k = axes.size(); k-- > 0;) {
    const auto count = static_cast<std::size_t>(axes[k].count);
    if (k < indexes.size()) indexes[k] = static_cast<int>(point % count);
    point /= count;
  }
}

// The local index array holds kMaxSweepAxes entries, so the grid may have no more axes than that,
// which CheckSweep ensures.
void SweepGrid::ValuesAt(std::size_t point, std::span<double> values) const {
  int indexes[kMaxSweepAxes] = {};
  IndexesAt(point, indexes);
  for (std::size_t k = 0; k < axes.size() && k < values.size(); ++k) {
    values[k] = axes[k].ValueAt(indexes[k]);
  }
}

std::vector<std::string> SweepGrid::Names() const {
  std::vector<std::string> names;
  for (const SweepAxis& a : axes) names.push_back(a.name);
  return names;
}

// Cheap checks on the axes come first and the point cap second. The joint check over all points
// runs last, on threads.
std::optional<std::string> CheckSweep(const Construction& base, const SweepGrid& grid,
                                      int threads) {
  if (grid.axes.empty() || grid.axes.size() > kMaxSweepAxes) {
    return std::string("a sweep varies one or two inputs");
  }
  if (grid.axes.size() == 2 && grid.axes[0].name == grid.axes[1].name) {
    return grid.axes[0].name + " is varied twice";
  }
  for (const SweepAxis& axis : grid.axes) {
    if (std::optional<std::string> problem = AxisProblem(base, axis)) return problem;
  }
  const std::size_t points = grid.PointCount();
  if (points > kMaxSweepPoints) {
    return "the grid has " + std::to_string(points) + " points; at most " +
           std::to_string(kMaxSweepPoints) + " are computed";
  }

  // Values the window accepts one by one may still be refused together (holes that open more
  // than the sheet): every point is checked, and the first refused is named.
  const std::vector<std::string> names = grid.Names();
  const int n = ThreadCountFor(threads, points);
  // Each thread gets its own copy of the base, chosen by its thread number, so no evaluator is
  // shared between threads.
  std::vector<PointEvaluator> evaluators(static_cast<std::size_t>(n), PointEvaluator(base));
  // The value points means that no point has been refused yet.
  std::atomic<std::size_t> firstRefused{points};
  ForEachChunk(points, n, 256, nullptr, [&](int thread, std::size_t begin, std::size_t end) {
    PointEvaluator& evaluator = evaluators[static_cast<std::size_t>(thread)];
    double values[kMaxSweepAxes];
    // A point beyond the lowest refusal found so far cannot change the answer, so it is skipped.
    for (std::size_t i = begin; i < end && i < firstRefused.load(); ++i) {
      grid.ValuesAt(i, values);
      if (FirstRefusal(evaluator.Set(names, {values, names.size()}))) {
        std::size_t seen = firstRefused.load();
        // Lowers firstRefused to i unless a smaller index is already stored. On failure,
        // compare_exchange_weak reloads seen and the loop retries. Example: if one thread finds
        // 700 and another finds 300, the result is 300 whatever the timing.
        while (i < seen && !firstRefused.compare_exchange_weak(seen, i)) {
        }
        // The return ends this chunk only. Later chunks are still taken, but their points are
        // skipped by the loop condition.
        return;
      }
    }
  });
  if (firstRefused.load() == points) return std::nullopt;
  double values[kMaxSweepAxes];
  grid.ValuesAt(firstRefused.load(), values);
  // The first refused point is rebuilt on a fresh copy of the base to get the field and the
  // reason. Because refusal is dereferenced, the copy must refuse these values just as the
  // evaluator did.
  Construction scratch = base;
  std::string where;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The reason returned here is ignored because each value alone already passed AxisProblem.
    SetNamedValue(scratch, names[k], values[k]);
    where += (k ? ", " : "") + names[k] + " = " + Number(values[k]);
  }
  const std::optional<InputRefusal> refusal = FirstRefusal(scratch);
  // The message looks like "a = 1, b = 2: name of the field: reason".
  return where + ": " + ParameterOf(refusal->field).name + ": " + refusal->reason;
}

// One page buffer is reused for every page. The span given to deliver is overwritten by the next
// page, so deliver must copy anything it keeps.
SweepOutcome RunSweep(
    const Construction& base, const SweepGrid& grid, const SweepOptions& options,
    const std::function<void(std::size_t first, std::span<const PointRatings> points)>& deliver) {
  SweepOutcome outcome;
  const std::size_t points = grid.PointCount();
  const std::size_t pageSize = std::max<std::size_t>(options.pageSize, 1);
  // The thread count is capped by the page size, because a single ForEachChunk never covers more
  // than one page.
  const int threads = ThreadCountFor(options.threads, std::min(points, pageSize));
  const std::vector<std::string> names = grid.Names();
  std::vector<PointEvaluator> evaluators(static_cast<std::size_t>(threads), PointEvaluator(base));
  // An empty grid runs no page and returns an outcome of zeros.
  std::vector<PointRatings> page(std::min(points, pageSize));
  for (std::size_t first = 0; first < points; first += pageSize) {
    // The last page may be short. Example: 10000 points in pages of 4096 give pages of 4096, 4096
    // and 1808.
    const std::size_t size = std::min(pageSize, points - first);
    const bool complete = ForEachChunk(
        size, threads, kChunk, options.cancel, [&](int thread, std::size_t begin, std::size_t end) {
          PointEvaluator& evaluator = evaluators[static_cast<std::size_t>(thread)];
          double values[kMaxSweepAxes];
          for (std::size_t i = begin; i < end; ++i) {
            grid.ValuesAt(first + i, values);
            // page[i] is written by only one thread because the chunks do not overlap.
            evaluator.Evaluate(names, {values, names.size()}, page[i], options.withDepth);
          }
        });
    // A page cut short by the cancel is dropped, so computed counts only the points that were
    // delivered.
    if (!complete) {
      outcome.cancelled = true;
      return outcome;
    }
    for (std::size_t i = 0; i < size; ++i) {
      if (!page[i].stopped) continue;
      // Pages run in order and points are scanned upwards, so the first one recorded is the lowest
      // index.
      if (!outcome.firstStopped) outcome.firstStopped = first + i;
      ++outcome.stopped;
    }
    deliver(first, {page.data(), size});
    outcome.computed += size;
  }
  return outcome;
}

// A stopped point never reaches the target. For a class, a lower index is taken as the better
// class, and the index of '-' (no class) fails.
bool Reaches(const PointRatings& point, const DesignTarget& target) {
  if (point.stopped) return false;
  if (target.absorptionClass) {
    return AbsorptionClassIndex(point.absorptionClass) < AbsorptionClassIndex('-') &&
           AbsorptionClassIndex(point.absorptionClass) <=
               AbsorptionClassIndex(target.absorptionClass);
  }
  // αw is found in steps of 0.05 from above and lands a hair below its nominal value.
  constexpr double kStepTolerance = 1e-6;
  // Example: a target of 0.8 is met by an αw of 0.7999999.
  return point.alphaW + kStepTolerance >= target.alphaW;
}

// Works in one pass. A point replaces the best only if it is shallower by more than kSameDepth, or
// if it is as deep and beats the best αw by more than 1e-6. Otherwise the earlier point stays.
// Example: depths 0.1 and 0.1 with αw 0.85 and 0.9 pick the second.
std::optional<std::size_t> ThinnestReaching(std::span<const PointRatings> points,
                                            const DesignTarget& target) {
  // Depths are sums of the same lengths: points that differ only in other inputs are equally
  // deep to the last digit, or nearly so.
  constexpr double kSameDepth = 1e-12;
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointRatings& p = points[i];
    if (!Reaches(p, target)) continue;
    if (!best) {
      best = i;
      continue;
    }
    const PointRatings& b = points[*best];
    if (p.depth < b.depth - kSameDepth ||
        (std::fabs(p.depth - b.depth) <= kSameDepth && p.alphaW > b.alphaW + 1e-6)) {
      best = i;
    }
  }
  return best;
}

}  // namespace orvik

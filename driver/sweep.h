// Sweeps: a construction computed over a grid of values of one or two of its inputs, named by
// their machine names (SI units) — each axis a number of values from one value to another,
// evenly or geometrically spaced — and the choice, among a sweep's points, of the thinnest one
// that reaches a class or an αw.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "design_point.h"
#include "model/construction.h"

namespace orvik {

inline constexpr std::size_t kMaxSweepPoints = 1'000'000;
inline constexpr std::size_t kMaxSweepAxes = 2;

struct SweepAxis {
  std::string name;
  double from = 0;
  double to = 0;
  int count = 0;  // at least 2
  bool logarithmic = false;

  // Value i of count: from + (to − from)·i/(count − 1), or from·(to/from)^(i/(count − 1))
  // when logarithmic; the first and last are `from` and `to` exactly.
  double ValueAt(int i) const;
};

struct SweepGrid {
  std::vector<SweepAxis> axes;  // one or two; the first varies slowest

  std::size_t PointCount() const;
  // The axes' values at a point, in the order of the axes.
  void ValuesAt(std::size_t point, std::span<double> values) const;
  // The index of each axis's value at a point.
  void IndexesAt(std::size_t point, std::span<int> indexes) const;
  std::vector<std::string> Names() const;
};

// Why the grid cannot be computed for the construction, for a person, or nothing: an axis
// whose name is not an input of the construction, a name given twice, fewer than two values,
// a value that is not finite, logarithmic spacing from or to a value that is not positive, more
// than kMaxSweepPoints points, or a value the window refuses ("inner.thickness = -0.01: cannot
// be negative"), alone or together with the other axis's values. Every point is checked, on
// `threads` threads (0: one per core).
std::optional<std::string> CheckSweep(const Construction& base, const SweepGrid& grid,
                                      int threads = 0);

struct SweepOptions {
  int threads = 0;  // 0: one per core
  // Points handed over at a time; each page's points are computed by all threads.
  std::size_t pageSize = 4096;
  bool withDepth = false;  // fill PointRatings::depth
  const std::atomic<bool>* cancel = nullptr;
};

struct SweepOutcome {
  std::size_t computed = 0;  // points handed over
  std::size_t stopped = 0;   // of them, calculations stopped by "Division by zero"
  std::optional<std::size_t> firstStopped;
  bool cancelled = false;
};

// Computes the points of a checked grid in order, page by page, and hands each page to
// `deliver` (from the calling thread, in order): the index of its first point and the points.
// A cancel stops it after the page being computed, which is not handed over.
SweepOutcome RunSweep(
    const Construction& base, const SweepGrid& grid, const SweepOptions& options,
    const std::function<void(std::size_t first, std::span<const PointRatings> points)>& deliver);

// What a design must reach: a class at least as good as `absorptionClass` ('A' to 'E'), or,
// when that is 0, an αw of at least `alphaW`.
struct DesignTarget {
  char absorptionClass = 0;
  double alphaW = 0;
};
bool Reaches(const PointRatings& point, const DesignTarget& target);

// The point of least depth (PointRatings::depth) among those that reach the target; of points
// equally deep, the one of highest αw, then the first. Nothing when none reaches it.
std::optional<std::size_t> ThinnestReaching(std::span<const PointRatings> points,
                                            const DesignTarget& target);

}  // namespace orvik

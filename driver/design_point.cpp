// Points of sweeps and tolerance runs.
#include "design_point.h"

#include <algorithm>
#include <limits>

#include "calc/errors.h"
#include "calculation.h"
#include "construction_depth.h"
#include "model/named_inputs.h"

namespace orvik {

int AbsorptionClassIndex(char absorptionClass) {
  const auto* it =
      std::find(kAbsorptionClasses.begin(), kAbsorptionClasses.end() - 1, absorptionClass);
  return static_cast<int>(it - kAbsorptionClasses.begin());
}

void KeepRatings(const CalculationResults& r, PointRatings& out) {
  out.alphaW = r.AlphaWValue;
  out.shape = {};
  const std::size_t letters = std::min(r.ShapeIndicator.size(), out.shape.size() - 1);
  std::copy_n(r.ShapeIndicator.begin(), letters, out.shape.begin());
  out.absorptionClass = r.AbsorptionClass;
  out.nrc = r.NRCValue;
  out.saa = r.SAAValue;
  std::size_t i = 0;
  for (int octave : kRatedOctaves) out.octaves[i++] = r.OctaveRounded[octave];
  out.stopped = false;
}

const Construction& PointEvaluator::Set(std::span<const std::string> names,
                                        std::span<const double> values) {
  // From the base each time: a writer may read fields another input wrote (the slat width
  // is stored as the pitch, gap added), so a point must not inherit the last point's values.
  scratch_ = base_;
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    SetNamedValue(scratch_, names[i], values[i]);
  }
  return scratch_;
}

void PointEvaluator::Evaluate(std::span<const std::string> names, std::span<const double> values,
                              PointRatings& out, bool withDepth) {
  Set(names, values);
  try {
    orvik::Evaluate(scratch_, results_);
    KeepRatings(results_, out);
  } catch (const DivisionByZero&) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    out = PointRatings{};
    out.alphaW = out.nrc = out.saa = kNaN;
    out.octaves.fill(kNaN);
    out.stopped = true;
  }
  out.depth = withDepth ? TotalDepth(scratch_) : 0;
}

}  // namespace orvik

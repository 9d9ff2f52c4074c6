// The result of a fit to a measured spectrum as text for a person and as one JSON object.
#pragma once

#include <string>

#include "driver/fit.h"

namespace orvik {

// What was fitted to what, the fitted construction in words, a table of the free inputs (start,
// fitted value, range searched, 95 % interval or "not determined by these data", in SI units),
// the pairs that trade off, the RMS before and after, αw with shape and class measured and
// fitted, the band-by-band residuals and the number of evaluations.
void AppendFitText(std::string& out, const FitResult& fit, const std::string& job,
                   const std::string& measurement);

// One line: {"parameters": {NAME: value, …}, "intervals": {NAME: [lo, hi] | null, …},
// "rms_before", "rms_after", "alpha_w_measured" (null without the bands of the rating),
// "alpha_w_fitted", "class_measured" (null likewise), "class_fitted", "bands_hz",
// "residuals" (fitted minus measured), "trade_offs" ([NAME, NAME, correlation] each),
// "evaluations"}. Values in SI units, numbers as the shortest text that reads back to the
// same double; values JSON has no number for are the strings "NaN", "Infinity", "-Infinity".
void AppendFitJson(std::string& out, const FitResult& fit);

// What a free input the data do not determine shows instead of its interval.
inline constexpr const char* kNotDetermined = "not determined by these data";

}  // namespace orvik

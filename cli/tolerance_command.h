// orvik-calc --tolerance: the probability of each absorption class and the spread of the
// ratings when inputs of a construction vary, as text or JSON.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/tolerance_run.h"
#include "output/result_formats.h"
#include "progress_line.h"

namespace orvik {

// "NAME=P%" (± P per cent of the value) or "NAME=A" (± A in SI units), either followed by
// ":normal" for the normal distribution (":uniform", the default, may be given too), as a
// tolerance, or why it is not one.
std::variant<ToleranceRange, std::string> ParseToleranceRange(std::string_view text);

// Returns the exit status.
int RunToleranceCommand(const Construction& model, const std::vector<std::string>& tolerances,
                        OutputFormat format, const ToleranceOptions& options,
                        ProgressLine& progress, std::ostream& out, std::ostream& err);

}  // namespace orvik

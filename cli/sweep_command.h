// orvik-calc --vary: a sweep over one or two inputs of a construction, written as CSV or JSON
// page by page as the points are computed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/sweep.h"
#include "output/result_formats.h"
#include "progress_line.h"

namespace orvik {

// "NAME=FROM:TO:COUNT[:log]" as an axis, or why it is not one.
std::variant<SweepAxis, std::string> ParseSweepAxis(std::string_view text);

// Returns the exit status.
int RunSweepCommand(const Construction& model, const std::vector<std::string>& vary,
                    OutputFormat format, int threads, ProgressLine& progress, std::ostream& out,
                    std::ostream& err);

}  // namespace orvik

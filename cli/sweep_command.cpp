// orvik-calc --vary.
#include "sweep_command.h"

#include "model/number_text.h"
#include "output/design_formats.h"

namespace orvik {
namespace {

// Splits at every separator and keeps empty fields, so "1::3" gives three parts with an empty
// middle and an empty text gives one empty part. On the last field `end` is npos and substr takes
// the rest of the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// Only the form is checked here. For example, "f=100:2000:20:log" gives name "f", from 100, to
// 2000, count 20 and logarithmic. Every failure returns the same usage text, which quotes the
// whole argument.
std::variant<SweepAxis, std::string> ParseSweepAxis(std::string_view text) {
  const std::string usage = "--vary " + std::string(text) + ": give NAME=FROM:TO:COUNT[:log]";
  const std::size_t equals = text.find('=');
  // A missing '=' or an empty name (as in "=1:2:3") is refused before the fields are split.
  if (equals == std::string_view::npos || equals == 0) return usage;
  SweepAxis axis;
  axis.name = std::string(text.substr(0, equals));
  const std::vector<std::string_view> parts = Split(text.substr(equals + 1), ':');
  // Three fields, or four with "log"; a missing count or a fifth field is refused.
  if (parts.size() < 3 || parts.size() > 4) return usage;
  if (parts.size() == 4) {
    if (parts[3] != "log") return usage;
    axis.logarithmic = true;
  }
  if (!numtext::TryParseReal(parts[0], axis.from) || !numtext::TryParseReal(parts[1], axis.to) ||
      !numtext::TryParseInteger(parts[2], axis.count)) {
    return usage;
  }
  return axis;
}

// Exit status 2 means an argument or the sweep was refused, 3 means some points stopped, and 0
// means all points were computed. With status 3 the rows, including their NaN ratings, have
// already been written.
int RunSweepCommand(const Construction& model, const std::vector<std::string>& vary,
                    OutputFormat format, int threads, ProgressLine& progress, std::ostream& out,
                    std::ostream& err) {
  SweepGrid grid;
  for (const std::string& text : vary) {
    std::variant<SweepAxis, std::string> axis = ParseSweepAxis(text);
    if (const std::string* problem = std::get_if<std::string>(&axis)) {
      err << "orvik-calc: " << *problem << '\n';
      return 2;
    }
    grid.axes.push_back(std::get<SweepAxis>(std::move(axis)));
  }
  // Runs only after every axis has parsed, so a malformed axis is reported before any problem with
  // the sweep as a whole.
  if (std::optional<std::string> problem = CheckSweep(model, grid, threads)) {
    err << "orvik-calc: --vary: " << *problem << '\n';
    return 2;
  }

  const std::vector<std::string> names = grid.Names();
  const std::vector<std::string> keys = SweepJsonKeys(names);
  const std::size_t total = grid.PointCount();
  const CsvDialect dialect;
  const bool json = format == OutputFormat::Json;
  std::string buffer;
  if (json) {
    buffer += "[\n";
  } else {
    AppendSweepCsvHeader(buffer, dialect, names);
  }
  SweepOptions options;
  options.threads = threads;
  const SweepOutcome outcome =
      RunSweep(model, grid, options, [&](std::size_t first, std::span<const PointRatings> points) {
        double values[kMaxSweepAxes];
        for (std::size_t i = 0; i < points.size(); ++i) {
          grid.ValuesAt(first + i, values);
          const std::span<const double> row(values, names.size());
          if (json) {
            AppendSweepJsonObject(buffer, keys, row, points[i]);
            // The comma is decided by the global index, not by the position in the page, so that
            // pages written separately join into one valid array. With total 3, points 0 and 1 end
            // with ",\n" and point 2 with "\n".
            buffer += first + i + 1 < total ? ",\n" : "\n";
          } else {
            AppendSweepCsvRow(buffer, dialect, row, points[i]);
          }
        }
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        progress.Update(first + points.size(), total, "points");
      });
  progress.Finish();
  // CSV has nothing left to add here, so the write below sends an empty buffer.
  if (json) buffer += "]\n";
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  out.flush();
  if (outcome.stopped > 0) {
    double values[kMaxSweepAxes];
    // firstStopped is read only when some point stopped; its axis values locate that point in the
    // message.
    grid.ValuesAt(*outcome.firstStopped, values);
    err << "orvik-calc: --vary: the calculation stopped with \"Division by zero\" at "
        << outcome.stopped << " of " << total << " points, the first at ";
    for (std::size_t k = 0; k < names.size(); ++k) {
      std::string number;
      numtext::AppendShortest(number, values[k]);
      err << (k ? ", " : "") << names[k] << " = " << number;
    }
    err << "; their ratings are NaN\n";
    return 3;
  }
  return 0;
}

}  // namespace orvik

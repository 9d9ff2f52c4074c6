// The test specimen's size.
#include "sample_size.h"

#include <cmath>

#include "number_text.h"

namespace orvik {

// Both limits are inclusive, so 0.1 and 100 pass; a NaN fails both comparisons and is refused.
bool IsValidSpecimenSide(double side) {
  return side >= kMinSpecimenSide && side <= kMaxSpecimenSide;
}

std::string SpecimenSideRefusal() {
  // The limits are formatted from the constants, so the message follows any change to them.
  return "is not a side length from " + numtext::FormatGeneral(kMinSpecimenSide, 15) + " m to " +
         numtext::FormatGeneral(kMaxSpecimenSide, 15) + " m";
}

std::optional<SpecimenSize> ParseSpecimenSize(std::string_view text, std::string& problem) {
  // Only the first "x" or "X" splits the text; everything after it, a further x included, is
  // handed to the second number's parse.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) {
    problem = "'" + std::string(text) + "' is not a specimen size such as 2.4x2.7 (metres)";
    return std::nullopt;
  }
  double sides[2] = {};
  const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    if (!numtext::TryParseReal(parts[i], sides[i], ".", true)) {
      problem = "'" + std::string(text) + "' is not a specimen size such as 2.4x2.7 (metres)";
      return std::nullopt;
    }
    // Each side is checked as soon as it is read, so an out-of-range width is reported even when
    // the length is not a number.
    if (!IsValidSpecimenSide(sides[i])) {
      problem = "specimen side '" + std::string(parts[i]) + "' " + SpecimenSideRefusal();
      return std::nullopt;
    }
  }
  return SpecimenSize{sides[0], sides[1]};
}

}  // namespace orvik

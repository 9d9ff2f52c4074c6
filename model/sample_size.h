// The test specimen whose random-incidence absorption the program predicts: its two side
// lengths, as laid out on the floor of a reverberation room. The standard specimen is
// 3.6 m × 3.6 m; a construction keeps another size only when the user sets one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr double kStandardSpecimenSide = 3.6;  // m

struct SpecimenSize {
  double width = kStandardSpecimenSide;   // m
  double length = kStandardSpecimenSide;  // m

  bool operator==(const SpecimenSize&) const = default;
  bool isStandard() const { return *this == SpecimenSize{}; }
};

// The sides a specimen may have, in metres: from a tenth of a metre (below it the size
// correction has no meaning and gives absorption far above 1) to 100 m (beyond any room).
inline constexpr double kMinSpecimenSide = 0.1;
inline constexpr double kMaxSpecimenSide = 100;

// A side length within those limits.
bool IsValidSpecimenSide(double side);

// Why a side is refused, after the quoted text: "is not a side length from 0.1 m to 100 m".
std::string SpecimenSideRefusal();

// Reads "2.4x2.7" (metres, "." as decimal separator, "x" or "X" between the sides, blanks
// around either number allowed). Nothing when the text is not two numbers or a side is not
// positive and finite; `problem` then says why, for a person.
std::optional<SpecimenSize> ParseSpecimenSize(std::string_view text, std::string& problem);

}  // namespace orvik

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

// A side length the calculation can use: positive and finite.
bool IsValidSpecimenSide(double side);

// Reads "2.4x2.7" (metres, "." as decimal separator, "x" or "X" between the sides, blanks
// around either number allowed). Nothing when the text is not two numbers or a side is not
// positive and finite; `problem` then says why, for a person.
std::optional<SpecimenSize> ParseSpecimenSize(std::string_view text, std::string& problem);

}  // namespace orvik

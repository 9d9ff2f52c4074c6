// Names of parameterised test cases, so that each case is listed and reported by what it
// is ("…/DelanyBazley", "…/SlatsTwoLayersLightWall") instead of by its index or its bytes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/porous_models.h"

namespace orvik::testing {

// A case that carries its own name.
template <class Case>
concept NamedCase = requires(const Case& c) {
  { c.name } -> std::convertible_to<std::string_view>;
};

// A text as a test name: letters, digits and underscores kept, "-" as "Minus", "," as
// "Comma", anything else as "_" ("2.4x-1" gives "2_4xMinus1"); the empty text as "Empty",
// and digits alone after "Digits" ("Digits24"), which would read like a case's index.
inline std::string TestNameOf(std::string_view text) {
  std::string name;
  for (char c : text) {
    // ASCII only, whatever the locale: gtest takes no other characters.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      name += c;
    } else if (c == '-') {
      name += "Minus";
    } else if (c == ',') {
      name += "Comma";
    } else {
      name += '_';
    }
  }
  if (name.empty()) return "Empty";
  if (name.find_first_not_of("0123456789") == std::string::npos) return "Digits" + name;
  return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that are texts.
struct TextName {
  std::string operator()(const ::testing::TestParamInfo<const char*>& info) const {
    return TestNameOf(info.param);
  }
};

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that carry their name.
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(std::string_view(info.param.name));
  }
};

// A failing case prints its name, not its bytes. gtest finds it by argument-dependent
// lookup: a test file whose cases are its own brings it in with `using testing::PrintTo;`
// in the namespace of the case type.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << std::string_view(c.name);
}

// The porous model as a test name: "AllardChampoux", "DelanyBazley", ..., "Miki",
// "JohnsonChampouxAllard".
inline std::string ModelCaseName(TAbsorberModel model) {
  static constexpr std::array<const char*, kLayerModelCount> kNames = {
      "AllardChampoux", "DelanyBazley",           "Mechel",
      "DunnDavey",      "StinsonChampoux",        "Beranek",
      "Rayleigh",       "AllardChampouxModified", "Wassilief",
      "Miki",           "JohnsonChampouxAllard"};
  const int i = static_cast<int>(model);
  return i >= 0 && i < kLayerModelCount ? kNames[static_cast<std::size_t>(i)] : "Unknown";
}

}  // namespace orvik::testing

// The one list of the construction's values that a job file keeps: for each, the element
// that holds it, how it is encoded, and how it is read from and written to a Construction.
// The job-file writer and reader, the unsaved-changes comparison and the tests all walk this
// list, so a value added here is saved, read, compared and tested everywhere.
#pragma once

#include <span>
#include <string>

#include "construction.h"

namespace orvik {

enum class StoredKind {
  Real,     // numtext::XmlFloatToStr
  Boolean,  // "-1" / "0"
  Code,     // the ordinal of an enumeration, 0 to codeCount - 1
};

struct StoredField {
  // Where the value lives: the path of its parent element from the document's root
  // ("Model/facing/slats"; "sample#1" is the "sample" element whose "id" is 1) and its own
  // element's name.
  std::string group;
  std::string element;
  // The name an unreadable value is reported under, when not its element's own
  // ("specimen/width").
  std::string reportedAs;
  StoredKind kind = StoredKind::Real;
  int codeCount = 0;
  double (*get)(const Construction&) = nullptr;
  void (*set)(Construction&, double) = nullptr;
  // Written only when this holds (always when null); the elements of a group that holds
  // none are not written.
  bool (*written)(const Construction&) = nullptr;
  // An element that is absent keeps the value the construction had, unless this is set:
  // then the value becomes this one.
  bool resetWhenAbsent = false;
  double absentValue = 0;
  // A value that only switches a display on: "0" in a file never hides what the user shows.
  bool onlySwitchesOn = false;
  // A value the reader refuses, with the reason after the quoted text (none when null).
  bool (*accepts)(double) = nullptr;
  const char* refusal = nullptr;
};

// Every stored value, in the order of the document.
std::span<const StoredField> StoredFields();

// Whether two constructions hold the same value in every stored field (bit for bit; two
// NaNs are the same) and the same stack of elements (SameStoredLayers).
bool SameStoredFields(const Construction& a, const Construction& b);

}  // namespace orvik

// The words of the one-page report in the program's five languages: the page is in one
// language, the window's (and the command line's, English unless asked for another).
#pragma once

#include <string>

#include "model/orvik_types.h"

namespace orvik {

struct ReportWords {
  const char* heading;  // "Sound Absorption Prediction", followed by the version
  const char* build;    // "Build", followed by the build number
  const char* margin;   // the sentence on the margin of error; "{}" stands for "0.05"
  const char* jobName;  // the header's labels, with their colons
  const char* jobNo;
  const char* date;
  const char* initials;
  const char* fileName;
  const char* notes;
  const char* specimen;   // "random-incidence values predicted for a {} specimen"
  const char* frequency;  // the table's two column titles
  const char* alphaRandom;
  const char* openArea;  // the facing's open area, before its percentage
};

// The words of a language (English for a value outside the five).
const ReportWords& ReportWordsOf(Language language);

// A text with "{}" replaced by `value`.
std::string WithValue(const char* text, const std::string& value);

}  // namespace orvik

// Plain-text job files of earlier program versions (read only). They share the ".abs"
// extension with the XML job files; a version line near the top decides which blocks follow
// and in which units the oldest values are given. The text is Windows-1252.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "construction.h"
#include "job.h"

namespace orvik {

// What the window is told while a legacy file is read, at the moments it must act.
struct LegacyJobEvents {
  std::function<void()> headerRead;  // after the job header and the ten note lines
  std::function<void()> modelRead;   // after the 21 reference values, before the two flags
};

// What the reader found besides the values it stored in the job and the model.
struct LegacyJobResult {
  bool read = false;         // true when the whole file was read
  std::string problem;       // why not, for a person: "line 7: 'abc' is not a number"
  bool versionRead = false;  // line 2 is a version line: the file is a legacy job file
  int version = 0;           // V: major digit × 10 + minor digit
  // False when the absorber line could not be read: the model's absorber is then taPlain
  // and the window shows the first page of both page controls.
  bool absorberLineRead = false;
  int resultsPage = 0;  // page of the results page control the file asks for (0 to 3)
  bool referenceSwitchDown = false;
  bool ratingSwitchDown = false;  // the NRC/alpha_w switch
};

// Reads a legacy job text into the job header and the model. On failure `read` is false and
// `problem` names the line and the offending token or condition; everything stored before
// the failure keeps its new value.
LegacyJobResult ReadLegacyJobText(std::string_view bytes, JobHeader& job, Construction& model,
                                  const LegacyJobEvents& events = {});
// The same from a file; a file that cannot be read fails without changing anything.
LegacyJobResult ReadLegacyJobFile(const std::filesystem::path& file, JobHeader& job,
                                  Construction& model, const LegacyJobEvents& events = {});

// The version line: digit at position 1 × 10 + digit at position 3 ("2.8" gives 28); -1 when
// either is not a digit.
int LegacyVersionNumber(std::string_view line);

}  // namespace orvik

// What the one-page report shows, as plain data: taken from the document and the window by
// the desktop program, or from a job file and its results by the command-line tool. Texts
// are UTF-8 and stand as they are to appear (the inputs as typed, the rating as the rating
// panel shows it); numbers are formatted by the page itself.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bands.h"
#include "calc/layer_stack.h"
#include "driver/calculation_results.h"
#include "model/construction.h"
#include "model/job.h"
#include "model/parameters.h"
#include "model/units.h"
#include "settings/version.h"

namespace orvik {

struct ReportSnapshot {
  // Heading: version ("3.0.4") and build ("1").
  std::string version;
  std::string build;

  // The page's language.
  Language language = Language::English;

  // Job header, the date of printing ("d mmm yy") and the job file's name without its folder
  // (empty for a job never saved). The notes are the header's first lines.
  std::string jobName;
  std::string jobNo;
  std::string initials;
  std::array<std::string, JobHeader::kLineCount> notes;
  std::string date;
  std::string fileName;

  // The construction.
  TAbsorber absorber = TAbsorber::taPlain;
  int perfPattern = 0;  // 0 square, 1 diamond square, 2 diamond rectangle
  bool twoLayers = false;
  bool lightWall = false;
  bool cavityInsulated = false;
  bool porousCloth = false;
  std::array<std::string, kParameterCount> fields;  // the inputs' texts, by Parameter
  double slatOpenArea = 0;                          // open-area fractions of the facings
  double perfOpenArea = 0;
  double slotOpenArea = 0;
  std::string panelMaterial;  // the panel board's name; empty leaves it out
  std::string lengthSuffix = " mm ";
  // The specimen whose random-incidence values the page shows, in metres ("3.6 m x 3.6 m").
  std::string specimen = "3.6 m x 3.6 m";
  std::string surfaceMassSuffix = " kg/m\u00b2";
  // A Layers construction: its stack on its backing, drawn in section with each element's
  // depth ("12.5 mm", empty where it has none), and each element's stored fields with their
  // values in the page's units ("40 mm"; a code as its whole number), from the backing towards
  // the room. The page names them in its language; the backing is the light wall's above.
  struct ElementValues {
    LayerKind kind = LayerKind::Porous;
    std::vector<std::pair<std::string, std::string>> fields;  // field name, value
  };
  LayerStack stack;
  std::vector<std::string> elementDepths;
  std::vector<ElementValues> elements;

  // The rating: NRC, or αw with the caption of the rating panel ("0.65 (H)").
  bool showNRC = false;
  double nrc = 0;
  std::string alphaWCaption;

  // The values and their decimal separator.
  spectrum alphaRandom{};
  OctSpectrum octaveRounded{};
  std::string decimalSeparator = ".";

  const std::string& field(Parameter p) const { return fields[static_cast<size_t>(p)]; }
};

// The caption of the αw rating: the value with 2 decimals and, when there are any, the
// shape indicators in brackets ("0.25 (LM)").
std::string AlphaWCaption(const CalculationResults& results, std::string_view decimalSeparator);

// The job header's texts, as UTF-8.
void SetJobHeader(ReportSnapshot& snapshot, const JobHeader& job);

// A specimen size as the report's notice names it, in the unit system's unit of spans and with
// the decimal separator given: "2.4 m x 2.75 m" (to the millimetre), "7.874 ft x 8.858 ft".
std::string SpecimenText(const SpecimenSize& size, const ConversionState& units,
                         std::string_view decimalSeparator);

// A date as "d mmm yy" with English month names ("5 Jan 26").
std::string EnglishShortDate(int year, unsigned month, unsigned day);

// The report of a computed construction: the inputs are the model's values as the window
// writes them, with the given decimal separator; the header is the job's, the rating αw.
// Date, file name, panel material and the rating shown are left for the caller.
ReportSnapshot SnapshotOf(const Construction& model, const JobHeader& job,
                          const CalculationResults& results, const ConversionState& units,
                          const IVersion& version, std::string_view decimalSeparator = ".");

}  // namespace orvik

// The texts of the fit to a measurement — its menu item, the window's controls and the texts
// it puts together while it runs — in the five languages: a translation table of its own,
// applied with the main tables, the accessible names of its controls, and the words of the
// texts made at run time.
#pragma once

#include <span>

#include "model/orvik_types.h"
#include "translation_tables.h"

namespace orvik::i18n {

std::span<const Entry> FitTable(Language language);
std::span<const AccessibleNameEntry> FitAccessibleNames();

// Texts the window makes at run time (UTF-8); %1, %2, … are filled in.
struct FitWords {
  const char* bands;            // "%1 bands from %2 Hz to %3 Hz"
  const char* noMeasured;       // no reference curve and no file yet
  const char* progress;         // "%1 evaluations, RMS %2"
  const char* finished;         // "%1 evaluations"
  const char* cancelled;        // the fit was cancelled
  const char* notDetermined;    // instead of an interval
  const char* rms;              // "RMS before %1, after %2"
  const char* rating;           // "αw measured: %1; fitted: %2"
  const char* notRated;         // a measurement without the bands of the rating
  const char* absorptionClass;  // "class %1"
  const char* notClassified;
  const char* tradeOff;     // "%1 and %2 trade off (correlation %3): …"
  const char* noFreeInput;  // nothing chosen
  const char* badRange;     // "The range of %1 must be two numbers: '%2' is not one."
  const char* start;        // curve titles
  const char* fitted;
  const char* measured;
  const char* variantPrefix;  // before the name of a fitted construction kept as a variant
};
const FitWords& FitWordsOf(Language language);

}  // namespace orvik::i18n

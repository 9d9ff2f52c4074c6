// The texts of the Explore window — design maps over one or two inputs and tolerance runs —
// in the five languages (UTF-8). The window takes every caption, item and message it shows
// from here; "%1", "%2" stand for the numbers and names put in.
#pragma once

#include "model/orvik_types.h"

namespace orvik::i18n {

struct ExploreWords {
  // The window and its pages.
  const char* title;
  const char* mapPage;
  const char* tolerancePage;
  // Choosing the inputs and what to show.
  const char* firstInput;
  const char* secondInput;
  const char* noInput;  // the second input's item for a map of one input
  const char* from;
  const char* to;
  const char* steps;
  const char* logarithmic;
  const char* show;
  const char* alphaWAndClass;
  const char* alphaAt;  // "α at %1 Hz"
  const char* compute;
  const char* cancel;
  // Progress and outcome of a computation.
  const char* pointsDone;     // "%1 of %2 points"
  const char* pointsTime;     // "%1 points in %2 s"
  const char* cancelledAt;    // "Cancelled after %1 of %2 points"
  const char* hoverHint;      // under the map while no point is under the pointer
  const char* depth;          // the total depth of a construction
  const char* classWord;      // "class", before its letter
  const char* notClassified;  // the class '-'
  const char* current;        // the mark of the construction the map was computed for
  const char* legendClass;    // the title of the map's legend of classes
  // The thinnest construction that reaches a target.
  const char* thinnest;       // the button
  const char* classTarget;    // menu item: "Class %1"
  const char* alphaWTarget;   // menu item
  const char* alphaWPrompt;   // the question for the αw to reach
  const char* thinnestMark;   // the mark's legend entry: "Thinnest for %1"
  const char* thinnestFound;  // "Thinnest for %1: %2 deep"
  const char* noneReaches;    // "No point of the map reaches %1."
  const char* apply;
  const char* exportCsv;
  const char* exportImage;
  // Tolerances.
  const char* input;
  const char* amount;  // the ± column
  const char* unit;
  const char* distribution;
  const char* uniform;
  const char* normal;
  const char* add;
  const char* remove;
  const char* samples;
  const char* seed;
  const char* run;
  const char* samplesDone;  // "%1 of %2 samples"
  const char* probability;  // the bar chart's title
  const char* rating;       // the first column of the table of percentiles
  const char* showBand;     // puts the 5–95 % band on the absorption chart
  const char* clearBand;
  const char* bandCaption;  // the band's legend entry on the absorption chart
};

const ExploreWords& ExploreWordsOf(Language language);

}  // namespace orvik::i18n

// The program-wide objects of a run: application state, version, update settings, file
// locations, configuration and unit conversion state. Created before the main window; they
// live for the whole run.
#pragma once

#include "model/orvik_state.h"
#include "model/units.h"
#include "settings/configuration.h"
#include "settings/file_locations.h"
#include "settings/version.h"

namespace orvik {

struct AppContext {
  TOrvikState state;
  TVersion version;
  UpdateSettings updates;
  TFileLocations locations;
  TConfiguration configuration{state, version, updates, locations};
  ConversionState conversion;
};

}  // namespace orvik

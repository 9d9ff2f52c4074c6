// The program's start-up: application state and configuration, the start-up window, the
// main window and its dialogs, then the event loop.
#pragma once

namespace orvik {

struct AppContext;
class UserDialogs;

// Reads the configuration file into the program-wide objects. A problem with the file is
// reported here, at start, once; the run goes on with the settings it has.
void ReadConfiguration(AppContext& app, UserDialogs& dialogs);

int RunOrvik(int argc, char** argv);

}  // namespace orvik

// The program's start-up: application state and configuration, the start-up window, the
// main window and its dialogs, then the event loop.
#pragma once

namespace orvik {

// The application title, the caption of the program's message boxes.
inline constexpr const char* kApplicationTitle = "Sound Absorption Prediction Software";

int RunOrvik(int argc, char** argv);

}  // namespace orvik

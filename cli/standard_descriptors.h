// The standard descriptors of a process that was started with some of them closed.
#pragma once

namespace orvik {

// Gives each of descriptors 0 to 2 that is closed /dev/null, opened for reading only. Output
// to a closed standard output then fails as it would have (and is reported), and no file
// the tool opens later takes the descriptor's place and receives the results by mistake.
void OccupyClosedStandardDescriptors();

}  // namespace orvik

// Work that runs in a child process of its own, for code that ends the process when memory
// runs out instead of passing the failure on (Qt's PDF engine does: it raises
// std::bad_alloc where nothing can catch it). The child's end tells how the work went, so
// such a failure fails the work and nothing else.
#pragma once

#include <functional>
#include <string>

namespace orvik {

// Runs `work` in a child process and waits for it. Returns when the work ended normally.
// Memory that ran out in the child, caught or not, raises std::bad_alloc here; an exception
// the work raised raises FileWriteError with the exception's message; a child that ended
// otherwise (a signal) raises FileWriteError naming `what` and the signal, and leaves no
// core file. Nothing the child does reaches this process but its files and its messages.
void RunInChildProcess(const std::function<void()>& work, const std::string& what);

}  // namespace orvik

// A progress line on a terminal for the long runs of orvik-calc: shown only once a run has
// taken two seconds, redrawn in place at most a few times a second, and erased at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>

namespace orvik {

class ProgressLine {
 public:
  // `shown`: the stream is a terminal; otherwise nothing is ever written.
  ProgressLine(std::ostream& terminal, bool shown);
  ~ProgressLine() { Finish(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of `total` things (points, samples) computed.
  void Update(std::size_t done, std::size_t total, const char* things);
  // Erases the line, if one was drawn.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& terminal_;
  bool shown_;
  Clock::time_point start_;
  Clock::time_point last_{};
  bool drawn_ = false;
};

}  // namespace orvik

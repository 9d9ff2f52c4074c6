// Progress line.
#include "progress_line.h"

#include <string>

namespace orvik {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(2);
constexpr auto kRedraw = std::chrono::milliseconds(250);

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, bool shown)
    : terminal_(terminal), shown_(shown), start_(Clock::now()) {}

// Nothing is drawn during the first two seconds, then at most every 250 ms; "\r" overwrites the
// previous line. The percentage is integer: 3 of 7 shows 42 %. A total of 0 returns early, before
// any division.
void ProgressLine::Update(std::size_t done, std::size_t total, const char* things) {
  if (!shown_ || total == 0) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < kQuietStart || (drawn_ && now - last_ < kRedraw)) return;
  last_ = now;
  drawn_ = true;
  terminal_ << "\r" << done * 100 / total << " % of " << total << ' ' << things << " computed"
            << std::flush;
}

// Clearing drawn_ means a later Finish, such as the destructor's, writes nothing.
void ProgressLine::Finish() {
  if (!drawn_) return;
  terminal_ << '\r' << std::string(60, ' ') << '\r' << std::flush;
  drawn_ = false;
}

}  // namespace orvik

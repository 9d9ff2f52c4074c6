// Job header copy.
#include "job.h"

namespace orvik {
namespace {

// Keeps the first `max` bytes and copies shorter text unchanged; the texts it cuts are single-byte
// Windows-1252, so each byte is one character.
std::string Cut(const std::string& s, size_t max) {
  return s.size() > max ? s.substr(0, max) : s;
}

}  // namespace

void JobHeader::assign(const JobHeader& aJob) {
  JobNo = Cut(aJob.JobNo, kJobNoMax);
  JobName = Cut(aJob.JobName, kJobNameMax);
  Date = Cut(aJob.Date, kDateMax);
  Initials = Cut(aJob.Initials, kInitialsMax);
  for (size_t i = 0; i < kLineCount; ++i) LegacyLines[i] = Cut(aJob.LegacyLines[i], kLineMax);
  // The notes and captions are UTF-8 without a length limit, so they are copied whole, not cut.
  Notes = aJob.Notes;
  ComparisonCaption = aJob.ComparisonCaption;
  ReferenceCaption = aJob.ReferenceCaption;
}

bool SameStoredFields(const JobHeader& a, const JobHeader& b) {
  return a.JobNo == b.JobNo && a.JobName == b.JobName && a.Initials == b.Initials &&
         a.Notes == b.Notes && a.ComparisonCaption == b.ComparisonCaption &&
         a.ReferenceCaption == b.ReferenceCaption;
}

}  // namespace orvik

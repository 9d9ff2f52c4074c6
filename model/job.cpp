// Job header copy.
#include "job.h"

namespace orvik {
namespace {

std::string Cut(const std::string& s, size_t max) {
  return s.size() > max ? s.substr(0, max) : s;
}

}  // namespace

void TJob::assign(const TJob& aJob) {
  JobNo = Cut(aJob.JobNo, kJobNoMax);
  JobName = Cut(aJob.JobName, kJobNameMax);
  Date = Cut(aJob.Date, kDateMax);
  Initials = Cut(aJob.Initials, kInitialsMax);
  for (size_t i = 0; i < kLineCount; ++i) Lines[i] = Cut(aJob.Lines[i], kLineMax);
  TheLines = aJob.TheLines;
  ComparisonCaption = aJob.ComparisonCaption;
  referenceCaption = aJob.referenceCaption;
}

bool SameStoredFields(const TJob& a, const TJob& b) {
  return a.JobNo == b.JobNo && a.JobName == b.JobName && a.Initials == b.Initials &&
         a.TheLines == b.TheLines && a.ComparisonCaption == b.ComparisonCaption &&
         a.referenceCaption == b.referenceCaption;
}

}  // namespace orvik

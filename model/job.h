// JobHeader: the job header kept with a construction. The job number, name, date, initials and
// the ten legacy note lines are single-byte Windows-1252 text cut to fixed lengths; the
// notes list and the captions are UTF-8 without limit.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace orvik {

struct JobHeader {
  static constexpr size_t kJobNoMax = 40;
  static constexpr size_t kJobNameMax = 50;
  static constexpr size_t kDateMax = 9;
  static constexpr size_t kInitialsMax = 24;
  static constexpr size_t kLineMax = 120;
  static constexpr size_t kLineCount = 10;

  std::string JobNo = " ";                          // Windows-1252
  std::string JobName = " ";                        // Windows-1252
  std::string Date;                                 // Windows-1252; as read from a job file
  std::string Initials = " ";                       // Windows-1252
  std::array<std::string, kLineCount> LegacyLines;  // Windows-1252 notes of the older file formats
  std::vector<std::string> Notes;                   // UTF-8 notes as edited on the Header page
  std::array<std::string, 2> ComparisonCaption;     // UTF-8; [0] is caption 1
  std::array<std::string, 2> ReferenceCaption;      // UTF-8

  // Copies every field; the single-byte texts are cut to their maxima.
  void assign(const JobHeader& aJob);
};

// Whether two headers hold the same texts a user edits and a job file keeps: job number,
// name, initials, notes and captions (not the date of saving or the legacy note lines).
bool SameStoredFields(const JobHeader& a, const JobHeader& b);

}  // namespace orvik

// A measured absorption spectrum, as a laboratory certificate gives it: the random-incidence
// absorption coefficients of a specimen for some or all of the third-octave bands from 50 Hz
// to 5 kHz. It comes from a text file (or text a user pastes) or from the job's reference
// curve; the fit compares a construction with it over the bands it has.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bands.h"

namespace orvik {

struct MeasuredSpectrum {
  spectrum alpha{};                         // by band index; 0 where there is no value
  std::array<bool, kBandCount> measured{};  // the bands that have a value

  // The band indexes that have a value, lowest first.
  std::vector<int> Bands() const;
  int BandCount() const;
  // Whether every band of the range has a value.
  bool Covers(BandRange range) const;
};

// Reads a measured spectrum. Each line is either two numbers — a band's frequency in Hz and
// its α — separated by a tab, a semicolon, a comma or blanks, or one number: then the lines
// are the 21 bands from 50 Hz to 5 kHz in order. Empty lines and lines starting with # are
// skipped. A frequency is a band's when it is within 2 % of its nominal value (so 1995 Hz and
// 3162 Hz, the exact centres, are read as 2000 Hz and 3150 Hz). Where the fields are not
// separated by commas a decimal comma is read too ("100;0,45"). Any subset of the bands from
// 50 Hz to 5 kHz may be given, each at most once. Nothing when the text is not such a
// spectrum; `problem` then says why, naming the line.
std::optional<MeasuredSpectrum> ReadMeasuredSpectrum(std::string_view text, std::string& problem);

// The same for a file; `problem` also says when the file cannot be read.
std::optional<MeasuredSpectrum> ReadMeasuredSpectrumFile(const std::string& path,
                                                         std::string& problem);

// A reference curve as a measured spectrum: its bands from 50 Hz to 5 kHz that have a value.
// A pasted line without a number leaves its band without one, so a certificate that starts at
// 100 Hz, pasted with three empty lines above it, has no value at 50, 63 and 80 Hz.
MeasuredSpectrum MeasuredFromReference(const spectrum& reference);

}  // namespace orvik

// Legacy job file reader: a cursor that reads the text the way the old program's text files
// were read (fixed-width fields, number tokens, line ends), and a reader for each part of the
// file on top of it. Each value is stored as soon as it is read, so a file that fails part
// of the way through leaves what came before it in the job and the model.
#include "legacy_job_file.h"

#include <stdexcept>
#include <vector>

#include "atomic_file.h"
#include "cp1252.h"
#include "number_text.h"
#include "utf8.h"

namespace orvik {
namespace {

// Field widths of the job header line and the note lines.
constexpr size_t kJobNoWidth = 7;
constexpr size_t kJobNameWidth = 20;
constexpr size_t kDateWidth = 9;
constexpr size_t kInitialsWidth = 24;
constexpr size_t kNoteWidth = 120;
static_assert(kJobNoWidth <= JobHeader::kJobNoMax && kJobNameWidth <= JobHeader::kJobNameMax &&
                  kDateWidth <= JobHeader::kDateMax && kInitialsWidth <= JobHeader::kInitialsMax &&
                  kNoteWidth <= JobHeader::kLineMax,
              "a header field of the file is wider than the job keeps");

constexpr int kResultsPageCount = 4;
constexpr double kOldPerfSpacing = 0.05;  // d2 of files that predate the rectangular pattern

// Ends the reading; the message says where and why, for a person.
class LegacyReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string AtLine(int line) {
  return "line " + std::to_string(line) + ": ";
}

// A token or line quoted for a message.
std::string Quoted(std::string_view text) {
  return "'" + Excerpt(Cp1252ToUtf8(text)) + "'";
}

std::string WithoutLeadingBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The position in the text. A line ends at CR LF, LF or CR.
class LegacyText {
 public:
  explicit LegacyText(std::string_view text) : text_(text) {}

  int line() const { return line_; }
  bool AtEnd() const { return pos_ >= text_.size(); }

  // The next n characters of the current line, or fewer when the line ends first; the line
  // end stays.
  std::string_view Chars(size_t n) {
    const size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < n && !IsLineEnd(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // Skips the rest of the current line and its line end.
  void EndOfLine() {
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    SkipLineEnd();
  }

  // The rest of the current line; reading goes on at the next one.
  std::string_view Line() {
    const std::string_view rest = Chars(text_.size());
    EndOfLine();
    return rest;
  }

  // The next token after blanks, tabs and line ends; empty at the end of the text. The
  // blank or line end that ends it stays.
  std::string_view Token() {
    while (pos_ < text_.size()) {
      if (IsBlank(text_[pos_])) {
        ++pos_;
      } else if (IsLineEnd(text_[pos_])) {
        SkipLineEnd();
      } else {
        break;
      }
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  void SkipLineEnd() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
      ++pos_;
    } else {
      return;
    }
    ++line_;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// Numbers as tokens; a token that is not one, or a file that ends where one is expected,
// ends the reading.
class LegacyReader {
 public:
  explicit LegacyReader(std::string_view bytes) : text_(bytes) {}

  LegacyText& text() { return text_; }
  void EndOfLine() { text_.EndOfLine(); }

  double Real() {
    const std::string_view token = NextToken();
    double value = 0;
    if (!numtext::TryParseReal(token, value)) {
      throw LegacyReadError(AtLine(text_.line()) + Quoted(token) + " is not a number");
    }
    return value;
  }

  int Integer() {
    const std::string_view token = NextToken();
    int value = 0;
    if (!numtext::TryParseInteger(token, value)) {
      throw LegacyReadError(AtLine(text_.line()) + Quoted(token) + " is not a whole number");
    }
    return value;
  }

  // A line holding one integer, read as a switch: on only when it is 1.
  bool FlagLine() {
    const bool on = Integer() == 1;
    EndOfLine();
    return on;
  }

 private:
  std::string_view NextToken() {
    const std::string_view token = text_.Token();
    if (token.empty()) {
      throw LegacyReadError(AtLine(text_.line()) + "the file ends where a number is expected");
    }
    return token;
  }

  LegacyText text_;
};

// ---- header and layers -------------------------------------------------------------

// JobHeader.Load2025: the header line, then the ten note lines.
void ReadJobHeader(LegacyText& text, JobHeader& job) {
  job.JobNo = WithoutLeadingBlanks(text.Chars(kJobNoWidth));
  job.JobName = WithoutLeadingBlanks(text.Chars(kJobNameWidth));
  job.Date = std::string(text.Chars(kDateWidth));
  job.Initials = std::string(text.Chars(kInitialsWidth));
  text.EndOfLine();
  std::vector<std::string> notes;
  for (std::string& line : job.LegacyLines) {
    line = std::string(text.Chars(kNoteWidth));
    text.EndOfLine();
    notes.push_back(Cp1252ToUtf8(line));
  }
  job.Notes = std::move(notes);
}

// TModelParameters.Load / Load24: the outer layer's line first.
void ReadSamples(LegacyReader& r, Construction& model, bool millimetres) {
  for (const int index : {1, 0}) {
    const double thickness = r.Real();
    model.SetLayerThickness(index, millimetres ? thickness / 1000 : thickness);
    TModelParameters sample = model.Layer(index);
    sample.R1 = r.Real();
    model.SetLayer(index, sample);
    r.EndOfLine();
  }
}

struct AbsorberLine {
  bool read = false;
  TAbsorber absorber = TAbsorber::taPlain;
  int resultsPage = 0;
};

// A line that cannot be read does not stop the reading: the file opens as a plain absorber.
// After a token that is not a number, reading goes on right behind that token; a type
// outside the enumeration was read with its line, so reading goes on at the next line.
AbsorberLine ReadAbsorberLine(LegacyReader& r) {
  int type = 0;
  int page = 0;
  try {
    type = r.Integer();
    page = r.Integer();
  } catch (const LegacyReadError&) {
    return {};
  }
  r.EndOfLine();
  if (type < 0 || type >= kFixedAbsorberCount) return {};
  return {true, static_cast<TAbsorber>(type), page >= 0 && page < kResultsPageCount ? page : 0};
}

// TLightWall.Load27
void ReadLightWall(LegacyReader& r, Construction& model) {
  model.SetLightWallDepth(r.Real());
  model.SetLightWallInsulated(r.Integer() == 1);
  model.SetLightWallMass(r.Real());
  r.EndOfLine();
}

// ---- facing parts, lengths in metres -------------------------------------------------

void ReadClothFlag(LegacyReader& r, TFacingParameter& f) {
  f.IsPorCloth = r.FlagLine();
}

// TAPorousCloth.Load26
void ReadCloth(LegacyReader& r, TAPorousCloth& cloth) {
  cloth.FlowRes = r.Real();
  r.EndOfLine();
}

// TSlatDimensions.Load25
void ReadSlats(LegacyReader& r, TSlatDimensions& s) {
  s.Dl = r.Real();
  s.d1 = r.Real();
  s.D2 = r.Real();
  r.EndOfLine();
}

// TSlotDimensions.Load25
void ReadSlots(LegacyReader& r, TSlotDimensions& s) {
  s.Dl = r.Real();
  s.dx1 = r.Real();
  s.dy1 = r.Real();
  s.Dx2 = r.Real();
  s.Dy2 = r.Real();
  r.EndOfLine();
}

// TPerfDimensions.Load25: these files only knew the square pattern.
void ReadPerfs3(LegacyReader& r, TPerfDimensions& p) {
  p.Dl = r.Real();
  p.R = r.Real();
  p.D = r.Real();
  r.EndOfLine();
  p.d2 = kOldPerfSpacing;
  p.PerfPattern = PPerfPattern::Square;
}

// TPerfDimensions.Load28, then the pattern line. A pattern the program does not know
// leaves the one the model has.
void ReadPerfs4(LegacyReader& r, TPerfDimensions& p) {
  p.Dl = r.Real();
  p.R = r.Real();
  p.D = r.Real();
  p.d2 = r.Real();
  r.EndOfLine();
  const int pattern = r.Integer();
  r.EndOfLine();
  if (pattern >= 0 && pattern < kPerfPatternCount) {
    p.PerfPattern = static_cast<PPerfPattern>(pattern);
  }
}

// TAPanel.Load25 and TAPanel.Load24
void ReadPanelMass(LegacyReader& r, TAPanel& panel) {
  panel.MSurf = r.Real();
  r.EndOfLine();
}

// TAPanel.Load28. A material type the program does not know leaves the one the model has.
void ReadPanel(LegacyReader& r, TAPanel& panel) {
  panel.MSurf = r.Real();
  panel.EI = r.Real();
  panel.Rbeam = r.Real();
  panel.Ccore = r.Real();
  panel.Rcore = r.Real();
  panel.Span = r.Real();
  const int material = r.Integer();
  r.EndOfLine();
  if (material >= 0 && material < kMatTypeCount)
    panel.MaterialType = static_cast<MatType>(material);
}

// ---- facing parts, lengths in millimetres --------------------------------------------

// TSlatDimensions.Load24
void ReadSlatsMm(LegacyReader& r, TSlatDimensions& s) {
  s.D2 = r.Real() / 1000;
  s.d1 = r.Real() / 1000;
  s.Dl = r.Real() / 1000;
  r.EndOfLine();
}

// TSlotDimensions.Load24: the file gives the web between slots, not the pitch.
void ReadSlotsMm(LegacyReader& r, TSlotDimensions& s) {
  s.Dy2 = r.Real() / 1000;
  s.dy1 = r.Real() / 1000;
  s.Dl = r.Real() / 1000;
  r.Real();
  const double web = r.Real();
  const double length = r.Real();
  s.dx1 = length / 1000;
  s.Dx2 = (web + length) / 1000;
  r.EndOfLine();
}

// TPerfDimensions.Load24: the file gives the hole diameter.
void ReadPerfsMm(LegacyReader& r, TPerfDimensions& p) {
  p.D = r.Real() / 1000;
  p.R = r.Real() / 2000;
  p.Dl = r.Real() / 1000;
  r.EndOfLine();
  p.d2 = kOldPerfSpacing;
  p.PerfPattern = PPerfPattern::Square;
}

// ---- facing blocks -----------------------------------------------------------------

// Files before the cloth flag had no porous cloth.
void ClothOff(TFacingParameter& f) {
  f.IsPorCloth = false;
  f.Cloth.Init();
}

// TFacingParameter.Load24: only the line of the facing the absorber type uses.
void ReadFacing24(LegacyReader& r, TFacingParameter& f, TAbsorber absorber) {
  ClothOff(f);
  switch (absorber) {
    case TAbsorber::taPlain:
    case TAbsorber::taSlat:
      ReadSlatsMm(r, f.Slats);
      break;
    case TAbsorber::taPerforated:
      ReadPerfsMm(r, f.Perfs);
      break;
    case TAbsorber::taSlot:
      ReadSlotsMm(r, f.Slots);
      break;
    case TAbsorber::taPanel:
      ReadPanelMass(r, f.ThePanel);
      break;
    case TAbsorber::taLayers:  // never read: these files know the fixed types alone
      break;
  }
}

// TFacingParameter.Load25
void ReadFacing25(LegacyReader& r, TFacingParameter& f) {
  ClothOff(f);
  ReadSlats(r, f.Slats);
  ReadPerfs3(r, f.Perfs);
  ReadSlots(r, f.Slots);
  ReadPanelMass(r, f.ThePanel);
}

// TFacingParameter.Load26
void ReadFacing26(LegacyReader& r, TFacingParameter& f) {
  ReadClothFlag(r, f);
  ReadCloth(r, f.Cloth);
  ReadSlats(r, f.Slats);
  ReadPerfs3(r, f.Perfs);
  ReadSlots(r, f.Slots);
  ReadPanelMass(r, f.ThePanel);
}

// TFacingParameter.Load28
void ReadFacing28(LegacyReader& r, TFacingParameter& f) {
  ReadClothFlag(r, f);
  ReadCloth(r, f.Cloth);
  ReadSlats(r, f.Slats);
  ReadPerfs4(r, f.Perfs);
  ReadSlots(r, f.Slots);
  ReadPanel(r, f.ThePanel);
}

void ReadBlocks(LegacyReader& r, JobHeader& job, Construction& model, const LegacyJobEvents& events,
                LegacyJobResult& result) {
  LegacyText& text = r.text();
  text.Line();
  if (text.AtEnd()) throw LegacyReadError(AtLine(2) + "the file ends before the version line");
  const std::string_view versionLine = text.Line();
  const int v = LegacyVersionNumber(versionLine);
  if (v < 0) {
    throw LegacyReadError(AtLine(2) + Quoted(versionLine) +
                          " is not a version line (such as \"2.8\")");
  }
  result.versionRead = true;
  result.version = v;

  ReadJobHeader(text, job);
  if (events.headerRead) events.headerRead();

  ReadSamples(r, model, v <= 24);

  const AbsorberLine absorber = ReadAbsorberLine(r);
  model.SetAbsorber(absorber.absorber);
  // These versions knew only the standard specimen, and no stack of elements.
  model.SetSpecimen({});
  model.SetLayerElements({});
  result.absorberLineRead = absorber.read;
  result.resultsPage = absorber.resultsPage;

  if (v == 25 || v == 26) {
    if (v == 25) {
      model.UpdateFacing([&](TFacingParameter& facing) { ReadFacing25(r, facing); });
    } else {
      model.UpdateFacing([&](TFacingParameter& facing) { ReadFacing26(r, facing); });
    }
    model.SetTwoLayers(r.FlagLine());
  } else if (v >= 27 && v <= 30) {
    const bool lightWeight = r.FlagLine();
    ReadLightWall(r, model);
    const bool infillDouble = r.FlagLine();
    if (v == 27) {
      model.UpdateFacing([&](TFacingParameter& facing) { ReadFacing26(r, facing); });
    } else {
      model.UpdateFacing([&](TFacingParameter& facing) { ReadFacing28(r, facing); });
    }
    model.SetTwoLayers(infillDouble);
    model.SetOnLightWall(lightWeight);
  } else {
    model.UpdateFacing(
        [&](TFacingParameter& facing) { ReadFacing24(r, facing, absorber.absorber); });
  }

  for (int band = 4; band <= 24; ++band) model.SetReference(band, r.Real());
  if (events.modelRead) events.modelRead();

  if (v >= 25) {
    result.referenceSwitchDown = r.Integer() == 1;
    result.ratingSwitchDown = r.Integer() == 1;
    r.EndOfLine();
  } else {
    result.referenceSwitchDown = true;
    result.ratingSwitchDown = false;
  }
}

}  // namespace

int LegacyVersionNumber(std::string_view line) {
  const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : -1; };
  if (line.size() < 3) return -1;
  const int major = digit(line[0]);
  const int minor = digit(line[2]);
  if (major < 0 || minor < 0) return -1;
  return major * 10 + minor;
}

LegacyJobResult ReadLegacyJobText(std::string_view bytes, JobHeader& job, Construction& model,
                                  const LegacyJobEvents& events) {
  LegacyJobResult result;
  LegacyReader reader(bytes);
  try {
    ReadBlocks(reader, job, model, events, result);
    result.read = true;
  } catch (const LegacyReadError& error) {
    result.problem = error.what();
  }
  return result;
}

LegacyJobResult ReadLegacyJobFile(const std::filesystem::path& file, JobHeader& job,
                                  Construction& model, const LegacyJobEvents& events) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const std::runtime_error& error) {
    LegacyJobResult result;
    result.problem = error.what();
    return result;
  }
  return ReadLegacyJobText(bytes, job, model, events);
}

}  // namespace orvik

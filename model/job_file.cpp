// XML job file writer and reader. Each part of the model writes and reads its own element;
// a reader stores a value only when its element is present, so a value missing from the
// file keeps what the model held before.
#include "job_file.h"

#include <array>
#include <ctime>
#include <new>
#include <sstream>

#include "atomic_file.h"
#include "calc/errors.h"
#include "calc/panel_material.h"
#include "cp1252.h"
#include "number_text.h"
#include "test_size_element.h"
#include "utf8.h"
#include "xml_util.h"

namespace orvik {
namespace {

using pugi::xml_node;
using xml::ElementText;
using xml::FindChild;
using xml::XmlAddElement;
using xml::XmlAddTextChild;

constexpr const char* kRoot = "ORVIK-Construction";

// ---- value encodings ---------------------------------------------------------------

std::string Real(double v) {
  return numtext::XmlFloatToStr(v);
}
std::string Bool(bool v) {
  return v ? "-1" : "0";
}
std::string Int(int v) {
  return std::to_string(v);
}

void AddReal(xml_node n, const char* name, double v) {
  XmlAddTextChild(n, name, Real(v));
}
void AddBool(xml_node n, const char* name, bool v) {
  XmlAddTextChild(n, name, Bool(v));
}
void AddInt(xml_node n, const char* name, int v) {
  XmlAddTextChild(n, name, Int(v));
}

double ReadReal(xml_node e) {
  const std::string text = ElementText(e);
  double v = 0;
  if (!numtext::TryParseReal(text, v, ".", true)) {
    throw JobValueError(e.name(), text,
                        ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Real));
  }
  return v;
}

bool ReadBool(xml_node e) {
  const std::string text = ElementText(e);
  try {
    return numtext::ParseBoolean(text);
  } catch (const ConversionError&) {
    throw JobValueError(e.name(), text,
                        ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Boolean));
  }
}

int ReadInt(xml_node e) {
  const std::string text = ElementText(e);
  int v = 0;
  if (!numtext::TryParseInteger(text, v)) {
    throw JobValueError(e.name(), text,
                        ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Integer));
  }
  return v;
}

// An ordinal of an enumeration with `count` values.
template <typename Enum>
Enum ReadCode(xml_node e, int count) {
  const int v = ReadInt(e);
  if (v < 0 || v >= count) {
    const std::string text = ElementText(e);
    throw JobValueError(
        e.name(), text,
        "'" + Excerpt(text) + "' is not a valid code (0 to " + std::to_string(count - 1) + ")");
  }
  return static_cast<Enum>(v);
}

// Stores the value of child `name` of `parent` when it is present.
template <typename Read, typename Store>
void IfPresent(xml_node parent, const char* name, Read read, Store store) {
  if (const xml_node e = FindChild(parent, name)) store(read(e));
}

void StoreReal(xml_node parent, const char* name, double& field) {
  IfPresent(parent, name, ReadReal, [&](double v) { field = v; });
}

// ---- header ------------------------------------------------------------------------

// A single-byte header text as document text. The control characters XML cannot hold
// become "?", the code page's mark for a character it lacks, so that the text reads back
// as it was written.
std::string SingleByteText(std::string_view bytes) {
  std::string text = Cp1252ToUtf8(bytes);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = '?';
  }
  return text;
}

// TJob.XMLSave2025
void SaveJobInfo(const TJob& job, xml_node header, std::chrono::system_clock::time_point t) {
  const xml_node info = XmlAddElement(header, "JobInfo");
  XmlAddTextChild(info, "JobNo", SingleByteText(job.JobNo));
  XmlAddTextChild(info, "JobName", SingleByteText(job.JobName));
  XmlAddTextChild(info, "Date", IsoLocalDateTime(t));
  XmlAddTextChild(info, "Initials", SingleByteText(job.Initials));
  XmlAddTextChild(info, "ComparisonCaption1", job.ComparisonCaption[0]);
  XmlAddTextChild(info, "ComparisonCaption2", job.ComparisonCaption[1]);
  XmlAddTextChild(info, "referenceCaption1", job.referenceCaption[0]);
  XmlAddTextChild(info, "referenceCaption2", job.referenceCaption[1]);
  if (!job.TheLines.empty()) {
    std::string notes;
    for (const std::string& line : job.TheLines) notes += line + "\r\n";
    XmlAddTextChild(info, "Notes", notes);
  }
}

std::string TextOf(xml_node parent, const char* name) {
  const xml_node e = FindChild(parent, name);
  return e ? ElementText(e) : std::string();
}

// TJob.XMLOpenV10. A value that cannot be read leaves marker values in the header and is
// not passed on: the rest of the file is still read. Memory that runs out is no such value.
void OpenJobInfo(TJob& job, xml_node info) {
  try {
    job.JobNo = ToSingleByte(TextOf(info, "JobNo"), TJob::kJobNoMax);
    job.JobName = ToSingleByte(TextOf(info, "JobName"), TJob::kJobNameMax);
    job.Date = ToSingleByte(TextOf(info, "Date"), TJob::kDateMax);
    job.Initials = ToSingleByte(TextOf(info, "Initials"), TJob::kInitialsMax);
    job.TheLines = SplitLines(TextOf(info, "Notes"));
    for (int i = 0; i < 2; ++i) {
      const std::string suffix = std::to_string(i + 1);
      if (const xml_node e = FindChild(info, ("ComparisonCaption" + suffix).c_str())) {
        job.ComparisonCaption[i] = ElementText(e);
      }
    }
    for (int i = 0; i < 2; ++i) {
      const std::string suffix = std::to_string(i + 1);
      const xml_node e = FindChild(info, ("referenceCaption" + suffix).c_str());
      job.referenceCaption[i] = e ? ElementText(e) : std::string();
    }
  } catch (const JobValueError&) {
    job.JobNo = "a";
    job.JobName = "b";
    job.Date = "d";
    job.Initials = "e";
    job.Lines[0] = "f";
  }
}

// ---- model parts -------------------------------------------------------------------

void SaveSample(const TModelParameters& s, xml_node model, int index) {
  const xml_node e = XmlAddElement(model, "sample");
  xml::XmlSetAttribute(e, "id", Int(index));
  AddReal(e, "thickness", s.Thickness);
  AddReal(e, "R1", s.R1);
}

void OpenSample(TModelParameters& s, xml_node model, int index) {
  xml::ChildMatcher samples(model);
  for (const xml_node child : model.children()) {
    if (!samples.Matches(child, "sample")) continue;
    const std::string id = child.attribute("id").value();
    int value = 0;
    if (!child.attribute("id") || !numtext::TryParseInteger(id, value)) {
      throw JobValueError(
          "sample", id,
          child.attribute("id")
              ? "attribute \"id\": " +
                    ConversionError::MessageFor(Excerpt(id), ConversionError::Kind::Integer)
              : "attribute \"id\" is missing");
    }
    if (value != index) continue;
    StoreReal(child, "thickness", s.Thickness);
    StoreReal(child, "R1", s.R1);
    return;
  }
}

void SaveLightWall(const TLightWall& w, xml_node model) {
  const xml_node e = XmlAddElement(model, "lightWall");
  AddBool(e, "isPorous", w.IsPorous);
  AddReal(e, "thickness", w.Thickness);
  AddReal(e, "density", w.MSurf);
}

void OpenLightWall(TLightWall& w, xml_node model) {
  const xml_node e = FindChild(model, "lightWall");
  if (!e) return;
  IfPresent(e, "isPorous", ReadBool, [&](bool v) { w.IsPorous = v; });
  StoreReal(e, "thickness", w.Thickness);
  StoreReal(e, "density", w.MSurf);
}

void SaveFacing(const TFacingParameter& f, xml_node model) {
  const xml_node e = XmlAddElement(model, "facing");
  AddInt(e, "type", static_cast<int>(f.FacingType));
  AddBool(e, "isCloth", f.IsPorCloth);

  const xml_node cloth = XmlAddElement(e, "porousCloth");
  AddReal(cloth, "R1", f.Cloth.FlowRes);

  const xml_node slats = XmlAddElement(e, "slats");
  AddReal(slats, "Dl", f.Slats.Dl);
  AddReal(slats, "d1", f.Slats.d1);
  AddReal(slats, "D2", f.Slats.D2);

  const xml_node slots = XmlAddElement(e, "slots");
  AddReal(slots, "dx1", f.Slots.dx1);
  AddReal(slots, "dy1", f.Slots.dy1);
  AddReal(slots, "Dl", f.Slots.Dl);
  AddReal(slots, "Dx2", f.Slots.Dx2);
  AddReal(slots, "Dy2", f.Slots.Dy2);

  const xml_node perf = XmlAddElement(e, "perforated");
  AddReal(perf, "Dl", f.Perfs.Dl);
  AddReal(perf, "R", f.Perfs.R);
  AddReal(perf, "D", f.Perfs.D);
  AddReal(perf, "d2", f.Perfs.d2);
  AddInt(perf, "pattern", static_cast<int>(f.Perfs.PerfPattern));

  const xml_node panel = XmlAddElement(e, "panel");
  AddReal(panel, "density", f.ThePanel.MSurf);
  AddReal(panel, "ei", f.ThePanel.EI);
  AddReal(panel, "rBeam", f.ThePanel.Rbeam);
  AddReal(panel, "cCore", f.ThePanel.Ccore);
  AddReal(panel, "rCore", f.ThePanel.Rcore);
  AddReal(panel, "span", f.ThePanel.Span);
  AddInt(panel, "type", static_cast<int>(f.ThePanel.MaterialType));
}

void OpenFacing(TFacingParameter& f, xml_node model) {
  const xml_node e = FindChild(model, "facing");
  if (!e) return;
  IfPresent(e, "isCloth", ReadBool, [&](bool v) { f.IsPorCloth = v; });
  if (const xml_node t = FindChild(e, "type")) {
    f.FacingType = ReadCode<PFacingType>(t, kFacingTypeCount);
  }
  if (const xml_node cloth = FindChild(e, "porousCloth")) {
    StoreReal(cloth, "R1", f.Cloth.FlowRes);
  }
  if (const xml_node slats = FindChild(e, "slats")) {
    StoreReal(slats, "Dl", f.Slats.Dl);
    StoreReal(slats, "d1", f.Slats.d1);
    StoreReal(slats, "D2", f.Slats.D2);
  }
  if (const xml_node slots = FindChild(e, "slots")) {
    StoreReal(slots, "dx1", f.Slots.dx1);
    StoreReal(slots, "dy1", f.Slots.dy1);
    StoreReal(slots, "Dl", f.Slots.Dl);
    StoreReal(slots, "Dx2", f.Slots.Dx2);
    StoreReal(slots, "Dy2", f.Slots.Dy2);
  }
  if (const xml_node perf = FindChild(e, "perforated")) {
    StoreReal(perf, "Dl", f.Perfs.Dl);
    StoreReal(perf, "R", f.Perfs.R);
    StoreReal(perf, "D", f.Perfs.D);
    StoreReal(perf, "d2", f.Perfs.d2);
    if (const xml_node p = FindChild(perf, "pattern")) {
      f.Perfs.PerfPattern = ReadCode<PPerfPattern>(p, kPerfPatternCount);
    }
  }
  if (const xml_node panel = FindChild(e, "panel")) {
    StoreReal(panel, "density", f.ThePanel.MSurf);
    StoreReal(panel, "ei", f.ThePanel.EI);
    StoreReal(panel, "rBeam", f.ThePanel.Rbeam);
    StoreReal(panel, "cCore", f.ThePanel.Ccore);
    StoreReal(panel, "rCore", f.ThePanel.Rcore);
    StoreReal(panel, "span", f.ThePanel.Span);
    if (const xml_node t = FindChild(panel, "type")) {
      f.ThePanel.MaterialType = ReadCode<MatType>(t, kMatTypeCount);
    }
  }
}

// TOrvikModel.saveXML: "Model", then "referenceSpectrum".
void SaveModel(const IOrvikModel& m, xml_node root) {
  const xml_node model = XmlAddElement(root, "Model");
  AddInt(model, "absorberModel", static_cast<int>(m.getAbsorberModel()));
  AddInt(model, "Absorber", static_cast<int>(m.getAbsorber()));
  AddBool(model, "isDoubleInfill", m.getIsInfillDouble());
  AddBool(model, "isLightWeight", m.getIsLightWeight());
  AddBool(model, "showAlphaNormal", m.getShowAlphaNormal());
  SaveSample(m.getSample(0), model, 0);
  SaveSample(m.getSample(1), model, 1);
  SaveLightWall(m.getLightWall(), model);
  SaveFacing(m.getFacing(), model);
  SaveSpecimenElement(model, m.getSpecimenSize());

  const xml_node ref = XmlAddElement(root, "referenceSpectrum");
  AddBool(ref, "visible", m.getShowAlphaRef());
  for (int band = 4; band <= 24; ++band) {
    AddReal(ref, ReferenceElementName(band).c_str(), m.getAlphaRef(band));
  }
}

// TOrvikModel.openXML
void OpenModel(IOrvikModel& m, xml_node root) {
  if (const xml_node model = FindChild(root, "Model")) {
    if (const xml_node e = FindChild(model, "absorberModel")) {
      m.setAbsorberModel(ReadCode<TAbsorberModel>(e, kAbsorberModelCount));
    }
    if (const xml_node e = FindChild(model, "Absorber")) {
      m.setAbsorber(ReadCode<TAbsorber>(e, kAbsorberCount));
    }
    IfPresent(model, "isDoubleInfill", ReadBool, [&](bool v) { m.setIsInfillDouble(v); });
    IfPresent(model, "isLightWeight", ReadBool, [&](bool v) { m.setIsLightWeight(v); });
    // Only switches the curve on: a file never hides a curve the user has chosen to see.
    IfPresent(model, "showAlphaNormal", ReadBool, [&](bool v) {
      if (v) m.setShowAlphaNormal(true);
    });
    OpenSample(m.getSample(0), model, 0);
    OpenSample(m.getSample(1), model, 1);
    OpenLightWall(m.getLightWall(), model);
    OpenFacing(m.getFacing(), model);
  }
  // Unlike the other values, an absent specimen is not "as before": it is the standard one.
  m.setSpecimenSize(ReadSpecimenElement(FindChild(root, "Model")));
  if (const xml_node ref = FindChild(root, "referenceSpectrum")) {
    IfPresent(ref, "visible", ReadBool, [&](bool v) { m.setShowAlphaRef(v); });
    // One walk over the 21 bands' elements; the values are then read in band order.
    static const std::vector<std::string> names = [] {
      std::vector<std::string> n;
      for (int band : kFileBands) n.push_back(ReferenceElementName(band));
      return n;
    }();
    const std::vector<xml_node> bands = xml::FindChildren(ref, names);
    for (int band : kFileBands) {
      if (const xml_node e = bands[band - kFileBands.first]) m.setAlphaRef(band, ReadReal(e));
    }
  }
}

}  // namespace

std::string ReferenceElementName(int band) {
  static const std::array<const char*, 31> labels = {
      "10",  "12.5", "16",  "20",   "25",  "31.5", "40",  "50",  "63",  "80", "100",
      "125", "160",  "200", "250",  "315", "400",  "500", "630", "800", "1k", "1k25",
      "1k6", "2k",   "2k5", "3k15", "4k",  "5k",   "6k3", "8k",  "10k"};
  return std::string("F") + labels[band + 3];
}

std::string IsoLocalDateTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  long millis = static_cast<long>(ms % 1000);
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
  std::string out = buffer;
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03ld", millis);
  out += fraction;
  const long offset = local.tm_gmtoff;
  if (offset == 0) {
    out += 'Z';
  } else {
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600,
                  (magnitude % 3600) / 60);
    out += zone;
  }
  return out;
}

std::string JobDocumentText(const TJob& job, const IOrvikModel& model, const IOrvikState& state,
                            const ProgramStamp& stamp,
                            std::chrono::system_clock::time_point savedAt) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";

  const xml_node root = doc.append_child(kRoot);
  xml::XmlSetAttribute(root, "xmlns", kJobFileNamespace);
  xml::XmlSetAttribute(root, "Version", stamp.version);
  xml::XmlSetAttribute(root, "Release", stamp.release);

  const xml_node header = XmlAddElement(root, "Header");
  SaveJobInfo(job, header, savedAt);
  const xml_node program = XmlAddElement(header, "ProgramData");
  XmlAddTextChild(program, "Version", stamp.version);
  XmlAddTextChild(program, "Release", stamp.release);
  XmlAddTextChild(program, "Build", stamp.build);
  AddInt(program, "EvaluationASTM_or_ISO", static_cast<int>(state.getCriterion()));
  AddInt(program, "Units", static_cast<int>(state.getUnits()));
  AddInt(program, "Language", static_cast<int>(state.getLanguage()));

  SaveModel(model, root);

  std::ostringstream out;
  doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
  // A carriage return in a value (every notes line ends with CR LF) is written as a
  // character reference: a raw one would be folded into the line end by any XML reader.
  // The serialiser itself only ever writes LF, so every CR here belongs to a value.
  std::string text = out.str();
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '\r') {
      escaped += "&#13;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void SaveJobDocument(const std::filesystem::path& file, const TJob& job, const IOrvikModel& model,
                     const IOrvikState& state, const ProgramStamp& stamp) {
  WriteFileReplacing(file,
                     JobDocumentText(job, model, state, stamp, std::chrono::system_clock::now()));
}

JobDocumentInfo ReadXmlJobDocument(std::string_view bytes, TJob& job, IOrvikModel& model,
                                   const HeaderReadHandler& afterHeader) {
  pugi::xml_document doc;
  // Whitespace that is an element's whole text is a value (a job number of one blank).
  const pugi::xml_parse_result parsed = doc.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
  if (!parsed) {
    throw JobFileNotXmlError(std::string("not an XML document (") + parsed.description() +
                             " at byte " + std::to_string(parsed.offset) + ")");
  }
  const xml_node root = doc.document_element();
  if (root.name() != std::string_view(kRoot) && xml::LocalName(root) != kRoot) {
    throw NotAJobFileError("not a job file: its root element is \"" + Excerpt(root.name()) +
                           "\", not \"" + kRoot + "\"");
  }

  JobDocumentInfo info;
  const xml_node header = FindChild(root, "Header");
  if (header) {
    if (const xml_node jobInfo = FindChild(header, "JobInfo")) {
      OpenJobInfo(job, jobInfo);
      info.headerRead = true;
    }
    if (const xml_node program = FindChild(header, "ProgramData")) {
      info.hasProgramData = true;
      info.version = TextOf(program, "Version");
      info.release = TextOf(program, "Release");
    }
  }
  if (afterHeader) afterHeader(info);
  OpenModel(model, root);
  return info;
}

JobDocumentInfo ReadXmlJobFile(const std::filesystem::path& file, TJob& job, IOrvikModel& model,
                               const HeaderReadHandler& afterHeader) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const std::runtime_error& error) {
    throw JobFileAccessError(error.what());
  }
  return ReadXmlJobDocument(bytes, job, model, afterHeader);
}

}  // namespace orvik

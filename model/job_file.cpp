// XML job file writer and reader. Each part of the model writes and reads its own element;
// a reader stores a value only when its element is present, so a value missing from the
// file keeps what the model held before.
#include "job_file.h"

#include <array>
#include <ctime>
#include <exception>
#include <new>
#include <sstream>

#include "atomic_file.h"
#include "calc/errors.h"
#include "calc/panel_material.h"
#include "cp1252.h"
#include "number_text.h"
#include "stored_fields.h"
#include "stored_layers.h"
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

void AddInt(xml_node n, const char* name, int v) {
  XmlAddTextChild(n, name, Int(v));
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

// JobHeader.XMLSave2025
void SaveJobInfo(const JobHeader& job, xml_node header, std::chrono::system_clock::time_point t) {
  const xml_node info = XmlAddElement(header, "JobInfo");
  XmlAddTextChild(info, "JobNo", SingleByteText(job.JobNo));
  XmlAddTextChild(info, "JobName", SingleByteText(job.JobName));
  XmlAddTextChild(info, "Date", IsoLocalDateTime(t));
  XmlAddTextChild(info, "Initials", SingleByteText(job.Initials));
  XmlAddTextChild(info, "ComparisonCaption1", job.ComparisonCaption[0]);
  XmlAddTextChild(info, "ComparisonCaption2", job.ComparisonCaption[1]);
  XmlAddTextChild(info, "referenceCaption1", job.ReferenceCaption[0]);
  XmlAddTextChild(info, "referenceCaption2", job.ReferenceCaption[1]);
  if (!job.Notes.empty()) {
    std::string notes;
    for (const std::string& line : job.Notes) notes += line + "\r\n";
    XmlAddTextChild(info, "Notes", notes);
  }
}

std::string TextOf(xml_node parent, const char* name) {
  const xml_node e = FindChild(parent, name);
  return e ? ElementText(e) : std::string();
}

// JobHeader.XMLOpenV10. A value that cannot be read leaves marker values in the header and is
// not passed on: the rest of the file is still read. Memory that runs out is no such value.
void OpenJobInfo(JobHeader& job, xml_node info) {
  try {
    job.JobNo = ToSingleByte(TextOf(info, "JobNo"), JobHeader::kJobNoMax);
    job.JobName = ToSingleByte(TextOf(info, "JobName"), JobHeader::kJobNameMax);
    job.Date = ToSingleByte(TextOf(info, "Date"), JobHeader::kDateMax);
    job.Initials = ToSingleByte(TextOf(info, "Initials"), JobHeader::kInitialsMax);
    job.Notes = SplitLines(TextOf(info, "Notes"));
    for (int i = 0; i < 2; ++i) {
      const std::string suffix = std::to_string(i + 1);
      if (const xml_node e = FindChild(info, ("ComparisonCaption" + suffix).c_str())) {
        job.ComparisonCaption[i] = ElementText(e);
      }
    }
    for (int i = 0; i < 2; ++i) {
      const std::string suffix = std::to_string(i + 1);
      const xml_node e = FindChild(info, ("referenceCaption" + suffix).c_str());
      job.ReferenceCaption[i] = e ? ElementText(e) : std::string();
    }
  } catch (const JobValueError&) {
    job.JobNo = "a";
    job.JobName = "b";
    job.Date = "d";
    job.Initials = "e";
    job.LegacyLines[0] = "f";
  }
}

// ---- the construction ---------------------------------------------------------------

// The stored fields grouped by their parent element, in the order of the table.
struct FieldGroup {
  std::string path;
  size_t first = 0;
  size_t count = 0;
  std::vector<std::string> elements;
};

const std::vector<FieldGroup>& FieldGroups() {
  static const std::vector<FieldGroup> groups = [] {
    std::vector<FieldGroup> out;
    const std::span<const StoredField> fields = StoredFields();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (out.empty() || out.back().path != fields[i].group) {
        out.push_back({fields[i].group, i, 0, {}});
      }
      ++out.back().count;
      out.back().elements.push_back(fields[i].element);
    }
    return out;
  }();
  return groups;
}

// A step of a group's path: an element name, and for "sample#1" the id it must carry.
struct PathStep {
  std::string_view name;
  std::optional<int> id;
};

PathStep StepOf(std::string_view step) {
  const size_t hash = step.find('#');
  if (hash == std::string_view::npos) return {step, std::nullopt};
  int id = 0;
  numtext::TryParseInteger(std::string(step.substr(hash + 1)), id);
  return {step.substr(0, hash), id};
}

// The child of `parent` for one step: the first of that name, or for a step with an id the
// first whose "id" is that number. Every "sample" passed on the way must carry a numeric id.
xml_node FindStep(xml_node parent, const PathStep& step) {
  if (!step.id) return FindChild(parent, step.name);
  xml::ChildMatcher matcher(parent);
  for (const xml_node child : parent.children()) {
    if (!matcher.Matches(child, step.name)) continue;
    const std::string id = child.attribute("id").value();
    int value = 0;
    if (!child.attribute("id") || !numtext::TryParseInteger(id, value)) {
      throw JobValueError(
          std::string(step.name), id,
          child.attribute("id")
              ? "attribute \"id\": " +
                    ConversionError::MessageFor(Excerpt(id), ConversionError::Kind::Integer)
              : "attribute \"id\" is missing");
    }
    if (value == *step.id) return child;
  }
  return {};
}

template <typename Visit>
void ForEachStep(std::string_view path, Visit visit) {
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    visit(StepOf(path.substr(start, end - start)));
    start = end + 1;
  }
}

double ReadStored(const StoredField& f, xml_node e) {
  switch (f.kind) {
    case StoredKind::Boolean:
      return ReadBool(e) ? 1 : 0;
    case StoredKind::Code: {
      const int v = ReadInt(e);
      if (v < 0 || v >= f.codeCount) {
        const std::string text = ElementText(e);
        throw JobValueError(e.name(), text,
                            "'" + Excerpt(text) + "' is not a valid code (0 to " +
                                std::to_string(f.codeCount - 1) + ")");
      }
      return v;
    }
    case StoredKind::Real:
      break;
  }
  const std::string text = ElementText(e);
  double v = 0;
  if (!numtext::TryParseReal(text, v, ".", true)) {
    throw JobValueError(f.reportedAs.empty() ? std::string(e.name()) : f.reportedAs, text,
                        ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Real));
  }
  if (f.accepts && !f.accepts(v)) {
    throw JobValueError(f.reportedAs.empty() ? std::string(e.name()) : f.reportedAs, text,
                        "'" + Excerpt(text) + "' " + f.refusal);
  }
  return v;
}

std::string WrittenText(const StoredField& f, double v) {
  switch (f.kind) {
    case StoredKind::Boolean:
      return Bool(v != 0);
    case StoredKind::Code:
      return Int(static_cast<int>(v));
    case StoredKind::Real:
      break;
  }
  return Real(v);
}

// TOrvikModel.saveXML: "Model", then "referenceSpectrum" (a variant's model: "Model" only).
void SaveModel(const Construction& m, xml_node root, bool modelOnly = false) {
  const std::span<const StoredField> fields = StoredFields();
  std::vector<std::pair<std::string_view, xml_node>> made;
  // The element of a group path, made (with its parents) when first needed.
  const auto groupNode = [&](std::string_view path) {
    for (const auto& [p, node] : made) {
      if (p == path) return node;
    }
    xml_node node = root;
    size_t start = 0;
    ForEachStep(path, [&](const PathStep& step) {
      const size_t end = std::min(path.find('/', start), path.size());
      const std::string_view prefix = path.substr(0, end);
      start = end + 1;
      for (const auto& [p, n] : made) {
        if (p == prefix) {
          node = n;
          return;
        }
      }
      node = XmlAddElement(node, step.name);
      if (step.id) xml::XmlSetAttribute(node, "id", Int(*step.id));
      made.emplace_back(prefix, node);
    });
    return node;
  };
  for (const StoredField& f : fields) {
    if (f.written && !f.written(m)) continue;
    if (modelOnly && !f.group.starts_with("Model")) continue;
    XmlAddTextChild(groupNode(f.group), f.element, WrittenText(f, f.get(m)));
  }
  WriteStoredLayers(m.LayerElements(), groupNode("Model"));
}

// TOrvikModel.openXML. Each group's element is found once and its values in one walk over
// its children.
void OpenModel(Construction& m, xml_node root) {
  const std::span<const StoredField> fields = StoredFields();
  for (const FieldGroup& group : FieldGroups()) {
    xml_node node = root;
    ForEachStep(group.path, [&](const PathStep& step) {
      if (node) node = FindStep(node, step);
    });
    std::vector<xml_node> found;
    if (node) found = xml::FindChildren(node, group.elements);
    for (size_t i = 0; i < group.count; ++i) {
      const StoredField& f = fields[group.first + i];
      const xml_node e = node ? found[i] : xml_node();
      if (!e) {
        if (f.resetWhenAbsent) f.set(m, f.absentValue);
        continue;
      }
      const double v = ReadStored(f, e);
      if (f.onlySwitchesOn && v == 0) continue;
      f.set(m, v);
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

std::string JobDocumentText(const JobHeader& job, const Construction& model,
                            const IOrvikState& state, const ProgramStamp& stamp,
                            std::chrono::system_clock::time_point savedAt,
                            std::span<const KeptVariant> variants) {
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
  if (!variants.empty()) {
    const xml_node kept = XmlAddElement(root, "variants");
    for (const KeptVariant& v : variants) {
      const xml_node e = XmlAddElement(kept, "variant");
      xml::XmlSetAttribute(e, "name", v.name);
      SaveJobInfo(v.header, e, savedAt);
      SaveModel(v.model, e, true);
    }
  }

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

void SaveJobDocument(const std::filesystem::path& file, const JobHeader& job,
                     const Construction& model, const IOrvikState& state, const ProgramStamp& stamp,
                     std::span<const KeptVariant> variants) {
  WriteFileReplacing(
      file, JobDocumentText(job, model, state, stamp, std::chrono::system_clock::now(), variants));
}

namespace {

// A Layers construction is its stack on its backing: one the calculation cannot take is
// refused.
void CheckStack(const Construction& model) {
  if (model.Absorber() != TAbsorber::taLayers) return;
  if (const std::optional<StackProblem> problem = FirstStackProblem(model.Stack())) {
    throw JobLayersError(problem->message);
  }
}

// The variants a file keeps; each is read into a new construction and header.
std::vector<KeptVariant> OpenVariants(xml_node root) {
  std::vector<KeptVariant> variants;
  const xml_node kept = FindChild(root, "variants");
  if (!kept) return variants;
  xml::ChildMatcher matcher(kept);
  for (const xml_node e : kept.children()) {
    if (!matcher.Matches(e, "variant")) continue;
    KeptVariant v;
    v.name = e.attribute("name").value();
    if (const xml_node info = FindChild(e, "JobInfo")) OpenJobInfo(v.header, info);
    OpenModel(v.model, e);
    v.model.SetLayerElements(ReadStoredLayers(FindChild(e, "Model")));
    CheckStack(v.model);
    variants.push_back(std::move(v));
  }
  return variants;
}

}  // namespace

JobDocumentInfo ReadXmlJobDocument(std::string_view bytes, JobHeader& job, Construction& model,
                                   const HeaderReadHandler& afterHeader,
                                   std::vector<KeptVariant>* variants) {
  // A document in the Windows code page is read as the UTF-8 text it stands for; any other
  // is left to the parser, which reads UTF-8 and tells UTF-16 and UTF-32 by their marks.
  const bool windows1252 = xml::DeclaresWindows1252(bytes);
  const std::string converted = windows1252 ? Cp1252ToUtf8(bytes) : std::string();
  const std::string_view text = windows1252 ? std::string_view(converted) : bytes;
  pugi::xml_document doc;
  // Whitespace that is an element's whole text is a value (a job number of one blank).
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                      windows1252 ? pugi::encoding_utf8 : pugi::encoding_auto);
  if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
  if (!parsed) {
    const size_t offset = windows1252 ? Cp1252Offset(bytes, static_cast<size_t>(parsed.offset))
                                      : static_cast<size_t>(parsed.offset);
    throw JobFileNotXmlError(std::string("not an XML document (") + parsed.description() +
                             " at byte " + std::to_string(offset) + ")");
  }
  const xml_node root = doc.document_element();
  if (root.name() != std::string_view(kRoot) && xml::LocalName(root) != kRoot) {
    throw NotAJobFileError("not a job file: its root element is \"" + Excerpt(root.name()) +
                           "\", not \"" + kRoot + "\"");
  }

  // The construction is read into a copy and the stack checked before anything is stored: a
  // stack the reader refuses leaves the job and the model as they were. A file without one
  // describes a construction without elements.
  const std::vector<LayerElement> layers = ReadStoredLayers(FindChild(root, "Model"));
  Construction read = model;
  std::exception_ptr valueError;
  try {
    OpenModel(read, root);
  } catch (const JobValueError&) {
    valueError = std::current_exception();
  }
  if (!valueError) {
    read.SetLayerElements(layers);
    CheckStack(read);
  }
  // The variants too, before anything is stored.
  std::vector<KeptVariant> kept;
  if (!valueError && variants) {
    try {
      kept = OpenVariants(root);
    } catch (const JobValueError&) {
      valueError = std::current_exception();
    }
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
  // A value that does not convert stops the reading there; what was read before it stays.
  model = read;
  if (valueError) std::rethrow_exception(valueError);
  if (variants) *variants = std::move(kept);
  return info;
}

JobDocumentInfo ReadXmlJobFile(const std::filesystem::path& file, JobHeader& job,
                               Construction& model, const HeaderReadHandler& afterHeader,
                               std::vector<KeptVariant>* variants) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const std::runtime_error& error) {
    throw JobFileAccessError(error.what());
  }
  return ReadXmlJobDocument(bytes, job, model, afterHeader, variants);
}

}  // namespace orvik

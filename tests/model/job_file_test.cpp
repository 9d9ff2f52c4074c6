// XML job files: the element tree, the encodings, round trips, and files that are partial,
// malformed or from elsewhere.
#include <gtest/gtest.h>

#include "support/construction_edit.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <pugixml.hpp>

#include "calc/errors.h"
#include "model/job_file.h"
#include "support/case_names.h"
#include "support/model_compare.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

using testing::PrintTo;

// Version, release and build that the writer puts into the document. The expected text shows them
// as the root's Version and Release attributes and as the ProgramData children.
const ProgramStamp kStamp{"3.0", "4", "1"};

// A fixed instant, so that written documents can be compared byte for byte. The extra 123 ms
// checks that the writer keeps milliseconds, seen as ".123" in the Date element.
std::chrono::system_clock::time_point FixedTime() {
  return std::chrono::system_clock::from_time_t(1767621802) + std::chrono::milliseconds(123);
}

// The time zone for one test, restored afterwards.
class ScopedTimeZone {
 public:
  // Remembers whether TZ was set and to what, then sets it. tzset makes the C library's local-time
  // conversions use the new zone at once; the destructor does the same when it restores or unsets
  // TZ.
  explicit ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

// Written under UTC, where the writer gives the offset as "Z", so the expected text below does not
// depend on the machine's zone.
std::string DefaultDocument() {
  ScopedTimeZone utc("UTC0");
  JobHeader job;
  Construction model;
  TOrvikState state;
  return JobDocumentText(job, model, state, kStamp, FixedTime());
}

// Compares the whole text of a new job, so any change in element order, tab indentation, number
// format (such as 6.5E-9) or default value fails here. JobNo, JobName and Initials hold a single
// space.
TEST(JobFileWriter, DefaultConstructionDocument) {
  const std::string expected =
      "<?xml version=\"1.0\"?>\n"
      "<ORVIK-Construction xmlns=\"http://www.tavrenor.com/orvik/construction\" "
      "Version=\"3.0\" Release=\"4\">\n"
      "\t<Header>\n"
      "\t\t<JobInfo>\n"
      "\t\t\t<JobNo> </JobNo>\n"
      "\t\t\t<JobName> </JobName>\n"
      "\t\t\t<Date>2026-01-05T14:03:22.123Z</Date>\n"
      "\t\t\t<Initials> </Initials>\n"
      "\t\t\t<ComparisonCaption1 />\n"
      "\t\t\t<ComparisonCaption2 />\n"
      "\t\t\t<referenceCaption1 />\n"
      "\t\t\t<referenceCaption2 />\n"
      "\t\t</JobInfo>\n"
      "\t\t<ProgramData>\n"
      "\t\t\t<Version>3.0</Version>\n"
      "\t\t\t<Release>4</Release>\n"
      "\t\t\t<Build>1</Build>\n"
      "\t\t\t<EvaluationASTM_or_ISO>1</EvaluationASTM_or_ISO>\n"
      "\t\t\t<Units>0</Units>\n"
      "\t\t\t<Language>0</Language>\n"
      "\t\t</ProgramData>\n"
      "\t</Header>\n"
      "\t<Model>\n"
      "\t\t<absorberModel>0</absorberModel>\n"
      "\t\t<Absorber>0</Absorber>\n"
      "\t\t<isDoubleInfill>0</isDoubleInfill>\n"
      "\t\t<isLightWeight>0</isLightWeight>\n"
      "\t\t<showAlphaNormal>0</showAlphaNormal>\n"
      "\t\t<sample id=\"0\">\n"
      "\t\t\t<thickness>0.05</thickness>\n"
      "\t\t\t<R1>7000</R1>\n"
      "\t\t</sample>\n"
      "\t\t<sample id=\"1\">\n"
      "\t\t\t<thickness>0.03</thickness>\n"
      "\t\t\t<R1>10000</R1>\n"
      "\t\t</sample>\n"
      "\t\t<lightWall>\n"
      "\t\t\t<isPorous>0</isPorous>\n"
      "\t\t\t<thickness>0.08</thickness>\n"
      "\t\t\t<density>6.5</density>\n"
      "\t\t</lightWall>\n"
      "\t\t<facing>\n"
      "\t\t\t<type>0</type>\n"
      "\t\t\t<isCloth>0</isCloth>\n"
      "\t\t\t<porousCloth>\n"
      "\t\t\t\t<R1>100</R1>\n"
      "\t\t\t</porousCloth>\n"
      "\t\t\t<slats>\n"
      "\t\t\t\t<Dl>0.006</Dl>\n"
      "\t\t\t\t<d1>0.006</d1>\n"
      "\t\t\t\t<D2>0.09</D2>\n"
      "\t\t\t</slats>\n"
      "\t\t\t<slots>\n"
      "\t\t\t\t<dx1>0.25</dx1>\n"
      "\t\t\t\t<dy1>0.008</dy1>\n"
      "\t\t\t\t<Dl>0.009</Dl>\n"
      "\t\t\t\t<Dx2>0.275</Dx2>\n"
      "\t\t\t\t<Dy2>0.065</Dy2>\n"
      "\t\t\t</slots>\n"
      "\t\t\t<perforated>\n"
      "\t\t\t\t<Dl>0.006</Dl>\n"
      "\t\t\t\t<R>0.003</R>\n"
      "\t\t\t\t<D>0.0135</D>\n"
      "\t\t\t\t<d2>0.01</d2>\n"
      "\t\t\t\t<pattern>0</pattern>\n"
      "\t\t\t</perforated>\n"
      "\t\t\t<panel>\n"
      "\t\t\t\t<density>1.2</density>\n"
      "\t\t\t\t<ei>100</ei>\n"
      "\t\t\t\t<rBeam>1</rBeam>\n"
      "\t\t\t\t<cCore>6.5E-9</cCore>\n"
      "\t\t\t\t<rCore>31</rCore>\n"
      "\t\t\t\t<span>2.45</span>\n"
      "\t\t\t\t<type>0</type>\n"
      "\t\t\t</panel>\n"
      "\t\t</facing>\n"
      "\t</Model>\n"
      "\t<referenceSpectrum>\n"
      // A new job's reference spectrum has no values: no band element.
      "\t\t<visible>0</visible>\n"
      "\t</referenceSpectrum>\n"
      "</ORVIK-Construction>\n";
  EXPECT_EQ(DefaultDocument(), expected);
}

TEST(JobFileWriter, DateIsLocalTimeWithItsOffset) {
  {
    // In POSIX notation "-13" means 13 hours east of UTC. The instant's 14:03:22 UTC becomes
    // 03:03:22 on the next day, with +13:00 written after the milliseconds.
    ScopedTimeZone tz("NZT-13");
    EXPECT_EQ(IsoLocalDateTime(FixedTime()), "2026-01-06T03:03:22.123+13:00");
  }
  {
    // Three and a half hours west of UTC: 14:03:22 minus 3:30 gives 10:33:22, and the offset is
    // written as -03:30.
    ScopedTimeZone tz("NST3:30");
    EXPECT_EQ(IsoLocalDateTime(FixedTime()), "2026-01-05T10:33:22.123-03:30");
  }
}

TEST(JobFileWriter, NotesEndEveryLineWithCrLf) {
  JobHeader job;
  job.Notes = {"first", "", "third"};
  Construction model;
  TOrvikState state;
  pugi::xml_document doc;
  const std::string text = JobDocumentText(job, model, state, kStamp, FixedTime());
  // parse_eol is turned off so that pugixml keeps CR characters. With the default flags, CR LF
  // would be folded to LF and the check below could not see them.
  ASSERT_TRUE(doc.load_string(text.c_str(), pugi::parse_default & ~pugi::parse_eol));
  const std::string notes =
      doc.document_element().child("Header").child("JobInfo").child("Notes").text().get();
  // Every line ends with CR LF, the last one too, and the empty middle line keeps its own line
  // break.
  EXPECT_EQ(notes, "first\r\n\r\nthird\r\n");
  // The writer puts CR as the reference &#13;, because a bare CR in the text would be changed to
  // LF by any conforming XML reader.
  EXPECT_NE(text.find("<Notes>first&#13;\n&#13;\nthird&#13;\n</Notes>"), std::string::npos);
}

// Every XML reader takes our files, also when the job's texts hold what XML 1.0 does not
// allow or what is not UTF-8 (the reader takes such texts leniently): each of those
// characters is written as U+FFFD.
TEST(JobFileWriter, WritesOnlyWellFormedXml) {
  // JobNo, JobName and Initials hold single-byte Windows-1252 text; captions and notes hold UTF-8.
  // Each field gets bytes that XML 1.0 or UTF-8 does not allow.
  JobHeader job;
  job.JobNo = "J\x01-\x7F";  // Windows-1252: a control character and DEL
  job.JobName = "Caf\xE9";
  job.Initials = "\x1B[2J";
  job.ComparisonCaption = {"bad \xFF byte", "cut \xE2\x82"};
  job.ReferenceCaption = {"not a character \xEF\xBF\xBE",
                          "tab\tkept \xF0\x9F\x94\x8A \xEF\xBF\xBD"};
  job.Notes = {"bell\x07", "surrogate \xED\xA0\x80", "vertical\x0Btab"};
  Construction model;
  TOrvikState state;
  const std::string text = JobDocumentText(job, model, state, kStamp, FixedTime());

  // libxml2 acts as the strict reader, without network access. Its messages are kept off the
  // console and fetched through xmlGetLastError when the parse fails.
  const xmlDocPtr strict =
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "job.abs", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const xmlError* error = xmlGetLastError();
  EXPECT_NE(strict, nullptr) << (error && error->message ? error->message : "") << text;
  xmlFreeDoc(strict);

  JobHeader back;
  Construction m;
  ReadXmlJobDocument(text, back, m);
  // In the single-byte fields a control character reads back as "?", while DEL and é (E9) keep
  // their bytes.
  EXPECT_EQ(back.JobNo, "J?-\x7F");
  EXPECT_EQ(back.JobName, "Caf\xE9");
  EXPECT_EQ(back.Initials, "?[2J");
  // In the UTF-8 fields each bad unit becomes one U+FFFD. The cut sequence E2 82 gives two
  // replacements, the encoded surrogate three, and the noncharacter U+FFFE one.
  EXPECT_EQ(back.ComparisonCaption[0], "bad \uFFFD byte");
  EXPECT_EQ(back.ComparisonCaption[1], "cut \uFFFD\uFFFD");
  EXPECT_EQ(back.ReferenceCaption[0], "not a character \uFFFD");
  // A tab, a valid four-byte character and a U+FFFD that was already there come back unchanged.
  EXPECT_EQ(back.ReferenceCaption[1], job.ReferenceCaption[1]);
  EXPECT_EQ(back.Notes, (std::vector<std::string>{"bell\uFFFD", "surrogate \uFFFD\uFFFD\uFFFD",
                                                  "vertical\uFFFDtab"}));
  // What was read back is written as it was read.
  EXPECT_EQ(JobDocumentText(back, m, state, kStamp, FixedTime()), text);
}

// A model and job with every stored field set to a value no default has.
void FillEverything(JobHeader& job, Construction& m) {
  // The single-byte fields take raw Windows-1252 bytes (E9, 80), so the round trip must carry the
  // code page through the UTF-8 file.
  job.JobNo = "J-\xE9 42";  // Windows-1252 é
  job.JobName = "Concert hall \x80 ceiling";
  job.Initials = "AB";
  job.Notes = {"Notes line one", "", "3rd line – with a dash"};
  job.ComparisonCaption = {"Comparison A", "Comparison B"};
  // A caption ending in CR LF and one made only of spaces check that surrounding whitespace is
  // kept and not trimmed.
  job.ReferenceCaption = {"Measured ∞\r\n", "  "};
  m.SetPropagationModel(TAbsorberModel::amWassilief);
  m.SetAbsorber(TAbsorber::taSlot);
  m.SetTwoLayers(true);
  m.SetOnLightWall(true);
  m.SetShowAlphaNormal(true);
  m.SetShowReference(true);
  m.UpdateLayer(
      0, [&](TModelParameters& p) { p.Thickness = 0.1 + 0.2; });  // not representable in 15 digits
  m.UpdateLayer(0, [&](TModelParameters& p) { p.R1 = 12345.678901234567; });
  m.UpdateLayer(1, [&](TModelParameters& p) { p.Thickness = 1.0 / 3; });
  m.UpdateLayer(1, [&](TModelParameters& p) { p.R1 = 3.3e4; });
  m.UpdateLightWall([&](TLightWall& w) { w.Thickness = 0.125; });
  m.UpdateLightWall([&](TLightWall& w) { w.IsPorous = true; });
  m.UpdateLightWall([&](TLightWall& w) { w.MSurf = 12.75; });
  // Both sides differ from the standard specimen, so the specimen element is written. 0.1 + 2.6 is
  // computed rather than written as a literal, so its value must survive with every bit.
  m.SetSpecimen({2.4, 0.1 + 2.6});
  auto fEditor = testing::EditFacing(m);
  TFacingParameter& f = *fEditor;
  f.FacingType = PFacingType::Slot;
  f.IsPorCloth = true;
  f.Cloth.FlowRes = 250.5;
  f.Slats = {0.0061, 0.0071, 0.0911, 0, 0};
  f.Slots.Dl = 0.0123;
  f.Slots.dx1 = 0.201;
  f.Slots.dy1 = 0.0072;
  // Computed rather than written as a literal, so the reader must give back exactly the bits that
  // were written.
  f.Slots.Dx2 = 0.0 + 0.201 + 0.026;
  f.Slots.Dy2 = 0.0644;
  f.Perfs.Dl = 0.0081;
  f.Perfs.R = 0.0026;
  f.Perfs.D = 0.0151;
  f.Perfs.d2 = 0.0177;
  f.Perfs.PerfPattern = PPerfPattern::DiamondRectangle;
  f.ThePanel.MSurf = 10;
  f.ThePanel.EI = 336000;
  f.ThePanel.Rbeam = 25;
  f.ThePanel.Ccore = 3.5e-9;
  f.ThePanel.Rcore = 40;
  f.ThePanel.Span = 1.2;
  f.ThePanel.MaterialType = MatType::ElasticCore;
  // Bands 4 to 24 get band / 30, for example 4 / 30 = 0.1333…, which needs full precision to read
  // back bit for bit.
  for (int band = 4; band <= 24; ++band) m.SetReference(band, band / 30.0);
}

TEST(JobFileRoundTrip, EveryFieldBitForBit) {
  JobHeader job;
  Construction model;
  FillEverything(job, model);
  TOrvikState state;
  const std::string text = JobDocumentText(job, model, state, kStamp, FixedTime());

  JobHeader readJob;
  Construction read;
  // The returned info tells whether a JobInfo header and ProgramData were found, and which version
  // and release the file names.
  const JobDocumentInfo info = ReadXmlJobDocument(text, readJob, read);
  EXPECT_TRUE(info.headerRead);
  EXPECT_TRUE(info.hasProgramData);
  EXPECT_EQ(info.version, "3.0");
  EXPECT_EQ(info.release, "4");

  // The date is read into a single-byte field that holds nine characters, so only its first nine
  // come back.
  EXPECT_EQ(readJob.Date.size(), 9u);
  // Field by field, bit for bit.
  testing::ExpectSameStoredFields(readJob, read, job, model);
  // And writing what was read gives the same document (apart from the date).
  EXPECT_EQ(JobDocumentText(readJob, read, state, kStamp, FixedTime()),
            JobDocumentText(job, model, state, kStamp, FixedTime()));
}

TEST(JobFileRoundTrip, DefaultModelThroughAFile) {
  testing::TempDir dir;
  const auto file = dir / "job.abs";
  JobHeader job;
  Construction model;
  TOrvikState state;
  SaveJobDocument(file, job, model, state, kStamp);
  JobHeader readJob;
  Construction read;
  // Starts from an absorber other than the default, so the check below proves that the file's
  // Absorber value was applied, not merely left over.
  read.SetAbsorber(TAbsorber::taPanel);
  ReadXmlJobFile(file, readJob, read);
  EXPECT_EQ(read.Absorber(), TAbsorber::taPlain);
  EXPECT_EQ(JobDocumentText(readJob, read, state, kStamp, FixedTime()),
            JobDocumentText(job, model, state, kStamp, FixedTime()));
}

// A document with the given model children and header, in the job namespace.
std::string Document(const std::string& model, const std::string& jobInfo = "",
                     const std::string& programData = "", const std::string& reference = "") {
  // Wraps model children in a minimal document in a namespace of its own. JobInfo, ProgramData and
  // referenceSpectrum appear only when they are given text, so a test can leave them out.
  return "<?xml version=\"1.0\"?>\n<ORVIK-Construction xmlns=\"urn:x\"><Header>" +
         (jobInfo.empty() ? "" : "<JobInfo>" + jobInfo + "</JobInfo>") +
         (programData.empty() ? "" : "<ProgramData>" + programData + "</ProgramData>") +
         "</Header><Model>" + model + "</Model>" +
         (reference.empty() ? "" : "<referenceSpectrum>" + reference + "</referenceSpectrum>") +
         "</ORVIK-Construction>";
}

TEST(JobFileReader, ShowAlphaNormalOnlySwitchesOn) {
  JobHeader job;
  Construction m;
  m.SetShowAlphaNormal(true);
  // A 0 in the file leaves a true flag as it is.
  ReadXmlJobDocument(Document("<showAlphaNormal>0</showAlphaNormal>"), job, m);
  EXPECT_TRUE(m.ShowAlphaNormal());
  m.SetShowAlphaNormal(false);
  // -1 counts as true, so the reader can only switch this flag on.
  ReadXmlJobDocument(Document("<showAlphaNormal>-1</showAlphaNormal>"), job, m);
  EXPECT_TRUE(m.ShowAlphaNormal());
}

TEST(JobFileReader, CaptionsAndNotes) {
  JobHeader job;
  job.ComparisonCaption = {"keep 1", "keep 2"};
  job.ReferenceCaption = {"lose 1", "lose 2"};
  job.Notes = {"old"};
  Construction m;
  ReadXmlJobDocument(Document("", "<JobNo>7</JobNo>"), job, m);
  // Comparison captions the file lacks keep what the header held, while reference captions and
  // notes are emptied.
  EXPECT_EQ(job.ComparisonCaption[0], "keep 1");
  EXPECT_EQ(job.ComparisonCaption[1], "keep 2");
  EXPECT_EQ(job.ReferenceCaption[0], "");
  EXPECT_EQ(job.ReferenceCaption[1], "");
  EXPECT_TRUE(job.Notes.empty());
  // Absent texts empty their fields.
  EXPECT_EQ(job.JobNo, "7");
  EXPECT_EQ(job.JobName, "");
  EXPECT_EQ(job.Initials, "");

  // Lines are split at CR LF, lone LF and lone CR alike, and the final break gives no empty last
  // line.
  ReadXmlJobDocument(Document("", "<Notes>a\r\nb\nc\rd\r\n</Notes>"), job, m);
  EXPECT_EQ(job.Notes, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(JobFileReader, SingleByteFieldsAreCut) {
  JobHeader job;
  Construction m;
  ReadXmlJobDocument(Document("", "<JobName>" + std::string(60, 'x') +
                                      "</JobName><Date>2026-01-05T14:03:22.123+13:00</Date>"
                                      "<JobNo>Ωx</JobNo>"),
                     job, m);
  // 60 characters in, 50 kept.
  EXPECT_EQ(job.JobName, std::string(50, 'x'));
  EXPECT_EQ(job.Date, "2026-01-0");
  // Ω has no byte in Windows-1252, so it becomes "?" before the cut.
  EXPECT_EQ(job.JobNo, "?x");
}

TEST(JobFileReader, JobInfoFailureLeavesMarkersAndReadsOn) {
  JobHeader job;
  job.LegacyLines[0] = "legacy";
  Construction m;
  const JobDocumentInfo info = ReadXmlJobDocument(
      Document("<Absorber>2</Absorber>", "<JobNo>1</JobNo><JobName><b>x</b></JobName>"), job, m);
  EXPECT_TRUE(info.headerRead);
  // After that failure each text field holds a fixed one-letter marker, also JobNo, whose good
  // value was already read. The model is still read, as Absorber 2 shows.
  EXPECT_EQ(job.JobNo, "a");
  EXPECT_EQ(job.JobName, "b");
  EXPECT_EQ(job.Date, "d");
  EXPECT_EQ(job.Initials, "e");
  EXPECT_EQ(job.LegacyLines[0], "f");
  EXPECT_EQ(m.Absorber(), TAbsorber::taPerforated);
}

TEST(JobFileReader, BooleansAndTheirErrors) {
  JobHeader job;
  Construction m;
  // "True", "1" and "0" are accepted, and "-1" elsewhere counts as true; a word like "yes" is
  // refused.
  ReadXmlJobDocument(Document("<isLightWeight>True</isLightWeight>"), job, m);
  EXPECT_TRUE(m.OnLightWall());
  ReadXmlJobDocument(Document("<isLightWeight>0</isLightWeight>"), job, m);
  EXPECT_FALSE(m.OnLightWall());
  ReadXmlJobDocument(Document("<isLightWeight>1</isLightWeight>"), job, m);
  EXPECT_TRUE(m.OnLightWall());
  try {
    ReadXmlJobDocument(Document("<isLightWeight>yes</isLightWeight>"), job, m);
    FAIL() << "no error";
  } catch (const JobValueError& e) {
    // The error keeps the element name and the offending text apart, besides the whole message.
    EXPECT_EQ(e.element(), "isLightWeight");
    EXPECT_EQ(e.text(), "yes");
    EXPECT_STREQ(e.what(), "element \"isLightWeight\": 'yes' is not a valid boolean value");
  }
}

TEST(JobFileReader, SamplesAreMatchedById) {
  JobHeader job;
  Construction m;
  // Samples are placed by their id attribute, not by order. The element of another name is
  // skipped, and fields a sample leaves out keep their values (layer 1's thickness stays 0.03).
  ReadXmlJobDocument(Document("<other id=\"x\"/><sample id=\"1\"><R1>111</R1></sample>"
                              "<sample id=\"0\"><R1>222</R1><thickness>0.1</thickness></sample>"),
                     job, m);
  EXPECT_EQ(m.Layer(1).R1, 111);
  EXPECT_EQ(m.Layer(1).Thickness, 0.03);
  EXPECT_EQ(m.Layer(0).R1, 222);
  EXPECT_EQ(m.Layer(0).Thickness, 0.1);
}

TEST(JobFileReader, SampleWithoutANumericIdIsAnError) {
  for (const char* sample : {"<sample><R1>5</R1></sample>", "<sample id=\"first\"/>"}) {
    JobHeader job;
    Construction m;
    // A missing id and one that is not a number are both value errors, not skipped samples.
    EXPECT_THROW(ReadXmlJobDocument(Document(sample), job, m), JobValueError) << sample;
  }
}

TEST(JobFileReader, MissingPartsKeepTheirValues) {
  JobHeader job;
  Construction m;
  // Values set before the read, which the file does not mention.
  m.UpdateFacing([&](TFacingParameter& f) { f.ThePanel.EI = 42; });
  m.UpdateFacing([&](TFacingParameter& f) { f.Slats.D2 = 0.5; });
  ReadXmlJobDocument(Document("<facing><type>1</type><slats><Dl>0.01</Dl></slats></facing>"), job,
                     m);
  EXPECT_EQ(m.Facing().ThePanel.EI, 42);
  EXPECT_EQ(m.Facing().Slats.D2, 0.5);
  EXPECT_EQ(m.Facing().Slats.Dl, 0.01);
  // Only the children present change: type and Dl are read, while EI and D2 keep the values set
  // above.
  EXPECT_EQ(m.Facing().FacingType, PFacingType::Slat);
}

TEST(JobFileReader, ValueErrorsStopTheReadAndKeepWhatWasStored) {
  JobHeader job;
  Construction m;
  try {
    ReadXmlJobDocument(Document("<Absorber>3</Absorber><isDoubleInfill>-1</isDoubleInfill>"
                                "<sample id=\"0\"><thickness>0.2</thickness><R1>lots</R1></sample>"
                                "<lightWall><density>99</density></lightWall>"),
                       job, m);
    FAIL() << "no error";
  } catch (const JobValueError& e) {
    EXPECT_EQ(e.element(), "R1");
    EXPECT_EQ(e.text(), "lots");
    EXPECT_STREQ(e.what(), "element \"R1\": 'lots' is not a valid floating point value");
  }
  // The read stops at the first bad value. What came before stays applied: Absorber 3, the doubled
  // infill from -1, and layer 0's thickness 0.2.
  EXPECT_EQ(m.Absorber(), TAbsorber::taSlot);
  EXPECT_TRUE(m.TwoLayers());
  EXPECT_EQ(m.Layer(0).Thickness, 0.2);
  // R1 keeps its default, and the light wall's density after the error is never read, so MSurf
  // stays 6.5.
  EXPECT_EQ(m.Layer(0).R1, 7000);
  EXPECT_EQ(m.LightWall().MSurf, 6.5);
}

// Test name, the model children to read, and the element the error must name.
struct CodeCase {
  const char* name;
  const char* model;
  const char* element;
};

class OutOfRangeCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(OutOfRangeCode, IsRejectedNamingTheElement) {
  JobHeader job;
  Construction m;
  try {
    ReadXmlJobDocument(Document(GetParam().model), job, m);
    FAIL() << "no error";
  } catch (const JobValueError& e) {
    EXPECT_EQ(e.element(), GetParam().element);
  }
  // A refused code leaves the enumerations at their defaults.
  EXPECT_EQ(m.PropagationModel(), TAbsorberModel::amAllardChampoux);
  EXPECT_EQ(m.Absorber(), TAbsorber::taPlain);
}

INSTANTIATE_TEST_SUITE_P(
    Enumerations, OutOfRangeCode,
    ::testing::Values(
        CodeCase{"ModelCode12", "<absorberModel>12</absorberModel>", "absorberModel"},
        CodeCase{"ModelCodeMinus1", "<absorberModel>-1</absorberModel>", "absorberModel"},
        CodeCase{"AbsorberCode6", "<Absorber>6</Absorber>", "Absorber"},
        CodeCase{"AbsorberLetter", "<Absorber>B</Absorber>", "Absorber"},
        CodeCase{"FacingType9", "<facing><type>9</type></facing>", "type"},
        CodeCase{"HolePattern3", "<facing><perforated><pattern>3</pattern></perforated></facing>",
                 "pattern"},
        CodeCase{"PanelMaterial2", "<facing><panel><type>2</type></panel></facing>", "type"}),
    testing::CaseName());

// Whatever a file holds, a problem is one short printable line: values and names from the
// file are quoted with control characters as "?" and long texts shortened with "…".
struct ProblemCase {
  // Test name, the whole document, and the exact message expected.
  const char* name;
  std::string document;
  std::string problem;
};

class QuotedProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(QuotedProblem, IsOneShortPrintableLine) {
  JobHeader job;
  Construction m;
  try {
    // The whole message is compared, so any change in quoting, cutting or wording fails.
    ReadXmlJobDocument(GetParam().document, job, m);
    FAIL() << "no error";
  } catch (const JobFileError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().problem);
  }
}

// 100 characters, longer than the 40 a quoted name keeps.
const std::string kPrefix(100, 'p');

INSTANTIATE_TEST_SUITE_P(
    Values, QuotedProblem,
    ::testing::Values(
        ProblemCase{"LineBreakAndEscape", Document("<Absorber>1\n\x1B[2J</Absorber>"),
                    "element \"Absorber\": '1??[2J' is not a valid integer value"},
        ProblemCase{
            "LongNumber",
            Document("<sample id=\"0\"><R1>" + std::string(100000, '9') + "x</R1></sample>"),
            "element \"R1\": '" + std::string(40, '9') + "…' is not a valid floating point value"},
        ProblemCase{"NextLineAndInvalidUtf8",
                    Document("<isLightWeight>yes\xC2\x85no\xFF</isLightWeight>"),
                    "element \"isLightWeight\": 'yes?no?' is not a valid boolean value"},
        ProblemCase{"ReversedText", Document("<isDoubleInfill>\xE2\x80\xAEtrue</isDoubleInfill>"),
                    "element \"isDoubleInfill\": '?true' is not a valid boolean value"},
        ProblemCase{"Attribute", Document("<sample id=\"\x1B[2J\"/>"),
                    "element \"sample\": attribute \"id\": '?[2J' is not a valid integer value"},
        ProblemCase{"Code",
                    Document("<absorberModel>" + std::string(50, '0') + "12</absorberModel>"),
                    "element \"absorberModel\": '" + std::string(40, '0') +
                        "…' is not a valid code (0 to 8)"},
        ProblemCase{
            "LongElementName",
            Document("<" + kPrefix + ":Absorber xmlns:" + kPrefix + "=\"urn:x\"><b/></" + kPrefix +
                     ":Absorber>"),
            "element \"" + std::string(40, 'p') + "…\": holds elements where a value is expected"},
        ProblemCase{"AnotherRoot", "<" + std::string(1000, 'x') + "/>",
                    "not a job file: its root element is \"" + std::string(40, 'x') +
                        "…\", not \"ORVIK-Construction\""}),
    testing::CaseName());

TEST(JobFileReader, NotXmlAndOtherDocumentsChangeNothing) {
  JobHeader job;
  Construction m;
  // Text that is not XML, an empty document and an unclosed one are errors of a different kind
  // from a well-formed document with another root.
  EXPECT_THROW(ReadXmlJobDocument("ORVIK job\r\n2.8\r\n", job, m), JobFileNotXmlError);
  EXPECT_THROW(ReadXmlJobDocument("", job, m), JobFileNotXmlError);
  EXPECT_THROW(ReadXmlJobDocument("<ORVIK-Construction><Model>", job, m), JobFileNotXmlError);
  EXPECT_THROW(ReadXmlJobDocument("<svg><Model><Absorber>3</Absorber></Model></svg>", job, m),
               NotAJobFileError);
  // None of these documents changes the model or the header; JobNo keeps its single-space default.
  EXPECT_EQ(m.Absorber(), TAbsorber::taPlain);
  EXPECT_EQ(job.JobNo, " ");
}

TEST(JobFileReader, MissingFileIsAnAccessError) {
  testing::TempDir dir;
  JobHeader job;
  Construction m;
  EXPECT_THROW(ReadXmlJobFile(dir / "none.abs", job, m), JobFileAccessError);
  // A missing path and a folder both fail when the file is accessed, before any XML is parsed.
  EXPECT_THROW(ReadXmlJobFile(dir.path(), job, m), JobFileAccessError);
}

TEST(JobFileReader, NamespacesDecideWhichChildrenCount) {
  JobHeader job;
  Construction m;
  // Qualified names in a prefixed namespace are found by their local names.
  ReadXmlJobDocument(
      "<o:ORVIK-Construction xmlns:o=\"urn:orvik\"><o:Model><o:Absorber>4</o:Absorber>"
      "</o:Model></o:ORVIK-Construction>",
      job, m);
  // The prefix o is bound to the same namespace as the root, so o:Absorber 4 is read.
  EXPECT_EQ(m.Absorber(), TAbsorber::taPanel);
  // An element of another namespace is not a child the reader looks at.
  ReadXmlJobDocument(
      "<ORVIK-Construction xmlns=\"urn:orvik\"><Model><Absorber xmlns=\"urn:other\">1</Absorber>"
      "<Absorber>2</Absorber></Model></ORVIK-Construction>",
      job, m);
  // The first Absorber lies in another namespace and is skipped; the one in the root's default
  // namespace gives 2.
  EXPECT_EQ(m.Absorber(), TAbsorber::taPerforated);
  // Without any namespace every child counts.
  ReadXmlJobDocument(
      "<ORVIK-Construction><Model><Absorber>1</Absorber></Model>"
      "</ORVIK-Construction>",
      job, m);
  EXPECT_EQ(m.Absorber(), TAbsorber::taSlat);
  // Prefixes count by the namespace they stand for where the child stands: declared on the
  // root, declared again nearer (which hides the root's), or on the child itself.
  ReadXmlJobDocument(
      "<ORVIK-Construction xmlns=\"urn:orvik\" xmlns:p=\"urn:orvik\" xmlns:q=\"urn:other\">"
      "<Model xmlns:p=\"urn:other\" xmlns:q=\"urn:orvik\"><p:Absorber>1</p:Absorber>"
      "<r:Absorber xmlns:r=\"urn:other\">2</r:Absorber><q:isLightWeight>-1</q:isLightWeight>"
      "<r:Absorber xmlns:r=\"urn:orvik\">3</r:Absorber><Absorber>4</Absorber></Model>"
      "<p:referenceSpectrum><p:visible>-1</p:visible></p:referenceSpectrum>"
      "</ORVIK-Construction>",
      job, m);
  // Code 3 wins over the plain Absorber 4 that follows it, so the first matching child counts.
  EXPECT_EQ(m.Absorber(), TAbsorber::taSlot);
  EXPECT_TRUE(m.OnLightWall());
  // p:referenceSpectrum stands outside Model, where p still means the root's namespace, so the
  // reference spectrum is read.
  EXPECT_TRUE(m.ShowReference());
}

TEST(JobFileReader, ProgramDataAndReferenceSpectrum) {
  JobHeader job;
  Construction m;
  const JobDocumentInfo info = ReadXmlJobDocument(
      Document("", "", "<Version>3.1</Version><Release>0</Release>",
               "<visible>-1</visible><F50>0.25</F50><F5k>0.9</F5k><F6k3>5</F6k3>"),
      job, m);
  // No JobInfo, so no header was read, although ProgramData was found.
  EXPECT_FALSE(info.headerRead);
  EXPECT_TRUE(info.hasProgramData);
  EXPECT_EQ(info.version, "3.1");
  EXPECT_EQ(info.release, "0");
  EXPECT_TRUE(m.ShowReference());
  // F50 fills band 4 and F5k fills band 24.
  EXPECT_EQ(m.Reference(4), 0.25);
  EXPECT_EQ(m.Reference(24), 0.9);
  // Bands the file holds no value for have none, whatever the construction held before.
  EXPECT_TRUE(std::isnan(m.Reference(25)));
  EXPECT_TRUE(std::isnan(m.Reference(5)));
  Construction before;
  before.SetReference(5, 0.4);
  // Reading a spectrum replaces every band, so band 5's earlier 0.4 is cleared.
  ReadXmlJobDocument(Document("", "", "", "<F50>0.25</F50>"), job, before);
  EXPECT_TRUE(std::isnan(before.Reference(5)));
}

TEST(JobFileReader, HeaderHandlerRunsBeforeTheModelIsRead) {
  JobHeader job;
  Construction m;
  bool called = false;
  EXPECT_THROW(
      ReadXmlJobDocument(
          Document("<Absorber>x</Absorber>", "<JobNo>5</JobNo>", "<Version>3.0</Version>"), job, m,
          [&](const JobDocumentInfo& info) {
            called = true;
            EXPECT_TRUE(info.headerRead);
            EXPECT_EQ(job.JobNo, "5");
          }),
      JobValueError);
  EXPECT_TRUE(called);
}

// ---- the test specimen ---------------------------------------------------------------

TEST(JobFileSpecimen, WrittenOnlyWhenNotTheStandardOne) {
  JobHeader job;
  TOrvikState state;
  Construction model;
  // 3.6 by 3.6 is the standard specimen, so the document is exactly that of a default
  // construction, with no specimen element.
  model.SetSpecimen({3.6, 3.6});
  EXPECT_EQ(JobDocumentText(job, model, state, kStamp, FixedTime()),
            JobDocumentText(job, Construction(), state, kStamp, FixedTime()));
  EXPECT_EQ(JobDocumentText(job, model, state, kStamp, FixedTime()).find("specimen"),
            std::string::npos);

  model.SetSpecimen({2.4, 2.7});
  const std::string text = JobDocumentText(job, model, state, kStamp, FixedTime());
  // A non-standard specimen is written as the last child of Model, after facing.
  EXPECT_NE(text.find("\t\t<specimen>\n\t\t\t<width>2.4</width>\n\t\t\t<length>2.7</length>\n"
                      "\t\t</specimen>\n\t</Model>"),
            std::string::npos)
      << text;
  Construction read;
  ReadXmlJobDocument(text, job, read);
  EXPECT_EQ(read.Specimen(), (SpecimenSize{2.4, 2.7}));
}

TEST(JobFileSpecimen, AbsentIsTheStandardSpecimen) {
  JobHeader job;
  for (const std::string& document :
       {Document("<Absorber>1</Absorber>"),
        std::string("<?xml version=\"1.0\"?><ORVIK-Construction xmlns=\"urn:x\"/>")}) {
    Construction m;
    // A specimen held before the read is reset to the standard one when the file has no specimen
    // element, with or without a Model.
    m.SetSpecimen({1, 2});  // held before the open
    ReadXmlJobDocument(document, job, m);
    EXPECT_TRUE(m.Specimen().isStandard()) << document;
  }
  // A side the element leaves out is a standard side.
  Construction m;
  ReadXmlJobDocument(Document("<specimen><length>5</length></specimen>"), job, m);
  // The missing width falls back to the standard 3.6.
  EXPECT_EQ(m.Specimen(), (SpecimenSize{3.6, 5}));
}

class BadSpecimenSide : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSpecimenSide, IsRefusedNamingTheElement) {
  JobHeader job;
  Construction m;
  const std::string side = GetParam();
  try {
    ReadXmlJobDocument(
        Document("<specimen><width>2</width><length>" + side + "</length>" + "</specimen>"), job,
        m);
    FAIL() << "no error for " << side;
  } catch (const JobValueError& e) {
    // The error names the element with its parent, "specimen/length", not just the side.
    EXPECT_EQ(e.element(), "specimen/length");
    EXPECT_EQ(e.text(), side);
    EXPECT_NE(std::string(e.what()).find("specimen/length"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(NotPositiveFiniteLengths, BadSpecimenSide,
                         ::testing::Values("0", "-2.4", "NAN", "INF", "1e999", "2,4", "", "big",
                                           "2\nfine"),
                         testing::TextName());

// Whatever a side holds, the message quotes a short excerpt of it on one line.
TEST(BadSpecimenSide, TheMessageStaysOneShortLine) {
  // A very long number and a long text with a newline and an escape sequence, which the message
  // must cut and clean.
  for (const std::string& side : {std::string(5000, '9'), std::string(3000, 'x') + "\n\x1b[2J"}) {
    JobHeader job;
    Construction m;
    try {
      ReadXmlJobDocument(Document("<specimen><width>" + side + "</width></specimen>"), job, m);
      FAIL() << "no error";
    } catch (const JobValueError& e) {
      const std::string message = e.what();
      // The message stays below 200 characters and holds neither a line break nor an escape
      // character.
      EXPECT_LT(message.size(), 200u) << message;
      EXPECT_EQ(message.find_first_of("\n\x1b"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// Variants kept with the job: written after the reference spectrum only when there are any,
// and read back into constructions and headers of their own.
TEST(JobFileVariants, RoundTripAndNoElementWithoutThem) {
  const JobHeader job;
  const Construction model;
  const TOrvikState state;
  const std::string without = JobDocumentText(job, model, state, kStamp, FixedTime());
  // Without kept variants no variants element is written.
  EXPECT_EQ(without.find("variants"), std::string::npos);

  // The name holds quotes, an ampersand and angle brackets, which must be escaped when written and
  // restored when read.
  KeptVariant a{"Slats \u00b7 \"A\" & <B>", JobHeader(), Construction()};
  a.header.JobName = "Foyer";
  a.model.SetAbsorber(TAbsorber::taSlat);
  a.model.SetLayerFlowResistivity(0, 12345.678);
  KeptVariant b{"Panel", JobHeader(), Construction()};
  b.model.SetAbsorber(TAbsorber::taPanel);
  b.model.SetSpecimen({2.4, 2.7});
  const std::vector<KeptVariant> kept = {a, b};
  const std::string with = JobDocumentText(job, model, state, kStamp, FixedTime(), kept);
  // The job itself is written as without them.
  EXPECT_EQ(with.substr(0, with.find("\t<variants>")), without.substr(0, without.rfind("</ORVIK")));

  JobHeader readJob;
  Construction read;
  std::vector<KeptVariant> variants;
  // {} gives no header handler; the vector receives the kept variants in the order they were
  // written.
  ReadXmlJobDocument(with, readJob, read, {}, &variants);
  ASSERT_EQ(variants.size(), 2u);
  EXPECT_EQ(variants[0].name, a.name);
  EXPECT_EQ(variants[0].header.JobName, "Foyer");
  EXPECT_TRUE(SameStoredFields(variants[0].model, a.model));
  EXPECT_EQ(variants[1].name, "Panel");
  EXPECT_TRUE(SameStoredFields(variants[1].model, b.model));
  // Reading the variants leaves the job's own construction as it was written.
  EXPECT_TRUE(SameStoredFields(read, model));
}

}  // namespace
}  // namespace orvik

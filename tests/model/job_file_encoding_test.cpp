// Job files in the Windows code page: a document that declares Windows-1252 or ISO 8859-1 is
// read in it; documents in UTF-8, with or without a declaration, are read as before; what
// was read is saved as UTF-8.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/cp1252.h"
#include "model/job_file.h"
#include "model/xml_util.h"

namespace orvik {
namespace {

// A job whose header and model hold characters beyond ASCII, in the given declaration and
// the bytes of the given encoding ("é" is E9 in Windows-1252, C3 A9 in UTF-8).
std::string JobDocument(const std::string& declaration, bool windows1252) {
  const std::string utf8 =
      declaration +
      "<ORVIK-Construction><Header><JobInfo><JobNo>Nº 7</JobNo><JobName>Café €</JobName>"
      "<Initials>Åsa</Initials><Notes>Grüße – “Décor”&#13;\n</Notes>"
      "<ComparisonCaption1>Messung ±2 dB</ComparisonCaption1></JobInfo></Header>"
      "<Model><Absorber>1</Absorber></Model></ORVIK-Construction>";
  return windows1252 ? Utf8ToCp1252(utf8) : utf8;
}

void ExpectTheJobsTexts(const JobHeader& job) {
  // The single-byte fields hold Windows-1252, the notes and captions UTF-8.
  EXPECT_EQ(Cp1252ToUtf8(job.JobNo), "Nº 7");
  EXPECT_EQ(Cp1252ToUtf8(job.JobName), "Café €");
  EXPECT_EQ(Cp1252ToUtf8(job.Initials), "Åsa");
  ASSERT_EQ(job.Notes.size(), 1u);
  EXPECT_EQ(job.Notes[0], "Grüße – “Décor”");
  EXPECT_EQ(job.ComparisonCaption[0], "Messung ±2 dB");
}

struct EncodingCase {
  const char* name;
  const char* declaration;
  bool windows1252;  // the document's bytes
};

class DeclaredEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DeclaredEncoding, TheTextsReadAsTheyWereWritten) {
  const EncodingCase& c = GetParam();
  JobHeader job;
  Construction model;
  ReadXmlJobDocument(JobDocument(c.declaration, c.windows1252), job, model);
  ExpectTheJobsTexts(job);
  EXPECT_EQ(model.Absorber(), TAbsorber::taSlat);  // the model is read too
}

std::string CaseName(const ::testing::TestParamInfo<EncodingCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredEncoding,
    ::testing::Values(
        EncodingCase{"Windows1252", R"(<?xml version="1.0" encoding="windows-1252"?>)", true},
        EncodingCase{"Windows1252Capitals", R"(<?xml version="1.0" encoding="WINDOWS-1252"?>)",
                     true},
        EncodingCase{"Cp1252", R"(<?xml version="1.0" encoding="cp1252"?>)", true},
        EncodingCase{"Iso88591", R"(<?xml version="1.0" encoding="ISO-8859-1"?>)", true},
        EncodingCase{"Latin1SingleQuotesAndMore",
                     "<?xml version='1.0'\n  encoding = 'Latin1' standalone='yes' ?>", true},
        EncodingCase{"Utf8Declared", R"(<?xml version="1.0" encoding="UTF-8"?>)", false},
        EncodingCase{"NoEncodingDeclared", R"(<?xml version="1.0"?>)", false},
        EncodingCase{"NoDeclaration", "", false},
        // A byte-order mark makes the document UTF-8, whatever it declares.
        EncodingCase{"ByteOrderMarkBeforeTheDeclaration",
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?>", false}),
    CaseName);

// The undefined bytes of the code page and the C1 range of ISO 8859-1 are read as Windows
// reads them; each of the code page's characters comes through.
TEST(DeclaredEncoding, EveryPrintableCharacterOfTheCodePage) {
  std::string name;
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
    if (utf8[0] == '\xC2' && static_cast<unsigned char>(utf8[1]) < 0xA0) continue;  // C1
    name += static_cast<char>(b);
  }
  for (size_t start = 0; start < name.size(); start += JobHeader::kJobNameMax) {
    const std::string part = name.substr(start, JobHeader::kJobNameMax);
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"
        "<ORVIK-Construction><Header><JobInfo><JobName>" +
        part + "</JobName></JobInfo></Header></ORVIK-Construction>";
    JobHeader job;
    Construction model;
    ReadXmlJobDocument(document, job, model);
    EXPECT_EQ(job.JobName, part);
  }
}

TEST(DeclaredEncoding, WhatWasReadIsSavedAsUtf8AndReadsBackTheSame) {
  JobHeader job;
  Construction model;
  ReadXmlJobDocument(JobDocument(R"(<?xml version="1.0" encoding="windows-1252"?>)", true), job,
                     model);
  TOrvikState state;
  const std::string saved =
      JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
  EXPECT_NE(saved.find("<JobName>Café €</JobName>"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("1252"), std::string::npos);
  JobHeader again;
  Construction model2;
  ReadXmlJobDocument(saved, again, model2);
  ExpectTheJobsTexts(again);
}

// Where a document in the code page is not well-formed, the offset counts its own bytes, not
// those of its UTF-8 text.
TEST(DeclaredEncoding, AnErrorNamesTheByteOfTheFile) {
  const std::string document = Utf8ToCp1252(
      "<?xml version=\"1.0\" encoding=\"cp1252\"?><ORVIK-Construction><Header>€€€ é</Heder>");
  const size_t wrong = document.find("</Heder>");
  JobHeader job;
  Construction model;
  try {
    ReadXmlJobDocument(document, job, model);
    FAIL() << "read";
  } catch (const JobFileNotXmlError& error) {
    const std::string message = error.what();
    // pugixml points at the end tag or just past its name.
    const size_t at = message.find(" at byte ");
    ASSERT_NE(at, std::string::npos) << message;
    const size_t offset = std::stoul(message.substr(at + 9));
    EXPECT_GE(offset, wrong) << message;
    EXPECT_LE(offset, wrong + 8) << message;
  }
}

TEST(DeclaresWindows1252, OnlyTheDeclarationAtTheStartCounts) {
  const struct {
    const char* document;
    bool declares;
  } cases[] = {
      {R"(<?xml version="1.0" encoding="windows-1252"?><a/>)", true},
      {R"(<?xml version="1.0" encoding="latin1"?>)", true},
      {R"(<?xml version="1.0" encoding="windows-1250"?><a/>)", false},
      {R"(<?xml version="1.0" encoding="utf-8"?><a/>)", false},
      {R"(<?xml version="1.0"?><?other encoding="cp1252"?><a/>)", false},
      {R"(<a encoding="cp1252"/>)", false},
      {R"( <?xml version="1.0" encoding="cp1252"?><a/>)", false},
      {R"(<?xml-stylesheet encoding="cp1252"?><a/>)", false},
      {R"(<?xml version="1.0" encoding="cp1252")", false},  // never closed
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(xml::DeclaresWindows1252(c.document), c.declares) << c.document;
  }
}

TEST(Cp1252Offset, CountsTheSingleBytesBehindTheUtf8Text) {
  const std::string bytes = "a\xE9\x80z";  // a é € z: 1 + 2 + 3 + 1 bytes of UTF-8
  ASSERT_EQ(Cp1252ToUtf8(bytes), "aé€z");
  const size_t expected[] = {0, 1, 1, 2, 2, 2, 3, 4};
  for (size_t utf8 = 0; utf8 < std::size(expected); ++utf8) {
    EXPECT_EQ(Cp1252Offset(bytes, utf8), expected[utf8]) << utf8;
  }
}

}  // namespace
}  // namespace orvik

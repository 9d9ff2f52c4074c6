// The list of stored fields: every field it names is compared, written and read back, so a
// change of any one of them is unsaved work and survives a job file.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/job_file.h"
#include "model/stored_fields.h"

namespace orvik {
namespace {

const ProgramStamp kStamp{"3.0", "4", "1"};

std::string Where(const StoredField& f) {
  return f.group + "/" + f.element;
}

// A value other than the field's value in `m`, and one the reader accepts.
double OtherValue(const StoredField& f, const Construction& m) {
  const double now = f.get(m);
  switch (f.kind) {
    case StoredKind::Boolean:
      return now != 0 ? 0 : 1;
    case StoredKind::Code:
      return std::fmod(now + 1, f.codeCount);
    case StoredKind::Real:
      break;
  }
  // Not representable in 15 digits, so that a writer that rounds fails too; a value where
  // there was none (a band of the reference spectrum).
  return std::isnan(now) ? 0.1 + 0.2 : now + 0.1 + 0.2;
}

std::string Text(const Construction& m) {
  const JobHeader job;
  const TOrvikState state;
  return JobDocumentText(job, m, state, kStamp, std::chrono::system_clock::time_point());
}

class EachStoredField : public ::testing::TestWithParam<size_t> {
 protected:
  const StoredField& field() const { return StoredFields()[GetParam()]; }
};

TEST_P(EachStoredField, ChangingItIsAChangeThatAFileKeeps) {
  const StoredField& f = field();
  const Construction before;
  Construction after = before;
  f.set(after, OtherValue(f, before));
  ASSERT_NE(f.get(after), f.get(before));

  // The unsaved-changes comparison sees it.
  EXPECT_FALSE(SameStoredFields(before, after));
  EXPECT_TRUE(SameStoredFields(after, after));

  // The file holds it: read into a new construction, it comes back bit for bit.
  JobHeader job;
  Construction read;
  ReadXmlJobDocument(Text(after), job, read);
  EXPECT_EQ(f.get(read), f.get(after));
  EXPECT_TRUE(SameStoredFields(read, after));
}

// A named case per field: "Model_facing_panel_density".
std::string FieldName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name = Where(StoredFields()[info.param]);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(StoredFields, EachStoredField,
                         ::testing::Range<size_t>(0, StoredFields().size()), FieldName);

TEST(StoredFields, EachElementOnce) {
  std::set<std::string> seen;
  for (const StoredField& f : StoredFields()) {
    EXPECT_TRUE(seen.insert(Where(f)).second) << Where(f);
  }
}

TEST(StoredFields, TheDisplayedValuesTheWindowDerivesAreNotStored) {
  // Open areas and end corrections follow from the dimensions; a construction that differs
  // only in them holds the same job.
  Construction a;
  Construction b;
  b.UpdateFacing([](TFacingParameter& f) {
    f.Slats.OpenAreaFraction = 0.5;
    f.Perfs.EndCorrection = 0.01;
  });
  EXPECT_TRUE(SameStoredFields(a, b));
}

}  // namespace
}  // namespace orvik

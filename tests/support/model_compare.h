// Field-by-field comparisons of job headers and construction models, bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "model/construction.h"
#include "model/job.h"
#include "model/stored_fields.h"

namespace orvik::testing {

// The fields a job file carries: the header but its date and legacy note lines, and the
// construction's stored fields.
inline void ExpectSameStoredFields(const JobHeader& aj, const Construction& a, const JobHeader& bj,
                                   const Construction& b) {
  EXPECT_EQ(aj.JobNo, bj.JobNo);
  EXPECT_EQ(aj.JobName, bj.JobName);
  EXPECT_EQ(aj.Initials, bj.Initials);
  EXPECT_EQ(aj.Notes, bj.Notes);
  EXPECT_EQ(aj.ComparisonCaption, bj.ComparisonCaption);
  EXPECT_EQ(aj.ReferenceCaption, bj.ReferenceCaption);
  // Bit for bit; a band without a value (NaN) is the same as another without one.
  const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  for (const StoredField& f : StoredFields()) {
    EXPECT_PRED2(same, f.get(a), f.get(b)) << f.group << "/" << f.element;
  }
  // The reference spectrum's bands beyond those a file holds, kept in the model all the same.
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_PRED2(same, a.Reference(band), b.Reference(band)) << "band " << band;
  }
}

// Every field of the job and the model.
inline void ExpectSame(const JobHeader& aj, const Construction& a, const JobHeader& bj,
                       const Construction& b) {
  ExpectSameStoredFields(aj, a, bj, b);
  EXPECT_EQ(aj.Date, bj.Date);
  EXPECT_EQ(aj.LegacyLines, bj.LegacyLines);
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE("sample " + std::to_string(s));
    const TModelParameters& p = a.Layer(s);
    const TModelParameters& q = b.Layer(s);
    EXPECT_EQ(p.Tort, q.Tort);
    EXPECT_EQ(p.Poros, q.Poros);
    EXPECT_EQ(p.SF, q.SF);
    EXPECT_EQ(p.S, q.S);
    EXPECT_EQ(p.WhichModel, q.WhichModel);
  }
  const TFacingParameter& f = a.Facing();
  const TFacingParameter& g = b.Facing();
  EXPECT_EQ(f.Slats.OpenAreaFraction, g.Slats.OpenAreaFraction);
  EXPECT_EQ(f.Slats.EndCorrection, g.Slats.EndCorrection);
  EXPECT_EQ(f.Slots.OpenAreaFraction, g.Slots.OpenAreaFraction);
  EXPECT_EQ(f.Slots.EndCorrection, g.Slots.EndCorrection);
  EXPECT_EQ(f.Perfs.OpenAreaFraction, g.Perfs.OpenAreaFraction);
  EXPECT_EQ(f.Perfs.EndCorrection, g.Perfs.EndCorrection);
}

}  // namespace orvik::testing

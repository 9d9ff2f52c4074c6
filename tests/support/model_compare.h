// Field-by-field comparisons of job headers and construction models, bit for bit.
#pragma once

#include <gtest/gtest.h>

#include "model/job.h"
#include "model/orvik_model.h"

namespace orvik::testing {

// The fields a job file carries: the header but its date and legacy note lines, the model
// but the values it derives (open areas, end corrections) and the porous parameters other
// than thickness and flow resistivity.
inline void ExpectSameStoredFields(const TJob& aj, const IOrvikModel& a, const TJob& bj,
                                   const IOrvikModel& b) {
  EXPECT_EQ(aj.JobNo, bj.JobNo);
  EXPECT_EQ(aj.JobName, bj.JobName);
  EXPECT_EQ(aj.Initials, bj.Initials);
  EXPECT_EQ(aj.TheLines, bj.TheLines);
  EXPECT_EQ(aj.ComparisonCaption, bj.ComparisonCaption);
  EXPECT_EQ(aj.referenceCaption, bj.referenceCaption);
  EXPECT_EQ(a.getAbsorberModel(), b.getAbsorberModel());
  EXPECT_EQ(a.getAbsorber(), b.getAbsorber());
  EXPECT_EQ(a.getIsInfillDouble(), b.getIsInfillDouble());
  EXPECT_EQ(a.getIsLightWeight(), b.getIsLightWeight());
  EXPECT_EQ(a.getShowAlphaNormal(), b.getShowAlphaNormal());
  EXPECT_EQ(a.getShowAlphaRef(), b.getShowAlphaRef());
  EXPECT_EQ(a.getSpecimenSize().width, b.getSpecimenSize().width);
  EXPECT_EQ(a.getSpecimenSize().length, b.getSpecimenSize().length);
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE("sample " + std::to_string(s));
    EXPECT_EQ(a.getSample(s).R1, b.getSample(s).R1);
    EXPECT_EQ(a.getSample(s).Thickness, b.getSample(s).Thickness);
  }
  EXPECT_EQ(a.getLightWall().Thickness, b.getLightWall().Thickness);
  EXPECT_EQ(a.getLightWall().IsPorous, b.getLightWall().IsPorous);
  EXPECT_EQ(a.getLightWall().MSurf, b.getLightWall().MSurf);
  const TFacingParameter& f = a.getFacing();
  const TFacingParameter& g = b.getFacing();
  EXPECT_EQ(f.FacingType, g.FacingType);
  EXPECT_EQ(f.IsPorCloth, g.IsPorCloth);
  EXPECT_EQ(f.Cloth.FlowRes, g.Cloth.FlowRes);
  EXPECT_EQ(f.Slats.Dl, g.Slats.Dl);
  EXPECT_EQ(f.Slats.d1, g.Slats.d1);
  EXPECT_EQ(f.Slats.D2, g.Slats.D2);
  EXPECT_EQ(f.Slots.Dl, g.Slots.Dl);
  EXPECT_EQ(f.Slots.dx1, g.Slots.dx1);
  EXPECT_EQ(f.Slots.dy1, g.Slots.dy1);
  EXPECT_EQ(f.Slots.Dx2, g.Slots.Dx2);
  EXPECT_EQ(f.Slots.Dy2, g.Slots.Dy2);
  EXPECT_EQ(f.Perfs.Dl, g.Perfs.Dl);
  EXPECT_EQ(f.Perfs.D, g.Perfs.D);
  EXPECT_EQ(f.Perfs.R, g.Perfs.R);
  EXPECT_EQ(f.Perfs.d2, g.Perfs.d2);
  EXPECT_EQ(f.Perfs.PerfPattern, g.Perfs.PerfPattern);
  EXPECT_EQ(f.ThePanel.MSurf, g.ThePanel.MSurf);
  EXPECT_EQ(f.ThePanel.EI, g.ThePanel.EI);
  EXPECT_EQ(f.ThePanel.Span, g.ThePanel.Span);
  EXPECT_EQ(f.ThePanel.Rbeam, g.ThePanel.Rbeam);
  EXPECT_EQ(f.ThePanel.Ccore, g.ThePanel.Ccore);
  EXPECT_EQ(f.ThePanel.Rcore, g.ThePanel.Rcore);
  EXPECT_EQ(f.ThePanel.MaterialType, g.ThePanel.MaterialType);
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_EQ(a.getAlphaRef(band), b.getAlphaRef(band)) << "band " << band;
  }
}

// Every field of the job and the model.
inline void ExpectSame(const TJob& aj, const IOrvikModel& a, const TJob& bj, const IOrvikModel& b) {
  ExpectSameStoredFields(aj, a, bj, b);
  EXPECT_EQ(aj.Date, bj.Date);
  EXPECT_EQ(aj.Lines, bj.Lines);
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE("sample " + std::to_string(s));
    const TModelParameters& p = a.getSample(s);
    const TModelParameters& q = b.getSample(s);
    EXPECT_EQ(p.Tort, q.Tort);
    EXPECT_EQ(p.Poros, q.Poros);
    EXPECT_EQ(p.SF, q.SF);
    EXPECT_EQ(p.S, q.S);
    EXPECT_EQ(p.WhichModel, q.WhichModel);
  }
  const TFacingParameter& f = a.getFacing();
  const TFacingParameter& g = b.getFacing();
  EXPECT_EQ(f.Slats.OpenAreaFraction, g.Slats.OpenAreaFraction);
  EXPECT_EQ(f.Slats.EndCorrection, g.Slats.EndCorrection);
  EXPECT_EQ(f.Slots.OpenAreaFraction, g.Slots.OpenAreaFraction);
  EXPECT_EQ(f.Slots.EndCorrection, g.Slots.EndCorrection);
  EXPECT_EQ(f.Perfs.OpenAreaFraction, g.Perfs.OpenAreaFraction);
  EXPECT_EQ(f.Perfs.EndCorrection, g.Perfs.EndCorrection);
}

}  // namespace orvik::testing

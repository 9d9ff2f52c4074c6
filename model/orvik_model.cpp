// The construction model's defaults.
#include "orvik_model.h"

namespace orvik {

// The field initialisers in the header set the scalar defaults. The body fills in the two porous
// layers, the light wall and the facing, which have no initialisers there.
TOrvikModel::TOrvikModel() {
  // Index 0 is the inner layer, against the backing, and index 1 is the outer one. The other
  // getters and setters take the same index without checking it.
  fSamples[0].Init(0.05, 7000);
  fSamples[1].Init(0.03, 10000);
  fLightWall.Init();
  fFacing.init();
}

// Goes from the scalar switches and the specimen to both samples, the light wall, the facing and
// then the spectrum. It returns false at the first field that differs.
bool SameStoredFields(const IOrvikModel& a, const IOrvikModel& b) {
  if (a.getAbsorberModel() != b.getAbsorberModel() || a.getAbsorber() != b.getAbsorber() ||
      a.getIsInfillDouble() != b.getIsInfillDouble() ||
      a.getIsLightWeight() != b.getIsLightWeight() ||
      a.getShowAlphaNormal() != b.getShowAlphaNormal() ||
      a.getShowAlphaRef() != b.getShowAlphaRef() || a.getSpecimenSize() != b.getSpecimenSize()) {
    return false;
  }
  // Only R1 and Thickness are compared for each sample. Other members of TModelParameters may
  // differ between models judged equal.
  for (int s = 0; s < 2; ++s) {
    if (a.getSample(s).R1 != b.getSample(s).R1 ||
        a.getSample(s).Thickness != b.getSample(s).Thickness) {
      return false;
    }
  }
  const TLightWall& w = a.getLightWall();
  const TLightWall& v = b.getLightWall();
  if (w.Thickness != v.Thickness || w.IsPorous != v.IsPorous || w.MSurf != v.MSurf) return false;
  const TFacingParameter& f = a.getFacing();
  const TFacingParameter& g = b.getFacing();
  const TAPanel& p = f.ThePanel;
  const TAPanel& q = g.ThePanel;
  // Every facing's fields are compared whichever absorber type is chosen, so a difference on an
  // inactive page still makes the models unequal.
  if (f.IsPorCloth != g.IsPorCloth || f.Cloth.FlowRes != g.Cloth.FlowRes ||
      f.Slats.Dl != g.Slats.Dl || f.Slats.d1 != g.Slats.d1 || f.Slats.D2 != g.Slats.D2 ||
      f.Slots.Dl != g.Slots.Dl || f.Slots.dx1 != g.Slots.dx1 || f.Slots.dy1 != g.Slots.dy1 ||
      f.Slots.Dx2 != g.Slots.Dx2 || f.Slots.Dy2 != g.Slots.Dy2 || f.Perfs.Dl != g.Perfs.Dl ||
      f.Perfs.D != g.Perfs.D || f.Perfs.R != g.Perfs.R || f.Perfs.d2 != g.Perfs.d2 ||
      f.Perfs.PerfPattern != g.Perfs.PerfPattern || p.MSurf != q.MSurf || p.EI != q.EI ||
      p.Span != q.Span || p.Rbeam != q.Rbeam || p.Ccore != q.Ccore || p.Rcore != q.Rcore ||
      p.MaterialType != q.MaterialType) {
    return false;
  }
  // The reference spectrum is compared only at the band indices in kFileBands. Values at other
  // indices do not affect the result.
  for (int band : kFileBands) {
    if (a.getAlphaRef(band) != b.getAlphaRef(band)) return false;
  }
  return true;
}

}  // namespace orvik

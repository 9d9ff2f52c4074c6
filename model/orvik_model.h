// IOrvikModel: the construction being edited — propagation model, absorber type, the two
// porous layers (0 = inner, against the backing; 1 = outer), light wall, facing, backing and
// layer choices, the test specimen's size, display switches and the reference spectrum. SI
// units throughout.
#pragma once

#include <memory>

#include "calc/facing.h"
#include "calc/layers.h"
#include "calc/porous_models.h"
#include "orvik_types.h"
#include "test_size.h"

namespace orvik {

class IOrvikModel {
 public:
  virtual ~IOrvikModel() = default;

  virtual TAbsorberModel getAbsorberModel() const = 0;
  virtual void setAbsorberModel(TAbsorberModel value) = 0;
  virtual TAbsorber getAbsorber() const = 0;
  virtual void setAbsorber(TAbsorber value) = 0;
  // aIndex 0 or 1; not validated.
  virtual TModelParameters& getSample(int aIndex) = 0;
  virtual const TModelParameters& getSample(int aIndex) const = 0;
  virtual void setSampleThickness(int aIndex, double value) = 0;
  // A negative flow resistivity is stored as 10.
  virtual void setSampleR1(int aIndex, double value) = 0;
  virtual TLightWall& getLightWall() = 0;
  virtual const TLightWall& getLightWall() const = 0;
  virtual void setLightWallThickness(double value) = 0;
  virtual void setLightWallMSurf(double value) = 0;
  virtual void setLightWallIsPorous(bool value) = 0;
  virtual TFacingParameter& getFacing() = 0;
  virtual const TFacingParameter& getFacing() const = 0;
  virtual void setFacing(const TFacingParameter& value) = 0;
  virtual bool getIsLightWeight() const = 0;
  virtual void setIsLightWeight(bool value) = 0;
  virtual bool getIsInfillDouble() const = 0;
  virtual void setIsInfillDouble(bool value) = 0;
  // The specimen whose random-incidence absorption is predicted (standard: 3.6 m × 3.6 m).
  virtual SpecimenSize getSpecimenSize() const = 0;
  virtual void setSpecimenSize(const SpecimenSize& value) = 0;
  virtual bool getShowAlphaNormal() const = 0;
  virtual void setShowAlphaNormal(bool value) = 0;
  virtual bool getShowAlphaRef() const = 0;
  virtual void setShowAlphaRef(bool value) = 0;
  // aIndex 0 to 27 (band index); not validated.
  virtual double getAlphaRef(int aIndex) const = 0;
  virtual void setAlphaRef(int aIndex, double value) = 0;
};

class TOrvikModel final : public IOrvikModel {
 public:
  TOrvikModel();

  TAbsorberModel getAbsorberModel() const override { return fAbsorberModel; }
  void setAbsorberModel(TAbsorberModel value) override { fAbsorberModel = value; }
  TAbsorber getAbsorber() const override { return fAbsorber; }
  void setAbsorber(TAbsorber value) override { fAbsorber = value; }
  TModelParameters& getSample(int aIndex) override { return fSamples[aIndex]; }
  const TModelParameters& getSample(int aIndex) const override { return fSamples[aIndex]; }
  void setSampleThickness(int aIndex, double value) override { fSamples[aIndex].Thickness = value; }
  void setSampleR1(int aIndex, double value) override {
    fSamples[aIndex].R1 = value < 0 ? 10 : value;
  }
  TLightWall& getLightWall() override { return fLightWall; }
  const TLightWall& getLightWall() const override { return fLightWall; }
  void setLightWallThickness(double value) override { fLightWall.Thickness = value; }
  void setLightWallMSurf(double value) override { fLightWall.MSurf = value; }
  void setLightWallIsPorous(bool value) override { fLightWall.IsPorous = value; }
  TFacingParameter& getFacing() override { return fFacing; }
  const TFacingParameter& getFacing() const override { return fFacing; }
  void setFacing(const TFacingParameter& value) override { fFacing = value; }
  bool getIsLightWeight() const override { return fIsLightWeight; }
  void setIsLightWeight(bool value) override { fIsLightWeight = value; }
  bool getIsInfillDouble() const override { return fIsInfillDouble; }
  void setIsInfillDouble(bool value) override { fIsInfillDouble = value; }
  SpecimenSize getSpecimenSize() const override { return fSpecimen; }
  void setSpecimenSize(const SpecimenSize& value) override { fSpecimen = value; }
  bool getShowAlphaNormal() const override { return fShowAlphaNormal; }
  void setShowAlphaNormal(bool value) override { fShowAlphaNormal = value; }
  bool getShowAlphaRef() const override { return fShowAlphaRef; }
  void setShowAlphaRef(bool value) override { fShowAlphaRef = value; }
  double getAlphaRef(int aIndex) const override { return fAlphaRef[aIndex]; }
  void setAlphaRef(int aIndex, double value) override { fAlphaRef[aIndex] = value; }

 private:
  TAbsorberModel fAbsorberModel = TAbsorberModel::amAllardChampoux;
  TAbsorber fAbsorber = TAbsorber::taPlain;
  TModelParameters fSamples[2];
  TLightWall fLightWall;
  TFacingParameter fFacing;
  bool fIsLightWeight = false;
  bool fIsInfillDouble = false;
  SpecimenSize fSpecimen;
  bool fShowAlphaNormal = false;
  bool fShowAlphaRef = false;
  spectrum fAlphaRef{};
};

// Whether two models hold the same values in every field a job file stores (the reference
// spectrum from 50 Hz to 5 kHz with its switch, not the derived values).
bool SameStoredFields(const IOrvikModel& a, const IOrvikModel& b);

}  // namespace orvik

// IOrvikState: the application state of a run (units, language, rating criterion).
#pragma once

#include "orvik_types.h"

namespace orvik {

class IOrvikState {
 public:
  virtual ~IOrvikState() = default;
  virtual Units getUnits() const = 0;
  virtual void setUnits(Units value) = 0;
  virtual Language getLanguage() const = 0;
  virtual void setLanguage(Language value) = 0;
  virtual criteria getCriterion() const = 0;
  // The criterion is stored as it comes; a value outside crISO/crASTM is kept unchecked.
  virtual void setCriterion(criteria value) = 0;
  virtual void toggleCriterion() = 0;
};

class TOrvikState final : public IOrvikState {
 public:
  Units getUnits() const override { return fUnits; }
  void setUnits(Units value) override { fUnits = value; }
  Language getLanguage() const override { return fLanguage; }
  void setLanguage(Language value) override { fLanguage = value; }
  criteria getCriterion() const override { return fCriterion; }
  void setCriterion(criteria value) override { fCriterion = value; }
  void toggleCriterion() override {
    fCriterion = fCriterion == criteria::crISO ? criteria::crASTM : criteria::crISO;
  }

 private:
  Units fUnits = Units::mm;
  Language fLanguage = Language::English;
  criteria fCriterion = criteria::crASTM;
};

}  // namespace orvik

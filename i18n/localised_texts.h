// The localised text variables: empty until a language is applied, then the texts of the
// last table that set them. Other parts read them to build texts at run time.
#pragma once

#include <QString>

#include "model/orvik_types.h"

namespace orvik::i18n {

struct LocalisedTexts {
  // The language the texts are in: the last one applied.
  Language language = Language::English;
  QString LangLightWall;
  QString LangConcrete;
  QString LangInsulation;
  QString LangEmpty;
  QString LangOpenArea;
  QString LangAbsorberModel;
  QString LangAlphaAxisTitle;
  QString LangFrequencyAxisTitle;
  QString LangClass;
  QString LangOutOfDate;  // the rating panel while the results are out of date
  QString LangNoValueFor;
  QString LangEnterOne;
  QString LangLightWallThickness;
  QString LangLightWallMass;
  QString LangLayer1Thickness;
  QString LangLayer1FlowRes;
  QString LangLayer2Thickness;
  QString LangLayer2FlowRes;
  QString LangClothFlowRes;

  // The variable of that name, or nullptr.
  QString* byName(const QString& name);
};

// The program's one set.
LocalisedTexts& Texts();

}  // namespace orvik::i18n

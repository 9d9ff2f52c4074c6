// Localised text variables.
#include "localised_texts.h"

namespace orvik::i18n {

QString* LocalisedTexts::byName(const QString& name) {
  // Pairs a variable's name, as the tables spell it, with a pointer to that member, so one static
  // list serves any LocalisedTexts object.
  struct Field {
    const char* name;
    QString LocalisedTexts::*member;
  };
  // Built once, on the first call. The language field is not listed, so it cannot be found by
  // name. A new text variable needs a row here as well as a member in the struct.
  static const Field fields[] = {
      {"LangLightWall", &LocalisedTexts::LangLightWall},
      {"LangConcrete", &LocalisedTexts::LangConcrete},
      {"LangInsulation", &LocalisedTexts::LangInsulation},
      {"LangEmpty", &LocalisedTexts::LangEmpty},
      {"LangOpenArea", &LocalisedTexts::LangOpenArea},
      {"LangAbsorberModel", &LocalisedTexts::LangAbsorberModel},
      {"LangAlphaAxisTitle", &LocalisedTexts::LangAlphaAxisTitle},
      {"LangFrequencyAxisTitle", &LocalisedTexts::LangFrequencyAxisTitle},
      {"LangClass", &LocalisedTexts::LangClass},
      {"LangOutOfDate", &LocalisedTexts::LangOutOfDate},
      {"LangNoValueFor", &LocalisedTexts::LangNoValueFor},
      {"LangEnterOne", &LocalisedTexts::LangEnterOne},
      {"LangLightWallThickness", &LocalisedTexts::LangLightWallThickness},
      {"LangLightWallMass", &LocalisedTexts::LangLightWallMass},
      {"LangLayer1Thickness", &LocalisedTexts::LangLayer1Thickness},
      {"LangLayer1FlowRes", &LocalisedTexts::LangLayer1FlowRes},
      {"LangLayer2Thickness", &LocalisedTexts::LangLayer2Thickness},
      {"LangLayer2FlowRes", &LocalisedTexts::LangLayer2FlowRes},
      {"LangClothFlowRes", &LocalisedTexts::LangClothFlowRes},
  };
  // Linear search with an exact, case-sensitive match: "langclass" finds nothing. The result
  // points into this object.
  for (const Field& f : fields) {
    if (name == QLatin1String(f.name)) return &(this->*f.member);
  }
  // An unknown name gives nullptr, so the caller must check the pointer before writing through it.
  return nullptr;
}

LocalisedTexts& Texts() {
  // Function-local static: it is made on first use, is thread-safe to initialise since C++11, and
  // lives until the program exits. Until a language is applied, its texts are empty and its
  // language is English.
  static LocalisedTexts texts;
  return texts;
}

}  // namespace orvik::i18n

// Reading the input pages into a construction model.
#include "input_binder.h"

#include <QLabel>

#include "app/qt_numbers.h"
#include "app/user_dialogs.h"
#include "i18n/localised_texts.h"

namespace orvik {
namespace {

// The name an essential field goes by in the question that asks for it.
QString PromptName(Parameter id) {
  const i18n::LocalisedTexts& t = i18n::Texts();
  switch (id) {
    case Parameter::LightWallDepth:
      return t.LangLightWallThickness;
    case Parameter::LightWallMass:
      return t.LangLightWallMass;
    case Parameter::InnerThickness:
      return t.LangLayer1Thickness;
    case Parameter::InnerFlowResistivity:
      return t.LangLayer1FlowRes;
    case Parameter::OuterThickness:
      return t.LangLayer2Thickness;
    case Parameter::OuterFlowResistivity:
      return t.LangLayer2FlowRes;
    case Parameter::ClothFlowResistance:
      return t.LangClothFlowRes;
    default:
      return {};
  }
}

}  // namespace

InputBinder::InputBinder(InputPages& pages, UserDialogs& dialogs, const ConversionState& conversion)
    : pages_(pages), dialogs_(dialogs), conversion_(conversion) {}

QString InputBinder::EssentialText(const ParameterInfo& p, QWidget* dialogParent) {
  QString text = pages_.text(p.id);
  if (!text.isEmpty()) return text;
  const QString defaultText =
      QString::fromStdString(PromptDefaultText(p, numbers::DecimalSeparator().toStdString()));
  const i18n::LocalisedTexts& t = i18n::Texts();
  const QString question = t.LangNoValueFor + PromptName(p.id) + t.LangEnterOne;
  const std::optional<QString> answer =
      dialogs_.inputBox(dialogParent, question, question, defaultText);
  // Written into the field first, so that its mirrors follow.
  pages_.setText(p.id, answer ? *answer : defaultText);
  return pages_.text(p.id);
}

void InputBinder::Read(IOrvikModel& model, QWidget* dialogParent) {
  const ConstructionChoices choices = pages_.choices();
  model.setIsLightWeight(choices.lightWall);
  model.setLightWallIsPorous(choices.cavityInsulated);
  model.setIsInfillDouble(choices.twoLayers);
  model.getFacing().IsPorCloth = choices.porousCloth;
  // Any other item leaves the pattern as it is.
  if (choices.perfPattern >= 0 && choices.perfPattern < kPerfPatternCount) {
    model.getFacing().Perfs.PerfPattern = static_cast<PPerfPattern>(choices.perfPattern);
  }
  for (const ParameterInfo& p : Parameters()) {
    const QString text =
        p.whenEmpty == WhenEmpty::Ask ? EssentialText(p, dialogParent) : pages_.text(p.id);
    p.write(model, ToSI(p.unit, numbers::Parse(text), conversion_));
  }
}

QString InputBinder::OpenAreaText(const QString& caption, double fraction) {
  return caption + QLatin1Char(' ') + numbers::Fixed(fraction * 100, 1) + QLatin1Char('%');
}

void InputBinder::ShowOpenAreas(const IOrvikModel& model) {
  const QString caption = i18n::Texts().LangOpenArea;
  const TFacingParameter& f = model.getFacing();
  pages_.openAreaLabel(OpenAreaLabel::Slats)->setText(OpenAreaText(caption, f.Slats.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Perforations)
      ->setText(OpenAreaText(caption, f.Perfs.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Slots)->setText(OpenAreaText(caption, f.Slots.OpenArea()));
}

}  // namespace orvik

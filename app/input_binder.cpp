// Reading the input pages into a construction model.
#include "input_binder.h"

#include <QLabel>
#include <QLineEdit>

#include "app/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/localised_texts.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

// The name an essential field goes by in the question that asks for it.
QString PromptName(Parameter id) {
  // Only the fields listed here have a name in the question. Any other field gets an empty name.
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

// A non-empty field is returned as it stands. An empty one is asked for, and a cancelled question
// keeps the default text.
QString InputBinder::EssentialText(const ParameterInfo& p, QWidget* dialogParent) {
  QString text = pages_.text(p.id);
  if (!text.isEmpty()) return text;
  const QString defaultText = QString::fromStdString(
      PromptDefaultText(p, conversion_, numbers::DecimalSeparator().toStdString()));
  const i18n::LocalisedTexts& t = i18n::Texts();
  const QString question = t.LangNoValueFor + PromptName(p.id) + t.LangEnterOne;
  const std::optional<QString> answer =
      dialogs_.inputBox(dialogParent, question, question, defaultText);
  // Written into the field first, so that its mirrors follow.
  pages_.setText(p.id, answer ? *answer : defaultText);
  // Read back from the field, so the text parsed is what the field holds after setText.
  return pages_.text(p.id);
}

QString InputBinder::FieldName(Parameter field) const {
  return pages_.edit(field)->accessibleName();
}

// Decides whether a field counts for the current page and choices. Only fields in use are refused
// for negative values or an open area over 100 %.
bool InputBinder::InUse(Parameter field, const ConstructionChoices& choices) const {
  using F = Parameter;
  const int page = pages_.currentIndex();
  switch (field) {
    case F::LightWallDepth:
    case F::LightWallMass:
      return choices.lightWall;
    case F::InnerThickness:
    case F::InnerFlowResistivity:
      return true;
    case F::OuterThickness:
    case F::OuterFlowResistivity:
      return choices.twoLayers;
    case F::ClothFlowResistance:
      // The cloth's flow resistance does not count on the panel page, even when the cloth is
      // chosen.
      return choices.porousCloth && page != static_cast<int>(TAbsorber::taPanel);
    case F::PanelMass:
    case F::PanelSpan:
      return page == static_cast<int>(TAbsorber::taPanel);
    case F::SlatDepth:
    case F::SlatGap:
    case F::SlatWidth:
      return page == static_cast<int>(TAbsorber::taSlat);
    case F::PerfThickness:
    case F::HoleDiameter:
    case F::HoleSpacing:
      return page == static_cast<int>(TAbsorber::taPerforated);
    case F::HoleSecondSpacing:
      // The second hole spacing counts only for perforation pattern 2.
      return page == static_cast<int>(TAbsorber::taPerforated) && choices.perfPattern == 2;
    case F::SlotSheetThickness:
    case F::SlotRowSpacing:
    case F::SlotWidth:
    case F::SlotLength:
    case F::SlotEndGap:
      return page == static_cast<int>(TAbsorber::taSlot);
  }
  // Reached only for a Parameter value the switch does not list.
  return false;
}

// Choices are written first, then each parameter in the order of Parameters(). The first failure
// throws an InputError naming the field, and the parameters before it stay written to the model.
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
    double value = 0;
    try {
      // A text that does not parse is refused even when its field is not in use.
      value = numbers::Parse(text);
    } catch (const ConversionError& e) {
      throw InputError(p.id, FieldName(p.id) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    // No part of a construction has a negative size, flow resistivity or mass; zero may be
    // meant (a flow resistivity of 0 is air).
    if (value < 0 && InUse(p.id, choices)) {
      throw InputError(
          p.id, FieldName(p.id) + QStringLiteral(": %1 cannot be negative.").arg(text.trimmed()));
    }
    // Stored in SI, converted from the unit system the fields are shown in.
    p.write(model, ToSI(p.unit, value, conversion_));
  }
  // Holes or slots that would open more than the whole sheet.
  const TFacingParameter& f = model.getFacing();
  const auto tooOpen = [&](Parameter field, double fraction, const char* what) {
    // Checked only after every value is written, because the open area depends on several fields.
    // !(fraction > 1) also lets NaN pass. A fraction of 1.25 reads as 125.0%.
    if (!(fraction > 1) || !InUse(field, choices)) return;
    throw InputError(
        field,
        FieldName(field) + QStringLiteral(": %1 of this size and spacing would open %2% of "
                                          "the sheet; the open area cannot be more than "
                                          "100%.")
                               .arg(QString::fromLatin1(what), numbers::Fixed(fraction * 100, 1)));
  };
  tooOpen(Parameter::HoleDiameter, f.Perfs.OpenArea(), "Holes");
  tooOpen(Parameter::SlotWidth, f.Slots.OpenArea(), "Slots");
}

// Writes every value that parses, without questions or checks, and continues past failures. It
// returns the fields it could not read.
QList<Parameter> InputBinder::ReadNumbers(IOrvikModel& model) const {
  QList<Parameter> unread;
  for (const ParameterInfo& p : Parameters()) {
    try {
      p.write(model, ToSI(p.unit, numbers::Parse(pages_.text(p.id)), conversion_));
    } catch (const ConversionError&) {
      unread.append(p.id);
    }
  }
  return unread;
}

QString InputBinder::OpenAreaText(const QString& caption, double fraction) {
  // For example, a fraction of 0.153 gives the caption followed by " 15.3%".
  return caption + QLatin1Char(' ') + numbers::Fixed(fraction * 100, 1) + QLatin1Char('%');
}

void InputBinder::ShowOpenAreas(const IOrvikModel& model) {
  // The labels follow the model, so they show what was last written to it.
  const QString caption = i18n::Texts().LangOpenArea;
  const TFacingParameter& f = model.getFacing();
  pages_.openAreaLabel(OpenAreaLabel::Slats)->setText(OpenAreaText(caption, f.Slats.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Perforations)
      ->setText(OpenAreaText(caption, f.Perfs.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Slots)->setText(OpenAreaText(caption, f.Slots.OpenArea()));
}

}  // namespace orvik

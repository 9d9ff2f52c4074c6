// Reading the input pages into a construction model.
#include "app/inputs/input_binder.h"

#include <QLabel>
#include <QLineEdit>

#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/localised_texts.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

// The name an essential field goes by in the question that asks for it.
QString PromptName(const ParameterInfo& p) {
  const QString* name = i18n::Texts().byName(QString::fromLatin1(p.promptName));
  return name ? *name : QString();
}

}  // namespace

InputBinder::InputBinder(InputPages& pages, UserDialogs& dialogs, const ConversionState& conversion)
    : pages_(pages), dialogs_(dialogs), conversion_(conversion) {}

QString InputBinder::EssentialText(const ParameterInfo& p, QWidget* dialogParent) {
  QString text = pages_.text(p.id);
  if (!text.isEmpty()) return text;
  const QString defaultText = QString::fromStdString(
      PromptDefaultText(p, conversion_, numbers::DecimalSeparator().toStdString()));
  const i18n::LocalisedTexts& t = i18n::Texts();
  const QString question = t.LangNoValueFor + PromptName(p) + t.LangEnterOne;
  const std::optional<QString> answer =
      dialogs_.inputBox(dialogParent, question, question, defaultText);
  // Written into the field first, so that its mirrors follow.
  pages_.setText(p.id, answer ? *answer : defaultText);
  return pages_.text(p.id);
}

QString InputBinder::FieldName(Parameter field) const {
  return pages_.edit(field)->accessibleName();
}

void ApplyChoices(const ConstructionChoices& choices, Construction& model) {
  model.SetOnLightWall(choices.lightWall);
  model.SetLightWallInsulated(choices.cavityInsulated);
  model.SetTwoLayers(choices.twoLayers);
  model.UpdateFacing([&](TFacingParameter& f) {
    f.IsPorCloth = choices.porousCloth;
    // Any other item leaves the pattern as it is.
    if (choices.perfPattern >= 0 && choices.perfPattern < kPerfPatternCount) {
      f.Perfs.PerfPattern = static_cast<PPerfPattern>(choices.perfPattern);
    }
  });
}

void InputBinder::Read(Construction& model, QWidget* dialogParent) {
  model.SetAbsorber(static_cast<TAbsorber>(pages_.currentIndex()));
  ApplyChoices(pages_.choices(), model);
  // Only the fields the user changed: the others show the construction's values, which the
  // construction holds exactly.
  for (const ParameterInfo& p : Parameters()) {
    if (!pages_.edited(p.id)) continue;
    const QString text =
        p.whenEmpty == WhenEmpty::Ask ? EssentialText(p, dialogParent) : pages_.text(p.id);
    double value = 0;
    try {
      value = numbers::Parse(text);
    } catch (const ConversionError& e) {
      throw InputError(p.id, i18n::Say(i18n::Message::FieldNotANumber)
                                 .arg(FieldName(p.id), QString::fromStdString(e.text())));
    }
    // Below the input's minimum, which is 0 for every input: a negative value.
    if (InUse(p, model) && Refusal(p, value)) {
      throw InputError(
          p.id, i18n::Say(i18n::Message::FieldNegative).arg(FieldName(p.id), text.trimmed()));
    }
    p.write(model, ToSI(p.unit, value, conversion_));
    pages_.clearEdited(p.id);
  }
  // Holes or slots that would open more than the whole sheet.
  const TFacingParameter& f = model.Facing();
  const auto tooOpen = [&](Parameter field, double fraction, i18n::Message sentence) {
    if (!(fraction > 1) || !InUse(ParameterOf(field), model)) return;
    throw InputError(field,
                     i18n::Say(sentence).arg(FieldName(field), numbers::Fixed(fraction * 100, 1)));
  };
  tooOpen(Parameter::HoleDiameter, f.Perfs.OpenArea(), i18n::Message::HolesTooOpen);
  tooOpen(Parameter::SlotWidth, f.Slots.OpenArea(), i18n::Message::SlotsTooOpen);
  // A value the construction already held (from a job file, or a part the construction has
  // only now) is held to the same rules as a typed one: past the checks above, only a
  // negative value is left to refuse.
  if (const std::optional<InputRefusal> r = FirstRefusal(model)) {
    throw InputError(r->field, i18n::Say(i18n::Message::FieldNegative)
                                   .arg(FieldName(r->field), pages_.text(r->field).trimmed()));
  }
}

QList<Parameter> InputBinder::ReadNumbers(Construction& model) const {
  QList<Parameter> unread;
  for (const ParameterInfo& p : Parameters()) {
    if (!pages_.edited(p.id)) continue;
    try {
      p.write(model, ToSI(p.unit, numbers::Parse(pages_.text(p.id)), conversion_));
      pages_.clearEdited(p.id);
    } catch (const ConversionError&) {
      unread.append(p.id);
    }
  }
  return unread;
}

QString InputBinder::OpenAreaText(const QString& caption, double fraction) {
  return caption + QLatin1Char(' ') + numbers::Fixed(fraction * 100, 1) + QLatin1Char('%');
}

void InputBinder::ShowOpenAreas(const Construction& model) {
  const QString caption = i18n::Texts().LangOpenArea;
  const TFacingParameter& f = model.Facing();
  pages_.openAreaLabel(OpenAreaLabel::Slats)->setText(OpenAreaText(caption, f.Slats.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Perforations)
      ->setText(OpenAreaText(caption, f.Perfs.OpenArea()));
  pages_.openAreaLabel(OpenAreaLabel::Slots)->setText(OpenAreaText(caption, f.Slots.OpenArea()));
}

}  // namespace orvik

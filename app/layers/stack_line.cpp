// The stack in one line.
#include "app/layers/stack_line.h"

#include <QStringList>

#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/parameters.h"
#include "output/layer_words.h"

namespace orvik {
namespace {

QString Word(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The SI value converted to the user's units, formatted by numbers::General with 4 digits, then a
// space and the unit's text in those units.
QString Shown(UnitKind unit, double si, const ConversionState& c) {
  return numbers::General(ToShown(unit, si, c), 4) + QLatin1Char(' ') +
         QString::fromStdString(UnitText(unit, c));
}

}  // namespace

QString ElementInOneLine(const LayerElement& element, const ConversionState& c, Language language) {
  const LayerWords& words = LayerWordsOf(language);
  const i18n::VariantWords& names = i18n::WordsOf(language);
  // Facing boards are named by their absorber type's word, looked up by the enum's integer value,
  // followed by their Dl as a length.
  const auto facing = [&](TAbsorber type, double depth) {
    return Word(names.absorber[static_cast<int>(type)]) + QLatin1Char(' ') +
           Shown(UnitKind::Length, depth, c);
  };
  // Porous layers and air put the dimension before the word; the other kinds put the name first.
  switch (KindOf(element)) {
    case LayerKind::Porous:
      return Shown(UnitKind::Length, std::get<PorousLayer>(element).sample.Thickness, c) +
             QLatin1Char(' ') + Word(words.wool);
    case LayerKind::Air:
      return Shown(UnitKind::Length, std::get<AirSpace>(element).thickness, c) + QLatin1Char(' ') +
             Word(words.air);
    case LayerKind::Cloth:
      return Word(names.cloth) + QLatin1Char(' ') +
             Shown(UnitKind::FlowResistance, std::get<TAPorousCloth>(element).FlowRes, c);
    case LayerKind::Membrane:
      return Word(words.foil) + QLatin1Char(' ') +
             Shown(UnitKind::SurfaceMass, std::get<Membrane>(element).mass, c);
    case LayerKind::Slats:
      return facing(TAbsorber::taSlat, std::get<TSlatDimensions>(element).Dl);
    case LayerKind::Slots:
      return facing(TAbsorber::taSlot, std::get<TSlotDimensions>(element).Dl);
    case LayerKind::Perforated:
      return facing(TAbsorber::taPerforated, std::get<TPerfDimensions>(element).Dl);
    // The "MPP" prefix is the same in every language.
    case LayerKind::Mpp:
      return QStringLiteral("MPP ") +
             Shown(UnitKind::Length, std::get<MicroPerforatedPlate>(element).thickness, c);
    case LayerKind::Panel:
      return Word(names.absorber[static_cast<int>(TAbsorber::taPanel)]) + QLatin1Char(' ') +
             Shown(UnitKind::SurfaceMass, std::get<TAPanel>(element).MSurf, c);
  }
  // Reached only when KindOf returns a value none of the cases covers; the element then adds an
  // empty part.
  return {};
}

QString StackLine(const Construction& model, const ConversionState& c, Language language) {
  QStringList parts;
  const auto elements = model.LayerElements();
  // LayerElements runs from the backing, so walking it backwards puts the room-side element first.
  for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
    parts.append(ElementInOneLine(*e, c, language));
  }
  if (model.OnLightWall()) parts.append(Word(i18n::WordsOf(language).lightWall));
  // Parts are joined with a spaced middle dot, so two elements on a light wall give three parts
  // and two separators.
  return parts.join(QStringLiteral(" \u00b7 "));
}

}  // namespace orvik

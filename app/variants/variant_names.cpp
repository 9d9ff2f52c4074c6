// Names of variants.
#include "app/variants/variant_names.h"

#include <QStringList>
#include <algorithm>

#include "app/layers/stack_line.h"
#include "driver/calculation.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/model_names.h"
#include "model/parameters.h"

namespace orvik {
namespace {

// Joins the parts of a name, as in "Slats 96/6 · 2×50 mm".
const QString kSeparator = QStringLiteral(" \u00b7 ");

// Builds name parts in the user's units and language; it holds references to the conversion state
// and the word table, so it is used only within a single VariantName call.
class Namer {
 public:
  Namer(const ConversionState& conversion, Language language)
      : c_(conversion), language_(language), words_(i18n::WordsOf(language)) {}

  // What the construction is.
  QStringList Base(const Construction& m) const {
    // A stack of elements says it all in its line, the light wall included.
    if (m.Absorber() == TAbsorber::taLayers) return {StackLine(m, c_, language_)};
    QStringList parts = {Facing(m), Layers(m)};
    if (m.OnLightWall()) parts.append(Word(words_.lightWall));
    // A panel gets no cloth word.
    if (m.Facing().IsPorCloth && m.Absorber() != TAbsorber::taPanel) {
      parts.append(Word(words_.cloth));
    }
    return parts;
  }

  // What else may tell two constructions of the same base apart, in this order; an empty
  // text where the construction has no such value.
  std::vector<QString> Extras(const Construction& m) const {
    // Extras always returns five entries in one order (resistivity, wall, cloth, model, specimen),
    // because VariantName compares them position by position; an empty entry means the
    // construction has no such value.
    QString resistivity = numbers::General(m.Layer(0).R1, 6);
    if (m.TwoLayers()) {
      // Layer 1's value comes first, as its thickness does in Layers.
      resistivity = numbers::General(m.Layer(1).R1, 6) + QLatin1Char('/') + resistivity;
    }
    QString model = QString::fromStdString(PropagationModelName(m.PropagationModel()));
    if (m.Absorber() == TAbsorber::taLayers) {
      // The porous layers' resistivities and models, from the room towards the backing.
      QStringList resistivities;
      QStringList models;
      const auto elements = m.LayerElements();
      // The elements are walked backwards so that the list reads from the room towards the
      // backing; a model shared by several layers is named once, so two layers with one model give
      // one model name and two resistivities joined by "/".
      for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (const auto* layer = std::get_if<PorousLayer>(&*e)) {
          resistivities.append(numbers::General(layer->sample.R1, 6));
          const QString name = QString::fromStdString(PropagationModelName(layer->model));
          if (!models.contains(name)) models.append(name);
        }
      }
      resistivity = resistivities.join(QLatin1Char('/'));
      model = models.join(QLatin1Char('/'));
    }
    QString wall;
    if (m.OnLightWall()) {
      const TLightWall& w = m.LightWall();
      wall = Length(w.Thickness) + Unit(UnitKind::Length) + QStringLiteral(", ") +
             Shown(UnitKind::SurfaceMass, w.MSurf, 4) + Unit(UnitKind::SurfaceMass);
    }
    QString cloth;
    // Stacks are excluded here too, because their stack line already covers them.
    if (m.Facing().IsPorCloth && m.Absorber() != TAbsorber::taPanel &&
        m.Absorber() != TAbsorber::taLayers) {
      cloth = Word(words_.cloth) + QLatin1Char(' ') +
              numbers::General(m.Facing().Cloth.FlowRes, 6) + Unit(UnitKind::FlowResistance);
    }
    QString specimen;
    // A standard specimen adds nothing; only other sizes are named, as width × length.
    if (const SpecimenSize s = m.Specimen(); !s.isStandard()) {
      specimen = Shown(UnitKind::Span, s.width, 4) + QStringLiteral(" \u00d7 ") +
                 Shown(UnitKind::Span, s.length, 4) + Unit(UnitKind::Span);
    }
    // Without porous layers the joined resistivities are empty, and the entry stays empty instead
    // of showing a bare unit.
    return {resistivity.isEmpty() ? QString() : resistivity + Unit(UnitKind::FlowResistivity), wall,
            cloth, model, specimen};
  }

 private:
  static QString Word(const char* utf8) { return QString::fromUtf8(utf8); }
  // A unit after a blank.
  QString Unit(UnitKind unit) const {
    return QLatin1Char(' ') + QString::fromStdString(UnitText(unit, c_));
  }

  // Converts the SI value to the user's unit, then formats it with the given number of significant
  // digits.
  QString Shown(UnitKind unit, double si, int digits) const {
    return numbers::General(ToShown(unit, si, c_), digits);
  }
  QString Length(double metres) const { return Shown(UnitKind::Length, metres, 4); }

  QString Facing(const Construction& m) const {
    const TAbsorber a = m.Absorber();
    // The word table is indexed by the absorber's enumerator value.
    const QString name = Word(words_.absorber[static_cast<int>(a)]);
    const TFacingParameter& f = m.Facing();
    switch (a) {
      case TAbsorber::taPlain:
        return name;
      case TAbsorber::taSlat:  // slat width / gap
        // The text shows D2 − d1, then d1: with millimetres shown, a D2 of 102 mm and a d1 of 6 mm
        // read "96/6".
        return name + QLatin1Char(' ') + Length(f.Slats.D2 - f.Slats.d1) + QLatin1Char('/') +
               Length(f.Slats.d1);
      case TAbsorber::taPerforated:  // hole diameter / spacing
        // The radius is doubled to a diameter: an R of 5 mm and a D of 20 mm read "10/20".
        return name + QLatin1Char(' ') + Length(2 * f.Perfs.R) + QLatin1Char('/') +
               Length(f.Perfs.D);
      case TAbsorber::taSlot:  // slot length × width
        return name + QLatin1Char(' ') + Length(f.Slots.dx1) + QStringLiteral("\u00d7") +
               Length(f.Slots.dy1);
      case TAbsorber::taPanel:
        return name + QLatin1Char(' ') + Shown(UnitKind::SurfaceMass, f.ThePanel.MSurf, 4) +
               Unit(UnitKind::SurfaceMass);
      case TAbsorber::taLayers:
        break;
    }
    return name;
  }

  // From the room to the wall: "50 mm", "2×50 mm", "30+50 mm".
  QString Layers(const Construction& m) const {
    const QString unit = Unit(UnitKind::Length);
    const QString inner = Length(m.Layer(0).Thickness);
    if (!m.TwoLayers()) return inner + unit;
    const QString outer = Length(m.Layer(1).Thickness);
    // The thicknesses are compared after formatting, so values that print alike are written once:
    // 50 and 50 give "2×50 mm", while layer 1 at 30 and layer 0 at 50 give "30+50 mm".
    if (outer == inner) return QStringLiteral("2\u00d7") + inner + unit;
    return outer + QLatin1Char('+') + inner + unit;
  }

  const ConversionState& c_;
  Language language_;
  const i18n::VariantWords& words_;
};

}  // namespace

QString VariantName(const Construction& model, const std::vector<Variant>& kept,
                    const ConversionState& conversion, Language language) {
  const Namer namer(conversion, language);
  const QStringList base = namer.Base(model);
  const std::vector<QString> extras = namer.Extras(model);
  // Variants of the same kind: their extras decide which of ours the name needs.
  std::vector<bool> needed(extras.size(), false);
  for (const Variant& v : kept) {
    if (namer.Base(v.model) != base) continue;
    const std::vector<QString> theirs = namer.Extras(v.model);
    for (size_t i = 0; i < extras.size(); ++i) {
      if (theirs[i] != extras[i]) needed[i] = true;
    }
  }
  QStringList parts = base;
  for (size_t i = 0; i < extras.size(); ++i) {
    // A needed extra that is empty for this construction is left out, so a name never contains an
    // empty part.
    if (needed[i] && !extras[i].isEmpty()) parts.append(extras[i]);
  }
  const QString name = parts.join(kSeparator);
  const auto taken = [&](const QString& candidate) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Variant& v) { return v.name == candidate; });
  };
  // When no extra tells the variants apart, the base alone may already be taken; then " (2)", "
  // (3)" and so on are tried until one is free.
  if (!taken(name)) return name;
  for (int n = 2;; ++n) {
    const QString numbered = name + QStringLiteral(" (%1)").arg(n);
    if (!taken(numbered)) return numbered;
  }
}

}  // namespace orvik

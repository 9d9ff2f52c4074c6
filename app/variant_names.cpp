// Names of variants.
#include "variant_names.h"

#include <QStringList>
#include <algorithm>

#include "driver/calculation.h"
#include "i18n/qt_numbers.h"
#include "i18n/variant_texts.h"
#include "model/model_names.h"
#include "model/parameters.h"

namespace orvik {
namespace {

// Placed between the parts of a name.
const QString kSeparator = QStringLiteral(" \u00b7 ");

// Builds the text parts of a construction's name in the display units of the conversion state and
// in the language's words. It holds references, so it lives only within one VariantName call.
class Namer {
 public:
  Namer(const ConversionState& conversion, Language language)
      : c_(conversion), words_(i18n::WordsOf(language)) {}

  // What the construction is.
  QStringList Base(const IOrvikModel& m) const {
    QStringList parts = {Facing(m), Layers(m)};
    if (m.getIsLightWeight()) parts.append(Word(words_.lightWall));
    // The same condition decides the cloth extra, so the cloth word appears in the base exactly
    // when a cloth value can appear among the extras.
    if (m.getFacing().IsPorCloth && m.getAbsorber() != TAbsorber::taPanel) {
      parts.append(Word(words_.cloth));
    }
    return parts;
  }

  // What else may tell two constructions of the same base apart, in this order; an empty
  // text where the construction has no such value.
  std::vector<QString> Extras(const IOrvikModel& m) const {
    // Six significant digits; with a double infill, sample 1's value comes first, as "R1/R0
    // Rayl/m".
    QString resistivity = numbers::General(m.getSample(0).R1, 6);
    if (m.getIsInfillDouble()) {
      resistivity = numbers::General(m.getSample(1).R1, 6) + QLatin1Char('/') + resistivity;
    }
    QString wall;
    if (m.getIsLightWeight()) {
      const TLightWall& w = m.getLightWall();
      wall = Length(w.Thickness) + QStringLiteral(" ") + Unit(c_.LengthUnitLabel) +
             QStringLiteral(", ") + Shown(UnitKind::SurfaceMass, w.MSurf, 4) +
             Unit(c_.SurfaceMassUnitLabel);
    }
    QString cloth;
    if (m.getFacing().IsPorCloth && m.getAbsorber() != TAbsorber::taPanel) {
      cloth = Word(words_.cloth) + QLatin1Char(' ') +
              numbers::General(m.getFacing().Cloth.FlowRes, 6) + QStringLiteral(" Rayl");
    }
    QString specimen;
    // Only a non-standard specimen contributes a size; a standard one leaves this part empty.
    if (const SpecimenSize s = m.getSpecimenSize(); !s.isStandard()) {
      specimen = Shown(UnitKind::Span, s.width, 4) + QStringLiteral(" \u00d7 ") +
                 Shown(UnitKind::Span, s.length, 4) + Unit(c_.SpanUnitLabel);
    }
    // VariantName compares these five texts by index, so their order must stay the same for every
    // model: resistivity, wall, cloth, propagation model, specimen.
    return {resistivity + QStringLiteral(" Rayl/m"), wall, cloth,
            QString::fromStdString(PropagationModelName(m.getAbsorberModel())), specimen};
  }

 private:
  static QString Word(const char* utf8) { return QString::fromUtf8(utf8); }
  static QString Unit(const std::string& label) { return QString::fromStdString(label).trimmed(); }

  QString Shown(UnitKind unit, double si, int digits) const {
    return numbers::General(ToShown(unit, si, c_), digits);
  }
  QString Length(double metres) const { return Shown(UnitKind::Length, metres, 4); }

  QString Facing(const IOrvikModel& m) const {
    const TAbsorber a = m.getAbsorber();
    // The table of absorber words is indexed by the enum's value.
    const QString name = Word(words_.absorber[static_cast<int>(a)]);
    const TFacingParameter& f = m.getFacing();
    switch (a) {
      case TAbsorber::taPlain:
        return name;
      case TAbsorber::taSlat:  // slat width / gap
        return name + QLatin1Char(' ') + Length(f.Slats.D2 - f.Slats.d1) + QLatin1Char('/') +
               Length(f.Slats.d1);
      case TAbsorber::taPerforated:  // hole diameter / spacing
        return name + QLatin1Char(' ') + Length(2 * f.Perfs.R) + QLatin1Char('/') +
               Length(f.Perfs.D);
      case TAbsorber::taSlot:  // slot length × width
        return name + QLatin1Char(' ') + Length(f.Slots.dx1) + QStringLiteral("\u00d7") +
               Length(f.Slots.dy1);
      case TAbsorber::taPanel:
        return name + QLatin1Char(' ') + Shown(UnitKind::SurfaceMass, f.ThePanel.MSurf, 4) +
               QLatin1Char(' ') + Unit(c_.SurfaceMassUnitLabel);
    }
    // Reached only for an absorber value that none of the cases lists.
    return name;
  }

  // From the room to the wall: "50 mm", "2×50 mm", "30+50 mm".
  QString Layers(const IOrvikModel& m) const {
    const QString unit = QLatin1Char(' ') + Unit(c_.LengthUnitLabel);
    const QString inner = Length(m.getSample(0).Thickness);
    if (!m.getIsInfillDouble()) return inner + unit;
    const QString outer = Length(m.getSample(1).Thickness);
    // The inner and outer thicknesses are compared as shown texts, so two that round to the same
    // four digits read as "2×".
    if (outer == inner) return QStringLiteral("2\u00d7") + inner + unit;
    // Outer layer first: sample 1 at 30 and sample 0 at 50 read "30+50 mm".
    return outer + QLatin1Char('+') + inner + unit;
  }

  const ConversionState& c_;
  const i18n::VariantWords& words_;
};

}  // namespace

// The base parts are always in the name. An extra is appended only when some kept variant with the
// same base differs in it and the extra is not empty. For example, two 50 mm plain absorbers that
// differ only in resistivity both get "· 10000 Rayl/m"-style parts.
QString VariantName(const IOrvikModel& model, const std::vector<Variant>& kept,
                    const ConversionState& conversion, Language language) {
  const Namer namer(conversion, language);
  const QStringList base = namer.Base(model);
  const std::vector<QString> extras = namer.Extras(model);
  // Variants of the same kind: their extras decide which of ours the name needs.
  std::vector<bool> needed(extras.size(), false);
  for (const Variant& v : kept) {
    // A kept variant with a different base is already told apart by the base, so it does not
    // decide on any extra.
    if (namer.Base(v.model) != base) continue;
    const std::vector<QString> theirs = namer.Extras(v.model);
    for (size_t i = 0; i < extras.size(); ++i) {
      if (theirs[i] != extras[i]) needed[i] = true;
    }
  }
  QStringList parts = base;
  for (size_t i = 0; i < extras.size(); ++i) {
    // An extra can be needed and still empty, as with a lightweight wall that only the other
    // variant has; nothing is added then, and the name relies on the base's light-wall word.
    if (needed[i] && !extras[i].isEmpty()) parts.append(extras[i]);
  }
  const QString name = parts.join(kSeparator);
  const auto taken = [&](const QString& candidate) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Variant& v) { return v.name == candidate; });
  };
  // When a kept variant already has this name, " (2)", " (3)" and so on are tried until one is
  // free; because the kept list is finite, at most one more number than there are kept variants is
  // tried.
  if (!taken(name)) return name;
  for (int n = 2;; ++n) {
    const QString numbered = name + QStringLiteral(" (%1)").arg(n);
    if (!taken(numbered)) return numbered;
  }
}

}  // namespace orvik

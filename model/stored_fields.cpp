// The stored fields of a construction.
#include "stored_fields.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "job_file.h"
#include "stored_layers.h"

namespace orvik {
namespace {

using C = Construction;
using F = TFacingParameter;

// The value of a facing field and a writer of it, for the table's function pointers.
#define ORVIK_FACING_FIELD(expr)                                                        \
  [](const C& m) { return static_cast<double>(m.Facing().expr); }, [](C& m, double v) { \
    m.UpdateFacing([v](F& f) { f.expr = static_cast<decltype(f.expr)>(v); });           \
  }

// Boolean and Code start from this row and change only its kind and code count, so every other
// member keeps its default: always written, an absent element keeps the construction's value, and
// there is no acceptance check.
StoredField Real(std::string group, std::string element, double (*get)(const C&),
                 void (*set)(C&, double)) {
  StoredField f;
  f.group = std::move(group);
  f.element = std::move(element);
  f.get = get;
  f.set = set;
  return f;
}

StoredField Boolean(std::string group, std::string element, double (*get)(const C&),
                    void (*set)(C&, double)) {
  StoredField f = Real(std::move(group), std::move(element), get, set);
  f.kind = StoredKind::Boolean;
  return f;
}

StoredField Code(std::string group, std::string element, int count, double (*get)(const C&),
                 void (*set)(C&, double)) {
  StoredField f = Real(std::move(group), std::move(element), get, set);
  f.kind = StoredKind::Code;
  f.codeCount = count;
  return f;
}

// The rows of porous layer I.
template <int I>
void AddLayer(std::vector<StoredField>& rows) {
  const std::string group = "Model/sample#" + std::to_string(I);
  rows.push_back(Real(
      group, "thickness", [](const C& m) { return m.Layer(I).Thickness; },
      [](C& m, double v) { m.SetLayerThickness(I, v); }));
  // As written: the rule for negative inputs is the window's, not the file's.
  rows.push_back(Real(
      group, "R1", [](const C& m) { return m.Layer(I).R1; },
      [](C& m, double v) {
        // R1 goes through a copy of the layer's parameters and SetLayer, where the thickness has
        // its own setter.
        TModelParameters p = m.Layer(I);
        p.R1 = v;
        m.SetLayer(I, p);
      }));
}

// The specimen's sides: written only for a specimen other than the standard one, and a file
// without them describes the standard specimen.
StoredField SpecimenSide(const char* element, double (*get)(const C&), void (*set)(C&, double)) {
  StoredField f = Real("Model/specimen", element, get, set);
  // This is the same name the specimen element's own reader gives a bad side, "specimen/width" or
  // "specimen/length".
  f.reportedAs = std::string("specimen/") + element;
  // Both sides share one condition, so a 3.6 × 2.4 specimen writes both sides and a standard one
  // writes neither.
  f.written = [](const C& m) { return !m.Specimen().isStandard(); };
  f.resetWhenAbsent = true;
  // A file without the side sets 3.6 m instead of keeping the construction's value; for example,
  // reading such a file into a 2.4x2.7 construction gives the standard specimen back.
  f.absentValue = kStandardSpecimenSide;
  f.accepts = IsValidSpecimenSide;
  // The text is static, so the char pointer kept in each row stays valid for the whole run; both
  // sides share the one string, built on the first call.
  static const std::string refusal = SpecimenSideRefusal();
  f.refusal = refusal.c_str();
  return f;
}

// Rows are appended in the order of the document, which StoredFields then reports.
std::vector<StoredField> MakeTable() {
  std::vector<StoredField> rows;
  rows.push_back(Code(
      "Model", "absorberModel", kAbsorberModelCount,
      [](const C& m) { return double(m.PropagationModel()); },
      [](C& m, double v) { m.SetPropagationModel(TAbsorberModel(int(v))); }));
  rows.push_back(Code(
      "Model", "Absorber", kAbsorberCount, [](const C& m) { return double(m.Absorber()); },
      [](C& m, double v) { m.SetAbsorber(TAbsorber(int(v))); }));
  rows.push_back(Boolean(
      "Model", "isDoubleInfill", [](const C& m) { return double(m.TwoLayers()); },
      [](C& m, double v) { m.SetTwoLayers(v != 0); }));
  rows.push_back(Boolean(
      "Model", "isLightWeight", [](const C& m) { return double(m.OnLightWall()); },
      [](C& m, double v) { m.SetOnLightWall(v != 0); }));
  StoredField normal = Boolean(
      "Model", "showAlphaNormal", [](const C& m) { return double(m.ShowAlphaNormal()); },
      [](C& m, double v) { m.SetShowAlphaNormal(v != 0); });
  // With this flag, a "0" read from a file leaves the normal-incidence display as the user has it.
  normal.onlySwitchesOn = true;
  rows.push_back(normal);
  // Layer 0's thickness and R1 come before layer 1's.
  AddLayer<0>(rows);
  AddLayer<1>(rows);

  const std::string wall = "Model/lightWall";
  rows.push_back(Boolean(
      wall, "isPorous", [](const C& m) { return double(m.LightWall().IsPorous); },
      [](C& m, double v) { m.SetLightWallInsulated(v != 0); }));
  rows.push_back(Real(
      wall, "thickness", [](const C& m) { return m.LightWall().Thickness; },
      [](C& m, double v) { m.SetLightWallDepth(v); }));
  rows.push_back(Real(
      wall, "density", [](const C& m) { return m.LightWall().MSurf; },
      [](C& m, double v) { m.SetLightWallMass(v); }));

  const std::string facing = "Model/facing";
  // The macro gives both pointers from one member path: Slats.Dl is read as m.Facing().Slats.Dl
  // and written through UpdateFacing, with the double cast back to the member's own type.
  rows.push_back(Code(facing, "type", kFacingTypeCount, ORVIK_FACING_FIELD(FacingType)));
  rows.push_back(Boolean(facing, "isCloth", ORVIK_FACING_FIELD(IsPorCloth)));
  rows.push_back(Real(facing + "/porousCloth", "R1", ORVIK_FACING_FIELD(Cloth.FlowRes)));
  const std::string slats = facing + "/slats";
  rows.push_back(Real(slats, "Dl", ORVIK_FACING_FIELD(Slats.Dl)));
  rows.push_back(Real(slats, "d1", ORVIK_FACING_FIELD(Slats.d1)));
  rows.push_back(Real(slats, "D2", ORVIK_FACING_FIELD(Slats.D2)));
  const std::string slots = facing + "/slots";
  rows.push_back(Real(slots, "dx1", ORVIK_FACING_FIELD(Slots.dx1)));
  rows.push_back(Real(slots, "dy1", ORVIK_FACING_FIELD(Slots.dy1)));
  rows.push_back(Real(slots, "Dl", ORVIK_FACING_FIELD(Slots.Dl)));
  rows.push_back(Real(slots, "Dx2", ORVIK_FACING_FIELD(Slots.Dx2)));
  rows.push_back(Real(slots, "Dy2", ORVIK_FACING_FIELD(Slots.Dy2)));
  const std::string perf = facing + "/perforated";
  rows.push_back(Real(perf, "Dl", ORVIK_FACING_FIELD(Perfs.Dl)));
  rows.push_back(Real(perf, "R", ORVIK_FACING_FIELD(Perfs.R)));
  rows.push_back(Real(perf, "D", ORVIK_FACING_FIELD(Perfs.D)));
  rows.push_back(Real(perf, "d2", ORVIK_FACING_FIELD(Perfs.d2)));
  rows.push_back(Code(perf, "pattern", kPerfPatternCount, ORVIK_FACING_FIELD(Perfs.PerfPattern)));
  const std::string panel = facing + "/panel";
  rows.push_back(Real(panel, "density", ORVIK_FACING_FIELD(ThePanel.MSurf)));
  rows.push_back(Real(panel, "ei", ORVIK_FACING_FIELD(ThePanel.EI)));
  rows.push_back(Real(panel, "rBeam", ORVIK_FACING_FIELD(ThePanel.Rbeam)));
  rows.push_back(Real(panel, "cCore", ORVIK_FACING_FIELD(ThePanel.Ccore)));
  rows.push_back(Real(panel, "rCore", ORVIK_FACING_FIELD(ThePanel.Rcore)));
  rows.push_back(Real(panel, "span", ORVIK_FACING_FIELD(ThePanel.Span)));
  rows.push_back(Code(panel, "type", kMatTypeCount, ORVIK_FACING_FIELD(ThePanel.MaterialType)));

  rows.push_back(SpecimenSide(
      "width", [](const C& m) { return m.Specimen().width; },
      [](C& m, double v) {
        // Each side's setter keeps the other side's current value, so the width and length can be
        // set in either order and both hold.
        m.SetSpecimen({v, m.Specimen().length});
      }));
  rows.push_back(SpecimenSide(
      "length", [](const C& m) { return m.Specimen().length; },
      [](C& m, double v) {
        m.SetSpecimen({m.Specimen().width, v});
      }));

  // The reference spectrum's "visible" comes before the band rows that StoredFields appends after
  // this table.
  rows.push_back(Boolean(
      "referenceSpectrum", "visible", [](const C& m) { return double(m.ShowReference()); },
      [](C& m, double v) { m.SetShowReference(v != 0); }));
  return rows;
}

#undef ORVIK_FACING_FIELD

// The reference spectrum's rows, one per band from 50 Hz to 5 kHz.
template <int Band>
double ReferenceOf(const C& m) {
  // The band is a template parameter, so each band gets its own function, whose address fits the
  // plain pointer.
  return m.Reference(Band);
}
template <int Band>
void SetReferenceOf(C& m, double v) {
  m.SetReference(Band, v);
}
template <int Band>
bool HasReferenceValue(const C& m) {
  // A band holding NaN has no value and so is not written.
  return !std::isnan(m.Reference(Band));
}
// A band without a value has no element; a file without one has no value there.
template <int Band>
StoredField ReferenceBand() {
  StoredField f = Real("referenceSpectrum", ReferenceElementName(Band), &ReferenceOf<Band>,
                       &SetReferenceOf<Band>);
  f.written = &HasReferenceValue<Band>;
  f.resetWhenAbsent = true;
  // A file without a band's element leaves NaN there, which clears any value the construction had
  // rather than keeping it.
  f.absentValue = std::numeric_limits<double>::quiet_NaN();
  return f;
}
// Expands to one row per index, offset by kFileBands.first; indices 0, 1 and 2 give the bands
// first, first + 1 and first + 2, pushed in rising order.
template <int... Bands>
void AddReferenceBands(std::vector<StoredField>& rows, std::integer_sequence<int, Bands...>) {
  (rows.push_back(ReferenceBand<Bands + kFileBands.first>()), ...);
}

}  // namespace

std::span<const StoredField> StoredFields() {
  // The table is built once, on the first call, as a function-local static; the span returned
  // refers to it for the rest of the run.
  static const std::vector<StoredField> table = [] {
    std::vector<StoredField> rows = MakeTable();
    AddReferenceBands(rows, std::make_integer_sequence<int, kFileBands.size()>());
    return rows;
  }();
  return table;
}

bool SameStoredFields(const Construction& a, const Construction& b) {
  for (const StoredField& f : StoredFields()) {
    const double x = f.get(a);
    const double y = f.get(b);
    // A plain != treats NaN as unequal to itself, so without this check every construction with an
    // empty reference band would look changed.
    if (x != y && !(std::isnan(x) && std::isnan(y))) return false;
  }
  // The layer stack is compared only after every field in the table has matched.
  return SameStoredLayers(a.LayerElements(), b.LayerElements());
}

}  // namespace orvik

// The report's snapshot of a computed construction.
#include "report_snapshot.h"

#include "model/cp1252.h"
#include "model/number_text.h"
#include "model/stored_layers.h"
#include "output/construction_text.h"

#include <fmt/format.h>

namespace orvik {

// The alpha-w value with two decimals and the page's separator, then the shape indicator in
// brackets when there is one; with "," as separator 0.85 becomes "0,85".
std::string AlphaWCaption(const CalculationResults& r, std::string_view separator) {
  std::string caption = numtext::FormatFixed(r.AlphaWValue, 4, 2, separator);
  if (!r.ShapeIndicator.empty()) caption += " (" + r.ShapeIndicator + ")";
  return caption;
}

// Name, number and initials are converted from CP1252 to UTF-8; notes are copied as they are.
void SetJobHeader(ReportSnapshot& s, const JobHeader& job) {
  s.jobName = Cp1252ToUtf8(job.JobName);
  s.jobNo = Cp1252ToUtf8(job.JobNo);
  s.initials = Cp1252ToUtf8(job.Initials);
  // The notes as the Header page holds them; a last slot for more lines than the page has
  // ends with "…".
  for (size_t i = 0; i < s.notes.size(); ++i) {
    // Slots beyond the job's notes are cleared, so a snapshot never keeps notes from another job.
    s.notes[i] = i < job.Notes.size() ? job.Notes[i] : std::string();
  }
  // Lines past the last slot are dropped, and the "…" marks that there were more.
  if (job.Notes.size() > s.notes.size()) s.notes.back() += "\u2026";
}

std::string SpecimenText(const SpecimenSize& size, const ConversionState& units,
                         std::string_view separator) {
  // Three decimals at most: millimetres, or thousandths of a foot, whose further digits say
  // nothing on a printed page.
  const std::string unit = " " + UnitText(UnitKind::Span, units);
  // Three decimals, then trailing zeros and a bare point go: 3.600 gives "3.6" and 4.000 gives
  // "4". The point is swapped for the separator only after trimming, so the trim always looks for
  // '.'.
  const auto side = [&](double metres) {
    std::string text = fmt::format("{:.3f}", ToShown(UnitKind::Span, metres, units));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (const size_t dot = text.find('.'); dot != std::string::npos)
      text.replace(dot, 1, separator);
    return text + unit;
  };
  return side(size.width) + " x " + side(size.length);
}

std::string EnglishShortDate(int year, unsigned month, unsigned day) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Keeps the year in 0..99 even for a negative year; a year ending in 07 gives "07" through the
  // padding below.
  const int yy = ((year % 100) + 100) % 100;
  // (month + 11) % 12 maps months 1..12 to indexes 0..11.
  std::string text = std::to_string(day) + ' ' + kMonths[(month + 11) % 12] + ' ';
  if (yy < 10) text += '0';
  return text + std::to_string(yy);
}

// Copies everything the layout reads into plain values, so laying out the page needs neither the
// model nor the results.
ReportSnapshot SnapshotOf(const Construction& model, const JobHeader& job,
                          const CalculationResults& results, const ConversionState& units,
                          const IVersion& version, std::string_view separator) {
  ReportSnapshot s;
  s.version = version.getVersionString();
  s.build = version.getVersionBuildString();
  SetJobHeader(s, job);

  const TFacingParameter& facing = model.Facing();
  s.absorber = model.Absorber();
  s.perfPattern = static_cast<int>(facing.Perfs.PerfPattern);
  s.twoLayers = model.TwoLayers();
  s.lightWall = model.OnLightWall();
  s.cavityInsulated = model.LightWall().IsPorous;
  s.porousCloth = facing.IsPorCloth;
  for (const ParameterInfo& p : Parameters()) {
    // Indexed by parameter id, each field holds its shown text in the current units and separator.
    s.fields[static_cast<size_t>(p.id)] = ShownText(p, model, units, separator);
  }
  s.slatOpenArea = facing.Slats.OpenArea();
  s.perfOpenArea = facing.Perfs.OpenArea();
  s.slotOpenArea = facing.Slots.OpenArea();
  s.lengthSuffix = units.LengthUnitSuffix;
  s.surfaceMassSuffix = units.SurfaceMassUnitLabel;
  s.specimen = SpecimenText(model.Specimen(), units, separator);
  // The stack and element words are filled only for a Layers construction; otherwise they stay
  // empty.
  if (model.Absorber() == TAbsorber::taLayers) {
    s.stack = model.Stack();
    for (const LayerElement& element : model.LayerElements()) {
      s.elementDepths.push_back(DescribeElementDepth(element, units, separator));
      ReportSnapshot::ElementValues values;
      values.kind = KindOf(element);
      for (const LayerFieldInfo& field : LayerFields(values.kind)) {
        // Only fields stored for this element are listed, in the order LayerFields gives them.
        if (!IsStoredLayerField(element, field)) continue;
        values.fields.emplace_back(std::string(field.name),
                                   DescribeLayerField(element, field, units, separator));
      }
      s.elements.push_back(std::move(values));
    }
  }

  s.nrc = results.NRCValue;
  s.alphaWCaption = AlphaWCaption(results, separator);
  s.alphaRandom = results.AlphaRandom;
  s.octaveRounded = results.OctaveRounded;
  // Kept so the layout formats its own numbers with the same separator.
  s.decimalSeparator = std::string(separator);
  return s;
}

}  // namespace orvik

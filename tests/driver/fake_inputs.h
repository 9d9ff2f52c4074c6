// An input source for the calculation driver that stands in for the window: edit texts,
// check boxes and the pattern choice in plain fields, questions answered from a script.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/calculation.h"
#include "model/number_text.h"
#include "model/units.h"

namespace orvik::testing {

// Fake inputs: the constructor fills `texts` and `checks` from a model as the window would show
// them. Reads come from those maps, and each setText also appends its field to `written`.
// Questions are logged with their default text and get the same scripted `answer`.
class FakeInputs : public CalculationInputs {
 public:
  // The texts the window shows for a model (lengths in the given unit system).
  FakeInputs(const IOrvikModel& m, const ConversionState& c, std::string separator = ".")
      : separator_(std::move(separator)) {
    using F = InputField;
    // Lengths are stored in metres and shown in the unit system, via LengthFactor, with a
    // precision argument of 4. Other values are given 15.
    const auto length = [&](double metres) {
      return numtext::FormatGeneral(metres * c.LengthFactor, 4, separator_);
    };
    const auto general = [&](double v) { return numtext::FormatGeneral(v, 15, separator_); };
    const TFacingParameter& f = m.getFacing();
    texts[F::EdLWThickness] = length(m.getLightWall().Thickness);
    texts[F::EdLWMass] = general(m.getLightWall().MSurf * c.SurfaceMassFactor);
    texts[F::EdInnerThickness] = length(m.getSample(0).Thickness);
    texts[F::EdInnerR1] = general(m.getSample(0).R1);
    texts[F::EdThickness] = length(m.getSample(1).Thickness);
    texts[F::TxtR1] = general(m.getSample(1).R1);
    texts[F::EdClothFRes] = general(f.Cloth.FlowRes);
    texts[F::TxtPanelMass] =
        numtext::FormatDecimals(f.ThePanel.MSurf * c.SurfaceMassFactor, 1, separator_);
    texts[F::EdSpan] = numtext::FormatDecimals(f.ThePanel.Span * c.SpanFactor, 2, separator_);
    texts[F::EdSlatDl] = length(f.Slats.Dl);
    texts[F::EdSlatd1] = length(f.Slats.d1);
    // The D2 field shows the difference D2 − d1, not D2 itself.
    texts[F::EdSlatD2] = length(f.Slats.D2 - f.Slats.d1);
    texts[F::EdPerfDl] = length(f.Perfs.Dl);
    // The window takes the hole's diameter, so the radius is doubled.
    texts[F::EdPerfDiam] = length(2 * f.Perfs.R);
    texts[F::EdPerfD] = length(f.Perfs.D);
    texts[F::EdPerfd2] = length(f.Perfs.d2);
    texts[F::EdslotDl] = length(f.Slots.Dl);
    texts[F::EdSlotDy2] = length(f.Slots.Dy2);
    texts[F::EdSlotdy1] = length(f.Slots.dy1);
    // Like the slats, this field holds the difference Dx2 − dx1.
    texts[F::EdSlotDmD] = length(f.Slots.Dx2 - f.Slots.dx1);
    texts[F::EdSlotdx1] = length(f.Slots.dx1);
    checks[InputCheck::CBLWIsPorous] = m.getLightWall().IsPorous;
    checks[InputCheck::CBPorousCloth] = f.IsPorCloth;
    checks[InputCheck::CBWallType] = m.getIsLightWeight();
    checks[InputCheck::CBdoublelayers] = m.getIsInfillDouble();
    // The pattern's enum value is used as the choice index.
    pattern = static_cast<int>(f.Perfs.PerfPattern);
  }

  std::string text(InputField field) override { return texts[field]; }
  void setText(InputField field, const std::string& t) override {
    texts[field] = t;
    written.push_back(field);
  }
  bool checked(InputCheck check) override { return checks[check]; }
  int perfPatternIndex() override { return pattern; }
  std::optional<std::string> askForValue(InputField field,
                                         const std::string& defaultText) override {
    questions.push_back({field, defaultText});
    // Every question gets the same reply; it stays an empty optional unless a test sets `answer`.
    return answer;
  }
  // Only the last fraction shown for each label is kept.
  void showOpenArea(OpenAreaLabel label, double fraction) override { openAreas[label] = fraction; }
  std::string decimalSeparator() override { return separator_; }

  struct Question {
    InputField field;
    std::string defaultText;
  };

  std::map<InputField, std::string> texts;
  std::map<InputCheck, bool> checks;
  int pattern = 0;
  std::optional<std::string> answer;  // what the user types into every question
  std::vector<Question> questions;
  // The fields written back, in order, with repeats kept.
  std::vector<InputField> written;
  std::map<OpenAreaLabel, double> openAreas;

 private:
  std::string separator_;
};

}  // namespace orvik::testing

// The fit of free inputs to a measured spectrum: spectra computed from known values are
// fitted back from a start far off, with and without noise; what the data do not determine
// is said; refusals; the same inputs give the same result; cancelling.
#include "driver/fit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "driver/calculation.h"
#include "model/named_inputs.h"

namespace orvik {
namespace {

// The bands of a certificate: 100 Hz to 5 kHz.
constexpr BandRange kCertificateBands{7, 24};
// Each band is moved by exactly ±kNoise, so the true values leave an RMS of exactly this.
constexpr double kNoise = 0.02;

// The spectrum of a construction over the certificate's bands, with ±noise added in a fixed
// pattern of signs that no smooth spectrum follows.
MeasuredSpectrum SpectrumOf(const Construction& model, double noise = 0) {
  CalculationResults results;
  Evaluate(model, results);
  MeasuredSpectrum measured;
  // Eighteen signs, one per certificate band, indexed by band minus the first band, 7.
  static constexpr int kSigns[] = {1, -1, -1, 1, -1, 1, 1, -1, 1, 1, -1, -1, 1, -1, 1, -1, -1, 1};
  for (int band : kCertificateBands) {
    const auto b = static_cast<size_t>(band);
    // Only the certificate's bands are marked measured.
    measured.measured[b] = true;
    measured.alpha[b] = results.AlphaRandom[b] + noise * kSigns[band - kCertificateBands.first];
  }
  return measured;
}

// A slat absorber with two porous layers on a rigid wall.
Construction SlatsWithTwoLayers() {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  model.SetTwoLayers(true);
  // SetNamedValue returns a value that tests false when the name and value are taken, so
  // EXPECT_FALSE flags a rejected one.
  EXPECT_FALSE(SetNamedValue(model, "inner.thickness", 0.06));
  EXPECT_FALSE(SetNamedValue(model, "inner.flowResistivity", 9000));
  EXPECT_FALSE(SetNamedValue(model, "outer.thickness", 0.025));
  EXPECT_FALSE(SetNamedValue(model, "outer.flowResistivity", 25000));
  EXPECT_FALSE(SetNamedValue(model, "slats.gap", 0.012));
  return model;
}

// A perforated board over a porous layer and a cavity: the light wall's cavity is the plenum.
Construction PerforatedBoardOverPlenum() {
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  model.SetOnLightWall(true);
  EXPECT_FALSE(SetNamedValue(model, "inner.thickness", 0.04));
  EXPECT_FALSE(SetNamedValue(model, "inner.flowResistivity", 12000));
  EXPECT_FALSE(SetNamedValue(model, "lightWall.depth", 0.15));
  return model;
}

// The construction off by a flow resistivity halved and a length × 1.5, both free with their
// default ranges.
struct Offset {
  // The offset construction, and the inputs freed with ranges around its values, in the order the
  // factors were given.
  Construction start;
  std::vector<FreeInput> free;
};
Offset OffsetStart(const Construction& truth,
                   std::initializer_list<std::pair<const char*, double>> factors) {
  Offset offset{truth, {}};
  for (const auto& [name, factor] : factors) {
    // The start takes the truth's value times the factor.
    EXPECT_FALSE(SetNamedValue(offset.start, name, *NamedValue(truth, name) * factor));
    std::string problem;
    // The range is built around the start's value, not the truth's, so it must still contain the
    // truth. For example, outer flow resistivity 25000 × 0.5 = 12500 gets 12500/3 to 37500 (the ×3
    // span of the range test), and inner thickness 0.06 × 1.5 = 0.09 gets 0.045 to 0.18.
    const std::optional<FreeInput> input = WithDefaultRange(offset.start, name, problem);
    EXPECT_TRUE(input) << problem;
    // A rejected name is left out; callers check the count.
    if (input) offset.free.push_back(*input);
  }
  return offset;
}

struct RecoveryCase {
  const char* name;
  Construction (*make)();
  const char* flowResistivity;  // halved at the start
  const char* length;           // × 1.5 at the start
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const RecoveryCase& c, std::ostream* os) {
  *os << c.name;
}

class Recovery : public ::testing::TestWithParam<RecoveryCase> {
 protected:
  // Each parameter gets a new truth and start. The flow resistivity is halved and the length ×
  // 1.5, and both must be freed.
  void SetUp() override {
    truth = GetParam().make();
    offset = OffsetStart(truth, {{GetParam().flowResistivity, 0.5}, {GetParam().length, 1.5}});
    ASSERT_EQ(offset.free.size(), 2u);
  }
  Construction truth;
  Offset offset;
};

// From an exact spectrum, the RMS must fall from above 0.02 to below 0.001, and each input must
// land within 1 % and be the value held by the fitted construction. Its interval must contain it,
// and nothing may be reported as a trade-off.
TEST_P(Recovery, ExactSpectrumGivesTheValuesBack) {
  const FitResult fit = Fit(offset.start, SpectrumOf(truth), offset.free, SpecimenSize{});
  EXPECT_FALSE(fit.cancelled);
  EXPECT_GT(fit.rmsBefore, 0.02);
  EXPECT_LT(fit.rmsAfter, 0.001);
  for (const FittedInput& input : fit.inputs) {
    const double expected = *NamedValue(truth, input.name);
    EXPECT_NEAR(input.value, expected, 0.01 * expected) << input.name;
    EXPECT_EQ(*NamedValue(fit.fitted, input.name), input.value) << input.name;
    ASSERT_TRUE(input.interval) << input.name;
    EXPECT_LE(input.interval->first, input.value) << input.name;
    EXPECT_GE(input.interval->second, input.value) << input.name;
  }
  EXPECT_TRUE(fit.tradeOffs.empty());
  EXPECT_LT(fit.evaluations, 2000);
  // The residuals are those of the fitted construction, band by band.
  CalculationResults fitted;
  Evaluate(fit.fitted, fitted);
  const MeasuredSpectrum measured = SpectrumOf(truth);
  ASSERT_EQ(fit.bands, measured.Bands());
  // fit.bands must list the measured bands, and each residual must be exactly the fitted minus the
  // measured value at that band.
  for (size_t k = 0; k < fit.bands.size(); ++k) {
    const auto b = static_cast<size_t>(fit.bands[k]);
    EXPECT_EQ(fit.residuals[k], fitted.AlphaRandom[b] - measured.alpha[b]);
  }
}

TEST_P(Recovery, NoisySpectrumGivesTheValuesBackWithinTheirIntervals) {
  const FitResult fit = Fit(offset.start, SpectrumOf(truth, kNoise), offset.free, SpecimenSize{});
  // The true values leave an RMS of exactly the noise; the fit can only do better, and by
  // little, since no spectrum follows the pattern of the noise.
  EXPECT_LE(fit.rmsAfter, kNoise * (1 + 1e-9));
  EXPECT_GT(fit.rmsAfter, 0.9 * kNoise);
  for (const FittedInput& input : fit.inputs) {
    const double expected = *NamedValue(truth, input.name);
    // With noise, a value may be off by up to 15 %, but its interval must contain the true value.
    EXPECT_NEAR(input.value, expected, 0.15 * expected) << input.name;
    ASSERT_TRUE(input.interval) << input.name;
    EXPECT_LE(input.interval->first, expected) << input.name;
    EXPECT_GE(input.interval->second, expected) << input.name;
  }
}

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Fit, Recovery,
    ::testing::Values(RecoveryCase{"SlatsWithTwoLayers", SlatsWithTwoLayers,
                                   "outer.flowResistivity", "inner.thickness"},
                      RecoveryCase{"PerforatedBoardOverPlenum", PerforatedBoardOverPlenum,
                                   "inner.flowResistivity", "lightWall.depth"}),
    [](const ::testing::TestParamInfo<RecoveryCase>& param) { return param.param.name; });

// With four free inputs the values still come back within 1 %, with a larger evaluation budget.
TEST(Fit, FourInputsComeBack) {
  const Construction truth = SlatsWithTwoLayers();
  const Offset offset = OffsetStart(truth, {{"outer.flowResistivity", 0.5},
                                            {"outer.thickness", 1.5},
                                            {"slats.gap", 1.5},
                                            {"inner.thickness", 1.5}});
  const FitResult fit = Fit(offset.start, SpectrumOf(truth), offset.free, SpecimenSize{});
  EXPECT_LT(fit.rmsAfter, 0.001);
  for (const FittedInput& input : fit.inputs) {
    const double expected = *NamedValue(truth, input.name);
    EXPECT_NEAR(input.value, expected, 0.01 * expected) << input.name;
  }
  EXPECT_LT(fit.evaluations, 10000);
}

// Two layers of one material: only their total thickness shapes the spectrum.
TEST(Fit, InputsThatTradeOffAreNamedAsAPair) {
  Construction truth;
  truth.SetTwoLayers(true);
  for (const auto& [name, value] : {std::pair{"inner.thickness", 0.03},
                                    {"outer.thickness", 0.02},
                                    {"inner.flowResistivity", 10000.0},
                                    {"outer.flowResistivity", 10000.0}}) {
    ASSERT_FALSE(SetNamedValue(truth, name, value));
  }
  // A factor of 1.0 leaves the outer thickness at its true value but still frees it.
  const Offset offset = OffsetStart(truth, {{"inner.thickness", 1.5}, {"outer.thickness", 1.0}});
  const FitResult fit = Fit(offset.start, SpectrumOf(truth, kNoise), offset.free, SpecimenSize{});
  ASSERT_EQ(fit.tradeOffs.size(), 1u);
  EXPECT_EQ(fit.tradeOffs[0].first, "inner.thickness");
  EXPECT_EQ(fit.tradeOffs[0].second, "outer.thickness");
  EXPECT_LT(fit.tradeOffs[0].correlation, -kTradeOffCorrelation);
  EXPECT_FALSE(fit.inputs[0].interval);
  EXPECT_FALSE(fit.inputs[1].interval);
  // What the data do determine, the total, comes back.
  EXPECT_NEAR(fit.inputs[0].value + fit.inputs[1].value, 0.05, 0.05 * 0.05);
}

// Behind a dense outer layer and slats, the inner layer's flow resistivity changes the
// spectrum by less than the noise over most of its range: its interval spans the range.
TEST(Fit, AnInputWhoseIntervalSpansItsRangeIsNotDetermined) {
  // The inner flow resistivity gets no interval and no trade-off. The inner thickness's interval
  // must contain its true 0.06.
  const Construction truth = SlatsWithTwoLayers();
  const Offset offset =
      OffsetStart(truth, {{"inner.flowResistivity", 0.5}, {"inner.thickness", 1.5}});
  const FitResult fit = Fit(offset.start, SpectrumOf(truth, kNoise), offset.free, SpecimenSize{});
  EXPECT_TRUE(fit.tradeOffs.empty());
  EXPECT_FALSE(fit.inputs[0].interval);
  ASSERT_TRUE(fit.inputs[1].interval);
  EXPECT_LE(fit.inputs[1].interval->first, 0.06);
  EXPECT_GE(fit.inputs[1].interval->second, 0.06);
}

TEST(Fit, TheSpecimenSizeGiven) {
  // The spectrum is made with the model's 1.2 × 2.4 specimen, which is then cleared. Only the size
  // passed to Fit decides which specimen the fit uses.
  Construction truth = PerforatedBoardOverPlenum();
  const SpecimenSize small{1.2, 2.4};
  truth.SetSpecimen(small);
  const MeasuredSpectrum measured = SpectrumOf(truth);
  truth.SetSpecimen({});
  const Offset offset =
      OffsetStart(truth, {{"inner.flowResistivity", 0.5}, {"lightWall.depth", 1.5}});
  EXPECT_LT(Fit(offset.start, measured, offset.free, small).rmsAfter, 0.001);
  // The standard specimen's absorption is not that spectrum.
  EXPECT_GT(Fit(offset.start, measured, offset.free, SpecimenSize{}).rmsAfter, 0.005);
}

// Two fits of the same inputs must agree bit for bit in evaluation count, RMS, values and
// intervals.
TEST(Fit, TheSameInputsGiveTheSameResult) {
  const Construction truth = SlatsWithTwoLayers();
  const Offset offset =
      OffsetStart(truth, {{"outer.flowResistivity", 0.5}, {"inner.thickness", 1.5}});
  const MeasuredSpectrum measured = SpectrumOf(truth, kNoise);
  const FitResult a = Fit(offset.start, measured, offset.free, SpecimenSize{});
  const FitResult b = Fit(offset.start, measured, offset.free, SpecimenSize{});
  EXPECT_EQ(a.evaluations, b.evaluations);
  EXPECT_EQ(a.rmsAfter, b.rmsAfter);
  for (size_t i = 0; i < a.inputs.size(); ++i) {
    EXPECT_EQ(a.inputs[i].value, b.inputs[i].value);
    EXPECT_EQ(a.inputs[i].interval, b.inputs[i].interval);
  }
}

// Progress counts must strictly increase. The callback raises cancel at 100, and `reported`
// staying 100 shows no progress is reported after that. At most one more evaluation runs. The
// result keeps the best RMS found and gives no intervals.
TEST(Fit, CancellingKeepsTheBestSoFar) {
  const Construction truth = SlatsWithTwoLayers();
  const Offset offset =
      OffsetStart(truth, {{"outer.flowResistivity", 0.5}, {"inner.thickness", 1.5}});
  std::atomic<bool> cancel = false;
  int reported = 0;
  FitControl control;
  control.cancel = &cancel;
  control.progress = [&](int evaluations, double) {
    EXPECT_GT(evaluations, reported);
    reported = evaluations;
    if (evaluations >= 100) cancel = true;
  };
  const FitResult fit = Fit(offset.start, SpectrumOf(truth), offset.free, SpecimenSize{}, control);
  EXPECT_TRUE(fit.cancelled);
  EXPECT_EQ(reported, 100);
  EXPECT_LE(fit.evaluations, 101);
  EXPECT_LE(fit.rmsAfter, fit.rmsBefore);
  for (const FittedInput& input : fit.inputs) EXPECT_FALSE(input.interval) << input.name;
}

// The rating of the noise-free measured spectrum must equal Evaluate's exactly. Dropping one band
// of those the rating needs gives no rating.
TEST(Fit, TheMeasuredRatingNeedsTheBandsFrom200HzTo5kHz) {
  const Construction model = SlatsWithTwoLayers();
  CalculationResults results;
  Evaluate(model, results);
  MeasuredSpectrum measured = SpectrumOf(model);
  const std::optional<SpectrumRating> rating = RatingOf(measured);
  ASSERT_TRUE(rating);
  EXPECT_EQ(rating->alphaW, results.AlphaWValue);
  EXPECT_EQ(rating->shape, results.ShapeIndicator);
  EXPECT_EQ(rating->absorptionClass, results.AbsorptionClass);
  measured.measured[10] = false;  // 200 Hz
  EXPECT_FALSE(RatingOf(measured));
}

// ---- ranges and refusals ----------------------------------------------------------------

TEST(FitRanges, DefaultsByKindOfInput) {
  // The light wall and a 300 cloth are added so that their inputs exist. Expected bounds: flow
  // resistivity 9000 gives a third to three times, cloth 300 gives 100 to 900, and lengths and
  // mass give half to double.
  Construction model = SlatsWithTwoLayers();
  model.SetOnLightWall(true);
  model.UpdateFacing([](TFacingParameter& f) {
    f.IsPorCloth = true;
    f.Cloth.FlowRes = 300;
  });
  const struct {
    const char* name;
    double lower, upper;
  } cases[] = {{"inner.flowResistivity", 3000, 27000},
               {"cloth.flowResistance", 100, 900},
               {"inner.thickness", 0.03, 0.12},
               {"slats.gap", 0.006, 0.024},
               {"lightWall.mass", model.LightWall().MSurf / 2, model.LightWall().MSurf * 2}};
  for (const auto& c : cases) {
    std::string problem;
    const std::optional<FreeInput> input = WithDefaultRange(model, c.name, problem);
    ASSERT_TRUE(input) << c.name << ": " << problem;
    EXPECT_NEAR(input->lower, c.lower, 1e-12 * c.lower) << c.name;
    EXPECT_NEAR(input->upper, c.upper, 1e-12 * c.upper) << c.name;
  }
}

// Three refusals in turn: a zero value gives no range, an input that the one-layer construction
// lacks, and an unknown name. Each call overwrites `problem`.
TEST(FitRanges, NoDefaultForAnInputThatIsZeroOrMissing) {
  Construction model;
  model.UpdateFacing([](TFacingParameter& f) {
    f.IsPorCloth = true;
    f.Cloth.FlowRes = 0;
  });
  std::string problem;
  EXPECT_FALSE(WithDefaultRange(model, "cloth.flowResistance", problem));
  EXPECT_EQ(problem, "\"cloth.flowResistance\" is 0, which gives no range to search; give one");
  EXPECT_FALSE(WithDefaultRange(model, "outer.thickness", problem));
  EXPECT_EQ(problem, "\"outer.thickness\" is not an input of this construction");
  EXPECT_FALSE(WithDefaultRange(model, "inner.sigma", problem));
  EXPECT_EQ(problem, "there is no input named \"inner.sigma\"");
}

// `bands` counts measured bands from the first file band. An empty `refusal` means the inputs are
// accepted.
struct RefusalCase {
  const char* name;
  std::vector<FreeInput> free;
  int bands;
  std::optional<std::string> refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class FitRefusals : public ::testing::TestWithParam<RefusalCase> {};

// FitRefusal gives the message for the construction, spectrum and free inputs. When it gives one,
// Fit must refuse by throwing std::invalid_argument.
TEST_P(FitRefusals, SayWhy) {
  Construction model;  // the plain absorber: one layer
  MeasuredSpectrum measured;
  for (int band = kFileBands.first; band < kFileBands.first + GetParam().bands; ++band) {
    measured.measured[static_cast<size_t>(band)] = true;
    measured.alpha[static_cast<size_t>(band)] = 0.5;
  }
  EXPECT_EQ(FitRefusal(model, measured, GetParam().free), GetParam().refusal);
  if (GetParam().refusal) {
    EXPECT_THROW(Fit(model, measured, GetParam().free, SpecimenSize{}), std::invalid_argument);
  }
}

const double kNaN = std::nan("");

// The accepted case has one band for one input, so an equal count passes; only fewer bands than
// inputs is refused.
INSTANTIATE_TEST_SUITE_P(
    Fit, FitRefusals,
    ::testing::Values(
        RefusalCase{"Accepted", {{"inner.thickness", 0.02, 0.1}}, 1, std::nullopt},
        RefusalCase{"NoFreeInput", {}, 21, "there is no free input to fit"},
        RefusalCase{
            "UnknownName", {{"inner.sigma", 1, 2}}, 21, "there is no input named \"inner.sigma\""},
        RefusalCase{"NotInUse",
                    {{"outer.thickness", 0.01, 0.1}},
                    21,
                    "\"outer.thickness\" is not an input of this construction"},
        RefusalCase{"NamedTwice",
                    {{"inner.thickness", 0.01, 0.1}, {"inner.thickness", 0.02, 0.2}},
                    21,
                    "\"inner.thickness\" is named twice"},
        RefusalCase{"Reversed",
                    {{"inner.thickness", 0.1, 0.01}},
                    21,
                    "the bounds of \"inner.thickness\" are reversed or equal: 0.1 is not below "
                    "0.01"},
        RefusalCase{"Equal",
                    {{"inner.thickness", 0.1, 0.1}},
                    21,
                    "the bounds of \"inner.thickness\" are reversed or equal: 0.1 is not below "
                    "0.1"},
        RefusalCase{"OutsideTheValidRange",
                    {{"inner.flowResistivity", -100, 5000}},
                    21,
                    "the lower bound of \"inner.flowResistivity\", -100, is outside its valid "
                    "range: cannot be negative"},
        RefusalCase{"NotANumber",
                    {{"inner.flowResistivity", 100, kNaN}},
                    21,
                    "the upper bound of \"inner.flowResistivity\" is not a number"},
        RefusalCase{"FewerBandsThanInputs",
                    {{"inner.thickness", 0.02, 0.1}, {"inner.flowResistivity", 1000, 9000}},
                    1,
                    "the measured spectrum has 1 band, fewer than the 2 free inputs"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvik

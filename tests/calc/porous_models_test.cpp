// The nine porous propagation models against reference values.
#include <gtest/gtest.h>

#include "calc/layers.h"
#include "calc/porous_models.h"
#include "support/case_names.h"
#include "support/layers.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;
using testing::Layer;

struct ModelCase {
  TAbsorberModel model;
  double zcRe, zcIm, gammaRe, gammaIm;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
  *os << testing::ModelCaseName(c.model);
}

class ModelReference : public ::testing::TestWithParam<ModelCase> {};

// 10000 Rayl/m at 1000 Hz (band 17, X = 0.122).
TEST_P(ModelReference, Band17) {
  const ModelCase& c = GetParam();
  Cpx_Spectrum zc{}, gamma{};
  RunPorousModel(c.model, Layer(0.05, 10000), zc, gamma);
  EXPECT_TRUE(ComplexNear(zc[17], c.zcRe, c.zcIm, DigitsTolerance(4)));
  EXPECT_TRUE(ComplexNear(gamma[17], c.gammaRe, c.gammaIm, DigitsTolerance(4)));
  // Index 0 is never computed.
  EXPECT_TRUE(ComplexNear(zc[0], 0, 0, 0));
  EXPECT_TRUE(ComplexNear(gamma[0], 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    AllModels, ModelReference,
    ::testing::Values(
        ModelCase{TAbsorberModel::amDelanyBazley, 1.2389, -0.4049, 12.7051, 26.0163},
        ModelCase{TAbsorberModel::amMechel, 1.2750, -0.5305, 14.0341, 26.5235},
        ModelCase{TAbsorberModel::amDunnDavey, 1.2478, -0.4853, 13.8499, 25.3171},
        ModelCase{TAbsorberModel::amAllardChampoux, 1.2348, -0.4599, 11.6309, 23.4630},
        ModelCase{TAbsorberModel::amAllardChampouxModified, 1.2374, -0.4457, 11.2404, 23.4534},
        ModelCase{TAbsorberModel::amWassilief, 1.1358, -0.4071, 12.3883, 24.7878},
        ModelCase{TAbsorberModel::amRayleigh, 1.2040, -0.5941, 10.4464, 21.1700},
        ModelCase{TAbsorberModel::amBeranek, 1.0576, -0.5789, 14.2711, 26.0712},
        ModelCase{TAbsorberModel::amStinsonChampoux, 1.1572, -0.4200, 11.7997, 26.3467},
        // X = f/σ = 0.1.
        ModelCase{TAbsorberModel::amMiki, 1.3000, -0.4585, 12.1620, 26.6037},
        // The default frame: φ 0.97, α∞ 1.03, Λ 120 µm, Λ' 240 µm.
        ModelCase{TAbsorberModel::amJohnsonChampouxAllard, 1.2443, -0.4501, 11.6185, 23.9219}),
    [](const auto& param) { return testing::ModelCaseName(param.param.model); });

// The JCA model with a frame of its own, at 125 Hz where viscous losses dominate.
TEST(JohnsonChampouxAllard, ReadsItsFrame) {
  Cpx_Spectrum zc{}, gamma{};
  JohnsonChampouxAllardModel(Layer(0.05, 10000), {0.97, 1.03, 1.2e-4, 2.4e-4}, zc, gamma);
  EXPECT_TRUE(ComplexNear(zc[8], 2.2064, -1.8173, DigitsTolerance(4)));
  EXPECT_TRUE(ComplexNear(gamma[8], 5.9892, 6.3288, DigitsTolerance(4)));
  // With σ·φ held, the porosity only divides density and modulus alike: Zc scales with 1/φ
  // and the propagation constant stays.
  Cpx_Spectrum zcHalf{}, gammaHalf{};
  JohnsonChampouxAllardModel(Layer(0.05, 10000 * 0.97 / 0.5), {0.5, 1.03, 1.2e-4, 2.4e-4}, zcHalf,
                             gammaHalf);
  for (int i = 1; i < kBandCount; ++i) {
    EXPECT_TRUE(ComplexNear(zcHalf[i], (0.97 / 0.5) * zc[i], 1e-12, 1e-12)) << i;
    EXPECT_TRUE(ComplexNear(gammaHalf[i], gamma[i], 1e-12, 1e-12)) << i;
  }
}

TEST(DelanyBazley, LowFrequencyBranchBelowXOfOneHundredth) {
  Cpx_Spectrum zc{}, gamma{};
  DelanyBazleyModel(Layer(0.05, 100000), zc, gamma);  // band 1: X = 0.000305
  EXPECT_TRUE(ComplexNear(zc[1], 14.035, -13.989, DigitsTolerance(3)));
  EXPECT_TRUE(ComplexNear(gamma[1], 8.518, 8.536, DigitsTolerance(3)));
}

TEST(DelanyBazley, XOfExactlyOneHundredthTakesTheFittedBranch) {
  // f × 1.22 / R1 = 0.01 exactly at 1000 Hz for R1 = 122000.
  ASSERT_EQ(1000 * 1.22 / 122000, 0.01);
  Cpx_Spectrum zc{}, gamma{};
  DelanyBazleyModel(Layer(0.05, 122000), zc, gamma);
  const double X = 0.01;
  const double omega = 2 * M_PI * 1000;
  EXPECT_DOUBLE_EQ(zc[17].Real, 1 + 0.0489 * std::exp(-0.754 * std::log(X)));
  EXPECT_DOUBLE_EQ(gamma[17].Real, omega / 343 * (0.189 * std::exp(-0.618 * std::log(X))));
}

TEST(Mechel, OnlyComponentsAboveTheirThresholdsAreReplaced) {
  Cpx_Spectrum zc{}, gamma{}, zcLow{}, gammaLow{};
  MechelModel(Layer(0.05, 100000), zc, gamma);  // band 14: X = 0.0061
  EXPECT_TRUE(ComplexNear(zc[14], 3.358, -3.832, DigitsTolerance(3)));
  EXPECT_TRUE(ComplexNear(gamma[14], 37.338, 38.950, DigitsTolerance(3)));
  // Gamma keeps the low-frequency values of Delany-Bazley's branch.
  DelanyBazleyModel(Layer(0.05, 100000), zcLow, gammaLow);
  EXPECT_EQ(gamma[14].Real, gammaLow[14].Real);
  EXPECT_EQ(gamma[14].Imaginary, gammaLow[14].Imaginary);
}

TEST(Mechel, ThresholdsAreStrict) {
  // X = 0.008 exactly at 400 Hz for R1 = 61000: the Gamma imaginary part is not replaced,
  // while Zc (thresholds 0.006 and 0.002) is.
  ASSERT_EQ(400 * 1.22 / 61000, 0.008);
  Cpx_Spectrum zc{}, gamma{}, zcLow{}, gammaLow{};
  MechelModel(Layer(0.05, 61000), zc, gamma);
  DelanyBazleyModel(Layer(0.05, 61000), zcLow, gammaLow);  // X < 0.01: low branch
  EXPECT_EQ(gamma[13].Imaginary, gammaLow[13].Imaginary);
  EXPECT_EQ(gamma[13].Real, gammaLow[13].Real);
  EXPECT_NE(zc[13].Real, zcLow[13].Real);
}

TEST(Mechel, NegativeAbsorptionAtLowFrequencyIsNotClipped) {
  const TModelParameters layer = Layer(0.05, 10000);
  Cpx_Spectrum zc{}, gamma{}, zn{};
  spectrum alpha{};
  MechelModel(layer, zc, gamma);
  RigidBackedLayer(zc, gamma, layer, zn);
  NormalAbsorption(zn, alpha);
  EXPECT_NEAR(alpha[5], -0.01, DigitsTolerance(2));  // 63 Hz
}

TEST(PorousModels, ZeroFlowResistivityRaisesNoError) {
  for (int m = 0; m < kAbsorberModelCount; ++m) {
    Cpx_Spectrum zc{}, gamma{};
    EXPECT_NO_THROW(RunPorousModel(TAbsorberModel(m), Layer(0.05, 0), zc, gamma)) << m;
  }
  Cpx_Spectrum zc{}, gamma{};
  DunnDaveyModel(Layer(0.05, 0), zc, gamma);
  EXPECT_DOUBLE_EQ(zc[17].Real, 1);  // the fitted terms vanish
}

}  // namespace
}  // namespace orvik

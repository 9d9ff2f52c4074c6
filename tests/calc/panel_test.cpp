// Panel facing and the panel material lists.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "calc/panel.h"
#include "calc/panel_material.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;
using testing::DigitsTolerance;

// Zn = 1 in every band, so the result at band 17 is 1 + the panel at 1000 Hz.
Cpx_Spectrum Air() {
  // Band 0 is left at zero, as Impedance adds the panel only from band 1.
  Cpx_Spectrum zn{};
  for (int i = 1; i < kBandCount; ++i) zn[i] = TComplex::From(1);
  return zn;
}

TEST(Panel, IsotropicAndElasticCoreDefaults) {
  TAPanel panel;
  panel.init();
  // Checks the default span and stiffness through span³/EI/49 before the impedance is tested.
  EXPECT_NEAR(panel.Span * panel.Span * panel.Span / panel.EI / 49, 0.00300125, 1e-8);
  Cpx_Spectrum zn = Air();
  panel.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[17], 2, 18.6287, DigitsTolerance(4)));
  panel.MaterialType = MatType::ElasticCore;
  zn = Air();
  panel.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[17], 3.2691, 10.3926, DigitsTolerance(4)));
}

// MSurf is set to density times thickness, 200 · 0.05 = 10. The elastic core is given Ccore and
// Rcore, and the result at band 17 is checked.
TEST(Panel, KingspanSandwich) {
  TAPanel panel;
  panel.init();
  panel.MSurf = 200 * 0.05;
  panel.EI = 336000;
  panel.Rbeam = 25;
  panel.Ccore = 3.5e-9;
  panel.Rcore = 40;
  panel.MaterialType = MatType::ElasticCore;
  Cpx_Spectrum zn = Air();
  panel.Impedance(zn);
  EXPECT_TRUE(ComplexNear(zn[17], 56.322, -1.992, DigitsTolerance(3)));
}

// Neither case throws. With EI zero, band 17's imaginary part equals 2π·1000·1.2/404.74 ≈ 18.629,
// and with Span zero it is infinite.
TEST(Panel, ZeroStiffnessOrSpanFollowsIeeeArithmetic) {
  TAPanel panel;
  panel.init();
  panel.EI = 0;
  Cpx_Spectrum zn = Air();
  EXPECT_NO_THROW(panel.Impedance(zn));
  EXPECT_NEAR(zn[17].Imaginary, 2 * M_PI * 1000 * 1.2 / 404.74, 1e-9);
  panel.init();
  panel.Span = 0;
  zn = Air();
  EXPECT_NO_THROW(panel.Impedance(zn));
  EXPECT_TRUE(std::isinf(zn[17].Imaginary));
}

// Four numbers are read as density, thickness, EI and Rbeam, and the panel stays Isotropic.
TEST(PanelMaterial, Loadtxt2025) {
  TPanelMaterial m;
  m.Init();
  m.Loadtxt2025("Plywood", "560 0.012 590 1");
  EXPECT_EQ(m.Name, "Plywood");
  EXPECT_EQ(m.MaterialType, MatType::Isotropic);
  EXPECT_EQ(m.Density, 560);
  EXPECT_EQ(m.Thickness, 0.012);
  EXPECT_EQ(m.EI, 590);
  EXPECT_EQ(m.Rbeam, 1);

  // Six numbers switch the panel to ElasticCore and add Ccore and Rcore; 10.5E-9 is read as
  // 1.05e-8.
  m.Loadtxt2025("X", "93 0.15 1550000 15 10.5E-9 30");
  EXPECT_EQ(m.MaterialType, MatType::ElasticCore);
  EXPECT_DOUBLE_EQ(m.Ccore, 1.05e-8);
  EXPECT_EQ(m.Rcore, 30);

  // With an empty name the call does not throw. Name and Density are reset, while Thickness keeps
  // 0.15 from the previous load.
  m.Loadtxt2025("", "anything at all");
  EXPECT_EQ(m.Name, "");
  EXPECT_EQ(m.Density, 0);
  EXPECT_EQ(m.Thickness, 0.15);  // untouched

  // Doubled spaces between numbers are accepted, as in the shipped Aluminium line.
  m.Loadtxt2025("Aluminium", "2900  0.001 7.1 1");
  EXPECT_EQ(m.Density, 2900);
  EXPECT_EQ(m.Thickness, 0.001);
  EXPECT_EQ(m.EI, 7.1);
  EXPECT_EQ(m.Rbeam, 1);
}

// Fields are stored as they are parsed. For "0,02", Density is already 500 when the exception
// comes, and Thickness keeps Init's 0.1. Too few numbers also throw.
TEST(PanelMaterial, ATokenThatIsNotANumberStopsAfterTheFieldsBeforeIt) {
  TPanelMaterial m;
  m.Init();
  EXPECT_THROW(m.Loadtxt2025("Bad", "500 0,02 1 1"), ConversionError);
  EXPECT_EQ(m.Density, 500);
  EXPECT_EQ(m.Thickness, 0.1);
  EXPECT_THROW(m.Loadtxt2025("Short", "500 0.02"), ConversionError);
}

// Reads in binary mode so the CR LF line ends reach the tests unchanged. A missing file gives an
// empty string, which the next test stops on.
std::string ReadResource(const std::string& name) {
  std::ifstream in(std::string(ORVIK_RESOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both resource files are checked byte for byte. The panel list has no final line end, the
// light-wall list ends with CR LF, and the two Aluminium entries differ in their last number.
TEST(MaterialListFiles, BytesAsShipped) {
  const std::string panel = ReadResource("panelMaterial.txt");
  const std::string lightWall = ReadResource("LWPanelMaterial.txt");
  ASSERT_FALSE(panel.empty());
  EXPECT_EQ(panel.substr(0, 20), "Standard Gib Board\r\n");
  EXPECT_NE(panel.back(), '\n');
  EXPECT_EQ(panel.substr(panel.size() - 8), "14E-9 30");
  EXPECT_NE(panel.find("Aluminium\r\n2900  0.001 7.1 1\r\n"), std::string::npos);
  EXPECT_NE(lightWall.find("Aluminium*\r\n2900  0.001 7.1 15\r\n"), std::string::npos);
  EXPECT_EQ(lightWall.substr(lightWall.size() - 2), "\r\n");
  // Every line end is CR LF.
  for (const std::string* text : {&panel, &lightWall}) {
    for (size_t i = 0; i < text->size(); ++i) {
      if ((*text)[i] == '\n') {
        EXPECT_EQ((*text)[i - 1], '\r') << i;
      }
    }
  }
}

// The panel file fills all 12 slots, and entry 8 is an elastic-core panel. The light-wall file
// fills 8 slots and keeps only name, density and thickness. The remaining slots up to
// kMaterialSlots stay empty.
TEST(MaterialListFiles, LoadIntoTheTwelveSlotLists) {
  PanelMaterialList panel;
  LoadMaterialList(ReadResource("panelMaterial.txt"), MaterialListKind::Panel, panel);
  EXPECT_EQ(panel.Count, 12);
  EXPECT_EQ(panel.Items[7].Name, "Aluminium");
  EXPECT_EQ(panel.Items[7].Density, 2900);
  EXPECT_EQ(panel.Items[8].Name, "Kingspan KSMF600 2\"");
  EXPECT_EQ(panel.Items[8].MaterialType, MatType::ElasticCore);
  EXPECT_DOUBLE_EQ(panel.Items[8].Ccore, 3.5e-9);
  EXPECT_EQ(panel.Items[8].Rbeam, 25);
  EXPECT_EQ(panel.Items[11].Name, "Kingspan KSMF600 8\"");
  EXPECT_EQ(panel.Items[11].Thickness, 0.2);
  EXPECT_EQ(panel.Items[11].Rcore, 30);
  EXPECT_EQ(panel.Items[0].MaterialType, MatType::Isotropic);

  PanelMaterialList lightWall;
  LoadMaterialList(ReadResource("LWPanelMaterial.txt"), MaterialListKind::LightWall, lightWall);
  EXPECT_EQ(lightWall.Count, 8);
  EXPECT_EQ(lightWall.Items[6].Name, "Steel*");
  EXPECT_EQ(lightWall.Items[7].Name, "Aluminium*");
  EXPECT_EQ(lightWall.Items[7].Thickness, 0.001);
  // The light-wall list keeps name, density and thickness only.
  EXPECT_EQ(lightWall.Items[0].EI, 0);
  EXPECT_EQ(lightWall.Items[0].Rbeam, 0);
  for (int i = 8; i < kMaterialSlots; ++i) {
    EXPECT_EQ(lightWall.Items[i].Name, "");
    EXPECT_EQ(lightWall.Items[i].Density, 0);
  }
}

// Entries are name and value-line pairs. A trailing name with no value line ("C") is not counted.
// Fourteen entries are cut to the first twelve, ending at M11, and bare LF line ends are accepted.
TEST(MaterialLists, OddAndLongTexts) {
  PanelMaterialList list;
  LoadMaterialList("A\r\n1 2 3 4\r\nB\r\n5 6 7 8\r\nC", MaterialListKind::Panel, list);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(list.Items[2].Name, "");

  std::string many;
  for (int i = 0; i < 14; ++i) many += "M" + std::to_string(i) + "\n1 2 3 4\n";
  PanelMaterialList full;
  LoadMaterialList(many, MaterialListKind::Panel, full);
  EXPECT_EQ(full.Count, 12);
  EXPECT_EQ(full.Items[11].Name, "M11");
}

// Lines split at CR LF, LF or a lone CR. A final line end adds no empty line, an empty line
// between two line ends is kept, and empty text gives no lines.
TEST(SplitLines, LineEndsLikeAStringList) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace orvik

// The stack of a Layers construction in job files: the element tree, round trips, the fields
// a file leaves out, and every stack the reader refuses (with nothing of the file applied).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "calc/layer_fields.h"
#include "model/job_file.h"
#include "model/stored_fields.h"
#include "model/stored_layers.h"
#include "support/layer_stacks.h"

namespace orvik {
namespace {

using testing::EveryKind;
using testing::LayerRefusal;
using testing::LayerRefusals;
using testing::LayersJobText;
using testing::LayersOf;

std::string Text(const Construction& m) {
  const JobHeader job;
  const TOrvikState state;
  return JobDocumentText(job, m, state, {"3.0", "4", "1"}, std::chrono::system_clock::time_point());
}

Construction ReadBack(const std::string& text, Construction read = {}) {
  JobHeader job;
  ReadXmlJobDocument(text, job, read);
  return read;
}

TEST(StoredLayers, TheElementTreeOfTheFile) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Text(EveryKind()).c_str()));
  const pugi::xml_node model = doc.child("ORVIK-Construction").child("Model");
  EXPECT_STREQ(model.child_value("Absorber"), "5");
  EXPECT_STREQ(model.child_value("isLightWeight"), "-1");
  // The stack is the last element of the model, one "layer" per element from the backing.
  const pugi::xml_node layers = model.last_child();
  ASSERT_STREQ(layers.name(), "layers");
  std::vector<std::string> kinds;
  for (const pugi::xml_node layer : layers.children("layer")) {
    kinds.push_back(layer.attribute("kind").value());
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"air", "porous", "porous", "cloth", "membrane",
                                             "perforated", "slats", "slots", "mpp", "panel"}));
  const pugi::xml_node air = layers.first_child();
  EXPECT_STREQ(air.child_value("thickness"), "0.15");
  // Codes as whole numbers; the frame only for the model that reads it.
  const pugi::xml_node porous = air.next_sibling();
  EXPECT_STREQ(porous.child_value("model"), "0");
  EXPECT_FALSE(porous.child("porosity"));
  const pugi::xml_node jca = porous.next_sibling();
  EXPECT_STREQ(jca.child_value("model"), "10");
  EXPECT_STREQ(jca.child_value("tortuosity"), "1.3");
  EXPECT_STREQ(jca.child_value("viscousLength"), "8E-5");
  EXPECT_STREQ(jca.child_value("thermalLength"), "0.00016");
  EXPECT_STREQ(layers.child("layer").next_sibling().next_sibling().next_sibling().child_value("R1"),
               "150");
}

TEST(StoredLayers, EveryKindComesBackBitForBit) {
  const Construction written = EveryKind();
  const Construction read = ReadBack(Text(written));
  EXPECT_TRUE(SameStoredFields(read, written));
  ASSERT_EQ(read.LayerElements().size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    const LayerElement& a = written.LayerElements()[k];
    const LayerElement& b = read.LayerElements()[k];
    ASSERT_EQ(KindOf(a), KindOf(b));
    for (const LayerFieldInfo& f : LayerFields(KindOf(a))) {
      if (IsStoredLayerField(a, f)) {
        EXPECT_EQ(f.get(b), f.get(a)) << k << " " << f.name;
      }
    }
  }
}

TEST(StoredLayers, AFixedTypeFileHasNoStackUnlessOneWasBuiltAndLeft) {
  Construction fixed;
  fixed.SetAbsorber(TAbsorber::taSlat);
  EXPECT_EQ(Text(fixed).find("layers"), std::string::npos);
  // A stack built on the Layers page and left is kept with the job, unchecked by the
  // backing it does not use.
  fixed.SetLayerElements(std::vector<LayerElement>{TAPorousCloth{150}});
  const Construction read = ReadBack(Text(fixed));
  EXPECT_EQ(read.Absorber(), TAbsorber::taSlat);
  ASSERT_EQ(read.LayerElements().size(), 1u);
  EXPECT_EQ(std::get<TAPorousCloth>(read.LayerElements()[0]).FlowRes, 150);
}

TEST(StoredLayers, AFileWithoutAStackHasNone) {
  // What the construction held before does not stay, as with other values a file leaves out:
  // the file describes its construction whole.
  const Construction read = ReadBack(Text(Construction()), EveryKind());
  EXPECT_TRUE(read.LayerElements().empty());
}

TEST(StoredLayers, AFieldLeftOutIsThatOfANewElement) {
  const Construction read =
      ReadBack(LayersJobText(R"(<layer kind="porous"><thickness>0.08</thickness></layer>
                                <layer kind="mpp"/>)",
                             false));
  ASSERT_EQ(read.LayerElements().size(), 2u);
  const auto& layer = std::get<PorousLayer>(read.LayerElements()[0]);
  const PorousLayer fresh = std::get<PorousLayer>(NewLayerElement(LayerKind::Porous));
  EXPECT_EQ(layer.sample.Thickness, 0.08);
  EXPECT_EQ(layer.sample.R1, fresh.sample.R1);
  EXPECT_EQ(layer.model, fresh.model);
  const auto& mpp = std::get<MicroPerforatedPlate>(read.LayerElements()[1]);
  EXPECT_EQ(mpp.holeDiameter, 0.0004);
  EXPECT_EQ(mpp.openArea, 0.01);
}

// A variant kept with the job keeps its stack; one whose stack is refused refuses the file.
TEST(StoredLayers, VariantsKeptWithTheJobKeepTheirStacks) {
  const JobHeader header;
  const TOrvikState state;
  const std::vector<KeptVariant> kept = {{"ceiling", header, testing::PerforatedCeiling()},
                                         {"all", header, EveryKind()}};
  const std::string text = JobDocumentText(header, Construction(), state, {"3.0", "4", "1"},
                                           std::chrono::system_clock::time_point(), kept);
  JobHeader job;
  Construction model;
  std::vector<KeptVariant> read;
  ReadXmlJobDocument(text, job, model, {}, &read);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(model.LayerElements().empty());
  EXPECT_TRUE(SameStoredFields(read[0].model, kept[0].model));
  EXPECT_TRUE(SameStoredFields(read[1].model, kept[1].model));

  std::string refused = text;
  const std::string good = "<thickness>0.16</thickness>";
  ASSERT_NE(refused.find(good), std::string::npos);
  refused.replace(refused.find(good), good.size(), "<thickness>-1</thickness>");
  model = EveryKind();
  EXPECT_THROW(ReadXmlJobDocument(refused, job, model, {}, &read), JobLayersError);
  EXPECT_EQ(model.LayerElements().size(), 10u);
}

// ---- changes of any element's field -------------------------------------------------------

// Every field of the table, in a stack of one element of its kind (a porous layer with the
// JCA model, so that its frame is stored too).
struct FieldCase {
  LayerKind kind;
  size_t field;
};

LayerElement ElementFor(LayerKind kind) {
  LayerElement e = NewLayerElement(kind);
  if (auto* layer = std::get_if<PorousLayer>(&e)) {
    layer->model = TAbsorberModel::amJohnsonChampouxAllard;
  }
  return e;
}

std::vector<FieldCase> AllFields() {
  std::vector<FieldCase> cases;
  for (int kind = 0; kind < kLayerKindCount; ++kind) {
    for (size_t i = 0; i < LayerFields(static_cast<LayerKind>(kind)).size(); ++i) {
      cases.push_back({static_cast<LayerKind>(kind), i});
    }
  }
  return cases;
}

class EachLayerField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EachLayerField, ChangingItIsAChangeThatAFileKeeps) {
  const LayerFieldInfo& f = LayerFields(GetParam().kind)[GetParam().field];
  const Construction before = LayersOf({AirSpace{0.1}, ElementFor(GetParam().kind)}, true);
  Construction after = before;
  // Another valid value: another code, or a real with more digits than 15 (so that a writer
  // that rounds fails too), a little smaller where that keeps the element valid (openings no
  // wider, a viscous length no longer), else larger.
  const double now = f.get(before.LayerElements()[1]);
  double other = now * 0.9 * (1 + 1e-12);
  if (f.lower && other < f.lower->value) other = now * 1.1 * (1 + 1e-12);
  if (f.unit == LayerUnit::Code) other = now > f.lower->value ? now - 1 : now + 1;
  after.UpdateLayerElement(1, [&](LayerElement& e) { f.set(e, other); });
  ASSERT_NE(f.get(after.LayerElements()[1]), now);

  EXPECT_FALSE(SameStoredFields(before, after));
  const Construction read = ReadBack(Text(after));
  EXPECT_EQ(f.get(read.LayerElements()[1]), f.get(after.LayerElements()[1]));
  EXPECT_TRUE(SameStoredFields(read, after));
}

std::string FieldCaseName(const ::testing::TestParamInfo<FieldCase>& info) {
  return std::string(LayerKindName(info.param.kind)) + "_" +
         std::string(LayerFields(info.param.kind)[info.param.field].name);
}

INSTANTIATE_TEST_SUITE_P(StoredLayers, EachLayerField, ::testing::ValuesIn(AllFields()),
                         FieldCaseName);

TEST(StoredLayers, TheStackItselfIsAChange) {
  const Construction base = EveryKind();
  Construction moved = base;
  moved.MoveLayerElement(3, 4);  // the cloth and the membrane change places
  EXPECT_FALSE(SameStoredFields(base, moved));
  Construction removed = base;
  removed.RemoveLayerElement(9);
  EXPECT_FALSE(SameStoredFields(base, removed));
  // The frame of a layer whose model does not read it is not part of the job.
  Construction frame = base;
  frame.UpdateLayerElement(1,
                           [](LayerElement& e) { std::get<PorousLayer>(e).frame.porosity = 0.5; });
  EXPECT_TRUE(SameStoredFields(base, frame));
}

// ---- refusals ------------------------------------------------------------------------------

class RefusedStack : public ::testing::TestWithParam<LayerRefusal> {};

TEST_P(RefusedStack, NamesTheElementAndFieldAndAppliesNothing) {
  const LayerRefusal& c = GetParam();
  JobHeader job;
  job.JobNo = "before";
  Construction model = EveryKind();
  const Construction before = model;
  try {
    ReadXmlJobDocument(LayersJobText(c.layers, c.lightWall), job, model);
    FAIL() << "not refused";
  } catch (const JobLayersError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(c.element), std::string::npos) << message;
    EXPECT_NE(message.find(c.field), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  EXPECT_EQ(job.JobNo, "before");
  EXPECT_TRUE(SameStoredFields(model, before));
}

INSTANTIATE_TEST_SUITE_P(StoredLayers, RefusedStack, ::testing::ValuesIn(LayerRefusals()),
                         [](const ::testing::TestParamInfo<LayerRefusal>& refusal) {
                           return refusal.param.name;
                         });

TEST(StoredLayers, TheTenthElementIsTheLast) {
  std::string ten;
  for (int k = 0; k < 10; ++k) ten += R"(<layer kind="air"><thickness>0.01</thickness></layer>)";
  EXPECT_EQ(ReadBack(LayersJobText(ten, false)).LayerElements().size(), 10u);
}

}  // namespace
}  // namespace orvik

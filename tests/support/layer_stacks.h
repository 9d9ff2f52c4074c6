// Layers constructions for tests: the three typical stacks, one of every kind of element, and
// the stacks a job file must be refused for, with what the refusal must name.
#pragma once

#include <string>
#include <vector>

#include "calc/layer_stack.h"
#include "model/construction.h"

namespace orvik::testing {

inline PorousLayer Wool(double thickness, double flowResistivity,
                        TAbsorberModel model = TAbsorberModel::amDelanyBazley) {
  PorousLayer layer = std::get<PorousLayer>(NewLayerElement(LayerKind::Porous));
  layer.model = model;
  layer.sample.Thickness = thickness;
  layer.sample.R1 = flowResistivity;
  return layer;
}

inline Construction LayersOf(const std::vector<LayerElement>& elements, bool lightWall = false) {
  Construction m;
  m.SetAbsorber(TAbsorber::taLayers);
  m.SetOnLightWall(lightWall);
  m.SetLayerElements(elements);
  return m;
}

// A perforated plasterboard ceiling: 12.5 mm board with 8 mm holes at 20 mm over 40 mm of
// wool in a 200 mm plenum.
inline Construction PerforatedCeiling() {
  TPerfDimensions board = std::get<TPerfDimensions>(NewLayerElement(LayerKind::Perforated));
  board.init(0.0125, 0.004, 0.02, 0.01);
  return LayersOf({AirSpace{0.16}, Wool(0.04, 12000), board});
}

// A micro-perforated sheet 0.5 mm thick, holes of 0.4 mm and 1 % open area, over 100 mm of air.
inline Construction MicroPerforatedOverAir() {
  return LayersOf({AirSpace{0.1}, MicroPerforatedPlate{0.0005, 0.0004, 0.01}});
}

// Slats 20 mm deep, 10 mm gaps at 100 mm, over 50 mm of wool on a 100 mm air space.
inline Construction SlatsOverWoolOnAir() {
  TSlatDimensions slats = std::get<TSlatDimensions>(NewLayerElement(LayerKind::Slats));
  slats.init(0.02, 0.01, 0.1);
  return LayersOf({AirSpace{0.1}, Wool(0.05, 8000), slats});
}

// Ten elements, one of every kind and a JCA layer, on the light wall.
inline Construction EveryKind() {
  PorousLayer jca = Wool(0.03, 12000, TAbsorberModel::amJohnsonChampouxAllard);
  jca.frame = {0.97, 1.3, 8e-5, 0.00016};
  TPerfDimensions board = std::get<TPerfDimensions>(NewLayerElement(LayerKind::Perforated));
  board.init(0.0125, 0.004, 0.025, 0.01);
  TAPanel panel = std::get<TAPanel>(NewLayerElement(LayerKind::Panel));
  panel.MSurf = 9.5;
  return LayersOf(
      {AirSpace{0.15}, Wool(0.05, 7000, TAbsorberModel::amAllardChampoux), jca, TAPorousCloth{150},
       Membrane{0.05}, board, NewLayerElement(LayerKind::Slats), NewLayerElement(LayerKind::Slots),
       MicroPerforatedPlate{0.0005, 0.0004, 0.01}, panel},
      true);
}

// A stack a job file is refused for: the "layers" element's content, the backing, and what
// the one-line refusal names.
struct LayerRefusal {
  const char* name;
  std::string layers;
  bool lightWall;
  std::string element;  // "Element 3" and, where the kind is known, " (porous layer)"
  std::string field;    // the field's name; empty where the refusal is not about one field
};

inline std::vector<LayerRefusal> LayerRefusals() {
  const std::string air = R"(<layer kind="air"><thickness>0.1</thickness></layer>)";
  std::string eleven;
  for (int k = 0; k < 11; ++k) eleven += air;
  return {
      {"UnknownKind", air + R"(<layer kind="foam"><thickness>0.1</thickness></layer>)", true,
       "Element 2", "foam"},
      {"KindMissing", R"(<layer><thickness>0.1</thickness></layer>)", true, "Element 1", "kind"},
      {"NotANumber", air + R"(<layer kind="porous"><R1>7k</R1></layer>)", true,
       "Element 2 (porous layer)", "R1"},
      {"NotFinite", R"(<layer kind="air"><thickness>INF</thickness></layer>)", true,
       "Element 1 (air space)", "thickness"},
      {"NegativeFlowResistivity", air + R"(<layer kind="porous"><R1>-5</R1></layer>)", true,
       "Element 2 (porous layer)", "R1"},
      {"AirSpaceWithoutThickness", R"(<layer kind="air"><thickness>0</thickness></layer>)", true,
       "Element 1 (air space)", "thickness"},
      {"NegativeClothResistance", air + R"(<layer kind="cloth"><R1>-1</R1></layer>)", true,
       "Element 2 (porous cloth)", "R1"},
      {"NegativeMembraneMass", air + R"(<layer kind="membrane"><mass>-0.1</mass></layer>)", true,
       "Element 2 (membrane)", "mass"},
      {"ModelNotAWholeNumber", R"(<layer kind="porous"><model>2.5</model></layer>)", true,
       "Element 1 (porous layer)", "model"},
      {"ModelBeyondJca", R"(<layer kind="porous"><model>11</model></layer>)", true,
       "Element 1 (porous layer)", "model"},
      {"PorosityAboveOne",
       R"(<layer kind="porous"><model>10</model><porosity>1.2</porosity></layer>)", true,
       "Element 1 (porous layer)", "porosity"},
      {"TortuosityBelowOne",
       R"(<layer kind="porous"><model>10</model><tortuosity>0.9</tortuosity></layer>)", true,
       "Element 1 (porous layer)", "tortuosity"},
      {"ViscousLengthAboveThermal",
       R"(<layer kind="porous"><model>10</model><viscousLength>0.0003</viscousLength></layer>)",
       true, "Element 1 (porous layer)", "viscousLength"},
      {"JcaWithoutFlowResistivity", R"(<layer kind="porous"><model>10</model><R1>0</R1></layer>)",
       true, "Element 1 (porous layer)", "R1"},
      {"SlatGapWiderThanPitch", air + R"(<layer kind="slats"><d1>0.2</d1></layer>)", true,
       "Element 2 (slats)", "d1"},
      {"HolesOpenMoreThanTheBoard", air + R"(<layer kind="perforated"><R>0.02</R></layer>)", true,
       "Element 2 (perforated board)", "R"},
      {"PatternBeyondThree", air + R"(<layer kind="perforated"><pattern>3</pattern></layer>)", true,
       "Element 2 (perforated board)", "pattern"},
      {"SlotsOpenMoreThanTheBoard", air + R"(<layer kind="slots"><dy1>0.1</dy1></layer>)", true,
       "Element 2 (slotted board)", "dy1"},
      {"MicroPerforationsOpenTheWholePlate",
       air + R"(<layer kind="mpp"><openArea>1</openArea></layer>)", true,
       "Element 2 (micro-perforated plate)", "openArea"},
      {"PanelTypeBeyondTwo", air + R"(<layer kind="panel"><type>2</type></layer>)", true,
       "Element 2 (panel)", "type"},
      {"PanelCoreWithoutCompliance", air + R"(<layer kind="panel"><cCore>0</cCore></layer>)", true,
       "Element 2 (panel)", "cCore"},
      {"EleventhElement", eleven, true, "Element 11 (air space)", ""},
      {"RigidWallStartingWithACloth", R"(<layer kind="cloth"><R1>150</R1></layer>)" + air, false,
       "Element 1 (porous cloth)", ""},
  };
}

// A job file of a Layers construction on the given backing with these elements.
inline std::string LayersJobText(const std::string& layers, bool lightWall) {
  return std::string(
             "<?xml version=\"1.0\"?>\n"
             "<ORVIK-Construction xmlns=\"http://www.tavrenor.com/orvik/construction\" "
             "Version=\"3.0\" Release=\"4\"><Model><Absorber>5</Absorber>"
             "<isLightWeight>") +
         (lightWall ? "-1" : "0") + "</isLightWeight><layers>" + layers +
         "</layers></Model></ORVIK-Construction>\n";
}

}  // namespace orvik::testing

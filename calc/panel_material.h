// Panel material records and the two built-in material lists (panel boards and light-wall
// boards), read from their text form: pairs of a name line and a number line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "panel.h"

namespace orvik {

struct TPanelMaterial {
  std::string Name;
  double Density = 0;    // kg/m³
  double Thickness = 0;  // m
  double EI = 0;         // N·m
  double Rbeam = 0;
  double Ccore = 0;  // m/Pa
  double Rcore = 0;
  MatType MaterialType = MatType::Isotropic;

  void Init() {
    Density = 30;
    Thickness = 0.1;
  }
  // Reads one entry from its name line f1 and number line f2: density, thickness, EI,
  // Rbeam and, for sandwich boards, Ccore and Rcore, separated by spaces, "." as decimal
  // separator. An empty name sets only Density = 0. A token that is not a number raises
  // ConversionError; fields read before it keep their new values.
  void Loadtxt2025(const std::string& f1, const std::string& f2);
};

inline constexpr int kMaterialSlots = 12;

struct PanelMaterialList {
  std::array<TPanelMaterial, kMaterialSlots> Items{};
  int Count = 0;
};

enum class MaterialListKind { Panel, LightWall };

// The first board of the list whose stiffness, beam resistance and kind (and, for a board
// with an elastic core, core data) are the panel's: the board a panel was made of, or none
// when its values are no board's.
const TPanelMaterial* MatchingBoard(const PanelMaterialList& list, const TAPanel& panel);

// Splits a text into lines the way a string list does: CR LF, LF or CR end a line, and a
// final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Loads a list from its text. The panel list keeps every field of an entry, the light-wall
// list only name, density and thickness. A trailing odd line is ignored, and no more than
// 12 entries are read.
void LoadMaterialList(std::string_view text, MaterialListKind kind, PanelMaterialList& list);

}  // namespace orvik

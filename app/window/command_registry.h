// Every command of the main window, declared once: the menu items and tool buttons that run
// it (their objectNames, English texts, icons and short-cuts, in the order they are shown).
// The window builds its menus and tool bar from these lists, binds each command to its
// handler in one place, and sets what is checked from the document in one function.
#pragma once

#include <span>

namespace orvik {

enum class Command {
  Open,
  Save,
  SaveAs,
  AddJobAsVariant,
  ExportCsv,
  Print,
  ExportPdf,
  Calculate,
  Help,
  Exit,
  Copy,
  Paste,
  SetComparison,
  ClearComparison,
  SetReference,
  ClearReference,
  KeepVariant,
  Settings,
  Model,
  SpecimenSize,
  FitToMeasurement,
  SetLanguage,
  Explore,
  ToggleComparison,  // the tool button's latch
  ToggleReference,
  ToggleCriterion,  // NRC or αw
  EditAsLayers,     // the fixed page's construction as a stack on the Layers page
  About,
};
inline constexpr int kCommandCount = static_cast<int>(Command::About) + 1;

enum class Menu { File, Edit, Tools };
inline constexpr int kMenuCount = 3;

struct MenuItemEntry {
  Menu menu;
  const char* objectName;
  const char* text;      // English; the translation tables give the other languages
  const char* shortcut;  // portable key text ("Ctrl+O"), "" for none
  Command command;
  bool separatorBefore = false;
};

struct ToolButtonEntry {
  const char* objectName;
  const char* icon;  // name in the artwork
  const char* hint;  // English tool tip, also the accessible name
  Command command;
  bool checkable = false;
  bool separatorBefore = false;
};

// The titles of the menu bar's menus, in order.
std::span<const char* const> MenuTitles();
// The menu items, menu by menu, each menu's in order.
std::span<const MenuItemEntry> MenuItems();
// The tool bar's buttons, in order.
std::span<const ToolButtonEntry> ToolButtons();

}  // namespace orvik

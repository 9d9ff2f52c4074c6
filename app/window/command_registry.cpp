// The commands of the main window and where they are offered.
#include "app/window/command_registry.h"

namespace orvik {
namespace {

using C = Command;

// Indexed by the Menu enum: the window makes the menus in this order and finds an item's menu by
// casting its menu field to an index, so the titles must stay in the enum's order (File, Edit,
// Tools) and kMenuCount must match their number.
const char* const kMenuTitles[kMenuCount] = {"File", "Edit", "Tools"};

// The window looks up each item's menu from its first field, so each menu's items appear in the
// order they are listed here. An empty shortcut means none, and the sixth field puts a separator
// above About, Settings and Explore. Of these items, the window makes only ToggleCriterion
// checkable.
const MenuItemEntry kMenuItems[] = {
    {Menu::File, "miOpen", "Open\u2026", "Ctrl+O", C::Open},
    {Menu::File, "miSave", "Save", "Ctrl+S", C::Save},
    {Menu::File, "miSaveAs", "Save as\u2026", "Ctrl+Shift+S", C::SaveAs},
    {Menu::File, "miAddJobAsVariant", "Add job as variant\u2026", "", C::AddJobAsVariant},
    {Menu::File, "miExportCsv", "Export results (CSV)\u2026", "Ctrl+E", C::ExportCsv},
    {Menu::File, "miPrint", "Print\u2026", "Ctrl+P", C::Print},
    {Menu::File, "miExportPdf", "Export PDF\u2026", "", C::ExportPdf},
    {Menu::File, "miCalculate", "Calculate", "F9", C::Calculate},
    {Menu::File, "miHelp", "Help", "", C::Help},
    {Menu::File, "miAbout", "About Orvik\u2026", "", C::About, true},
    {Menu::File, "miExit", "Exit", "", C::Exit},
    {Menu::Edit, "miCopy", "Copy", "", C::Copy},
    {Menu::Edit, "miPaste", "Paste", "", C::Paste},
    {Menu::Tools, "miSetComparison", "Set comparison", "Ctrl+Shift+C", C::SetComparison},
    {Menu::Tools, "miClearComparison", "Clear comparison", "", C::ClearComparison},
    {Menu::Tools, "miSetReference", "Set reference", "Ctrl+R", C::SetReference},
    {Menu::Tools, "miClearReference", "Clear reference", "", C::ClearReference},
    {Menu::Tools, "miKeepVariant", "Keep as variant", "Ctrl+K", C::KeepVariant},
    {Menu::Tools, "miToggleCriterion", "NRC / \u03b1w", "Ctrl+Shift+N", C::ToggleCriterion},
    {Menu::Tools, "miSettings", "Settings\u2026", "", C::Settings, true},
    {Menu::Tools, "miModel", "Change propagation model\u2026", "", C::Model},
    {Menu::Tools, "miEditAsLayers", "Edit as layers", "", C::EditAsLayers},
    {Menu::Tools, "miSpecimenSize", "Specimen size\u2026", "", C::SpecimenSize},
    {Menu::Tools, "miFitToMeasurement", "Fit to measurement\u2026", "", C::FitToMeasurement},
    {Menu::Tools, "miSetLanguage", "Set language\u2026", "", C::SetLanguage},
    {Menu::Tools, "miExplore", "Explore\u2026", "", C::Explore, true},
};

// The fifth field makes a button a latch, here for ToggleCriterion, ToggleComparison and
// ToggleReference, the commands whose checked state the window sets from the document. The sixth
// field puts a separator before Calculate and Settings. A command can be both a button and a menu
// item, and both run the same handler.
const ToolButtonEntry kToolButtons[] = {
    {"SBOpen", "open", "Open file", C::Open},
    {"SBSave", "save", "Save", C::Save},
    {"SBPrint", "print", "Print table", C::Print},
    {"SBCalculate", "calculate", "Calculate (=F9)", C::Calculate, false, true},
    {"SBNRC_Aw", "nrc_aw", "toggle NRC/Aw", C::ToggleCriterion, true},
    {"SBModel", "model", "Select absorber model", C::Model},
    {"SBSetComp", "comparison", "Set/Clear Comparison", C::ToggleComparison, true},
    {"SBSetRef", "reference", "Set/Clear Reference", C::ToggleReference, true},
    {"SBKeepVariant", "variant", "Keep the construction and its results as a variant",
     C::KeepVariant},
    {"SBSettings", "settings", "Change settings", C::Settings, false, true},
    {"SBCopy", "copy", "Copy alpha spectrum to clipboard", C::Copy},
    {"SBExplore", "explore", "Explore: design maps and tolerances", C::Explore},
    {"SBHelp", "help", "help", C::Help},
    {"SBAbout", "about", "About", C::About},
};

}  // namespace

// Each list is a span over a static array, so callers may keep its elements for the life of the
// program.
std::span<const char* const> MenuTitles() {
  return kMenuTitles;
}

std::span<const MenuItemEntry> MenuItems() {
  return kMenuItems;
}

std::span<const ToolButtonEntry> ToolButtons() {
  return kToolButtons;
}

}  // namespace orvik

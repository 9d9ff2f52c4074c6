// The commands of the main window and where they are offered.
#include "app/window/command_registry.h"

namespace orvik {
namespace {

using C = Command;

const char* const kMenuTitles[kMenuCount] = {"File", "Edit", "Tools"};

const MenuItemSpec kMenuItems[] = {
    {Menu::File, "miOpen", "Open", "Ctrl+O", C::Open},
    {Menu::File, "miSave", "Save", "Ctrl+S", C::Save},
    {Menu::File, "miSaveAs", "Save as", "Ctrl+Shift+S", C::SaveAs},
    {Menu::File, "miAddJobAsVariant", "Add job as variant\u2026", "", C::AddJobAsVariant},
    {Menu::File, "miExportCsv", "Export results (CSV)\u2026", "Ctrl+E", C::ExportCsv},
    {Menu::File, "miPrint", "Print", "Ctrl+P", C::Print},
    {Menu::File, "miExportPdf", "Export PDF\u2026", "", C::ExportPdf},
    {Menu::File, "miCalculate", "Calc", "F9", C::Calculate},
    {Menu::File, "miHelp", "Help", "", C::Help},
    {Menu::File, "miExit", "Exit", "", C::Exit, true},
    {Menu::Edit, "miCopy", "Copy", "", C::Copy},
    {Menu::Edit, "miPaste", "Paste", "", C::Paste},
    // "Set Comparison" only shows Ctrl+S: the key belongs to File ▸ Save.
    {Menu::Tools, "miSetComparison", "Set Comparison", "Ctrl+S", C::SetComparison, false, true},
    {Menu::Tools, "miClearComparison", "Clear Comparison", "", C::ClearComparison},
    {Menu::Tools, "miSetReference", "Set Reference", "Ctrl+R", C::SetReference},
    {Menu::Tools, "miClearReference", "Clear reference", "", C::ClearReference},
    {Menu::Tools, "miKeepVariant", "Keep as variant", "Ctrl+K", C::KeepVariant},
    {Menu::Tools, "miSettings", "Settings...", "", C::Settings, true},
    {Menu::Tools, "miModel", "Change propagation model...", "", C::Model},
    {Menu::Tools, "miSpecimenSize", "Specimen size\u2026", "", C::SpecimenSize},
    {Menu::Tools, "miSetLanguage", "Set Language...", "", C::SetLanguage},
    {Menu::Tools, "miExplore", "Explore\u2026", "", C::Explore, true},
};

const ToolButtonSpec kToolButtons[] = {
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

std::span<const char* const> MenuTitles() {
  return kMenuTitles;
}

std::span<const MenuItemSpec> MenuItems() {
  return kMenuItems;
}

std::span<const ToolButtonSpec> ToolButtons() {
  return kToolButtons;
}

}  // namespace orvik

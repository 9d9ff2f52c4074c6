// Help contexts and the help folder.
#include "app/window/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "i18n/message_texts.h"
#include "model/parameters.h"

namespace orvik::help {
namespace {

// ContextOf matches a control by its window's objectName and its own, and returns the first entry
// that fits. Several controls share one topic, such as SBSetComp and SBSetRef, which both lead to
// the absorption chart's topic 70.
const ControlContext kControlContexts[] = {
    {"TfmOrvik", "SBHelp", 10},
    {"TfmOrvik", "CBWallType", 19},
    {"TfmOrvik", "CBLWIsPorous", 19},
    {"TfmOrvik", "SBModel", 21},
    {"TModelDialog", "TModelDialog", 21},
    {"TfmOrvik", "PageControl1", 50},
    {"TfmOrvik", "Chart2", 50},
    {"TfmOrvik", "SBSettings", 60},
    {"TOKBottomDlgSettings", "TOKBottomDlgSettings", 60},
    {"TfmOrvik", "Chart1", 70},
    {"TfmOrvik", "SBNRC_Aw", 77},
    {"TfmOrvik", "PanelNRC", 77},
    {"TfmOrvik", "LbNRC", 77},
    {"TfmOrvik", "ThirdOctTable", 110},
    {"TfmOrvik", "CBdoublelayers", 130},
    {"TfmOrvik", "CBPorousCloth", 150},
    {"TOKBottomDlgSettings", "ChooseUnitsRadioGroup", 170},
    // The program's own contexts, for the controls and windows the list above leaves out.
    {"TfmOrvik", "SBFlowRes1Lay", 180},
    {"TfmOrvik", "SBFlowRes2Lay", 180},
    {"TFmCalculator", "TFmCalculator", 180},
    {"TfmOrvik", "SBLWCalcMsurf", 190},
    {"TfmOrvik", "SBCalcMSurf", 190},
    {"TCalcMSurfForm", "TCalcMSurfForm", 190},
    {"TCalcLWMSurfForm", "TCalcLWMSurfForm", 190},
    {"TfmOrvik", "SBAbout", 200},
    {"TfmAbout", "TfmAbout", 200},
    {"TfmVersion", "TfmVersion", 200},
    {"TfmOrvik", "TabPlain", 210},
    {"TfmOrvik", "TabSlat", 220},
    {"TfmOrvik", "TabPerf", 221},
    {"TfmOrvik", "TabSlot", 222},
    {"TfmOrvik", "TabPanel", 223},
    {"TfmOrvik", "TabLayers", 224},
    {"TfmOrvik", "CbLayer_porous_model", 225},
    {"TfmOrvik", "SBOpen", 230},
    {"TfmOrvik", "SBSave", 230},
    {"TfmOrvik", "SBSetComp", 70},
    {"TfmOrvik", "SBSetRef", 70},
    {"TDialogSetLanguage", "TDialogSetLanguage", 240},
    {"TfmOrvik", "VariantsPage", 250},
    {"TfmOrvik", "SBKeepVariant", 250},
    {"TDialogSpecimen", "TDialogSpecimen", 251},
    {"TfmOrvik", "SBPrint", 260},
    {"TfmOrvik", "SBCopy", 261},
    {"TfmOrvik", "SBPaste", 261},
    {"TfmOrvik", "SBCopyAdmittance", 261},
    {"TFitWindow", "TFitWindow", 270},
    {"TfmOrvik", "SBExplore", 280},
    {"TfmExplore", "TfmExplore", 280},
    {"TfmExplore", "BtnExploreThinnest", 281},
    {"TfmExplore", "TolerancePage", 282},
};

// A page can carry an anchor after '#', which TopicUrl splits off into the address's fragment. A
// context with no entry here falls back to index.html in PageOf.
const Topic kTopics[] = {
    {10, "index.html"},
    {19, "backing.html"},
    {20, "flow-resistivity.html"},
    {21, "propagation-models.html"},
    {50, "results.html"},
    {60, "settings.html"},
    {70, "absorption-chart.html"},
    {77, "ratings.html"},
    {110, "band-table.html"},
    {130, "porous-layers.html"},
    {150, "porous-cloth.html"},
    {170, "units.html"},
    {180, "flow-resistivity-calculator.html"},
    {190, "surface-mass-calculators.html"},
    {200, "about-and-updates.html"},
    {210, "constructions.html"},
    {220, "facings.html#slats"},
    {221, "facings.html#perforated"},
    {222, "facings.html#slots"},
    {223, "facings.html#panel"},
    {224, "layers.html"},
    {225, "layers.html#models"},
    {230, "files.html"},
    {240, "settings.html#language"},
    {250, "variants.html"},
    {251, "variants.html#specimen"},
    {260, "report.html"},
    {261, "report.html#clipboard"},
    {270, "fitting.html"},
    {280, "design-maps.html"},
    {281, "design-maps.html#thinnest"},
    {282, "design-maps.html#tolerances"},
};

}  // namespace

std::span<const ControlContext> ControlContexts() {
  return kControlContexts;
}

std::span<const Topic> Topics() {
  return kTopics;
}

QString Folder() {
  // bin/orvik → share/orvik/help, as installed; the build tree has the same layout beside
  // the folders of its programs (app/orvik, tests/...).
  const QDir dir(QCoreApplication::applicationDirPath());
  // cleanPath resolves the "..", so a program in /opt/x/bin looks in /opt/x/share/orvik/help.
  const QString folder = QDir::cleanPath(dir.filePath(QStringLiteral("../share/orvik/help")));
  // A folder without its start page counts as none, and TopicUrl then returns an invalid address.
  if (QFileInfo::exists(folder + QStringLiteral("/index.html"))) return folder;
  return {};
}

int ContextOf(const QWidget* widget) {
  if (!widget) return kStartContext;
  // Windows share control names (each calculator has an EdThickness, as the main window
  // does); a control is known by its window's name and its own.
  const QString window = widget->window()->objectName();
  // The window is taken once, from the widget itself, and the walk then climbs through the
  // parents, so the nearest control that has a context wins. At each step the parameter table is
  // tried before the list.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    // The inputs of the construction have theirs in the parameter table.
    if (window == QLatin1String("TfmOrvik")) {
      const ParameterInfo* p = ParameterByControl(w->objectName().toStdString());
      // A helpContext of 0 means the parameter has no topic of its own, and the walk goes on to
      // the list and the parents.
      if (p && p->helpContext != 0) return p->helpContext;
    }
    for (const ControlContext& c : kControlContexts) {
      if (window == QLatin1String(c.window) && w->objectName() == QLatin1String(c.objectName)) {
        return c.context;
      }
    }
  }
  return kStartContext;
}

QString PageOf(int context) {
  for (const Topic& t : kTopics) {
    if (t.context == context) return QString::fromLatin1(t.page);
  }
  return QStringLiteral("index.html");
}

QString LanguageFolder(Language language) {
  // Indexed by LanguageIndex, so the order must follow the Language enum. The first entry's empty
  // folder sends TopicUrl to the English pages.
  static const char* const kFolders[kLanguageCount] = {"", "fr", "de", "es", "sv"};
  return QString::fromLatin1(kFolders[LanguageIndex(language)]);
}

QUrl TopicUrl(int context) {
  return TopicUrl(context, i18n::CurrentLanguage());
}

QUrl TopicUrl(int context, Language language) {
  const QString folder = Folder();
  if (folder.isEmpty()) return {};
  const QString page = PageOf(context);
  // For context 221, the page "facings.html#perforated" gives hash 12. left(12) is "facings.html"
  // and the fragment becomes "perforated". Without a '#', hash is -1, left(-1) returns the whole
  // name, and no fragment is set.
  const qsizetype hash = page.indexOf(QLatin1Char('#'));
  // The page in the user's language where it has been translated, else the English one.
  QString file = folder + QLatin1Char('/') + page.left(hash);
  const QString translated = LanguageFolder(language);
  if (!translated.isEmpty()) {
    const QString candidate =
        folder + QLatin1Char('/') + translated + QLatin1Char('/') + page.left(hash);
    // A translated page is used only if its file exists, so untranslated pages stay in English.
    if (QFileInfo::exists(candidate)) file = candidate;
  }
  QUrl url = QUrl::fromLocalFile(file);
  if (hash >= 0) url.setFragment(page.mid(hash + 1));
  return url;
}

}  // namespace orvik::help

// Help contexts and the help folder.
#include "help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace orvik::help {
namespace {

// Maps a widget's object name to a help context. ContextOf scans in this order and several names
// share a context, so for a name listed twice the first entry wins.
const ControlContext kControlContexts[] = {
    {"SBHelp", 10},
    {"CBWallType", 19},
    {"CBLWIsPorous", 19},
    {"EdInnerR1", 20},
    {"TxtR1", 20},
    {"EdClothFRes", 20},
    {"SBModel", 21},
    {"TModelDialog", 21},
    {"PageControl1", 50},
    {"Chart2", 50},
    {"SBSettings", 60},
    {"TOKBottomDlgSettings", 60},
    {"Chart1", 70},
    {"SBNRC_Aw", 77},
    {"PanelNRC", 77},
    {"LbNRC", 77},
    {"ThirdOctTable", 110},
    {"CBdoublelayers", 130},
    {"CBPorousCloth", 150},
    {"ChooseUnitsRadioGroup", 170},
    // The program's own contexts, for the controls and windows the list above leaves out.
    {"EdLWThickness", 19},
    {"EdLWMass", 19},
    {"EdInnerThickness", 130},
    {"EdThickness", 130},
    {"SBFlowRes1Lay", 180},
    {"SBFlowRes2Lay", 180},
    {"TFmCalculator", 180},
    {"SBLWCalcMsurf", 190},
    {"SBCalcMSurf", 190},
    {"TCalcMSurfForm", 190},
    {"TCalcLWMSurfForm", 190},
    {"SBAbout", 200},
    {"TfmAbout", 200},
    {"TfmVersion", 200},
    {"TabPlain", 210},
    {"TabSlat", 220},
    {"TabPerf", 221},
    {"TabSlot", 222},
    {"TabPanel", 223},
    {"SBOpen", 230},
    {"SBSave", 230},
    {"SBSetComp", 70},
    {"SBSetRef", 70},
    {"TDialogSetLanguage", 240},
};

// Maps a context to a page, optionally with a #fragment. Any context not listed here opens
// index.html through PageOf.
const Topic kTopics[] = {
    {10, "index.html"},
    {19, "backing.html"},
    {20, "flow-resistivity.html"},
    {21, "propagation-models.html"},
    {50, "results.html"},
    {60, "settings.html"},
    {70, "absorption-chart.html"},
    {77, "ratings.html"},
    {110, "spectral-table.html"},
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
    {230, "files.html"},
    {240, "settings.html#language"},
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
  // Resolved relative to the executable's folder. The folder counts only when index.html exists in
  // it.
  const QString folder = QDir::cleanPath(dir.filePath(QStringLiteral("../share/orvik/help")));
  if (QFileInfo::exists(folder + QStringLiteral("/index.html"))) return folder;
  // An empty folder makes TopicUrl return an empty URL.
  return {};
}

int ContextOf(const QWidget* widget) {
  // Walks from the widget up through its parents, and the nearest one listed decides. For example,
  // an unlisted field inside the widget named "TabSlat" gets 220. kStartContext is returned when
  // none matches.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    for (const ControlContext& c : kControlContexts) {
      if (w->objectName() == QLatin1String(c.objectName)) return c.context;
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

QUrl TopicUrl(int context) {
  const QString folder = Folder();
  if (folder.isEmpty()) return {};
  const QString page = PageOf(context);
  // "facings.html#slats" becomes the file facings.html with fragment "slats". Without '#', hash is
  // -1 and left(-1) returns the whole page name.
  const qsizetype hash = page.indexOf(QLatin1Char('#'));
  QUrl url = QUrl::fromLocalFile(folder + QLatin1Char('/') + page.left(hash));
  if (hash >= 0) url.setFragment(page.mid(hash + 1));
  return url;
}

}  // namespace orvik::help

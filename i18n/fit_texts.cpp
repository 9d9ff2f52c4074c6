// Texts of the fit to a measurement in five languages.
#include "fit_texts.h"

#include <array>

namespace orvik::i18n {
namespace {

using K = TargetKind;

// One language's captions, in the order of the controls.
struct Captions {
  // The fit item of the main window's menu, miFitToMeasurement in TfmOrvik. Every other field goes
  // to a control of TFitWindow.
  const char* menu;
  // Becomes the window title of TFitWindow itself, since that row names the window as its own
  // object.
  const char* title;
  // measured, reference, file and chooseFile caption GbFitMeasured, RbFitReference, RbFitFile and
  // BtnFitFile, in that order.
  const char* measured;
  const char* reference;
  const char* file;
  const char* chooseFile;
  const char* inputs;
  // Index i becomes the title of column i of TblFitInputs. A column without a header item keeps
  // its own title.
  const char* inputColumns[5];  // input, value, from, to, unit
  const char* fit;
  const char* cancel;
  // fittedPage and bandsPage title the tabs of FitInputsPage and FitBandsPage. The tab is found
  // from the page at run time, so the caption follows the page wherever its tab sits.
  const char* fittedPage;
  const char* bandsPage;
  // Column titles of TblFitResults, index for index. In every language the fourth names a 95 %
  // interval.
  const char* resultColumns[4];  // input, start, fitted, interval
  // Column titles of TblFitBands. Only the frequency column carries its unit, Hz.
  const char* bandColumns[4];    // frequency, measured, fitted, residual
  const char* apply;
  // Caption of BtnFitKeepVariant. The word put before a kept construction's name is
  // FitWords::variantPrefix, not this.
  const char* keep;
  const char* close;
};

// Turns one language's captions into the 27 rows of the fit's translation table. Each row gives
// window, object, kind, index and text. Window, object and kind are the same in every language, so
// only the texts differ. The count must equal the rows listed, because more rows than the count do
// not compile. A new control needs a Captions field, a row here and a larger count.
constexpr std::array<Entry, 27> EntriesOf(const Captions& c) {
  // Rows with index 0 name a single control. ColumnTitle rows use the index as the column, counted
  // from 0, so TblFitInputs gets columns 0 to 4 from inputColumns.
  return {{
      {"TfmOrvik", "miFitToMeasurement", K::MenuCaption, 0, c.menu},
      {"TFitWindow", "TFitWindow", K::WindowTitle, 0, c.title},
      {"TFitWindow", "GbFitMeasured", K::Text, 0, c.measured},
      {"TFitWindow", "RbFitReference", K::Text, 0, c.reference},
      {"TFitWindow", "RbFitFile", K::Text, 0, c.file},
      {"TFitWindow", "BtnFitFile", K::Text, 0, c.chooseFile},
      {"TFitWindow", "GbFitInputs", K::Text, 0, c.inputs},
      {"TFitWindow", "TblFitInputs", K::ColumnTitle, 0, c.inputColumns[0]},
      {"TFitWindow", "TblFitInputs", K::ColumnTitle, 1, c.inputColumns[1]},
      {"TFitWindow", "TblFitInputs", K::ColumnTitle, 2, c.inputColumns[2]},
      {"TFitWindow", "TblFitInputs", K::ColumnTitle, 3, c.inputColumns[3]},
      {"TFitWindow", "TblFitInputs", K::ColumnTitle, 4, c.inputColumns[4]},
      {"TFitWindow", "BtnFit", K::Text, 0, c.fit},
      {"TFitWindow", "BtnFitCancel", K::Text, 0, c.cancel},
      {"TFitWindow", "FitInputsPage", K::PageTitle, 0, c.fittedPage},
      {"TFitWindow", "FitBandsPage", K::PageTitle, 0, c.bandsPage},
      {"TFitWindow", "TblFitResults", K::ColumnTitle, 0, c.resultColumns[0]},
      {"TFitWindow", "TblFitResults", K::ColumnTitle, 1, c.resultColumns[1]},
      {"TFitWindow", "TblFitResults", K::ColumnTitle, 2, c.resultColumns[2]},
      {"TFitWindow", "TblFitResults", K::ColumnTitle, 3, c.resultColumns[3]},
      {"TFitWindow", "TblFitBands", K::ColumnTitle, 0, c.bandColumns[0]},
      {"TFitWindow", "TblFitBands", K::ColumnTitle, 1, c.bandColumns[1]},
      {"TFitWindow", "TblFitBands", K::ColumnTitle, 2, c.bandColumns[2]},
      {"TFitWindow", "TblFitBands", K::ColumnTitle, 3, c.bandColumns[3]},
      {"TFitWindow", "BtnFitApply", K::Text, 0, c.apply},
      {"TFitWindow", "BtnFitKeepVariant", K::Text, 0, c.keep},
      {"TFitWindow", "BtnFitClose", K::Text, 0, c.close},
  }};
}

// Captions are filled by position, so each language's strings must follow the field order of
// Captions exactly. A string out of place lands on another control.
constexpr Captions kEnglishCaptions = {"Fit to measurement\u2026",
                                       "Fit to measurement",
                                       "Measured spectrum",
                                       "Reference curve",
                                       "File",
                                       "Choose file\u2026",
                                       "Free inputs",
                                       {"Input", "Value", "From", "To", "Unit"},
                                       "Fit",
                                       "Cancel",
                                       "Fitted inputs",
                                       "Bands",
                                       {"Input", "Start", "Fitted", "95 % interval"},
                                       {"Frequency (Hz)", "Measured", "Fitted", "Residual"},
                                       "Apply",
                                       "Keep as variant",
                                       "Close"};

// French, in the same field order as the English. All 17 fields are given, since a missing
// trailing field would be a null pointer.
constexpr Captions kFrenchCaptions = {"Ajuster à une mesure\u2026",
                                      "Ajustement à une mesure",
                                      "Spectre mesuré",
                                      "Courbe de référence",
                                      "Fichier",
                                      "Choisir un fichier\u2026",
                                      "Paramètres libres",
                                      {"Paramètre", "Valeur", "De", "À", "Unité"},
                                      "Ajuster",
                                      "Annuler",
                                      "Paramètres ajustés",
                                      "Bandes",
                                      {"Paramètre", "Départ", "Ajusté", "Intervalle à 95 %"},
                                      {"Fréquence (Hz)", "Mesuré", "Ajusté", "Résidu"},
                                      "Appliquer",
                                      "Conserver comme variante",
                                      "Fermer"};

// German, same field order. The strings are UTF-8, so umlauts and ß go through QString::fromUtf8
// unchanged.
constexpr Captions kGermanCaptions = {"An Messung anpassen\u2026",
                                      "Anpassung an eine Messung",
                                      "Gemessenes Spektrum",
                                      "Referenzkurve",
                                      "Datei",
                                      "Datei wählen\u2026",
                                      "Freie Eingaben",
                                      {"Eingabe", "Wert", "Von", "Bis", "Einheit"},
                                      "Anpassen",
                                      "Abbrechen",
                                      "Angepasste Eingaben",
                                      "Bänder",
                                      {"Eingabe", "Start", "Angepasst", "95-%-Intervall"},
                                      {"Frequenz (Hz)", "Gemessen", "Angepasst", "Residuum"},
                                      "Übernehmen",
                                      "Als Variante behalten",
                                      "Schließen"};

// Spanish, same field order. Nested braces fill the three arrays of column titles.
constexpr Captions kSpanishCaptions = {"Ajustar a una medición\u2026",
                                       "Ajuste a una medición",
                                       "Espectro medido",
                                       "Curva de referencia",
                                       "Archivo",
                                       "Elegir archivo\u2026",
                                       "Datos libres",
                                       {"Dato", "Valor", "Desde", "Hasta", "Unidad"},
                                       "Ajustar",
                                       "Cancelar",
                                       "Datos ajustados",
                                       "Bandas",
                                       {"Dato", "Inicial", "Ajustado", "Intervalo del 95 %"},
                                       {"Frecuencia (Hz)", "Medido", "Ajustado", "Residuo"},
                                       "Aplicar",
                                       "Guardar como variante",
                                       "Cerrar"};

// Swedish, same field order. It is the last language in every language-ordered array of this file.
constexpr Captions kSwedishCaptions = {"Anpassa till mätning\u2026",
                                       "Anpassning till mätning",
                                       "Uppmätt spektrum",
                                       "Referenskurva",
                                       "Fil",
                                       "Välj fil\u2026",
                                       "Fria indata",
                                       {"Indata", "Värde", "Från", "Till", "Enhet"},
                                       "Anpassa",
                                       "Avbryt",
                                       "Anpassade indata",
                                       "Band",
                                       {"Indata", "Start", "Anpassat", "95 %-intervall"},
                                       {"Frekvens (Hz)", "Uppmätt", "Anpassat", "Residual"},
                                       "Verkställ",
                                       "Behåll som variant",
                                       "Stäng"};

// Built at compile time. The rows point at the string literals above, which live for the whole
// program, so FitTable can hand out views of them.
constexpr auto kEnglish = EntriesOf(kEnglishCaptions);
constexpr auto kFrench = EntriesOf(kFrenchCaptions);
constexpr auto kGerman = EntriesOf(kGermanCaptions);
constexpr auto kSpanish = EntriesOf(kSpanishCaptions);
constexpr auto kSwedish = EntriesOf(kSwedishCaptions);

// Each row pairs the English name passed to SetAccessibleName with its five texts in language
// order. The key is compared exactly, so it must match the name the window passes, character for
// character.
const AccessibleNameEntry kAccessibleNames[] = {
    {"Free inputs",
     {"Free inputs", "Paramètres libres", "Freie Eingaben", "Datos libres", "Fria indata"}},
    {"Fitted inputs",
     {"Fitted inputs", "Paramètres ajustés", "Angepasste Eingaben", "Datos ajustados",
      "Anpassade indata"}},
    {"Measured and fitted absorption by band",
     {"Measured and fitted absorption by band", "Absorption mesurée et ajustée par bande",
      "Gemessene und angepasste Absorption je Band", "Absorción medida y ajustada por banda",
      "Uppmätt och anpassad absorption per band"}},
    {"Progress of the fit",
     {"Progress of the fit", "Progression de l'ajustement", "Fortschritt der Anpassung",
      "Progreso del ajuste", "Anpassningens förlopp"}},
};

// Fields follow FitWords by position. Languages run English, French, German, Spanish, Swedish,
// which must be the order LanguageIndex gives. Each language may move its numbered placeholders
// within a sentence but keeps their meaning. For instance, the rating line fills %1 with the
// measured and %2 with the fitted αw.
const FitWords kWords[kLanguageCount] = {
    {"%1 bands from %2 Hz to %3 Hz",
     "No measured values yet: paste a certificate's column into the reference curve (Edit "
     "\u25b8 Paste), or choose a file.",
     "%1 evaluations, RMS %2", "%1 evaluations", "The fit was cancelled.",
     "not determined by these data", "RMS before %1, after %2", "\u03b1w measured: %1; fitted: %2",
     "not rated (needs 200 Hz to 5000 Hz)", "class %1", "not classified",
     "%1 and %2 trade off (correlation %3): these data determine a combination of the two, "
     "not each.",
     "Choose at least one input to fit.", "The range of %1 must be two numbers: '%2' is not one.",
     "start", "fitted", "measured", "Fitted"},
    {"%1 bandes de %2 Hz à %3 Hz",
     "Pas encore de valeurs mesurées : collez la colonne d'un procès-verbal dans la courbe de "
     "référence (Édition \u25b8 Coller) ou choisissez un fichier.",
     "%1 évaluations, RMS %2", "%1 évaluations", "L'ajustement a été annulé.",
     "non déterminé par ces données", "RMS avant %1, après %2", "\u03b1w mesuré : %1 ; ajusté : %2",
     "non évalué (il faut 200 Hz à 5000 Hz)", "classe %1", "non classé",
     "%1 et %2 se compensent (corrélation %3) : ces données déterminent une combinaison des "
     "deux, pas chacun.",
     "Choisissez au moins un paramètre à ajuster.",
     "La plage de %1 doit être deux nombres : « %2 » n'en est pas.", "départ", "ajusté", "mesuré",
     "Ajusté"},
    {"%1 Bänder von %2 Hz bis %3 Hz",
     "Noch keine Messwerte: die Spalte eines Prüfberichts in die Referenzkurve einfügen "
     "(Bearbeiten \u25b8 Einfügen) oder eine Datei wählen.",
     "%1 Auswertungen, RMS %2", "%1 Auswertungen", "Die Anpassung wurde abgebrochen.",
     "durch diese Daten nicht bestimmt", "RMS vorher %1, nachher %2",
     "\u03b1w gemessen: %1; angepasst: %2", "nicht bewertet (braucht 200 Hz bis 5000 Hz)",
     "Klasse %1", "nicht klassifiziert",
     "%1 und %2 gleichen sich aus (Korrelation %3): diese Daten bestimmen eine Kombination "
     "der beiden, nicht jede einzeln.",
     "Wählen Sie mindestens eine Eingabe zum Anpassen.",
     "Der Bereich von %1 muss aus zwei Zahlen bestehen: '%2' ist keine.", "Start", "angepasst",
     "gemessen", "Angepasst"},
    {"%1 bandas de %2 Hz a %3 Hz",
     "Aún no hay valores medidos: pegue la columna de un certificado en la curva de referencia "
     "(Edición \u25b8 Pegar) o elija un archivo.",
     "%1 evaluaciones, RMS %2", "%1 evaluaciones", "El ajuste se ha cancelado.",
     "no determinado por estos datos", "RMS antes %1, después %2",
     "\u03b1w medido: %1; ajustado: %2", "sin valorar (requiere de 200 Hz a 5000 Hz)", "clase %1",
     "sin clasificar",
     "%1 y %2 se compensan (correlación %3): estos datos determinan una combinación de ambos, "
     "no cada uno.",
     "Elija al menos un dato para ajustar.",
     "El intervalo de %1 debe ser dos números: '%2' no lo es.", "inicial", "ajustado", "medido",
     "Ajustado"},
    {"%1 band från %2 Hz till %3 Hz",
     "Inga mätvärden ännu: klistra in en provningsrapports kolumn i referenskurvan (Redigera "
     "\u25b8 Klistra in) eller välj en fil.",
     "%1 beräkningar, RMS %2", "%1 beräkningar", "Anpassningen avbröts.",
     "inte bestämd av dessa data", "RMS före %1, efter %2", "\u03b1w uppmätt: %1; anpassat: %2",
     "inte klassad (kräver 200 Hz till 5000 Hz)", "klass %1", "inte klassificerad",
     "%1 och %2 tar ut varandra (korrelation %3): dessa data bestämmer en kombination av dem, "
     "inte var och en.",
     "Välj minst en indata att anpassa.",
     "Intervallet för %1 måste vara två tal: '%2' är inte det.", "start", "anpassat", "uppmätt",
     "Anpassad"},
};

}  // namespace

// Each call builds a small array of views over the five tables, in the same order as kWords, and
// returns the one LanguageIndex picks. The views refer to namespace-scope arrays, so the returned
// span stays valid after the call.
std::span<const Entry> FitTable(Language language) {
  const std::span<const Entry> tables[kLanguageCount] = {kEnglish, kFrench, kGerman, kSpanish,
                                                         kSwedish};
  return tables[LanguageIndex(language)];
}

// One list serves every language, because each entry carries all five texts.
std::span<const AccessibleNameEntry> FitAccessibleNames() {
  return kAccessibleNames;
}

// Returns a reference into kWords, valid for the whole program.
const FitWords& FitWordsOf(Language language) {
  return kWords[LanguageIndex(language)];
}

}  // namespace orvik::i18n

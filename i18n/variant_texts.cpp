// Texts of the variants, the specimen size and the CSV and PDF exports in five languages.
#include "variant_texts.h"

#include <array>

namespace orvik::i18n {
namespace {

using K = TargetKind;

// One language's captions, in the order of the controls.
struct Captions {
  // Each language's constant below fills these fields by position. A field added here must be
  // added at the same place in all five initialisers, or the texts after it land on the wrong
  // controls.
  const char* keep;
  // Given to EntriesOf as the tool tip of the SBKeepVariant button, not as a caption.
  const char* keepHint;
  const char* addJob;
  const char* exportCsv;
  const char* exportPdf;
  const char* specimenSize;
  const char* variantsTab;
  const char* restore;
  const char* rename;
  const char* remove;
  const char* up;
  const char* down;
  const char* saveJob;
  // Becomes the title of column 0 of VariantsTable.
  const char* variantColumn;
  // Becomes the title of column 2. No column 1 title is set from this table.
  const char* classColumn;
  // The text of LbVariantsEmpty, the label for a variants list with no entries.
  const char* emptyHint;
  const char* specimenTitle;
  const char* width;
  const char* length;
  // The note of the specimen dialog.
  const char* specimenNote;
  const char* standardSize;
  const char* ok;
  const char* cancel;
  // Listed last here, but EntriesOf places it before the specimen dialog's entries, as the tool
  // tip of LbTableRatings. Its "\n" splits the tool tip into the NRC line and the SAA line.
  const char* ratingsHint;
};

// Builds one language's table at compile time: 17 entries for the main window TfmOrvik, then 7 for
// TDialogSpecimen. The dialog's title entry names the dialog twice because a WindowTitle's object
// is the window itself. The array size is part of the return type, so adding or removing an entry
// means changing the 24 as well.
constexpr std::array<Entry, 24> EntriesOf(const Captions& c) {
  return {{
      {"TfmOrvik", "miKeepVariant", K::MenuCaption, 0, c.keep},
      {"TfmOrvik", "SBKeepVariant", K::Hint, 0, c.keepHint},
      {"TfmOrvik", "miAddJobAsVariant", K::MenuCaption, 0, c.addJob},
      {"TfmOrvik", "miExportCsv", K::MenuCaption, 0, c.exportCsv},
      {"TfmOrvik", "miExportPdf", K::MenuCaption, 0, c.exportPdf},
      {"TfmOrvik", "miSpecimenSize", K::MenuCaption, 0, c.specimenSize},
      {"TfmOrvik", "VariantsPage", K::PageTitle, 0, c.variantsTab},
      {"TfmOrvik", "BtnRestoreVariant", K::Text, 0, c.restore},
      {"TfmOrvik", "BtnRenameVariant", K::Text, 0, c.rename},
      {"TfmOrvik", "BtnRemoveVariant", K::Text, 0, c.remove},
      {"TfmOrvik", "BtnVariantUp", K::Text, 0, c.up},
      {"TfmOrvik", "BtnVariantDown", K::Text, 0, c.down},
      {"TfmOrvik", "BtnSaveVariant", K::Text, 0, c.saveJob},
      {"TfmOrvik", "VariantsTable", K::ColumnTitle, 0, c.variantColumn},
      {"TfmOrvik", "VariantsTable", K::ColumnTitle, 2, c.classColumn},
      {"TfmOrvik", "LbVariantsEmpty", K::Text, 0, c.emptyHint},
      {"TfmOrvik", "LbTableRatings", K::Hint, 0, c.ratingsHint},
      {"TDialogSpecimen", "TDialogSpecimen", K::WindowTitle, 0, c.specimenTitle},
      {"TDialogSpecimen", "LbSpecimenWidth", K::Text, 0, c.width},
      {"TDialogSpecimen", "LbSpecimenLength", K::Text, 0, c.length},
      {"TDialogSpecimen", "LbSpecimenNote", K::Text, 0, c.specimenNote},
      {"TDialogSpecimen", "BtnSpecimenStandard", K::Text, 0, c.standardSize},
      {"TDialogSpecimen", "OKBtn", K::Text, 0, c.ok},
      {"TDialogSpecimen", "CancelBtn", K::Text, 0, c.cancel},
  }};
}

constexpr Captions kEnglishCaptions = {
    "Keep as variant",
    "Keep the construction and its results as a variant",
    "Add job as variant\u2026",
    "Export results (CSV)\u2026",
    "Export PDF\u2026",
    "Specimen size\u2026",
    "Variants",
    "Restore",
    "Rename\u2026",
    "Remove",
    "Move up",
    "Move down",
    "Save as job\u2026",
    "Variant",
    "Cl.",
    "No variants yet. Keep as variant (Ctrl+K) keeps the construction and its results here, "
    "to compare them with others on the absorption chart.",
    "Test specimen",
    "Width",
    "Length",
    "The random-incidence absorption is that of a specimen of this size in a reverberation "
    "room (standard: 3.6 m \u00d7 3.6 m).",
    "Standard size",
    "OK",
    "Cancel",
    "NRC: the mean of the 250 to 2000 Hz octave values, rounded to 0.05.\n"
    "SAA (ASTM C423): the mean of the twelve third-octave values from 200 to 2500 Hz, "
    "rounded to 0.01."};

// The numbers inside these sentences (3,6 m, 0,05) are fixed text in each language's own style.
// They do not follow the user's regional format the way number fields do.
constexpr Captions kFrenchCaptions = {
    "Conserver comme variante",
    "Conserver la construction et ses résultats comme variante",
    "Ajouter un projet comme variante\u2026",
    "Exporter les résultats (CSV)\u2026",
    "Exporter en PDF\u2026",
    "Taille de l'échantillon\u2026",
    "Variantes",
    "Rétablir",
    "Renommer\u2026",
    "Supprimer",
    "Monter",
    "Descendre",
    "Enregistrer comme projet\u2026",
    "Variante",
    "Cl.",
    "Aucune variante. Conserver comme variante (Ctrl+K) conserve ici la construction et ses "
    "résultats, pour les comparer à d'autres sur le graphique d'absorption.",
    "Échantillon d'essai",
    "Largeur",
    "Longueur",
    "L'absorption en champ diffus est celle d'un échantillon de cette taille en salle "
    "réverbérante (standard : 3,6 m \u00d7 3,6 m).",
    "Taille standard",
    "OK",
    "Annuler",
    "NRC : moyenne des valeurs d'octave de 250 à 2000 Hz, arrondie à 0,05.\n"
    "SAA (ASTM C423) : moyenne des douze valeurs de tiers d'octave de 200 à 2500 Hz, "
    "arrondie à 0,01."};

// Same field order as the English captions. The shortcut is written Strg+K, the German key name.
constexpr Captions kGermanCaptions = {
    "Als Variante behalten",
    "Konstruktion und Ergebnisse als Variante behalten",
    "Projekt als Variante hinzufügen\u2026",
    "Ergebnisse exportieren (CSV)\u2026",
    "Als PDF exportieren\u2026",
    "Prüflingsgröße\u2026",
    "Varianten",
    "Wiederherstellen",
    "Umbenennen\u2026",
    "Entfernen",
    "Nach oben",
    "Nach unten",
    "Als Projekt speichern\u2026",
    "Variante",
    "Kl.",
    "Noch keine Varianten. Als Variante behalten (Strg+K) behält hier die Konstruktion und "
    "ihre Ergebnisse, um sie im Absorptionsdiagramm mit anderen zu vergleichen.",
    "Prüfling",
    "Breite",
    "Länge",
    "Die Absorption bei diffusem Schalleinfall gilt für einen Prüfling dieser Größe im "
    "Hallraum (Standard: 3,6 m \u00d7 3,6 m).",
    "Standardgröße",
    "OK",
    "Abbrechen",
    "NRC: Mittel der Oktavwerte von 250 bis 2000 Hz, auf 0,05 gerundet.\n"
    "SAA (ASTM C423): Mittel der zwölf Terzwerte von 200 bis 2500 Hz, auf 0,01 gerundet."};

// Here the dialog's OK button is captioned "Aceptar", unlike the other four languages.
constexpr Captions kSpanishCaptions = {
    "Guardar como variante",
    "Guardar la construcción y sus resultados como variante",
    "Añadir trabajo como variante\u2026",
    "Exportar resultados (CSV)\u2026",
    "Exportar PDF\u2026",
    "Tamaño de la muestra\u2026",
    "Variantes",
    "Restaurar",
    "Renombrar\u2026",
    "Quitar",
    "Subir",
    "Bajar",
    "Guardar como trabajo\u2026",
    "Variante",
    "Cl.",
    "Aún no hay variantes. Guardar como variante (Ctrl+K) guarda aquí la construcción y sus "
    "resultados, para compararlos con otros en el gráfico de absorción.",
    "Muestra de ensayo",
    "Anchura",
    "Longitud",
    "La absorción en campo difuso es la de una muestra de este tamaño en cámara "
    "reverberante (estándar: 3,6 m \u00d7 3,6 m).",
    "Tamaño estándar",
    "Aceptar",
    "Cancelar",
    "NRC: media de los valores de octava de 250 a 2000 Hz, redondeada a 0,05.\n"
    "SAA (ASTM C423): media de los doce valores de tercio de octava de 200 a 2500 Hz, "
    "redondeada a 0,01."};

// Swedish captions, in the same field order as the English ones.
constexpr Captions kSwedishCaptions = {
    "Behåll som variant",
    "Behåll konstruktionen och dess resultat som en variant",
    "Lägg till arbete som variant\u2026",
    "Exportera resultat (CSV)\u2026",
    "Exportera PDF\u2026",
    "Provkroppens storlek\u2026",
    "Varianter",
    "Återställ",
    "Byt namn\u2026",
    "Ta bort",
    "Flytta upp",
    "Flytta ned",
    "Spara som arbete\u2026",
    "Variant",
    "Kl.",
    "Inga varianter ännu. Behåll som variant (Ctrl+K) behåller konstruktionen och dess "
    "resultat här, för att jämföra dem med andra i absorptionsdiagrammet.",
    "Provkropp",
    "Bredd",
    "Längd",
    "Absorptionen vid diffust ljudinfall gäller en provkropp av denna storlek i ett "
    "efterklangsrum (standard: 3,6 m \u00d7 3,6 m).",
    "Standardstorlek",
    "OK",
    "Avbryt",
    "NRC: medelvärdet av oktavvärdena 250 till 2000 Hz, avrundat till 0,05.\n"
    "SAA (ASTM C423): medelvärdet av de tolv tersvärdena 200 till 2500 Hz, avrundat till 0,01."};

// The five tables are evaluated at compile time into namespace-scope arrays. Spans into them stay
// valid for the whole run.
constexpr auto kEnglish = EntriesOf(kEnglishCaptions);
constexpr auto kFrench = EntriesOf(kFrenchCaptions);
constexpr auto kGerman = EntriesOf(kGermanCaptions);
constexpr auto kSpanish = EntriesOf(kSpanishCaptions);
constexpr auto kSwedish = EntriesOf(kSwedishCaptions);

// The first column is the key, matched against the English name a control is made with. The five
// texts follow in Language order, so the English one repeats the key.
const AccessibleNameEntry kAccessibleNames[] = {
    {"Variants", {"Variants", "Variantes", "Varianten", "Variantes", "Varianter"}},
    {"Test specimen",
     {"Test specimen", "Échantillon d'essai", "Prüfling", "Muestra de ensayo", "Provkropp"}},
    {"Specimen width",
     {"Specimen width", "Largeur de l'échantillon", "Breite des Prüflings", "Anchura de la muestra",
      "Provkroppens bredd"}},
    {"Specimen length",
     {"Specimen length", "Longueur de l'échantillon", "Länge des Prüflings",
      "Longitud de la muestra", "Provkroppens längd"}},
    {"NRC and SAA", {"NRC and SAA", "NRC et SAA", "NRC und SAA", "NRC y SAA", "NRC och SAA"}},
};

// Indexed by LanguageIndex, so the rows must follow the order of Language. Within a row the
// absorber words follow TAbsorber's order.
const VariantWords kWords[kLanguageCount] = {
    {{"Plain", "Slats", "Perforated", "Slots", "Panel", "Layers"},
     "light wall",
     "cloth",
     "Specimen",
     "Rename variant",
     "Name of the variant:",
     "Current construction"},
    {{"Poreux", "Lamelles", "Perforé", "Fentes", "Panneau", "Couches"},
     "mur léger",
     "tissu",
     "Échantillon",
     "Renommer la variante",
     "Nom de la variante :",
     "Construction actuelle"},
    {{"Porös", "Leisten", "Lochplatte", "Schlitzplatte", "Platte", "Schichten"},
     "Leichtbauwand",
     "Gewebe",
     "Prüfling",
     "Variante umbenennen",
     "Name der Variante:",
     "Aktuelle Konstruktion"},
    {{"Poroso", "Listones", "Perforado", "Ranuras", "Panel", "Capas"},
     "paramento ligero",
     "velo",
     "Muestra",
     "Renombrar la variante",
     "Nombre de la variante:",
     "Construcción actual"},
    {{"Porös", "Ribbor", "Perforerad", "Slitsar", "Panel", "Skikt"},
     "lätt vägg",
     "duk",
     "Provkropp",
     "Byt namn på varianten",
     "Variantens namn:",
     "Aktuell konstruktion"},
};

}  // namespace

// The local array holds only spans. The one returned points into the static tables above, not into
// this array, so it outlives the call.
std::span<const Entry> VariantTable(Language language) {
  const std::span<const Entry> tables[kLanguageCount] = {kEnglish, kFrench, kGerman, kSpanish,
                                                         kSwedish};
  return tables[LanguageIndex(language)];
}

// Returns all five accessible-name entries.
std::span<const AccessibleNameEntry> VariantAccessibleNames() {
  return kAccessibleNames;
}

// Returns a reference into the static kWords array, so the caller may keep it beyond the call.
const VariantWords& WordsOf(Language language) {
  return kWords[LanguageIndex(language)];
}

}  // namespace orvik::i18n

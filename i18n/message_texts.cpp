// The program's run-time sentences in English, French, German, Spanish and Swedish.
#include "message_texts.h"

#include <iterator>

#include "calc/errors.h"
#include "localised_texts.h"

namespace orvik::i18n {
namespace {

using M = Message;

// Each row holds a Message and its five texts in the order of Language: English, French, German,
// Spanish, Swedish. QString::arg fills %1, %2 and so on from the lowest number up, so a
// translation may move the placeholders but should keep the numbers that the English text uses. A
// '&' marks a button's mnemonic letter. Literal percent signs, as in "%2%" or "100%", stay as they
// are because a '%' not followed by a digit is no placeholder. NotAdded begins with a space, and
// that space stays in the result. Rows must follow the order of Message, and the checks below
// enforce this at compile time.
constexpr MessageEntry kMessages[] = {
    {M::ApplicationTitle,
     {"Sound Absorption Prediction Software", "Logiciel de prévision de l'absorption acoustique",
      "Software zur Prognose der Schallabsorption",
      "Software de predicción de la absorción acústica",
      "Program för beräkning av ljudabsorption"}},
    {M::Ok, {"OK", "OK", "OK", "Aceptar", "OK"}},
    {M::Cancel, {"Cancel", "Annuler", "Abbrechen", "Cancelar", "Avbryt"}},
    {M::Yes, {"&Yes", "&Oui", "&Ja", "&Sí", "&Ja"}},
    {M::No, {"&No", "&Non", "&Nein", "&No", "N&ej"}},
    {M::Untitled, {"Untitled", "Sans titre", "Unbenannt", "Sin título", "Namnlös"}},
    {M::FileStatus, {"File: %1", "Fichier : %1", "Datei: %1", "Archivo: %1", "Fil: %1"}},
    {M::SaveChanges,
     {"Do you want to save the changes", "Voulez-vous enregistrer les modifications ?",
      "Möchten Sie die Änderungen speichern?", "¿Desea guardar los cambios?",
      "Vill du spara ändringarna?"}},
    {M::JobFileFilter,
     {"Absorber data files (*.abs)", "Fichiers de données d'absorbeur (*.abs)",
      "Absorber-Datendateien (*.abs)", "Archivos de datos de absorbentes (*.abs)",
      "Absorbentdatafiler (*.abs)"}},
    {M::CsvFileFilter,
     {"CSV files (*.csv)", "Fichiers CSV (*.csv)", "CSV-Dateien (*.csv)", "Archivos CSV (*.csv)",
      "CSV-filer (*.csv)"}},
    {M::PdfFileFilter,
     {"PDF files (*.pdf)", "Fichiers PDF (*.pdf)", "PDF-Dateien (*.pdf)", "Archivos PDF (*.pdf)",
      "PDF-filer (*.pdf)"}},
    {M::NotAJobFile,
     {"\"%1\" is not a job file of this program.",
      "\"%1\" n'est pas un fichier de projet de ce programme.",
      "\"%1\" ist keine Projektdatei dieses Programms.",
      "\"%1\" no es un archivo de trabajo de este programa.",
      "\"%1\" är inte en arbetsfil för det här programmet."}},
    {M::JobFileDamaged,
     {"\"%1\" is damaged: %2.", "\"%1\" est endommagé : %2.", "\"%1\" ist beschädigt: %2.",
      "\"%1\" está dañado: %2.", "\"%1\" är skadad: %2."}},
    {M::CouldNotRead,
     {"\"%1\" could not be read: %2", "Impossible de lire \"%1\" : %2",
      "\"%1\" konnte nicht gelesen werden: %2", "No se pudo leer \"%1\": %2",
      "Det gick inte att läsa \"%1\": %2"}},
    {M::CouldNotWrite,
     {"\"%1\" could not be written.", "Impossible d'écrire \"%1\".",
      "\"%1\" konnte nicht geschrieben werden.", "No se pudo escribir \"%1\".",
      "Det gick inte att skriva \"%1\"."}},
    {M::NoMemoryToRead,
     {"\"%1\" could not be read: there is not enough memory.",
      "Impossible de lire \"%1\" : la mémoire est insuffisante.",
      "\"%1\" konnte nicht gelesen werden: Der Arbeitsspeicher reicht nicht aus.",
      "No se pudo leer \"%1\": no hay memoria suficiente.",
      "Det gick inte att läsa \"%1\": minnet räcker inte."}},
    {M::NoMemoryToWrite,
     {"\"%1\" could not be written: there is not enough memory.",
      "Impossible d'écrire \"%1\" : la mémoire est insuffisante.",
      "\"%1\" konnte nicht geschrieben werden: Der Arbeitsspeicher reicht nicht aus.",
      "No se pudo escribir \"%1\": no hay memoria suficiente.",
      "Det gick inte att skriva \"%1\": minnet räcker inte."}},
    {M::CouldNotCalculate,
     {"\"%1\" could not be calculated: %2", "Impossible de calculer \"%1\" : %2",
      "\"%1\" konnte nicht berechnet werden: %2", "No se pudo calcular \"%1\": %2",
      "Det gick inte att beräkna \"%1\": %2"}},
    {M::NamedProblem, {"\"%1\": %2", "\"%1\" : %2", "\"%1\": %2", "\"%1\": %2", "\"%1\": %2"}},
    {M::PrintFailed,
     {"The report could not be printed on \"%1\".",
      "Le rapport n'a pas pu être imprimé sur \"%1\".",
      "Der Bericht konnte nicht auf \"%1\" gedruckt werden.",
      "No se pudo imprimir el informe en \"%1\".", "Rapporten kunde inte skrivas ut på \"%1\"."}},
    {M::PdfNotDrawn,
     {"The report could not be drawn as a PDF.",
      "Le rapport n'a pas pu être produit au format PDF.",
      "Der Bericht konnte nicht als PDF erstellt werden.", "No se pudo generar el informe en PDF.",
      "Rapporten kunde inte skapas som PDF."}},
    {M::NotANumber,
     {"'%1' is not a number", "'%1' n'est pas un nombre", "'%1' ist keine Zahl",
      "'%1' no es un número", "'%1' är inte ett tal"}},
    {M::FieldNotANumber,
     {"%1: '%2' is not a number", "%1 : '%2' n'est pas un nombre", "%1: '%2' ist keine Zahl",
      "%1: '%2' no es un número", "%1: '%2' är inte ett tal"}},
    {M::FieldNegative,
     {"%1: %2 cannot be negative.", "%1 : la valeur %2 ne peut pas être négative.",
      "%1: Der Wert %2 darf nicht negativ sein.", "%1: el valor %2 no puede ser negativo.",
      "%1: värdet %2 kan inte vara negativt."}},
    {M::HolesTooOpen,
     {"%1: Holes of this size and spacing would open %2% of the sheet; the open area cannot be "
      "more than 100%.",
      "%1 : des trous de ce diamètre et de cet entraxe ouvriraient %2 % de la plaque ; le taux "
      "de perforation ne peut pas dépasser 100 %.",
      "%1: Löcher dieser Größe und dieses Abstands würden %2 % der Platte öffnen; der "
      "Lochflächenanteil kann nicht größer als 100 % sein.",
      "%1: agujeros de este tamaño y separación abrirían el %2 % de la placa; la superficie "
      "abierta no puede superar el 100 %.",
      "%1: hål av den här storleken och med det här avståndet skulle öppna %2 % av skivan; den "
      "öppna arean kan inte vara större än 100 %."}},
    {M::SlotsTooOpen,
     {"%1: Slots of this size and spacing would open %2% of the sheet; the open area cannot be "
      "more than 100%.",
      "%1 : des fentes de cette taille et de cet entraxe ouvriraient %2 % de la plaque ; le "
      "taux de perforation ne peut pas dépasser 100 %.",
      "%1: Schlitze dieser Größe und dieses Abstands würden %2 % der Platte öffnen; der "
      "Lochflächenanteil kann nicht größer als 100 % sein.",
      "%1: ranuras de este tamaño y separación abrirían el %2 % de la placa; la superficie "
      "abierta no puede superar el 100 %.",
      "%1: slitsar av den här storleken och med det här avståndet skulle öppna %2 % av skivan; "
      "den öppna arean kan inte vara större än 100 %."}},
    {M::DivisionByZero,
     {"Division by zero", "Division par zéro", "Division durch null", "División por cero",
      "Division med noll"}},
    {M::UnitsNowInches,
     {"Lengths are now shown in inches, surface masses in lb/ft², densities in lb/ft³ and "
      "spans in feet. The construction itself is unchanged.",
      "Les longueurs sont désormais affichées en pouces, les masses surfaciques en lb/ft², les "
      "masses volumiques en lb/ft³ et les portées en pieds. La construction elle-même est "
      "inchangée.",
      "Längen werden jetzt in Zoll angezeigt, flächenbezogene Massen in lb/ft², Dichten in "
      "lb/ft³ und Stützweiten in Fuß. Die Konstruktion selbst bleibt unverändert.",
      "Las longitudes se muestran ahora en pulgadas, las masas superficiales en lb/ft², las "
      "densidades en lb/ft³ y las luces en pies. La construcción en sí no cambia.",
      "Längder visas nu i tum, ytvikter i lb/ft², densiteter i lb/ft³ och spännvidder i fot. "
      "Själva konstruktionen är oförändrad."}},
    {M::UnitsNowMillimetres,
     {"Lengths are now shown in millimetres, surface masses in kg/m², densities in kg/m³ and "
      "spans in metres. The construction itself is unchanged.",
      "Les longueurs sont désormais affichées en millimètres, les masses surfaciques en kg/m², "
      "les masses volumiques en kg/m³ et les portées en mètres. La construction elle-même est "
      "inchangée.",
      "Längen werden jetzt in Millimetern angezeigt, flächenbezogene Massen in kg/m², Dichten "
      "in kg/m³ und Stützweiten in Metern. Die Konstruktion selbst bleibt unverändert.",
      "Las longitudes se muestran ahora en milímetros, las masas superficiales en kg/m², las "
      "densidades en kg/m³ y las luces en metros. La construcción en sí no cambia.",
      "Längder visas nu i millimeter, ytvikter i kg/m², densiteter i kg/m³ och spännvidder i "
      "meter. Själva konstruktionen är oförändrad."}},
    {M::HelpNotFound,
     {"The help pages were not found: they belong in %1.",
      "Les pages d'aide sont introuvables : elles doivent se trouver dans %1.",
      "Die Hilfeseiten wurden nicht gefunden: Sie gehören nach %1.",
      "No se encontraron las páginas de ayuda: deben estar en %1.",
      "Hjälpsidorna hittades inte: de ska ligga i %1."}},
    {M::NoProgramToOpen,
     {"No program to open %1 was found.", "Aucun programme n'a été trouvé pour ouvrir %1.",
      "Es wurde kein Programm gefunden, das %1 öffnen kann.",
      "No se encontró ningún programa para abrir %1.", "Inget program hittades som kan öppna %1."}},
    {M::Density, {"Density", "Masse volumique", "Dichte", "Densidad", "Densitet"}},
    {M::Compliance,
     {"Compliance", "Souplesse", "Nachgiebigkeit", "Flexibilidad", "Eftergivlighet"}},
    {M::NoFlowResistivityEstimate,
     {"No flow resistivity can be estimated from a density of %1.",
      "Aucune résistivité à l'écoulement ne peut être estimée pour une masse volumique de %1.",
      "Aus einer Dichte von %1 lässt sich kein Strömungswiderstand abschätzen.",
      "No se puede estimar la resistividad al flujo con una densidad de %1.",
      "Ingen strömningsresistivitet kan uppskattas ur densiteten %1."}},
    {M::SpecimenWidthRange,
     {"The specimen's width must be from %1 to %2 %3: '%4' is not.",
      "La largeur de l'échantillon doit être comprise entre %1 et %2 %3 : '%4' ne l'est pas.",
      "Die Breite des Prüflings muss zwischen %1 und %2 %3 liegen: '%4' liegt nicht "
      "dazwischen.",
      "El ancho de la muestra debe estar entre %1 y %2 %3: '%4' no lo está.",
      "Provkroppens bredd måste vara mellan %1 och %2 %3: '%4' är det inte."}},
    {M::SpecimenLengthRange,
     {"The specimen's length must be from %1 to %2 %3: '%4' is not.",
      "La longueur de l'échantillon doit être comprise entre %1 et %2 %3 : '%4' ne l'est pas.",
      "Die Länge des Prüflings muss zwischen %1 und %2 %3 liegen: '%4' liegt nicht "
      "dazwischen.",
      "La longitud de la muestra debe estar entre %1 y %2 %3: '%4' no lo está.",
      "Provkroppens längd måste vara mellan %1 och %2 %3: '%4' är det inte."}},
    {M::NoTextOnClipboard,
     {"There is no text on the Clipboard", "Le presse-papiers ne contient pas de texte.",
      "Die Zwischenablage enthält keinen Text.", "No hay texto en el portapapeles.",
      "Det finns ingen text i Urklipp."}},
    {M::NothingPasted,
     {"No reference spectrum was pasted: none of the first %1 lines on the Clipboard holds a "
      "number written with \"%2\" as decimal separator.",
      "Aucun spectre de référence n'a été collé : aucune des %1 premières lignes du "
      "presse-papiers ne contient de nombre écrit avec \"%2\" comme séparateur décimal.",
      "Es wurde kein Referenzspektrum eingefügt: Keine der ersten %1 Zeilen in der "
      "Zwischenablage enthält eine Zahl mit \"%2\" als Dezimaltrennzeichen.",
      "No se pegó ningún espectro de referencia: ninguna de las primeras %1 líneas del "
      "portapapeles contiene un número escrito con \"%2\" como separador decimal.",
      "Inget referensspektrum klistrades in: ingen av de första %1 raderna i Urklipp "
      "innehåller ett tal skrivet med \"%2\" som decimaltecken."}},
    {M::PartlyPasted,
     {"%1 of the %2 values from 50 Hz to 5 kHz were read from the Clipboard; the bands without "
      "one have no reference value.",
      "%1 des %2 valeurs de 50 Hz à 5 kHz ont été lues dans le presse-papiers ; les bandes "
      "qui n'en ont pas restent sans valeur de référence.",
      "%1 der %2 Werte von 50 Hz bis 5 kHz wurden aus der Zwischenablage gelesen; die Bänder "
      "ohne Wert haben keinen Referenzwert.",
      "Se leyeron del portapapeles %1 de los %2 valores de 50 Hz a 5 kHz; las bandas sin valor "
      "quedan sin valor de referencia.",
      "%1 av de %2 värdena från 50 Hz till 5 kHz lästes från Urklipp; banden utan värde har "
      "inget referensvärde."}},
    {M::VariantsFull,
     {"At most %1 variants can be kept side by side; remove one first.",
      "Au plus %1 variantes peuvent être conservées côte à côte ; supprimez-en une d'abord.",
      "Es können höchstens %1 Varianten nebeneinander behalten werden; entfernen Sie zuerst "
      "eine.",
      "Se pueden conservar como máximo %1 variantes a la vez; elimine una primero.",
      "Högst %1 varianter kan sparas sida vid sida; ta bort en först."}},
    {M::NotAdded,
     {" Not added: \"%1\".", " Non ajouté : \"%1\".", " Nicht hinzugefügt: \"%1\".",
      " No se añadió: \"%1\".", " Inte tillagd: \"%1\"."}},
};

// Say finds a message by its place in the list.
constexpr bool InTheOrderOfMessage() {
  // Runs at compile time and stops at the first row whose id, as a number, differs from its
  // position. For example, row 1 must be Message::Ok.
  for (size_t i = 0; i < std::size(kMessages); ++i) {
    if (static_cast<size_t>(kMessages[i].id) != i) return false;
  }
  // All rows matched their positions.
  return true;
}
// Say indexes the table by the enum value rather than searching it, so a moved row would otherwise
// give another message's text without any error.
static_assert(InTheOrderOfMessage());
// Together with the order check, this ties the table's size to Message::NotAdded, so every value
// from 0 to NotAdded has exactly one row. NotAdded therefore has to stay the last enumerator that
// has a row.
static_assert(std::size(kMessages) == static_cast<size_t>(Message::NotAdded) + 1);

}  // namespace

// The span views the static table, so it stays valid for the whole run and cannot be used to
// change the texts.
std::span<const MessageEntry> Messages() {
  return kMessages;
}

QString Say(Language language, Message message) {
  // Direct indexing, with no search. It is only valid for a Message enumerator that has a row,
  // which the static_asserts guarantee for 0 through NotAdded.
  const MessageEntry& e = kMessages[static_cast<size_t>(message)];
  // LanguageIndex picks the column, and the bytes are decoded as UTF-8 so accented letters come
  // through. For example, Say(Language::Spanish, Message::Yes) gives "&Sí".
  return QString::fromUtf8(e.texts[LanguageIndex(language)]);
}

// Uses the language last applied. Before any language is applied, this is English, the default of
// LocalisedTexts::language. A QString built here does not change if the language changes later.
QString Say(Message message) {
  return Say(CurrentLanguage(), message);
}

Language CurrentLanguage() {
  // Reads the shared set from Texts(), so every caller sees the same current language.
  return Texts().language;
}

QString ErrorText(const std::exception& error) {
  // ConversionError carries the text that failed to convert. For example, with the text "1,2x" the
  // result is "'1,2x' is not a number" in English or "'1,2x' ist keine Zahl" in German. The text
  // is decoded as UTF-8.
  if (const auto* e = dynamic_cast<const ConversionError*>(&error)) {
    return Say(Message::NotANumber).arg(QString::fromStdString(e->text()));
  }
  // For this type, the exception's own what() text is not used; the translated sentence replaces
  // it.
  if (dynamic_cast<const DivisionByZero*>(&error)) return Say(Message::DivisionByZero);
  // Any other exception keeps its what() text, untranslated, and decodes it as UTF-8.
  return QString::fromStdString(error.what());
}

QString WriteFailure(const QString& file, const std::exception& error) {
  // The detail is used as the exception gives it, in every language.
  const QString detail = QString::fromStdString(error.what());
  // In English, the result is the detail alone, with no sentence naming the file.
  if (CurrentLanguage() == Language::English) return detail;
  // Other languages get a translated sentence naming the file, then a line break, then the detail.
  // For example, French with the file "a.abs" gives « Impossible d'écrire "a.abs". » followed by
  // the detail on the next line.
  return Say(Message::CouldNotWrite).arg(file) + QLatin1Char('\n') + detail;
}

}  // namespace orvik::i18n

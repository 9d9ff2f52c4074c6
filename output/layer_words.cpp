// The words of stacks of elements in five languages.
#include "layer_words.h"

#include "model/model_names.h"

namespace orvik {
namespace {

// One LayerWords per language, picked by LanguageIndex in LayerWordsOf. Entries fill the struct's
// fields in declaration order. Each language's kinds list is indexed by the integer value of
// LayerKind, its patterns list by perforation pattern code, and its panelTypes list by panel type
// code, so these orders must match those codes.
const LayerWords kWords[kLanguageCount] = {
    {{"Porous layer", "Air space", "Porous cloth", "Membrane", "Slats", "Slotted board",
      "Perforated board", "Micro-perforated plate", "Panel"},
     "Element",
     "Backing",
     {"Rigid wall", "Light wall, empty cavity", "Light wall, insulated cavity"},
     "Cavity depth",
     "Lining mass",
     "Add",
     "Remove",
     "Move up",
     "Move down",
     "Kind of the new element",
     "Elements from the backing towards the room",
     "Section of the construction",
     "The construction in one line",
     "Add the elements from the backing towards the room: choose a kind, then Add.",
     {"Square", "Diamond square", "Diamond rectangle"},
     {"Isotropic", "Sandwich (elastic core)"},
     "wool",
     "air",
     "foil",
     "The Layers page holds a construction already. Replace it with the construction of this "
     "page?"},
    {{"Couche poreuse", "Lame d'air", "Tissu poreux", "Membrane", "Lamelles", "Panneau rainuré",
      "Panneau perforé", "Plaque micro-perforée", "Panneau"},
     "Élément",
     "Support",
     {"Paroi rigide", "Mur léger, cavité vide", "Mur léger, cavité isolée"},
     "Profondeur de la cavité",
     "Masse du parement",
     "Ajouter",
     "Supprimer",
     "Monter",
     "Descendre",
     "Type du nouvel élément",
     "Éléments du support vers la salle",
     "Coupe de la construction",
     "La construction en une ligne",
     "Ajoutez les éléments du support vers la salle : choisissez un type, puis Ajouter.",
     {"Maille carrée", "Losanges réguliers", "Losanges irréguliers"},
     {"Isotrope", "Sandwich (âme élastique)"},
     "laine",
     "air",
     "film",
     "L'onglet Couches contient déjà une construction. La remplacer par la construction de cet "
     "onglet ?"},
    {{"Poröse Schicht", "Luftschicht", "Poröses Gewebe", "Folie", "Leisten", "Schlitzplatte",
      "Lochplatte", "Mikroperforierte Platte", "Platte"},
     "Element",
     "Untergrund",
     {"Schallharte Wand", "Leichtbauwand, Hohlraum leer", "Leichtbauwand, Hohlraum gedämmt"},
     "Hohlraumtiefe",
     "Flächenmasse der Beplankung",
     "Hinzufügen",
     "Entfernen",
     "Nach oben",
     "Nach unten",
     "Art des neuen Elements",
     "Elemente vom Untergrund zum Raum",
     "Schnitt der Konstruktion",
     "Die Konstruktion in einer Zeile",
     "Fügen Sie die Elemente vom Untergrund zum Raum hinzu: Art wählen, dann Hinzufügen.",
     {"Quadrat", "Diamant-Quadrat", "Diamant-Rechteck"},
     {"Isotrop", "Sandwich (elastischer Kern)"},
     "Wolle",
     "Luft",
     "Folie",
     "Die Seite Schichten enthält bereits eine Konstruktion. Durch die Konstruktion dieser Seite "
     "ersetzen?"},
    {{"Capa porosa", "Cámara de aire", "Velo poroso", "Membrana", "Listones", "Panel ranurado",
      "Panel perforado", "Placa microperforada", "Panel"},
     "Elemento",
     "Soporte",
     {"Pared rígida", "Paramento ligero, cámara vacía", "Paramento ligero, cámara aislada"},
     "Profundidad de la cámara",
     "Masa del trasdosado",
     "Añadir",
     "Quitar",
     "Subir",
     "Bajar",
     "Tipo del nuevo elemento",
     "Elementos del soporte hacia la sala",
     "Sección de la construcción",
     "La construcción en una línea",
     "Añada los elementos del soporte hacia la sala: elija un tipo y pulse Añadir.",
     {"Cuadrado", "Rombo cuadrangular", "Rombo rectangular"},
     {"Isótropo", "Sándwich (núcleo elástico)"},
     "lana",
     "aire",
     "lámina",
     "La página Capas ya contiene una construcción. ¿Sustituirla por la construcción de esta "
     "página?"},
    {{"Poröst skikt", "Luftspalt", "Porös duk", "Membran", "Ribbor", "Slitsad skiva",
      "Perforerad skiva", "Mikroperforerad skiva", "Panel"},
     "Element",
     "Underlag",
     {"Styv vägg", "Lätt vägg, tom hålighet", "Lätt vägg, isolerad hålighet"},
     "Hålighetens djup",
     "Beklädnadens ytvikt",
     "Lägg till",
     "Ta bort",
     "Flytta upp",
     "Flytta ned",
     "Det nya elementets typ",
     "Element från underlaget mot rummet",
     "Sektion av konstruktionen",
     "Konstruktionen på en rad",
     "Lägg till elementen från underlaget mot rummet: välj en typ och sedan Lägg till.",
     {"Kvadratiskt", "Diagonalt kvadratiskt", "Diagonalt rektangulärt"},
     {"Isotrop", "Sandwich (elastisk kärna)"},
     "ull",
     "luft",
     "folie",
     "Sidan Skikt innehåller redan en konstruktion. Ersätta den med konstruktionen på denna "
     "sida?"},
};

// Ties one field of one layer kind to its caption in every language.
struct FieldCaption {
  // The kind is part of the key because one field name means different things per kind.
  // "thickness" is "Thickness" for a porous layer but "Plate thickness" for a micro-perforated
  // plate, and "Dl" is "Slat depth" for slats but "Board thickness" for boards.
  LayerKind kind;
  // Compared by content against the caller's string_view, so a string literal is enough.
  const char* field;
  // Indexed by LanguageIndex in the same language order as kWords.
  const char* texts[kLanguageCount];
};

using L = LayerKind;

// Every field of the field table, by kind and name.
const FieldCaption kFieldCaptions[] = {
    {L::Porous, "model", {"Model", "Modèle", "Modell", "Modelo", "Modell"}},
    {L::Porous, "thickness", {"Thickness", "Épaisseur", "Dicke", "Espesor", "Tjocklek"}},
    {L::Porous,
     "R1",
     {"Flow resistivity", "Résistivité à l'écoulement", "Längenbez. Strömungswiderstand",
      "Resistividad al flujo", "Strömningsresistivitet"}},
    {L::Porous, "porosity", {"Porosity", "Porosité", "Porosität", "Porosidad", "Porositet"}},
    {L::Porous,
     "tortuosity",
     {"Tortuosity", "Tortuosité", "Tortuosität", "Tortuosidad", "Tortuositet"}},
    {L::Porous,
     "viscousLength",
     {"Viscous length", "Longueur visqueuse", "Viskose Länge", "Longitud viscosa", "Viskös längd"}},
    {L::Porous,
     "thermalLength",
     {"Thermal length", "Longueur thermique", "Thermische Länge", "Longitud térmica",
      "Termisk längd"}},
    {L::Air, "thickness", {"Thickness", "Épaisseur", "Dicke", "Espesor", "Tjocklek"}},
    {L::Cloth,
     "R1",
     {"Flow resistance", "Résistance à l'écoulement", "Strömungswiderstand", "Resistencia al flujo",
      "Strömningsmotstånd"}},
    {L::Membrane,
     "mass",
     {"Surface mass", "Masse surfacique", "Flächenmasse", "Masa superficial", "Ytvikt"}},
    {L::Slats,
     "Dl",
     {"Slat depth", "Profondeur des lamelles", "Leistentiefe", "Profundidad de los listones",
      "Ribbdjup"}},
    {L::Slats, "d1", {"Gap", "Fente", "Spaltbreite", "Separación", "Spalt"}},
    {L::Slats,
     "D2",
     {"Pitch (slat and gap)", "Pas (lamelle et fente)", "Raster (Leiste und Spalt)",
      "Paso (listón y separación)", "Delning (ribba och spalt)"}},
    {L::Slots,
     "Dl",
     {"Board thickness", "Épaisseur du panneau", "Plattendicke", "Espesor del panel",
      "Skivtjocklek"}},
    {L::Slots,
     "dx1",
     {"Slot length", "Longueur des fentes", "Schlitzlänge", "Longitud de las ranuras",
      "Slitslängd"}},
    {L::Slots,
     "Dx2",
     {"Pitch along the slots", "Pas le long des fentes", "Raster längs der Schlitze",
      "Paso a lo largo de las ranuras", "Delning längs slitsarna"}},
    {L::Slots,
     "dy1",
     {"Slot width", "Largeur des fentes", "Schlitzbreite", "Anchura de las ranuras", "Slitsbredd"}},
    {L::Slots,
     "Dy2",
     {"Row spacing", "Écartement des rangées", "Reihenabstand", "Separación entre filas",
      "Radavstånd"}},
    {L::Perforated,
     "Dl",
     {"Board thickness", "Épaisseur du panneau", "Plattendicke", "Espesor del panel",
      "Skivtjocklek"}},
    {L::Perforated,
     "R",
     {"Hole radius", "Rayon des trous", "Lochradius", "Radio de los agujeros", "Hålradie"}},
    {L::Perforated,
     "D",
     {"Hole spacing", "Entraxe des trous", "Lochabstand", "Separación de los agujeros",
      "Hålavstånd"}},
    {L::Perforated,
     "d2",
     {"Second spacing", "Second entraxe", "Zweiter Lochabstand", "Segunda separación",
      "Andra hålavstånd"}},
    {L::Perforated,
     "pattern",
     {"Hole pattern", "Disposition des trous", "Lochbild", "Disposición de los agujeros",
      "Hålmönster"}},
    {L::Mpp,
     "thickness",
     {"Plate thickness", "Épaisseur de la plaque", "Plattendicke", "Espesor de la placa",
      "Skivtjocklek"}},
    {L::Mpp,
     "holeDiameter",
     {"Hole diameter", "Diamètre des trous", "Lochdurchmesser", "Diámetro de los agujeros",
      "Håldiameter"}},
    {L::Mpp,
     "openArea",
     {"Open area (fraction)", "Taux de perforation (fraction)", "Lochflächenanteil",
      "Superficie abierta (fracción)", "Öppen area (andel)"}},
    {L::Panel,
     "density",
     {"Surface mass", "Masse surfacique", "Flächenmasse", "Masa superficial", "Ytvikt"}},
    {L::Panel,
     "ei",
     {"Bending stiffness", "Rigidité en flexion", "Biegesteifigkeit", "Rigidez a flexión",
      "Böjstyvhet"}},
    {L::Panel, "rBeam", {"Resistance", "Résistance", "Widerstand", "Resistencia", "Resistans"}},
    {L::Panel,
     "cCore",
     {"Core compliance", "Souplesse de l'âme", "Nachgiebigkeit des Kerns",
      "Flexibilidad del núcleo", "Kärnans eftergivlighet"}},
    {L::Panel,
     "rCore",
     {"Core resistance", "Résistance de l'âme", "Widerstand des Kerns", "Resistencia del núcleo",
      "Kärnans resistans"}},
    {L::Panel,
     "span",
     {"Span between supports", "Écartement des appuis", "Abstand der Auflager",
      "Separación entre apoyos", "Avstånd mellan stöd"}},
    {L::Panel, "type", {"Panel type", "Type de panneau", "Plattentyp", "Tipo de panel", "Skivtyp"}},
};

}  // namespace

const LayerWords& LayerWordsOf(Language language) {
  // Returns a reference into the static table, valid for the whole run.
  return kWords[LanguageIndex(language)];
}

// A linear search where the first entry matching both kind and field wins.
std::string_view LayerFieldCaption(Language language, LayerKind kind, std::string_view field) {
  for (const FieldCaption& c : kFieldCaptions) {
    if (c.kind == kind && field == c.field) return c.texts[LanguageIndex(language)];
  }
  // An unknown field shows its own name. The returned view then points into the caller's text, not
  // the static table, and lives only as long as that text.
  return field;
}

// The position is printed as given, with no offset added. In English, position 2 with an air space
// gives "Element 2 (Air space)".
std::string LayerElementTitle(Language language, int position, LayerKind kind) {
  const LayerWords& words = LayerWordsOf(language);
  // The kind selects its caption by the integer value of LayerKind.
  return std::string(words.element) + " " + std::to_string(position) + " (" +
         words.kinds[static_cast<int>(kind)] + ")";
}

// Turns a stored code into its display name. Codes with no name are printed as their digits, so a
// panel code 5 shows "5".
std::string LayerCodeName(Language language, LayerKind kind, std::string_view field, int code) {
  const LayerWords& words = LayerWordsOf(language);
  // Only the porous branch checks the field name. Its name comes from PropagationModelName, which
  // is not given the language.
  if (kind == LayerKind::Porous && field == "model") {
    return PropagationModelName(static_cast<TAbsorberModel>(code));
  }
  // For a perforated board, any field whose code is a valid pattern index gets the pattern's name:
  // code 1 in English gives "Diamond square".
  if (kind == LayerKind::Perforated && code >= 0 && code < kPerfPatternCount) {
    return words.patterns[code];
  }
  // The bound 2 matches the two entries of panelTypes.
  if (kind == LayerKind::Panel && code >= 0 && code < 2) return words.panelTypes[code];
  return std::to_string(code);
}

}  // namespace orvik

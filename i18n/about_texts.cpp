// The about box and the version window in English, French, German, Spanish and Swedish.
#include "about_texts.h"

namespace orvik::i18n {
namespace {

constexpr AboutWords kWords[kLanguageCount] = {
    {"About",
     "About",
     "Updates",
     "Contact",
     "Automatically check for updates",
     "Check for updates\u2026",
     "When this is on, Orvik asks %1 for the latest version each time it starts. It is off "
     "until you switch it on; the button below asks at once.",
     "Tavrenor\nSoftware for acoustic consultants\n\nQuestions, suggestions and reports of "
     "faults are welcome, with the job file (.abs) when a result looks wrong.",
     "Exit Orvik",
     "OK",
     "ORVIK - Sound Absorption Prediction software",
     "Version %1, %2",
     "Release %1, Build %2, %3",
     "Operating system: %1",
     "Copyright %1 Tavrenor. All rights reserved.",
     "Orvik predicts the absorption of a construction from its description; a measurement of "
     "the built construction remains the reference.",
     {"Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), the application "
      "framework. Copyright The Qt Company Ltd. and other contributors; used under the GNU "
      "Lesser General Public License version 3. Licence text: "
      "/usr/share/doc/libqt6core6/copyright and the copyright files of the other libqt6 "
      "packages.",
      "%1, used through Qt's network module for the update check over HTTPS. Copyright The "
      "OpenSSL Project Authors; Apache License 2.0. Licence text: "
      "/usr/share/doc/libssl3/copyright.",
      "pugixml, which reads and writes the job files. Copyright Arseny Kapoulkine; MIT licence. "
      "Licence text: /usr/share/doc/libpugixml1v5/copyright.",
      "SimpleIni, which reads and writes the settings file. Copyright Brodie Thiesfield; MIT "
      "licence. Licence text: /usr/share/doc/libsimpleini1/copyright.",
      "ICU, the Unicode conversion under SimpleIni. Copyright Unicode, Inc. and others; Unicode "
      "licence. Licence text: /usr/share/doc/libicu72/copyright.",
      "{fmt}, the text formatting library. Copyright Victor Zverovich and contributors; MIT "
      "licence. Licence text: /usr/share/doc/libfmt9/copyright.",
      "JSON for Modern C++, which writes results as JSON. Copyright Niels Lohmann; MIT licence. "
      "Licence text: /usr/share/doc/nlohmann-json3-dev/copyright."},
     "Checking for updates...",
     "Your current ORVIK version is %1",
     "The latest ORVIK version is %1",
     "Please download the latest version from %1",
     "Do not show this message again"},
    {"À propos",
     "À propos",
     "Mises à jour",
     "Contact",
     "Rechercher automatiquement les mises à jour",
     "Rechercher les mises à jour\u2026",
     "Lorsque cette option est activée, Orvik demande la dernière version à %1 à chaque "
     "démarrage. Elle reste désactivée tant que vous ne l'activez pas ; le bouton ci-dessous "
     "pose la question immédiatement.",
     "Tavrenor\nLogiciels pour les acousticiens\n\nVos questions, suggestions et signalements "
     "d'erreurs sont les bienvenus, avec le fichier de projet (.abs) lorsqu'un résultat "
     "semble faux.",
     "Quitter Orvik",
     "OK",
     "ORVIK - Logiciel de prévision de l'absorption acoustique",
     "Version %1, %2",
     "Révision %1, compilation %2, %3",
     "Système d'exploitation : %1",
     "Copyright %1 Tavrenor. Tous droits réservés.",
     "Orvik prévoit l'absorption d'une construction à partir de sa description ; la mesure de "
     "la construction réalisée reste la référence.",
     {"Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), la plateforme de "
      "l'application. Copyright The Qt Company Ltd. et autres contributeurs ; utilisé sous la "
      "licence GNU Lesser General Public License version 3. Texte de la licence : "
      "/usr/share/doc/libqt6core6/copyright et les fichiers copyright des autres paquets "
      "libqt6.",
      "%1, utilisé par le module réseau de Qt pour la recherche de mises à jour en HTTPS. "
      "Copyright The OpenSSL Project Authors ; licence Apache 2.0. Texte de la licence : "
      "/usr/share/doc/libssl3/copyright.",
      "pugixml, qui lit et écrit les fichiers de projet. Copyright Arseny Kapoulkine ; licence "
      "MIT. Texte de la licence : /usr/share/doc/libpugixml1v5/copyright.",
      "SimpleIni, qui lit et écrit le fichier de paramètres. Copyright Brodie Thiesfield ; "
      "licence MIT. Texte de la licence : /usr/share/doc/libsimpleini1/copyright.",
      "ICU, la conversion Unicode utilisée par SimpleIni. Copyright Unicode, Inc. et autres ; "
      "licence Unicode. Texte de la licence : /usr/share/doc/libicu72/copyright.",
      "{fmt}, la bibliothèque de mise en forme des textes. Copyright Victor Zverovich et "
      "contributeurs ; licence MIT. Texte de la licence : /usr/share/doc/libfmt9/copyright.",
      "JSON for Modern C++, qui écrit les résultats en JSON. Copyright Niels Lohmann ; licence "
      "MIT. Texte de la licence : /usr/share/doc/nlohmann-json3-dev/copyright."},
     "Recherche de mises à jour\u2026",
     "Votre version actuelle d'ORVIK est la %1",
     "La dernière version d'ORVIK est la %1",
     "Veuillez télécharger la dernière version sur %1",
     "Ne plus afficher ce message"},
    {"Über Orvik",
     "Über Orvik",
     "Aktualisierungen",
     "Kontakt",
     "Automatisch nach Aktualisierungen suchen",
     "Nach Aktualisierungen suchen\u2026",
     "Ist dies eingeschaltet, fragt Orvik bei jedem Start %1 nach der neuesten Version. Es ist "
     "ausgeschaltet, bis Sie es einschalten; die Schaltfläche unten fragt sofort.",
     "Tavrenor\nSoftware für Akustikberater\n\nFragen, Anregungen und Fehlermeldungen sind "
     "willkommen, mit der Projektdatei (.abs), wenn ein Ergebnis falsch erscheint.",
     "Orvik beenden",
     "OK",
     "ORVIK - Software zur Prognose der Schallabsorption",
     "Version %1, %2",
     "Release %1, Build %2, %3",
     "Betriebssystem: %1",
     "Copyright %1 Tavrenor. Alle Rechte vorbehalten.",
     "Orvik berechnet die Absorption einer Konstruktion aus ihrer Beschreibung; eine Messung "
     "der ausgeführten Konstruktion bleibt maßgebend.",
     {"Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), das "
      "Anwendungsframework. Copyright The Qt Company Ltd. und weitere Mitwirkende; verwendet "
      "unter der GNU Lesser General Public License Version 3. Lizenztext: "
      "/usr/share/doc/libqt6core6/copyright und die Copyright-Dateien der anderen "
      "libqt6-Pakete.",
      "%1, über das Netzwerkmodul von Qt für die Suche nach Aktualisierungen über HTTPS "
      "verwendet. Copyright The OpenSSL Project Authors; Apache License 2.0. Lizenztext: "
      "/usr/share/doc/libssl3/copyright.",
      "pugixml, das die Projektdateien liest und schreibt. Copyright Arseny Kapoulkine; "
      "MIT-Lizenz. Lizenztext: /usr/share/doc/libpugixml1v5/copyright.",
      "SimpleIni, das die Einstellungsdatei liest und schreibt. Copyright Brodie Thiesfield; "
      "MIT-Lizenz. Lizenztext: /usr/share/doc/libsimpleini1/copyright.",
      "ICU, die Unicode-Umwandlung unter SimpleIni. Copyright Unicode, Inc. und andere; "
      "Unicode-Lizenz. Lizenztext: /usr/share/doc/libicu72/copyright.",
      "{fmt}, die Bibliothek zur Textformatierung. Copyright Victor Zverovich und Mitwirkende; "
      "MIT-Lizenz. Lizenztext: /usr/share/doc/libfmt9/copyright.",
      "JSON for Modern C++, das Ergebnisse als JSON schreibt. Copyright Niels Lohmann; "
      "MIT-Lizenz. Lizenztext: /usr/share/doc/nlohmann-json3-dev/copyright."},
     "Suche nach Aktualisierungen\u2026",
     "Ihre aktuelle ORVIK-Version ist %1",
     "Die neueste ORVIK-Version ist %1",
     "Bitte laden Sie die neueste Version von %1 herunter",
     "Diese Meldung nicht mehr anzeigen"},
    {"Acerca de",
     "Acerca de",
     "Actualizaciones",
     "Contacto",
     "Buscar actualizaciones automáticamente",
     "Buscar actualizaciones\u2026",
     "Si está activado, Orvik pregunta a %1 por la última versión cada vez que se inicia. "
     "Está desactivado hasta que usted lo active; el botón de abajo pregunta en el acto.",
     "Tavrenor\nSoftware para consultores acústicos\n\nLas preguntas, sugerencias e informes "
     "de errores son bienvenidos, con el archivo de trabajo (.abs) cuando un resultado parezca "
     "erróneo.",
     "Salir de Orvik",
     "Aceptar",
     "ORVIK - Software de predicción de la absorción acústica",
     "Versión %1, %2",
     "Revisión %1, compilación %2, %3",
     "Sistema operativo: %1",
     "Copyright %1 Tavrenor. Todos los derechos reservados.",
     "Orvik predice la absorción de una construcción a partir de su descripción; la medición "
     "de la construcción ejecutada sigue siendo la referencia.",
     {"Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), el entorno de la "
      "aplicación. Copyright The Qt Company Ltd. y otros colaboradores; usado bajo la GNU "
      "Lesser General Public License versión 3. Texto de la licencia: "
      "/usr/share/doc/libqt6core6/copyright y los archivos copyright de los demás paquetes "
      "libqt6.",
      "%1, usado a través del módulo de red de Qt para buscar actualizaciones por HTTPS. "
      "Copyright The OpenSSL Project Authors; licencia Apache 2.0. Texto de la licencia: "
      "/usr/share/doc/libssl3/copyright.",
      "pugixml, que lee y escribe los archivos de trabajo. Copyright Arseny Kapoulkine; "
      "licencia MIT. Texto de la licencia: /usr/share/doc/libpugixml1v5/copyright.",
      "SimpleIni, que lee y escribe el archivo de configuración. Copyright Brodie Thiesfield; "
      "licencia MIT. Texto de la licencia: /usr/share/doc/libsimpleini1/copyright.",
      "ICU, la conversión Unicode bajo SimpleIni. Copyright Unicode, Inc. y otros; licencia "
      "Unicode. Texto de la licencia: /usr/share/doc/libicu72/copyright.",
      "{fmt}, la biblioteca de formato de texto. Copyright Victor Zverovich y colaboradores; "
      "licencia MIT. Texto de la licencia: /usr/share/doc/libfmt9/copyright.",
      "JSON for Modern C++, que escribe los resultados en JSON. Copyright Niels Lohmann; "
      "licencia MIT. Texto de la licencia: /usr/share/doc/nlohmann-json3-dev/copyright."},
     "Buscando actualizaciones\u2026",
     "Su versión actual de ORVIK es la %1",
     "La última versión de ORVIK es la %1",
     "Descargue la última versión desde %1",
     "No volver a mostrar este mensaje"},
    {"Om Orvik",
     "Om Orvik",
     "Uppdateringar",
     "Kontakt",
     "Sök efter uppdateringar automatiskt",
     "Sök efter uppdateringar\u2026",
     "När detta är påslaget frågar Orvik %1 efter den senaste versionen varje gång programmet "
     "startar. Det är avslaget tills du slår på det; knappen nedan frågar direkt.",
     "Tavrenor\nProgram för akustikkonsulter\n\nFrågor, förslag och felrapporter är "
     "välkomna, tillsammans med arbetsfilen (.abs) när ett resultat ser fel ut.",
     "Avsluta Orvik",
     "OK",
     "ORVIK - Program för beräkning av ljudabsorption",
     "Version %1, %2",
     "Utgåva %1, bygge %2, %3",
     "Operativsystem: %1",
     "Copyright %1 Tavrenor. Med ensamrätt.",
     "Orvik beräknar en konstruktions absorption utifrån dess beskrivning; en mätning av den "
     "byggda konstruktionen är fortfarande referensen.",
     {"Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), programmets ramverk. "
      "Copyright The Qt Company Ltd. och andra bidragsgivare; används enligt GNU Lesser General "
      "Public License version 3. Licenstext: /usr/share/doc/libqt6core6/copyright och "
      "copyright-filerna i de andra libqt6-paketen.",
      "%1, används genom Qt:s nätverksmodul för uppdateringskontrollen över HTTPS. Copyright "
      "The OpenSSL Project Authors; Apache License 2.0. Licenstext: "
      "/usr/share/doc/libssl3/copyright.",
      "pugixml, som läser och skriver arbetsfilerna. Copyright Arseny Kapoulkine; MIT-licens. "
      "Licenstext: /usr/share/doc/libpugixml1v5/copyright.",
      "SimpleIni, som läser och skriver inställningsfilen. Copyright Brodie Thiesfield; "
      "MIT-licens. Licenstext: /usr/share/doc/libsimpleini1/copyright.",
      "ICU, Unicode-konverteringen under SimpleIni. Copyright Unicode, Inc. med flera; "
      "Unicode-licens. Licenstext: /usr/share/doc/libicu72/copyright.",
      "{fmt}, biblioteket för textformatering. Copyright Victor Zverovich och bidragsgivare; "
      "MIT-licens. Licenstext: /usr/share/doc/libfmt9/copyright.",
      "JSON for Modern C++, som skriver resultat som JSON. Copyright Niels Lohmann; MIT-licens. "
      "Licenstext: /usr/share/doc/nlohmann-json3-dev/copyright."},
     "Söker efter uppdateringar\u2026",
     "Din nuvarande ORVIK-version är %1",
     "Den senaste ORVIK-versionen är %1",
     "Ladda ner den senaste versionen från %1",
     "Visa inte detta meddelande igen"},
};

}  // namespace

// Returns a reference into the constexpr array, which is valid for the whole run. The index is not
// checked here, so LanguageIndex must return 0 to kLanguageCount − 1.
const AboutWords& AboutWordsOf(Language language) {
  return kWords[LanguageIndex(language)];
}

}  // namespace orvik::i18n

// The report's words.
#include "report_words.h"

namespace orvik {
namespace {

// Each row fills the thirteen ReportWords fields in the order they are declared, and ReportWordsOf
// picks a row by LanguageIndex, so the rows must stay in that index's order. The margin and
// specimen texts hold a "{}" that WithValue fills.
const ReportWords kWords[kLanguageCount] = {
    {"Sound Absorption Prediction", "Build", "Margin of error is generally within +/- {}",
     "JobName:", "Job No.:", "Date:  ", "Initials:", "File name:", "Notes:",
     "random-incidence values predicted for a {} specimen", "Frequency (Hz)", "alpha random",
     "Open area"},
    {"Prévision de l'absorption acoustique", "Version",
     "La marge d'erreur est en général de +/- {}",
     "Projet : ", "N° de projet : ", "Date : ", "Initiales : ", "Fichier : ", "Notes : ",
     "valeurs en incidence aléatoire prévues pour un échantillon de {}", "Fréquence (Hz)",
     "alpha aléatoire", "Surface ouverte"},
    {"Schallabsorptionsprognose", "Build", "Die Fehlergrenze liegt meist innerhalb von +/- {}",
     "Projekt: ", "Projekt-Nr.: ", "Datum: ", "Kürzel: ", "Dateiname: ", "Notizen: ",
     "Werte bei diffusem Schalleinfall für eine Probe von {}", "Frequenz (Hz)", "alpha diffus",
     "Offene Fläche"},
    {"Predicción de la absorción acústica", "Compilación",
     "El margen de error suele estar dentro de +/- {}",
     "Proyecto: ", "N.º de proyecto: ", "Fecha: ", "Iniciales: ", "Archivo: ", "Notas: ",
     "valores en incidencia aleatoria previstos para una muestra de {}", "Frecuencia (Hz)",
     "alfa aleatoria", "Superficie abierta"},
    {"Prognos för ljudabsorption", "Bygge", "Felmarginalen är i allmänhet inom +/- {}",
     "Projekt: ", "Projektnr: ", "Datum: ", "Initialer: ", "Filnamn: ", "Anteckningar: ",
     "värden vid diffust infall för ett provstycke på {}", "Frekvens (Hz)", "alfa diffust",
     "Öppen area"},
};

}  // namespace

const ReportWords& ReportWordsOf(Language language) {
  // The array has kLanguageCount rows, so the index LanguageIndex gives must be below that count.
  return kWords[LanguageIndex(language)];
}

// Only the first "{}" is replaced, and a text without one comes back unchanged. For example, the
// English margin with "0.05" gives "Margin of error is generally within +/- 0.05".
std::string WithValue(const char* text, const std::string& value) {
  std::string s = text;
  const size_t at = s.find("{}");
  if (at != std::string::npos) s.replace(at, 2, value);
  return s;
}

}  // namespace orvik

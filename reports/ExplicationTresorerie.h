#pragma once
// The treasury and forecasts of one firm in the year AnneeCourante, as the texts of the dialog's
// ten fields (reports/ui/RapportTresorie.h), computed without the window: four treasury figures,
// then the turnover and the net result each with the firm's forecast, the realised value and the
// engine's score of the forecast.

#include <string>

namespace tn {

class Rapport;

struct TextesTresorerie {
  std::string treso11;  // on 1 January, after the year's investments in machines and research
  std::string treso3112;
  std::string decouvertMoyen;
  std::string interetsBancaires;
  std::string caPrevu;
  std::string caRealise;
  std::string caScore;
  std::string resultatPrevu;
  std::string resultatRealise;
  std::string resultatScore;
};

// Amounts are whole numbers in the report's display currency; the scores are percentages as the
// engine holds them, followed by " %". The realised turnover is the one the score measured, sales
// and sub-contracting income together, as the synthesis shows it.
TextesTresorerie LireTresorerie(int entreprise, const Rapport& rapport);

}  // namespace tn

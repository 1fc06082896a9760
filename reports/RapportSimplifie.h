#pragma once
// The simplified report of one firm for the year shown: the firm's forecasts against what it
// achieved, its products against the market, its machines, stocks and workforce, simplified
// financial statements, the animator's comment and the year's economic outlook.
//
// One drawing serves three outlets, told apart by the two flags:
//   - the report tab (imprimante false, continu true): one continuous sheet under one page header,
//     no page break; the result is the line reached, truncated;
//   - the printer (imprimante true, continu false): a printed document of its own, broken into
//     pages under the page header; the result is -1;
//   - the report preview (imprimante false, continu false): the printed pages one under the other
//     on the screen, in screen units, each page with its footer; the result is the height in
//     pixels that the pages take.
// The units come from the canvas's font (the printer's resolution on paper, the screen's
// otherwise); the lines a page holds always come from the printer's page, so that a preview
// breaks where the paper does. The report sets its own page header texts.

#include <string>

#include "reports/Rapport.h"
#include "services/Document.h"

namespace tn {

// The run's printer (Printer()) gives the pages and, on paper, takes the document.
int DessinerRapportSimplifie(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante, bool continu);
int DessinerRapportSimplifie(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante, bool continu,
                             SortieImpression& sortie);

// The units of the report for a font: a column is the font's height in the canvas's units, a
// line one and a half times that, truncated. 11 and 16 for a font 11 pixels high.
UnitesRapport UnitesSimplifie(const Canvas& canvas, const Police& police);

// The header lines of every page: "Rapports de décembre 2027" and the firm with the money unit.
std::string TitreRapportSimplifie();
std::string SousTitreRapportSimplifie(const Rapport& rapport, int entreprise);

// The name of the printed document in the print queue: the game, the report, the firm, the year.
std::string TitreDocumentSimplifie(int entreprise);

// The simplified report printed, for ImprimerDocument: one document of its own, in the font given.
class DocumentRapportSimplifie : public Document {
 public:
  DocumentRapportSimplifie(Rapport& rapport, int entreprise, Police police);

  std::string Titre() const override { return TitreDocumentSimplifie(entreprise); }
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

 private:
  Rapport& rapport;
  int entreprise;
  Police police;
};

}  // namespace tn

#pragma once
// What the year-end report window shows and decides, without the window: its eight tabs (caption,
// builder, place by edition), the firm shown and the navigation between firms, the firm band, the
// buttons and captions that depend on the edition, the units of a tab and the height a tab's paint
// box takes from the line its section reached. The window (reports/ui/Rapports.h) mirrors it.

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "reports/Rapport.h"

namespace tn {

class SortieImpression;

// One tab of the window: its controls' names, its caption key and what draws it.
struct OngletRapport {
  const char* tabSheet;
  const char* scrollBox;
  const char* paintBox;
  const char* cle;
  // The section builder, or null for the simplified report, which takes units of its own.
  ConstructeurSection constructeur;
  // The section numbers its pages from 1 before it draws (the builders that keep a page count).
  bool remetPage;
};

// The eight tabs in the design's order: synthesis, accounting, financial, human resources,
// technical, commercial, forecasts, simplified.
enum IndexOnglet : int {
  ONGLET_SYNTHESE,
  ONGLET_COMPTABLE,
  ONGLET_FINANCIER,
  ONGLET_RH,
  ONGLET_TECHNIQUE,
  ONGLET_COMMERCIAL,
  ONGLET_PREVISIONS,
  ONGLET_SIMPLIFIE,
  NB_ONGLETS_RAPPORT
};
const std::vector<OngletRapport>& OngletsRapport();

// The tabs as an edition shows them, left to right, with the one active when the window opens.
struct DispositionOnglets {
  std::vector<int> ordre;  // indexes into OngletsRapport()
  int actif;               // index into OngletsRapport()
};
DispositionOnglets Disposition(int edition);

// The print and export button's caption key: the editions without the export only print.
const char* CleBoutonImprimer(int edition);
// The social-climate explanation is offered in the editions that show the climate's factors.
bool ExplicationClimatOfferte(int edition);

// A firm button: shown for a firm in play; the current firm's bold in its colour.
struct BoutonEntreprise {
  bool visible = false;
  bool gras = false;
  Couleur couleur = COULEUR_NOIR;
};

// The units of a tab: a column is the font's height in pixels, a line 1.5 times that, truncated.
UnitesRapport UnitesOnglet(int hauteurPolicePixels);
// The font's height in pixels on a canvas of that resolution (points × resolution / 72, rounded).
int HauteurPolicePixels(int taillePoints, int pixelsParPouce);
// A tab's paint box is 20 pixels high per whole line its section reached.
int HauteurBoite(float ligneAtteinte);

class FenetreRapports {
 public:
  static constexpr int NB_BOUTONS = 10;
  static constexpr int PIXELS_PAR_LIGNE = 20;

  // The firm shown, 0-based.
  int Entreprise() const { return numEntreprise; }

  // Navigation: each puts the window on another firm in play; false when it stays where it is.
  bool Precedent();
  bool Suivant();
  bool Choisir(int entreprise);

  // Button k (0 to 9, firm k + 1).
  BoutonEntreprise Bouton(int k) const;
  bool PrecedentVisible() const;
  bool SuivantVisible() const;

  // The firm band: its colour, its text colour (white on black only, so that its labels read),
  // "Entreprise 3 : Name", the calendar year of the reports and the unit of the amounts.
  Couleur CouleurBandeau() const;
  Couleur CouleurTexteBandeau() const;
  std::string TexteEntreprise() const;
  static std::string TexteAnnee();
  std::string TexteUnite() const;

  // Draws tab `onglet` of the firm shown on `canvas` (already cleared, in the tab's font) with the
  // tab's units; the line the section reached.
  float Peindre(int onglet, Canvas& canvas, const UnitesRapport& unites);

  // When the window opens: the printer upright. A printer that refuses is logged and otherwise
  // ignored: the reports show on screen all the same.
  static void PreparerImprimante(SortieImpression& imprimante);

  // The report whose builders the tabs call (its paging state, its currency).
  Rapport rapport;
  // The output whose pages the tabs follow on screen; the run's printer when none is given.
  SortieImpression* sortie = nullptr;

 private:
  int numEntreprise = 0;
};

}  // namespace tn

#pragma once
// The year-end report of a firm, without its window: the paging state of a printed or previewed
// report, the page break that every section builder calls, the text helpers of the builders, the
// sums of the exceptional items and the shareholders' sentences.
//
// A section builder draws one section of one firm's report on any canvas (a report tab, a preview
// page, the printer) and has one signature, ConstructeurSection:
//
//   float DessinerX(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
//                   bool imprimante, int entreprise, float* hautCadre, bool continu);
//
// Positions are in columns (x) and lines (y), both fractional; a pixel is the position times its
// unit, truncated (Pixel). A section's frame is LARGEUR_CADRE columns wide. `y` is the line the
// section starts at and the result the line it reached. `hautCadre` is the pixel row of the top of
// the open section frame, -1 when none is open; the section title opens it, the section end closes
// it and a page break carries it onto the next page. `continu` is set on a report tab: the section
// is drawn as one page and no page break ever happens. Amounts are converted to the display
// currency (Rapport::VersMonnaie) once their sums are made; scores and counts are not.

#include <optional>
#include <string>

#include "model/Arithmetic.h"
#include "model/GameTypes.h"
#include "platform/Canvas.h"
#include "platform/SortieImpression.h"

namespace tn {

class GestionnaireMonnaie;

constexpr int LARGEUR_CADRE = 68;  // columns of a section frame

// The report font: 11 pixels high on screen, 8 points on paper.
constexpr float UNITE_X_ECRAN = 11;
constexpr float HAUTEUR_LIGNE_ECRAN = 16;  // 1.5 times the font, truncated
constexpr int TAILLE_POLICE_IMPRESSION = 8;

struct UnitesRapport {
  float uniteX = UNITE_X_ECRAN;
  float hauteurLigne = HAUTEUR_LIGNE_ECRAN;
};

// The units on a printing canvas from its resolution: a column is the font's size in canvas units,
// rounded; a line 1.5 times that size, truncated. 67 and 100 at 600 units per inch.
UnitesRapport UnitesImpression(const Canvas& canvas, int taillePoints = TAILLE_POLICE_IMPRESSION);

// A position in columns or lines as a pixel of the canvas.
inline int Pixel(float position, float unite) {
  return TronquerEntier(X(position) * X(unite));
}

class Rapport {
 public:
  Rapport();

  // Paging state of the report being printed or previewed. The routine that starts a report sets
  // LignesParPage (PreparerPagination) and the header texts; SautDePage advances NumeroPage.
  int LignesParPage = 0;
  int NumeroPage = 1;
  std::string TitreEntete;
  std::string SousTitreEntete;

  // The conversion of amounts: the run's currency manager unless set otherwise (null: none).
  const GestionnaireMonnaie* monnaie;
  // Where the report being printed goes: a page break on paper begins its next page there.
  SortieImpression* sortie = nullptr;

  // Page 1 and as many lines a page as the printable height holds, less two.
  void PreparerPagination(int hauteurPage, int hauteurLigne);

  // Before a block of `besoin` lines that must stay on one page: the line the block starts at.
  // When the block does not fit, closes the frame's sides at the foot of the page, starts the next
  // page (a new sheet and its header on paper; on a preview, the footer of the page that ends and
  // the next page's header under it) and carries the open frame onto it.
  float SautDePage(int besoin, Canvas& canvas, float y, bool imprimante, float* hautCadre, int hauteurLigne,
                   int uniteX, bool continu);

  float VersMonnaie(float montant) const;
  // A price held in the reference currency as a page writes it (GestionnaireMonnaie::TextePrix), with the
  // page's separator, the interface's. In another display currency it is converted and keeps two decimals; in
  // the reference currency it keeps the page's form: FormaterValeur with `decimales`, or for TextePrixGeneral
  // the price as typed (TextePrixSaisi): at most two decimals, no thousands blank.
  std::string TextePrix(float prix, int decimales) const;
  std::string TextePrixGeneral(float prix) const;
  // "Amounts in thousands €": the one unit the page header names for every amount of the report.
  std::string UniteMontants() const;

  // Text helpers of the builders.
  static void EcrireTexte(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement);
  static std::string TronquerTexte(Canvas& canvas, const std::string& texte, int largeur);
  static std::string TexteEntier(float valeur);
  static std::string TexteReel(float valeur, int decimales);

  // The three exceptional charges, or incomes, of a firm and year, added in single precision.
  static float SommeChargesExceptionnelles(int entreprise, int annee);
  static float SommeProduitsExceptionnels(int entreprise, int annee);

  // The shareholders' and banker's sentences of the year AnneeCourante, shared by the synthesis and
  // the financial report.
  static const char* CleSatisfaction(float score);
  std::string TexteSatisfactionActionnaires(int entreprise) const;
  // Nothing when the payout ratio leaves the distributable result undefined (0 or less).
  std::optional<std::string> TexteDividendesReels(int entreprise) const;
  std::string TexteInvestissementMaximum(int entreprise) const;
};

using ConstructeurSection = float (*)(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne,
                                      float y, bool imprimante, int entreprise, float* hautCadre,
                                      bool continu);

}  // namespace tn

/*
 * Draws the simplified report of one firm: forecasts against results, market, production, staff,
 * the balance sheet beside the income statement, then two optional texts. Dessin carries one
 * drawing: its current line runs through the sections in the order set by Tout, each starting
 * where the one before stopped, and Rapport::SautDePage moves it to a new page when a block does
 * not fit. The paging state and header texts live in the shared Rapport, so
 * PreparerRapportSimplifie has to run before Tout. DessinerRapportSimplifie chooses the outlet: a
 * print job through DocumentRapportSimplifie, a continuous tab that returns lines, or a paged
 * preview that returns its height in pixels.
 */
#include "reports/RapportSimplifie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/EtatsFinanciers.h"
#include "reports/FormatNombres.h"
#include "reports/ImpressionRapport.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TextesImprimante.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr Couleur GRIS_CELLULE_VIDE = RVB(240, 240, 240);

// What the report reads of one product, A, B and C in this order.
struct ProduitSimplifie {
  const std::string& nom;
  const TableauEntrepriseAnnee& prix;
  const TableauEntrepriseAnnee& ventes;
  const TableauEntrepriseAnnee& communication;
  const TableauEntrepriseAnnee& budgetQualite;
  const TableauEntrepriseAnnee& noteQualite;
  // Market figures are series with one value a year; the firm's own figures are tables read by
  // firm, then year.
  const SerieAnnuelle& prixMoyen;
  const SerieAnnuelle& ventesTotales;
  const SerieAnnuelle& valeurVentesTotales;
  const SerieAnnuelle& communicationMoyenne;
  const SerieAnnuelle& qualiteMoyenne;
  const TableauEntrepriseAnnee& stock;
  const TableauEntrepriseAnnee& produite;
  const TotauxParPartie& achatSousTraitance;
  const TotauxParPartie& venteSousTraitance;
};

// The index is not checked: callers loop from 0 to below ProduitsEnJeu or NB_PRODUITS_MAX.
const ProduitSimplifie& ProduitDuRapport(int p) {
  // Built once, at the first call. The entries are references to the game's tables, not copies, so
  // later calls read the figures as they stand then.
  static const ProduitSimplifie produits[NB_PRODUITS_MAX] = {
      {NomProduitA, PVA, VentesReellesA, PBA, QLA, NoteQualiteA, PVMOYA, VentesTotalesReellesA, VENTTOTA,
       COMOYA, QLMOYA, STA, QuantiteProduiteA, TotalAchatSsTraitA, TotalVenteSsTraitA},
      {NomProduitB, PVB, VentesReellesB, PBB, QLB, NoteQualiteB, PVMOYB, VentesTotalesReellesB, VENTTOTB,
       COMOYB, QLMOYB, STB, QuantiteProduiteB, TotalAchatSsTraitB, TotalVenteSsTraitB},
      {NomProduitC, PVC, VentesReellesC, PBC, QLC, NoteQualiteC, PVMOYC, VentesTotalesReellesC, VENTTOTC,
       COMOYC, QLMOYC, STC, QuantiteProduiteC, TotalAchatSsTraitC, TotalVenteSsTraitC},
  };
  return produits[p];
}

// At least one product, so that the tables never lose their last row, and at most the entries of
// ProduitDuRapport: a NombreProduits of 0 gives 1, one of 5 gives 3.
int ProduitsEnJeu() {
  return std::clamp(NombreProduits, 1, NB_PRODUITS_MAX);
}

// A font's height in a canvas's units, rounded as a device sizes its fonts.
int HauteurPolice(int taillePoints, int unitesParPouce) {
  // A point is 1/72 inch: 8 points at 600 units per inch make 66.67, so 67. The sign of the size
  // is dropped.
  return static_cast<int>(std::lround(std::abs(taillePoints) * static_cast<double>(unitesParPouce) / 72.0));
}

// The lines a printed page holds: the printer's page height over the printer's line height for the
// report's font, less two. The tab and the preview use it too, so that every outlet agrees on it.
int LignesParPageImprimante(SortieImpression& sortie, const Police& police) {
  // The line height is measured on the printer's canvas, whatever canvas is drawn on. A page 6600
  // units high with lines of 100 holds 66 - 2 = 64 lines. A height of 0 gives 0 lines instead of a
  // division by zero.
  const int hauteurLigne = UnitesSimplifie(sortie.CanvasImprimante(), police).hauteurLigne;
  return hauteurLigne > 0 ? sortie.HauteurPage() / hauteurLigne - 2 : 0;
}

// One drawing of the report: the canvas, the firm, the outlet, the units and the current line.
class Dessin {
 public:
  // The year is read once here, so the whole drawing keeps to one year. The units become whole
  // numbers, which positions in columns and lines are then multiplied by.
  Dessin(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante, bool continu,
         UnitesRapport unites)
      : rapport(rapport),
        canvas(canvas),
        e(entreprise),
        a(AnneeCourante),
        imprimante(imprimante),
        continu(continu),
        U(static_cast<int>(unites.uniteX)),
        H(static_cast<int>(unites.hauteurLigne)) {}

  // Draws every section from the first page's header; returns the line reached.
  float Tout() {
    // Two lines below the line the header returns, the same gap SautDePage leaves after a break,
    // so that the first page starts like the following ones.
    y = static_cast<float>(ImprimerEntetePage(canvas, U, H, rapport.TitreEntete, rapport.SousTitreEntete, 0) +
                           2);
    Previsions();
    // Marche makes no page break of its own, so its room is asked for before the call.
    Saut(7);
    Marche();
    Production();
    Social();
    EtatsFinanciers();
    Commentaire();
    Conjoncture();
    return y;
  }

  // Columns and lines may be fractional; the product with the unit is truncated. With U at 11,
  // column 21.75 falls on pixel 239.
  int Px(float colonne) const { return Pixel(colonne, static_cast<float>(U)); }
  int Py(float ligne) const { return Pixel(ligne, static_cast<float>(H)); }
  int PyDecale(float ligne, int decalage) const { return TronquerEntier(X(H) * X(ligne) - decalage); }

 private:
  // A block stays when its line within the page plus besoin is strictly below LignesParPage: on
  // pages of 64 lines, 7 lines starting at 56 stay, starting at 57 they move. On a tab (continu) y
  // comes back unchanged. Code that keeps an anchor line must take it after this call, since y may
  // have moved to another page.
  void Saut(int besoin) { y = rapport.SautDePage(besoin, canvas, y, imprimante, &hautCadre, H, U, continu); }

  // A section's title: bold and underlined two columns in, then the font back to plain.
  void TitreSection(const std::string& texte, int releve = 0) {
    // The size and the face of the font stay; bold and underline are added for the title alone.
    canvas.police.style |= STYLE_GRAS | STYLE_SOULIGNE;
    canvas.SortieTexte(2 * U, PyDecale(y, releve), texte);
    canvas.police.style = STYLE_AUCUN;
  }

  // Writes between the boundaries i and j of stops, which are in columns, so stops must reach
  // index j. The margin taken from right-aligned text is half the rule's thickness, rounded up: a
  // rule of 3 units takes 2.
  void Cellule(const float* stops, int i, int j, float ligne, const std::string& texte, int alignement) {
    // A number keeps its margin from the ink of the rule at its right, which the table's frame
    // draws two dots thick.
    const int droite = Px(stops[j]) - (alignement == ALIGNEMENT_DROITE ? (canvas.Points(2) + 1) / 2 : 0);
    // A figure of any size stays in its cell ("Moy. 2 147 483 648" too), set smaller if need be.
    if (alignement == ALIGNEMENT_DROITE)
      EcrireTexteAjuste(canvas, Px(stops[i]), droite, Py(ligne), texte, alignement);
    else
      Rapport::EcrireTexte(canvas, Px(stops[i]), droite, Py(ligne), texte, alignement);
  }

  // Converts, then formats. Callers therefore pass sums made in the reference currency; an amount
  // already in the display currency must not pass here, or it would be converted twice.
  std::string Montant(float valeur, int decimales = 0) const {
    return FormaterValeur(rapport.VersMonnaie(valeur), decimales, false, SeparateurDecimal());
  }

  void Previsions();
  void Marche();
  void Production();
  void Social();
  void EtatsFinanciers();
  void Commentaire();
  void Conjoncture();

  Rapport& rapport;
  Canvas& canvas;
  // Counted from 0, as the game's tables are; the printed headings show e + 1.
  const int e;
  const int a;
  const bool imprimante;
  const bool continu;
  const int U;
  const int H;
  // The line reached so far, often fractional. On paper it restarts with each sheet; on a preview
  // it counts on through the pages, and SautDePage subtracts the pages before to find the line
  // within the page.
  float y = 0;
  float hautCadre = -1;  // no section of this report keeps a frame open across a page break
};

void Dessin::Previsions() {
  // The title is raised by 2 units to keep clear of the table's outline, which starts 2 units
  // above its first line.
  TitreSection(Msg("Rapports_Previsions"), 2);
  y += 1;
  static const float c[] = {1, 14, 27, 40};
  DessinerTableau(canvas, y, c, 0, 3, 1, 2, U, H, 2);
  Cellule(c, 1, 2, y, Msg("Rapports_Previsions_Prevu"), ALIGNEMENT_CENTRE);
  Cellule(c, 2, 3, y, Msg("Rapports_Previsions_Réalisé"), ALIGNEMENT_CENTRE);
  // The outline takes in the heading line and the two rows, three lines from y, so it has to be
  // drawn before y moves on to the rows.
  DessinerRectangle(canvas, Px(c[0]), PyDecale(y, 2), Px(c[3]), Py(y + 3), 2, BROSSE_VIDE, COULEUR_BLANC);
  // The forecasts are amounts like the achievements: both in the display currency.
  y += 1;
  Cellule(c, 0, 1, y, Msg("Rapports_Previsions_CA"), ALIGNEMENT_GAUCHE);
  Cellule(c, 1, 2, y, Montant(CAPREV[e][a]), ALIGNEMENT_DROITE);
  Cellule(c, 2, 3, y, Montant(CA[e][a]), ALIGNEMENT_DROITE);
  y += 1;
  Cellule(c, 0, 1, y, Msg("Rapports_Previsions_Resultat"), ALIGNEMENT_GAUCHE);
  Cellule(c, 1, 2, y, Montant(RESPREV[e][a]), ALIGNEMENT_DROITE);
  Cellule(c, 2, 3, y, Montant(RESULTAT[e][a]), ALIGNEMENT_DROITE);
  y += 1;
  // With this half line the section has taken 4.5 lines: the title, the headings, two rows and the
  // gap.
  y += 0.5f;
}

void Dessin::Marche() {
  TitreSection(Msg("Rapports_RAPPORTCOMMERCIAL"));
  y += 1;
  // The table is laid out from this fixed line; y itself moves only once the table is complete.
  const float T = y;
  const int n = ProduitsEnJeu();
  float c[9] = {1};
  // Eight boundaries 7.75 columns apart after the product names: c[1] is 14, c[2] is 21.75 and
  // c[8] is 68.25.
  for (int i = 1; i <= 8; ++i) c[i] = 14 + 7.75f * static_cast<float>(i - 1);

  Cellule(c, 0, 1, T, Msg("Rapports_Produit"), ALIGNEMENT_GAUCHE);
  // clang-format off
  const std::pair<const char*, const char*> entetes[6] = {
      {"Rapports_CommercialPrixDeVente1", "Rapports_CommercialPrixDeVente2"},
      {"Rapports_CommercialVolumeVentes1", "Rapports_CommercialVolumeVentes2"},
      {"Rapports_Financier_CA", nullptr},
      {"Rapports_Simplifie_BudgetCommunication1", "Rapports_Simplifie_BudgetCommunication2"},
      {"Rapports_Simplifie_BudgetQualite1", "Rapports_Simplifie_BudgetQualite2"},
      {"Rapports_Simplifie_NoteQualite1", "Rapports_Simplifie_NoteQualite2"},
  };
  // clang-format on
  for (int j = 0; j < 6; ++j) {
    // The six headings fill cells 2 to 7; cell 1 holds the words that tell the firm's row from the
    // market's and has no heading.
    Cellule(c, j + 2, j + 3, T, Msg(entetes[j].first), ALIGNEMENT_CENTRE);
    // A heading without a second half leaves its second line blank. The two heading lines are kept
    // for every column, which is why the rows start at T + 2.
    if (entetes[j].second != nullptr)
      Cellule(c, j + 2, j + 3, T + 1, Msg(entetes[j].second), ALIGNEMENT_CENTRE);
  }
  // Each product takes two rows, the firm's and the market's under it: product 1 stands on T + 4
  // and T + 5.
  const auto firme = [&](int p) { return T + 2 + 2 * static_cast<float>(p); };
  const auto marche = [&](int p) { return T + 3 + 2 * static_cast<float>(p); };
  for (int p = 0; p < n; ++p) {
    Cellule(c, 0, 1, firme(p), ProduitDuRapport(p).nom, ALIGNEMENT_GAUCHE);
    Cellule(c, 1, 2, firme(p), Msg("Rapports_Simplifie_Entreprise"), ALIGNEMENT_GAUCHE);
    Cellule(c, 1, 2, marche(p), Msg("Rapports_Simplifie_EnsembleMarche"), ALIGNEMENT_GAUCHE);
  }

  const std::string moy = Msg("Rapports_Simplifie_Moy") + " ";
  const std::string tot = Msg("Rapports_Simplifie_Tot") + " ";
  // Fills one column for every product in play. The firm's function also receives the product's
  // index, because the turnover comes from VentesProduit and not from a field of ProduitSimplifie.
  // An empty market text leaves its cell untouched.
  const auto colonne = [&](int j, auto&& firmeTexte, auto&& marcheTexte) {
    for (int p = 0; p < n; ++p) {
      Cellule(c, j, j + 1, firme(p), firmeTexte(ProduitDuRapport(p), p), ALIGNEMENT_DROITE);
      const std::string m = marcheTexte(ProduitDuRapport(p));
      if (!m.empty()) Cellule(c, j, j + 1, marche(p), m, ALIGNEMENT_DROITE);
    }
  };
  // The firm's price is written as it was typed, with two decimals at most; the market's mean, a
  // computed figure, is given one decimal in the reference currency.
  colonne(
      2, [&](const ProduitSimplifie& pr, int) { return rapport.TextePrixGeneral(pr.prix[e][a]); },
      [&](const ProduitSimplifie& pr) { return moy + rapport.TextePrix(pr.prixMoyen[a], 1); });
  colonne(
      3, [&](const ProduitSimplifie& pr, int) { return FormaterValeur(pr.ventes[e][a], 0); },
      [&](const ProduitSimplifie& pr) { return tot + FormaterValeur(pr.ventesTotales[a], 0); });
  colonne(
      4, [&](const ProduitSimplifie&, int p) { return Montant(VentesProduit(e, p)); },
      [&](const ProduitSimplifie& pr) { return tot + Montant(pr.valeurVentesTotales[a]); });
  colonne(
      5, [&](const ProduitSimplifie& pr, int) { return Montant(pr.communication[e][a]); },
      [&](const ProduitSimplifie& pr) { return moy + Montant(pr.communicationMoyenne[a]); });
  // The market has no quality budget of its own: its cell is greyed.
  for (int p = 0; p < n; ++p) {
    // This column does without the colonne helper, since its market cell takes a fill in place of
    // a text. The fill comes before the frames and separators below, so that the rules are drawn
    // over the grey and not hidden by it.
    Cellule(c, 6, 7, firme(p), Montant(ProduitDuRapport(p).budgetQualite[e][a]), ALIGNEMENT_DROITE);
    DessinerRectangle(canvas, Px(c[6]), Py(marche(p)) - 1, Px(c[7]), Py(marche(p) + 1), 1, BROSSE_PLEINE,
                      GRIS_CELLULE_VIDE);
  }
  colonne(
      7,
      [&](const ProduitSimplifie& pr, int) {
        return FormaterValeur(pr.noteQualite[e][a], 1, false, SeparateurDecimal());
      },
      [&](const ProduitSimplifie& pr) {
        return moy + FormaterValeur(pr.qualiteMoyenne[a], 1, false, SeparateurDecimal());
      });

  // The first row is framed apart. The loop frames the others, each starting one unit higher so
  // that it meets the row above: with three products it runs from T + 3 to T + 7, five rows.
  DessinerCadre(canvas, Px(c[0]), Py(T + 2), Px(c[8]), Py(T + 3));
  for (float ligne = T + 3; ligne < T + 2 + 2 * static_cast<float>(n); ligne += 1)
    DessinerCadre(canvas, Px(c[0]), Py(ligne) - 1, Px(c[8]), Py(ligne + 1));
  // Two heading lines and two rows a product: with three products the bottom is 8 lines below T.
  const float bas = T + 2 * static_cast<float>(n) + 2;
  DessinerRectangle(canvas, Px(c[0]), Py(T), Px(c[8]), Py(bas), 2, BROSSE_VIDE, COULEUR_BLANC);
  DessinerSeparateursColonnes(canvas, Py(T), Py(bas), c, 1, 7, U);
  y = bas;
  // Leaves an empty brush after the grey fills, the state in which DessinerPages starts the
  // report, so that later shapes are not filled.
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

void Dessin::Production() {
  // The gap is added before the page break is tested: when the section moves to a new page,
  // SautDePage gives a fresh line and the gap does not open that page.
  y += 0.5f;
  Saut(14);
  TitreSection(Msg("Rapports_RAPPORT_DE_PRODUCTION"));
  y += 1;

  static const float m[] = {1, 14, 27, 40, 53};
  // After the first request this one keeps the table with its title: if 14 lines fitted from the
  // title, 12 fit one line lower. The longest machine list is ten rows, five ages of two types,
  // which with the title and the headings makes twelve lines.
  Saut(12);
  const float T = y;
  DessinerCadre(canvas, Px(m[0]), Py(T) - 2, Px(m[4]), Py(T + 1) - 2);
  DessinerSeparateursColonnes(canvas, Py(T) - 2, Py(T + 1) - 2, m, 1, 3, U);
  Cellule(m, 0, 1, T, Msg("Rapports_NbreMachines"), ALIGNEMENT_CENTRE);
  Cellule(m, 1, 2, T, Msg("Rapports_Type"), ALIGNEMENT_CENTRE);
  Cellule(m, 2, 3, T, Msg("Rapports_Age"), ALIGNEMENT_CENTRE);
  Cellule(m, 3, 4, T, Msg("Rapports_CapaciteDeProduction"), ALIGNEMENT_CENTRE);
  y = T + 1;
  // Classes 0 to 4 only; the oldest listed carries the obsolescence mark.
  const auto machines = [&](const MachinesParAge& parc, const std::string& type, float capacite) {
    for (int k = 0; k <= 4; ++k) {
      const float nombre = parc[e][a][k];
      // Written as a negation so that a NaN is skipped along with zero and negative counts. A
      // skipped age takes no line, so the rows stay packed.
      if (!(nombre > 0)) continue;
      Cellule(m, 0, 1, y, FormaterValeur(nombre, 0), ALIGNEMENT_CENTRE);
      Cellule(m, 1, 2, y, type, ALIGNEMENT_CENTRE);
      // The index is the age less one: k = 0 is written 1, and k = 4 is written 5 with the
      // obsolescence mark, aligned right.
      if (k == 4)
        Cellule(m, 2, 3, y, "5 - " + Msg("Rapports_Obsolete"), ALIGNEMENT_DROITE);
      else
        Cellule(m, 2, 3, y, FormaterValeur(k + 1, 0), ALIGNEMENT_CENTRE);
      // The capacity of the type, the same at every age and not multiplied by the number of
      // machines on the row.
      Cellule(m, 3, 4, y, FormaterValeur(capacite, 0), ALIGNEMENT_CENTRE);
      DessinerCadre(canvas, Px(m[0]), Py(y) - 3, Px(m[4]), Py(y + 1) - 2);
      DessinerSeparateursColonnes(canvas, Py(y) - 2, Py(y + 1) - 2, m, 1, 3, U);
      y += 1;
    }
  };
  // Both calls move the same y, so the modern machines follow the classic ones in one table.
  machines(MACHINESCLASSIQUESDAGENU, Msg("Rapports_Classique"), QMAXSIM);
  machines(MACHINESMODERNESDAGENU, Msg("Rapports_Moderne"), QMAXSOP);
  DessinerRectangle(canvas, Px(m[0]), Py(T + 1), Px(m[4]), Py(y) - 2, 2, BROSSE_VIDE, COULEUR_BLANC);
  y += 1;

  // The stock table follows the machines on their page.
  float s[8] = {1, 14};
  // Steps of 26/3 columns from 14: s[4] is 40 and s[7] is 66. Six figure columns use the whole
  // width up to 66; four stop at s[5], about 48.67.
  for (int i = 2; i <= 7; ++i) s[i] = Stocker(14 + (i - 1) * 26.0L / 3);
  const float S = y;
  const int n = ProduitsEnJeu();
  // Both the module and its authorisation must be on; otherwise the two subcontracting columns are
  // left out and the table is narrower.
  const bool sousTraitance = ModuleSousTraitance != 0 && autoriseSousTraitance != 0;
  // Must equal the number of entries pushed below into entetes and into valeurs, which are read at
  // j - 1. The two lists must also keep the same order, or figures would stand under the wrong
  // heading.
  const int colonnes = sousTraitance ? 6 : 4;
  const std::string annee = Rapport::TexteEntier(static_cast<float>(AnneeCalendaire(a)));
  std::vector<std::string> entetes = {Msg("Rapports_StockJanvier") + " " + annee,
                                      Msg("Rapports_QuantiteProduite")};
  if (sousTraitance) {
    entetes.push_back(Msg("Rapports_stock_Achat_SsTraitance"));
    entetes.push_back(Msg("Rapports_stock_Vente_SsTraitance"));
  }
  entetes.push_back(Msg("Rapports_stock_sorties_impression"));
  entetes.push_back(Msg("Rapports_StockDecembre") + " " + annee);
  Cellule(s, 0, 1, S, Msg("Rapports_Produit"), ALIGNEMENT_GAUCHE);
  for (int j = 1; j <= colonnes; ++j) Cellule(s, j, j + 1, S, entetes[j - 1], ALIGNEMENT_CENTRE);
  for (int p = 0; p < n; ++p) {
    const ProduitSimplifie& pr = ProduitDuRapport(p);
    const float ligne = S + 1 + static_cast<float>(p);
    // The January stock is not stored as such: it is the stock kept for the previous year.
    std::vector<float> valeurs = {pr.stock[e][AnneePrecedente(a)], pr.produite[e][a]};
    if (sousTraitance) {
      valeurs.push_back(pr.achatSousTraitance[e][a]);
      valeurs.push_back(pr.venteSousTraitance[e][a]);
    }
    valeurs.push_back(pr.ventes[e][a]);
    valeurs.push_back(pr.stock[e][a]);
    Cellule(s, 0, 1, ligne, pr.nom, ALIGNEMENT_GAUCHE);
    for (int j = 1; j <= colonnes; ++j)
      Cellule(s, j, j + 1, ligne, FormaterValeur(valeurs[j - 1], 0), ALIGNEMENT_DROITE);
  }
  DessinerTableau(canvas, S, std::span<const float>(s, 8), 0, colonnes + 1, 1, n, U, H, 2);
  // The heading line, one line a product and a blank one: three products bring y to S + 5.
  y = S + static_cast<float>(n) + 2;
}

void Dessin::Social() {
  // Exactly what the section takes: the title, the headings, three rows and the blank line after
  // them.
  Saut(6);
  static const float c[] = {1, 20, 43, 66};
  TitreSection(Msg("Rapports_RAPPORTSOCIAL_Print"));
  y += 1;
  DessinerTableau(canvas, y, c, 0, 3, 1, 3, U, H, 2);
  Cellule(c, 1, 2, y, Msg("Rapports_Dansvotreentreprise"), ALIGNEMENT_CENTRE);
  Cellule(c, 2, 3, y, Msg("Rapports_Dansensembledusecteur"), ALIGNEMENT_CENTRE);
  y += 1;
  // Writes one row and moves to the next. An empty text for the firm leaves its cell blank, while
  // the sector's cell is always written.
  const auto rangee = [&](const std::string& libelle, const std::string& firme, const std::string& secteur) {
    Cellule(c, 0, 1, y, libelle, ALIGNEMENT_CENTRE);
    if (!firme.empty()) Cellule(c, 1, 2, y, firme, ALIGNEMENT_CENTRE);
    Cellule(c, 2, 3, y, secteur, ALIGNEMENT_CENTRE);
    y += 1;
  };
  rangee(Msg("Rapports_NombreOuvriers"), TexteGeneral(static_cast<double>(NOMBREDOUVRIER[e][a])),
         TexteGeneral(static_cast<double>(NOMBREDOUVRIERTOTAL[a])));
  // A wage is a price: in another display currency it keeps its cents.
  rangee(Msg("Rapports_RH_SalaireMensuel"), rapport.TextePrix(SAL[e][a], 0),
         Rapport::TexteReel(rapport.VersMonnaie(SALMOY[a]), 1));
  // Chosen once for both cells of the climate row, so that a figure is never set beside a wording:
  // an index with two decimals, or the text TexteAmbiance gives.
  const bool indice = RapportRemplacerIndicationClimatSocial != 0;
  // A firm without workers has no climate of its own.
  std::string climatFirme;
  if (NOMBREDOUVRIER[e][a] > 0)
    climatFirme = indice ? Rapport::TexteReel(ClimatSocial[e][a], 2) : TexteAmbiance(Ambiance[e][a]);
  rangee(Msg("Rapports_SocialClimatSocial"), climatFirme,
         indice ? Rapport::TexteReel(ClimatSocialMOY[a], 2) : TexteAmbiance(AmbianceMOY[a]));
  y += 1;
}

void Dessin::EtatsFinanciers() {
  TitreSection(Msg("Rapports_Simplifie_RapportFinancier"));
  y += 1;
  // Both tables hang from this line: their titles stand on it and row k on S + k. The balance
  // sheet takes columns 1 to 27, the income statement 28 to 66.
  const float S = y;

  // One row of either table, its texts ready to draw. A heading has no montant, retrait sets the
  // label two columns in, and description marks the free text that has to be cut to its cell.
  struct Rangee {
    std::string libelle;
    bool gras;
    bool retrait;
    std::optional<std::string> montant;  // as it is written, in the display currency
    bool description = false;            // the animator's text, of any length
  };
  // Draws rows 1 to nombre from S, which both tables share; c holds the label's left edge, the
  // rule before the amount and the right edge.
  const auto rangees = [&](const float* c, const Rangee* r, int nombre) {
    for (int k = 1; k <= nombre; ++k) {
      const Rangee& rg = r[k - 1];
      // Set before the label is measured and cleared after the amount, so that a total is bold in
      // both cells and the width found for it is that of the bold font.
      if (rg.gras) canvas.police.style |= STYLE_GRAS;
      // An animator's description keeps to its cell, a margin before the rule on each side: a
      // long one is cut there rather than run under its amount.
      const int gauche = Px(rg.retrait ? c[0] + 2 : c[0]);
      // With U at 11, an indented label in the balance sheet runs from pixel 33 to the rule at
      // 209: 176 pixels, less two margins, are left for a description.
      const int marge = canvas.LargeurTexte("_");
      Rapport::EcrireTexte(
          canvas, gauche, Px(c[1]), Py(S + static_cast<float>(k)),
          rg.description ? TronquerTexte(canvas, rg.libelle, Px(c[1]) - gauche - 2 * marge) : rg.libelle,
          ALIGNEMENT_GAUCHE);
      if (rg.montant) Cellule(c, 1, 2, S + static_cast<float>(k), *rg.montant, ALIGNEMENT_DROITE);
      canvas.police.style = STYLE_AUCUN;
    }
  };

  // The balance sheet: the stock row holds the three products' stocks and the receivables, the bank
  // debt row the suppliers, the loans, the overdraft and the exceptional debt resource, which the
  // debts total counts as the engine's does; the equity total is the engine's, which counts the
  // exceptional equity resource: that resource takes a row of its own, under the animator's
  // description as in the standard forms, when it is not 0, so that the equity rows add up to
  // their total. The rounding difference between the two sides takes a row of its own above the
  // equity total, which takes it in, only when it is not 0: both totals then agree.
  float stocks = 0;
  // Every product counts here, even one beyond NombreProduits that the tables above leave out, so
  // that its stock value is not missing from the assets. The running sum goes through Stocker at
  // each step, which keeps it in single precision.
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) stocks = Stocker(X(stocks) + X(ValeurStockProduit(e, p)));
  const float stocksCreances = Stocker(X(stocks) + X(CreanceClients[e][a]));
  const float detteBancaire = Stocker(X(DetteFournisseurs[e][a]) + X(EmpruntTotal[e][a]) +
                                      X(Decouvert[e][a]) + X(RessourceExceptionnelleDetteMontant[e][a]));
  // Interest owed, without the deduction of interest on investments that the income statement
  // makes in its financial row.
  const float interets = Stocker(X(InteretsSurDecouvert[e][a]) + X(InteretsSurEmprunt[e][a]));
  const float actif = Stocker(X(IMMO[e][a]) + X(stocksCreances) + X(BANQUE[e][a]));
  const float dettes = Stocker(X(DETTEFISCALE[e][a]) + X(detteBancaire) + X(interets));
  // Called with the two totals as the rows below add them up and the engine's equity; a change to
  // what actif or dettes contains must be made in the rows too, or the sheet no longer adds up.
  const BilanAffiche affiche = EquilibrerBilan(rapport, actif, CAPITPRO[e][a], dettes);
  // For the whole amounts of BilanAffiche, which are written as they stand; Montant would convert
  // them.
  const auto entier = [](long long montant) {
    return FormaterValeur(static_cast<long double>(montant), 0, false, SeparateurDecimal());
  };
  // clang-format off
  std::vector<Rangee> bilan = {
      {Msg("Rapports_ACTIF"),                        true,  false, std::nullopt},
      {Msg("Rapports_Machines"),                     false, true,  Montant(IMMO[e][a])},
      {Msg("Rapports_FinancierStocks"),              false, true,  Montant(stocksCreances)},
      {Msg("Rapports_FinancierBanque"),              false, true,  Montant(BANQUE[e][a])},
      {Msg("Rapports_Simplifie_Total_Actif"),        true,  false, Montant(actif)},
      {Msg("Rapports_DETTES"),                       true,  false, std::nullopt},
      {Msg("Rapports_FinancierDetteFiscal"),         false, true,  Montant(DETTEFISCALE[e][a])},
      {Msg("Rapports_Simplifie_DetteBancaire"),      false, true,  Montant(detteBancaire)},
      {Msg("Rapports_Simplifie_InteretApresImport"), false, true,  Montant(interets)},
      {Msg("Rapports_Simplifie_Total_DETTES"),       true,  false, Montant(dettes)},
      {Msg("Rapports_CAPITAUX_PROPRES"),             true,  false, std::nullopt},
      {Msg("Rapports_FinancierCapital"),             false, true,  Montant(CAPITAL[e][a])},
      {Msg("Rapports_FinancierReport"),              false, true,  Montant(REPORT[e][a])},
      {Msg("Rapports_FinancierResultatApresIS"),     false, true,  Montant(RESULTAT[e][a])},
  };
  // clang-format on
  if (RessourceExceptionnellePropreMontant[e][a] != 0)
    bilan.push_back(
        {LibelleRessourcePropre(e), false, true, Montant(RessourceExceptionnellePropreMontant[e][a]), true});
  // With assets shown as 1000, debts as 600 and equity as 399, a row of 1 appears here and the
  // total below reads 400.
  if (affiche.ecart != 0) bilan.push_back({affiche.LibelleEcart(), false, true, entier(affiche.ecart)});
  bilan.push_back(
      {Msg("Rapports_TOTAL_CAPITAUX_PROPRES"), true, false, entier(affiche.capitauxPropres + affiche.ecart)});
  // Read after the last optional row is added: 15 rows at least, 17 with the exceptional resource
  // and the rounding row. The table's height and the line where the section ends both depend on
  // it.
  const int n = static_cast<int>(bilan.size());
  static const float b[] = {1, 19, 27};
  canvas.police.style |= STYLE_GRAS;
  canvas.SortieTexte(U, Py(S), Msg("Rapports_Simplifie_BILAN"));
  canvas.police.style = STYLE_AUCUN;
  DessinerTableau(canvas, S + 1, b, 0, 2, 0, n, U, H, 2);
  rangees(b, bilan.data(), n);
  const float E = S + static_cast<float>(n) + 1;

  // The income statement: production cost, margin, other charges; the results below are the
  // engine's as it keeps them.
  const float production =
      Stocker(X(ACHATS[e][a]) - X(VARIATIONDESTOCKTOTALE[e][a]) + X(COUTDESTOCKAGE[e][a]) +
              X(DEPRECIATIONSTOC[e][a]) + X(COUTFIXEPROD[e][a]) + X(AMORTISSEMENT[e][a]) +
              X(CHARGESSALARIALES[e][a]) + X(ChargeSsTraitance[e][a]));
  // The change in stock entered production with a minus sign, so a stock that grew lowers the cost
  // and raises this margin.
  const float marge = Stocker(X(CA[e][a]) - X(production));
  // Gains are subtracted among the charges: machines sold for 130 against a
  // ValeurDesMachinesVendues of 100 lower this row by 30, and exceptional income lowers it
  // likewise. The row can therefore be negative.
  const float autres = Stocker(
      X(PUBL[e][a]) + X(COUTFIXEDISTRIB[e][a]) + X(COUTADMINISTRATIFGENERAL[e][a]) + X(COUTQL[e][a]) +
      X(ChargeEtudes[e][a]) + X(RD[e][a]) + X(ValeurDesMachinesVendues[e][a]) - X(VenteDeMachines[e][a]) +
      X(Rapport::SommeChargesExceptionnelles(e, a)) - X(Rapport::SommeProduitsExceptionnels(e, a)));
  // Derived from the displayed groupings alone; it feeds no later row, since the result before tax
  // is read from RESULTATAVANTIS.
  const float operationnel = Stocker(X(marge) - X(autres));
  // A net charge: interest of 20 and 30 against 60 earned on investments gives -10, an income.
  const float financier =
      Stocker(X(InteretsSurDecouvert[e][a]) + X(InteretsSurEmprunt[e][a]) - X(InteretsSurPlacement[e][a]));
  // clang-format off
  const Rangee compte[9] = {
      {Msg("Rapports_Simplifie_CHIFFRE_AFFAIRES"),              true,  false, Montant(CA[e][a])},
      {Msg("Rapports_Simplifie_CoutProductionProduitsVendus"),  false, false, Montant(production)},
      {Msg("Rapports_Simplifie_MargeSurCoutDeProduction"),      true,  false, Montant(marge)},
      {Msg("Rapports_Simplifie_AutresCharges"),                 false, false, Montant(autres)},
      {Msg("Rapports_Simplifie_ResultatOperationnel"),          true,  false, Montant(operationnel)},
      {Msg("Rapports_FinancierFF"),                             false, false, Montant(financier)},
      {Msg("Rapports_Simplifie_ResultatAvantImport"),           true,  false, Montant(RESULTATAVANTIS[e][a])},
      {Msg("Rapports_Simplifie_ImpotSocietes"),                 false, false, Montant(IMPO[e][a])},
      {Msg("Rapports_Simplifie_ResultatApresImpot"),            true,  false, Montant(RESULTAT[e][a])},
  };
  // clang-format on
  static const float r[] = {28, 58, 66};
  canvas.police.style |= STYLE_GRAS;
  canvas.SortieTexte(
      Px(28), Py(S),
      Msg("Rapports_Simplifie_COMPTEDERESULTAT1") + " " + Msg("Rapports_Simplifie_COMPTEDERESULTAT2"));
  canvas.police.style = STYLE_AUCUN;
  DessinerTableau(canvas, S + 1, r, 0, 2, 0, 9, U, H, 2);
  // The 9 is the size of compte, given again to DessinerTableau: a row added to the statement
  // changes all three.
  rangees(r, compte, 9);
  // The balance sheet decides where the section ends: with at least 15 rows it always reaches
  // below the 9 of the income statement.
  y = E;
}

void Dessin::Commentaire() {
  const std::string& texte = COMMENTAIRE_PONCTUEL[e][a];
  // Leaves before y is touched, so a firm without a comment has neither title nor gap.
  if (texte.empty()) return;
  // Pieces of 100 characters, cut without regard for words.
  const int pieces = CompterLignes(canvas, 100, texte);
  // Asked for as one block, the title and the text with two lines to spare, so that the frame is
  // not cut by a page break.
  Saut(pieces + 3);
  TitreSection(Msg("Rapports_RAPPORTCOMMENTAIRES"));
  y += 1;
  const float T = y;
  // The 100 must be the width given to CompterLignes above: the frame's height comes from that
  // count and not from what is written here.
  EcrireTexteMultiligne(canvas, U, H, 4, y, 1, 100, texte);
  y += static_cast<float>(pieces);
  DessinerRectangle(canvas, U, Py(T), 66 * U, Py(y), 2, BROSSE_VIDE, COULEUR_BLANC);
}

void Dessin::Conjoncture() {
  // Read by year alone: every firm's report carries the same text.
  const std::string& texte = conjoncture[a];
  if (texte.empty()) return;
  y += 1;
  // Counted with 120 characters a line, the width used for writing below; the two must change
  // together. The blank line added just before is dropped when this starts a new page.
  Saut(CompterLignes(canvas, 120, texte) + 5);
  TitreSection(Msg("Rapports_RAPPORTCONJONCTURE"), 2);
  y += 1;
  const float T = y;
  y = static_cast<float>(EcrireTexteMultiligne(canvas, U, H, 4, T, 1, 120, texte));
  DessinerRectangle(canvas, U, Py(T), 66 * U, Py(y + 1), 2, BROSSE_VIDE, COULEUR_BLANC);
  y += 1;
}

// Resets what the previous report left in the shared Rapport. NumeroPage must be 1 again, or
// SautDePage would place the first lines of a preview on the wrong page. The lines a page are set
// directly, since they come from the printer even for a drawing on screen.
void PreparerRapportSimplifie(Rapport& rapport, int entreprise, int lignesParPage) {
  rapport.NumeroPage = 1;
  rapport.LignesParPage = lignesParPage;
  rapport.TitreEntete = TitreRapportSimplifie();
  rapport.SousTitreEntete = SousTitreRapportSimplifie(rapport, entreprise);
}

}  // namespace TN_FICHIER
}  // namespace

UnitesRapport UnitesSimplifie(const Canvas& canvas, const Police& police) {
  const int hauteur = TN_FICHIER::HauteurPolice(police.taille, canvas.PixelsParPouceY());
  UnitesRapport u;
  u.uniteX = static_cast<float>(TN_FICHIER::HauteurPolice(police.taille, canvas.PixelsParPouceX()));
  // Taken from the height already rounded: 10 points at 96 units per inch give 13, then 19.5 cut
  // to 19, where UnitesImpression, which does not round first, gives 20.
  u.hauteurLigne = static_cast<float>(TronquerEntier(1.5L * hauteur));
  return u;
}

std::string TitreRapportSimplifie() {
  return Msg("Rapports_RAPPORTS_DEC") +
         Rapport::TexteEntier(static_cast<float>(AnneeCalendaire(AnneeCourante)));
}

// The firm's index counts from 0: firm 0 of 8 reads 1/8. Without a currency manager the unit is
// left blank.
std::string SousTitreRapportSimplifie(const Rapport& rapport, int e) {
  const std::string unite = rapport.monnaie != nullptr
                                ? rapport.monnaie->LibelleUniteCourante() + rapport.monnaie->SymboleCourant()
                                : "";
  return Msg("Rapports_ENTREPRISE_Print") + Msg("Rapports_NumeroEntete") + std::to_string(e + 1) + "/" +
         std::to_string(NombreEntreprises) + " - " + NomEntreprise[e] + "     " +
         LibelleDeuxPoints(Msg("Rapports_Unite")) + " " + unite;
}

std::string TitreDocumentSimplifie(int e) {
  return NomPartie() + " - " + Msg("Rapports_Simple_Titre") + " - " + Msg("Rapports_entreprise") +
         LibelleDeuxPoints(Msg("Rapports_NumeroTitre") + std::to_string(e + 1)) + " " + NomEntreprise[e] +
         " - " + Msg("Rapports_Rapport_dec") + " " + std::to_string(AnneeCalendaire(AnneeCourante));
}

// The font comes by value: what happens to the canvas it was read from no longer changes the
// printed report.
DocumentRapportSimplifie::DocumentRapportSimplifie(Rapport& rapport, int entreprise, Police police)
    : rapport(rapport), entreprise(entreprise), police(std::move(police)) {}

// The same proposed name as the standard report of that firm.
std::string DocumentRapportSimplifie::NomFichier() const {
  return NomFichierRapport(entreprise);
}

void DocumentRapportSimplifie::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  // Font, pen and brush are all set afresh, because the printer's canvas may still hold those of
  // an earlier job.
  canvas.police = police;
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  // Has to precede the drawing: SautDePage begins a new sheet through this pointer, and with a
  // null one it would go on drawing on the same sheet.
  rapport.sortie = &sortie;
  // The report lets go of the output however the drawing ends.
  struct Lacher {
    Rapport& r;
    ~Lacher() { r.sortie = nullptr; }
  } lacher{rapport};
  TN_FICHIER::PreparerRapportSimplifie(rapport, entreprise,
                                       TN_FICHIER::LignesParPageImprimante(sortie, police));
  // On paper, without the continuous mode: page breaks are live and y restarts on each sheet.
  TN_FICHIER::Dessin(rapport, canvas, entreprise, true, false, UnitesSimplifie(canvas, police)).Tout();
}

int DessinerRapportSimplifie(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante,
                             bool continu) {
  return DessinerRapportSimplifie(rapport, canvas, entreprise, imprimante, continu, Printer());
}

// Printing comes first: continu is not looked at when imprimante is true. The result has three
// meanings: -1 after printing, the line reached on a tab, the height in pixels of the pages on a
// preview.
int DessinerRapportSimplifie(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante, bool continu,
                             SortieImpression& sortie) {
  if (imprimante) {
    // When printing, the canvas received gives its font and nothing else; the drawing goes to the
    // canvas of sortie.
    DocumentRapportSimplifie document(rapport, entreprise, canvas.police);
    if (!ImprimerDocument(document, sortie)) {
      SignalerEchecImpression(
          sortie, "Rapport simplifié de l'entreprise " + std::to_string(entreprise + 1) + " non imprimé",
          "RapportSimplifie_EchecImpression", "RapportSimplifie_EchecImpression_Title");
    }
    // Returned after a failed job as well, once the failure has been signalled.
    return -1;
  }

  // On the screen: the screen's units, the printer's pages.
  const Police police = canvas.police;
  // The font was copied just above because the drawing changes the style of canvas.police; the
  // units before and after the drawing come from the same copy.
  TN_FICHIER::PreparerRapportSimplifie(rapport, entreprise,
                                       TN_FICHIER::LignesParPageImprimante(sortie, police));
  TN_FICHIER::Dessin dessin(rapport, canvas, entreprise, false, continu, UnitesSimplifie(canvas, police));
  const float ligne = dessin.Tout();
  // A number of lines, truncated, and not pixels; no footer is drawn, since a tab has no pages.
  if (continu) return TronquerEntier(X(ligne));

  // The preview: the last page closed by its footer, like the pages before it.
  const UnitesRapport u = UnitesSimplifie(canvas, police);
  const int H = static_cast<int>(u.hauteurLigne);
  // NumeroPage is now the number of the last page, so this is the foot of that page even when it
  // is only partly filled: 64 lines, 2 pages and lines of 16 pixels give 2048.
  const int bas = rapport.LignesParPage * rapport.NumeroPage * H;
  // One pixel above the foot, the row SautDePage uses for the footers of the earlier pages.
  ImprimerPiedPage(canvas, bas - 1, static_cast<int>(u.uniteX), rapport.NumeroPage);
  return bas;
}

}  // namespace tn

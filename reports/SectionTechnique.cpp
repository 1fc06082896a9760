/*
 * Draws a firm's technical report: research progress when the game shows it, the machines by type
 * and age, a warning when the park is at its end, then the year's stock movements by product.
 * DessinerTechnique moves y down from block to block and calls besoin before the research, machine
 * and stock blocks, so that they start where their lines fit. Lines are kept as T, S and top once
 * the break is settled, since the outer frames are drawn last and must return to them.
 * PhraseRecherche and BornesStocks hold the two calculations that need no canvas.
 */
#include "reports/SectionTechnique.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Four lines of text: the title, the cumulated effort, the progress and the yearly ceiling.
constexpr int kBesoinRecherche = 4;
// Title, header and up to three products.
constexpr int kBesoinStocks = 5;
constexpr int kClassesListees = 5;  // a machine of class 5 has left the park

// The machine table's bounds: the frame's 65 columns in six equal whole parts.
constexpr std::array<float, 7> kBornesMachines = {1, 11, 22, 33, 44, 55, 66};

// The stock table: the product's name, then up to six columns of equal width up to column 66.
std::array<float, 8> BornesStocks() {
  // The six columns after the name are 26/3 wide, about 8.67, so the last bound is 14 + 6 * 26/3 =
  // 66. With four figure columns the table uses the bounds up to index 5 and ends near 48.67.
  std::array<float, 8> bornes{};
  bornes[0] = 1;
  bornes[1] = 14;
  for (int i = 2; i < 8; ++i) bornes[i] = 14.0f + static_cast<float>(i - 1) * 26.0f / 3.0f;
  return bornes;
}

// What the researchers have done this year, by where the cumulated budget stood against the two
// thresholds last year and this year; a threshold is reached at equality.
std::string PhraseRecherche(float precedent, float cumul) {
  // With thresholds of 100 for B and 50 for C, the limits are 100 and 150. Going from 80 to 120
  // announces B, from 80 to 160 both products at once, and from 120 to 150 announces C.
  const Etendu seuilB = X(RECHPRODB);
  const Etendu seuilBC = X(RECHPRODB) + X(RECHPRODC);
  const std::string debut = "- " + RapportNomDesChercheurs + " ";
  if (X(precedent) < seuilB) {
    if (X(cumul) < seuilB)
      return LibelleDeuxPoints(debut + Msg("Rapports_VosChercheursTravaillentSurProjet")) + " " +
             NomProduitB + ".";
    if (X(cumul) < seuilBC)
      return LibelleDeuxPoints(debut + Msg("Rapports_VosChercheursOntDeveloppeProduit")) + " " + NomProduitB +
             ".";
    return LibelleDeuxPoints(debut + Msg("Rapports_VosChercheursOntDeveloppeLesProduits")) + " " +
           NomProduitB + " " + Msg("Rapports_et") + " " + NomProduitC + ".";
  }
  if (X(precedent) < seuilBC) {
    if (X(cumul) < seuilBC)
      return LibelleDeuxPoints(debut + Msg("Rapports_VosChercheursOntTravailleSurProjet")) + " " +
             NomProduitC + ".";
    return LibelleDeuxPoints(debut + Msg("Rapports_VosChercheursOntDeveloppeProduit")) + " " + NomProduitC +
           ".";
  }
  // Both products were already developed last year. The empty string is left for a cumulated
  // budget now under the second limit, and the caller then writes nothing.
  if (X(cumul) >= seuilBC) return "- " + Msg("Rapports_TousLesProjetsDeveloppes");
  return std::string();
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerTechnique(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int f, float* hautCadre, bool continu) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne, int decalage = 0) {
    return TronquerEntier(X(ligne) * X(hauteurLigne) + decalage);
  };
  const auto besoin = [&](int lignes) {
    y = rapport.SautDePage(lignes, canvas, y, imprimante, hautCadre, hl, ux, continu);
  };
  // Takes a pixel row, not a line, so that the stock title can be shifted by two pixels. It leaves
  // y alone: the caller moves down.
  const auto titre = [&](int ligneY, const std::string& texte) {
    canvas.police.style |= STYLE_GRAS;
    canvas.SortieTexte(px(28), ligneY, texte);
    canvas.police.style = STYLE_AUCUN;
  };
  const auto nombre = [](float valeur) { return FormaterValeur(valeur, 0); };
  const auto montant = [&](float valeur) { return FormaterValeur(rapport.VersMonnaie(valeur), 0); };

  *hautCadre =
      static_cast<float>(DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg("Rapports_RAPPORTTECHNIQUE")));
  y += 2;

  if (RapportAfficherScientifique) {
    besoin(TN_FICHIER::kBesoinRecherche);
    titre(py(y), Msg("Rapports_RAPPORTSCIENTIFIQUE_Print"));
    y += 1;
    // Frames the effort and progress lines; the ceiling is written below it, outside the frame.
    DessinerRectangle(canvas, px(1), py(y), px(66), py(y + 2), 2, BROSSE_VIDE, COULEUR_BLANC);
    const float cumul = BUDGETRECHERCHECUMULE[f][a];
    canvas.SortieTexte(px(2), py(y),
                       LibelleDeuxPoints(Msg("Rapports_SocialEffortCumuleDeRetD")) + " " + montant(cumul));
    // Last year's budget is passed beside this year's so that the sentence can tell a product
    // finished this year from one finished earlier.
    const std::string etat = TN_FICHIER::PhraseRecherche(BUDGETRECHERCHECUMULE[f][AnneePrecedente(a)], cumul);
    if (!etat.empty()) canvas.SortieTexte(px(28), py(y), etat);
    y += 1;
    const auto avancement = [&](float pourcentage, const std::string& produit) {
      canvas.SortieTexte(px(2), py(y),
                         RapportNomDesChercheurs + " " + Msg("Rapports_VosChercheursOntAtteint") + " " +
                             Pourcentage(nombre(pourcentage)) + " " + Msg("Rapports_DuDeveloppement") + " " +
                             produit + ".");
    };
    // Product C is only worked on once B is developed: at most one of the two is written.
    if (AvancementRechercheB[f] < 100) avancement(AvancementRechercheB[f], NomProduitB);
    // Tests C alone, so a C still at 0 gives no sentence once B is complete. The line stays blank
    // and y moves down all the same.
    if (AvancementRechercheC[f] > 0 && AvancementRechercheC[f] < 100)
      avancement(AvancementRechercheC[f], NomProduitC);
    y += 1;
    // A game without a ceiling holds -1: the line stays, empty, so that the layout does not move.
    const float plafond = static_cast<float>(MontantRDMaxAnnuel);
    if (plafond >= 0)
      canvas.SortieTexte(px(2), py(y),
                         LibelleDeuxPoints(Msg("Rapport_Budget_annuel_maximum_RD")) + " " + montant(plafond));
    y += 2;
  }

  // The machine table: one row per type and age class that holds a machine.
  {
    struct TypeMachine {
      // One firm's counts, indexed by year, then by age class.
      const float (*parc)[NB_AGES_MACHINE];
      const char* cle;
      const float* rendements;
      float capacite;
      float prix;
      int decalageCadre;  // the classical rows' frames start one pixel higher
    };
    const TypeMachine types[] = {
        {MACHINESCLASSIQUESDAGENU[f], "Rapports_Classique", RendementMachinesClassiquesParAge, QMAXSIM,
         PRIXSIM, -3},
        {MACHINESMODERNESDAGENU[f], "Rapports_Moderne", RendementMachinesModernesParAge, QMAXSOP, PRIXSOP,
         -2},
    };
    // The rows are counted first because the table has no page break inside it. This test and the
    // one in the drawing loop must stay the same, or the room asked for would no longer follow the
    // rows drawn.
    int lignes = 0;
    for (const TypeMachine& t : types)
      for (int k = 0; k < TN_FICHIER::kClassesListees; ++k)
        if (t.parc[a][k] > 0) ++lignes;
    besoin(1 + lignes);
    const float T = y;
    titre(py(T), Msg("Rapports_AppareilProductif"));
    y = T + 1;
    const auto b = [&](int i) { return px(TN_FICHIER::kBornesMachines[i]); };
    // Draws the inner rules for the line y stands on, so it is called before y moves down.
    const auto regles = [&]() {
      DessinerSeparateursColonnes(canvas, py(y, -2), py(y + 1, -2), TN_FICHIER::kBornesMachines, 1, 5, ux);
    };
    DessinerCadre(canvas, b(0), py(y, -2), b(6), py(y + 1, -2));
    regles();
    const char* entetes[] = {
        "Rapports_NbreMachines",         "Rapports_Type",  "Rapports_Age", "Rapports_RendementTheorique",
        "Rapports_CapaciteDeProduction", "Rapports_Valeur"};
    for (int c = 0; c < 6; ++c)
      Rapport::EcrireTexte(canvas, b(c), b(c + 1), py(y), Msg(entetes[c]), ALIGNEMENT_CENTRE);
    y += 1;
    for (const TypeMachine& t : types) {
      for (int k = 0; k < TN_FICHIER::kClassesListees; ++k) {
        const float nombreMachines = t.parc[a][k];
        if (!(nombreMachines > 0)) continue;
        const bool obsolete = k == TN_FICHIER::kClassesListees - 1;
        // Capacity and value are those of one machine and are not multiplied by the count: a
        // coefficient of 0.5 on a price of 40000 prints 20000. The age shown is k + 1, so class 0
        // reads 1.
        const std::string cellules[] = {
            nombre(nombreMachines),
            Msg(t.cle),
            obsolete ? nombre(static_cast<float>(k + 1)) + " - " + Msg("Rapports_Obsolete")
                     : nombre(static_cast<float>(k + 1)),
            Rapport::TexteReel(t.rendements[k], 2),
            nombre(t.capacite),
            montant(Stocker(X(CoefValeurMachinesParAge[k]) * X(t.prix))),
        };
        for (int c = 0; c < 6; ++c)
          Rapport::EcrireTexte(canvas, b(c), b(c + 1), py(y), cellules[c],
                               c == 2 && obsolete ? ALIGNEMENT_DROITE : ALIGNEMENT_CENTRE);
        DessinerCadre(canvas, b(0), py(y, t.decalageCadre), b(6), py(y + 1, -2));
        regles();
        y += 1;
      }
    }
    // Drawn after the rows, once y has reached the table's bottom. The brush has to stay empty, or
    // the rectangle would cover the cells. Without machines it encloses the header alone.
    DessinerRectangle(canvas, b(0), py(T + 1), b(6), py(y, -2), 2, BROSSE_VIDE, COULEUR_BLANC);
  }

  // Every machine left is in its last year: the firm will have no production capacity next year.
  {
    // The same conditions as ParcObsolete in the synthesis section, written out a second time: a
    // change to one must be made to the other, or the two sections would disagree about the same
    // park.
    const float classiques4 = MACHINESCLASSIQUESDAGENU[f][a][4];
    const float modernes4 = MACHINESMODERNESDAGENU[f][a][4];
    bool plusJeunes = false;
    for (int k = 0; k < 4; ++k)
      if (MACHINESCLASSIQUESDAGENU[f][a][k] > 0 || MACHINESMODERNESDAGENU[f][a][k] > 0) plusJeunes = true;
    if ((classiques4 >= 1 || modernes4 > 1) && !plusJeunes) {
      const char* cle = X(classiques4) + X(modernes4) > 1 ? "Rapport_technique_machines_obsoletes"
                                                          : "Rapport_technique_machine_obsolete";
      canvas.SortieTexte(px(1), py(y), Msg(cle) + ".");
      y += 1;
    }
    // Leaves a blank line before the stocks, with or without the sentence above.
    y += 1;
  }

  // The stock table.
  besoin(TN_FICHIER::kBesoinStocks);
  const float S = y;
  titre(py(S, -2), Msg("Rapports_EtatDesStocks"));
  const float top = S + 1;
  {
    // Both flags are needed for the two subcontracting columns. n then has to match the lists
    // built below: n headers, and n - 1 figures for a product, since its name is written apart.
    const bool sousTraitance = ModuleSousTraitance && autoriseSousTraitance;
    const int n = sousTraitance ? 7 : 5;
    const auto bornes = TN_FICHIER::BornesStocks();
    const auto b = [&](int i) { return px(bornes[i]); };
    const std::string annee = Rapport::TexteEntier(static_cast<float>(AnneeInitiale + a - 1));

    std::vector<std::string> entetes = {Msg("Rapports_Produit"), Msg("Rapports_StockJanvier") + " " + annee,
                                        Msg("Rapports_QuantiteProduite")};
    if (sousTraitance) {
      entetes.push_back(Msg("Rapports_stock_Achat_SsTraitance"));
      entetes.push_back(Msg("Rapports_stock_Vente_SsTraitance"));
    }
    entetes.push_back(Msg("Rapports_stock_sorties_impression"));
    entetes.push_back(Msg("Rapports_StockDecembre") + " " + annee);
    for (int c = 0; c < n; ++c)
      Rapport::EcrireTexte(canvas, b(c), b(c + 1), py(top), entetes[static_cast<std::size_t>(c)],
                           c == 0 ? ALIGNEMENT_GAUCHE : ALIGNEMENT_CENTRE);

    struct Produit {
      const std::string& nom;
      const TableauEntrepriseAnnee& stock;
      const TableauEntrepriseAnnee& produit;
      const TotauxParPartie& achats;
      const TotauxParPartie& ventesSousTraitance;
      const TableauEntrepriseAnnee& sorties;
    };
    const Produit produits[] = {
        {NomProduitA, STA, QuantiteProduiteA, TotalAchatSsTraitA, TotalVenteSsTraitA, VentesReellesA},
        {NomProduitB, STB, QuantiteProduiteB, TotalAchatSsTraitB, TotalVenteSsTraitB, VentesReellesB},
        {NomProduitC, STC, QuantiteProduiteC, TotalAchatSsTraitC, TotalVenteSsTraitC, VentesReellesC},
    };
    // Kept between 1 and 3, the size of produits: 0 draws product A and 5 stops at C.
    const int nombreProduits = NombreProduits < 1 ? 1 : (NombreProduits > 3 ? 3 : NombreProduits);
    for (int p = 0; p < nombreProduits; ++p) {
      const Produit& produit = produits[p];
      const float ligne = top + 1 + static_cast<float>(p);
      // The January stock is the closing stock of the previous year, so the first figure is read
      // from another year than the rest of the row.
      std::vector<std::string> cellules = {nombre(produit.stock[f][AnneePrecedente(a)]),
                                           nombre(produit.produit[f][a])};
      if (sousTraitance) {
        cellules.push_back(nombre(produit.achats[f][a]));
        cellules.push_back(nombre(produit.ventesSousTraitance[f][a]));
      }
      // Must be added in the order of the headers, after the optional pair, as cells are matched
      // to columns by position alone.
      cellules.push_back(nombre(produit.sorties[f][a]));
      cellules.push_back(nombre(produit.stock[f][a]));
      Rapport::EcrireTexte(canvas, b(0), b(1), py(ligne), produit.nom, ALIGNEMENT_GAUCHE);
      // A number keeps its margin from the ink of the rule at its right, which the table's frame
      // draws two dots thick.
      for (int c = 1; c < n; ++c)
        Rapport::EcrireTexte(canvas, b(c), b(c + 1) - (canvas.Points(2) + 1) / 2, py(ligne),
                             cellules[static_cast<std::size_t>(c - 1)], ALIGNEMENT_DROITE);
      // A row's frame starts one pixel up, on the bottom edge of the row above.
      DessinerCadre(canvas, b(0), p == 0 ? py(ligne) : py(ligne, -1), b(n), py(ligne + 1));
    }
    // One header line plus the product rows: with three products the table ends at top + 4.
    const float bas = top + static_cast<float>(nombreProduits) + 1;
    DessinerRectangle(canvas, b(0), py(top), b(n), py(bas), 2, BROSSE_VIDE, COULEUR_BLANC);
    // The rules run the full height of the table and come after the row frames. The span only
    // refers to bornes, which lives until the end of this block.
    DessinerSeparateursColonnes(canvas, py(top), py(bas),
                                std::span<const float>(bornes.data(), bornes.size()), 1, n, ux);
    y = bas + 1;
  }

  *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  return y + 2;
}

}  // namespace tn

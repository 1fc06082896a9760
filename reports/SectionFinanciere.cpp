/*
 * Lays out the financial report from top to bottom on one running line y, which the local lambdas
 * advance as they draw. Optional tables come first, through drawers that share one signature and
 * return the line they reached; the sentences and the table of criteria follow. Room is asked
 * ahead because a page break may change both y and *hautCadre, and the frame is closed last from
 * the top then current. The debt diagnosis and the expected dividend come from separate functions
 * that draw nothing.
 */
#include "reports/SectionFinanciere.h"

#include <string>
#include <utility>

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "reports/SectionTresorerie.h"
#include "reports/SoldesIntermediaires.h"
#include "reports/TableauEmprunts.h"
#include "reports/VariationTresorerie.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Room asked before each block. The cash-flow table takes up to 34 lines with every movement
// shown: asking less would let its last lines run over the page's foot.
constexpr int kBesoinTresorerie = 12;
constexpr int kBesoinVariationTresorerie = 34;
constexpr int kBesoinEmprunts = 8;
constexpr int kBesoinSoldes = 12;
// The criteria table moves y by ten lines: a free line, the title, seven rows and a closing free
// line.
constexpr int kBesoinCriteres = 11;
constexpr int kBesoinAnalyse = 5;
constexpr int kBesoinPhrase = 2;

float Points(float critere, float poids) {
  return Stocker(X(critere) * X(poids));
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<const char*> ClesDiagnosticEndettement(float fondsPropres, float decouvert) {
  const Etendu E = X(fondsPropres);
  const Etendu D = X(decouvert);
  // The bands are tested from the highest down, so the first one exceeded is the worst that
  // applies. With E = 100, D = 260 misses 300 but exceeds 250 and is untenable; D = 200 is not
  // above 2 * E and falls to the 1.5 band. When E is negative, any D of zero or more lands in the
  // first band; E and D both zero give no diagnosis.
  if (D > 3 * E) return {"Rapports_CessationDePaiement1", "Rapports_CessationDePaiement2"};
  if (D > 2.5L * E) return {"Rapports_EndettementIntenable"};
  if (D > 2 * E) return {"Rapports_EndettementTresPreoccupant"};
  if (D > 1.5L * E) return {"Rapports_EndettementDangereux"};
  if (D > E) return {"Rapports_EndettementTrèsEleve"};
  if (D > 0.5L * E) return {"Rapports_EndettementRelativementEleve"};
  return {};
}

float DividendeAttendu(int e) {
  const int a = AnneeCourante;
  // The rate is a fraction, as the report multiplies it by 100 to print it: at 0.05, an equity of
  // 1000 gives 50, so an expected dividend of 40 is raised to 50 and one of 60 is kept.
  const float placement = Stocker(X(TAUXDINTERET) * X(CAPITPRO[e][a]));
  return DividendeEspere[e][a] >= placement ? DividendeEspere[e][a] : placement;
}

float DessinerFinancier(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int e, float* hautCadre, bool continu) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  // Takes y back from the page break, so nothing may be drawn at a line computed before the call.
  const auto besoin = [&](int lignes) {
    y = rapport.SautDePage(lignes, canvas, y, imprimante, hautCadre, hl, ux, continu);
  };
  // Any drawer of this signature can be passed; one free line is left after the line it returns.
  const auto sousSection = [&](ConstructeurSection section) {
    y = section(rapport, canvas, uniteX, hauteurLigne, y, imprimante, e, hautCadre, continu) + 1;
  };
  const auto phrase = [&](float colonne, const std::string& texte) {
    canvas.SortieTexte(px(colonne), py(y), texte);
    y += 1;
  };
  const auto montant = [&](float valeur) { return FormaterValeur(rapport.VersMonnaie(valeur), 0); };

  *hautCadre =
      static_cast<float>(DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg("Rapports_RAPPORTFINANCIER")));
  y += 1.5f;

  if (!calculInteretsSimplifies) {
    besoin(TN_FICHIER::kBesoinTresorerie);
    sousSection(DessinerTresorerie);
  }
  if (afficherRapportVariationTresorerie) {
    besoin(TN_FICHIER::kBesoinVariationTresorerie);
    sousSection(DessinerVariationTresorerie);
  }
  besoin(TN_FICHIER::kBesoinEmprunts);
  if (autoriseEmpruntAnnuel) sousSection(DessinerTableauEmprunts);
  besoin(TN_FICHIER::kBesoinSoldes);
  canvas.brosse.style = BROSSE_VIDE;
  y += 1;
  // The balances need the general option, and then either the always-show option or this firm's
  // own flag for the year.
  if (RapportAfficherSIG && (RapportToujoursAfficherSIG || RapportAfficherSIGPourEntreprise[e][a] != 0))
    sousSection(DessinerSIG);

  besoin(afficherNoteSatisfactionActionnaires ? TN_FICHIER::kBesoinCriteres : TN_FICHIER::kBesoinAnalyse);
  canvas.police.style |= STYLE_GRAS;
  canvas.SortieTexte(px(28), py(y), Msg("Rapports_Element_analyse"));
  canvas.police.style = STYLE_AUCUN;
  y += 1;

  // The shareholders judge a year against the one before: nothing to explain in the first year.
  if (afficherSatisfactionDetailleeActionnaires && a > 1) {
    phrase(2, rapport.TexteSatisfactionActionnaires(e));
    phrase(2, LibelleDeuxPoints(Msg("Dividendesverséscetteannée")) + " " + montant(DividendeVerse[e][a]));
    // A score of exactly 0 marks a missed criterion, and each one missed among the five tested
    // here gets its own line.
    if (SatisfActionnairesResMoyen[e][a] == 0) phrase(2, Msg("Rapports_satisfaction_perf_insuffisantes"));
    if (SatisfActionnairesVariationResultat[e][a] == 0)
      phrase(2, Msg("Rapports_satisfaction_perf_progression_resultat"));
    if (SatisfActionnairesDividende[e][a] == 0) phrase(2, Msg("Rapports_satisfaction_perf_dividendes"));
    if (SatisfActionnairesDividEspere[e][a] == 0)
      phrase(2, Msg("Rapports_satisfaction_rentabilite") + " " +
                    Pourcentage(Rapport::TexteReel(Stocker(X(TAUXDINTERET) * 100), 1)));
    if (SatisfActionnairesVariationDivid[e][a] == 0)
      phrase(2, Msg("Rapports_satisfaction_perf_progression_dividendes"));
  }

  if (afficherNoteSatisfactionActionnaires) {
    // Asked again although the heading already asked for it: the sentences above can have used up
    // to seven lines since.
    besoin(TN_FICHIER::kBesoinCriteres);
    y += 1;
    Rapport::EcrireTexte(canvas, px(1), px(65), py(y), Msg("Rapports_satisfaction_titre"), ALIGNEMENT_CENTRE);
    y += 1;
    static constexpr float kColonnes[] = {1, 33, 65};
    DessinerTableau(canvas, y, kColonnes, 0, 2, 1, 6, ux, hl, 2);
    // The first six rows show score times weight, so a score of 1 with a weight of 3 reads 3. The
    // last row is the stored overall mark, which is not added up here.
    const std::pair<const char*, float> criteres[] = {
        {"Rapports_satisfaction_CapaciteGenererBenefices",
         TN_FICHIER::Points(SatisfActionnairesBenef[e][a], PondSatisfActionnairesBenef)},
        {"Rapports_satisfaction_Benefices_compares_concurrents",
         TN_FICHIER::Points(SatisfActionnairesResMoyen[e][a], PondSatisfActionnairesResMoyen)},
        {"Rapports_satisfaction_Progression_des_resultats",
         TN_FICHIER::Points(SatisfActionnairesVariationResultat[e][a],
                            PondSatisfActionnairesVariationResultat)},
        {"Rapports_satisfaction_CapaciteVerserDesDividendes",
         TN_FICHIER::Points(SatisfActionnairesDividende[e][a], PondSatisfActionnairesDividende)},
        {"Rapports_satisfaction_DividendesComparesPlacementSansRisque",
         TN_FICHIER::Points(SatisfActionnairesDividEspere[e][a], PondSatisfActionnairesDividEspere)},
        {"Rapports_satisfaction_ProgressionDividendesVerses",
         TN_FICHIER::Points(SatisfActionnairesVariationDivid[e][a], PondSatisfActionnairesVariationDivid)},
        {"Rapports_satisfaction_NoteSatisfaction", SatisfActionnaires[e][a]},
    };
    for (const auto& [cle, valeur] : criteres) {
      Rapport::EcrireTexte(canvas, px(1), px(33), py(y), Msg(cle), ALIGNEMENT_GAUCHE);
      Rapport::EcrireTexte(canvas, px(33), px(65), py(y), TexteGeneral(valeur), ALIGNEMENT_CENTRE);
      y += 1;
    }
    y += 1;
  }

  // The dividends to come stand with the dividends paid and the shareholders' judgement above them.
  besoin(TN_FICHIER::kBesoinPhrase);
  if (determinationDividendesParDirigeants)
    phrase(2, LibelleDeuxPoints(Msg("Rapports_Lesdividendesesperes")) + " " + montant(DividendeAttendu(e)));
  else
    phrase(2, LibelleDeuxPoints(Msg("Rapports_Lesdividendesquiserontversesen")) + " " +
                  montant(DividendeEspere[e][a]));

  // These two lines serve both the dividend sentence and the debt diagnosis below, which asks for
  // no room itself.
  besoin(TN_FICHIER::kBesoinPhrase);
  if (determinationDividendesParDirigeants)
    if (const auto dividendes = rapport.TexteDividendesReels(e)) phrase(2, *dividendes);

  {
    std::string diagnostic;
    // A loss lowers the own funds: capital 100, retained earnings 20 and a result of -60 leave 60,
    // and an overdraft of 100 then exceeds 1.5 times that, 90, but not twice, 120.
    const float fondsPropres = Stocker(X(CAPITAL[e][a]) + X(REPORT[e][a]) + X(RESULTAT[e][a]));
    for (const char* cle : ClesDiagnosticEndettement(fondsPropres, Decouvert[e][a])) diagnostic += Msg(cle);
    if (!diagnostic.empty()) {
      canvas.police.style |= STYLE_GRAS | STYLE_SOULIGNE;
      phrase(1, diagnostic);
    }
    canvas.police.style = STYLE_AUCUN;
  }

  if (RapportAfficherDecouvertAutorise) {
    besoin(TN_FICHIER::kBesoinPhrase);
    if (EmpruntMax[e][a] > 0)
      phrase(1,
             Msg("Rapports_VotreBanquierVousAccordeUneLigneDeDecouvertDe") + " " + montant(EmpruntMax[e][a]));
  }
  if (RapportInvestissementMaxRD) {
    besoin(TN_FICHIER::kBesoinPhrase);
    phrase(1, rapport.TexteInvestissementMaximum(e));
  }
  // The free line and the sentence take up exactly the two lines asked for.
  if (RESULTATAVANTIS[e][a] < 0) {
    besoin(TN_FICHIER::kBesoinPhrase);
    y += 1;
    phrase(1, Msg("Rapports_DeficitDiffereAnneeProchaine"));
  }

  y += 1;
  *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  return y + 1;
}

}  // namespace tn

/*
 * Writes the short summary of a firm's year: two amounts with optional forecast scores, then a run
 * of sentences that depend on game settings and on the firm's figures. DessinerSynthese keeps y as
 * the current line; ligneMontant leaves it where it is, whereas phrase moves it down, so a skipped
 * sentence leaves no hole. ParcObsolete decides on the last sentence from the machine counts by
 * age.
 */
#include "reports/SectionSynthese.h"

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The whole park is obsolete: machines in the oldest class still in the park (one classical one
// is enough, modern ones count from two) and none younger.
// 0: no sentence; 1: one obsolete machine; 2: several.
int ParcObsolete(int e, int a) {
  // Index 4 is the oldest class and 0 to 3 are the younger ones, where a single machine is enough
  // to return 0.
  const float(&C)[NB_AGES_MACHINE] = MACHINESCLASSIQUESDAGENU[e][a];
  const float(&M)[NB_AGES_MACHINE] = MACHINESMODERNESDAGENU[e][a];
  if (!(C[4] >= 1 || M[4] > 1)) return 0;
  for (int k = 0; k <= 3; ++k)
    if (C[k] > 0 || M[k] > 0) return 0;
  // Both types count together: one classical and one modern machine make 2 and take the plural,
  // although that modern machine alone would not have passed the first test.
  return X(C[4]) + X(M[4]) > 1 ? 2 : 1;
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerSynthese(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                       bool /*imprimante*/, int e, float* hautCadre, bool /*continu*/) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };

  y += 1.5f;
  *hautCadre = static_cast<float>(DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg("Rapports_SYNTHESE")));

  // Two scores stand one above the other: each says which forecast it scores.
  const auto ligneMontant = [&](const std::string& libelle, float montant, const char* cleScore,
                                float score) {
    // Does not move y, because the score shares the line with the amount; the caller spaces the
    // two lines.
    Rapport::EcrireTexte(canvas, px(1), px(15), py(y), libelle, ALIGNEMENT_GAUCHE);
    Rapport::EcrireTexte(canvas, px(26), px(36), py(y), FormaterValeur(rapport.VersMonnaie(montant), 0),
                         ALIGNEMENT_DROITE);
    if (imprimerScorePrevision) {
      Rapport::EcrireTexte(canvas, px(36), px(55), py(y), Msg(cleScore), ALIGNEMENT_DROITE);
      Rapport::EcrireTexte(canvas, px(56), px(66), py(y), Pourcentage(Rapport::TexteEntier(score)),
                           ALIGNEMENT_DROITE);
    }
  };
  y += 2;
  ligneMontant(Msg("Rapports_Previsions_CA"), CA[e][a], "Rapports_Synthese_ScoreCA",
               ValiditeCAPrevisionnel[e][a]);
  y += 1;
  ligneMontant(Msg("Rapports_Previsions_Resultat"), RESULTAT[e][a], "Rapports_Synthese_ScoreResultat",
               ValiditeResultatPrevisionnel[e][a]);
  y += 1.5f;

  const auto phrase = [&](const std::string& texte) {
    canvas.SortieTexte(px(1), py(y), texte);
    y += 1;
  };
  if (afficherSatisfactionDetailleeActionnaires && a >= 2) phrase(rapport.TexteSatisfactionActionnaires(e));
  phrase(Msg("Rapports_RH_ClimatSocialDansEntreprise1") + " " +
         Msg("Rapports_RH_ClimatSocialDansEntreprise2") + " " + TexteAmbiance(Ambiance[e][a]));
  // The text is optional: without one the line is skipped, and it must be tested before it is
  // dereferenced.
  if (determinationDividendesParDirigeants)
    if (const auto dividendes = rapport.TexteDividendesReels(e)) phrase(*dividendes);
  if (RapportInvestissementMaxRD) phrase(rapport.TexteInvestissementMaximum(e));
  // A value of 1 or more means no sentence; 0.95, for instance, brings it.
  if (EffetGreve[e][a] < 1) phrase(Msg("Rapports_synthese_greves_ont_pertube_production"));
  if (const int obsoletes = TN_FICHIER::ParcObsolete(e, a); obsoletes > 0)
    phrase((obsoletes > 1 ? Msg("Rapport_technique_machines_obsoletes")
                          : Msg("Rapport_technique_machine_obsolete")) +
           ".");

  y += 1;
  *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  y += 1;
  return y;
}

}  // namespace tn

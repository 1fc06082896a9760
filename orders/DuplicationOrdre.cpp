#include "orders/DuplicationOrdre.h"

#include <cmath>
#include <string>

#include "model/Availability.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "orders/FeuilleOrdre.h"
#include "orders/FinDeSaisie.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Hands each decision the duplication copies, from firm `s` to firm `c` in year `a`, to `f` as a
// pair (source, target): numbers and texts alike.
template <class F>
void ParcourirOrdresCopies(int s, int c, int a, F&& f) {
  const auto paire = [&](TableauEntrepriseAnnee& t) { f(t[s][a], t[c][a]); };
  if (ProduitADisponible(c)) paire(QPA);
  if (ProduitBDisponible(c)) paire(QPB);
  if (ProduitCDisponible(c)) paire(QPC);
  for (TableauEntrepriseAnnee* t :
       {&PVA, &PVB, &PVC, &PBA, &PBB, &PBC, &QLA, &QLB, &QLC, &EMB, &LIC, &SAL, &RD, &ACHAT_CLA, &ACHAT_MOD})
    paire(*t);
  if (moduleVenteDeMachine) {
    paire(VENTE_CLA);
    paire(VENTE_MOD);
  }
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    f(CHARGEEXCEPTIONNELLEDESCRIPTION[s][a][k], CHARGEEXCEPTIONNELLEDESCRIPTION[c][a][k]);
    f(PRODUITEXCEPTIONNELDESCRIPTION[s][a][k], PRODUITEXCEPTIONNELDESCRIPTION[c][a][k]);
    f(CHARGEEXCEPTIONNELLEMONTANT[s][a][k], CHARGEEXCEPTIONNELLEMONTANT[c][a][k]);
    f(PRODUITEXCEPTIONNELMONTANT[s][a][k], PRODUITEXCEPTIONNELMONTANT[c][a][k]);
  }
  paire(RessourceExceptionnellePropreMontant);
  f(RessourceExceptionnellePropreDescription[s][a], RessourceExceptionnellePropreDescription[c][a]);
  paire(RessourceExceptionnelleDetteMontant);
  f(RessourceExceptionnelleDetteDescription[s][a], RessourceExceptionnelleDetteDescription[c][a]);
  for (TableauEntrepriseAnnee* t :
       {&NombreDeJoursDeGreveSaisi, &CAPREV, &RESPREV, &RapportAfficherSIGPourEntreprise})
    paire(*t);
  f(COMMENTAIRE_PONCTUEL[s][a], COMMENTAIRE_PONCTUEL[c][a]);
  for (TableauEntrepriseAnnee* t : {&LIQUIDER_A, &LIQUIDER_B, &LIQUIDER_C, &DividendeSaisi, &EmpruntAnnuel,
                                    &PlacementTresorerie, &ETUDE_MOTIVATION, &ETUDE_VENTE})
    paire(*t);
}

bool Vide(float v) {
  return v == 0.0f;
}
bool Vide(const std::string& t) {
  return t.empty();
}

}  // namespace TN_FICHIER
}  // namespace

void CopierOrdres(int s, int c, int a) {
  TN_FICHIER::ParcourirOrdresCopies(s, c, a, [](const auto& source, auto& cible) { cible = source; });
}

bool CopieRemplaceFeuille(int s, int c, int a) {
  bool remplace = false;
  TN_FICHIER::ParcourirOrdresCopies(s, c, a, [&](const auto& source, const auto& cible) {
    remplace = remplace || (!TN_FICHIER::Vide(cible) && cible != source);
  });
  return remplace;
}

bool DupliquerOrdres(FeuilleOrdre& feuille, const std::vector<bool>& coches, BoitesDialogue& dialogues) {
  // The copies read the sheet shown from the tables: it is stored for them, through its checks,
  // and given back with every copy made so far when a question cancels the duplication.
  EnregistrementProvisoire provisoire(feuille);
  if (!feuille.EnregistrerFeuilleControlee()) return false;
  const int source = feuille.entrepriseCourante;
  // Another firm's limits may be below the amounts copied: each is brought to its own, and said.
  std::vector<PlafondApplique> plafonds;
  const auto copier = [&](int i) {
    CopierOrdres(source, i, AnneeCourante);
    for (const PlafondApplique& p : PlafonnerFeuille(i, AnneeCourante)) plafonds.push_back(p);
  };
  for (int i = 0; i < NombreEntreprises && i < static_cast<int>(coches.size()); ++i) {
    if (!coches[i] || i == source) continue;
    if (!CopieRemplaceFeuille(source, i, AnneeCourante)) {
      copier(i);
      continue;
    }
    // A sheet already filled is replaced only on the animator's word; the default keeps it.
    switch (dialogues.Question(
        Composer(Msg("Ordre_duplication_remplacer"),
                 {NomEntreprise[i], AnneeCalendaire(AnneeCourante), NomEntreprise[source]}),
        Msg("Ordre_duplication_titre"), Boutons::OuiNonAnnuler, Reponse::Non, Reponse::Annuler,
        Icone::Avertissement)) {
      case Reponse::Oui:
        copier(i);
        break;
      case Reponse::Non:
        break;
      default:
        return false;
    }
  }
  feuille.OrdresModifies = true;
  provisoire.Garder();
  if (!plafonds.empty())
    dialogues.Message(feuille.TextePlafonds(plafonds), Msg("Ordre_duplication_titre"), Icone::Information);
  return true;
}

PlacementDuplication PlacerCasesDuplication(int n, int courante) {
  PlacementDuplication p;
  p.hautCase.fill(-1);
  int k = 0;
  for (int i = 0; i < n && i < NB_ENTREPRISES_MAX; ++i)
    if (i != courante) p.hautCase[i] = 10 + 25 * k++;
  // The slot of the hidden box stays free at the bottom.
  p.hauteurPanneau = 25 * n + 10;
  return p;
}

void OrdresOrdinateur(int e) {
  const int a = AnneeCourante;
  const SerieAnnuelleEntier* vendeurs[3] = {&NA, &NB, &NC};
  float q[3];
  for (int p = 0; p < 3; ++p) q[p] = (*vendeurs[p])[a] > 0 ? Demande[p][a] * MULTIPLICATEURDEMANDE : 0.0f;
  PVA[e][a] = PrixMoyensTheoriques[0][a];
  PVB[e][a] = PrixMoyensTheoriques[1][a];
  PVC[e][a] = PrixMoyensTheoriques[2][a];
  PBA[e][a] = q[0];
  PBB[e][a] = q[1];
  PBC[e][a] = q[2];
  const float capacite = q[0] / QMAXSIM + q[1] / QMAXSIM + q[2] / QMAXSIM;
  const float parc = a > 0 ? PARCMACHINECLASSIQUE[e][a - 1] : 0.0f;
  const float machines = std::trunc(1.0f + capacite - parc);
  ACHAT_CLA[e][a] = machines > 0.0f ? machines : 0.0f;
}

}  // namespace tn

#include "orders/DuplicationOrdre.h"

#include <cmath>

#include "model/Availability.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"

namespace tn {

void CopierOrdres(int s, int c, int a) {
  const auto copier = [&](TableauEntrepriseAnnee& t) { t[c][a] = t[s][a]; };
  if (ProduitADisponible(c)) copier(QPA);
  if (ProduitBDisponible(c)) copier(QPB);
  if (ProduitCDisponible(c)) copier(QPC);
  for (TableauEntrepriseAnnee* t :
       {&PVA, &PVB, &PVC, &PBA, &PBB, &PBC, &QLA, &QLB, &QLC, &EMB, &LIC, &SAL, &RD, &ACHAT_CLA, &ACHAT_MOD})
    copier(*t);
  if (moduleVenteDeMachine) {
    copier(VENTE_CLA);
    copier(VENTE_MOD);
  }
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    CHARGEEXCEPTIONNELLEDESCRIPTION[c][a][k] = CHARGEEXCEPTIONNELLEDESCRIPTION[s][a][k];
    PRODUITEXCEPTIONNELDESCRIPTION[c][a][k] = PRODUITEXCEPTIONNELDESCRIPTION[s][a][k];
    CHARGEEXCEPTIONNELLEMONTANT[c][a][k] = CHARGEEXCEPTIONNELLEMONTANT[s][a][k];
    PRODUITEXCEPTIONNELMONTANT[c][a][k] = PRODUITEXCEPTIONNELMONTANT[s][a][k];
  }
  copier(RessourceExceptionnellePropreMontant);
  RessourceExceptionnellePropreDescription[c][a] = RessourceExceptionnellePropreDescription[s][a];
  copier(RessourceExceptionnelleDetteMontant);
  RessourceExceptionnelleDetteDescription[c][a] = RessourceExceptionnelleDetteDescription[s][a];
  for (TableauEntrepriseAnnee* t :
       {&NombreDeJoursDeGreveSaisi, &CAPREV, &RESPREV, &RapportAfficherSIGPourEntreprise})
    copier(*t);
  COMMENTAIRE_PONCTUEL[c][a] = COMMENTAIRE_PONCTUEL[s][a];
  for (TableauEntrepriseAnnee* t : {&LIQUIDER_A, &LIQUIDER_B, &LIQUIDER_C, &DividendeSaisi, &EmpruntAnnuel,
                                    &PlacementTresorerie, &ETUDE_MOTIVATION, &ETUDE_VENTE})
    copier(*t);
}

bool DupliquerOrdres(FeuilleOrdre& feuille, const std::vector<bool>& coches) {
  if (feuille.validerSaisie && !feuille.validerSaisie()) return false;
  feuille.EnregistrerOrdres();
  const int source = feuille.entrepriseCourante;
  for (int i = 0; i < NombreEntreprises && i < static_cast<int>(coches.size()); ++i)
    if (coches[i] && i != source) CopierOrdres(source, i, AnneeCourante);
  feuille.OrdresModifies = true;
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

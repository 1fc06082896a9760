/*
 * Copies the curves between their file copy and the working series, product by product and year by
 * year. PairesCourbes holds the pointers that tie the two sides together, and every copy goes
 * through it or through one of its pairs.
 */
#include "model/Curves.h"

#include "model/GameData.h"

namespace tn {

const std::array<PaireCourbe, 5>& PairesCourbes() {
  static const std::array<PaireCourbe, 5> paires = {{
      {&PrixMoyensTheoriques, {&PrixMoyensTheoriquesA, &PrixMoyensTheoriquesB, &PrixMoyensTheoriquesC}},
      {&PonderationRigidite, {&PONDRIGA, &PONDRIGB, &PONDRIGC}},
      {&PonderationPrix, {&PONDPXA, &PONDPXB, &PONDPXC}},
      {&PonderationCommunication, {&PONDCOA, &PONDCOB, &PONDCOC}},
      {&PonderationQl, {&PONDQLA, &PONDQLB, &PONDQLC}},
  }};
  return paires;
}

void CopierCourbesFichierVersTravail() {
  // Overwrites all working values: PONDRIGB[3], for example, takes PonderationRigidite[1][3].
  for (const PaireCourbe& paire : PairesCourbes())
    for (int p = 0; p < NB_PRODUITS_MAX; ++p)
      for (int a = 0; a < NB_ANNEES_SLOTS; ++a) (*paire.travail[p])[a] = (*paire.fichier)[p][a];
}

void CopierCourbeTravailVersFichier(const PaireCourbe& paire) {
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) CopierCourbeTravailVersFichier(paire, p);
}

void CopierCourbeTravailVersFichier(const PaireCourbe& paire, int produit) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) (*paire.fichier)[produit][a] = (*paire.travail[produit])[a];
}

}  // namespace tn

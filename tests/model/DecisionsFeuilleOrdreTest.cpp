// The one description of the order sheet's decisions: what each binds, its bounds and its name on
// every road, as the game files, the form and the web service know them.

#include "model/DecisionsFeuilleOrdre.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tn {
namespace {
namespace TN_FICHIER {

struct DecisionAttendue {
  const TableauEntrepriseAnnee* table;
  const char* libelle;
  const char* champ;
  const char* nomWeb;
  bool entier;
  double min;
  int fleches;
  bool monnaie;
};

TEST(DecisionsFeuilleOrdre, EachDecisionHasItsNamesKindAndBounds) {
  const DecisionAttendue attendus[] = {
      {&LIC, "Licenciement", "EditLIC", "LIC", true, 0.0, 10000, false},
      {&EMB, "Embauches", "EditEMB", "EMB", true, 0.0, 10000, false},
      {&SAL, "Salaire mensuel", "EditSAL", "SAL", false, 0.0, 30000, true},
      {&ACHAT_CLA, "Nombre d'unite de production classiques", "EditSIM", "ACHAT_CLA", true, 0.0, 100, false},
      {&VENTE_MOD, "Nombre de machines modernes a revendre", "EditVENTEMODERNE", "VENTE_MOD", true, 0.0, 100,
       false},
      {&PVC, "Prix de vente de C", "EditPVC", "PVC", false, 0.0, 0, true},
      {&PrimeAnnuelleSaisie, "PrimeAnnuelle", "EditPrimeAnnuelle", "PrimeAnnuelleSaisie", false, 0.0, 30000,
       true},
      // The forecasts' file labels are crosswise; only the result's forecast may be below 0.
      {&RESPREV, "CA Previsionnel", "EditResultatPrevisionnel", "RESPREV", false, -2147483648.0, 0, true},
      {&CAPREV, "Resultat Previsionnel", "EditCAPrevisionnel", "CAPREV", false, 0.0, 0, true},
      {&NombreDeJoursDeGreveSaisi, "Nombre De Jours De Greve Saisi", "EditNombreDeJoursDeGreve", "", true,
       0.0, 0, false},
      {&RapportAfficherSIGPourEntreprise, "RapportAfficherSIGPourEntreprise", "CBSIG", "", false, 0.0, 0,
       false},
      {&ETUDE_VENTE, "EtudeVentes", "CBEtudeVente", "ETUDE_VENTE", false, 0.0, 0, false},
  };
  for (const DecisionAttendue& a : attendus) {
    SCOPED_TRACE(a.champ);
    const DecisionFeuilleOrdre* d = DecisionDeLaTable(a.table);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DecisionDuChamp(a.champ), d);
    EXPECT_EQ(d->libelle, a.libelle);
    EXPECT_EQ(d->nomWeb, a.nomWeb);
    EXPECT_EQ(d->entier, a.entier);
    EXPECT_EQ(d->Limites().min, a.min);
    EXPECT_EQ(d->Limites().max, 2147483647.0);
    EXPECT_EQ(d->Limites().plusPetite, 0.01);
    EXPECT_EQ(d->maximumFleches, a.fleches);
    EXPECT_EQ(d->Monnaie(), a.monnaie);
  }
}

// A name finds one decision on each road, and each decision binds a table of its own.
TEST(DecisionsFeuilleOrdre, NoNameOrTableTwice) {
  std::set<std::string_view> libelles, champs, nomsWeb;
  std::set<const TableauEntrepriseAnnee*> tables;
  int surLeSite = 0;
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE) {
    SCOPED_TRACE(std::string(d.champ));
    EXPECT_TRUE(libelles.insert(d.libelle).second);
    EXPECT_TRUE(champs.insert(d.champ).second);
    EXPECT_TRUE(tables.insert(d.table).second);
    if (d.nomWeb.empty()) continue;
    ++surLeSite;
    EXPECT_TRUE(nomsWeb.insert(d.nomWeb).second);
  }
  EXPECT_EQ(DECISIONS_FEUILLE_ORDRE.size(), 33u);
  EXPECT_EQ(surLeSite, 31);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The choices of the order-sheet print options: the opening state, the print types and the zones,
// the coupled ranges, and the copy into the print settings (years to indices, copies).

#include "orders/ImpressionOrdre.h"

#include <gtest/gtest.h>

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class ChoixImpression : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 6;
    NombreAnnees = 5;
    AnneeInitiale = 2015;
    AnneeCourante = 3;
  }
};

TEST_F(ChoixImpression, OpensBlankWithYearAndRemindersUprightOneCopyCurrentYearToTheLastFirm) {
  const ImpressionOrdre c(2);
  EXPECT_EQ(c.type, TypeImpressionOrdre::ViergeAnneeRappels);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) {
    const auto z = static_cast<ZoneImpression>(k);
    EXPECT_EQ(ZoneDe(c.zones, z), z != ZoneImpression::Saisie) << k;
  }
  EXPECT_TRUE(c.vertical);
  EXPECT_EQ(c.nombre, "1");
  EXPECT_EQ(c.entrepriseDebut, 2);
  EXPECT_EQ(c.entrepriseFin, 6);
  EXPECT_EQ(c.anneeDebut, 2017);
  EXPECT_EQ(c.anneeFin, 2017);
}

// Typed bounds keep the limits the arrows keep, the other end following (the game has 6 firms,
// years 2015 to 2019).
TEST_F(ChoixImpression, TypedBoundsStayWithinTheGameAndInOrder) {
  ImpressionOrdre c(2, 3);
  EXPECT_EQ(c.entrepriseFin, 3) << "a proposed last firm stands";
  c.SaisirEntrepriseDebut(5);
  EXPECT_EQ(c.entrepriseDebut, 5);
  EXPECT_EQ(c.entrepriseFin, 5);
  c.SaisirEntrepriseFin(40);
  EXPECT_EQ(c.entrepriseFin, 6);
  c.SaisirEntrepriseFin(0);
  EXPECT_EQ(c.entrepriseFin, 1);
  EXPECT_EQ(c.entrepriseDebut, 1);
  c.SaisirAnneeFin(2030);
  EXPECT_EQ(c.anneeFin, 2019);
  c.SaisirAnneeDebut(1999);
  EXPECT_EQ(c.anneeDebut, 2015);
  c.SaisirAnneeDebut(2018);
  EXPECT_EQ(c.anneeFin, 2019);
  c.SaisirAnneeFin(2016);
  EXPECT_EQ(c.anneeDebut, 2016);
  EXPECT_EQ(ImpressionOrdre(4, 2).entrepriseFin, 4) << "never before the first";
}

TEST_F(ChoixImpression, EachTypeTicksItsZonesAndTheCustomOneChangesNone) {
  ImpressionOrdre c(1);
  c.ChoisirType(TypeImpressionOrdre::Vierge);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) {
    const auto z = static_cast<ZoneImpression>(k);
    EXPECT_EQ(ZoneDe(c.zones, z), z == ZoneImpression::PrevisionsChiffrees) << k;
  }
  c.ChoisirType(TypeImpressionOrdre::ViergeAvecAnnee);
  EXPECT_TRUE(c.zones.imprimeAnneeCourante && c.zones.imprimePrevisionsChiffrees);
  EXPECT_FALSE(c.zones.imprimeNom || c.zones.imprimeRappel || c.zones.imprimeSaisie);
  c.ChoisirType(TypeImpressionOrdre::AvecOrdre);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) EXPECT_TRUE(ZoneDe(c.zones, static_cast<ZoneImpression>(k)));
  c.ChoisirType(TypeImpressionOrdre::Personnalise);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) EXPECT_TRUE(ZoneDe(c.zones, static_cast<ZoneImpression>(k)));
}

TEST_F(ChoixImpression, UntickingAZoneSelectsTheCustomTypeAndKeepsTheOthers) {
  ImpressionOrdre c(1);
  c.ChoisirType(TypeImpressionOrdre::AvecOrdre);
  c.CocherZone(ZoneImpression::Nom, false);
  EXPECT_EQ(c.type, TypeImpressionOrdre::Personnalise);
  EXPECT_FALSE(c.zones.imprimeNom);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) {
    if (static_cast<ZoneImpression>(k) != ZoneImpression::Nom) {
      EXPECT_TRUE(ZoneDe(c.zones, static_cast<ZoneImpression>(k))) << k;
    }
  }
}

TEST_F(ChoixImpression, RangesStayInOrderAndWithinTheGame) {
  ImpressionOrdre c(3);
  // The last firm: up to the game's firms even though the arrows go to 10, down to the first.
  c.PasEntrepriseFin(+1);
  EXPECT_EQ(c.entrepriseFin, 6);
  for (int k = 0; k < 5; ++k) c.PasEntrepriseFin(-1);
  EXPECT_EQ(c.entrepriseFin, 3);
  // The first firm never passes the last, nor goes below 1.
  c.PasEntrepriseDebut(+1);
  EXPECT_EQ(c.entrepriseDebut, 3);
  for (int k = 0; k < 5; ++k) c.PasEntrepriseDebut(-1);
  EXPECT_EQ(c.entrepriseDebut, 1);
  // Years: the first is pulled back to the last, the last raised back to the first, both within
  // the game's calendar years.
  c.PasAnneeDebut(+1);
  EXPECT_EQ(c.anneeDebut, 2017);
  c.PasAnneeFin(+1);
  c.PasAnneeFin(+1);
  c.PasAnneeFin(+1);
  EXPECT_EQ(c.anneeFin, 2019);
  c.PasAnneeDebut(-1);
  c.PasAnneeDebut(-1);
  c.PasAnneeDebut(-1);
  EXPECT_EQ(c.anneeDebut, 2015);
  c.PasAnneeDebut(+1);
  for (int k = 0; k < 6; ++k) c.PasAnneeFin(-1);
  EXPECT_EQ(c.anneeFin, 2016);
}

TEST_F(ChoixImpression, TheCopyGivesYearIndicesAndOneCopyForAnEmptyField) {
  ImpressionOrdre c(1);
  c.anneeDebut = 2016;
  c.anneeFin = 2017;
  c.vertical = false;
  struct Cas {
    const char* nombre;
    int copies;
  };
  for (const Cas& cas : {Cas{"", 1}, Cas{"0", 0}, Cas{"250", 250}, Cas{"99999999999", 1}}) {
    SCOPED_TRACE(cas.nombre);
    c.SaisirNombre(cas.nombre);
    ReglagesImpressionOrdre r;
    r.entrepriseDebutDefaut = 4;
    c.Copier(r);
    EXPECT_EQ(r.imprimeNombre, cas.copies);
    EXPECT_EQ(r.imprimeAnneeDebut, 2);
    EXPECT_EQ(r.imprimeAnneeFin, 3);
    EXPECT_EQ(r.imprimeEntrepriseDebut, 1);
    EXPECT_EQ(r.imprimeEntrepriseFin, 6);
    EXPECT_FALSE(r.imprimeVertical);
    EXPECT_EQ(r.entrepriseDebutDefaut, 4) << "the proposal is the caller's";
  }
}

TEST_F(ChoixImpression, TheResearchMaximumIsTheGamesBudgetWhenItSetsOne) {
  RECHPRODB = 100.0f;
  RECHPRODC = 300.0f;
  NombreProduits = 3;
  MontantRDMaxAnnuel = 0.0;
  EXPECT_EQ(InvestissementRDMaximumAutorise(), 0.0f);
  MontantRDMaxAnnuel = 420.0;
  EXPECT_EQ(InvestissementRDMaximumAutorise(), 420.0f);
  MontantRDMaxAnnuel = -1.0;  // none: half the larger threshold
  EXPECT_EQ(InvestissementRDMaximumAutorise(), 150.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

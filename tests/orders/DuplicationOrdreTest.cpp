// The copy of a sheet to other firms, the placing of the firms' boxes, and the computer-made
// orders, on the decision tables of the current year.

#include "orders/DuplicationOrdre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class Duplication : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeCourante = 2;
    RECHPRODB = 100.0f;
    RECHPRODC = 100.0f;
    for (int e = 0; e < 4; ++e) BUDGETRECHERCHECUMULE[e][1] = 500.0f;
  }
  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(Duplication, BoxesOfTheOtherFirmsFollowOneAnotherAndThePanelKeepsTheHiddenSlot) {
  const PlacementDuplication p = PlacerCasesDuplication(4, 1);
  EXPECT_EQ(p.hautCase[0], 10);
  EXPECT_EQ(p.hautCase[1], -1);
  EXPECT_EQ(p.hautCase[2], 35);
  EXPECT_EQ(p.hautCase[3], 60);
  EXPECT_EQ(p.hauteurPanneau, 110);
}

TEST_F(Duplication, AFirmWithoutProductCKeepsItsQuantityButGetsItsPriceAndBudgets) {
  const int a = AnneeCourante;
  BUDGETRECHERCHECUMULE[2][1] = 150.0f;  // B open, C not
  QPC[0][a] = 70.0f;
  PVC[0][a] = 90.0f;
  PBC[0][a] = 11.0f;
  QLC[0][a] = 12.0f;
  QPA[0][a] = 5.0f;
  QPC[2][a] = 3.0f;
  PrimeAnnuelleSaisie[0][a] = 9.0f;
  PrimeAnnuelleSaisie[2][a] = 4.0f;
  COMMENTAIRE_PONCTUEL[0][a] = "grève";
  CHARGEEXCEPTIONNELLEDESCRIPTION[0][a][2] = "amende";
  CHARGEEXCEPTIONNELLEMONTANT[0][a][2] = 250.0f;
  CopierOrdres(0, 2, a);
  EXPECT_EQ(QPC[2][a], 3.0f);
  EXPECT_EQ(QPA[2][a], 5.0f);
  EXPECT_EQ(PVC[2][a], 90.0f);
  EXPECT_EQ(PBC[2][a], 11.0f);
  EXPECT_EQ(QLC[2][a], 12.0f);
  EXPECT_EQ(PrimeAnnuelleSaisie[2][a], 4.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[2][a], "grève");
  EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[2][a][2], "amende");
  EXPECT_EQ(CHARGEEXCEPTIONNELLEMONTANT[2][a][2], 250.0f);
}

TEST_F(Duplication, MachineSalesGoOnlyWithTheMachineSaleModule) {
  const int a = AnneeCourante;
  VENTE_CLA[0][a] = 2.0f;
  moduleVenteDeMachine = 0;
  CopierOrdres(0, 1, a);
  EXPECT_EQ(VENTE_CLA[1][a], 0.0f);
  moduleVenteDeMachine = 1;
  CopierOrdres(0, 1, a);
  EXPECT_EQ(VENTE_CLA[1][a], 2.0f);
}

TEST_F(Duplication, NoFirmTickedStoresTheSheetAndSetsTheFlagAndCopiesNothing) {
  FeuilleOrdre feuille(services.monnaies);
  feuille.FormShow();
  feuille.Saisir("EditPVA", "77");
  DupliquerOrdres(feuille, std::vector<bool>(4, false), dialogues);
  EXPECT_TRUE(feuille.OrdresModifies);
  EXPECT_NE(PVA[0][AnneeCourante], 0.0f);
  EXPECT_EQ(PVA[1][AnneeCourante], 0.0f);
}

TEST_F(Duplication, ARefusedSheetIsNeitherStoredNorCopied) {
  FeuilleOrdre feuille(services.monnaies);
  feuille.FormShow();
  feuille.Saisir("EditPVA", "77");
  feuille.validerSaisie = [] { return false; };
  EXPECT_FALSE(DupliquerOrdres(feuille, {false, true, true, true}, dialogues));
  for (int e = 0; e < 4; ++e) EXPECT_EQ(PVA[e][AnneeCourante], 0.0f);
}

// A loan copied past the maximum of the firm that receives it is brought to that firm's maximum
// (none, or a smaller one), and said once the copies are made; a firm whose maximum holds it keeps it.
TEST_F(Duplication, ALoanCopiedPastAFirmsMaximumIsBroughtToItAndSaid) {
  const int a = AnneeCourante;
  NomEntreprise[1] = "Beta";
  NomEntreprise[2] = "Gamma";
  NomEntreprise[3] = "Delta";
  EmpruntMax[0][a - 1] = 5000.0f;
  EmpruntMax[1][a - 1] = 0.0f;
  EmpruntMax[2][a - 1] = 1466.7f;
  EmpruntMax[3][a - 1] = 9000.0f;
  EmpruntAnnuel[0][a] = 4000.0f;
  FeuilleOrdre feuille(services.monnaies);
  feuille.FormShow();
  feuille.Saisir("EditPVA", "77");
  ASSERT_TRUE(DupliquerOrdres(feuille, {false, true, true, true}, dialogues));
  EXPECT_EQ(EmpruntAnnuel[1][a], 0.0f);
  EXPECT_EQ(EmpruntAnnuel[2][a], 1466.0f);
  EXPECT_EQ(EmpruntAnnuel[3][a], 4000.0f);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  const std::string& dit = dialogues.demandes[0].texte;
  EXPECT_FALSE(dialogues.demandes[0].question);
  EXPECT_NE(dit.find("Beta"), std::string::npos) << dit;
  EXPECT_NE(dit.find("Gamma"), std::string::npos) << dit;
  EXPECT_EQ(dit.find("Delta"), std::string::npos) << dit;
  EXPECT_NE(dit.find("1466"), std::string::npos) << dit;
}

// A ticked firm whose sheet is already filled is asked about, by name; the default keeps its
// sheet, « Oui » replaces it. An empty sheet, or one the copy leaves as it is, is not asked about.
TEST_F(Duplication, ASheetAlreadyFilledIsReplacedOnlyOnTheAnimatorsWord) {
  const int a = AnneeCourante;
  NomEntreprise[0] = "Lumière";
  NomEntreprise[1] = "Océan";
  NomEntreprise[2] = "Terre";
  NomEntreprise[3] = "Vent";
  PVA[1][a] = 60.0f;                     // Océan's sheet is filled
  COMMENTAIRE_PONCTUEL[2][a] = "grève";  // so is Terre's, by a text
  PVA[3][a] = 0.0f;                      // Vent's is empty
  for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
    SCOPED_TRACE(reponse == Reponse::Oui ? "yes" : "default");
    PVA[1][a] = 60.0f;
    COMMENTAIRE_PONCTUEL[2][a] = "grève";
    dialogues.demandes.clear();
    if (reponse == Reponse::Oui) dialogues.Repondre({Reponse::Oui, Reponse::Oui});
    FeuilleOrdre feuille(services.monnaies);
    feuille.FormShow();
    feuille.Saisir("EditPVA", "77");
    ASSERT_TRUE(DupliquerOrdres(feuille, {false, true, true, true}, dialogues));
    ASSERT_EQ(dialogues.demandes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const auto& question = dialogues.demandes[static_cast<std::size_t>(i)];
      EXPECT_TRUE(question.question);
      EXPECT_EQ(question.parDefaut, Reponse::Non);
      EXPECT_EQ(question.texte, Composer(Msg("Ordre_duplication_remplacer"),
                                         {NomEntreprise[i + 1], AnneeCalendaire(a), "Lumière"}));
    }
    const bool remplacees = reponse == Reponse::Oui;
    EXPECT_EQ(PVA[1][a], remplacees ? 77.0f : 60.0f);
    EXPECT_EQ(COMMENTAIRE_PONCTUEL[2][a], remplacees ? "" : "grève");
    EXPECT_EQ(PVA[3][a], 77.0f) << "an empty sheet is filled without a question";
  }
  // Copied again: the sheets now hold what the copy brings, and nothing is asked.
  dialogues.demandes.clear();
  FeuilleOrdre feuille(services.monnaies);
  feuille.FormShow();
  ASSERT_TRUE(DupliquerOrdres(feuille, {false, true, true, true}, dialogues));
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(Duplication, ComputerOrdersInAYearNeverComputed) {
  const int a = AnneeCourante;
  PrixMoyensTheoriques[0][a] = 10.0f;
  PrixMoyensTheoriques[1][a] = 20.0f;
  PrixMoyensTheoriques[2][a] = 30.0f;
  Demande[0][a] = 1000.0f;
  QMAXSIM = 300.0f;
  PBA[0][a] = 5.0f;
  PARCMACHINECLASSIQUE[0][a - 1] = 0.0f;
  PARCMACHINECLASSIQUE[1][a - 1] = 3.0f;
  OrdresOrdinateur(0);
  OrdresOrdinateur(1);
  EXPECT_EQ(PVA[0][a], 10.0f);
  EXPECT_EQ(PVB[0][a], 20.0f);
  EXPECT_EQ(PVC[0][a], 30.0f);
  EXPECT_EQ(PBA[0][a], 0.0f);
  EXPECT_EQ(ACHAT_CLA[0][a], 1.0f);
  EXPECT_EQ(ACHAT_CLA[1][a], 0.0f);
}

TEST_F(Duplication, ComputerOrdersBuyTheMachinesTheDemandNeeds) {
  const int a = AnneeCourante;
  NA[a] = 4;
  Demande[0][a] = 10.0f;
  MULTIPLICATEURDEMANDE = 100.0f;
  QMAXSIM = 300.0f;
  PARCMACHINECLASSIQUE[0][a - 1] = 2.0f;
  OrdresOrdinateur(0);
  EXPECT_EQ(PBA[0][a], 1000.0f);
  EXPECT_EQ(ACHAT_CLA[0][a], 2.0f);  // 1 + 3.33 - 2, cut
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The checks of a sheet before it is stored, driven through the scripted message boxes and alert:
// each case starts from a sheet that passes every check, changes what it needs, answers the
// questions in order and looks at the verdict, the boxes shown, the corrections and the field the
// animator is sent to.

#include "orders/ValiderSaisie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "orders/ControlesOrdre.h"
#include "orders/FeuilleOrdre.h"
#include "orders/FormatsOrdre.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class Validation : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeCourante = 2;
    webIdPartie = -1;
    moduleVenteDeMachine = 1;
    determinationDividendesParDirigeants = 1;
    salaireMin = 1000.0f;
    MontantRDMaxAnnuel = 500.0;
    RATIODIVIDENDES = 0.5f;
    AlerteChargeProduitExceptionnelActive = 1;  // as every new game and load sets it
    const int e = 0, p = 1;
    NOMBREDOUVRIER[e][p] = 10.0f;
    PARCMACHINECLASSIQUE[e][p] = 10.0f;
    MACHINESCLASSIQUESDAGENU[e][p][4] = 4.0f;
    PARCMACHINEMODERNE[e][p] = 3.0f;
    MACHINESMODERNESDAGENU[e][p][4] = 1.0f;
    CAPFIRAISONNABLE[e][p] = 100000.0f;
    DividendeEspere[e][p] = 100.0f;  // 200 at the payout ratio
    EmpruntMax[e][p] = 1234.6f;
    BANQUE[e][p] = 5000.0f;
    feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
    feuille->FormShow();
    feuille->Saisir("EditSAL", "1000");
  }

  bool Valider() {
    const InterlocuteurSaisie avec{dialogues,
                                   [this](const std::string& message, const std::string& titre) {
                                     alertes.push_back(titre + "|" + message);
                                     return reponseAlerte;
                                   },
                                   [this](std::string_view onglet, std::string_view champ) {
                                     montre.push_back(std::string(onglet) + "/" + std::string(champ) +
                                                      (dialogues.demandes.empty() ? " before" : ""));
                                   }};
    return ValiderSaisie(*feuille, services.monnaies, avec);
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  std::unique_ptr<FeuilleOrdre> feuille;
  ReponseAlerte reponseAlerte;
  std::vector<std::string> alertes;
  std::vector<std::string> montre;
};

// Every box of the checks names in its title the firm whose sheet it is about, on one line, and the
// year: a reader hears whose figures are refused or questioned, and the alert of exceptional amounts
// says it too.
TEST_F(Validation, EveryBoxOfTheChecksNamesTheFirmAndTheYearInItsTitle) {
  NomEntreprise[0] = "Alpha\nBeta";
  feuille->FormShow();
  feuille->Saisir("EditSAL", "1000");
  feuille->Saisir("EditLIC", "11");
  EXPECT_FALSE(Valider());
  feuille->Saisir("EditLIC", "0");
  feuille->Saisir("EditCEMontant1", "10");
  reponseAlerte = {Reponse::Non, false};
  EXPECT_FALSE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  ASSERT_EQ(alertes.size(), 1u);
  for (const std::string& titre : {dialogues.demandes[0].titre, alertes[0].substr(0, alertes[0].find('|'))}) {
    SCOPED_TRACE(titre);
    EXPECT_NE(titre.find("Alpha Beta"), std::string::npos);
    EXPECT_NE(titre.find(feuille->Texte("LEntreprise")), std::string::npos);
    EXPECT_NE(titre.find(feuille->Texte("LAnnee")), std::string::npos);
    EXPECT_EQ(titre.find('\n'), std::string::npos);
  }
  EXPECT_EQ(dialogues.demandes[0].titre.rfind(Msg("Ordre_Lic_inf_nb_ouvrier_debut_annee_titre"), 0), 0u);
}

// The question of investments beyond the financing capacity gives both amounts it compares.
TEST_F(Validation, TheCapacityQuestionGivesTheInvestmentsAndTheCapacity) {
  CAPFIRAISONNABLE[0][1] = 400.0f;
  feuille->Saisir("EditRECH", "401");
  dialogues.Repondre({Reponse::Non});
  EXPECT_FALSE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  const std::string& texte = dialogues.demandes[0].texte;
  EXPECT_NE(texte.find(FormaterMontant(401.0f)), std::string::npos) << texte;
  EXPECT_NE(texte.find(FormaterMontant(400.0f)), std::string::npos) << texte;
  EXPECT_EQ(texte.find('%'), std::string::npos) << texte;
}

TEST_F(Validation, TheSheetOfTheFixturePassesSilently) {
  EXPECT_TRUE(Valider());
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_TRUE(montre.empty());
}

struct Cas {
  const char* nom;
  std::function<void(FeuilleOrdre&)> preparer;
  std::vector<Reponse> reponses;
  bool accepte;
  int boites;              // message boxes and questions shown
  const char* montre;      // "" when the animator is not sent to a field
  const char* champ = "";  // a field whose text the case checks afterwards
  const char* texte = "";
};

void Champ(FeuilleOrdre& f, const char* nom, const char* texte) {
  f.Saisir(nom, texte);
}

// clang-format off
const Cas kCas[] = {
    {"LayOffsEqualToTheWorkforcePass", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "10"); Champ(f, "EditEMB", "1"); }, {}, true, 0, ""},
    {"OneLayOffMoreIsRefusedBeforeItsMessage", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "11"); }, {}, false, 1, "Tab1/EditLIC before"},
    {"NoWorkersLeftAndANoughtWageAsksAndYesWritesTheMinimum", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "10"); Champ(f, "EditSAL", "0"); }, {Reponse::Oui}, true, 1, "Tab1/EditSAL before", "EditSAL", "1000"},
    {"NoWorkersLeftAndTheMinimumWagePass", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "10"); }, {}, true, 0, ""},
    {"NoWorkersLeftAndNoRefuses", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "10"); Champ(f, "EditSAL", "1500"); }, {Reponse::Non}, false, 1, "Tab1/EditSAL before", "EditSAL", "1500"},
    {"SellingTheMachinesThatStayPasses", [](FeuilleOrdre& f) { Champ(f, "EditVENTECLASSIQUE", "6"); Champ(f, "EditVENTEMODERNE", "2"); }, {}, true, 0, ""},
    // The sheet caps a sale typed beyond its reminder; the check reads the tables themselves.
    {"SellingOneClassicalMachineMoreIsRefused", [](FeuilleOrdre& f) { MACHINESCLASSIQUESDAGENU[0][1][4] = 5.0f; Champ(f, "EditVENTECLASSIQUE", "6"); }, {}, false, 1, "Tab1/EditVENTECLASSIQUE"},
    {"SellingOneModernMachineMoreIsRefused", [](FeuilleOrdre& f) { MACHINESMODERNESDAGENU[0][1][4] = 2.0f; Champ(f, "EditVENTEMODERNE", "2"); }, {}, false, 1, "Tab1/EditVENTEMODERNE"},
    {"WithoutMachineSalesNoSaleIsChecked", [](FeuilleOrdre& f) { MACHINESCLASSIQUESDAGENU[0][1][4] = 10.0f; Champ(f, "EditVENTECLASSIQUE", "6"); moduleVenteDeMachine = 0; }, {}, true, 0, ""},
    {"AWageOneBelowTheMinimumAsksAndYesGoesBack", [](FeuilleOrdre& f) { Champ(f, "EditSAL", "999"); }, {Reponse::Oui}, false, 1, "Tab1/EditSAL", "EditSAL", "999"},
    {"NoThenNoKeepsTheLowWage", [](FeuilleOrdre& f) { Champ(f, "EditSAL", "999"); }, {Reponse::Non, Reponse::Non}, true, 2, "", "EditSAL", "999"},
    {"NoThenYesWritesTheMinimum", [](FeuilleOrdre& f) { Champ(f, "EditSAL", "999"); }, {Reponse::Non, Reponse::Oui}, true, 2, "", "EditSAL", "1000"},
    {"AMinimumOf1234Point4Lets1234Pass", [](FeuilleOrdre& f) { salaireMin = 1234.4f; Champ(f, "EditSAL", "1234"); }, {}, true, 0, ""},
    {"AMinimumOf1234Point6Asks", [](FeuilleOrdre& f) { salaireMin = 1234.6f; Champ(f, "EditSAL", "1234"); }, {Reponse::Oui}, false, 1, "Tab1/EditSAL"},
    {"ResearchAtTheLimitPasses", [](FeuilleOrdre& f) { Champ(f, "EditRECH", "500"); }, {}, true, 0, ""},
    {"ResearchOneAboveAsksAndEnterRefuses", [](FeuilleOrdre& f) { Champ(f, "EditRECH", "501"); }, {}, false, 1, "Tab1/EditRECH"},
    {"ResearchOneAboveAcceptedByYes", [](FeuilleOrdre& f) { Champ(f, "EditRECH", "501"); }, {Reponse::Oui}, true, 1, ""},
    {"WithoutABudgetHalfTheThresholdIsTheLimit", [](FeuilleOrdre& f) { MontantRDMaxAnnuel = -1.0; NombreProduits = 2; RECHPRODB = 800.0f; Champ(f, "EditRECH", "401"); }, {}, false, 1, "Tab1/EditRECH"},
    {"InvestmentsAtTheCapacityPass", [](FeuilleOrdre& f) { CAPFIRAISONNABLE[0][1] = 400.0f; Champ(f, "EditRECH", "400"); }, {}, true, 0, ""},
    {"InvestmentsAboveTheCapacityAskAndNoGoesToTheMachines", [](FeuilleOrdre& f) { CAPFIRAISONNABLE[0][1] = 400.0f; Champ(f, "EditRECH", "401"); }, {Reponse::Non}, false, 1, "Tab1/EditSIM"},
    {"OneStrikeDayAsks", [](FeuilleOrdre& f) { Champ(f, "EditNombreDeJoursDeGreve", "1"); }, {Reponse::Non}, false, 1, "TabVariablesAnimateur/EditNombreDeJoursDeGreve"},
    {"ADividendAboveTheLimitIsCutToIt", [](FeuilleOrdre& f) { Champ(f, "EditDividendeSaisi", "201"); }, {}, false, 1, "Tab1/EditDividendeSaisi", "EditDividendeSaisi", "200"},
    {"ANegativeDividendIsRefused", [](FeuilleOrdre& f) { Champ(f, "EditDividendeSaisi", "-5"); }, {}, false, 1, "Tab1/EditDividendeSaisi", "EditDividendeSaisi", "-5"},
    {"ANegativeQuantityIsRefusedBeforeTheLayOffs", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "11"); Champ(f, "EditQPA", "-100"); }, {}, false, 1, "Tab1/EditQPA"},
    {"ANegativeResultForecastPasses", [](FeuilleOrdre& f) { Champ(f, "EditResultatPrevisionnel", "-300"); }, {}, true, 0, ""},
    {"AWebGameStillRefusesANegativeStrike", [](FeuilleOrdre& f) { Champ(f, "EditNombreDeJoursDeGreve", "-2"); ModuleWeb = 1; webIdPartie = 7; }, {}, false, 1, "TabVariablesAnimateur/EditNombreDeJoursDeGreve"},
    {"ADividendFixedByTheRatioIsNotChecked", [](FeuilleOrdre& f) { determinationDividendesParDirigeants = 0; Champ(f, "EditDividendeSaisi", "9999"); }, {}, true, 0, ""},
    {"ALoanAbove1234Point6IsCutTo1234", [](FeuilleOrdre& f) { Champ(f, "EditEmpruntAnnuel", "1235"); }, {}, false, 1, "Tab1/EditEmpruntAnnuel", "EditEmpruntAnnuel", "1234"},
    {"ALoanOf1234Passes", [](FeuilleOrdre& f) { Champ(f, "EditEmpruntAnnuel", "1234"); }, {}, true, 0, ""},
    {"APlacementAboveTheCashIsCut", [](FeuilleOrdre& f) { Champ(f, "EditPlacementTresorerie", "5001"); }, {}, false, 1, "Tab1/EditPlacementTresorerie", "EditPlacementTresorerie", "5000"},
    // Without cash or borrowing capacity the field is closed at 0, which passes: no negative limit is written into it.
    {"AnOverdraftLeavesThePlacementAt0", [](FeuilleOrdre& f) { BANQUE[0][1] = -200.0f; Champ(f, "EditPlacementTresorerie", "0"); }, {}, true, 0, "", "EditPlacementTresorerie", "0"},
    {"ANegativeCapacityLeavesTheLoanAt0", [](FeuilleOrdre& f) { EmpruntMax[0][1] = -50.0f; Champ(f, "EditEmpruntAnnuel", "0"); }, {}, true, 0, "", "EditEmpruntAnnuel", "0"},
    {"TheFirstRefusalStopsTheSequence", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "11"); Champ(f, "EditEmpruntAnnuel", "9999"); }, {}, false, 1, "Tab1/EditLIC before", "EditEmpruntAnnuel", "9999"},
    {"AWebGameSkipsTheFirstSevenChecks", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "11"); Champ(f, "EditSAL", "1"); Champ(f, "EditRECH", "9999"); ModuleWeb = 1; webIdPartie = 7; }, {}, true, 0, ""},
    {"AWebGameStillChecksTheLoan", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "11"); Champ(f, "EditEmpruntAnnuel", "9999"); ModuleWeb = 1; webIdPartie = 7; }, {}, false, 1, "Tab1/EditEmpruntAnnuel"},
    {"TheCapacityIsNeverCheckedInYear1", [](FeuilleOrdre& f) { AnneeCourante = 1; NOMBREDOUVRIER[0][0] = 10.0f; CAPFIRAISONNABLE[0][0] = 0.0f; EmpruntMax[0][0] = 1e6f; BANQUE[0][0] = 1e6f; DividendeEspere[0][0] = 1e6f; Champ(f, "EditRECH", "100"); }, {}, true, 0, ""},
};
// clang-format on

class CasDeValidation : public Validation, public ::testing::WithParamInterface<Cas> {};

TEST_P(CasDeValidation, GivesItsVerdictAfterItsQuestions) {
  const Cas& c = GetParam();
  c.preparer(*feuille);
  for (Reponse r : c.reponses) dialogues.Repondre({r});
  EXPECT_EQ(Valider(), c.accepte);
  EXPECT_EQ(static_cast<int>(dialogues.demandes.size()), c.boites);
  if (std::string(c.montre).empty())
    EXPECT_TRUE(montre.empty());
  else
    EXPECT_EQ(montre, std::vector<std::string>{c.montre});
  if (*c.champ) {
    EXPECT_EQ(feuille->Texte(c.champ), c.texte);
  }
}

INSTANTIATE_TEST_SUITE_P(Checks, CasDeValidation, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });

// Every question of the checks closed without a choice (Escape or its close box) goes back to the
// sheet, on the field it is about, with nothing written into the sheet: the sheet is not stored.
TEST_F(Validation, EveryQuestionClosedWithoutAChoiceGoesBackToItsFieldWithNothingChanged) {
  struct Question {
    const char* nom;
    std::function<void(FeuilleOrdre&)> preparer;
    std::vector<Reponse> avant;  // the answers to the questions before the one closed
    const char* montre;
    const char* champ;
    const char* texte;
  };
  // clang-format off
  const Question questions[] = {
      {"no workers left, the wage set to the minimum?", [](FeuilleOrdre& f) { Champ(f, "EditLIC", "10"); Champ(f, "EditSAL", "0"); }, {}, "Tab1/EditSAL before", "EditSAL", "0"},
      {"a wage below the minimum, correct it?", [](FeuilleOrdre& f) { Champ(f, "EditSAL", "999"); }, {}, "Tab1/EditSAL", "EditSAL", "999"},
      {"a wage below the minimum kept, set it to the minimum?", [](FeuilleOrdre& f) { Champ(f, "EditSAL", "999"); }, {Reponse::Non}, "Tab1/EditSAL", "EditSAL", "999"},
      {"research above the limit", [](FeuilleOrdre& f) { Champ(f, "EditRECH", "501"); }, {}, "Tab1/EditRECH", "EditRECH", "501"},
      {"investments above the capacity", [](FeuilleOrdre& f) { CAPFIRAISONNABLE[0][1] = 400.0f; Champ(f, "EditRECH", "401"); }, {}, "Tab1/EditSIM", "EditRECH", "401"},
      {"strike days", [](FeuilleOrdre& f) { Champ(f, "EditNombreDeJoursDeGreve", "1"); }, {}, "TabVariablesAnimateur/EditNombreDeJoursDeGreve", "EditNombreDeJoursDeGreve", "1"},
  };
  // clang-format on
  const auto neuve = [this] {
    CAPFIRAISONNABLE[0][1] = 100000.0f;
    feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
    feuille->FormShow();
    feuille->Saisir("EditSAL", "1000");
    dialogues.demandes.clear();
    montre.clear();
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.nom);
    neuve();
    q.preparer(*feuille);
    for (const Reponse r : q.avant) dialogues.Repondre({r});
    dialogues.Fermer();
    EXPECT_FALSE(Valider());
    ASSERT_EQ(dialogues.demandes.size(), q.avant.size() + 1);
    EXPECT_TRUE(dialogues.demandes.back().fermee);
    EXPECT_EQ(montre, std::vector<std::string>{q.montre});
    EXPECT_EQ(feuille->Texte(q.champ), q.texte);
  }
}

TEST_F(Validation, TheMessagesCarryTheAmountsOfTheirLimits) {
  salaireMin = 1234.6f;
  feuille->Saisir("EditSAL", "1234");
  dialogues.Repondre({Reponse::Non, Reponse::Non});
  ASSERT_TRUE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  // The law's minimum as it is, not the whole amount the field is offered.
  const std::string legal = std::string("1\u202f234") + SeparateurDecimal() + "6";
  EXPECT_NE(dialogues.demandes[0].texte.find(legal), std::string::npos) << dialogues.demandes[0].texte;
  EXPECT_NE(dialogues.demandes[1].texte.find(legal), std::string::npos) << dialogues.demandes[1].texte;
  EXPECT_NE(dialogues.demandes[1].texte.find("1234"), std::string::npos) << dialogues.demandes[1].texte;
  EXPECT_EQ(dialogues.demandes[0].parDefaut, Reponse::Oui);
  // Raised to it, the whole field takes the least whole amount at or above it.
  dialogues.demandes.clear();
  dialogues.Repondre({Reponse::Non, Reponse::Oui});
  ASSERT_TRUE(Valider());
  EXPECT_EQ(feuille->Texte("EditSAL"), "1235");

  dialogues.demandes.clear();
  feuille->Saisir("EditSAL", "1235");
  feuille->Saisir("EditEmpruntAnnuel", "1235");
  EXPECT_FALSE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_FALSE(dialogues.demandes[0].question);
  EXPECT_NE(dialogues.demandes[0].texte.find("1234"), std::string::npos) << dialogues.demandes[0].texte;
  EXPECT_EQ(dialogues.demandes[0].texte.find("1235"), std::string::npos);

  dialogues.demandes.clear();
  feuille->Saisir("EditEmpruntAnnuel", "0");
  feuille->Saisir("EditRECH", "501");
  EXPECT_FALSE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].parDefaut, Reponse::Non);
  EXPECT_NE(dialogues.demandes[0].texte.find("500"), std::string::npos) << dialogues.demandes[0].texte;
}

// A loan typed as no whole amount is refused naming its own limit, the one shown beside it, not the
// range of every whole field.
TEST_F(Validation, AnUnreadableLoanIsRefusedNamingItsOwnLimit) {
  autoriseEmpruntAnnuel = 1;
  EmpruntMax[0][1] = 988.4f;
  feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
  feuille->FormShow();
  feuille->Saisir("EditEmpruntAnnuel", "500,5");
  ASSERT_EQ(feuille->ChampIllisible(), "EditEmpruntAnnuel");
  const std::string message = feuille->MessageIllisible("EditEmpruntAnnuel");
  EXPECT_NE(message.find("988"), std::string::npos) << message;
  EXPECT_EQ(message.find("147"), std::string::npos) << message;
  EXPECT_EQ(feuille->PlafondFinancement("EditEmpruntAnnuel"), 988);
  EXPECT_EQ(feuille->PlafondFinancement("EditSAL"), std::nullopt);
}

// A loan brought down to its whole limit by the web import (1002 of 1002.01) passes as it is in
// another display currency, where the form shows its exact conversion: a save that compares the
// site's sheets by the same rule then finds nothing to import again. Retyped above the limit, the
// form writes the whole limit shown.
TEST_F(Validation, AnImportedLoanAtItsLimitPassesAsItIsInAnotherDisplayCurrency) {
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
  services.monnaies.SetTaux(reference, "Livre", 1.3f);
  services.monnaies.SetMonnaieCourante(1);
  EmpruntMax[0][1] = 1002.01f;
  EmpruntAnnuel[0][2] = PlafonnerFinancement(EmpruntAnnuel, 0, 2, 1900.0f).valeur;
  ASSERT_EQ(EmpruntAnnuel[0][2], 1002.0f);
  feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
  feuille->FormShow();
  feuille->Saisir("EditSAL", "1000");
  EXPECT_TRUE(Valider());
  EXPECT_TRUE(dialogues.demandes.empty());
  feuille->EnregistrerOrdres();
  EXPECT_EQ(EmpruntAnnuel[0][2], 1002.0f);

  // 771 keeps 1002 units (1002.3 to the nearest), the limit: it passes; 772 keeps 1004, past it,
  // and the box takes the maximum it shows beside it.
  feuille->Saisir("EditEmpruntAnnuel", "771");
  EXPECT_TRUE(Valider());
  feuille->Saisir("EditEmpruntAnnuel", "772");
  EXPECT_FALSE(Valider());
  EXPECT_EQ(feuille->Texte("EditEmpruntAnnuel"), feuille->Texte("EditEmpruntAnnuelMax"));
  EXPECT_EQ(feuille->Texte("EditEmpruntAnnuel"), std::string("770") + SeparateurDecimal() + "77");
}

// In another display currency the wage is typed to the cent, and the minimum wage offered is the
// least amount in cents stored at the legal minimum or above: 9 is 7.20 at 1.25 and 6.923 at 1.3,
// so 7.20 and 6.92 are offered (each stored as 9, the amount that shows back as typed), named so in
// the question, and a wage one cent below (stored 8.99 and 8.98) is refused.
TEST_F(Validation, TheMinimumWageInAnotherCurrencyNeverStoresLessThanTheLegalMinimum) {
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
  services.monnaies.SetMonnaieCourante(1);
  salaireMin = 9.0f;
  struct Taux {
    float taux;
    long double offert;
    const char* texte;
    const char* dessous;
  };
  const auto avecSeparateur = [](std::string texte) {
    for (char& c : texte)
      if (c == '.') c = SeparateurDecimal();
    return texte;
  };
  for (const Taux t : {Taux{1.25f, 7.20L, "7.20", "7.19"}, Taux{1.3f, 6.92L, "6.92", "6.91"}}) {
    SCOPED_TRACE(t.taux);
    services.monnaies.SetTaux(reference, "Livre", t.taux);
    EXPECT_EQ(SalaireMinimumAffiche(services.monnaies), t.offert);
    const std::string offert = avecSeparateur(t.texte);
    EXPECT_EQ(TexteSalaireMinimum(services.monnaies), offert);
    feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
    feuille->FormShow();

    // One cent below the amount offered: refused, named with the amount offered.
    dialogues.demandes.clear();
    montre.clear();
    feuille->Saisir("EditSAL", avecSeparateur(t.dessous));
    dialogues.Repondre({Reponse::Oui});
    EXPECT_FALSE(Valider());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_NE(dialogues.demandes[0].texte.find("(" + offert + " "), std::string::npos)
        << dialogues.demandes[0].texte;

    // Raised to the minimum offered: the wage stored is the legal minimum or above.
    dialogues.demandes.clear();
    dialogues.Repondre({Reponse::Non, Reponse::Oui});
    EXPECT_TRUE(Valider());
    EXPECT_EQ(feuille->Texte("EditSAL"), offert);
    feuille->EnregistrerOrdres();
    EXPECT_GE(SAL[0][AnneeCourante], salaireMin);

    // The amount offered itself passes without a question, and shows back as it was typed.
    dialogues.demandes.clear();
    EXPECT_TRUE(Valider());
    EXPECT_TRUE(dialogues.demandes.empty());
    feuille->AfficherOrdres();
    EXPECT_EQ(feuille->Texte("EditSAL"), offert);
  }
}

// A loan, a dividend and a placement typed above their limits are brought by one rule to the
// largest whole amount of the reference currency within the limit, the one the web import keeps, at
// every rate: the box takes the maximum shown beside it, names it in the message, and that maximum
// typed back passes, kept as that same amount.
TEST_F(Validation, ALimitPassedWritesTheMaximumShownWhichTheBoxKeepsAtEveryRate) {
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
  autoriseEmpruntAnnuel = 1;
  autorisePlacementTresorerie = 1;
  EmpruntMax[0][1] = 2584.9f;
  BANQUE[0][1] = 999.9f;
  struct Champ {
    const char* nom;
    const char* maximum;
    const TableauEntrepriseAnnee* table;
  };
  const Champ champs[] = {{"EditEmpruntAnnuel", "EditEmpruntAnnuelMax", &EmpruntAnnuel},
                          {"EditDividendeSaisi", "EditDividendeMax", &DividendeSaisi},
                          {"EditPlacementTresorerie", "EditPlacementTresorerieMax", &PlacementTresorerie}};
  for (const float taux : {1.0f, 1.25f, 1.3f, 6.55957f}) {
    services.monnaies.SetTaux(reference, "Livre", taux);
    services.monnaies.SetMonnaieCourante(taux == 1.0f ? 0 : 1);
    for (const Champ& c : champs) {
      SCOPED_TRACE(::testing::Message() << taux << " " << c.nom);
      const float retenue = PlafonnerFinancement(*c.table, 0, 2, 50000.0f).valeur;
      feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
      feuille->FormShow();
      feuille->Saisir("EditSAL", "1000");
      const std::string maximum = feuille->Texte(c.maximum);
      dialogues.demandes.clear();
      feuille->Saisir(c.nom, "50000");
      EXPECT_FALSE(Valider());
      EXPECT_EQ(feuille->Texte(c.nom), maximum);
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_NE(dialogues.demandes[0].texte.find(maximum + " "), std::string::npos)
          << dialogues.demandes[0].texte;
      // Typed back, the maximum passes, and is kept as what the web import keeps.
      dialogues.demandes.clear();
      feuille->Saisir(c.nom, "");
      feuille->Saisir(c.nom, maximum);
      EXPECT_TRUE(Valider());
      EXPECT_TRUE(dialogues.demandes.empty());
      feuille->EnregistrerOrdres();
      EXPECT_EQ((*c.table)[0][2], retenue);
      EXPECT_EQ(feuille->Texte(c.nom), maximum);
    }
  }
  // The class's case: 2584 units show as 393,93 euros; 394 keeps 2584 and passes, 394,08 keeps 2585.
  services.monnaies.SetTaux(reference, "Livre", 6.55957f);
  services.monnaies.SetMonnaieCourante(1);
  feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
  feuille->FormShow();
  feuille->Saisir("EditSAL", "1000");
  EXPECT_EQ(feuille->Texte("EditEmpruntAnnuelMax"), std::string("393") + SeparateurDecimal() + "93");
  feuille->Saisir("EditEmpruntAnnuel", "394");
  EXPECT_TRUE(Valider());
  feuille->Saisir("EditEmpruntAnnuel", std::string("394") + SeparateurDecimal() + "08");
  EXPECT_FALSE(Valider());
}

TEST_F(Validation, TheExceptionalWarningCanBeSilencedUntilTheNextGame) {
  EXPECT_TRUE(Valider());  // every amount 0: no warning
  EXPECT_TRUE(alertes.empty());

  feuille->Saisir("EditPEMontant3", "1");
  reponseAlerte = {Reponse::Oui, false};
  EXPECT_TRUE(Valider());
  EXPECT_EQ(alertes.size(), 1u);

  // Closed by Escape or from the title bar: back to the amounts, as No.
  montre.clear();
  reponseAlerte = {Reponse::Annuler, false};
  EXPECT_FALSE(Valider());
  EXPECT_EQ(montre, std::vector<std::string>{"TabVariablesAnimateur/EditCEMontant1 before"});
  EXPECT_EQ(AlerteChargeProduitExceptionnelActive, 1);

  reponseAlerte = {Reponse::Non, true};
  EXPECT_FALSE(Valider());
  EXPECT_EQ(montre.back(), "TabVariablesAnimateur/EditCEMontant1 before");  // no message box: its own dialog
  EXPECT_EQ(AlerteChargeProduitExceptionnelActive, 0);
  EXPECT_EQ(alertes.size(), 3u);

  // Silenced for every firm until a new game or a load sets it again.
  feuille->ChoisirEntreprise(2);
  feuille->Saisir("EditSAL", "1000");
  feuille->Saisir("EditCEMontant1", "50");
  NOMBREDOUVRIER[2][1] = 1.0f;
  EXPECT_TRUE(Valider());
  EXPECT_EQ(alertes.size(), 3u);
}

TEST_F(Validation, APercentSignInATextReachesTheUserAsOne) {
  services.catalogue.DefinirTexte("Ordre_VendrePlusMachinesModernesQuePossede", "100%% %s");
  MACHINESMODERNESDAGENU[0][1][4] = 2.0f;
  feuille->Saisir("EditVENTEMODERNE", "2");
  EXPECT_FALSE(Valider());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  // The limit follows, named apart.
  EXPECT_EQ(dialogues.demandes[0].texte.substr(0, 9), "100% %s\n\n");
}

// Every field of an amount, a count, a price or a number of days, with -1, 0 and a value that
// passes every check: only -1 is refused, with the field's message and the field in focus. The
// result forecast alone may be below 0.
TEST_F(Validation, ANegativeValueIsRefusedInEveryFieldThatCannotHoldOne) {
  struct Champ {
    const char* nom;
    bool negatifPermis;
  };
  // clang-format off
  const Champ champs[] = {
      {"EditQPA", false}, {"EditQPB", false}, {"EditQPC", false},
      {"EditPVA", false}, {"EditPVB", false}, {"EditPVC", false},
      {"EditBPA", false}, {"EditBPB", false}, {"EditBPC", false},
      {"EditCTQLA", false}, {"EditCTQLB", false}, {"EditCTQLC", false},
      {"EditEMB", false}, {"EditLIC", false}, {"EditSAL", false}, {"EditPrimeAnnuelle", false},
      {"EditRECH", false}, {"EditSIM", false}, {"EditSOP", false},
      {"EditVENTECLASSIQUE", false}, {"EditVENTEMODERNE", false},
      {"EditCAPrevisionnel", false}, {"EditResultatPrevisionnel", true},
      {"EditDividendeSaisi", false}, {"EditEmpruntAnnuel", false}, {"EditPlacementTresorerie", false},
      {"EditNombreDeJoursDeGreve", false},
      {"EditCEMontant1", false}, {"EditCEMontant2", false}, {"EditCEMontant3", false},
      {"EditPEMontant1", false}, {"EditPEMontant2", false}, {"EditPEMontant3", false},
      {"EditRessourcePropreExceptionnelleMontant", false}, {"EditDetteExceptionnellleMontant", false},
  };
  // clang-format on
  autoriseEmpruntAnnuel = 1;
  autorisePlacementTresorerie = 1;
  feuille->AfficherOrdres();
  feuille->Saisir("EditSAL", "1000");
  ASSERT_TRUE(feuille->Visible("EditEmpruntAnnuel") && feuille->Visible("EditPlacementTresorerie"));
  const auto ouvert = [&](std::string_view nom) {
    return feuille->Visible(nom) && feuille->Actif(nom) && !feuille->LectureSeule(nom);
  };
  // A number field of the sheet missing from the table would escape the test.
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.genre != GenreControle::Saisie || c.filtre == Filtre::Aucun || c.filtre == Filtre::Memo ||
        !ouvert(c.nom))
      continue;
    EXPECT_TRUE(std::any_of(std::begin(champs), std::end(champs), [&](const Champ& x) {
      return x.nom == c.nom;
    })) << c.nom;
  }
  int essayes = 0;
  for (const Champ& champ : champs) {
    const std::string nom = champ.nom;
    if (!ouvert(nom)) continue;
    ++essayes;
    const std::string avant = feuille->Texte(nom);
    for (const char* valeur : {"-1", "0", "1"}) {
      SCOPED_TRACE(nom + " = " + valeur);
      dialogues.demandes.clear();
      montre.clear();
      feuille->Saisir(nom, valeur);
      // The strike and the exceptional items ask whatever their value above 0; Yes keeps it.
      dialogues.Repondre({Reponse::Oui});
      reponseAlerte = {Reponse::Oui, false};
      const bool negatif = std::string(valeur) == "-1" && !champ.negatifPermis;
      const bool accepte = Valider();
      // A wage below the legal minimum has a question of its own.
      if (nom != "EditSAL") {
        EXPECT_EQ(accepte, !negatif);
      }
      const bool refuse =
          !dialogues.demandes.empty() && dialogues.demandes[0].texte == Msg("Ordre_ValeurNegative");
      EXPECT_EQ(refuse, negatif);
      if (negatif && refuse) {
        EXPECT_EQ(dialogues.demandes[0].titre.rfind(Msg("Ordre_SaisieInvalide_Title"), 0), 0u);
        const std::string onglet =
            ControleNomme(nom)->zone == Zone::Animateur ? "TabVariablesAnimateur" : "Tab1";
        EXPECT_EQ(montre, std::vector<std::string>{onglet + "/" + nom});
        EXPECT_EQ(feuille->Texte(nom), "-1") << "the typing stays for the animator to correct";
      }
    }
    feuille->Saisir(nom, avant);
  }
  EXPECT_GT(essayes, 25);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The program's questions closed without a choice, by Escape or by their close box, through the
// code each one guards: each names an answer among its buttons that changes nothing, and closed,
// nothing is computed, stored, removed or unlocked. The order form's, the checks', the main
// window's and the web turn's questions have their own tables beside their windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/GameData.h"
#include "orders/LigneSousTraitance.h"
#include "orders/PCExceptionnels.h"
#include "platform/VerrouFichier.h"
#include "services/PartieOuverteAilleurs.h"
#include "setup/EditionCourbe.h"
#include "setup/Parametre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {

class QuestionsFermees : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    dialogues.fermerLesAutres = true;
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(QuestionsFermees, NoQuestionClosedWithoutAChoiceChangesAnything) {
  struct Question {
    const char* nom;
    // Runs the road to the question; false when the question's road did something.
    std::function<bool()> demander;
  };
  const Question questions[] = {
      {"clearing a sub-contracting line",
       [this] {
         LigneSousTraitance ligne(1, 0, 1, 2, "10", "5");
         return !ligne.BoutonSupprimerClick(dialogues) && ligne.TexteQuantite() == "10" &&
                ligne.getAcheteur() == 1 && ligne.getVendeur() == 2;
       }},
      {"an exceptional charge",
       [this] {
         return !EnregistrerExceptionnels(0, "300", "", services.monnaies, dialogues) &&
                ChargeExceptionnelleAnimateur[0][2] == 0.0f;
       }},
      {"an exceptional income",
       [this] {
         return !EnregistrerExceptionnels(0, "", "300", services.monnaies, dialogues) &&
                ProduitExceptionnelAnimateur[0][2] == 0.0f;
       }},
      {"unlocking the parameters of a game with computed years",
       [this] {
         Parametre parametres;
         parametres.Afficher();
         return parametres.Verrouille() && !parametres.Deverrouiller(dialogues) && parametres.Verrouille();
       }},
      {"unlocking a curve of a game with computed years",
       [this] {
         EditionCourbe courbe;
         courbe.Afficher();
         return courbe.lectureSeule && !courbe.Deverrouiller(dialogues) && courbe.lectureSeule;
       }},
      {"opening a game another computer holds",
       [this] {
         const DetenteurVerrou detenteur{true, "poste-12", 0};
         return !OuvrirMalgreAutreOrdinateur("/nulle/part/partie.STN", detenteur, dialogues);
       }},
      {"turning a web game into a local one",
       [] {
         webIdPartie = 12;
         int ecritures = 0;
         const bool transformee = TransformerEnPartieLocale([&ecritures] { return ++ecritures; });
         return !transformee && webIdPartie == 12 && ecritures == 0;
       }},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.nom);
    dialogues.demandes.clear();
    EXPECT_TRUE(q.demander());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const auto& question = dialogues.demandes[0];
    EXPECT_TRUE(question.question);
    EXPECT_TRUE(question.fermee);
    EXPECT_TRUE(BoutonPropose(question.boutons, question.sansEffet));
  }
}

}  // namespace
}  // namespace tn

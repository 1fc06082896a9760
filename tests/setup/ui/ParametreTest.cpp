// The parameter editor window: the layouts for one and three products, the year list, the lock
// and its Modify button, the key filters as typed, and Apply.

#include "setup/ui/Parametre.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {

class FenetreParametreTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    InitialiserParametresPartie();
    DefinirSeparateurDecimal(',');
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    JeuEnFrancais::TearDown();
  }

  std::unique_ptr<TFParametre> Ouvrir() {
    auto f = std::make_unique<TFParametre>(nullptr, [this] { anneesCalculees.push_back(AnneeCourante); });
    f->show();
    return f;
  }

  template <typename T = QWidget>
  static T* W(TFParametre& f, const char* nom) {
    return qobject_cast<T*>(f.Controle(nom));
  }

  std::vector<int> anneesCalculees;
  test::FauxDialogues dialogues;
};

TEST_F(FenetreParametreTest, OneProductMovesTheFinancialBlockIntoTheResearchBlock) {
  NombreProduits = 1;
  auto f = Ouvrir();
  struct Cas {
    const char* nom;
    int haut;
  };
  for (const Cas& c :
       {Cas{"LabelVariablesFinancieres", 368}, Cas{"BevelVF", 382}, Cas{"EditTauxDette", 392},
        Cas{"EditCapital", 392}, Cas{"EditIS", 415}, Cas{"LabelTauxInteretDecouvertsBancaires", 415},
        Cas{"EditRatioDividendes", 436}, Cas{"LabelTauxInteretPlacementsTresorerie", 436}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(W(*f, c.nom)->y(), c.haut);
  }
  for (const char* nom : {"EditRechB", "EditNomProduitB", "EditNomProduitC", "LabelBudgetAnnuelMaximum",
                          "EditPONDSUBSTITUTAB", "AffichageCourbeProduitB", "ButtonECPC"}) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(W(*f, nom)->isHidden());
  }
}

TEST_F(FenetreParametreTest, ThreeProductsHideNothing) {
  NombreProduits = 3;
  auto f = Ouvrir();
  for (const char* nom : {"EditRechB", "EditRechC", "EditNomProduitC", "EditPONDSUBSTITUTAC", "ButtonECPC"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(W(*f, nom)->isHidden());
  }
  EXPECT_EQ(W(*f, "LabelVariablesFinancieres")->y(), 448);
}

TEST_F(FenetreParametreTest, TheYearListHoldsTenYearsAfterEveryShowing) {
  AnneeInitiale = 2018;
  conjoncture[1] = "Croissance";
  auto f = Ouvrir();
  f->hide();
  f->show();
  ASSERT_EQ(f->ComboBoxConjonctureAnnee->count(), 10);
  EXPECT_EQ(f->ComboBoxConjonctureAnnee->item(0)->text(), "2018 *");
  EXPECT_EQ(f->ComboBoxConjonctureAnnee->currentRow(), 0);
  EXPECT_EQ(f->MemoConjoncture->toPlainText(), "Croissance");
  f->ComboBoxConjonctureAnnee->setCurrentRow(1);
  EXPECT_EQ(f->MemoConjoncture->toPlainText(), "");
  EXPECT_EQ(f->Modele().CopieConjoncture(1), "Croissance");
}

TEST_F(FenetreParametreTest, LockedWhileAYearIsComputedUntilModifyIsConfirmed) {
  AnneeCourante = 3;
  RapportAfficherSIG = 1;
  auto f = Ouvrir();
  EXPECT_TRUE(f->BoutonModifier->isVisible());
  EXPECT_TRUE(f->BoutonAnnuler->isVisible());
  EXPECT_FALSE(W(*f, "EditCapital")->isEnabled());
  EXPECT_FALSE(f->MemoConjoncture->isEnabled());
  EXPECT_TRUE(f->ComboBoxConjonctureAnnee->isEnabled());
  EXPECT_FALSE(W(*f, "RBToujoursAfficherSIG")->isEnabled());

  dialogues.Repondre({Reponse::Non});
  f->BoutonModifier->click();
  EXPECT_FALSE(W(*f, "EditCapital")->isEnabled());
  EXPECT_TRUE(f->BoutonModifier->isEnabled());

  dialogues.Repondre({Reponse::Oui});
  f->BoutonModifier->click();
  EXPECT_TRUE(W(*f, "EditCapital")->isEnabled());
  EXPECT_TRUE(W(*f, "RBToujoursAfficherSIG")->isEnabled())
      << "the SIG choices follow their box once unlocked";
  EXPECT_FALSE(f->BoutonModifier->isEnabled());

  W<QLineEdit>(*f, "EditCapital")->end(false);
  QTest::keyClicks(W<QLineEdit>(*f, "EditCapital"), "0");
  ASSERT_TRUE(f->BoutonAppliquer->isEnabled());
  f->BoutonAppliquer->click();
  EXPECT_EQ(CAPITAL_INITIAL, 10000.0f);
  EXPECT_EQ(anneesCalculees.size(), 10u);
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
  EXPECT_FALSE(W(*f, "EditCapital")->isEnabled()) << "Apply locks again";
  EXPECT_TRUE(f->BoutonModifier->isEnabled());
  EXPECT_TRUE(f->Modifie());
}

TEST_F(FenetreParametreTest, OpenBeforeTheFirstYearWithoutModifyOrCancel) {
  AnneeCourante = 0;
  auto f = Ouvrir();
  EXPECT_FALSE(f->BoutonModifier->isVisible());
  EXPECT_FALSE(f->BoutonAnnuler->isVisible());
  EXPECT_TRUE(W(*f, "EditCapital")->isEnabled());
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
}

TEST_F(FenetreParametreTest, KeysAreFilteredAsTyped) {
  auto f = Ouvrir();
  auto* is = W<QLineEdit>(*f, "EditIS");
  is->clear();
  QTest::keyClicks(is, "12.5,3x");
  EXPECT_EQ(is->text(), "12,53");
  auto* capital = W<QLineEdit>(*f, "EditCapital");
  capital->clear();
  QTest::keyClicks(capital, "-1a2.");
  EXPECT_EQ(capital->text(), "12");
  auto* poids = W<QLineEdit>(*f, "EditPondSatisfActionnairesBenef");
  poids->clear();
  QTest::keyClicks(poids, "7");
  EXPECT_EQ(poids->text(), "");
  QTest::keyClicks(poids, "5");
  EXPECT_EQ(W<QLineEdit>(*f, "EditPondSatisfActionnairesResMoyen")->text(), "0");
  EXPECT_TRUE(W(*f, "LabelErreurSommePonderation")->isHidden());
  auto* autre = W<QLineEdit>(*f, "EditPondSatisfActionnairesDividende");
  autre->clear();
  QTest::keyClicks(autre, "3");
  EXPECT_EQ(W<QLineEdit>(*f, "EditPondSatisfActionnairesResMoyen")->text(), "-2");
  EXPECT_FALSE(W(*f, "LabelErreurSommePonderation")->isHidden()) << "the weights sum to more than 10";
}

TEST_F(FenetreParametreTest, DebtRateControlsFollowTheLoanOption) {
  autoriseEmpruntAnnuel = 0;
  autorisePlacementTresorerie = 0;
  auto f = Ouvrir();
  EXPECT_FALSE(W(*f, "EditTauxDette")->isVisible());
  EXPECT_TRUE(W(*f, "LabelTauxInteretDecouvertsBancaires")->isVisible());
  EXPECT_FALSE(W(*f, "LabelTauxInteretPlacementsTresorerie")->isVisible());
  f->PC->setCurrentIndex(4);
  W<QCheckBox>(*f, "CBAutoriserPlacementsTreso")->click();
  f->PC->setCurrentIndex(0);
  EXPECT_TRUE(W(*f, "LabelTauxInteretPlacementsTresorerie")->isVisible());
}

TEST_F(FenetreParametreTest, ARefusedApplyKeepsTheEditorOpen) {
  auto f = Ouvrir();
  W<QLineEdit>(*f, "EditPondSatisfActionnairesBenef")->setText("");
  f->Modele().DefinirTexte("EditPondSatisfActionnairesBenef", "");
  f->Modele().DefinirTexte("EditPondSatisfActionnairesVariationResultat", "");
  f->BOK->click();
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->Modifie());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
}

TEST_F(FenetreParametreTest, PrintButtonsShowOnceThePagesAreGivenAndPrintTheTabShown) {
  {
    auto f = Ouvrir();
    EXPECT_TRUE(f->BoutonImpressionDesParametres->isHidden());
    EXPECT_TRUE(f->BoutonPrintPreview->isHidden());
  }
  std::vector<int> imprimes;
  DefinirPagesParametres([&](TFParametre& e) { imprimes.push_back(e.PC->currentIndex()); },
                         [&](TFParametre&) {});
  auto f = Ouvrir();
  EXPECT_FALSE(f->BoutonImpressionDesParametres->isHidden());
  f->PC->setCurrentIndex(3);
  f->BoutonImpressionDesParametres->click();
  EXPECT_EQ(imprimes, std::vector<int>{3});
  EditionCode = 1;
  f->PC->setCurrentIndex(2);
  EXPECT_TRUE(f->BoutonImpressionDesParametres->isHidden())
      << "the smallest editions print the first tab only";
  f->PC->setCurrentIndex(0);
  EXPECT_FALSE(f->BoutonPrintPreview->isHidden());
  DefinirPagesParametres({}, {});
}

}  // namespace
}  // namespace tn

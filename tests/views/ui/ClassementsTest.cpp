// The rankings window offscreen: the grid's size, the years box, the layout at any size, the slots
// filled from the tree by a drop or "<<", the keys in a slot box, the weight buttons, and the
// ranking of a game computed by the engine.

#include "views/ui/Classements.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/AccessibiliteDessin.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "platform/LectureDessin.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Bip.h"
#include "shell/ui/MenuPrinc.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/TailleVue.h"
#include "views/ui/Graphique.h"
#include "views/ui/Nuage.h"

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr int kCA = 27;  // criterion number of the turnover

class FenetreClassementsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 3;
    AnneeCourante = 1;
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) NomEntreprise[i] = "Firme" + std::to_string(i + 1);
    DefinirProfils(&profils);
  }
  void TearDown() override {
    DefinirProfils(nullptr);
    GameFixture::TearDown();
  }

  std::unique_ptr<TFClassements> Ouvrir() {
    auto f = std::make_unique<TFClassements>(nullptr);
    f->show();
    return f;
  }

  // Selects node `position` under heading `rubrique`, or the heading itself with position -1.
  static void Choisir(TFClassements& f, int rubrique, int position) {
    QTreeWidgetItem* tete = f.Arbre->topLevelItem(rubrique);
    f.Arbre->setCurrentItem(position < 0 ? tete : tete->child(position));
  }

  // Selects a profile as if it had just been applied.
  static void ProfilChoisi(TFClassements& f) {
    f.Etat().profilSelectionne = 1;
    f.Rafraichir();
    ASSERT_EQ(f.ComboBoxProfil->currentIndex(), 1);
  }

  test::ServicesDeTest services{"00"};
  std::vector<Profil> profils = std::vector<Profil>(1, Profil{{}, {}, "Profil 1", 1});
};

TEST_F(FenetreClassementsTest, GridHasOneRowPerFirmAndTheYearsBoxTheYearsPlayed) {
  for (const auto& [firmes, hauteur] : {std::pair{2, 60}, std::pair{10, 220}}) {
    NombreEntreprises = firmes;
    auto f = Ouvrir();
    EXPECT_EQ(f->Classement->RowCount(), firmes + 1);
    EXPECT_EQ(f->Classement->height(), hauteur);
  }
  auto f = Ouvrir();
  ASSERT_EQ(f->NombreAnnees->count(), 1);
  EXPECT_EQ(f->NombreAnnees->currentText(), "1");
  AnneeInitiale = 2021;
  AnneeCourante = 4;
  f = Ouvrir();
  EXPECT_EQ(f->NombreAnnees->count(), 4);
  EXPECT_EQ(f->NombreAnnees->currentText(), "1") << "the year shown alone";
  EXPECT_EQ(f->Annee->text(), "2024");
  EXPECT_EQ(f->ComboBoxProfil->count(), 2);
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), -1);
  EXPECT_EQ(f->Arbre->topLevelItemCount(), 5);
  EXPECT_EQ(f->Arbre->topLevelItem(3)->text(0), "Variables sociales");
  EXPECT_TRUE(f->Arbre->topLevelItem(3)->isExpanded());
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    EXPECT_TRUE(f->EditsCritere[k]->text().isEmpty());
    EXPECT_EQ(f->EditsPonderation[k]->text(), "1");
  }
}

TEST_F(FenetreClassementsTest, ShowingSetsThePrinterToPortrait) {
  Printer().SetOrientation(OrientationPage::Paysage);
  auto f = Ouvrir();
  EXPECT_EQ(Printer().GetOrientation(), OrientationPage::Portrait);
}

TEST_F(FenetreClassementsTest, APrinterThatRefusesPortraitIsLoggedOnceAndStillPrintsTheRankings) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
  imprimante.refuserOrientation = true;
  TFClassements f(nullptr, imprimante);
  f.show();
  const std::string refus = " -ERR- Impossible d'initialiser l'imprimante";
  EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(refus), 1);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the user sees nothing";
  f.BImprimer->click();
  EXPECT_EQ(imprimante.fins, 1) << "printed on the window's printer";
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Classements_EnvoyeImprimante"));
}

TEST_F(FenetreClassementsTest, LayoutFollowsTheWindowSize) {
  NombreEntreprises = 2;
  auto f = Ouvrir();
  EXPECT_EQ(f->LargeurFenetre(), 784 + CADRE_VUE_LARGEUR);
  EXPECT_EQ(f->HauteurFenetre(), 554 + CADRE_VUE_HAUTEUR);

  // Tall enough for every row: the box takes what the rows need and the grid follows it.
  f->resize(f->width(), f->height() + 300);
  const QLineEdit* dernier = f->EditsCritere[9];
  const int basBoite = f->ScrollBox->y() + f->ScrollBox->height();
  EXPECT_EQ(f->ScrollBox->height(), dernier->y() + dernier->height() + 10);
  EXPECT_EQ(f->LabelClassement->y(), basBoite + 20);
  EXPECT_EQ(f->Classement->y(), basBoite + 45);
  EXPECT_EQ(f->BRetour->pos(), QPoint(f->LargeurFenetre() - 120, f->HauteurFenetre() - 100));

  // At the least size the box scrolls and nothing leaves the window.
  NombreEntreprises = 10;
  f = Ouvrir();
  f->resize(f->minimumSize());
  EXPECT_EQ(f->LargeurFenetre(), 657);
  EXPECT_EQ(f->HauteurFenetre(), 587);
  EXPECT_LT(f->ScrollBox->height(), f->EditsCritere[9]->height() * 10);
  EXPECT_LE(f->Classement->y() + f->Classement->height(), f->Preview->y());
  EXPECT_LE(f->BRetour->geometry().right(), f->Zone->width());
  EXPECT_LE(f->BRetour->geometry().bottom(), f->Zone->height());
  EXPECT_EQ(f->G->height(), f->BImprimer->y() - f->G->y() - 10);
}

TEST_F(FenetreClassementsTest, AHeadingIsRefusedOnDropAndOnSelect) {
  auto f = Ouvrir();
  ProfilChoisi(*f);
  Choisir(*f, 1, -1);
  EXPECT_FALSE(f->SelectionEstUnCritere());
  EXPECT_FALSE(f->EC1DragOver(f->Arbre));
  f->ECDragDrop(0);
  f->BSClick(0);
  EXPECT_EQ(f->Etat().CritereSlot[0], -1);
  EXPECT_TRUE(f->EditsCritere[0]->text().isEmpty());
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 1) << "the profile stays shown";

  f->Arbre->clearSelection();
  f->BSClick(0);
  EXPECT_EQ(f->Etat().CritereSlot[0], -1) << "nothing selected";

  Choisir(*f, 1, 0);
  EXPECT_TRUE(f->EC1DragOver(f->Arbre));
  EXPECT_FALSE(f->EC1DragOver(f->EditsCritere[1])) << "a drag from elsewhere than the tree";
}

// Enter in the criteria list closed the window through its default button: it puts the chosen
// criterion into the first empty slot, opens or closes a heading, and the window stays open.
TEST_F(FenetreClassementsTest, EnterInTheListAddsTheCriterionToTheFirstEmptySlot) {
  auto f = Ouvrir();
  const CatalogueCriteres& c = f->Etat().catalogue;
  Choisir(*f, 1, 2);
  f->ECDragDrop(0);
  Choisir(*f, 0, 0);
  f->Arbre->setFocus();
  QTest::keyClick(f->Arbre, Qt::Key_Return);
  EXPECT_EQ(f->Etat().CritereSlot[1], c.EntreeRubrique[0] + 1) << "the first criterion, in the second slot";
  Choisir(*f, 1, 2);
  QTest::keyClick(f->Arbre, Qt::Key_Enter);
  EXPECT_EQ(f->Etat().CritereSlot[2], c.EntreeRubrique[1] + 3);
  EXPECT_TRUE(f->isVisible()) << "the window stays open";
  EXPECT_NE(f->result(), QDialog::Accepted);

  Choisir(*f, 2, -1);
  const bool ouverte = f->Arbre->currentItem()->isExpanded();
  QTest::keyClick(f->Arbre, Qt::Key_Return);
  EXPECT_NE(f->Arbre->currentItem()->isExpanded(), ouverte) << "a heading opens or closes";
  EXPECT_EQ(f->Etat().CritereSlot[3], -1) << "a heading fills no slot";
  EXPECT_TRUE(f->isVisible());
}

TEST_F(FenetreClassementsTest, ADroppedCriterionFillsItsSlotAndSwapsTheButtons) {
  auto f = Ouvrir();
  ProfilChoisi(*f);
  Choisir(*f, 1, 2);
  f->ECDragDrop(4);
  const CatalogueCriteres& c = f->Etat().catalogue;
  EXPECT_EQ(f->Etat().CritereSlot[4], c.EntreeRubrique[1] + 3)
      << "the third criterion under the second heading";
  EXPECT_EQ(f->EditsCritere[4]->text(), "Valeur ajoutée");
  EXPECT_TRUE(f->BoutonsEffacer[4]->isVisibleTo(f.get()));
  EXPECT_FALSE(f->BoutonsSelection[4]->isVisibleTo(f.get()));
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 0);

  Choisir(*f, 0, 0);
  f->BSClick(6);
  EXPECT_EQ(f->EditsCritere[6]->text(), "Chiffre d'affaires");
  QTest::mouseClick(f->BoutonsEffacer[6], Qt::LeftButton);
  EXPECT_EQ(f->Etat().CritereSlot[6], -1);
  EXPECT_TRUE(f->EditsCritere[6]->text().isEmpty());
  EXPECT_TRUE(f->BoutonsSelection[6]->isVisibleTo(f.get()));
}

TEST_F(FenetreClassementsTest, KeysInASlotBox) {
  CA[1][1] = 5;
  auto f = Ouvrir();
  Choisir(*f, 0, 0);
  f->BSClick(0);
  EXPECT_EQ(f->Etat().grille[1][1], "      2");
  ProfilChoisi(*f);
  QTest::keyClick(f->EditsCritere[0], Qt::Key_A);
  EXPECT_EQ(f->EditsCritere[0]->text(), "Chiffre d'affaires") << "a letter keeps the criterion";
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 0) << "but clears the profile";
  QTest::keyClick(f->EditsCritere[0], Qt::Key_Backspace);
  EXPECT_TRUE(f->EditsCritere[0]->text().isEmpty());
  EXPECT_EQ(f->Etat().CritereSlot[0], -1);
  EXPECT_EQ(f->Etat().grille[1][1], " ") << "ranked again without it";
  EXPECT_TRUE(f->BoutonsEffacer[0]->isVisibleTo(f.get())) << ">> stays";
}

// Every row shows the letters of its "<<" and ">>": Alt and the letter act on the row whose control
// has the keyboard, whichever of its controls that is, and leave the other rows as they were.
TEST_F(FenetreClassementsTest, TheRowLettersActOnTheRowThatHasTheKeyboard) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    services.catalogue.ChangerLangue(langue);
    auto f = Ouvrir();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    const auto appuyer = [](QWidget* champ, const QToolButton* bouton) {
      const QKeySequence lettre = QKeySequence::mnemonic(bouton->text());
      ASSERT_FALSE(lettre.isEmpty()) << bouton->text().toStdString();
      champ->setFocus();
      QTest::keyClick(champ, lettre[0].key(), lettre[0].keyboardModifiers());
    };
    Choisir(*f, 0, 0);
    appuyer(f->EditsPonderation[3], f->BoutonsSelection[3]);
    const int ca = f->Etat().catalogue.EntreeRubrique[0] + 1;
    EXPECT_EQ(f->Etat().CritereSlot[3], ca);
    EXPECT_EQ(f->EditsCritere[3]->text().toStdString(), f->Etat().TexteSlot(3));
    for (const int autre : {0, 2, 4}) EXPECT_EQ(f->Etat().CritereSlot[autre], -1) << autre;
    EXPECT_TRUE(f->BoutonsEffacer[3]->isVisibleTo(f.get()));

    // A row's letter of the button it does not show does nothing, not even clear the profile as a
    // letter typed in the box does.
    ProfilChoisi(*f);
    Choisir(*f, 1, 2);
    appuyer(f->EditsCritere[3], f->BoutonsSelection[3]);
    EXPECT_EQ(f->Etat().CritereSlot[3], ca) << "a filled row keeps its criterion";
    EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 1);
    appuyer(f->EditsCritere[6], f->BoutonsSelection[6]);
    EXPECT_EQ(f->Etat().CritereSlot[6], f->Etat().catalogue.EntreeRubrique[1] + 3);

    appuyer(f->EditsCritere[3], f->BoutonsEffacer[3]);
    EXPECT_EQ(f->Etat().CritereSlot[3], -1);
    EXPECT_TRUE(f->EditsCritere[3]->text().isEmpty());
    EXPECT_NE(f->Etat().CritereSlot[6], -1) << "the other row keeps its criterion";
    appuyer(f->BoutonsTableau[6], f->BoutonsEffacer[6]);
    EXPECT_EQ(f->Etat().CritereSlot[6], -1) << "from the row's detail button";
  }
}

TEST_F(FenetreClassementsTest, WeightButtonsStopAtOneAndFiveAndRankAgain) {
  CA[0][1] = 10;
  RESULTAT[1][1] = 10;
  auto f = Ouvrir();
  Choisir(*f, 0, 0);
  f->BSClick(0);
  Choisir(*f, 1, 0);
  f->BSClick(1);
  BoutonsHautBas* hautBas = f->UpDownsPonderation[1];
  const QPoint haut(7, 3), bas(7, hautBas->height() - 3);
  for (int i = 0; i < 6; ++i) QTest::mouseClick(hautBas, Qt::LeftButton, {}, haut);
  EXPECT_EQ(f->EditsPonderation[1]->text(), "5");
  EXPECT_EQ(f->Etat().grille[1][3], "  83") << "firm 2 leads with 5/6 of the weight";
  for (int i = 0; i < 6; ++i) QTest::mouseClick(hautBas, Qt::LeftButton, {}, bas);
  EXPECT_EQ(f->EditsPonderation[1]->text(), "1");
  EXPECT_EQ(f->Etat().grille[1][3], "  50");
}

// The weight boxes are set from the keyboard as by their buttons: a digit typed sets its weight,
// the arrows step it, always within 1 .. 5, and each change ranks again and clears the profile.
TEST_F(FenetreClassementsTest, WeightsTakeTypedDigitsAndArrowsWithinOneToFive) {
  CA[0][1] = 10;
  RESULTAT[1][1] = 10;
  auto f = Ouvrir();
  Choisir(*f, 0, 0);
  f->BSClick(0);
  Choisir(*f, 1, 0);
  f->BSClick(1);
  BoitePonderation* poids = f->EditsPonderation[1];
  EXPECT_TRUE(poids->focusPolicy() & Qt::TabFocus) << "reached by Tab";
  ProfilChoisi(*f);
  QTest::keyClick(poids, Qt::Key_5);
  EXPECT_EQ(poids->text(), "5");
  EXPECT_EQ(f->Etat().ponderations[1], 5);
  EXPECT_EQ(f->Etat().grille[1][3], "  83") << "firm 2 leads with 5/6 of the weight";
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 0);

  struct Cas {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    const char* poids;
  };
  const Cas cas[] = {
      {Qt::Key_Up, Qt::NoModifier, "5"},        {Qt::Key_9, Qt::NoModifier, "5"},
      {Qt::Key_0, Qt::NoModifier, "5"},         {Qt::Key_Down, Qt::NoModifier, "4"},
      {Qt::Key_2, Qt::KeypadModifier, "2"},     {Qt::Key_A, Qt::NoModifier, "2"},
      {Qt::Key_Down, Qt::NoModifier, "1"},      {Qt::Key_Down, Qt::NoModifier, "1"},
      {Qt::Key_Up, Qt::NoModifier, "2"},        {Qt::Key_3, Qt::ShiftModifier, "3"},
      {Qt::Key_Backspace, Qt::NoModifier, "3"}, {Qt::Key_Delete, Qt::NoModifier, "3"},
      {Qt::Key_6, Qt::NoModifier, "3"},
  };
  for (const Cas& c : cas) {
    QTest::keyClick(poids, c.touche, c.modificateurs);
    EXPECT_EQ(poids->text().toStdString(), c.poids)
        << QKeySequence(c.touche | c.modificateurs).toString().toStdString();
    EXPECT_EQ(std::to_string(f->Etat().ponderations[1]), c.poids);
  }
  EXPECT_EQ(f->Etat().grille[1][3], "  75") << "ranked with the weight typed last";
}

TEST_F(FenetreClassementsTest, YearsAreChosenFromTheListOnly) {
  AnneeCourante = 4;
  auto f = Ouvrir();
  ProfilChoisi(*f);
  QTest::keyClick(f->NombreAnnees, Qt::Key_3);
  EXPECT_EQ(f->NombreAnnees->currentText(), "1") << "typed digits change nothing";
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 1);
  f->NombreAnnees->setCurrentIndex(2);
  EXPECT_EQ(f->Etat().PremiereAnnee(), 2) << "the last three years";
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 0);
  EXPECT_FALSE(f->NombreAnnees->isEditable());
}

TEST_F(FenetreClassementsTest, ComputedGameDroppedCriterionListsTheFirmsInRankingOrder) {
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  auto f = Ouvrir();
  Choisir(*f, 0, 0);  // the turnover
  f->ECDragDrop(0);
  std::vector<int> attendu(static_cast<std::size_t>(NombreEntreprises));
  std::iota(attendu.begin(), attendu.end(), 0);
  std::stable_sort(attendu.begin(), attendu.end(), [](int a, int b) { return CA[a][3] > CA[b][3]; });
  for (std::size_t p = 0; p < attendu.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(f->Etat().grille[p + 1][1], "      " + std::to_string(attendu[p] + 1));
    EXPECT_EQ(f->Etat().grille[p + 1][2], "  " + NomEntreprise[attendu[p]]);
  }
  EXPECT_EQ(f->Etat().grille[1][3], "  100");
  EXPECT_EQ(f->Etat().grille[attendu.size()][3], "  0");
  EXPECT_NE(CA[attendu.front()][3], CA[attendu.back()][3]);
}

// A long name at the end of a firm's line is cut with "…" in the chart frame, and the frame shows
// it whole under the pointer; a name written whole has no tip.
TEST_F(FenetreClassementsTest, ACutNameEndsWithASignAndShowsWholeUnderThePointer) {
  NomEntreprise[1] = "Foxtrot & Sons Stationery and Office Supplies";
  for (int i = 0; i < 3; ++i) CA[i][1] = 10.0f * (i + 1);
  auto f = Ouvrir();
  Choisir(*f, 0, 0);  // the turnover
  f->ECDragDrop(0);
  ASSERT_TRUE(f->G->Trace());
  f->G->grab();
  const std::string long_ = Composer(Msg("Classements_EtiquetteEntreprise"), {2, NomEntreprise[1]});
  int coupes = 0;
  for (int y = 0; y < f->G->height(); y += 2)
    for (int x = f->G->width() / 2; x < f->G->width(); x += 2) {
      const std::string nom = f->G->NomSous(x, y);
      if (nom.empty()) continue;
      EXPECT_EQ(nom, long_);
      ++coupes;
    }
  EXPECT_GT(coupes, 0) << "the cut name shows whole somewhere";
}

// A firm's name in a grid's cell (the criterion's detail) keeps the grid's type on one line: whole
// where it fits, else cut in its middle to the cell, its end kept, so that names that differ only
// at their end read apart, with the sign set against the last letter kept before it.
TEST(NomCoupe, KeepsTheTypeAndCutsToTheCellInTheMiddleWithASign) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(11);
  const QFontMetrics mesure(police);
  const QString court = QStringLiteral("1 - Alpha");
  EXPECT_EQ(NomCoupe(police, court, mesure.horizontalAdvance(court) + 2), court);
  const QString long_ = QStringLiteral("2 - Fournitures de bureau et papeterie Martin");
  for (int largeur : {60, 100, 140}) {
    SCOPED_TRACE(largeur);
    const QString coupe = NomCoupe(police, long_, largeur);
    EXPECT_LE(mesure.horizontalAdvance(coupe), largeur);
    const qsizetype signe = coupe.indexOf(QChar(0x2026));
    ASSERT_GT(signe, 0) << coupe.toStdString();
    EXPECT_NE(coupe[signe - 1], u' ') << coupe.toStdString();
    EXPECT_TRUE(long_.startsWith(coupe.left(signe))) << coupe.toStdString();
    EXPECT_TRUE(long_.endsWith(coupe.mid(signe + 1))) << coupe.toStdString();
    EXPECT_FALSE(coupe.mid(signe + 1).isEmpty()) << "the end shows";
  }
  // Two names that differ only at their end stay apart once cut.
  EXPECT_NE(NomCoupe(police, long_ + QStringLiteral(" ville 1"), 100),
            NomCoupe(police, long_ + QStringLiteral(" ville 2"), 100));
}

// The three views' menus have one shape: the way back, the printer set-up and the print command
// under the same shortcuts, the way back closing the window.
TEST_F(FenetreClassementsTest, TheViewsShareOneMenuShape) {
  services.AjouterMonnaieDemarrage();
  const struct {
    std::function<std::unique_ptr<QDialog>()> ouvrir;
    const char* cleRetour;
  } vues[] = {
      {[] { return std::make_unique<TFGraphique>(nullptr); }, "Graphique_menuQuitter"},
      {[] { return std::make_unique<TFNuage>(nullptr); }, "Nuage_menuQuitter"},
      {[] { return std::make_unique<TFClassements>(nullptr); }, "Classements_MenuRetourMenuPrincipal"},
  };
  for (const auto& v : vues) {
    SCOPED_TRACE(v.cleRetour);
    const std::unique_ptr<QDialog> f = v.ouvrir();
    f->show();
    QAction* quitter = nullptr;
    int raccourcis = 0;
    for (QAction* a : f->findChildren<QAction*>()) {
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_R)) quitter = a;
      for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_C),
                                    QKeySequence(Qt::CTRL | Qt::Key_I)})
        raccourcis += a->shortcut() == k ? 1 : 0;
    }
    EXPECT_EQ(raccourcis, 3);
    ASSERT_NE(quitter, nullptr);
    EXPECT_EQ(quitter->text().toStdString(), Msg(v.cleRetour));
    quitter->trigger();
    EXPECT_EQ(f->result(), QDialog::Accepted);
  }
}

TEST_F(FenetreClassementsTest, ALanguageChangeRetitlesTheOpenWindow) {
  auto f = Ouvrir();
  services.catalogue.ChangerLangue("01");
  RetraduireFenetres();
  EXPECT_EQ(f->windowTitle().toStdString(), Msg("Classements_Titre"));
  EXPECT_EQ(f->LabelsCritere[9]->text(), "Criterion 10:");
  EXPECT_GE(f->EditsCritere[9]->x(), f->LabelsCritere[9]->x() + f->LabelsCritere[9]->width())
      << "the boxes move right of wider labels";
  services.catalogue.ChangerLangue("00");
}

TEST_F(FenetreClassementsTest, MainWindowsRankingsButtonOpensTheRankingsWhileItIsHidden) {
  TFMenuPrinc menu;
  menu.show();
  bool menuCache = false;
  std::string titre;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<TFClassements*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    menuCache = !menu.isVisible();
    titre = f->windowTitle().toStdString();
    f->BRetour->click();
  });
  menu.ButtonClassementsClick();
  EXPECT_TRUE(menuCache);
  EXPECT_EQ(titre, Msg("Classements_Titre"));
  EXPECT_TRUE(menu.isVisible());
}

// A screen reader reads the ranking as the grid shows it, a row a line, the cells told apart and
// the names whole, and each firm's ranks from the chart; the rows' buttons say which row they act on.
TEST_F(FenetreClassementsTest, AScreenReaderReadsTheRankingTheChartAndTheRowsOfTheButtons) {
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  (void)LecteurEcranActif();  // told of the reader's start
  QAccessible::setActive(true);
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    auto f = Ouvrir();
    Choisir(*f, 0, 0);
    f->ECDragDrop(0);
    ASSERT_TRUE(f->G->Trace());
    // Painted as the screen paints them.
    QApplication::processEvents();
    f->Classement->grab();
    f->G->grab();
    const auto lignes = [](QWidget* w) {
      std::vector<std::string> lues;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      for (int k = 0; iface != nullptr && k < iface->childCount(); ++k)
        lues.push_back(iface->child(k)->text(QAccessible::Name).toStdString());
      return lues;
    };
    // Every cell in its place, an empty one said as empty.
    std::vector<std::string> attendu;
    for (int l = 0; l <= NombreEntreprises; ++l) {
      std::string rangee;
      for (const std::string& cellule : f->Etat().grille[static_cast<std::size_t>(l)]) {
        const std::string texte = QString::fromStdString(cellule).simplified().toStdString();
        rangee += (rangee.empty() ? "" : SEPARATEUR_CELLULES) +
                  (texte.empty() ? Msg("Classements_CelluleVide") : texte);
      }
      attendu.push_back(rangee);
    }
    EXPECT_EQ(lignes(f->Classement), attendu);
    for (int i = 0; i < NombreEntreprises; ++i)
      EXPECT_TRUE(std::any_of(attendu.begin(), attendu.end(), [&](const std::string& l) {
        return l.find(NomEntreprise[i]) != std::string::npos;
      })) << NomEntreprise[i];
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(f->Classement)->text(QAccessible::Name).isEmpty());

    const std::vector<std::string> graphique = lignes(f->G);
    ASSERT_EQ(graphique.size(), static_cast<std::size_t>(NombreEntreprises));
    EXPECT_EQ(graphique, LectureGraphique(f->Etat()));
    for (int i = 0; i < NombreEntreprises; ++i) {
      EXPECT_NE(graphique[static_cast<std::size_t>(i)].find(NomEntreprise[i]), std::string::npos);
      for (int a = 1; a <= AnneeCourante; ++a)
        EXPECT_NE(graphique[static_cast<std::size_t>(i)].find(std::to_string(AnneeCalendaire(a))),
                  std::string::npos);
    }

    std::set<std::string> noms;
    for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k)
      for (QWidget* w : std::initializer_list<QWidget*>{f->BoutonsSelection[k], f->BoutonsTableau[k],
                                                        f->EditsPonderation[k], f->EditsCritere[k]}) {
        const std::string nom =
            QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
        EXPECT_NE(nom.find(std::to_string(k + 1)), std::string::npos) << nom;
        EXPECT_TRUE(noms.insert(nom).second) << nom << " twice";
      }
  }
  QAccessible::setActive(false);
}

// The events a screen reader's bridge is given while it lives: their kind, and what their object
// was as they came (its widget, its parent's interface, its name).
struct Evenement {
  QAccessible::Event type;
  QObject* objet;
  QAccessibleInterface* parent;
  QString nom;
};
class Evenements {
 public:
  Evenements() {
    DefinirTemoinLignesLues([this](QAccessibleEvent& e) {
      QAccessibleInterface* iface = e.accessibleInterface();
      recus.push_back({e.type(), e.object(), iface != nullptr ? iface->parent() : nullptr,
                       iface != nullptr ? iface->text(QAccessible::Name) : QString()});
    });
  }
  ~Evenements() { DefinirTemoinLignesLues({}); }
  Evenements(const Evenements&) = delete;
  Evenements& operator=(const Evenements&) = delete;
  std::vector<Evenement> recus;
};

// Three firms, two of them tied on the turnover: the tied firm's rank cell is empty, and a reader
// hears it so rather than its firm's number in the rank's place.
TEST_F(FenetreClassementsTest, ATiedFirmsRowKeepsItsEmptyRankInPlace) {
  CA[0][1] = 30;
  CA[1][1] = 10;
  CA[2][1] = 10;
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  auto f = Ouvrir();
  Choisir(*f, 0, 0);
  f->BSClick(0);
  ASSERT_EQ(QString::fromStdString(f->Etat().grille[3][0]).simplified(), QString()) << "a tie";
  const std::string vide = Msg("Classements_CelluleVide");
  const std::string troisieme = f->Classement->TexteLigne(3).toStdString();
  EXPECT_EQ(troisieme.rfind(vide + SEPARATEUR_CELLULES, 0), 0u) << troisieme;
  EXPECT_EQ(std::count(troisieme.begin(), troisieme.end(), ';'), 3) << "four cells: " << troisieme;
  f->Classement->grab();
  QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(f->Classement);
  ASSERT_EQ(grille->childCount(), 4);
  EXPECT_EQ(grille->child(3)->text(QAccessible::Name).toStdString(), troisieme);
  QAccessible::setActive(false);
}

// A ranking made by any road is told to a reader with its first line, the keyboard left on the
// list's item: once, as a notification of the window, which a reader says whatever has the
// keyboard, and again for a second ranking with the same first line. The grid's new lines are told
// as new lines, never as a reorder.
TEST_F(FenetreClassementsTest, EveryRankingMadeIsToldOnceWhereverTheKeyboardIs) {
  CA[0][1] = 10;
  RESULTAT[1][1] = 10;
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  auto f = Ouvrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(f.get());
  QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(f->Classement);
  f->Arbre->setFocus(Qt::TabFocusReason);
  struct Route {
    const char* quoi;
    std::function<void()> faire;
  };
  const Route routes[] = {
      {"Return on a criterion of the list",
       [&] {
         Choisir(*f, 0, 0);
         QTest::keyClick(f->Arbre, Qt::Key_Return);
       }},
      {"Placer on the second slot",
       [&] {
         Choisir(*f, 1, 0);
         f->BSClick(1);
       }},
      {"the first slot emptied", [&] { f->ClearClick(0); }},
      {"the one criterion left weighed more: the same ranking again", [&] { f->UpDownClick(1, true); }},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.quoi);
    Evenements evenements;
    r.faire();
    QApplication::processEvents();
    f->Classement->grab();
    EXPECT_EQ(QApplication::focusWidget(), f->Arbre) << "the keyboard stays put";
    const QString premiere = f->Classement->TexteLigne(1);
    ASSERT_FALSE(premiere.isEmpty());
    std::vector<QString> dites;
    for (const Evenement& e : evenements.recus)
      if (e.type == QAccessible::ObjectShow && e.parent == fenetre) dites.push_back(e.nom);
    EXPECT_EQ(dites, std::vector<QString>{QString::fromStdString(
                         Composer(Msg("Classements_AnnonceClassement"), {premiere.toStdString()}))});
    const auto& recus = evenements.recus;
    EXPECT_TRUE(std::none_of(recus.begin(), recus.end(),
                             [](const Evenement& e) { return e.type == QAccessible::ObjectReorder; }));
  }
  {
    SCOPED_TRACE("the grid's lines told new");
    Evenements evenements;
    Choisir(*f, 0, 0);
    f->BSClick(0);
    f->Classement->grab();
    const QString premiere = f->Classement->TexteLigne(1);
    const auto& recus = evenements.recus;
    EXPECT_TRUE(std::any_of(recus.begin(), recus.end(), [&](const Evenement& e) {
      return e.type == QAccessible::ObjectCreated && e.parent == grille && e.nom == premiere;
    }));
  }
  QAccessible::setActive(false);
}

// The ranks-by-year chart is among the window's controls from the start, shown to a reader, with
// nothing to read until a slot holds a criterion: a reader that met the window before the first
// ranking reads the chart once it is drawn.
TEST_F(FenetreClassementsTest, TheRankChartIsInTheReadersViewBeforeItIsDrawn) {
  CA[0][1] = 10;
  RESULTAT[1][1] = 10;
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  auto f = Ouvrir();
  QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(f->Zone);
  QAccessibleInterface* graphique = QAccessible::queryAccessibleInterface(f->G);
  ASSERT_FALSE(f->G->Trace());
  EXPECT_FALSE(graphique->state().invisible);
  EXPECT_GE(fenetre->indexOfChild(graphique), 0);
  f->G->grab();
  EXPECT_EQ(graphique->childCount(), 0) << "nothing drawn, nothing read";
  Choisir(*f, 0, 0);
  f->BSClick(0);
  f->G->grab();
  EXPECT_TRUE(f->G->Trace());
  EXPECT_FALSE(graphique->state().invisible);
  ASSERT_EQ(graphique->childCount(), NombreEntreprises);
  // Each firm's line in a band of its own, one under the other.
  for (int i = 1; i < graphique->childCount(); ++i)
    EXPECT_GE(graphique->child(i)->rect().top(), graphique->child(i - 1)->rect().bottom());
  QAccessible::setActive(false);
}

// The keypad with Num Lock off gives arrows where a digit was meant: a weight box rings and says
// so, as every number box does, and its weight stays.
TEST_F(FenetreClassementsTest, AWeightBoxSaysNumLockIsOffAndKeepsItsWeight) {
  int bips = 0;
  DefinirBip([&bips] { ++bips; });
  auto f = Ouvrir();
  Choisir(*f, 0, 0);
  f->BSClick(0);
  BoitePonderation* poids = f->EditsPonderation[0];
  for (Qt::Key touche : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home}) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::KeypadModifier, QString());
    QApplication::sendEvent(poids, &appui);
    EXPECT_EQ(poids->text(), "1");
    EXPECT_EQ(f->Etat().ponderations[0], 1);
  }
  EXPECT_EQ(bips, 3);
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("BoiteNombre_VerrNum"));
  // The arrows of the arrow keys still step it, read as a spin box's value.
  QTest::keyClick(poids, Qt::Key_Up);
  EXPECT_EQ(poids->text(), "2");
  DefinirBip({});
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(poids);
  EXPECT_EQ(lu->role(), QAccessible::SpinBox);
  ASSERT_NE(lu->valueInterface(), nullptr);
  EXPECT_EQ(lu->valueInterface()->currentValue().toInt(), 2);
  QAccessible::setActive(false);
}

// Whatever the font (this test runs again at 144 dots per inch), in French and in English, for
// three and ten firms, empty and with two criteria ranked: the window fits a 1366 x 768 screen's
// work area, and every caption shown stands whole in its control, every control within its parent
// (a slot row within the slot box's contents), the tree clear of the grid.
TEST_F(FenetreClassementsTest, EveryCaptionIsWholeAndTheWindowFitsALowScreen) {
  const QRect zone(0, 0, 1366, 768 - 40);
  for (const int firmes : {3, 10})
    for (const char* langue : {"00", "01"})
      for (const bool classe : {false, true}) {
        SCOPED_TRACE(::testing::Message() << firmes << " firms, language " << langue
                                          << (classe ? ", two criteria ranked" : ", empty"));
        NombreEntreprises = firmes;
        services.catalogue.ChangerLangue(langue);
        auto f = Ouvrir();
        AjusterALaZone(f.get(), zone);
        if (classe) {
          Choisir(*f, 0, 0);
          f->BSClick(0);
          Choisir(*f, 1, 1);
          f->BSClick(1);
          ASSERT_TRUE(f->G->Trace());
        }
        QApplication::processEvents();
        EXPECT_LE(f->height(), PlaceDansZone(zone).height());
        EXPECT_LE(f->width(), PlaceDansZone(zone).width());
        EXPECT_EQ(f->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly), nullptr)
            << "the window itself does not scroll";
        for (QWidget* w : f->Zone->findChildren<QWidget*>()) {
          if (!w->isVisibleTo(f.get()) || w->parentWidget() == nullptr) continue;
          QWidget* parent = w->parentWidget();
          if (parent != f->Zone && parent != f->ContenuScrollBox) continue;
          SCOPED_TRACE(w->objectName().toStdString());
          EXPECT_TRUE(parent->rect().contains(w->geometry()));
          // A slot row's controls clear of the box's scroll bar.
          if (parent == f->ContenuScrollBox) {
            EXPECT_LE(w->geometry().right(), f->ScrollBox->viewport()->width());
          }
          if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(l->width(), l->sizeHint().width());
            EXPECT_GE(l->height(), QFontMetrics(l->font()).height());
          }
          // A push button's hint has the style's least width: its caption's own need is the rule.
          if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(LargeurPourLegende(b), b->width()) << b->text().toStdString();
          }
          // A tool button's caption reads whole within 2 pixels of its edges, as a push button's.
          if (auto* b = qobject_cast<QToolButton*>(w); b != nullptr && !b->text().isEmpty()) {
            EXPECT_GE(b->width(),
                      b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 4)
                << b->text().toStdString();
          }
          if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_GE(c->width(), c->minimumSizeHint().width());
            EXPECT_GE(c->height(), QFontMetrics(c->font()).height());
          }
        }
        EXPECT_LE(f->Arbre->geometry().bottom(), f->Classement->y());
        EXPECT_LE(f->Classement->y() + f->Classement->height(), f->Preview->y());
        EXPECT_LE(f->Classement->geometry().right(), f->G->x());
        // Each row of the grid holds a line of the font.
        EXPECT_GE(f->Classement->CellRect(0, 1).height(), QFontMetrics(f->Classement->font()).height());
      }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The parameter editor window: the layouts for one and three products, the year list, the lock
// and its Modify button, the key filters as typed, and Apply.

#include "setup/ui/Parametre.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <vector>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Typographie.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Bip.h"
#include "setup/ControlesParametre.h"
#include "setup/Parametre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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
  EXPECT_TRUE(W<QLineEdit>(*f, "EditCapital")->isReadOnly());
  EXPECT_TRUE(f->MemoConjoncture->isReadOnly());
  EXPECT_TRUE(f->ComboBoxConjonctureAnnee->isEnabled());
  // Locked, a box is read but keeps its state, whether clicked or typed.
  f->PC->setCurrentIndex(7);
  auto* sig = W<QRadioButton>(*f, "RBToujoursAfficherSIG");
  const bool avant = sig->isChecked();
  QTest::mouseClick(sig, Qt::LeftButton);
  QTest::keyClick(W(*f, "CBAfficherSIG"), Qt::Key_Space);
  EXPECT_EQ(sig->isChecked(), avant);
  EXPECT_TRUE(W<QCheckBox>(*f, "CBAfficherSIG")->isChecked());
  QTest::keyClicks(W(*f, "EditCapital"), "5");
  EXPECT_EQ(W<QLineEdit>(*f, "EditCapital")->text(), "1000");
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());

  dialogues.Repondre({Reponse::Non});
  f->BoutonModifier->click();
  EXPECT_TRUE(W<QLineEdit>(*f, "EditCapital")->isReadOnly());
  EXPECT_TRUE(f->BoutonModifier->isEnabled());

  dialogues.Repondre({Reponse::Oui});
  f->BoutonModifier->click();
  EXPECT_FALSE(W<QLineEdit>(*f, "EditCapital")->isReadOnly());
  EXPECT_TRUE(W(*f, "RBToujoursAfficherSIG")->isEnabled());
  EXPECT_FALSE(f->BoutonModifier->isEnabled());

  W<QLineEdit>(*f, "EditCapital")->end(false);
  QTest::keyClicks(W<QLineEdit>(*f, "EditCapital"), "0");
  ASSERT_TRUE(f->BoutonAppliquer->isEnabled());
  f->BoutonAppliquer->click();
  EXPECT_EQ(CAPITAL_INITIAL, 10000.0f);
  EXPECT_EQ(anneesCalculees.size(), 10u);
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
  EXPECT_TRUE(W<QLineEdit>(*f, "EditCapital")->isReadOnly()) << "Apply locks again";
  EXPECT_TRUE(f->BoutonModifier->isEnabled());
  EXPECT_TRUE(f->Modifie());
}

TEST_F(FenetreParametreTest, OpenBeforeTheFirstYearWithoutModifyOrCancel) {
  AnneeCourante = 0;
  auto f = Ouvrir();
  EXPECT_FALSE(f->BoutonModifier->isVisible());
  EXPECT_FALSE(f->BoutonAnnuler->isVisible());
  EXPECT_FALSE(W<QLineEdit>(*f, "EditCapital")->isReadOnly());
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
}

TEST_F(FenetreParametreTest, KeysAreFilteredAsTyped) {
  auto f = Ouvrir();
  auto* is = W<QLineEdit>(*f, "EditIS");
  is->clear();
  // A second separator is refused, and the digit after it, which would join the first's decimals;
  // the box keeps the separator typed, "." or ",", which both read alike.
  QTest::keyClicks(is, "12.5,3x");
  EXPECT_EQ(is->text(), "12.5");
  int bips = 0;
  DefinirBip([&] { ++bips; });
  auto* capital = W<QLineEdit>(*f, "EditCapital");
  capital->clear();
  QTest::keyClicks(capital, "-1a2.5.3");
  EXPECT_EQ(capital->text(), "12.5");
  EXPECT_EQ(bips, 4) << "each key refused rings";
  // A whole-number field keeps the separator: its digits are never joined across it.
  auto* taux = W<QLineEdit>(*f, "EditTauxDette");
  taux->clear();
  QTest::keyClicks(taux, "12,5");
  EXPECT_EQ(taux->text(), "12,5");
  DefinirBip({});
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

// A paste reaches a number field whole and as its keys would have let it in, or not at all: two
// separators, a letter or a second digit in a one-digit field are refused with the bell and a
// tooltip, the field unchanged, never cut or joined into another number.
TEST_F(FenetreParametreTest, APasteANumberFieldsKeysWouldNotGiveIsRefusedWhole) {
  auto f = Ouvrir();
  int bips = 0;
  DefinirBip([&] { ++bips; });
  struct Cas {
    const char* nom;
    const char* champ;
    const char* avant;  // typed first
    const char* colle;
    bool clic;  // a click at the right edge puts the caret after the text before the paste
    const char* garde;
    int bips;
    const char* deuxSeparateurs;  // the text the tooltip names as holding two separators
  };
  const char* poids = "EditPondSatisfActionnairesBenef";
  const Cas cas[] = {
      {"two separators pasted", "EditCapital", "", "1.500,5", false, "", 1, "1.500,5"},
      {"a paste bringing a second separator", "EditCapital", "1,5", "00.5", false, "1,5", 1, "1,500.5"},
      {"a click, then a second separator pasted", "EditCapital", "1,5", ",5", true, "1,5", 1, "1,5,5"},
      {"one separator pasted", "EditCapital", "", "1500.5", false, "1500.5", 0, nullptr},
      {"a letter pasted", "EditCapital", "", "12a", false, "", 1, nullptr},
      {"two digits pasted into a weight", poids, "", "12", false, "", 1, nullptr},
      {"a click, then a weight pasted", poids, "", "3", true, "3", 0, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto* champ = W<QLineEdit>(*f, c.champ);
    ASSERT_NE(champ, nullptr);
    champ->setFocus();
    champ->clear();
    QTest::keyClicks(champ, c.avant);
    if (c.clic)
      QTest::mouseClick(champ, Qt::LeftButton, Qt::NoModifier,
                        QPoint(champ->width() - 3, champ->height() / 2));
    QToolTip::hideText();
    bips = 0;
    QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text().toStdString(), c.garde);
    EXPECT_EQ(bips, c.bips);
    if (c.deuxSeparateurs != nullptr) {
      EXPECT_EQ(QToolTip::text().toStdString(),
                Composer(Msg("ChampEntier_DeuxSeparateurs"), {c.deuxSeparateurs}));
    }
  }
  QToolTip::hideText();
  DefinirBip({});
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

// Typed as the animator types, an out-of-range rate or a fraction in a whole-number field is
// refused by OK, naming the field; the editor stays open on that field and nothing is applied.
TEST_F(FenetreParametreTest, OKRefusesATextItsFieldDoesNotTakeAndAppliesNothing) {
  for (const char* texte : {"125", "12,5"}) {
    SCOPED_TRACE(texte);
    InitialiserParametresPartie();
    autoriseEmpruntAnnuel = 1;
    dialogues.demandes.clear();
    anneesCalculees.clear();
    auto f = Ouvrir();
    auto* capital = W<QLineEdit>(*f, "EditCapital");
    capital->selectAll();
    QTest::keyClicks(capital, "5000");
    auto* taux = W<QLineEdit>(*f, "EditTauxDette");
    taux->selectAll();
    QTest::keyClicks(taux, texte);
    f->PC->setCurrentIndex(3);
    f->BOK->click();
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const std::string message = SansTypographie(dialogues.demandes[0].texte);
    EXPECT_NE(message.find("« Taux d'intérêt de la dette »"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("« ") + texte + " »"), std::string::npos) << message;
    EXPECT_FLOAT_EQ(TAUXDINTERET, 0.1f);
    EXPECT_EQ(CAPITAL_INITIAL, 1000.0f);
    EXPECT_TRUE(anneesCalculees.empty());
    EXPECT_FALSE(f->Modifie());
    EXPECT_EQ(f->PC->currentIndex(), 0) << "back on the field refused";
    EXPECT_EQ(taux->selectedText(), QString::fromUtf8(texte));
  }
}

// An emptied number field is no number: OK refuses it naming the field, and nothing is applied,
// neither a rate of 0 nor a default in its place.
TEST_F(FenetreParametreTest, OKRefusesAnEmptiedFieldByNameAndAppliesNothing) {
  struct Cas {
    const char* champ;
    int onglet;
  };
  for (const Cas& c :
       {Cas{"EditIS", 0}, Cas{"EditTauxDette", 0}, Cas{"EditPondSatisfActionnairesBenef", 3}}) {
    SCOPED_TRACE(c.champ);
    InitialiserParametresPartie();
    autoriseEmpruntAnnuel = 1;
    const float impot = TAUXDIMPOT;
    const float dette = TAUXDINTERET;
    dialogues.demandes.clear();
    anneesCalculees.clear();
    auto f = Ouvrir();
    f->PC->setCurrentIndex(c.onglet);
    auto* champ = W<QLineEdit>(*f, c.champ);
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    ASSERT_EQ(champ->text(), QString());
    f->BOK->click();
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const std::string nom = NomParametre(*ParametreDe(*ControleParametreNomme(c.champ)));
    EXPECT_NE(SansTypographie(dialogues.demandes[0].texte).find(SansTypographie(nom)), std::string::npos)
        << dialogues.demandes[0].texte;
    EXPECT_EQ(TAUXDIMPOT, impot);
    EXPECT_EQ(TAUXDINTERET, dette);
    EXPECT_TRUE(anneesCalculees.empty());
    EXPECT_FALSE(f->Modifie());
  }
}

// Read-only while locked, every value is still reached by Tab and read aloud under its
// parameter's name; nothing is greyed.
TEST_F(FenetreParametreTest, LockedValuesAreReachedByTabAndNamed) {
  AnneeCourante = 3;
  NombreProduits = 3;
  auto f = Ouvrir();
  ASSERT_TRUE(f->Modele().Verrouille());
  int valeurs = 0;
  for (const ControleParametre& c : ControlesParametre()) {
    if (c.parametre.empty()) continue;
    auto* edit = W<QLineEdit>(*f, std::string(c.nom).c_str());
    if (edit == nullptr) continue;
    SCOPED_TRACE(std::string(c.nom));
    ++valeurs;
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(acces, nullptr);
    EXPECT_FALSE(acces->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(acces->state().focusable);
  }
  EXPECT_GE(valeurs, 35);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W(*f, "EditTauxDette"))->text(QAccessible::Name),
            QStringLiteral("Taux d'intérêt de la dette"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W(*f, "EditCFProdB"))->text(QAccessible::Name),
            QStringLiteral("Coûts fixes de production du produit B"));
}

TEST_F(FenetreParametreTest, TheGameLengthHasItsAltLetter) {
  auto f = Ouvrir();
  auto* label = W<QLabel>(*f, "LabelNombreAnneesDeJeu");
  EXPECT_EQ(label->buddy(), W(*f, "EditNA"));
  f->PC->setCurrentIndex(6);
  QApplication::setActiveWindow(f.get());
  QTest::keyClick(f.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), W(*f, "EditNA"));
  // A button's letter presses it at once; its click follows as the button comes back up.
  QTest::keyClick(f.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(f->BOK->isDown()) << "Alt+O is OK";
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

// A 1366 x 768 laptop at the desktop's 150 % leaves a window 911 x 485: the editor grows lower and
// only the page of a tab scrolls, its tabs over it and its OK and Annuler under it in view at every
// scroll; the keyboard walks the fields as before, and a field it reaches comes into view.
TEST_F(FenetreParametreTest, OnALowScreenOnlyThePageScrollsBetweenTheTabsAndTheButtons) {
  AnneeCourante = 3;
  auto f = Ouvrir();
  const auto parcours = [&] {
    std::vector<std::string> noms;
    for (QWidget* w = f->nextInFocusChain(); w != f.get(); w = w->nextInFocusChain())
      if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty())
        noms.push_back(w->objectName().toStdString());
    return noms;
  };
  const std::vector<std::string> avant = parcours();
  const QRect zone(0, 0, 911, 485);
  AjusterALaZone(f.get(), zone);
  QApplication::processEvents();
  EXPECT_EQ(f->findChild<QScrollArea*>(QStringLiteral("DefilementEcran")), nullptr)
      << "the whole face scrolls";
  EXPECT_LE(f->height(), PlaceDansZone(zone).height());
  EXPECT_LE(f->width(), PlaceDansZone(zone).width());
  EXPECT_EQ(parcours(), avant);
  const auto enVue = [&](const QWidget* w) {
    const QRect place(w->mapTo(f.get(), QPoint(0, 0)), w->size());
    return w->isVisibleTo(f.get()) && f->rect().contains(place);
  };
  EXPECT_TRUE(enVue(f->PC->tabBar()));
  for (const QWidget* bouton : {f->BOK, f->BoutonAnnuler, f->BoutonAppliquer, f->BoutonModifier})
    EXPECT_TRUE(enVue(bouton)) << bouton->objectName().toStdString();
  // Each page scrolls once it is shown, and the walk of the keyboard stays the same.
  for (int k = 0; k < f->PC->count(); ++k) {
    SCOPED_TRACE(k);
    f->PC->setCurrentIndex(k);
    QApplication::processEvents();
    auto* page = f->PC->widget(k)->findChild<QScrollArea*>(QStringLiteral("DefilementPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(f->PC->rect().contains(QRect(page->mapTo(f->PC, QPoint(0, 0)), page->size())));
  }
  EXPECT_EQ(parcours(), avant);
  // The first tab's last field, out of view at first, comes into view with the keyboard.
  f->PC->setCurrentIndex(0);
  QApplication::processEvents();
  auto* page = f->PC->widget(0)->findChild<QScrollArea*>(QStringLiteral("DefilementPage"));
  ASSERT_GT(page->verticalScrollBar()->maximum(), 0) << "the page does not scroll";
  QWidget* dernier = nullptr;
  for (QWidget* w = f->nextInFocusChain(); w != f.get(); w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && w->isVisibleTo(f.get()) &&
        page->widget()->isAncestorOf(w))
      dernier = w;
  ASSERT_NE(dernier, nullptr);
  const auto dansPage = [&] {
    return page->viewport()->rect().contains(
        QRect(dernier->mapTo(page->viewport(), QPoint(0, 0)), dernier->size()));
  };
  EXPECT_FALSE(dansPage());
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  dernier->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(dansPage()) << dernier->objectName().toStdString();
  EXPECT_TRUE(enVue(f->BOK));
}

// A caption sized to its text is as wide as its label asks, and every control of a tab lies within
// what holds it on that tab, once the tab is shown: none is cut at an edge that the design has not.
TEST_F(FenetreParametreTest, EachTabShowsItsCaptionsAtTheirSizeAndHoldsEveryControl) {
  auto f = Ouvrir();
  for (int k = 0; k < f->PC->count(); ++k) {
    SCOPED_TRACE(k);
    f->PC->setCurrentIndex(k);
    QApplication::processEvents();
    QWidget* page = f->PC->widget(k);
    for (const ControleParametre& c : ControlesParametre()) {
      if (static_cast<int>(c.onglet) != k) continue;
      QWidget* w = f->Controle(c.nom);
      ASSERT_NE(w, nullptr) << c.nom;
      if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && c.legende != LegendeChamp::Aucune &&
                                                  c.largeur == 0 && !label->text().isEmpty()) {
        EXPECT_EQ(label->width(), label->sizeHint().width()) << c.nom;
        if (c.hauteur == 0) {
          EXPECT_EQ(label->height(), label->sizeHint().height()) << c.nom;
        }
      }
      // Each parent up to the page holds the control whole.
      for (const QWidget* p = w->parentWidget(); p != page && p != nullptr; p = p->parentWidget())
        EXPECT_TRUE(p->rect().contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size())))
            << c.nom << " cut by " << p->objectName().toStdString();
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

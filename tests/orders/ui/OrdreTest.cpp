// The order form's window over its sheet: what is typed reaches the sheet through the key filters,
// the firm buttons move between sheets, and the end of entry stores the sheet shown.

#include "orders/FeuilleOrdre.h"
#include "orders/ui/Ordre.h"

#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/DuplicationOrdre.h"
#include "orders/ui/RangeeSousTraitance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "model/GameData.h"
#include "orders/CasesFeuilleOrdre.h"
#include "orders/PrixConverti.h"
#include "orders/TravauxImpressionOrdre.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Bip.h"
#include "services/ui/BoiteNombre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/support/qt/StyleCompteur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The roads by which the keyboard reaches a number box, and by which what it holds is replaced.
enum class Acces {
  ClicGauche,
  ClicMilieu,
  ClicDroite,
  DoubleClic,
  Tab,
  Entree,
  ToutSelectionner,
  Coller,
  Depot,
  Vide
};

// Gives `boite` the keyboard by `acces`: a click at its left end, in its middle or at its right end
// (where an emptied box is clicked), a double click, Tab or Enter from `precedent`, Ctrl+A; a paste
// or a drop comes after the focus alone.
void Atteindre(QWidget* boite, Acces acces, QWidget* precedent) {
  const int y = boite->height() / 2;
  switch (acces) {
    case Acces::ClicGauche:
      QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(2, y));
      break;
    case Acces::ClicMilieu:
      QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(boite->width() / 2, y));
      break;
    case Acces::ClicDroite:
    case Acces::Vide:
      QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(boite->width() - 3, y));
      break;
    case Acces::DoubleClic:
      QTest::mouseDClick(boite, Qt::LeftButton, {}, QPoint(boite->width() - 3, y));
      break;
    case Acces::Tab:
    case Acces::Entree:
      precedent->setFocus();
      QTest::keyClick(precedent, acces == Acces::Tab ? Qt::Key_Tab : Qt::Key_Return);
      break;
    case Acces::ToutSelectionner:
      boite->setFocus();
      QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
      break;
    case Acces::Coller:
    case Acces::Depot:
      boite->setFocus();
      break;
  }
}

class FenetreOrdre : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    webIdPartie = -1;
    DefinirRepondeurAlerteSaisie([this](const std::string&, const std::string& titre) {
      alertes.push_back(titre);
      return ReponseAlerte{Reponse::Oui, false};
    });
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
  }
  void TearDown() override {
    fenetre.reset();
    DefinirRepondeurAlerteSaisie({});
    GameFixture::TearDown();
  }

  template <typename T>
  T* Champ(const char* nom) {
    return qobject_cast<T*>(fenetre->Controle(nom));
  }

  // The form made anew over the tables as they stand, shown and given the keyboard.
  void Rouvrir() {
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  // A print dialog or any other modal window the test does not answer fails it at once.
  test::GardeModale garde;
  std::unique_ptr<TFFOrdre> fenetre;
  std::vector<std::string> alertes;
};

TEST_F(FenetreOrdre, ShowingSetsItsPrinterUprightAndARefusalIsLoggedOnce) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  const std::string refus = " -ERR- Impossible d'initialiser l'imprimante";
  test::ImprimanteEnregistreuse imprimante;
  imprimante.SetOrientation(OrientationPage::Paysage);
  {
    TFFOrdre ordre(nullptr, services.monnaies, imprimante);
    ordre.show();
    EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
    EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(refus), 0);
  }
  imprimante.SetOrientation(OrientationPage::Paysage);
  imprimante.refuserOrientation = true;
  TFFOrdre ordre(nullptr, services.monnaies, imprimante);
  ordre.show();
  EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(refus), 1);
  EXPECT_TRUE(ordre.isVisible()) << "the form opens all the same";
  EXPECT_TRUE(dialogues.demandes.empty()) << "the user sees nothing";
}

TEST_F(FenetreOrdre, NumericFieldsTakeDigitsAndOnlyTheSignedOnesAMinus) {
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  // A count takes no separator; the digit after a refused one would join the whole part: refused too.
  QTest::keyClicks(quantite, "1a-2.,3 ");
  EXPECT_EQ(quantite->text(), "12");
  EXPECT_EQ(fenetre->Feuille().Texte("EditQPA"), "12");
  QLineEdit* resultat = Champ<QLineEdit>("EditResultatPrevisionnel");
  resultat->clear();
  QTest::keyClicks(resultat, "-250");
  EXPECT_EQ(fenetre->Feuille().Texte("EditResultatPrevisionnel"), "-250");
  EXPECT_TRUE(fenetre->Feuille().SaisieNonEnregistree);

  // Only the result forecast may hold a minus: no amount, count or price of the sheet takes one.
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.genre != GenreControle::Saisie || c.filtre == Filtre::Aucun) continue;
    auto* champ = Champ<QLineEdit>(std::string(c.nom).c_str());
    if (champ == nullptr || !champ->isEnabled()) continue;
    SCOPED_TRACE(c.nom);
    champ->clear();
    QTest::keyClicks(champ, "-4");
    EXPECT_EQ(champ->text().contains(QLatin1Char('-')), c.nom == "EditResultatPrevisionnel");
  }
}

// A number field takes the decimal separator, so "11.5" typed into a price never becomes 115; a key
// it refuses (a letter) sounds, and every refusal tells, under the field, what it takes. A second
// separator is said at each refusal: the digits after it are refused too.
TEST_F(FenetreOrdre, ANumberFieldKeepsItsSeparatorAndSaysEachTimeWhatItTakes) {
  int bips = 0;
  DefinirBip([&] { ++bips; });
  QToolTip::hideText();
  QLineEdit* prix = Champ<QLineEdit>("EditPVA");
  prix->clear();
  QTest::keyClicks(prix, "11.5");
  EXPECT_EQ(prix->text(), "11.5");
  EXPECT_EQ(bips, 0);
  QTest::keyClicks(prix, "x");
  EXPECT_EQ(prix->text(), "11.5");
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_NombresPositifs"));
  QToolTip::showText(QPoint(0, 0), QStringLiteral("autre"));
  QTest::keyClicks(prix, "y");
  EXPECT_EQ(bips, 2);
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_NombresPositifs")) << "at every refusal";
  QTest::keyClicks(prix, ",");
  EXPECT_EQ(prix->text(), "11.5");
  EXPECT_EQ(bips, 3);
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_SecondSeparateur"));
  QToolTip::hideText();
  DefinirBip({});
}

// -5 is a whole number: a field that refuses a minus, typed or pasted, says that it takes whole
// numbers of zero or more; the one field that takes a minus says only that it takes whole numbers.
TEST_F(FenetreOrdre, ARefusedMinusOrSeparatorIsToldWhatTheFieldTakes) {
  EXPECT_EQ(Msg("ChampEntier_EntiersPositifs"),
            "Ce champ ne prend que des nombres entiers positifs ou nuls.");
  QPushButton* ajouter = Champ<QPushButton>("BoutonPlusSousTraitanceA");
  QTest::mouseClick(ajouter, Qt::LeftButton);
  QLineEdit* quantite = fenetre->Rangees(0).back()->EditQuantite;
  struct Cas {
    const char* nom;
    QLineEdit* champ;
    const char* frappe;  // typed, or pasted when collerPlutot
    bool collerPlutot;
    const char* cle;
  };
  const Cas cas[] = {
      {"a minus typed into a quantity", Champ<QLineEdit>("EditQPA"), "-", false,
       "ChampEntier_EntiersPositifs"},
      {"a minus typed into a price", Champ<QLineEdit>("EditPVA"), "-", false, "ChampEntier_NombresPositifs"},
      {"a minus typed into a sub-contracting quantity", quantite, "-5", false, "ChampEntier_EntiersPositifs"},
      {"a separator typed into the result forecast", Champ<QLineEdit>("EditResultatPrevisionnel"), "1.,",
       false, "ChampEntier_EntiersSeulement"},
      {"a second separator typed into a price", Champ<QLineEdit>("EditPVA"), "1.,", false,
       "ChampEntier_SecondSeparateur"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_NE(c.champ, nullptr);
    QToolTip::hideText();
    c.champ->clear();
    c.champ->setFocus();
    if (c.collerPlutot) {
      QApplication::clipboard()->setText(QString::fromLatin1(c.frappe));
      QTest::keyClick(c.champ, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(c.champ, c.frappe);
    }
    EXPECT_FALSE(c.champ->text().contains(QLatin1Char('-')));
    EXPECT_EQ(QToolTip::text().toStdString(), Msg(c.cle));
  }
  QToolTip::hideText();
}

// A price in another display currency takes two decimals: a third, typed or pasted, is refused
// with what the field takes, not with the whole-number fields' message.
TEST_F(FenetreOrdre, APriceInADisplayCurrencyTakesTwoDecimalsAndSaysSoOfAThird) {
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
  services.monnaies.SetTaux("Livre", reference, 1.25f);
  services.monnaies.SetMonnaieCourante(1);
  EXPECT_EQ(Msg("ChampEntier_DeuxDecimales"),
            "Ce champ ne prend que des nombres positifs ou nuls, avec deux décimales au plus.");
  for (const bool coller : {false, true}) {
    SCOPED_TRACE(coller ? "pasted" : "typed");
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
    QToolTip::hideText();
    QLineEdit* prix = Champ<QLineEdit>("EditPVA");
    prix->setFocus();
    prix->clear();
    if (coller) {
      QApplication::clipboard()->setText(QStringLiteral("12,345"));
      QTest::keyClick(prix, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(prix->text(), "");
      EXPECT_EQ(QToolTip::text().toStdString(),
                Composer(Msg("BoiteNombre_CollageRefuse"), {"12,345", Msg("ChampEntier_DeuxDecimales")}));
    } else {
      QTest::keyClicks(prix, "12,345");
      EXPECT_EQ(prix->text(), "12,34");
      EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_DeuxDecimales"));
    }
  }
  QToolTip::hideText();
}

TEST_F(FenetreOrdre, TheCommentStaysOneParagraph) {
  auto* memo = Champ<QPlainTextEdit>("Memo");
  QTest::keyClicks(memo, "ab");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "c");
  EXPECT_EQ(fenetre->Feuille().Texte("Memo"), "abc");
}

TEST_F(FenetreOrdre, AFirmButtonStoresTheSheetAndShowsTheOther) {
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  QTest::keyClicks(quantite, "42");
  fenetre->PageControl->setCurrentIndex(1);
  QTest::mouseClick(Champ<QPushButton>("ButtonE3"), Qt::LeftButton);
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, 2);
  EXPECT_EQ(fenetre->PageControl->currentWidget(), fenetre->Tab1);
  EXPECT_EQ(qobject_cast<TBoiteNombre*>(quantite)->TexteMontre(), "0");
  EXPECT_FALSE(Champ<QPushButton>("ButtonE4")->isVisibleTo(fenetre.get()));
  EXPECT_FALSE(Champ<QPushButton>("BouttonSuite")->isVisibleTo(fenetre.get()));
}

// The sheet is typed by the keyboard alone: the first quantity has the focus at the opening and
// after every change of firm, by its button, by the firm arrows or by their keys, whether or not the
// edition offers web games.
TEST_F(FenetreOrdre, TheFirstQuantityHasTheFocusAtTheOpeningAndAfterEveryChangeOfFirm) {
  for (const int edition : {0, 1}) {
    SCOPED_TRACE(edition ? "an edition with web games" : "an edition without");
    ModuleWeb = edition;
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
    EXPECT_EQ(QApplication::focusWidget(), quantite);
    EXPECT_EQ(quantite->selectedText(), quantite->text()) << "typing replaces the value";
    const std::function<void()> changements[] = {
        [&] { QTest::mouseClick(Champ<QPushButton>("ButtonE3"), Qt::LeftButton); },
        [&] { QTest::mouseClick(Champ<QPushButton>("BouttonPrecedent"), Qt::LeftButton); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier); }};
    const int entreprises[] = {2, 1, 0, 1};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      Champ<QLineEdit>("EditSAL")->setFocus();
      changements[k]();
      EXPECT_EQ(fenetre->Feuille().entrepriseCourante, entreprises[k]);
      EXPECT_EQ(QApplication::focusWidget(), quantite);
      EXPECT_EQ(quantite->selectedText(), quantite->text());
    }
  }
  ModuleWeb = 0;
}

// A web game leaves the teams' fields read-only: the focus goes to the first field the animator
// can type.
TEST_F(FenetreOrdre, AWebGameFocusesTheFirstFieldTheAnimatorCanType) {
  ModuleWeb = 1;
  webIdPartie = 5;
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  fenetre->show();
  auto* champ = qobject_cast<QLineEdit*>(fenetre->focusWidget());
  ASSERT_NE(champ, nullptr);
  EXPECT_FALSE(champ->isReadOnly()) << champ->objectName().toStdString();
  EXPECT_TRUE(champ->isEnabled());
  EXPECT_TRUE(Champ<QLineEdit>("EditQPA")->isReadOnly()) << "the teams type the quantities";
  webIdPartie = -1;
  ModuleWeb = 0;
}

// Enter confirms a number and moves on in the sheet's order, as Tab does; it never presses
// "Fin de saisie", which computes the year. The end of entry keeps its button and its own keys,
// shown on the button.
TEST_F(FenetreOrdre, EnterMovesToTheNextFieldAndNeverEndsTheEntry) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  ASSERT_EQ(QApplication::focusWidget(), quantite);
  QTest::keyClicks(quantite, "42");
  QWidget* suivant = quantite->nextInFocusChain();
  while (!(suivant->focusPolicy() & Qt::TabFocus) || !suivant->isVisible() || !suivant->isEnabled())
    suivant = suivant->nextInFocusChain();
  QTest::keyClick(quantite, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), suivant);
  if (auto* champ = qobject_cast<QLineEdit*>(suivant)) {
    EXPECT_EQ(champ->selectedText(), champ->text()) << "selected, as Tab leaves it";
  }
  // Round the whole form, buttons and ticks included, with both Enter keys and Shift+Enter back.
  for (int k = 0; k < 300; ++k)
    QTest::keyClick(QApplication::focusWidget(), k % 3 == 2 ? Qt::Key_Enter : Qt::Key_Return,
                    k % 7 == 6 ? Qt::ShiftModifier : Qt::NoModifier);
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_NE(fenetre->result(), QDialog::Accepted);
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_TRUE(alertes.empty());
  EXPECT_EQ(QPA[0][2], 0.0f) << "nothing stored";
  EXPECT_EQ(quantite->text(), "42");

  auto* fin = Champ<QPushButton>("BoutonFin");
  EXPECT_FALSE(fin->isDefault());
  EXPECT_TRUE(
      fin->text().contains(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)))
      << fin->text().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(fenetre->result(), QDialog::Accepted);
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the end of entry stores the typing without asking";
}

// A sheet typed from paper in its reading order, each number followed by Enter and Enter alone for
// a box left empty, puts every number in its field. A box the form closes for this firm (a product
// it cannot make yet, a placement without cash) is a stop of the walk as it is a box on paper, and
// a tick box takes Space; a digit in either sounds and changes nothing.
TEST_F(FenetreOrdre, ASheetTypedInThePrintedOrderPutsEveryNumberInItsField) {
  test::OuvrirChaqueCaseDeLaFeuille();
  NombreProduits = 3;
  RECHPRODB = 100.0f;
  RECHPRODC = 1000.0f;
  BUDGETRECHERCHECUMULE[0][1] = 150.0f;  // B open, C not yet
  EmpruntMax[0][1] = 5000.0f;
  BANQUE[0][1] = 0.0f;  // nothing to place
  struct Case {
    const char* champ;
    const char* tape;  // then Enter; "" for an empty box, " " to tick
    float attendu;
  };
  // clang-format off
  const Case cases[] = {
      {"EditQPA", "210", 210}, {"EditPVA", "12,5", 12.5f}, {"EditCTQLA", "212", 212}, {"EditBPA", "213", 213},
      {"EditQPB", "220", 220}, {"EditPVB", "221", 221}, {"EditCTQLB", "", 0}, {"EditBPB", "223", 223},
      {"EditQPC", "", 0}, {"EditPVC", "231", 231}, {"EditCTQLC", "232", 232}, {"EditBPC", "233", 233},
      {"CBLiquiderA", "", 0}, {"CBLiquiderB", " ", 1}, {"CBLiquiderC", "", 0},
      {"EditEMB", "3", 3}, {"EditLIC", "", 0}, {"EditSAL", "1500", 1500}, {"EditPrimeAnnuelle", "40", 40},
      {"EditSIM", "2", 2}, {"EditVENTECLASSIQUE", "", 0}, {"EditSOP", "1", 1}, {"EditVENTEMODERNE", "", 0},
      {"EditRECH", "600", 600}, {"EditCAPrevisionnel", "9000", 9000}, {"EditResultatPrevisionnel", "-300", -300},
      {"EditDividendeSaisi", "", 0}, {"EditEmpruntAnnuel", "987", 987}, {"EditPlacementTresorerie", "", 0},
      {"CBEtudeMotivation", "", 0}, {"CBEtudeVente", " ", 1},
  };
  // clang-format on
  int bips = 0;
  DefinirBip([&] { ++bips; });
  ASSERT_NO_FATAL_FAILURE(Rouvrir());
  std::size_t k = 0;
  for (const CaseFeuilleOrdre& box : CasesFeuilleOrdre()) {
    if (!CaseImprimee(box.champ)) continue;
    ASSERT_LT(k, std::size(cases));
    const Case& c = cases[k++];
    ASSERT_EQ(box.champ, c.champ) << "the walk is the printed sheet's";
    QWidget* champ = QApplication::focusWidget();
    ASSERT_EQ(champ, fenetre->Controle(c.champ)) << c.champ;
    // A tick box without a caption shows that it has the keyboard by its ground.
    if (auto* boite = qobject_cast<QCheckBox*>(champ); boite != nullptr && boite->text().isEmpty()) {
      EXPECT_TRUE(boite->autoFillBackground()) << c.champ;
    }
    // A closed box and a tick box take no digit: it sounds, and the walk stays.
    auto* edit = qobject_cast<QLineEdit*>(champ);
    if (edit == nullptr || edit->isReadOnly()) {
      const int avant = bips;
      const QString texte = edit != nullptr ? edit->text() : QString();
      QTest::keyClicks(champ, "7");
      EXPECT_EQ(bips, avant + 1) << c.champ;
      EXPECT_EQ(QApplication::focusWidget(), champ);
      if (edit != nullptr) {
        EXPECT_EQ(edit->text(), texte);
      }
      if (auto* boite = qobject_cast<QCheckBox*>(champ)) {
        EXPECT_FALSE(boite->isChecked());
      }
    }
    if (std::string_view(c.tape) == " ")
      QTest::keyClick(champ, Qt::Key_Space);
    else
      QTest::keyClicks(champ, c.tape);
    QTest::keyClick(champ, Qt::Key_Return);
  }
  EXPECT_EQ(k, std::size(cases));
  DefinirBip({});
  EXPECT_TRUE(Champ<QLineEdit>("EditQPC")->isReadOnly()) << "product C is closed to the firm";
  EXPECT_TRUE(Champ<QLineEdit>("EditPlacementTresorerie")->isReadOnly());
  fenetre->Feuille().EnregistrerOrdres();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.champ);
    const ControleOrdre* controle = ControleNomme(c.champ);
    EXPECT_EQ((*controle->table)[0][2], c.attendu);
    if (auto* edit = Champ<QLineEdit>(c.champ); edit != nullptr && *c.tape != '\0') {
      EXPECT_EQ(edit->text().toStdString(), c.tape);
    }
  }
}

// A firm's sheet printed with its decisions in a display currency at an awkward rate, each number
// on paper typed back into its box: the form takes every one and stores the very decision printed,
// amounts and prices alike (an amount printed whole, 1 122 for 171 units at 6,55957, is no amount
// the form takes).
TEST_F(FenetreOrdre, EveryNumberOfAPrintedSheetTypedBackIsTheDecisionPrinted) {
  test::OuvrirChaqueCaseDeLaFeuille();
  for (int k = 0; k < NombreProduits; ++k) Demande[k][2] = 1000.0f;  // no market closed
  EmpruntMax[0][1] = 50000.0f;
  BANQUE[0][1] = 60000.0f;
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Franc", "F", 1));
  services.monnaies.SetTaux("Franc", reference, 6.55957f);
  services.monnaies.SetMonnaieCourante(1);
  // A whole decision of its own in every box the sheet prints a number in.
  std::vector<std::pair<std::string_view, float>> decisions;
  for (const CaseFeuilleOrdre& box : CasesFeuilleOrdre()) {
    const ControleOrdre* controle = ControleNomme(box.champ);
    if (!CaseImprimee(box.champ) || controle->genre != GenreControle::Saisie) continue;
    decisions.emplace_back(box.champ, 101.0f + static_cast<float>(decisions.size()));
    (*controle->table)[0][2] = decisions.back().second;
  }
  // What the sheet prints in its boxes: what it prints with the decisions and not without them.
  ReglagesImpressionOrdre reglages;
  reglages.imprimeNombre = 1;
  reglages.imprimeEntrepriseDebut = reglages.imprimeEntrepriseFin = 1;
  reglages.imprimeAnneeDebut = reglages.imprimeAnneeFin = 2;
  reglages.impressionSilencieuse = true;
  std::map<std::string, int> sansDecisions;
  test::ImprimanteEnregistreuse vierge;
  ASSERT_EQ(ImprimerFeuillesOrdre(reglages, vierge, services.monnaies), IssueImpression::Imprime);
  for (const std::string& t : vierge.Textes(1)) ++sansDecisions[t];
  reglages.zones.imprimeSaisie = true;
  test::ImprimanteEnregistreuse remplie;
  ASSERT_EQ(ImprimerFeuillesOrdre(reglages, remplie, services.monnaies), IssueImpression::Imprime);
  // The studies' answers are ticks on the form, not numbers.
  std::vector<std::string> papier;
  for (const std::string& t : remplie.Textes(1))
    if (sansDecisions[t]-- <= 0 && t != Msg("Ordre_Etude_Oui") && t != Msg("Ordre_Etude_Non"))
      papier.push_back(t);
  ASSERT_EQ(papier.size(), decisions.size()) << ::testing::PrintToString(papier);

  for (const auto& [champ, decision] : decisions) (*ControleNomme(champ)->table)[0][2] = 0.0f;
  ASSERT_NO_FATAL_FAILURE(Rouvrir());
  for (std::size_t k = 0; k < decisions.size(); ++k) {
    const std::string nom(decisions[k].first);
    SCOPED_TRACE(nom + " <- " + papier[k]);
    auto* boite = Champ<QLineEdit>(nom.c_str());
    ASSERT_NE(boite, nullptr);
    if (boite->isReadOnly()) continue;  // closed to the firm: no decision to type
    // The animator types the digits, not the blanks that set the thousands apart.
    QString tape = QString::fromStdString(papier[k]);
    tape.remove(QChar(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, tape);
    EXPECT_EQ(boite->text(), tape);
    fenetre->Feuille().EnregistrerOrdres();
    EXPECT_EQ((*ControleNomme(nom)->table)[0][2], decisions[k].second);
  }
  services.monnaies.SetMonnaieCourante(0);
}

// A decimal separator, typed or from the keypad, never joins the digits around it: the field keeps
// what was typed, and the sheet stores the price a team's order file reads from the same text, or
// refuses by name, quoting it, a fraction in a box that holds a whole number (a count, a budget, a
// loan, an amount) and a number the box would not show back as typed.
TEST_F(FenetreOrdre, ASeparatorTypedInANumberNeverJoinsItsDigits) {
  autoriseEmpruntAnnuel = 1;
  EmpruntMax[0][1] = 5000.0f;
  struct Cas {
    const char* champ;
    std::vector<std::pair<char, bool>> touches;  // the characters, from the keypad when true
    const char* montre;
    std::optional<float> stocke;  // nothing: refused
  };
  const auto texte = [](const char* t) {
    std::vector<std::pair<char, bool>> v;
    for (; *t != '\0'; ++t) v.emplace_back(*t, false);
    return v;
  };
  const Cas cas[] = {
      {"EditPVA", texte("12,5"), "12,5", 12.5f},
      {"EditPVA", texte("12.5"), "12.5", 12.5f},
      {"EditPVA", {{'7', false}, {'.', true}, {'2', false}, {'5', false}}, "7.25", 7.25f},
      {"EditPVA", {{'7', false}, {',', true}, {'2', false}, {'5', false}}, "7,25", 7.25f},
      {"EditPVA", texte("0,5"), "0,5", 0.5f},
      // A whole box takes no separator: it rings, and so do the digits after it, which would join
      // the whole part.
      {"EditEmpruntAnnuel", texte("987,65"), "987", 987.0f},
      {"EditEmpruntAnnuel", texte("1.500"), "1", 1.0f},
      {"EditBPA", texte("1.000"), "1", 1.0f},
      {"EditCTQLA", texte("1.500,5"), "1", 1.0f},
      {"EditEMB", texte("12,5"), "12", 12.0f},
      {"EditQPA", texte("12.0"), "12", 12.0f},
      {"EditBPB", texte("1500,"), "1500", 1500.0f},
      // The second separator of a price rings, and the digit after it, which would join the first's
      // decimals.
      {"EditPVA", texte("1.500,5"), "1.500", std::nullopt},
      {"EditPVA", texte("0,001"), "0,001", std::nullopt},
      // A digit that would take the number past what a float gives back is refused as it is typed,
      // the box showing the number kept in its place; past the bound, the next is refused.
      {"EditQPA", texte("16777216"), "16777216", 16777216.0f},
      {"EditQPA", texte("16777217"), "16777216", 16777216.0f},
      {"EditBPA", texte("2147483647"), "214748368", 214748368.0f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " <- " + c.montre);
    (*ControleNomme(c.champ)->table)[0][2] = 0.0f;
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
    QLineEdit* champ = Champ<QLineEdit>(c.champ);
    champ->setFocus();
    champ->clear();
    for (const auto& [car, pave] : c.touches)
      QTest::keyClick(champ, car, pave ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(champ->text().toStdString(), c.montre);
    dialogues.demandes.clear();
    QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
    const float stocke = (*ControleNomme(c.champ)->table)[0][2];
    if (c.stocke) {
      EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.back().texte;
      EXPECT_EQ(stocke, *c.stocke);
    } else {
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      const std::string& message = dialogues.demandes[0].texte;
      EXPECT_NE(message.find(FeuilleOrdre::NomChamp(c.champ)), std::string::npos) << message;
      EXPECT_NE(message.find(c.montre), std::string::npos) << message;
      EXPECT_EQ(stocke, 0.0f);
      EXPECT_EQ(fenetre->focusWidget(), champ);
    }
  }
}

// A box that shows 0 holds no number yet: the digits typed are the number, wherever a click put the
// caret in it, and whether Tab or Enter reached it.
TEST_F(FenetreOrdre, DigitsTypedIntoABoxShowingZeroAreTheNumberHoweverTheBoxWasReached) {
  autoriseEmpruntAnnuel = 1;
  EmpruntMax[0][1] = 5000.0f;
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  const std::pair<Acces, const char*> acces[] = {{Acces::ClicGauche, "a click at its left"},
                                                 {Acces::ClicMilieu, "a click in its middle"},
                                                 {Acces::ClicDroite, "a click at its right"},
                                                 {Acces::Tab, "Tab from the box before"},
                                                 {Acces::Entree, "Enter from the box before"}};
  struct Cas {
    const char* champ;
    const char* avant;  // the box of the walk just before
    const char* tape;
    // Where Tab comes from when a value only read (a maximum) stands before the box: Enter passes it.
    const char* avantTab = nullptr;
  };
  const Cas cas[] = {{"EditQPA", nullptr, "125"},
                     {"EditPVA", "EditQPA", "14"},
                     {"EditCTQLA", "EditPVA", "300"},
                     {"EditBPA", "EditCTQLA", "80"},
                     {"EditEMB", nullptr, "3"},
                     {"EditSAL", "EditLIC", "1500"},
                     {"EditRECH", nullptr, "600"},
                     {"EditEmpruntAnnuel", "EditResultatPrevisionnel", "250", "EditEmpruntAnnuelMax"},
                     {"EditPVA", "EditQPA", "0,5"},
                     {"EditResultatPrevisionnel", nullptr, "-30"}};
  for (const Cas& c : cas) {
    for (const auto& [a, nom] : acces) {
      if ((a == Acces::Tab || a == Acces::Entree) && c.avant == nullptr) continue;
      SCOPED_TRACE(std::string(c.champ) + ", " + nom + ", " + c.tape);
      (*ControleNomme(c.champ)->table)[0][2] = 0.0f;
      fenetre->Feuille().AfficherOrdres();
      fenetre->Rafraichir();
      QLineEdit* champ = Champ<QLineEdit>(c.champ);
      ASSERT_EQ(qobject_cast<TBoiteNombre*>(champ)->TexteMontre(), "0");
      const char* avant = a == Acces::Tab && c.avantTab != nullptr ? c.avantTab : c.avant;
      Atteindre(champ, a, avant != nullptr ? Champ<QLineEdit>(avant) : nullptr);
      ASSERT_EQ(QApplication::focusWidget(), champ);
      QTest::keyClicks(champ, c.tape);
      EXPECT_EQ(champ->text().toStdString(), c.tape);
      EXPECT_EQ(fenetre->Feuille().Texte(c.champ), c.tape);
    }
  }
}

// A whole amount of the reference currency (a budget, a forecast) shown in a display currency worth
// half of it: whatever road brings a number into its box, the box takes it as typed, with no
// refusal, and shows what the sheet keeps, to the cent, once it is left.
TEST_F(FenetreOrdre, AWholeAmountShownInADisplayCurrencyShowsWhatIsKeptByEveryRoad) {
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Demi", "D", 1));
  services.monnaies.SetTaux("Demi", reference, 0.5f);
  services.monnaies.SetMonnaieCourante(1);
  int bips = 0;
  DefinirBip([&] { ++bips; });
  enum class Voie { Tape, Colle, Importe };
  struct Cas {
    const char* champ;
    Voie voie;
    const char* texte;   // typed or pasted over the untouched zero; imported: the table's value
    const char* montre;  // what the box shows after the road
    float garde;         // what the table holds once the sheet is stored
  };
  const Cas cas[] = {
      {"EditBPA", Voie::Importe, "35", "17,50", 35.0f},
      {"EditBPA", Voie::Tape, "12,5", "12,5", 25.0f},
      {"EditBPA", Voie::Tape, "12,50", "12,50", 25.0f},
      // 24.6 units kept as 25; 14.5 as 15, half away from zero.
      {"EditBPA", Voie::Tape, "12,3", "12,3", 25.0f},
      {"EditBPA", Voie::Tape, "7,25", "7,25", 15.0f},
      {"EditBPA", Voie::Colle, "12,5", "12,5", 25.0f},
      {"EditBPA", Voie::Colle, "12,3", "12,3", 25.0f},
      {"EditCTQLA", Voie::Tape, "0,5", "0,5", 1.0f},
      {"EditResultatPrevisionnel", Voie::Tape, "-12,5", "-12,5", -25.0f},
      {"EditResultatPrevisionnel", Voie::Tape, "-12,3", "-12,3", -25.0f},
      {"EditResultatPrevisionnel", Voie::Importe, "-35", "-17,50", -35.0f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " " + c.texte);
    TableauEntrepriseAnnee& table = *ControleNomme(c.champ)->table;
    table[0][2] = c.voie == Voie::Importe ? std::stof(c.texte) : 0.0f;
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    auto* boite = Champ<TBoiteNombre>(c.champ);
    ASSERT_NE(boite, nullptr);
    if (c.voie != Voie::Importe) {
      ASSERT_EQ(boite->TexteMontre(), "0,00");
      boite->setFocus();
      bips = 0;
      if (c.voie == Voie::Tape) {
        QTest::keyClicks(boite, c.texte);
      } else {
        QApplication::clipboard()->setText(QString::fromLatin1(c.texte));
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
      }
      EXPECT_EQ(bips, 0) << "no refusal for an amount that converts to no whole unit";
    }
    EXPECT_EQ(boite->TexteMontre().toStdString(), c.montre);
    // Read whatever the test's locale: std::stod would stop at "." under a French one.
    std::string point = c.montre;
    std::replace(point.begin(), point.end(), ',', '.');
    double montre = 0.0;
    std::from_chars(point.data(), point.data() + point.size(), montre);
    EXPECT_EQ(boite->Valeur(), std::optional<double>(montre)) << "a screen reader hears the number shown";
    // Another firm and back: the sheet is stored, and shown again as kept.
    dialogues.demandes.clear();
    fenetre->ChoisirEntreprise(1);
    ASSERT_EQ(fenetre->Feuille().entrepriseCourante, 1);
    EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.back().texte;
    EXPECT_EQ(table[0][2], c.garde);
    fenetre->ChoisirEntreprise(0);
    const std::string entier = FormaterPrixConverti(c.garde / 2.0L, ',', false);
    EXPECT_EQ(boite->TexteMontre().toStdString(), entier == "-0,00" ? "0,00" : entier);
  }
  DefinirBip({});
}

// Whatever road a number takes into a box of the sheet, the number typed is the number stored, in the
// reference currency and in a display currency alike, where the untouched box shows "0" or "0,00"; an
// emptied box is refused by name when the sheet is confirmed, nothing stored.
TEST_F(FenetreOrdre, ANumberEnteredByAnyRoadIsTheNumberStoredInEitherCurrency) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  const std::string reference = services.monnaies.GetNom(0);
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
  services.monnaies.SetTaux("Livre", reference, 1.25f);
  const std::pair<Acces, const char*> voies[] = {{Acces::ClicGauche, "a click at its left"},
                                                 {Acces::ClicMilieu, "a click in its middle"},
                                                 {Acces::ClicDroite, "a click at its right"},
                                                 {Acces::DoubleClic, "a double click"},
                                                 {Acces::Tab, "Tab"},
                                                 {Acces::Entree, "Enter"},
                                                 {Acces::ToutSelectionner, "Ctrl+A"},
                                                 {Acces::Coller, "Ctrl+V"},
                                                 {Acces::Depot, "a drop"},
                                                 {Acces::Vide, "emptied"}};
  struct Cas {
    const char* champ;
    const char* avant;
    const char* tape;
    bool montant;  // an amount typed in the display currency
  };
  const Cas cas[] = {{"EditQPA", "EditDIV", "125", false},
                     {"EditPVA", "EditQPA", "5,8", false},
                     {"EditBPA", "EditCTQLA", "65", true}};
  for (const int affichee : {0, 1}) {
    services.monnaies.SetMonnaieCourante(affichee);
    for (const Cas& c : cas) {
      for (const auto& [voie, nom] : voies) {
        SCOPED_TRACE(std::string(affichee ? "display currency, " : "reference currency, ") + c.champ + ", " +
                     nom);
        (*ControleNomme(c.champ)->table)[0][2] = 0.0f;
        ASSERT_NO_FATAL_FAILURE(Rouvrir());
        auto* boite = Champ<TBoiteNombre>(c.champ);
        ASSERT_NE(boite, nullptr);
        const bool prix = fenetre->Feuille().PrixConverti(c.champ);
        ASSERT_EQ(boite->TexteMontre(), prix || (affichee && c.montant) ? "0,00" : "0");
        QWidget* precedent = fenetre->Controle(c.avant);
        if ((voie == Acces::Tab || voie == Acces::Entree) &&
            (precedent == nullptr || !precedent->isVisible()))
          continue;
        Atteindre(boite, voie, precedent);
        ASSERT_EQ(QApplication::focusWidget(), boite);
        if (voie == Acces::Coller) {
          QApplication::clipboard()->setText(QString::fromLatin1(c.tape) + QStringLiteral("\r\n"));
          QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
        } else if (voie == Acces::Depot) {
          QMimeData donnees;
          donnees.setText(QString::fromLatin1(c.tape));
          QDropEvent depot(QPointF(2, boite->height() / 2), Qt::CopyAction, &donnees, Qt::LeftButton,
                           Qt::NoModifier);
          static_cast<QObject*>(boite)->event(&depot);
        } else {
          QTest::keyClicks(boite, c.tape);
        }
        if (voie == Acces::Vide) {
          boite->selectAll();
          QTest::keyClick(boite, Qt::Key_Delete);
          EXPECT_EQ(boite->TexteMontre(), "");
        } else {
          EXPECT_EQ(boite->TexteMontre().toStdString(), c.tape);
        }
        dialogues.demandes.clear();
        QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
        const float stocke = (*ControleNomme(c.champ)->table)[0][2];
        if (voie == Acces::Vide) {
          ASSERT_EQ(dialogues.demandes.size(), 1u);
          EXPECT_NE(dialogues.demandes[0].texte.find(FeuilleOrdre::NomChamp(c.champ)), std::string::npos)
              << dialogues.demandes[0].texte;
          EXPECT_EQ(stocke, 0.0f);
          continue;
        }
        // Read whatever the test's locale: std::stold would stop at "." under a French one.
        std::string point = c.tape;
        std::replace(point.begin(), point.end(), ',', '.');
        long double tape = 0.0L;
        std::from_chars(point.data(), point.data() + point.size(), tape);
        const float attendu = prix        ? PrixVersReference(tape, services.monnaies)
                              : c.montant ? services.monnaies.VersMonnaieReference(static_cast<float>(tape))
                                          : static_cast<float>(tape);
        EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.back().texte;
        EXPECT_EQ(stocke, attendu);
      }
    }
  }
  services.monnaies.SetMonnaieCourante(0);
}

// An undo in a box never brings back what was typed in it for another firm.
TEST_F(FenetreOrdre, AnUndoNeverBringsBackAnotherFirmsTyping) {
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->setFocus();
  QTest::keyClicks(quantite, "300");
  quantite->selectAll();
  QTest::keyClick(quantite, Qt::Key_Delete);
  QTest::keyClicks(quantite, "0");
  QTest::mouseClick(Champ<QPushButton>("ButtonE2"), Qt::LeftButton);
  ASSERT_EQ(fenetre->Feuille().entrepriseCourante, 1);
  quantite->setFocus();
  QTest::keyClick(quantite, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(qobject_cast<TBoiteNombre*>(quantite)->TexteMontre(), "0");
  EXPECT_EQ(fenetre->Feuille().Texte("EditQPA"), "0");
}

// A click on a button in the middle of a number gives the keyboard back to the box, the caret after
// its text: the rest of the number joins what was typed.
TEST_F(FenetreOrdre, AfterAButtonsActionTheKeyboardIsBackInTheBoxItLeft) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  int impressions = 0;
  fenetre->BoutonImprimerClick = [&impressions](TFFOrdre&) { ++impressions; };
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->setFocus();
  QTest::keyClicks(quantite, "2");
  auto* imprimer = Champ<QPushButton>("BoutonImprimer");
  imprimer->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(imprimer, Qt::LeftButton);
  EXPECT_EQ(impressions, 1);
  EXPECT_EQ(QApplication::focusWidget(), quantite);
  QTest::keyClicks(quantite, "50");
  EXPECT_EQ(fenetre->Feuille().Texte("EditQPA"), "250");
}

// A question in the middle of a number, answered by its default, gives the box back with its text
// and the caret after it: the digits before and after make one number. The roads out that ask are
// the ones taken without ending the entry ("Fin de saisie" itself asks nothing of unstored typing).
TEST_F(FenetreOrdre, AQuestionAnsweredInTheMiddleOfANumberKeepsItsDigitsBefore) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  const std::pair<const char*, std::function<void(QWidget*)>> questions[] = {
      {"the close box", [this](QWidget*) { fenetre->close(); }},
      {"Back to the main menu", [this](QWidget*) { fenetre->reject(); }},
  };
  for (const char* nom : {"EditQPA", "EditBPB", "EditSAL"}) {
    for (const auto& [question, poser] : questions) {
      SCOPED_TRACE(std::string(nom) + ", " + question);
      fenetre->Feuille().AfficherOrdres();
      fenetre->Rafraichir();
      QLineEdit* champ = Champ<QLineEdit>(nom);
      champ->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(champ, "2");
      dialogues.demandes.clear();
      poser(champ);
      ASSERT_FALSE(dialogues.demandes.empty()) << "a question was asked";
      ASSERT_TRUE(fenetre->isVisible()) << "the default answer goes back to the sheet";
      ASSERT_EQ(QApplication::focusWidget(), champ);
      QTest::keyClicks(champ, "50");
      EXPECT_EQ(champ->text(), "250");
      EXPECT_EQ(fenetre->Feuille().Texte(nom), "250");
    }
  }
}

// What a key does in a box that cannot take it: a letter, an eleventh digit, a separator in a box
// that holds a whole number or a second separator (and each digit typed right after it) rings once
// each and changes nothing; a number the box would not show back is replaced by the one it keeps. A
// text it cannot keep is refused by name when the sheet is confirmed, quoting the text.
TEST_F(FenetreOrdre, EveryKeyABoxRefusesRingsAndEveryTextItCannotKeepIsRefusedByName) {
  struct Cas {
    const char* champ;
    const char* tape;
    const char* montre;
    int bips;
    bool refuse;
  };
  const Cas cas[] = {
      {"EditQPA", "1e3", "13", 1, false},    {"EditQPA", "16777217", "16777216", 1, false},
      {"EditBPA", "1.500", "1", 4, false},   {"EditEMB", "8,75", "8", 3, false},
      {"EditPVA", "8,75", "8,75", 0, false}, {"EditPVA", "8,7,5", "8,7", 2, false},
      {"EditRECH", "15x0", "150", 1, false},
  };
  int bips = 0;
  DefinirBip([&] { ++bips; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " <- " + c.tape);
    (*ControleNomme(c.champ)->table)[0][2] = 0.0f;
    fenetre->Feuille().AfficherOrdres();
    fenetre->Rafraichir();
    QLineEdit* champ = Champ<QLineEdit>(c.champ);
    champ->setFocus(Qt::TabFocusReason);
    bips = 0;
    QTest::keyClicks(champ, c.tape);
    EXPECT_EQ(champ->text().toStdString(), c.montre);
    EXPECT_EQ(bips, c.bips);
    dialogues.demandes.clear();
    QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
    if (c.refuse) {
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      const std::string& message = dialogues.demandes[0].texte;
      EXPECT_NE(message.find(FeuilleOrdre::NomChamp(c.champ)), std::string::npos) << message;
      EXPECT_NE(message.find(c.montre), std::string::npos) << message;
      EXPECT_EQ((*ControleNomme(c.champ)->table)[0][2], 0.0f);
      EXPECT_TRUE(fenetre->isVisible());
    } else {
      EXPECT_EQ(fenetre->Feuille().Texte(c.champ), c.montre);
    }
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
  }
  DefinirBip({});
}

// Past the last box, Enter starts the sheet again at its first box rather than on a button; a
// digit typed on a button rings; the firm keys at either end ring rather than do nothing.
TEST_F(FenetreOrdre, EnterPastTheLastBoxComesBackToTheFirstAndKeysThatGoNowhereRing) {
  int bips = 0;
  DefinirBip([&] { ++bips; });
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QWidget* dernier = nullptr;
  for (const CaseFeuilleOrdre& c : CasesFeuilleOrdre())
    if (QWidget* w = fenetre->Controle(c.champ); w->isVisible() && w->isEnabled()) dernier = w;
  ASSERT_NE(dernier, nullptr);
  dernier->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dernier, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), fenetre->Controle("EditQPA"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), dernier);
  bips = 0;
  QPushButton* imprimer = Champ<QPushButton>("BoutonImprimer");
  imprimer->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(imprimer, "12");
  EXPECT_EQ(bips, 2);
  bips = 0;
  fenetre->ChoisirEntreprise(NombreEntreprises - 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, NombreEntreprises - 1);
  EXPECT_EQ(bips, 1);
  DefinirBip({});
}

// On a screen too low for the form (1280 x 720 with a taskbar) its face scrolls: whichever box has
// the keyboard, the firm's number, name and year stay on screen, after the buttons below too.
TEST_F(FenetreOrdre, OnALowScreenTheFirmWhoseSheetIsTypedStaysInView) {
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  AjusterALaZone(fenetre.get(), QRect(0, 0, 1280, 690));
  fenetre->show();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementEcran"));
  ASSERT_NE(defilement, nullptr) << "the form scrolls at that size";
  const auto enVue = [&](const char* nom) {
    QWidget* w = fenetre->Controle(nom);
    const QRect place(w->mapTo(defilement->viewport(), QPoint(0, 0)), w->size());
    return defilement->viewport()->rect().contains(place);
  };
  const auto entete = [&] { return enVue("LEntreprise") && enVue("ENomEntreprise") && enVue("LAnnee"); };
  const auto attendre = [] { QCoreApplication::processEvents(); };
  EXPECT_TRUE(entete());
  for (int k = 0; k < 40; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    attendre();
    SCOPED_TRACE(QApplication::focusWidget()->objectName().toStdString());
    EXPECT_TRUE(enVue(QApplication::focusWidget()->objectName().toLatin1().constData()));
    EXPECT_TRUE(entete());
  }
  fenetre->Controle("BoutonImprimer")->setFocus(Qt::TabFocusReason);
  attendre();
  fenetre->Controle("EditQPB")->setFocus(Qt::TabFocusReason);
  attendre();
  EXPECT_TRUE(entete()) << "back on a box, the header comes back";
  fenetre->ChoisirEntreprise(1);
  attendre();
  EXPECT_TRUE(entete());
}

// The commands at the form's foot, "Fin de saisie" first, stay whole in the window on a low screen:
// below the sheet that scrolls, never under it. The keyboard walks the form as on a large screen.
TEST_F(FenetreOrdre, OnALowScreenTheCommandsStayInViewBelowTheSheetThatScrolls) {
  const auto parcours = [](QWidget& form) {
    std::vector<QString> noms;
    for (QWidget* w = form.nextInFocusChain(); w != nullptr && w != &form; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) noms.push_back(w->objectName());
    return noms;
  };
  const std::vector<QString> parcoursGrandEcran = parcours(*fenetre);
  ASSERT_FALSE(parcoursGrandEcran.empty());
  for (const QRect zone : {QRect(0, 0, 1366, 680), QRect(0, 0, 1280, 720), QRect(0, 0, 1024, 600)}) {
    SCOPED_TRACE(std::to_string(zone.width()) + " x " + std::to_string(zone.height()));
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    AjusterALaZone(fenetre.get(), zone);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    EXPECT_LE(fenetre->height(), PlaceDansZone(zone).height());
    EXPECT_LE(fenetre->width(), PlaceDansZone(zone).width());
    auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementEcran"));
    if (defilement != nullptr) {
      EXPECT_FALSE(defilement->isAncestorOf(fenetre->PanelBoutonsBas));
      EXPECT_LE(defilement->geometry().bottom(), fenetre->PanelBoutonsBas->geometry().top() - 1);
    }
    int montres = 0;
    for (QPushButton* bouton : fenetre->PanelBoutonsBas->findChildren<QPushButton*>()) {
      if (!bouton->isVisible()) continue;
      SCOPED_TRACE(bouton->objectName().toStdString());
      ++montres;
      EXPECT_TRUE(
          fenetre->rect().contains(QRect(bouton->mapTo(fenetre.get(), QPoint(0, 0)), bouton->size())));
      EXPECT_EQ(bouton->visibleRegion(), QRegion(bouton->rect())) << "nothing covers it";
    }
    EXPECT_TRUE(fenetre->Controle("BoutonFin")->isVisible());
    EXPECT_GE(montres, 2);
    // The same walk, from the same first stop: the chain is a ring, which the window enters anywhere.
    std::vector<QString> parcoursEcranBas = parcours(*fenetre);
    const auto debut =
        std::find(parcoursEcranBas.begin(), parcoursEcranBas.end(), parcoursGrandEcran.front());
    ASSERT_NE(debut, parcoursEcranBas.end());
    std::rotate(parcoursEcranBas.begin(), debut, parcoursEcranBas.end());
    EXPECT_TRUE(parcoursEcranBas == parcoursGrandEcran);
  }
}

// Back from a question of the form's closing, on a low screen, the sheet is where the animator left
// it: the same scroll, the keyboard in the same box, whichever way the question was answered or
// closed. The closing question asks about typing not stored; the never-filled one about the sheets
// stored on the way, nobody's wage typed.
TEST_F(FenetreOrdre, OnALowScreenAClosingQuestionLeavesTheSheetWhereItWas) {
  struct Cas {
    const char* nom;
    bool saisieEnAttente;  // else orders stored on the way, and the never-filled question
    std::function<void(QWidget*)> repondre;
  };
  const Cas cas[] = {
      {"closing question, Escape", true, [](QWidget*) {}},
      {"never-filled question, No", false,
       [](QWidget* w) { QTest::mouseClick(static_cast<TFAlerteSaisie*>(w)->BoutonNon, Qt::LeftButton); }},
      {"never-filled question, Escape", false, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
  };
  DefinirRepondeurAlerteSaisie({});
  AlerteSaisieIncompleteActive = 1;
  dialogues.fermeture = test::FauxDialogues::Fermeture::Echap;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (int e = 0; e < NombreEntreprises; ++e) SAL[e][2] = QPA[e][2] = 0.0f;
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    AjusterALaZone(fenetre.get(), QRect(0, 0, 1366, 680));
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementEcran"));
    ASSERT_NE(defilement, nullptr) << "the form scrolls at that size";
    if (!c.saisieEnAttente) {
      // A sheet stored by the move to the next firm, and back.
      QTest::keyClicks(Champ<QLineEdit>("EditQPA"), "42");
      QTest::mouseClick(Champ<QPushButton>("ButtonE2"), Qt::LeftButton);
      ASSERT_TRUE(fenetre->OrdresModifies());
    }
    // The sheet scrolled to its foot by the wheel, the keyboard in a box that shows there.
    QScrollBar* barre = defilement->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    barre->setValue(barre->maximum());
    QLineEdit* champ = nullptr;
    for (const CaseFeuilleOrdre& caseFeuille : CasesFeuilleOrdre()) {
      auto* edit = Champ<QLineEdit>(std::string(caseFeuille.champ).c_str());
      if (edit == nullptr || !edit->isVisible() || edit->isReadOnly()) continue;
      const QRect place(edit->mapTo(defilement->viewport(), QPoint(0, 0)), edit->size());
      if (defilement->viewport()->rect().contains(place) &&
          place.top() < defilement->viewport()->height() / 2)
        champ = edit;
    }
    ASSERT_NE(champ, nullptr);
    champ->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(barre->value(), barre->maximum()) << "a box in view moves nothing";
    if (c.saisieEnAttente) QTest::keyClicks(champ, "7");
    const int valeur = barre->value();
    const QString texte = champ->text();
    dialogues.demandes.clear();
    // The closing question shown as the program shows it, and closed by Escape.
    if (c.saisieEnAttente) dialogues.Fermer();
    garde.Attendre(c.repondre);
    fenetre->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(dialogues.demandes.size(), c.saisieEnAttente ? 1u : 0u);
    EXPECT_EQ(barre->value(), valeur);
    EXPECT_EQ(fenetre->focusWidget(), champ);
    EXPECT_EQ(champ->text(), texte);
  }
}

// Fitted to a low screen before it shows (as the program opens it) or as it shows (as the program
// fits any other window), the form is the same: the same picture, and the same controls shown and
// hidden.
TEST_F(FenetreOrdre, FittedBeforeItShowsItIsTheFormFittedOnceShown) {
  const QRect zone(0, 0, 1280, 690);
  const auto vue = [](TFFOrdre& form) {
    std::vector<std::pair<QString, bool>> visibles;
    for (const QWidget* w : form.findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) visibles.emplace_back(w->objectName(), w->isVisible());
    return std::make_pair(form.grab().toImage(), visibles);
  };
  fenetre.reset();
  auto avant = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  AjusterALaZone(avant.get(), zone);
  avant->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(avant.get()));
  ASSERT_NE(avant->findChild<QScrollArea*>(QStringLiteral("DefilementEcran")), nullptr);
  const auto vueAvant = vue(*avant);
  avant.reset();
  auto apres = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  // Where the program's fit of every window sees it: as it shows, before the window itself does.
  struct AuMontrer : QObject {
    QRect zone;
    bool eventFilter(QObject* objet, QEvent* evenement) override {
      if (evenement->type() == QEvent::Show) AjusterALaZone(static_cast<QWidget*>(objet), zone);
      return false;
    }
  } filtre;
  filtre.zone = zone;
  apres->installEventFilter(&filtre);
  apres->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(apres.get()));
  apres->removeEventFilter(&filtre);
  const auto vueApres = vue(*apres);
  EXPECT_EQ(vueAvant.second, vueApres.second);
  EXPECT_TRUE(vueAvant.first == vueApres.first) << "the pictures differ";
}

// A firm's button on a sheet nobody typed moves on without a check or a question, and stores
// nothing: the sheet stays empty for the end of entry to name.
TEST_F(FenetreOrdre, AFirmButtonOnASheetNobodyTypedChecksAndStoresNothing) {
  NOMBREDOUVRIER[0][1] = 0.0f;
  SAL[0][2] = 0.0f;
  fenetre->Feuille().AfficherOrdres();
  fenetre->Rafraichir();
  dialogues.demandes.clear();
  QTest::mouseClick(Champ<QPushButton>("ButtonE2"), Qt::LeftButton);
  EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.front().texte;
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, 1);
  EXPECT_EQ(SAL[0][2], 0.0f);
  EXPECT_FALSE(fenetre->OrdresModifies());
}

// A sale typed beyond the machines in service shows what was typed, sounds and names the limit by
// the field; it never shows another number.
TEST_F(FenetreOrdre, AMachineSaleOverItsLimitShowsWhatWasTypedAndNamesTheLimit) {
  moduleVenteDeMachine = 1;
  PARCMACHINECLASSIQUE[0][1] = 1.0f;
  MACHINESCLASSIQUESDAGENU[0][1][0] = 1.0f;
  int bips = 0;
  DefinirBip([&] { ++bips; });
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  fenetre->show();
  QLineEdit* ventes = Champ<QLineEdit>("EditVENTECLASSIQUE");
  ventes->setFocus();
  ventes->clear();
  QToolTip::hideText();
  QTest::keyClicks(ventes, "28");
  EXPECT_EQ(ventes->text(), "28");
  EXPECT_EQ(bips, 2);
  EXPECT_NE(QToolTip::text().toStdString().find(" 1 "), std::string::npos) << QToolTip::text().toStdString();
  QToolTip::hideText();
  // The sale left over its limit, the digits typed in the other boxes that feed the totals ring not.
  bips = 0;
  for (const char* nom : {"EditSIM", "EditRECH", "EditQPA"}) {
    SCOPED_TRACE(nom);
    QLineEdit* champ = Champ<QLineEdit>(nom);
    champ->setFocus();
    champ->clear();
    QTest::keyClicks(champ, "150");
    EXPECT_EQ(champ->text(), "150");
  }
  EXPECT_EQ(bips, 0);
  DefinirBip({});
}

// An arrow at its bound rings and says why in a tooltip that is still there once the button is up;
// a press taken back by leaving the arrows steps nothing.
TEST_F(FenetreOrdre, AnArrowAtItsBoundSaysWhyInATooltipThatOutlivesTheClick) {
  int bips = 0;
  DefinirBip([&] { ++bips; });
  QLineEdit* licences = Champ<QLineEdit>("EditLIC");
  licences->setFocus();
  licences->clear();
  QTest::keyClicks(licences, "0");
  auto* fleches = Champ<QWidget>("UpDownLic");
  ASSERT_NE(fleches, nullptr);
  const QPoint bas(fleches->width() / 2, fleches->height() * 3 / 4);
  const QPoint haut(fleches->width() / 2, fleches->height() / 4);
  QToolTip::hideText();
  QTest::mouseClick(fleches, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(licences->text(), "0");
  EXPECT_TRUE(QToolTip::isVisible()) << "hidden with the button's release";
  EXPECT_FALSE(QToolTip::text().isEmpty());
  QToolTip::hideText();

  QTest::mouseClick(fleches, Qt::LeftButton, Qt::NoModifier, haut);
  EXPECT_EQ(licences->text(), "1");
  QTest::mousePress(fleches, Qt::LeftButton, Qt::NoModifier, haut);
  QTest::mouseRelease(fleches, Qt::LeftButton, Qt::NoModifier, QPoint(fleches->width() + 20, haut.y()));
  EXPECT_EQ(licences->text(), "1") << "a press taken back";
  EXPECT_EQ(bips, 1);
  DefinirBip({});
}

// The next firm's sheet in one key, stored as a click on its button stores it; the keys show on
// the firm arrows and in the File menu.
TEST_F(FenetreOrdre, TheNextAndPreviousFirmKeysStoreTheSheet) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QTest::keyClicks(QApplication::focusWidget(), "42");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, 1);
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(QPA[1][2], 7.0f);
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, 0);
  EXPECT_EQ(Champ<QLineEdit>("EditQPA")->text(), "42");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(fenetre->Feuille().entrepriseCourante, 0) << "no firm before the first";
  const QString touches = QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString(QKeySequence::NativeText);
  EXPECT_TRUE(Champ<QPushButton>("BouttonSuite")->toolTip().contains(touches));
  EXPECT_EQ(fenetre->EntrepriseSuivante->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  EXPECT_EQ(fenetre->EntreprisePrecedente->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
}

// Alt and a letter belong to the menus: "250" stays "250" when no menu takes the letter.
TEST_F(FenetreOrdre, AltAndALetterNeverTypeIntoANumberField) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  for (const char* nom : {"EditQPA", "EditResultatPrevisionnel"}) {
    SCOPED_TRACE(nom);
    QLineEdit* champ = Champ<QLineEdit>(nom);
    champ->setFocus();
    champ->setText(QStringLiteral("250"));
    champ->end(false);
    for (const Qt::Key touche : {Qt::Key_Z, Qt::Key_Q, Qt::Key_5, Qt::Key_Minus})
      QTest::keyClick(champ, touche, Qt::AltModifier);
    EXPECT_EQ(champ->text(), "250");
  }
  // The letter of a menu still opens it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  EXPECT_NE(menu, nullptr);
  if (menu != nullptr) menu->close();
  EXPECT_EQ(Champ<QLineEdit>("EditResultatPrevisionnel")->text(), "250");
}

// Typed from a paper sheet, without a look at the screen: a menu opened by Alt and its letter, by
// F10 or by a click, then closed by Escape, by Alt or by a click beside it, gives the keyboard back
// to the field exactly as it was: same text, same caret, same selection.
TEST_F(FenetreOrdre, AMenuClosedGivesTheKeyboardBackToTheFieldAsItWas) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QMenuBar* barre = fenetre->MainMenu;
  const auto altF = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier); };
  const auto f10 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); };
  const auto clic = [barre] {
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(barre->actions().first()).center());
  };
  const auto echap = [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_Escape); };
  struct Cas {
    const char* nom;
    std::function<void()> ouvrir;
    std::function<void(QWidget*)> fermer;
    bool attendre;  // the events that follow the close run before the digit comes
  };
  const Cas cas[] = {
      {"Alt+F, Escape", altF, echap, true},
      {"F10, Escape", f10, echap, true},
      {"a click on the menu bar, Escape", clic, echap, true},
      {"Alt+F, Escape, the digit typed at once", altF, echap, false},
      {"Alt+F, Alt", altF, [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_Alt); }, true},
      // The menu takes every click while it is open: one outside it closes it.
      {"Alt+F, a click beside the menu", altF,
       [this](QWidget* menu) {
         const QPoint ailleurs = fenetre->mapToGlobal(QPoint(5, fenetre->height() - 5));
         QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(ailleurs));
       },
       true},
  };
  for (const char* nom : {"EditQPA", "EditPVB"}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(nom) + ", " + c.nom);
      QLineEdit* champ = Champ<QLineEdit>(nom);
      champ->setFocus();
      champ->setText(QStringLiteral("250"));
      champ->setSelection(1, 1);  // the caret after the 5, the 5 selected
      c.ouvrir();
      QCoreApplication::processEvents();
      QWidget* menu = QApplication::activePopupWidget();
      ASSERT_NE(menu, nullptr) << "the menu opens";
      c.fermer(menu);
      if (c.attendre) {
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), champ);
        EXPECT_EQ(champ->selectedText(), "5");
        EXPECT_EQ(champ->cursorPosition(), 2);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
      EXPECT_EQ(champ->text(), "290");
      EXPECT_EQ(fenetre->Feuille().Texte(nom), "290");
      QCoreApplication::processEvents();
    }
  }
}

// The slips of a keyboard typing from a paper sheet, inside a number and between two fields, each
// followed by digits and Enter: the fields hold the numbers meant, and nothing is stored, closed or
// computed.
TEST_F(FenetreOrdre, ASlipWhileTypingASheetKeepsEveryDigitAndEndsNothing) {
  const auto cle = [](Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}) {
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu != nullptr ? menu : QApplication::focusWidget(), touche, modificateurs);
    QCoreApplication::processEvents();  // as the event loop runs between two keys
  };
  const auto taper = [&](const char* texte) {
    for (const char* c = texte; *c != '\0'; ++c)
      cle(*c == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')));
  };
  const auto clicBarre = [this] {
    QMenuBar* barre = fenetre->MainMenu;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(barre->actions().first()).center());
    QCoreApplication::processEvents();
  };
  struct Glissade {
    const char* nom;
    std::function<void()> faire;
  };
  const Glissade glissades[] = {
      {"Escape", [&] { cle(Qt::Key_Escape); }},
      {"Alt+F, Escape", [&] { cle(Qt::Key_F, Qt::AltModifier), cle(Qt::Key_Escape); }},
      {"Alt+F, Escape, Escape",
       [&] { cle(Qt::Key_F, Qt::AltModifier), cle(Qt::Key_Escape), cle(Qt::Key_Escape); }},
      {"a click on the bar, Escape", [&] { clicBarre(), cle(Qt::Key_Escape); }},
      {"a click on the bar, a click beside it, Escape",
       [&] {
         clicBarre();
         QTest::mouseClick(fenetre.get(), Qt::LeftButton, {}, QPoint(5, fenetre->height() - 5));
         QCoreApplication::processEvents();
         cle(Qt::Key_Escape);
       }},
      {"Alt", [&] { cle(Qt::Key_Alt); }},
      {"F10, Escape", [&] { cle(Qt::Key_F10), cle(Qt::Key_Escape); }},
      {"F10, Escape, Escape", [&] { cle(Qt::Key_F10), cle(Qt::Key_Escape), cle(Qt::Key_Escape); }},
      {"F10, Right, Right, Escape",
       [&] { cle(Qt::Key_F10), cle(Qt::Key_Right), cle(Qt::Key_Right), cle(Qt::Key_Escape); }},
  };
  AlerteSaisieIncompleteActive = 1;
  for (const Glissade& g : glissades)
    for (const bool dansLeNombre : {true, false}) {
      SCOPED_TRACE(std::string(g.nom) + (dansLeNombre ? ", inside a number" : ", between two fields"));
      ASSERT_NO_FATAL_FAILURE(Rouvrir());
      QWidget* premier = QApplication::focusWidget();
      ASSERT_EQ(premier, Champ<QLineEdit>("EditQPA"));
      if (dansLeNombre) {
        taper("2");
        g.faire();
        taper("50\n");
      } else {
        taper("250\n");
        g.faire();
      }
      QWidget* second = QApplication::focusWidget();
      ASSERT_NE(second, premier);
      taper("7\n");
      EXPECT_EQ(Champ<QLineEdit>("EditQPA")->text(), "250");
      EXPECT_EQ(fenetre->Feuille().Texte("EditQPA"), "250");
      ASSERT_NE(qobject_cast<QLineEdit*>(second), nullptr) << second->objectName().toStdString();
      EXPECT_EQ(qobject_cast<QLineEdit*>(second)->text(), "7") << second->objectName().toStdString();
      EXPECT_TRUE(fenetre->isVisible());
      EXPECT_NE(fenetre->result(), QDialog::Accepted);
      EXPECT_TRUE(dialogues.demandes.empty());
      EXPECT_TRUE(alertes.empty());
      EXPECT_EQ(QPA[0][2], 0.0f) << "nothing stored";
    }
}

// Typed from a paper sheet: a menu opened by mistake in the middle of a number (F10 or Alt+F), the
// rest of the number, Enter. On the last sheet, the others stored, and on a computed year's
// correction alike, that Enter neither ends the entry nor computes the year: the entry it runs
// stores nothing. Leaving by the menu's "Retour au menu principal" asks first, and its default goes
// back to the sheet with nothing stored.
TEST_F(FenetreOrdre, AMenuOpenedByMistakeWhileTypingNeverEndsTheEntry) {
  int imports = 0;
  DefinirChoixFichiersImport([&imports] {
    ++imports;
    return std::vector<std::string>{};
  });
  const auto cle = [](Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}) {
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu != nullptr ? menu : QApplication::focusWidget(), touche, modificateurs);
    QCoreApplication::processEvents();
  };
  const auto taper = [&](const char* chiffres) {
    for (const char* c = chiffres; *c != '\0'; ++c) cle(static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')));
  };
  struct Ouverture {
    const char* nom;
    std::function<void()> ouvrir;
  };
  const Ouverture ouvertures[] = {{"F10", [&] { cle(Qt::Key_F10); }},
                                  {"Alt+F", [&] { cle(Qt::Key_F, Qt::AltModifier); }}};
  struct Fin {
    const char* nom;
    std::function<void()> finir;
    bool clavier;  // the keyboard comes back to the field; a click leaves it on the button
  };
  const Fin fins[] = {
      {"the menu entry by the keyboard", [&] { cle(Qt::Key_F, Qt::AltModifier), cle(Qt::Key_R); }, true},
  };
  for (const bool correction : {false, true})
    for (const Ouverture& o : ouvertures) {
      SCOPED_TRACE(std::string(correction ? "a computed year's correction" : "the last sheet") + ", " +
                   o.nom);
      for (int e = 0; e < NombreEntreprises; ++e) QPA[e][2] = correction ? 300.0f : 0.0f;
      dialogues.demandes.clear();
      imports = 0;
      ASSERT_NO_FATAL_FAILURE(Rouvrir());
      const int e = correction ? 0 : NombreEntreprises - 1;
      for (int k = 0; k < e; ++k) {
        taper("250");
        cle(Qt::Key_PageDown, Qt::ControlModifier);
      }
      ASSERT_EQ(fenetre->Feuille().entrepriseCourante, e);
      const bool stockees = fenetre->OrdresModifies();
      QLineEdit* champ = Champ<QLineEdit>("EditQPA");
      ASSERT_EQ(QApplication::focusWidget(), champ);
      const QString tape = correction ? QStringLiteral("3") : QStringLiteral("1");
      taper(correction ? "3" : "1");
      o.ouvrir();
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      taper(correction ? "00" : "80");
      cle(Qt::Key_Return);
      EXPECT_EQ(imports, 1) << "the entry highlighted opens the import's file dialog";
      EXPECT_TRUE(dialogues.demandes.empty());
      EXPECT_TRUE(fenetre->isVisible());
      EXPECT_NE(fenetre->result(), QDialog::Accepted);
      EXPECT_EQ(QPA[e][2], correction ? 300.0f : 0.0f) << "nothing stored";
      EXPECT_EQ(fenetre->OrdresModifies(), stockees) << "nothing more to compute";
      EXPECT_EQ(champ->text(), tape);

      for (const Fin& f : fins) {
        SCOPED_TRACE(f.nom);
        dialogues.demandes.clear();
        champ->setFocus();
        f.finir();
        ASSERT_EQ(dialogues.demandes.size(), 1u);
        EXPECT_TRUE(dialogues.demandes[0].question);
        EXPECT_EQ(dialogues.demandes[0].titre, Msg("Ordre_FermerSaisieNonEnregistree_Title"));
        EXPECT_EQ(dialogues.demandes[0].parDefaut, Reponse::Annuler) << "Enter goes back to the sheet";
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_NE(fenetre->result(), QDialog::Accepted);
        EXPECT_EQ(QPA[e][2], correction ? 300.0f : 0.0f) << "nothing stored";
        EXPECT_EQ(fenetre->OrdresModifies(), stockees) << "nothing more to compute";
        EXPECT_EQ(champ->text(), tape);
        if (f.clavier) {
          EXPECT_EQ(QApplication::focusWidget(), champ);
        }
      }
    }
  DefinirChoixFichiersImport({});
}

// A question box that closed together with the form left no window with the keyboard under a
// window manager: the window that opened the form takes it back, on the command that had it.
TEST_F(FenetreOrdre, TheWindowThatOpenedTheFormGetsTheKeyboardBackOnItsCommand) {
  fenetre.reset();
  AlerteSaisieIncompleteActive = 1;
  QWidget principale;
  new QPushButton(QStringLiteral("1"), &principale);  // the first in the focus order
  auto* cadree = new QPushButton(QStringLiteral("2"), &principale);
  cadree->move(0, 40);
  principale.show();
  principale.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
  // Where the window manager left the activation once the question and the form had gone.
  QWidget ailleurs;
  const auto ailleursActif = [&ailleurs] {
    ailleurs.show();
    ailleurs.activateWindow();
  };
  struct Cas {
    const char* nom;
    std::function<void(TFFOrdre&)> fermer;
  };
  const Cas cas[] = {
      {"the close box, then Non to dropping the typing",
       [&](TFFOrdre& f) {
         QTest::keyClicks(qobject_cast<QLineEdit*>(f.Controle("EditQPA")), "42");
         dialogues.Repondre({Reponse::Non});
         ailleursActif();
         f.close();
       }},
      {"the end of entry through the empty sheets' question",
       [&](TFFOrdre& f) {
         DefinirRepondeurAlerteSaisie([&](const std::string&, const std::string&) {
           ailleursActif();
           return ReponseAlerte{Reponse::Oui, false};
         });
         f.BouttonFinClick();
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    cadree->setFocus();
    garde.Attendre([&](QWidget* w) { c.fermer(*static_cast<TFFOrdre*>(w)); });
    AfficherOrdre(&principale, services.monnaies);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principale));
    EXPECT_EQ(QApplication::focusWidget(), cadree);
    ailleurs.hide();
  }
}

TEST_F(FenetreOrdre, TheEndOfEntryStoresTheSheetShownAndCloses) {
  auto* prix = Champ<QLineEdit>("EditPVA");
  prix->clear();
  QTest::keyClicks(prix, "75");
  QTest::mouseClick(Champ<QCheckBox>("CBLiquiderB"), Qt::LeftButton);
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the typing is stored without a question";
  EXPECT_EQ(PVA[0][2], 75.0f);
  EXPECT_EQ(LIQUIDER_B[0][2], 1.0f);
  EXPECT_EQ(fenetre->result(), QDialog::Accepted);
  EXPECT_TRUE(fenetre->OrdresModifies());
}

TEST_F(FenetreOrdre, ARefusedSheetKeepsTheFormOpenOnTheFieldToCorrect) {
  fenetre->PageControl->setCurrentWidget(fenetre->TabVariablesAnimateur);
  auto* licenciements = Champ<QLineEdit>("EditLIC");
  licenciements->clear();
  QTest::keyClicks(licenciements, "5");
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_EQ(dialogues.demandes.size(), 1u) << "the refusal";
  EXPECT_EQ(fenetre->PageControl->currentWidget(), fenetre->Tab1);
  EXPECT_NE(fenetre->result(), QDialog::Accepted);
  EXPECT_EQ(LIC[0][2], 0.0f);
}

// "Oui, corriger" selects the field's text, as Tab leaves it, so what is typed next replaces the
// refused value instead of joining it.
TEST_F(FenetreOrdre, CorrectingSelectsTheFieldsText) {
  salaireMin = 1000.0f;
  for (int a = 0; a < NombreAnnees; ++a) NOMBREDOUVRIER[0][a] = 10.0f;  // the firm has workers
  auto* salaire = Champ<QLineEdit>("EditSAL");
  salaire->clear();
  QTest::keyClicks(salaire, "1");
  Champ<QLineEdit>("EditQPA")->setFocus();
  dialogues.Repondre({Reponse::Oui});
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre.rfind(Msg("Ordre_SalaireInacceptable"), 0), 0u);
  EXPECT_NE(fenetre->result(), QDialog::Accepted);
  EXPECT_EQ(fenetre->focusWidget(), salaire);
  EXPECT_EQ(salaire->selectedText(), "1");
  QTest::keyClicks(salaire, "2000");
  EXPECT_EQ(salaire->text(), "2000");
  EXPECT_NE(fenetre->result(), QDialog::Accepted);
}

// A number that does not read as one whole number of its field ("1 500" pasted from a French
// spreadsheet, letters, ten nines, an empty field, a lone sign) is never stored as 0 in silence.
// Storing refuses it: one message naming the field and the text, the focus on it, nothing stored,
// on the sheet, the animator's tab and the contract lines alike.
TEST_F(FenetreOrdre, ATextThatIsNotAWholeNumberOfItsFieldIsRefusedNamedAndNothingIsStored) {
  NomProduitA = "Alpha";
  NomProduitB = "Bravo";
  ModuleSousTraitance = 1;
  autoriseSousTraitance = 1;
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  fenetre->show();
  PVA[0][2] = 9.0f;
  CHARGEEXCEPTIONNELLEMONTANT[0][2][0] = 4.0f;
  fenetre->Feuille().AfficherOrdres();
  fenetre->Rafraichir();
  RangeeSousTraitance* ligne = fenetre->Rangees(1).front();
  ligne->CBAcheteur->activated(0);
  ligne->CBVendeur->activated(1);
  struct Champ_ {
    const char* nom;
    QLineEdit* champ;
    std::string nomMontre;
    bool decimales;  // takes "1,5" as a team's order file does
  };
  const Champ_ champs[] = {
      {"a price of the sheet", Champ<QLineEdit>("EditPVA"), "Prix de vente de " + NomProduitA, true},
      {"an amount of the animator's tab", Champ<QLineEdit>("EditCEMontant1"),
       "Charge exceptionnelle 1 — montant", true},
      {"a contract's quantity", ligne->EditQuantite,
       "Sous-traitance de " + NomProduitB + ", ligne 1 — quantité achetée", false},
      {"a contract's price", ligne->EditPrix,
       "Sous-traitance de " + NomProduitB + ", ligne 1 — prix unitaire", false},
  };
  // (A blank around a paste is dropped: "15 " is 15.)
  const char* const textes[] = {"1 500",
                                "1\xC2\xA0"
                                "500",
                                "12abc",
                                "9999999999",
                                "",
                                "-",
                                "+",
                                "1,5"};
  for (const Champ_& c : champs) {
    for (const char* texte : textes) {
      if (c.decimales && std::string_view(texte) == "1,5") continue;
      SCOPED_TRACE(std::string(c.nom) + " <- \"" + texte + "\"");
      for (QLineEdit* champ : {ligne->EditQuantite, ligne->EditPrix}) {
        champ->setText(QStringLiteral("3"));
        champ->textEdited(champ->text());
      }
      fenetre->Feuille().AfficherOrdres();
      fenetre->Rafraichir();
      QTest::keyClicks(Champ<QLineEdit>("EditSAL"), "7");  // typed beside it: not stored either
      c.champ->clear();
      c.champ->setFocus();
      QApplication::clipboard()->setText(QString::fromUtf8(texte));
      if (*texte != '\0') QTest::keyClick(c.champ, Qt::Key_V, Qt::ControlModifier);
      c.champ->textEdited(c.champ->text());
      // A paste the check could still accept goes in as it is; one it must refuse does not. A
      // separator goes in everywhere: where a field reads no decimals, the end of entry names it.
      const bool pris = SaisieChampPossible(texte, PlageChampNombre(false, DECIMALES_LIBRES));
      ASSERT_EQ(c.champ->text().toStdString(), pris ? std::string(texte) : std::string()) << pris;
      dialogues.demandes.clear();
      QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
      ASSERT_EQ(dialogues.demandes.size(), 1u) << "the refusal";
      const std::string& message = dialogues.demandes[0].texte;
      EXPECT_NE(message.find(TypographieFrancaise("« " + c.nomMontre + " »")), std::string::npos) << message;
      if (pris && *texte != '\0') {
        EXPECT_NE(message.find(TypographieFrancaise(std::string("« ") + texte + " »")), std::string::npos)
            << message;
      }
      EXPECT_EQ(fenetre->focusWidget(), c.champ);
      EXPECT_NE(fenetre->result(), QDialog::Accepted);
      EXPECT_EQ(PVA[0][2], 9.0f);
      EXPECT_EQ(CHARGEEXCEPTIONNELLEMONTANT[0][2][0], 4.0f);
      EXPECT_NE(SAL[0][2], 7.0f);
      EXPECT_EQ(AchatSsTraitB[0][1][2], 0.0f);
    }
  }
  // Once corrected, blanks before a number aside, the sheet and the contract are stored.
  for (QLineEdit* champ : {ligne->EditQuantite, ligne->EditPrix}) {
    champ->setText(QStringLiteral(" 3"));
    champ->textEdited(champ->text());
  }
  fenetre->Feuille().AfficherOrdres();
  fenetre->Rafraichir();
  dialogues.demandes.clear();
  Champ<QLineEdit>("EditPVA")->setText(QStringLiteral(" 1500"));
  Champ<QLineEdit>("EditPVA")->textEdited(QStringLiteral(" 1500"));
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_TRUE(dialogues.demandes.empty()) << "nothing refused";
  EXPECT_EQ(PVA[0][2], 1500.0f);
  EXPECT_EQ(AchatSsTraitB[0][1][2], 3.0f);
  EXPECT_EQ(PrixSsTraitB[0][1][2], 3.0f);
}

// A field takes no digit past its range's bound, typed or pasted; a paste longer than that is refused
// whole rather than cut into another number. (Short of the bound, a float box already refuses a number
// it would not give back: the numbers typed here are ones it holds exactly.)
TEST_F(FenetreOrdre, ANumberFieldTakesNoMoreCharactersThanItsRangeNeeds) {
  struct Cas {
    const char* nom;
    const char* tape;
    const char* garde;
  };
  for (const Cas& c :
       {Cas{"EditPVA", "20000000000", "2000000000"}, Cas{"EditCEMontant1", "10000000000", "1000000000"},
        Cas{"EditResultatPrevisionnel", "-20000000000", "-2000000000"}}) {
    SCOPED_TRACE(c.nom);
    QLineEdit* champ = Champ<QLineEdit>(c.nom);
    champ->clear();
    QTest::keyClicks(champ, c.tape);
    EXPECT_EQ(champ->text().toStdString(), c.garde);
    champ->clear();
    champ->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("123456789012"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), QString()) << "the paste is refused, not cut";
  }
}

// A firm's long name in a party list ends with "…" where the list's field cuts it, and shows whole
// as the list's tooltip; a short one stands whole, with no tooltip.
TEST_F(FenetreOrdre, APartysLongNameEndsWithAnEllipsisInItsListAndShowsWholeAsATooltip) {
  NomEntreprise[2] =
      "Gamma \xC3\x89"
      "critures et Papeteries R\xC3\xA9unies";
  QTest::mouseClick(Champ<QPushButton>("BoutonPlusSousTraitanceB"), Qt::LeftButton);
  RangeeSousTraitance* rangee = fenetre->Rangees(1).back();
  rangee->CBAcheteur->activated(2);
  rangee->CBVendeur->activated(0);
  const QString longue = TexteMontreListe(*rangee->CBAcheteur);
  EXPECT_TRUE(longue.startsWith(QStringLiteral("3 - Gamma"))) << longue.toStdString();
  EXPECT_TRUE(longue.endsWith(QChar(0x2026))) << longue.toStdString();
  EXPECT_EQ(rangee->CBAcheteur->toolTip(), rangee->CBAcheteur->currentText());
  EXPECT_EQ(TexteMontreListe(*rangee->CBVendeur), rangee->CBVendeur->currentText());
  EXPECT_TRUE(rangee->CBVendeur->toolTip().isEmpty());
}

// In a party list, a firm's initial chooses it as its number does, the next such firm at each press,
// and the line takes it as a choice from the list; a letter no firm begins with changes nothing.
TEST_F(FenetreOrdre, APartysInitialChoosesItInTheBuyerAndSellerLists) {
  NomEntreprise[0] = "Alpha";
  NomEntreprise[1] = "Beta";
  NomEntreprise[2] = "bravo";
  QTest::mouseClick(Champ<QPushButton>("BoutonPlusSousTraitanceB"), Qt::LeftButton);
  RangeeSousTraitance* rangee = fenetre->Rangees(1).back();
  struct Cas {
    QComboBox* liste;
    Qt::Key touche;
    int choisi;
  };
  const Cas cas[] = {{rangee->CBAcheteur, Qt::Key_B, 1},
                     {rangee->CBAcheteur, Qt::Key_B, 2},
                     {rangee->CBAcheteur, Qt::Key_B, 1},
                     {rangee->CBVendeur, Qt::Key_A, 0},
                     {rangee->CBVendeur, Qt::Key_Z, 0}};
  for (const Cas& c : cas) {
    QTest::keyClick(c.liste, c.touche);
    EXPECT_EQ(c.liste->currentIndex(), c.choisi) << c.liste->objectName().toStdString();
  }
  EXPECT_EQ(rangee->CBAcheteur->currentText(), QStringLiteral("2 - Beta"));
}

TEST_F(FenetreOrdre, AContractTypedOnTheTabIsWrittenAtTheEndOfEntry) {
  const auto& rangees = fenetre->Rangees(1);
  ASSERT_EQ(rangees.size(), 1u);
  QPushButton* ajouter = Champ<QPushButton>("BoutonPlusSousTraitanceB");
  const int haut = ajouter->y();
  QTest::mouseClick(ajouter, Qt::LeftButton);
  ASSERT_EQ(rangees.size(), 2u);
  EXPECT_EQ(ajouter->y(), haut + 20);
  EXPECT_FALSE(fenetre->OrdresModifies()) << "a blank line changes nothing";
  RangeeSousTraitance* rangee = rangees[1];
  EXPECT_EQ(rangee->CBAcheteur->count(), NombreEntreprises + 1);
  rangee->CBAcheteur->activated(2);
  rangee->CBVendeur->activated(2);  // the buyer: refused
  EXPECT_EQ(rangee->CBVendeur->currentIndex(), -1);
  rangee->CBVendeur->activated(3);  // the animator
  QTest::keyClicks(rangee->EditQuantite, "4x0");
  QTest::keyClicks(rangee->EditPrix, "25");
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_EQ(AchatSsTraitB[2][3][2], 40.0f);
  EXPECT_EQ(PrixSsTraitB[2][3][2], 25.0f);
  EXPECT_EQ(fenetre->result(), QDialog::Accepted);
  EXPECT_TRUE(fenetre->OrdresModifies());
}

// A separator typed in a contract's quantity or price never joins the digits around it: the field
// keeps "12,5" as typed and the end of entry refuses it by the field's name, the contract unwritten.
TEST_F(FenetreOrdre, ASeparatorTypedInAContractNeverJoinsItsDigits) {
  RangeeSousTraitance* rangee = fenetre->Rangees(1).front();
  rangee->CBAcheteur->activated(2);
  rangee->CBVendeur->activated(3);
  for (const bool prix : {false, true})
    for (const bool pave : {false, true}) {
      SCOPED_TRACE(std::string(prix ? "price" : "quantity") + (pave ? ", keypad" : ""));
      QLineEdit* tape = prix ? rangee->EditPrix : rangee->EditQuantite;
      QLineEdit* autre = prix ? rangee->EditQuantite : rangee->EditPrix;
      autre->setText(QStringLiteral("3"));
      autre->textEdited(autre->text());
      tape->clear();
      tape->setFocus();
      QTest::keyClicks(tape, "12");
      QTest::keyClick(tape, pave ? '.' : ',', pave ? Qt::KeypadModifier : Qt::NoModifier);
      QTest::keyClick(tape, '5');
      EXPECT_EQ(tape->text(), pave ? "12.5" : "12,5");
      dialogues.demandes.clear();
      QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
      ASSERT_EQ(dialogues.demandes.size(), 1u) << "the refusal";
      const std::string& message = dialogues.demandes[0].texte;
      const std::string nom =
          Composer(Msg(prix ? "Ordre_NomChamp_STPrix" : "Ordre_NomChamp_STQuantite"), {NomProduitB, 1});
      EXPECT_NE(message.find(nom), std::string::npos) << message;
      EXPECT_NE(message.find(tape->text().toStdString()), std::string::npos) << message;
      EXPECT_NE(fenetre->result(), QDialog::Accepted);
      EXPECT_EQ(AchatSsTraitB[2][3][2], 0.0f);
      EXPECT_EQ(PrixSsTraitB[2][3][2], 0.0f);
    }
}

// Every line shows the clear button's letter; Alt and that letter clear the line whose field has
// the keyboard, after the button's own question, and leave the others.
TEST_F(FenetreOrdre, TheClearLetterClearsTheLineThatHasTheKeyboard) {
  fenetre->PageControl->setCurrentWidget(fenetre->TabST);
  QTest::mouseClick(Champ<QPushButton>("BoutonPlusSousTraitanceA"), Qt::LeftButton);
  const auto& rangees = fenetre->Rangees(0);
  ASSERT_EQ(rangees.size(), 2u);
  for (RangeeSousTraitance* rangee : rangees) {
    rangee->CBAcheteur->activated(0);
    rangee->CBVendeur->activated(1);
  }
  QTest::keyClicks(rangees[0]->EditQuantite, "10");
  QTest::keyClicks(rangees[1]->EditQuantite, "20");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  for (const int k : {1, 0}) {
    SCOPED_TRACE(k);
    rangees[k]->EditQuantite->setFocus();
    dialogues.demandes.clear();
    dialogues.Repondre({Reponse::Oui});
    const QKeySequence lettre = QKeySequence::mnemonic(rangees[k]->BoutonSupprimer->text());
    ASSERT_FALSE(lettre.isEmpty());
    QTest::keyClick(rangees[k]->EditQuantite, lettre[0].key(), lettre[0].keyboardModifiers());
    EXPECT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(rangees[k]->EditQuantite->text(), "");
    EXPECT_EQ(rangees[0]->EditQuantite->text(), k == 1 ? "10" : "");
  }
}

// Ctrl+Tab brings the keyboard to a tab's first box, never to the box last used there: after a
// change of firm, what is typed on the animator's tab goes to the firm shown, from its first box.
TEST_F(FenetreOrdre, CtrlTabToATabLandsOnItsFirstBox) {
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QLineEdit* premiere = Champ<QLineEdit>("EditCE1");
  QLineEdit* autre = Champ<QLineEdit>("EditCEMontant2");
  ASSERT_EQ(QApplication::focusWidget(), Champ<QLineEdit>("EditQPA"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(fenetre->PageControl->currentWidget(), fenetre->TabVariablesAnimateur);
  EXPECT_EQ(QApplication::focusWidget(), premiere);
  autre->setFocus(Qt::TabFocusReason);
  QTest::keyClick(autre, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(fenetre->PageControl->currentWidget(), fenetre->Tab1);
  EXPECT_EQ(QApplication::focusWidget(), Champ<QLineEdit>("EditQPA"));
  fenetre->BouttonSuiteClick();
  ASSERT_EQ(fenetre->PageControl->currentWidget(), fenetre->Tab1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(fenetre->PageControl->currentWidget(), fenetre->TabVariablesAnimateur);
  EXPECT_EQ(QApplication::focusWidget(), premiere) << "the next firm's first box";
}

// A line added by the button (its letter clicks it, the keyboard left where it was) gets the
// keyboard in its first box: the next figure typed never goes on at the end of the box the keyboard
// was in.
TEST_F(FenetreOrdre, ALineAddedGetsTheKeyboardInItsFirstBox) {
  fenetre->PageControl->setCurrentWidget(fenetre->TabST);
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  const auto& rangees = fenetre->Rangees(0);
  ASSERT_EQ(rangees.size(), 1u);
  rangees[0]->CBAcheteur->activated(0);
  rangees[0]->CBVendeur->activated(1);
  rangees[0]->EditPrix->setFocus();
  QTest::keyClicks(rangees[0]->EditPrix, "10");
  Champ<QPushButton>("BoutonPlusSousTraitanceA")->click();
  ASSERT_EQ(rangees.size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), rangees[1]->CBAcheteur);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  EXPECT_EQ(rangees[0]->EditPrix->text(), "10");
}

TEST_F(FenetreOrdre, LinesBuiltAgainShowTheContractsImportedMeanwhile) {
  QTest::mouseClick(Champ<QPushButton>("BoutonPlusSousTraitanceA"), Qt::LeftButton);
  ASSERT_EQ(fenetre->Rangees(0).size(), 2u);
  AchatSsTraitA[1][0][2] = 12.0f;  // what an order file brings
  PrixSsTraitA[1][0][2] = 4.0f;
  fenetre->ReconstruireSousTraitance();
  ASSERT_EQ(fenetre->Rangees(0).size(), 2u);
  EXPECT_EQ(fenetre->Rangees(0)[0]->EditQuantite->text(), "12");
  EXPECT_EQ(fenetre->Rangees(0)[1]->EditQuantite->text(), "");
  EXPECT_EQ(fenetre->findChildren<QComboBox*>().size(), 2u * 2u + 2u + 2u);  // A: two lines, B and C: one
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_EQ(AchatSsTraitA[1][0][2], 12.0f);
  EXPECT_EQ(PrixSsTraitA[1][0][2], 4.0f);
}

// The close box never drops typing left on the sheet shown or on the sub-contracting tab without
// the animator's answer, and its question says what each answer does: "Oui" stores both as the end
// of entry does and the year is computed (the never-filled question included), "Non" drops both
// and leaves the year's orders unchanged, "Annuler", the answer of Enter, goes back to the sheet
// with the typing, its field typed over. Escape with the same typing changes nothing at all.
TEST_F(FenetreOrdre, TheCloseBoxAsksBeforeDroppingWhatWasTypedAndEscapeLeavesItAlone) {
  enum Saisie { SurLaFeuille = 1, SurLeContrat = 2, SurLesDeux = 3 };
  enum class Fermeture { Echap, CaseDeFermeture };
  for (const Fermeture par : {Fermeture::Echap, Fermeture::CaseDeFermeture})
    for (const Saisie saisie : {SurLaFeuille, SurLeContrat, SurLesDeux})
      for (const Reponse reponse : {Reponse::Oui, Reponse::Non, Reponse::Annuler}) {
        const bool echap = par == Fermeture::Echap;
        if (echap && reponse != Reponse::Oui) continue;  // nothing to answer
        SCOPED_TRACE(std::string(echap ? "escape" : "close box") + ", typed on " +
                     (saisie == SurLaFeuille   ? "the sheet"
                      : saisie == SurLeContrat ? "a contract line"
                                               : "both") +
                     ", answer " + std::to_string(static_cast<int>(reponse)));
        QPA[0][2] = 0.0f;
        AchatSsTraitB[1][2][2] = PrixSsTraitB[1][2][2] = 0.0f;
        AlerteSaisieIncompleteActive = 1;
        dialogues.demandes.clear();
        alertes.clear();
        fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
        fenetre->show();
        QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
        if (saisie & SurLaFeuille) {
          quantite->clear();
          QTest::keyClicks(quantite, "42");
        }
        RangeeSousTraitance* rangee = fenetre->Rangees(1).front();
        if (saisie & SurLeContrat) {
          rangee->CBAcheteur->activated(1);
          rangee->CBVendeur->activated(2);
          QTest::keyClicks(rangee->EditQuantite, "40");
          QTest::keyClicks(rangee->EditPrix, "25");
        }
        QLineEdit* dernier = saisie & SurLeContrat ? rangee->EditPrix : quantite;
        dernier->setFocus();
        if (echap) {
          QTest::keyClick(dernier, Qt::Key_Escape);
        } else {
          dialogues.Repondre({reponse});
          fenetre->close();
        }

        const bool stocke = !echap && reponse == Reponse::Oui;
        const bool ferme = !echap && reponse != Reponse::Annuler;
        EXPECT_EQ(fenetre->isVisible(), !ferme);
        EXPECT_EQ(QPA[0][2], stocke && (saisie & SurLaFeuille) ? 42.0f : 0.0f);
        EXPECT_EQ(AchatSsTraitB[1][2][2], stocke && (saisie & SurLeContrat) ? 40.0f : 0.0f);
        EXPECT_EQ(PrixSsTraitB[1][2][2], stocke && (saisie & SurLeContrat) ? 25.0f : 0.0f);
        EXPECT_EQ(fenetre->OrdresModifies(), stocke) << "orders change only when a stored value does";
        EXPECT_EQ(!alertes.empty(), stocke) << "the never-filled question before the year is computed";
        if (!alertes.empty()) {
          EXPECT_EQ(alertes[0], Msg("Ordre_ConfirmeSaisieComplete_Title"));
        }
        if (echap) {
          EXPECT_TRUE(dialogues.demandes.empty());
        } else {
          ASSERT_EQ(dialogues.demandes.size(), 1u);
          const auto& question = dialogues.demandes[0];
          EXPECT_TRUE(question.question);
          EXPECT_EQ(question.parDefaut, Reponse::Annuler) << "Enter goes back to the sheet";
          EXPECT_EQ(question.sansEffet, Reponse::Annuler) << "so do Escape and the close box";
          EXPECT_EQ(question.texte, Msg("Ordre_FermerSaisieNonEnregistree") + "\n\n" +
                                        Msg("Ordre_FermerSaisieOui") + "\n" + Msg("Ordre_FermerSaisieNon") +
                                        "\n" + Msg("Ordre_FermerSaisieAnnuler"));
        }
        if (!ferme) {
          EXPECT_EQ(qobject_cast<TBoiteNombre*>(quantite)->TexteMontre(), saisie & SurLaFeuille ? "42" : "0")
              << "the typing stays";
          EXPECT_EQ(rangee->EditQuantite->text(), saisie & SurLeContrat ? "40" : "");
          EXPECT_EQ(fenetre->focusWidget(), dernier);
          // Back from the question, the caret after the text: a number goes on where it stopped.
          EXPECT_EQ(dernier->selectedText(), QString());
          EXPECT_EQ(dernier->cursorPosition(), dernier->text().size());
        }
      }
}

// Closing computes the year from the orders stored on the way: a sheet never filled in is asked
// about first, as at the end of entry, and "Non" goes back to the sheets with what was stored.
// Escape, with orders stored, closes nothing.
TEST_F(FenetreOrdre, ClosingAsksAboutASheetNeverFilledInBeforeTheYearIsComputed) {
  AlerteSaisieIncompleteActive = 1;
  DefinirRepondeurAlerteSaisie([this](const std::string&, const std::string& titre) {
    alertes.push_back(titre);
    return ReponseAlerte{Reponse::Non, false};
  });
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  QTest::keyClicks(quantite, "42");
  QTest::mouseClick(Champ<QPushButton>("ButtonE2"), Qt::LeftButton);
  ASSERT_EQ(QPA[0][2], 42.0f);
  QTest::keyClick(Champ<QLineEdit>("EditQPA"), Qt::Key_Escape);
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_TRUE(alertes.empty());
  fenetre->close();
  EXPECT_TRUE(dialogues.demandes.empty()) << "nothing typed since the move";
  EXPECT_EQ(alertes, std::vector<std::string>{Msg("Ordre_ConfirmeSaisieComplete_Title")});
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(QPA[0][2], 42.0f);

  // With the sheets filled in, nothing is asked.
  for (int e = 0; e < NombreEntreprises; ++e) SAL[e][2] = 1000.0f;
  alertes.clear();
  fenetre->close();
  EXPECT_TRUE(alertes.empty());
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_TRUE(fenetre->OrdresModifies());
}

// "Non" to the never-filled question goes back to the sheet: the field that has the keyboard is
// typed over, as one reached by Tab ("77" typed then was "1077"); and the question says that the
// year is computed otherwise.
TEST_F(FenetreOrdre, NoToTheNeverFilledQuestionGivesBackTheFieldSelected) {
  AlerteSaisieIncompleteActive = 1;
  NomEntreprise[0] = "Alpha";
  NomEntreprise[1] = "Beta";
  NomEntreprise[2] = "Gamma";
  std::vector<std::string> messages;
  DefinirRepondeurAlerteSaisie([&](const std::string& message, const std::string&) {
    messages.push_back(message);
    return ReponseAlerte{Reponse::Non, false};
  });
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QLineEdit* salaire = Champ<QLineEdit>("EditSAL");
  salaire->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(salaire, "10");
  QTest::keyClick(salaire, Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(messages.size(), 1u) << "the firms whose sheets were never filled in";
  // The firm has no workers: the checks set its wage back to 0, and all three are named.
  EXPECT_EQ(messages[0], Msg("Ordre_ConfirmeSaisieCompletePlusieurs") +
                             "\n\n1 - Alpha\n2 - Beta\n3 - Gamma\n\n" + Msg("Ordre_ConfirmeSaisieComplete2"));
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), salaire);
  QTest::keyClicks(salaire, "77");
  EXPECT_EQ(salaire->text(), "77");
}

TEST_F(FenetreOrdre, ASheetRefusedOnClosingKeepsTheFormOpen) {
  fenetre->PageControl->setCurrentWidget(fenetre->TabVariablesAnimateur);
  auto* licenciements = Champ<QLineEdit>("EditLIC");
  licenciements->clear();
  QTest::keyClicks(licenciements, "5");
  dialogues.Repondre({Reponse::Oui});
  fenetre->close();
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(LIC[0][2], 0.0f);
}

TEST_F(FenetreOrdre, EscapeWithNothingTypedClosesWithoutAQuestion) {
  QTest::keyClick(Champ<QLineEdit>("EditQPA"), Qt::Key_Escape);
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_FALSE(fenetre->isVisible());
}

// A stored contract holding a price and no quantity buys nothing and gets no line: an untouched
// form has nothing to ask about on closing, and neither closing nor the end of entry changes the
// year, the contracts the lines show and that price included.
TEST_F(FenetreOrdre, AStoredPriceWithoutAQuantityAsksNothingAndStaysAsItIs) {
  AchatSsTraitB[1][2][2] = 40.0f;
  PrixSsTraitB[1][2][2] = 25.0f;
  PrixSsTraitA[0][3][2] = 12.0f;  // the animator's pair included
  for (const bool echap : {true, false}) {
    SCOPED_TRACE(echap ? "escape" : "end of entry");
    dialogues.demandes.clear();
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
    if (echap)
      QTest::keyClick(Champ<QLineEdit>("EditQPA"), Qt::Key_Escape);
    else
      QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
    EXPECT_TRUE(dialogues.demandes.empty());
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_FALSE(fenetre->OrdresModifies());
    EXPECT_EQ(AchatSsTraitB[1][2][2], 40.0f);
    EXPECT_EQ(PrixSsTraitB[1][2][2], 25.0f);
    EXPECT_EQ(AchatSsTraitA[0][3][2], 0.0f);
    EXPECT_EQ(PrixSsTraitA[0][3][2], 12.0f);
  }
}

// Printing reads the tables: the sheet shown is stored first, through the checks, and a refused
// sheet prints nothing.
TEST_F(FenetreOrdre, PrintingStoresTheSheetShownFirst) {
  Demande[0][AnneeCourante] = 1000.0f;  // a market still open: its orders are printed
  test::ImprimanteEnregistreuse imprimante;
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies, imprimante);
  fenetre->show();
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  QTest::keyClicks(quantite, "4321");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  // The print dialog is modal: its print button is pressed once it is up.
  // One firm's sheet proposes that firm alone: firm 1 of 3 printed three pages.
  QString premiere, derniere;
  garde.Attendre([&](QWidget* dialogue) {
    premiere = dialogue->findChild<QLineEdit*>(QStringLiteral("imprimeEntrepriseDebut"))->text();
    derniere = dialogue->findChild<QLineEdit*>(QStringLiteral("imprimeEntrepriseFin"))->text();
    QTest::mouseClick(dialogue->findChild<QRadioButton*>(QStringLiteral("BoutonAvecOrdre")), Qt::LeftButton);
    QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("BoutonOK")), Qt::LeftButton);
  });
  QTest::keyClick(fenetre.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(QPA[0][2], 4321.0f);
  EXPECT_EQ(premiere, "1");
  EXPECT_EQ(derniere, "1");
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const std::vector<std::string> textes = imprimante.Textes(1);
  EXPECT_NE(std::find(textes.begin(), textes.end(), "4 321"), textes.end());

  // A refused sheet: nothing stored, nothing printed, the form stays on it.
  imprimante.pages.clear();
  fenetre->PageControl->setCurrentWidget(fenetre->TabVariablesAnimateur);
  auto* licenciements = Champ<QLineEdit>("EditLIC");
  licenciements->clear();
  QTest::keyClicks(licenciements, "5");
  QTest::mouseClick(Champ<QPushButton>("BoutonImprimer"), Qt::LeftButton);
  EXPECT_EQ(LIC[0][2], 0.0f);
  EXPECT_TRUE(imprimante.pages.empty());
  EXPECT_EQ(imprimante.debuts, 1);
}

// Printing stores the contract lines with the sheet (the printouts read the tables), but only once
// it prints: the options cancelled, the tables are as they were and the close box asks about the
// typing still to store; Oui stores it, and the year is computed with the contracts.
TEST_F(FenetreOrdre, PrintingStoresTheContractLinesAsWellButOnlyWhenItPrints) {
  test::ImprimanteEnregistreuse imprimante;
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies, imprimante);
  fenetre->show();
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  QTest::keyClicks(quantite, "42");
  RangeeSousTraitance* rangee = fenetre->Rangees(1).front();
  rangee->CBAcheteur->activated(1);
  rangee->CBVendeur->activated(2);
  QTest::keyClicks(rangee->EditQuantite, "40");
  QTest::keyClicks(rangee->EditPrix, "25");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  garde.Attendre([](QWidget* dialogue) {
    QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("BoutonAnnuler")), Qt::LeftButton);
  });
  QTest::keyClick(fenetre.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_TRUE(imprimante.pages.empty());
  EXPECT_EQ(QPA[0][2], 0.0f);
  EXPECT_EQ(AchatSsTraitB[1][2][2], 0.0f);
  EXPECT_EQ(PrixSsTraitB[1][2][2], 0.0f);
  EXPECT_FALSE(fenetre->OrdresModifies());
  EXPECT_EQ(rangee->EditQuantite->text(), "40") << "the line stays as typed";

  // Printed, the sheet and the line are stored: the close box has nothing left to ask.
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  garde.Attendre([](QWidget* dialogue) {
    QTest::mouseClick(dialogue->findChild<QRadioButton*>(QStringLiteral("BoutonAvecOrdre")), Qt::LeftButton);
    QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("BoutonOK")), Qt::LeftButton);
  });
  QTest::keyClick(fenetre.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_FALSE(imprimante.pages.empty());
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_EQ(AchatSsTraitB[1][2][2], 40.0f);
  EXPECT_EQ(PrixSsTraitB[1][2][2], 25.0f);
  dialogues.demandes.clear();
  fenetre->close();
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_TRUE(fenetre->OrdresModifies());
  EXPECT_EQ(AchatSsTraitB[1][2][2], 40.0f);
}

// A number begun before a command whose question is dismissed goes on after it, and is stored whole
// or not at all: « 1 » typed over the 250 of the quantity; « Fin de saisie » (its button or
// Ctrl+Entrée) with another firm's sheet empty, Return on that question (Non), or « Imprimer… »
// and Escape on its options; « 75 » typed after (the box shows 175); the close box: Oui computes
// the year with 175, Non leaves the 250 there was before the number was begun.
TEST_F(FenetreOrdre, ANumberTypedAroundADismissedQuestionIsStoredWholeOrNotAtAll) {
  test::ImprimanteEnregistreuse imprimante;
  enum class Route { Bouton, CtrlEntree, Imprimer };
  for (const Route route : {Route::Bouton, Route::CtrlEntree, Route::Imprimer})
    for (const Reponse fermeture : {Reponse::Oui, Reponse::Non}) {
      SCOPED_TRACE(std::string(route == Route::Bouton       ? "the button"
                               : route == Route::CtrlEntree ? "Ctrl+Enter"
                                                            : "print, Escape") +
                   ", then the close box: " + (fermeture == Reponse::Oui ? "Oui" : "Non"));
      QPA[0][2] = 250.0f;
      PVA[0][2] = 10.0f;  // firm 1's sheet filled in, the others' never
      SAL[0][2] = SAL[1][2] = SAL[2][2] = 0.0f;
      AlerteSaisieIncompleteActive = 1;
      alertes.clear();
      dialogues.demandes.clear();
      DefinirRepondeurAlerteSaisie([this](const std::string&, const std::string& titre) {
        alertes.push_back(titre);
        return ReponseAlerte{Reponse::Non, false};
      });
      fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies, imprimante);
      fenetre->show();
      fenetre->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
      QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
      quantite->setFocus(Qt::TabFocusReason);
      QTest::keyClick(quantite, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(quantite, "1");
      switch (route) {
        case Route::Bouton: {
          auto* fin = Champ<QPushButton>("BoutonFin");
          fin->setFocus(Qt::MouseFocusReason);
          QTest::mouseClick(fin, Qt::LeftButton);
          break;
        }
        case Route::CtrlEntree:
          QTest::keyClick(quantite, Qt::Key_Return, Qt::ControlModifier);
          break;
        case Route::Imprimer: {
          garde.Attendre([](QWidget* dialogue) { QTest::keyClick(dialogue, Qt::Key_Escape); });
          auto* imprimer = Champ<QPushButton>("BoutonImprimer");
          imprimer->setFocus(Qt::MouseFocusReason);
          QTest::mouseClick(imprimer, Qt::LeftButton);
          break;
        }
      }
      EXPECT_EQ(alertes.size(), route == Route::Imprimer ? 0u : 1u);
      ASSERT_TRUE(fenetre->isVisible());
      // (Offscreen, the window closing a modal one is not made active again by itself.)
      fenetre->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
      EXPECT_EQ(QPA[0][2], 250.0f) << "a command not carried out stores nothing";
      EXPECT_FALSE(fenetre->OrdresModifies());
      ASSERT_EQ(QApplication::focusWidget(), quantite);
      QTest::keyClicks(quantite, "75");
      ASSERT_EQ(qobject_cast<TBoiteNombre*>(quantite)->TexteMontre(), "175");

      alertes.clear();
      DefinirRepondeurAlerteSaisie([this](const std::string&, const std::string& titre) {
        alertes.push_back(titre);
        return ReponseAlerte{Reponse::Oui, false};
      });
      dialogues.Repondre({fermeture});
      fenetre->close();
      EXPECT_FALSE(fenetre->isVisible());
      EXPECT_EQ(QPA[0][2], fermeture == Reponse::Oui ? 175.0f : 250.0f);
      EXPECT_EQ(fenetre->OrdresModifies(), fermeture == Reponse::Oui) << "the year is computed with 175 only";
      EXPECT_EQ(alertes.size(), fermeture == Reponse::Oui ? 1u : 0u);
      EXPECT_TRUE(imprimante.pages.empty());
    }
}

// A contract line with a buyer, a quantity and a price but no seller stops the end of entry: the
// message names its product, its line and the seller it lacks, and the seller's list has the
// keyboard; nothing is stored and the form stays open.
TEST_F(FenetreOrdre, AContractLineWithoutItsSellerIsNamedAndGetsTheKeyboard) {
  NomProduitB = "Bravo";
  ModuleSousTraitance = 1;
  autoriseSousTraitance = 1;
  ASSERT_NO_FATAL_FAILURE(Rouvrir());
  QLineEdit* quantite = Champ<QLineEdit>("EditQPA");
  quantite->clear();
  QTest::keyClicks(quantite, "42");
  QTest::mouseClick(Champ<QPushButton>("BoutonPlusSousTraitanceB"), Qt::LeftButton);
  RangeeSousTraitance* rangee = fenetre->Rangees(1)[1];
  rangee->CBAcheteur->activated(0);
  QTest::keyClicks(rangee->EditQuantite, "10");
  QTest::keyClicks(rangee->EditPrix, "5");
  QTest::keyClick(rangee->EditPrix, Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Ordre_ST_LigneIncomplete_Title"));
  EXPECT_EQ(dialogues.demandes[0].texte,
            Composer(Msg("Ordre_ST_LigneIncomplete"), {NomProduitB, 2, Msg("Ordre_ST_ManqueVendeur")}));
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(fenetre->PageControl->currentWidget(), fenetre->TabST);
  EXPECT_EQ(QApplication::focusWidget(), rangee->CBVendeur);
  EXPECT_EQ(QPA[0][2], 0.0f);
  EXPECT_FALSE(fenetre->OrdresModifies());
  // The seller chosen, the end of entry stores both.
  rangee->CBVendeur->activated(3);
  QTest::mouseClick(Champ<QPushButton>("BoutonFin"), Qt::LeftButton);
  EXPECT_EQ(fenetre->result(), QDialog::Accepted);
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_EQ(AchatSsTraitB[0][3][2], 10.0f);
  EXPECT_EQ(PrixSsTraitB[0][3][2], 5.0f);
}

TEST_F(FenetreOrdre, OpeningAndClosingChangesNothing) {
  EXPECT_FALSE(fenetre->OrdresModifies());
  fenetre->reject();
  EXPECT_FALSE(fenetre->OrdresModifies());
}

// The form's first drawings, made while the program is idle, a control at a time: a click that
// comes meanwhile waits for one control's frames only.
TEST(PreparationFeuilleOrdre, DrawsOneControlInEachSlice) {
  const test::BilanTranches bilan = test::MesurerTranches(&PreparerFeuilleOrdre);
  EXPECT_LE(bilan.plusGrande, 48);
  EXPECT_GT(bilan.nombre, 3);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

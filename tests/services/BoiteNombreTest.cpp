// The number box every window takes a number in: whatever road a text comes in by, its untouched
// zero is replaced, what it cannot take is refused whole and named, and what its storage would not
// give back is refused naming what would be kept.

#include "services/ui/BoiteNombre.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/BoiteANombreLue.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class BoiteNombreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirSeparateurDecimal(',');
    DefinirBip([this] { ++bips; });
    fenetre = std::make_unique<QWidget>();
    fenetre->resize(300, 80);
    avant = new QLineEdit(fenetre.get());
    avant->setGeometry(10, 10, 100, 22);
    boite = new TBoiteNombre(fenetre.get());
    boite->setGeometry(10, 40, 100, 22);
    QObject::connect(boite, &TBoiteNombre::Edite, [this](const QString& t) { edite = t.toStdString(); });
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  }
  void TearDown() override {
    QToolTip::hideText();
    fenetre.reset();
    DefinirBip({});
    DefinirSeparateurDecimal(std::nullopt);
  }

  std::string Montre() const { return boite->TexteMontre().toStdString(); }
  std::string Bulle() const { return QToolTip::text().toStdString(); }

  void Deposer(const QString& texte) {
    QMimeData donnees;
    donnees.setText(texte);
    QDropEvent depot(QPointF(boite->width() / 2.0, boite->height() / 2.0), Qt::CopyAction, &donnees,
                     Qt::LeftButton, Qt::NoModifier);
    // Straight to the box: a drop reaches a widget only through a drag the application runs.
    static_cast<QObject*>(boite)->event(&depot);
  }

  // The context menu's Paste, as the animator picks it.
  void CollerParLeMenu() {
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, QPoint(5, 5), boite->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(boite, &evenement);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* coller = nullptr;
    for (QAction* a : menu->actions())
      if (EstCollage(a)) coller = a;
    ASSERT_NE(coller, nullptr);
    coller->trigger();
    menu->close();
  }

  test::ServicesDeTest services{std::string("00")};
  std::unique_ptr<QWidget> fenetre;
  QLineEdit* avant = nullptr;
  TBoiteNombre* boite = nullptr;
  std::string edite = "(none)";
  int bips = 0;
};

// The untouched zero, "0" or a display currency's "0,00", takes no part in the number entered,
// whichever road brings it and wherever the caret was.
TEST_F(BoiteNombreTest, TheUntouchedZeroIsReplacedByWhatEntersFirstByEveryRoad) {
  enum class Voie {
    ClicGauche,
    ClicMilieu,
    ClicDroite,
    DoubleClic,
    Tab,
    ToutSelectionner,
    CtrlV,
    MajInser,
    Menu,
    Depot
  };
  const std::pair<Voie, const char*> voies[] = {{Voie::ClicGauche, "a click at its left"},
                                                {Voie::ClicMilieu, "a click in its middle"},
                                                {Voie::ClicDroite, "a click at its right"},
                                                {Voie::DoubleClic, "a double click"},
                                                {Voie::Tab, "Tab"},
                                                {Voie::ToutSelectionner, "Ctrl+A"},
                                                {Voie::CtrlV, "Ctrl+V"},
                                                {Voie::MajInser, "Shift+Insert"},
                                                {Voie::Menu, "the context menu's Paste"},
                                                {Voie::Depot, "a drop"}};
  struct Genre {
    GenreNombre genre;
    bool centimes;
    const char* zero;
    const char* saisi;
  };
  const Genre genres[] = {{GenreNombre::Compte, false, "0", "14"},
                          {GenreNombre::Monnaie, true, "0,00", "5,8"},
                          {GenreNombre::Monnaie, false, "0", "7,25"},
                          {GenreNombre::Taux, false, "0,0000", "2,5"}};
  for (const Genre& g : genres) {
    for (const auto& [voie, nom] : voies) {
      SCOPED_TRACE(std::string(g.zero) + ", " + nom + ", " + g.saisi);
      boite->DefinirGenre(g.genre, false, LargeurNombre::Reel, g.centimes);
      boite->Afficher(QString::fromLatin1(g.zero), true);
      ASSERT_EQ(Montre(), g.zero);
      ASSERT_TRUE(boite->ZeroIntact());
      const int y = boite->height() / 2;
      const bool colle = voie >= Voie::CtrlV;
      switch (voie) {
        case Voie::ClicGauche:
          QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(2, y));
          break;
        case Voie::ClicMilieu:
          QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(boite->width() / 2, y));
          break;
        case Voie::ClicDroite:
          QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(boite->width() - 3, y));
          break;
        case Voie::DoubleClic:
          QTest::mouseDClick(boite, Qt::LeftButton, {}, QPoint(boite->width() / 2, y));
          break;
        case Voie::Tab:
          avant->setFocus();
          QTest::keyClick(avant, Qt::Key_Tab);
          break;
        case Voie::ToutSelectionner:
          boite->setFocus();
          QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
          break;
        default:
          boite->setFocus();
          QApplication::clipboard()->setText(QString::fromLatin1(g.saisi));
          break;
      }
      if (!colle) {
        ASSERT_EQ(QApplication::focusWidget(), boite);
        QTest::keyClicks(boite, g.saisi);
      } else if (voie == Voie::CtrlV) {
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
      } else if (voie == Voie::MajInser) {
        QTest::keyClick(boite, Qt::Key_Insert, Qt::ShiftModifier);
      } else if (voie == Voie::Menu) {
        CollerParLeMenu();
      } else {
        Deposer(QString::fromLatin1(g.saisi));
      }
      EXPECT_EQ(Montre(), g.saisi);
      EXPECT_EQ(edite, g.saisi);
      EXPECT_FALSE(boite->ZeroIntact());
    }
  }
}

// The keypad types its digits with Num Lock on; off, its keys move the caret, and the box says why no
// digit came rather than let them vanish.
TEST_F(BoiteNombreTest, TheKeypadWithNumLockOffRingsAndSaysWhy) {
  boite->Afficher(QStringLiteral("0"), true);
  boite->setFocus();
  QTest::keyClick(boite, Qt::Key_7, Qt::KeypadModifier);
  QTest::keyClick(boite, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Montre(), "75");
  EXPECT_EQ(bips, 0);
  for (const Qt::Key touche : {Qt::Key_Home, Qt::Key_Clear, Qt::Key_PageDown, Qt::Key_Insert}) {
    SCOPED_TRACE(touche);
    bips = 0;
    QToolTip::hideText();
    QTest::keyClick(boite, touche, Qt::KeypadModifier);
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Bulle(), Msg("BoiteNombre_VerrNum"));
    EXPECT_EQ(Montre(), "75");
  }
  // The same keys off the keypad are the caret's, without a word.
  bips = 0;
  QTest::keyClick(boite, Qt::Key_Home);
  EXPECT_EQ(bips, 0);
  EXPECT_EQ(boite->cursorPosition(), 0);
}

// A digit its window refuses below the largest number (a weight from 1 to 5) is told what the box
// takes; one past it, the largest number.
TEST_F(BoiteNombreTest, OnlyANumberPastTheLargestIsNamedWithIt) {
  BoiteNombreDecrite poids{"TFParametre", "EditPoids", GenreNombre::Compte, LargeurNombre::Reel, 0, 5, 0};
  boite->Decrire(poids);
  boite->DefinirSaisie(
      [](std::string_view t) { return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '5'); });
  boite->Afficher(QStringLiteral("3"), true);
  boite->setFocus();
  boite->selectAll();
  QTest::keyClicks(boite, "0");
  EXPECT_EQ(Bulle(), Msg("ChampEntier_EntiersPositifs"));
  boite->selectAll();
  QTest::keyClicks(boite, "9");
  EXPECT_EQ(Bulle(), Composer(Msg("ChampEntier_TropGrand"), {"9", "5"}));
  EXPECT_EQ(Montre(), "3");
}

// Only the untouched zero is replaced: a 0 left by the animator's own editing is part of the number.
TEST_F(BoiteNombreTest, AZeroLeftByTheAnimatorsEditingIsKept) {
  boite->Afficher(QStringLiteral("10"), true);
  boite->setFocus();
  QTest::keyClick(boite, Qt::Key_Home);
  QTest::keyClick(boite, Qt::Key_Delete);
  EXPECT_EQ(Montre(), "0");
  QTest::keyClicks(boite, "2");
  EXPECT_EQ(Montre(), "20");
  EXPECT_EQ(edite, "20");
}

// Emptied by the animator, the box shows nothing and says so to its window; undone back to where the
// program left it, it shows its zero again, and the window is told that zero.
TEST_F(BoiteNombreTest, AnEmptiedBoxIsToldFromAnUntouchedOne) {
  boite->Afficher(QStringLiteral("0"), true);
  boite->setFocus();
  QTest::keyClicks(boite, "5");
  QTest::keyClick(boite, Qt::Key_Backspace);
  EXPECT_EQ(Montre(), "");
  EXPECT_EQ(edite, "");
  EXPECT_FALSE(boite->ZeroIntact());
  EXPECT_TRUE(boite->placeholderText().isEmpty()) << "an emptied box shows no zero";
  QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Montre(), "5");
  QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Montre(), "0");
  EXPECT_EQ(edite, "0");
  EXPECT_TRUE(boite->ZeroIntact());
  // Redo by Ctrl+Y as by Ctrl+Shift+Z.
  QTest::keyClick(boite, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Montre(), "5");
  EXPECT_EQ(edite, "5");
}

// A value shown afresh (another firm, another record) starts the box's undo history again.
TEST_F(BoiteNombreTest, UndoNeverBringsBackWhatTheBoxHeldForAnotherValue) {
  boite->Afficher(QStringLiteral("0"), true);
  boite->setFocus();
  QTest::keyClicks(boite, "300");
  boite->Afficher(QStringLiteral("0"), true);
  QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Montre(), "0");
  EXPECT_TRUE(boite->ZeroIntact());
  // The same value shown again while typing leaves the history alone.
  QTest::keyClicks(boite, "42");
  boite->Afficher(QStringLiteral("42"));
  QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(Montre(), "42");
}

// A spreadsheet's cell comes with its line end, a text with blanks around it: both are dropped, by
// every road of a paste. What is still no number is refused whole, named, at every refusal.
TEST_F(BoiteNombreTest, APasteLosesItsBlanksAndOneLineEndAndWhatIsRefusedIsNamedEveryTime) {
  struct Cas {
    const char* colle;
    const char* garde;  // "" and refused: the box as it was
  };
  const Cas cas[] = {{"2\n", "2"},  {"3\r\n", "3"}, {" 12 ", "12"}, {"\t7\r", "7"},
                     {"1 500", ""}, {"2\n3", ""},   {"12abc", ""},  {"4\n\n", ""}};
  for (const Cas& c : cas) {
    for (const bool depot : {false, true}) {
      SCOPED_TRACE(std::string(c.colle) + (depot ? ", dropped" : ", pasted"));
      boite->DefinirGenre(GenreNombre::Compte);
      boite->Afficher(QStringLiteral("0"), true);
      boite->setFocus();
      bips = 0;
      QToolTip::hideText();
      if (depot) {
        Deposer(QString::fromLatin1(c.colle));
      } else {
        QApplication::clipboard()->setText(QString::fromLatin1(c.colle));
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
      }
      if (*c.garde != '\0') {
        EXPECT_EQ(Montre(), c.garde);
        EXPECT_EQ(bips, 0);
      } else {
        EXPECT_EQ(Montre(), "0");
        EXPECT_EQ(bips, 1);
        EXPECT_EQ(Bulle(), std::string(c.colle).find(' ') != std::string::npos
                               ? Composer(Msg("BoiteNombre_Espace"), {c.colle})
                               : Composer(Msg("BoiteNombre_CollageRefuse"),
                                          {c.colle, Msg("ChampEntier_EntiersPositifs")}));
      }
    }
  }
  // A key refused twice is said twice.
  boite->Afficher(QStringLiteral("0"), true);
  bips = 0;
  for (int k = 0; k < 2; ++k) {
    QToolTip::hideText();
    QTest::keyClicks(boite, "x");
    EXPECT_EQ(Bulle(), Msg("ChampEntier_EntiersPositifs"));
  }
  EXPECT_EQ(bips, 2);
}

// One step past what the storage holds exactly, in each kind of box: the last digit is refused, and
// the box shows the number that would be kept in its place, named; the step before is taken. A sum
// of money is kept to the cent it is shown to everywhere else.
TEST_F(BoiteNombreTest, ANumberTheStorageWouldNotGiveBackIsReplacedByWhatWouldBeKeptNamed) {
  struct Cas {
    GenreNombre genre;
    bool centimes;
    std::function<long double(long double)> allerRetour;
    const char* juste;
    const char* passe;
    const char* montre;  // what the box shows in its place
    const char* garde;   // as the tooltip names it
  };
  // An amount shown in a display currency at 0.5 of the reference one, stored in the reference one.
  const auto demi = [](long double v) {
    return static_cast<long double>(static_cast<float>(v / 0.5L)) * 0.5L;
  };
  const Cas cas[] = {
      {GenreNombre::Compte, false, {}, "16777216", "16777217", "16777216", "16\u202f777\u202f216"},
      {GenreNombre::Monnaie, false, {}, "99999,9", "999999,9", "999999,88", "999\u202f999,88"},
      {GenreNombre::Monnaie, true, demi, "99999,9", "999999,9", "999999,88", "999\u202f999,88"},
      {GenreNombre::Taux, false, {}, "16777216", "16777217", "16777216", "16\u202f777\u202f216"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.passe);
    boite->DefinirGenre(c.genre, false, LargeurNombre::Reel, c.centimes);
    boite->DefinirAllerRetour(c.allerRetour);
    boite->Afficher(QStringLiteral("0"), true);
    boite->setFocus();
    QTest::keyClicks(boite, c.juste);
    EXPECT_EQ(Montre(), c.juste);
    boite->Afficher(QStringLiteral("0"), true);
    bips = 0;
    QTest::keyClicks(boite, c.passe);
    EXPECT_EQ(Montre(), c.montre);
    EXPECT_EQ(edite, c.montre) << "the window is told what the box shows";
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Bulle(), Composer(Msg("BoiteNombre_Inexact"), {c.passe, c.garde}));
    // Pasted whole, the same.
    boite->Afficher(QStringLiteral("0"), true);
    QApplication::clipboard()->setText(QString::fromLatin1(c.passe));
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Montre(), c.montre);
    EXPECT_EQ(Bulle(), Composer(Msg("BoiteNombre_Inexact"), {c.passe, c.garde}));
  }
  // A count is kept as typed up to its bound.
  boite->DefinirGenre(GenreNombre::Compte, false, LargeurNombre::Entier);
  boite->DefinirAllerRetour({});
  boite->Afficher(QStringLiteral("0"), true);
  QTest::keyClicks(boite, "16777217");
  EXPECT_EQ(Montre(), "16777217");
}

// A bound is said where the number is typed: past the largest a window gives (a converted price's,
// which follows the display currency), or a zero where the box takes from 1.
TEST_F(BoiteNombreTest, ABoundIsCheckedAsTheNumberIsTyped) {
  boite->DefinirGenre(GenreNombre::Monnaie, false, LargeurNombre::Reel, true);
  boite->DefinirPlusGrand([] { return 131072.0L; });
  boite->Afficher(QStringLiteral("0,00"), true);
  boite->setFocus();
  bips = 0;
  QTest::keyClicks(boite, "131072,01");
  EXPECT_EQ(Montre(), "131072,0");
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Bulle(), Composer(Msg("ChampEntier_TropGrand"), {"131072,01", "131\u202f072,00"}));

  BoiteNombreDecrite copies{
      "TFImpressionOrdre", "imprimeNombre", GenreNombre::Compte, LargeurNombre::Entier, 1.0, 2147483647.0, 0};
  boite->Decrire(copies);
  boite->Afficher(QStringLiteral("1"), true);
  boite->selectAll();
  bips = 0;
  QTest::keyClicks(boite, "0");
  EXPECT_EQ(Montre(), "1");
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Bulle(), Composer(Msg("BoiteNombre_TropPetit"), {"0", "1"}));
  boite->selectAll();
  QTest::keyClicks(boite, "2");
  EXPECT_EQ(Montre(), "2");
  QTest::keyClicks(boite, "0");
  EXPECT_EQ(Montre(), "20") << "a zero after a digit is a number like any other";
}

// "1 000" as a page prints it, with any of the blanks that group thousands: the refusal names the
// blank, not the digits.
TEST_F(BoiteNombreTest, ABlankBetweenDigitsIsNamedAsTheReasonOfTheRefusal) {
  boite->DefinirGenre(GenreNombre::Compte);
  for (const QString& colle :
       {QStringLiteral("1 000"), QStringLiteral("1\u00a0000"), QStringLiteral("1\u202f000")}) {
    SCOPED_TRACE(colle.toStdString());
    boite->Afficher(QStringLiteral("0"), true);
    boite->setFocus();
    bips = 0;
    QApplication::clipboard()->setText(colle);
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Montre(), "0");
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Bulle(), Composer(Msg("BoiteNombre_Espace"), {colle.toStdString()}));
  }
}

// A locked box rings and says so at a digit or a step; Up and Down step a box its window gives a
// step, the keypad's arrows without Num Lock excepted; what a reader hears is the number shown.
TEST_F(BoiteNombreTest, LockedBoxesRingAndUpAndDownStep) {
  std::vector<int> pas;
  boite->DefinirGenre(GenreNombre::Compte);
  boite->DefinirPas([&pas](int p) { pas.push_back(p); });
  boite->Afficher(QStringLiteral("5"), true);
  boite->setFocus();
  QTest::keyClick(boite, Qt::Key_Up);
  QTest::keyClick(boite, Qt::Key_Down);
  QTest::keyClick(boite, Qt::Key_Up, Qt::KeypadModifier);
  EXPECT_EQ(pas, (std::vector<int>{1, -1}));

  boite->setReadOnly(true);
  for (const Qt::Key touche : {Qt::Key_7, Qt::Key_Up}) {
    SCOPED_TRACE(touche);
    bips = 0;
    QToolTip::hideText();
    QTest::keyClick(boite, touche);
    EXPECT_EQ(Montre(), "5");
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Bulle(), Msg("BoiteNombre_Verrouillee"));
  }
  EXPECT_EQ(pas.size(), 2u);

  // A fraction loaded into a count box (as a team's file may give it) is the fraction a reader hears.
  boite->Afficher(QStringLiteral("2,5"), true);
  EXPECT_EQ(boite->Valeur(), std::optional<double>(2.5));
}

// One separator, "." or ",": a second is refused and said, and the digit typed right after it, which
// would join the first one's decimals; a separator typed into the untouched zero follows it.
TEST_F(BoiteNombreTest, OneSeparatorAndASeparatorTypedIntoTheZeroFollowsIt) {
  boite->DefinirGenre(GenreNombre::Monnaie);
  boite->Afficher(QStringLiteral("0"), true);
  boite->setFocus();
  QTest::keyClicks(boite, ",5");
  EXPECT_EQ(Montre(), "0,5");
  bips = 0;
  QTest::keyClicks(boite, ".7");
  EXPECT_EQ(Montre(), "0,5");
  EXPECT_EQ(bips, 2);
  EXPECT_EQ(Bulle(), Msg("ChampEntier_SecondSeparateur"));
}

// A screen reader hears the untouched zero as what it is: the box's description says that nothing
// is typed and what the box stands at, never the zero alone as Qt reads a placeholder; once a
// number is typed, or the box is emptied, it has no such description. With arrows or without.
TEST_F(BoiteNombreTest, AReaderHearsTheUntouchedZeroAsWhatItMeans) {
  struct Cas {
    const char* quoi;
    bool fleches;
    QString affiche;
    // What is typed then; nothing: Backspace, emptying the box.
    const char* tape;
    std::string description;
  };
  const auto zeroIntact = [](const std::string& zero) {
    return Composer(Msg("BoiteNombre_ZeroIntact"), {zero});
  };
  const Cas cas[] = {
      {"the untouched zero", false, QStringLiteral("0"), "", zeroIntact("0")},
      {"a display currency's zero", false, QStringLiteral("0,00"), "", zeroIntact("0,00")},
      {"a number typed", false, QStringLiteral("0"), "5", ""},
      {"emptied", false, QStringLiteral("7"), nullptr, ""},
      {"a number shown", false, QStringLiteral("12"), "", ""},
      {"with arrows, the untouched zero", true, QStringLiteral("0"), "", zeroIntact("0")},
      {"with arrows, a number typed", true, QStringLiteral("0"), "5", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    auto* lue = new TBoiteNombre(fenetre.get());
    lue->DefinirGenre(GenreNombre::Monnaie);
    if (c.fleches) LireCommeBoiteANombre(*lue, {0.0, 100.0, 1.0}, [lue] { return lue->Valeur(); });
    lue->show();
    lue->Afficher(c.affiche, true);
    lue->setFocus();
    lue->end(false);
    if (c.tape == nullptr)
      QTest::keyClick(lue, Qt::Key_Backspace);
    else
      QTest::keyClicks(lue, c.tape);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(lue);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.fleches ? QAccessible::SpinBox : QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.description);
    EXPECT_EQ(iface->text(QAccessible::Name), QString()) << "the zero is no name either";
    delete lue;
  }
  // The box's own description, or its tooltip, is read as ever.
  boite->Afficher(QStringLiteral("0"), true);
  boite->setToolTip(QStringLiteral("De 0 à 10"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(boite)->text(QAccessible::Description),
            QStringLiteral("De 0 à 10"));
  boite->setAccessibleDescription(QStringLiteral("Embauches de l'année"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(boite)->text(QAccessible::Description),
            QStringLiteral("Embauches de l'année"));
}

// A count box read as a spin box: the value a reader hears is the number the box shows, whatever
// road a fraction tried to come in by ("2,5" typed, pasted or set by the reader is refused, the
// separator first), or was loaded by.
TEST_F(BoiteNombreTest, ACountBoxsValueIsTheNumberItShows) {
  boite->DefinirGenre(GenreNombre::Compte);
  LireCommeBoiteANombre(*boite, {0.0, 100.0, 1.0}, [this] { return boite->Valeur(); });
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(boite);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->valueInterface(), nullptr);
  struct Cas {
    const char* quoi;
    std::function<void()> faire;
    std::string montre;
    double valeur;
  };
  const Cas cas[] = {
      {"typed", [this] { QTest::keyClicks(boite, "2,5"); }, "2", 2},
      {"pasted", [this] { boite->Coller(QStringLiteral("2,5")); }, "0", 0},
      {"set by a reader", [iface] { iface->valueInterface()->setCurrentValue(2.5); }, "0", 0},
      {"typed whole", [this] { QTest::keyClicks(boite, "25"); }, "25", 25},
      {"loaded from a file", [this] { boite->Afficher(QStringLiteral("2,5"), true); }, "2,5", 2.5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    boite->Afficher(QStringLiteral("0"), true);
    boite->setFocus();
    c.faire();
    EXPECT_EQ(Montre(), c.montre);
    EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), c.valeur);
    EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), c.montre);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

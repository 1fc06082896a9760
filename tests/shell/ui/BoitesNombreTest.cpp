// Every number box of the program, as its row of the table of boxes describes it, through the box
// itself: the number typed, pasted or dropped over its untouched zero is the number kept, an
// emptied box is told from an untouched one, a number past its bound or past what its storage
// holds exactly is refused by name; in the reference currency and in a display currency. That each
// box of every window is described by its row is checked over the table of windows
// (tests/checks/WindowTableTest.cpp).

#include "shell/BoitesNombre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/MontantEntierAffiche.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "services/ui/BoiteNombre.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr const char* FINE = "\u202f";  // the blank between groups of digits

std::string Nom(const BoiteNombreDecrite& b) {
  return b.fenetre + "." + b.champ;
}

bool Entiere(const BoiteNombreDecrite& b) {
  return b.genre == GenreNombre::Compte || b.genre == GenreNombre::MontantEntier;
}

// A text the box takes and the number it stands for: within the bounds, with decimals where the
// box takes them.
std::pair<std::string, double> Exemple(const BoiteNombreDecrite& b) {
  if (!Entiere(b) && b.decimales != 0 && b.min <= 1.5 && 1.5 <= b.max) return {"1,5", 1.5};
  const double v = std::clamp(7.0, std::max(b.min, 1.0), b.max);
  return {std::to_string(static_cast<long long>(v)), v};
}

// One step past what the storage holds exactly, and the number it would keep, named; nothing where
// every number the box takes is kept as typed.
struct Pas {
  const char* texte;
  std::string garde;
  const char* montre;  // what the box shows in its place: the number kept
};
std::optional<Pas> PasAuDela(const BoiteNombreDecrite& b, bool centimes, long double max) {
  if (b.stockage == LargeurNombre::Entier) return std::nullopt;
  if (centimes) {
    if (max < 131073) return std::nullopt;
    return Pas{"131072,01", std::string("131") + FINE + "072,02", "131072,02"};
  }
  if (Entiere(b) || b.decimales == 0) {
    if (max < 16777217) return std::nullopt;
    return Pas{"16777217", std::string("16") + FINE + "777" + FINE + "216", "16777216"};
  }
  if (b.decimales != DECIMALES_STOCKAGE || b.min > 1 || max < 1) return std::nullopt;
  // A sum of money shows its cents wherever it is written.
  const char* montre = b.genre == GenreNombre::Monnaie ? "1,00" : "1";
  if (b.stockage == LargeurNombre::Double) return Pas{"1,00000000000000001", "1", montre};
  return Pas{"1,00000001", "1", montre};
}

class BoitesNombreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirSeparateurDecimal(',');
    DefinirBip([this] { ++bips; });
    services.AjouterMonnaieDemarrage();
    const std::string reference = services.monnaies.GetNom(0);
    ASSERT_TRUE(services.monnaies.AjouteMonnaie("Livre", "L", 1));
    // A power of two: the conversions themselves lose nothing.
    services.monnaies.SetTaux("Livre", reference, 2.0f);
    fenetre = std::make_unique<QWidget>();
    fenetre->resize(300, 80);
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

  TBoiteNombre* Boite(const BoiteNombreDecrite& b) {
    delete boite;
    boite = new TBoiteNombre(fenetre.get());
    boite->setGeometry(10, 40, 200, 22);
    boite->show();
    boite->Decrire(b, &services.monnaies);
    boite->setFocus();
    return boite;
  }
  void Zero() {
    boite->Afficher(boite->Decrite()->genre == GenreNombre::Monnaie && centimes ? "0,00" : "0", true);
  }
  std::string Montre() const { return boite->TexteMontre().toStdString(); }
  std::string Bulle() const { return QToolTip::text().toStdString(); }

  void Deposer(const QString& texte) {
    QMimeData donnees;
    donnees.setText(texte);
    QDropEvent depot(QPointF(boite->width() - 3.0, boite->height() / 2.0), Qt::CopyAction, &donnees,
                     Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(boite)->event(&depot);
  }

  test::ServicesDeTest services{std::string("00")};
  std::unique_ptr<QWidget> fenetre;
  TBoiteNombre* boite = nullptr;
  bool centimes = false;
  int bips = 0;
};

TEST_F(BoitesNombreTest, EveryBoxOfTheTableTakesByEveryRoadTheNumberItKeepsAndRefusesTheRestByName) {
  ASSERT_FALSE(BoitesNombre().empty());
  for (const bool affichee : {false, true}) {
    services.monnaies.SetMonnaieCourante(affichee ? 1 : 0);
    ASSERT_EQ(services.monnaies.AutreMonnaieAffichee(), affichee);
    for (const BoiteNombreDecrite& b : BoitesNombre()) {
      if (b.entree != EntreeBoite::Saisie) continue;
      // The other rows in a display currency are the same box as in the reference one.
      if (affichee && !b.monnaie) continue;
      SCOPED_TRACE(Nom(b) + (affichee ? " in a display currency" : ""));
      centimes = affichee && b.genre == GenreNombre::Monnaie;
      // A whole amount shown in a display currency takes any amount to the cent within its bounds.
      const bool entiersAffiches = affichee && b.genre == GenreNombre::MontantEntier;
      const MontantsEntiersAffiches entiers(services.monnaies, b.min, b.max);
      Boite(b);
      const long double max =
          entiersAffiches ? entiers.CentimesMaximum() / 100
          : affichee
              ? static_cast<long double>(services.monnaies.VersMonnaieCourante(static_cast<float>(b.max)))
              : b.max;
      const auto [exemple, valeur] = Exemple(b);
      const auto lu = [&b](const std::string& texte) {
        return LireNombreTexte(texte, b.genre, RouteNombre::Saisie, b.stockage);
      };
      ASSERT_TRUE(lu(exemple).Lu()) << exemple;
      EXPECT_EQ(lu(exemple).valeur, valeur);

      // Typed at the right of the untouched zero, pasted with a spreadsheet's blanks and line end,
      // dropped: the number alone.
      Zero();
      QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(boite->width() - 3, boite->height() / 2));
      QTest::keyClicks(boite, QString::fromStdString(exemple));
      EXPECT_EQ(Montre(), exemple) << "typed";
      Zero();
      QApplication::clipboard()->setText(QString::fromStdString(" " + exemple + "\r\n"));
      QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Montre(), exemple) << "pasted";
      Zero();
      Deposer(QString::fromStdString(exemple));
      EXPECT_EQ(Montre(), exemple) << "dropped";

      // Emptied, it holds no number, and is no untouched zero either.
      QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(boite, Qt::Key_Backspace);
      EXPECT_EQ(Montre(), "");
      EXPECT_FALSE(boite->ZeroIntact());

      // One past its largest number: refused, named with that number.
      if (max == std::floor(max) && max < 1e15L) {
        const std::string plafond = std::to_string(static_cast<long long>(max));
        const std::string au_dela = std::to_string(static_cast<long long>(max) + 1);
        Zero();
        bips = 0;
        QApplication::clipboard()->setText(QString::fromStdString(au_dela));
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Montre(), boite->placeholderText().toStdString()) << au_dela;
        EXPECT_EQ(bips, 1);
        EXPECT_NE(Bulle().find(au_dela), std::string::npos) << Bulle();
        if (b.stockage != LargeurNombre::Reel || max < 16777216) {
          std::string groupe = plafond;
          for (int i = static_cast<int>(groupe.size()) - 3; i > 0; i -= 3) groupe.insert(i, FINE);
          EXPECT_NE(Bulle().find(groupe), std::string::npos) << Bulle();
        }
      }

      // One step past what the storage keeps exactly: refused, showing and naming what it would keep; where
      // the storage keeps every number the box takes, the largest is kept as typed.
      // At two display units a reference one, 7,25 is taken as typed; once the box is left by any
      // road but a context menu, it shows the amount kept, 4 units shown 8,00, and says both.
      if (entiersAffiches) {
        const int reference = services.monnaies.GetMonnaieReference();
        const std::string unite =
            services.monnaies.LibelleUnite(reference) + services.monnaies.GetSymbole(reference);
        const std::string dit = Composer(Msg("BoiteNombre_MontantGarde"), {"7,25", "4", unite, "8,00"});
        for (const Qt::FocusReason raison : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason,
                                             Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
          SCOPED_TRACE(static_cast<int>(raison));
          Zero();
          bips = 0;
          QTest::keyClicks(boite, "7,25");
          EXPECT_EQ(Montre(), "7,25");
          EXPECT_EQ(bips, 0) << "no refusal for an amount that converts to no whole unit";
          QFocusEvent sortie(QEvent::FocusOut, raison);
          QApplication::sendEvent(boite, &sortie);
          EXPECT_EQ(Montre(), "8,00");
          EXPECT_EQ(boite->toolTip().toStdString(), dit);
          EXPECT_EQ(boite->accessibleDescription().toStdString(), dit);
          // The next edit, or another value shown, forgets what was said of the last one.
          QTest::keyClick(boite, Qt::Key_Backspace);
          EXPECT_TRUE(boite->toolTip().isEmpty());
          EXPECT_TRUE(boite->accessibleDescription().isEmpty());
        }
        Zero();
        QTest::keyClicks(boite, "7,25");
        QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(boite, &menu);
        EXPECT_EQ(Montre(), "7,25") << "a context menu leaves the typing where it is";
      }
      const std::optional<Pas> pas = entiersAffiches ? std::nullopt : PasAuDela(b, centimes, max);
      if (pas) {
        Zero();
        bips = 0;
        QTest::keyClicks(boite, pas->texte);
        const std::string texte = pas->texte;
        EXPECT_EQ(Montre(), pas->montre) << "what is shown is what is kept";
        EXPECT_EQ(bips, 1);
        EXPECT_EQ(Bulle(), Composer(Msg("BoiteNombre_Inexact"), {texte, pas->garde}));
      } else if (max == std::floor(max) && max < 1e15L) {
        std::string plus = std::to_string(static_cast<long long>(max));
        const int decimales = centimes ? 2 : Entiere(b) ? 0 : b.decimales;
        if (decimales > 0)
          plus = std::to_string(static_cast<long long>(max) - 1) + "," + std::string(decimales, '9');
        Zero();
        QTest::keyClicks(boite, QString::fromStdString(plus));
        EXPECT_EQ(Montre(), plus) << "kept as typed";
      }
    }
  }
}

// Each row names one box, and a sum of money is read as one wherever it is typed.
TEST(TableBoitesNombre, NamesEachBoxOnceAndReadsEverySumOfMoneyAsMoney) {
  std::set<std::string> noms;
  for (const BoiteNombreDecrite& b : BoitesNombre()) {
    EXPECT_TRUE(noms.insert(Nom(b)).second) << Nom(b) << " twice";
    EXPECT_LE(b.min, b.max) << Nom(b);
    if (b.monnaie) {
      EXPECT_TRUE(b.genre == GenreNombre::Monnaie || b.genre == GenreNombre::MontantEntier) << Nom(b);
    }
  }
  const auto genre = [](const char* fenetre, const char* champ) {
    for (const BoiteNombreDecrite& b : BoitesNombre())
      if (b.Nomme(fenetre, champ)) return b.genre;
    ADD_FAILURE() << fenetre << "." << champ << " not in the table";
    return GenreNombre::Compte;
  };
  // The parameters: a machine's price and the minimum wage are sums of money, a capacity a
  // quantity, the tax rate a rate, the game's length a count.
  EXPECT_EQ(genre("TFParametre", "EditPrixClassique"), GenreNombre::Monnaie);
  EXPECT_EQ(genre("TFParametre", "EditSalaireMin"), GenreNombre::Monnaie);
  EXPECT_EQ(genre("TFParametre", "EditIS"), GenreNombre::Taux);
  EXPECT_EQ(genre("TFParametre", "EditCapClassique"), GenreNombre::Decimal);
  EXPECT_EQ(genre("TFFOrdre", "EditQuantiteA1"), GenreNombre::Compte);
  EXPECT_EQ(genre("TFFOrdre", "EditPVB"), GenreNombre::Monnaie);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

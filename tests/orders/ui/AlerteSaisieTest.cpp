// The order entry's warning with its do-not-remind box: read by a screen reader as an alert, its
// text first, and closed without a choice it goes back to the sheets, as No does.

#include "orders/ui/AlerteSaisie.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(AlerteSaisieAccessible, IsAnAlertWhoseTextComesBeforeItsButtons) {
  test::ServicesDeTest services{std::string("00")};
  TFAlerteSaisie alerte(nullptr);
  alerte.SetMessage(Msg("Ordre_ConfirmeSaisieComplete1"));
  alerte.SetTitre(Msg("Ordre_ConfirmeSaisieComplete_Title"));
  QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(&alerte);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->role(), QAccessible::AlertMessage);
  EXPECT_EQ(lue->text(QAccessible::Name).toStdString(), Msg("Ordre_ConfirmeSaisieComplete_Title"));
  EXPECT_EQ(lue->text(QAccessible::Value).toStdString(), Msg("Ordre_ConfirmeSaisieComplete1"));
  ASSERT_GE(lue->childCount(), 4);
  EXPECT_EQ(lue->child(0)->object(), alerte.LabelMessage);
  for (int k = 1; k < lue->childCount(); ++k) EXPECT_NE(lue->child(k)->object(), alerte.LabelMessage);
}

class AlerteFermee : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    webIdPartie = -1;
    DefinirRepondeurAlerteSaisie({});  // the real window
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  test::GardeModale garde;
};

// The real window closed by Escape or by its close box answers Annuler, whatever its box holds.
TEST_F(AlerteFermee, EscapeAndTheCloseBoxAnswerCancel) {
  const std::function<void(QWidget*)> fermetures[] = {
      [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
      [](QWidget* w) { w->close(); },
  };
  for (const auto& fermer : fermetures) {
    garde.Attendre(fermer);
    EXPECT_EQ(DemanderAlerteSaisie(nullptr, "m", "t").reponse, Reponse::Annuler);
  }
  garde.Attendre([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_EQ(DemanderAlerteSaisie(nullptr, "m", "t").reponse, Reponse::Non) << "Enter presses No";
}

// « Feuille d'ordres vide » at the end of entry, closed by Escape or by its close box: back to
// the sheets, the form open, the sheet not stored and the year not computed; the same for the
// exceptional items' warning.
TEST_F(AlerteFermee, TheEndOfEntrysWarningsClosedGoBackToTheSheets) {
  struct Cas {
    const char* nom;
    bool exceptionnels;
    std::function<void(QWidget*)> fermer;
  };
  const Cas cas[] = {
      {"empty sheets, Escape", false, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"empty sheets, close box", false, [](QWidget* w) { w->close(); }},
      {"exceptional items, Escape", true, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"exceptional items, close box", true, [](QWidget* w) { w->close(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    AlerteSaisieIncompleteActive = 1;
    AlerteChargeProduitExceptionnelActive = 1;
    QPA[0][2] = 0.0f;
    TFFOrdre fenetre(nullptr, services.monnaies);
    fenetre.show();
    auto* quantite = qobject_cast<QLineEdit*>(fenetre.Controle("EditQPA"));
    quantite->clear();
    QTest::keyClicks(quantite, "42");
    if (c.exceptionnels) {
      auto* charge = qobject_cast<QLineEdit*>(fenetre.Controle("EditCEMontant1"));
      charge->setText(QStringLiteral("300"));
      charge->textEdited(charge->text());
    }
    std::string titre;
    garde.Attendre([&](QWidget* w) {
      titre = w->windowTitle().toStdString();
      c.fermer(w);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(fenetre.Controle("BoutonFin")), Qt::LeftButton);
    // The checks of one sheet name its firm after their own title.
    EXPECT_EQ(titre.rfind(Msg(c.exceptionnels ? "Ordre_ValideChargeProduitExceptionnel_Title"
                                              : "Ordre_ConfirmeSaisieComplete_Title"),
                          0),
              0u)
        << titre;
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_NE(fenetre.result(), QDialog::Accepted);
    EXPECT_EQ(QPA[0][2], 0.0f) << "stored only by an end of entry carried out";
    EXPECT_EQ(quantite->text(), "42") << "still to be stored";
    EXPECT_EQ(AlerteSaisieIncompleteActive, 1);
    EXPECT_EQ(AlerteChargeProduitExceptionnelActive, 1);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

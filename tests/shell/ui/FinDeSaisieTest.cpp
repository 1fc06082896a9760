// "Fin de saisie" from the main window through the real order form: by its button or its keys it
// checks and stores the sheet on screen and the year is computed, with no question about the
// typing; a value a check corrects sends the animator back to it, and the next end of entry goes
// on. The roads that leave the form without that act ask about the typing, harmless by default.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "services/ui/BoiteNombre.h"
#include "shell/ui/MenuPrinc.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/LeconSurDisque.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FinDeSaisieLecon : public test::LeconSurDisque {
 protected:
  void SetUp() override {
    LeconSurDisque::SetUp();
    services.AjouterMonnaieDemarrage();
    test::PoserDecisionsPartieVariee(11, 1);
    DefinirRepondeurAlerteSaisie([this](const std::string&, const std::string& titre) {
      alertes.push_back(titre);
      return ReponseAlerte{Reponse::Oui, false};
    });
    fenetre = std::make_unique<TFMenuPrinc>();
    fenetre->Controleur().AttendreOrdresAnnee();
    fenetre->show();
    const auto calculer = fenetre->Controleur().services.CalculerAnnee;
    fenetre->Controleur().services.CalculerAnnee = [this, calculer] {
      ++calculs;
      calculer();
    };
  }

  void TearDown() override {
    fenetre.reset();
    DefinirRepondeurAlerteSaisie({});
    LeconSurDisque::TearDown();
  }

  // Opens the order form from the main window and runs `saisir` on it once it is up; the form is
  // modal, so this returns once it has closed.
  void SaisirOrdres(std::function<void(TFFOrdre&)> saisir) {
    QTimer::singleShot(0, [saisir] {
      auto* ordre = qobject_cast<TFFOrdre*>(QApplication::activeModalWidget());
      ASSERT_NE(ordre, nullptr);
      saisir(*ordre);
    });
    fenetre->ButtonOrdreClick();
  }

  static QLineEdit* Champ(TFFOrdre& ordre, const char* nom) {
    return qobject_cast<QLineEdit*>(ordre.Controle(nom));
  }

  static void Taper(TFFOrdre& ordre, const char* nom, const char* texte) {
    // The form's keys are shortcuts of its window, which has the keyboard when the animator types.
    ordre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ordre));
    QLineEdit* champ = Champ(ordre, nom);
    champ->setFocus();
    champ->clear();
    QTest::keyClicks(champ, texte);
  }

  struct Fin {
    const char* nom;
    std::function<void(TFFOrdre&)> finir;
  };
  static std::vector<Fin> Fins() {
    return {
        {"its button", [](TFFOrdre& o) { QTest::mouseClick(o.Controle("BoutonFin"), Qt::LeftButton); }},
        {"Ctrl+Enter",
         [](TFFOrdre&) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
         }},
        {"Ctrl+Enter of the keypad",
         [](TFFOrdre&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::ControlModifier); }},
    };
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  std::unique_ptr<TFMenuPrinc> fenetre;
  std::vector<std::string> alertes;
  int calculs = 0;
};

// A sheet typed, then the end of entry by its button or its keys: stored and computed, and no
// question about the typing comes.
TEST_F(FinDeSaisieLecon, TheEndOfEntryStoresTheTypedSheetAndComputesTheYearWithoutAQuestion) {
  int quantite = 250;
  for (const Fin& f : Fins()) {
    SCOPED_TRACE(f.nom);
    calculs = 0;
    dialogues.demandes.clear();
    bool ferme = true;
    quantite += 10;  // another number each time: each one stored
    SaisirOrdres([&](TFFOrdre& ordre) {
      Taper(ordre, "EditQPA", std::to_string(quantite).c_str());
      f.finir(ordre);
      ferme = !ordre.isVisible();
      if (!ferme) ordre.done(QDialog::Rejected);
    });
    EXPECT_TRUE(ferme);
    EXPECT_EQ(calculs, 1);
    EXPECT_EQ(QPA[0][1], static_cast<float>(quantite));
    EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.front().titre;
    EXPECT_TRUE(fenetre->BoutonRapports->isEnabled());
  }
}

// A value that a check brings to its limit (a dividend of 50 over a limit of 0, a loan of 2000
// over 988): the form stays open on that field, showing the limit, nothing computed; the next end
// of entry goes on and computes the year with it.
TEST_F(FinDeSaisieLecon, AValueACheckCorrectsGoesBackToItsFieldThenTheNextEndComputes) {
  struct Cas {
    const char* champ;
    const char* tape;
    const char* corrige;
    const TableauEntrepriseAnnee* table;
    float stocke;
  };
  const Cas cas[] = {{"EditDividendeSaisi", "50", "0", &DividendeSaisi, 0.0f},
                     {"EditEmpruntAnnuel", "2000", "988", &EmpruntAnnuel, 988.0f}};
  determinationDividendesParDirigeants = 1;
  autoriseEmpruntAnnuel = 1;
  RATIODIVIDENDES = 0.5f;
  for (const Cas& c : cas)
    for (const Fin& f : Fins()) {
      SCOPED_TRACE(std::string(c.champ) + ", " + f.nom);
      // Only the limit of this case is tight.
      DividendeEspere[0][0] = c.table == &DividendeSaisi ? 0.0f : 1e6f;
      EmpruntMax[0][0] = c.table == &EmpruntAnnuel ? 988.0f : 1e6f;
      calculs = 0;
      dialogues.demandes.clear();
      bool premierFerme = true, secondFerme = false;
      std::string montre, focus;
      SaisirOrdres([&](TFFOrdre& ordre) {
        Taper(ordre, c.champ, c.tape);
        f.finir(ordre);
        premierFerme = !ordre.isVisible();
        if (premierFerme) return;
        montre = qobject_cast<TBoiteNombre*>(Champ(ordre, c.champ))->TexteMontre().toStdString();
        focus = QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string();
        EXPECT_EQ(calculs, 0);
        f.finir(ordre);
        secondFerme = !ordre.isVisible();
        if (!secondFerme) ordre.done(QDialog::Rejected);
      });
      EXPECT_FALSE(premierFerme);
      EXPECT_EQ(montre, c.corrige);
      EXPECT_EQ(focus, c.champ);
      ASSERT_EQ(dialogues.demandes.size(), 1u) << "the check's message, and nothing else";
      EXPECT_FALSE(dialogues.demandes[0].question);
      EXPECT_TRUE(secondFerme);
      EXPECT_EQ(calculs, 1);
      EXPECT_EQ((*c.table)[0][1], c.stocke);
    }
}

// The close box and "Retour au menu principal" with typing not stored: the question, whose default
// and whose closing without a choice both go back to the sheet with nothing stored or computed.
TEST_F(FinDeSaisieLecon, LeavingWithTypingNotStoredAsksAndGoesBackByDefault) {
  struct Sortie {
    const char* nom;
    std::function<void(TFFOrdre&)> sortir;
  };
  const Sortie sorties[] = {
      {"the close box", [](TFFOrdre& o) { o.close(); }},
      {"Retour au menu principal",
       [](TFFOrdre& o) { o.findChild<QAction*>(QStringLiteral("MenuRetourMenuPrincipal"))->trigger(); }},
  };
  for (const Sortie& s : sorties)
    for (const bool fermee : {false, true}) {
      SCOPED_TRACE(std::string(s.nom) + (fermee ? ", the question closed" : ", its default"));
      calculs = 0;
      dialogues.demandes.clear();
      const float avant = QPA[0][1];
      bool visible = false;
      std::string texte;
      SaisirOrdres([&](TFFOrdre& ordre) {
        Taper(ordre, "EditQPA", "777");
        if (fermee) dialogues.Fermer();
        s.sortir(ordre);
        visible = ordre.isVisible();
        texte = Champ(ordre, "EditQPA")->text().toStdString();
        // Dropping the typing leaves the form with nothing stored.
        dialogues.Repondre({Reponse::Non});
        s.sortir(ordre);
        if (ordre.isVisible()) ordre.done(QDialog::Rejected);
      });
      EXPECT_TRUE(visible);
      EXPECT_EQ(texte, "777");
      ASSERT_EQ(dialogues.demandes.size(), 2u);
      const auto& question = dialogues.demandes[0];
      EXPECT_EQ(question.titre, Msg("Ordre_FermerSaisieNonEnregistree_Title"));
      EXPECT_EQ(question.boutons, Boutons::OuiNonAnnuler);
      EXPECT_EQ(question.parDefaut, Reponse::Annuler);
      EXPECT_EQ(question.sansEffet, Reponse::Annuler);
      EXPECT_EQ(question.fermee, fermee);
      EXPECT_EQ(QPA[0][1], avant);
      EXPECT_EQ(calculs, 0);
    }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The main window's close by every road that can reach it while each question or window it shows is
// open, then each answer, on the real message boxes: the main window is shown again, or the game is
// closed with its lock released; nothing unsaved goes without « Oui ». And after each road back to
// the main window, the keyboard is on the command the red frame points at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tests/support/ChienDeGarde.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/LeconSurDisque.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FermetureFenetre : public test::LeconSurDisque {
 protected:
  void SetUp() override {
    LeconSurDisque::SetUp();
    services.AjouterMonnaieDemarrage();
    DefinirDialogues(nullptr);  // the real boxes, which the window system's close meets
  }
  void TearDown() override {
    DefinirAnimateurTitre({});
    DefinirChoixFichierChargement({});
    DefinirRepondeurAlerteSaisie({});
    LeconSurDisque::TearDown();
  }

  bool Verrou() const { return QFile::exists(QString::fromStdString(NomFichierPartie + ".STN.lock")); }

  test::ServicesDeTest services{"00"};
};

// A window shown on screen: the widget, and the window the window system knows.
bool Montree(TFMenuPrinc& fenetre) {
  return fenetre.isVisible() && fenetre.windowHandle() != nullptr && fenetre.windowHandle()->isVisible();
}

// The roads by which the main window can be asked to close while something is open over it.
struct Route {
  const char* nom;
  std::function<void(TFMenuPrinc&)> demander;
};
const Route kRoutes[] = {
    // The close box, Alt+F4 and the desktop's close reach the window as its platform window's close.
    {"the desktop's close", [](TFMenuPrinc& f) { f.windowHandle()->close(); }},
    {"the window's close", [](TFMenuPrinc& f) { f.close(); }},
    {"« Quitter »", [](TFMenuPrinc& f) { f.QuitterClick(); }},
    {"the end of the session", [](TFMenuPrinc& f) { EXPECT_FALSE(f.FinDeSession(true)); }},
};

enum class Geste { Oui, Non, Annuler, Echap };
// The questions of quitting and of a new game offer Yes and No alone: a Cancel would do what No does.
const Geste kGestes[] = {Geste::Oui, Geste::Non, Geste::Echap};
const char* NomGeste(Geste g) {
  switch (g) {
    case Geste::Oui:
      return "Oui";
    case Geste::Non:
      return "Non";
    case Geste::Annuler:
      return "Annuler";
    case Geste::Echap:
      return "Escape";
  }
  return "";
}

void Repondre(QWidget* fenetre, Geste geste) {
  auto* boite = qobject_cast<QMessageBox*>(fenetre);
  ASSERT_NE(boite, nullptr) << fenetre->metaObject()->className();
  switch (geste) {
    case Geste::Oui:
      boite->button(QMessageBox::Yes)->click();
      break;
    case Geste::Non:
      boite->button(QMessageBox::No)->click();
      break;
    case Geste::Annuler:
      boite->button(QMessageBox::Cancel)->click();
      break;
    case Geste::Echap:
      QTest::keyClick(boite, Qt::Key_Escape);
      break;
  }
}

// Every question the main window asks itself, each open when the close request comes, then each
// answer. « Oui » ends the game (the new game's title screen is closed without a game): the window
// goes and the lock with it. Any other answer leaves the window shown, the lock and the unsaved work.
TEST_F(FermetureFenetre, ACloseRequestDuringEachQuestionThenEachAnswer) {
  struct Question {
    const char* nom;
    bool nonSauve;
    std::function<void(TFMenuPrinc&)> poser;
    bool titreSurOui = false;  // « Oui » goes to the title screen, which the test closes without a game
  };
  const Question questions[] = {
      {"quit", false, [](TFMenuPrinc& f) { f.QuitterClick(); }},
      {"quit without saving", true, [](TFMenuPrinc& f) { f.QuitterClick(); }},
      {"quit by the desktop's close", true,
       [](TFMenuPrinc& f) {
         f.windowHandle()->close();
         QCoreApplication::processEvents();
       }},
      {"new game", false, [](TFMenuPrinc& f) { f.MenuNouvellepartieClick(); }, true},
      {"new game without saving", true, [](TFMenuPrinc& f) { f.MenuNouvellepartieClick(); }, true},
  };
  DefinirAnimateurTitre([](TFTitre& titre) { titre.reject(); });
  for (const Question& q : questions)
    for (const Route& route : kRoutes)
      for (const Geste geste : kGestes) {
        const std::string cas = std::string(q.nom) + ", then " + route.nom + ", then " + NomGeste(geste);
        SCOPED_TRACE(cas);
        const test::ChienDeGarde chien(cas);  // a window left waiting for an answer nobody gives
        ASSERT_TRUE(GarderFichierPartie(NomFichierPartie + ".STN"));
        TFMenuPrinc fenetre;
        fenetre.Controleur().AttendreOrdresAnnee();
        fenetre.Controleur().cycle.ordresNonSauves = q.nonSauve;
        AnneeSauvegardee[AnneeCourante] = q.nonSauve ? 0 : 1;
        fenetre.show();
        ASSERT_EQ(fenetre.Controleur().TravailNonSauve(), q.nonSauve);
        bool ouverteSousLaQuestion = false;
        {
          test::GardeModale garde;
          garde.Attendre([&](QWidget* boite) {
            route.demander(fenetre);
            QCoreApplication::processEvents();  // what the request posted runs while the box is open
            ouverteSousLaQuestion = Montree(fenetre) && boite->isVisible();
            if (auto* question = qobject_cast<QMessageBox*>(boite)) {
              EXPECT_EQ(question->button(QMessageBox::Cancel), nullptr) << "a Cancel that does what No does";
            }
            Repondre(boite, geste);
          });
          if (q.titreSurOui && geste == Geste::Oui) garde.Attendre([](QWidget*) {});
          q.poser(fenetre);
          QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ouverteSousLaQuestion) << "the request closed the window or the question";
        if (geste == Geste::Oui) {
          EXPECT_FALSE(Montree(fenetre));
          EXPECT_FALSE(Verrou()) << "the game ended with its lock kept";
        } else {
          EXPECT_TRUE(Montree(fenetre)) << "the program runs on without a window";
          EXPECT_TRUE(Verrou());
          EXPECT_EQ(fenetre.Controleur().TravailNonSauve(), q.nonSauve) << "unsaved work dropped";
        }
      }
}

// A window of the program open over the main window: a close request asks nothing and closes nothing;
// the window open is answered first, then the main window is there, its game locked.
TEST_F(FermetureFenetre, ACloseRequestWhileAnotherWindowIsOpenAsksNothing) {
  struct Ouverte {
    const char* nom;
    std::function<void(TFMenuPrinc&)> ouvrir;
  };
  const Ouverte ouvertes[] = {
      {"the order form", [](TFMenuPrinc& f) { f.ButtonOrdreClick(); }},
      {"the parameters", [](TFMenuPrinc& f) { f.ButtonParametresClick(); }},
      {"about", [](TFMenuPrinc& f) { f.MenuAProposClick(); }},
  };
  for (const Ouverte& o : ouvertes)
    for (const Route& route : kRoutes) {
      const std::string cas = std::string(o.nom) + ", then " + route.nom;
      SCOPED_TRACE(cas);
      const test::ChienDeGarde chien(cas);
      ASSERT_TRUE(GarderFichierPartie(NomFichierPartie + ".STN"));
      TFMenuPrinc fenetre;
      fenetre.Controleur().AttendreOrdresAnnee();
      fenetre.show();
      {
        test::GardeModale garde;  // any question would fail here
        garde.Attendre([&](QWidget* ouverte) {
          route.demander(fenetre);
          QCoreApplication::processEvents();
          EXPECT_TRUE(ouverte->isVisible());
          ouverte->close();
        });
        o.ouvrir(fenetre);
        QCoreApplication::processEvents();
      }
      EXPECT_TRUE(Montree(fenetre));
      EXPECT_TRUE(Verrou());
    }
}

// After each road back to the main window, the keyboard is on the command the red frame points at,
// wherever it was before.
TEST_F(FermetureFenetre, EveryRoadBackPutsTheKeyboardOnTheFramedCommand) {
  test::PoserDecisionsPartieVariee(11, 1);
  DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
    return ReponseAlerte{Reponse::Oui, false};
  });
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string fichier = NomFichierPartie + ".STN";
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();
  const auto encadree = [&fenetre]() -> QWidget* {
    if (fenetre.PanelRougeAnneeSuivante->isVisibleTo(&fenetre)) return fenetre.BoutonAnneeSuivante;
    if (fenetre.PanelSauvegarde->isVisibleTo(&fenetre)) return fenetre.BoutonSauvegarde;
    return fenetre.BoutonFeuilleOrdres;
  };
  struct Retour {
    const char* nom;
    QWidget* attendue;  // null: the framed one, whichever it is
    std::function<void(test::GardeModale&)> repondre;
    std::function<void()> faire;
  };
  const Retour retours[] = {
      {"the end of entry", fenetre.BoutonSauvegarde,
       [](test::GardeModale& g) {
         g.Attendre([](QWidget* w) {
           auto* ordre = qobject_cast<TFFOrdre*>(w);
           ASSERT_NE(ordre, nullptr);
           ordre->BouttonFinClick();
         });
       },
       [&fenetre] { fenetre.ButtonOrdreClick(); }},
      {"the reports", nullptr, [](test::GardeModale& g) { g.Attendre([](QWidget* w) { w->close(); }); },
       [&fenetre] { fenetre.ButtonRapportsClick(); }},
      {"the parameters", nullptr, [](test::GardeModale& g) { g.Attendre([](QWidget* w) { w->close(); }); },
       [&fenetre] { fenetre.ButtonParametresClick(); }},
      {"the save", fenetre.BoutonAnneeSuivante,
       [](test::GardeModale& g) { g.Attendre([](QWidget* w) { w->close(); }); },  // « Partie enregistrée »
       [&fenetre] { fenetre.ButtonSauvegardeClick(); }},
      {"a new game resumed from the title screen", nullptr,
       [](test::GardeModale& g) {
         g.Attendre([](QWidget* w) { Repondre(w, Geste::Oui); });  // « Nouvelle partie » ?
         g.Attendre([](QWidget*) {});                              // the title screen, resumed
       },
       [&fenetre, fichier] {
         DefinirChoixFichierChargement(
             [fichier](const std::string&) { return std::optional<std::string>(fichier); });
         DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
         fenetre.MenuNouvellepartieClick();
       }},
  };
  for (const Retour& r : retours) {
    SCOPED_TRACE(r.nom);
    fenetre.BoutonQuitter->setFocus(Qt::OtherFocusReason);
    {
      test::GardeModale garde;
      r.repondre(garde);
      r.faire();
    }
    ASSERT_TRUE(Montree(fenetre));
    QWidget* attendue = r.attendue != nullptr ? r.attendue : encadree();
    EXPECT_EQ(attendue, encadree()) << "the frame is not where the test expects it";
    EXPECT_EQ(fenetre.focusWidget(), attendue)
        << (fenetre.focusWidget() ? fenetre.focusWidget()->objectName().toStdString() : "nothing");
  }
}

// The end of entry's last answer computes the year: the status line says so, and the command the
// keyboard goes to, framed as the next step, carries it for a screen reader; once the frame moves
// on, the news goes.
TEST_F(FermetureFenetre, TheYearComputedIsToldWithTheNextStep) {
  test::PoserDecisionsPartieVariee(11, 1);
  DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
    return ReponseAlerte{Reponse::Oui, false};
  });
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();
  {
    test::GardeModale garde;
    garde.Attendre([](QWidget* w) { qobject_cast<TFFOrdre*>(w)->BouttonFinClick(); });
    fenetre.ButtonOrdreClick();
  }
  const std::string annonce = Composer(Msg("EcranPrincipal_AnneeCalculee"), {AnneeInitiale});
  ASSERT_NE(fenetre.LabelAnnonce, nullptr);
  EXPECT_EQ(fenetre.LabelAnnonce->text().toStdString(), annonce);
  EXPECT_EQ(fenetre.LabelAnnonce->accessibleName().toStdString(), annonce);
  EXPECT_EQ(fenetre.focusWidget(), fenetre.BoutonSauvegarde);
  EXPECT_EQ(fenetre.BoutonSauvegarde->accessibleDescription().toStdString(),
            annonce + " " + Msg("EcranPrincipal_EtapeSuivante"));
  EXPECT_EQ(fenetre.BoutonFeuilleOrdres->accessibleDescription(), QString());

  {
    test::GardeModale garde;
    garde.Attendre([](QWidget* w) { w->close(); });  // « Partie enregistrée »
    fenetre.ButtonSauvegardeClick();
  }
  EXPECT_EQ(fenetre.LabelAnnonce->text(), QString());
  EXPECT_EQ(fenetre.BoutonAnneeSuivante->accessibleDescription().toStdString(),
            Msg("EcranPrincipal_EtapeSuivante"));
  EXPECT_EQ(fenetre.focusWidget(), fenetre.BoutonAnneeSuivante);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The line that gives the news of the command just carried out: each news reaches a screen reader
// as a notification shown, which readers say whatever has the keyboard, once the program is idle
// again with the keyboard back in the line's window; the line's own hiding and showing under a
// command's hint, the same news again, or a line off screen tell nothing. A window's own
// notification tells each of its announcements, the same words again included.

#include "platform/AccessibiliteAnnonce.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AccessibiliteDessin.h"
#include "platform/LecteurEcran.h"

namespace tn {
namespace {
namespace TN_FICHIER {

struct Recu {
  QAccessible::Event type;
  std::string nom;
  bool operator==(const Recu&) const = default;
};

void PrintTo(const Recu& r, std::ostream* os) {
  *os << "{" << r.type << ", \"" << r.nom << "\"}";
}

// What a reader is told of the notifications, as the accessibility layer hands it to the platform's
// bridge.
std::vector<Recu>& Recus() {
  static std::vector<Recu> recus;
  return recus;
}

class LigneNouvelles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Asked first, it follows the reader's start from then on.
    (void)LecteurEcranActif();
    QAccessible::setActive(true);
    DefinirTemoinLignesLues([](QAccessibleEvent& evenement) {
      QAccessibleInterface* iface = evenement.accessibleInterface();
      if (iface != nullptr && iface->role() == QAccessible::Notification)
        Recus().push_back({evenement.type(), iface->text(QAccessible::Name).toStdString()});
    });
    fenetre = std::make_unique<QMainWindow>();
    fenetre->resize(400, 200);
    ligne = new QLabel(fenetre->statusBar());
    fenetre->statusBar()->addWidget(ligne, 1);
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    Recus().clear();
  }
  void TearDown() override {
    fenetre.reset();
    DefinirTemoinLignesLues({});
    QAccessible::setActive(false);
  }

  std::unique_ptr<QMainWindow> fenetre;
  QLabel* ligne = nullptr;
};

TEST_F(LigneNouvelles, EachNewsIsToldAsANotificationShownAndNothingElseIs) {
  const std::string calculee = "Ordres acceptés : l'année 2026 est calculée.";
  const std::string enregistree = "Partie enregistrée.";
  const auto annoncer = [this](const std::string& texte) {
    return [this, texte] { AnnoncerNouvelle(*ligne, QString::fromStdString(texte)); };
  };
  struct Etape {
    const char* quoi;
    std::function<void()> faire;
    std::vector<Recu> recu;
  };
  const Etape etapes[] = {
      {"a first news", annoncer(calculee), {{QAccessible::ObjectShow, calculee}}},
      {"the same news again", annoncer(calculee), {}},
      {"the status bar hides the line under a hint",
       [this] { fenetre->statusBar()->showMessage(QStringLiteral("Quitter")); },
       {}},
      {"and shows it again", [this] { fenetre->statusBar()->clearMessage(); }, {}},
      {"another news", annoncer(enregistree), {{QAccessible::ObjectShow, enregistree}}},
      {"no news any more", annoncer(""), {{QAccessible::ObjectHide, ""}}},
      {"a news on a line off screen",
       [this, annoncer, calculee] {
         fenetre->hide();
         annoncer(calculee)();
       },
       {}},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.quoi);
    Recus().clear();
    e.faire();
    QApplication::processEvents();
    EXPECT_EQ(Recus(), e.recu);
  }
  EXPECT_EQ(ligne->text().toStdString(), calculee) << "shown all the same";
}

// A news is handed to the reader once the command that gave it is over (the refresh it ends with
// included), and only once the keyboard is back in the line's window: a news given while a dialog
// just closed still holds it is told when the window is the active one again.
TEST_F(LigneNouvelles, ANewsIsToldOnceTheCommandIsOverAndTheKeyboardIsBack) {
  AnnoncerNouvelle(*ligne, QStringLiteral("Ordres acceptés."));
  EXPECT_TRUE(Recus().empty()) << "not amid the command";
  QApplication::processEvents();
  EXPECT_EQ(Recus(), (std::vector<Recu>{{QAccessible::ObjectShow, "Ordres acceptés."}}));

  Recus().clear();
  QWidget dialogue;
  dialogue.show();
  dialogue.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
  AnnoncerNouvelle(*ligne, QStringLiteral("Partie enregistrée."));
  QApplication::processEvents();
  EXPECT_TRUE(Recus().empty()) << "the keyboard still in the dialog";
  dialogue.hide();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  QApplication::processEvents();
  EXPECT_EQ(Recus(), (std::vector<Recu>{{QAccessible::ObjectShow, "Partie enregistrée."}}));
}

// A window's announcement (a ranking made while the keyboard stays in a list) is its notification,
// its last child, told shown at each announcement, the same words again included.
TEST_F(LigneNouvelles, AWindowTellsEachAnnouncementAsItsNotification) {
  PreparerAnnonces(*fenetre);
  QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(fenetre.get());
  ASSERT_NE(lue, nullptr);
  ASSERT_GE(lue->childCount(), 1);
  QAccessibleInterface* annonce = lue->child(lue->childCount() - 1);
  ASSERT_NE(annonce, nullptr);
  EXPECT_EQ(annonce->role(), QAccessible::Notification);
  EXPECT_EQ(annonce->parent(), lue);
  EXPECT_TRUE(annonce->state().invisible) << "nothing to say yet";
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    Recus().clear();
    AnnoncerDansFenetre(*fenetre, QStringLiteral("Classement : 1; Entreprise 2"));
    QApplication::processEvents();
    EXPECT_EQ(Recus(), (std::vector<Recu>{{QAccessible::ObjectShow, "Classement : 1; Entreprise 2"}}));
  }
  EXPECT_FALSE(annonce->state().invisible);
  EXPECT_EQ(annonce->text(QAccessible::Name), QStringLiteral("Classement : 1; Entreprise 2"));
}

// The line reads as the text it shows, holding its news: what a reader that reviews the window
// meets, and where the notification it was told of stands.
TEST_F(LigneNouvelles, TheLineHoldsItsNewsAsItsOneChild) {
  AnnoncerNouvelle(*ligne, QStringLiteral("Partie enregistrée."));
  QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(ligne);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->role(), QAccessible::StaticText) << "the line itself is no news";
  EXPECT_EQ(lue->text(QAccessible::Name), QStringLiteral("Partie enregistrée."));
  ASSERT_EQ(lue->childCount(), 1);
  QAccessibleInterface* nouvelle = lue->child(0);
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_EQ(nouvelle->role(), QAccessible::Notification);
  EXPECT_EQ(nouvelle->text(QAccessible::Name), QStringLiteral("Partie enregistrée."));
  EXPECT_EQ(nouvelle->parent(), lue);
  EXPECT_EQ(lue->indexOfChild(nouvelle), 0);
  EXPECT_FALSE(nouvelle->state().invisible);
  EXPECT_EQ(nouvelle->rect(), lue->rect());
  const QAccessible::Id id = QAccessible::uniqueId(nouvelle);
  EXPECT_EQ(QAccessible::accessibleInterface(id), nouvelle) << "registered: the bridge finds it by its path";

  AnnoncerNouvelle(*ligne, QString());
  EXPECT_TRUE(nouvelle->state().invisible);
  fenetre.reset();
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "gone with its line";
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The rankings window's profiles, detail buttons, chart frame and preview offscreen: the name
// dialog's check, a profile added and chosen from the box, Backspace in the box, a file loaded
// through the window, the detail of a slot, and the preview's units and size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "model/Profil.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ui/Classements.h"
#include "views/ui/NomProfil.h"
#include "views/ui/PrintPreviewClassements.h"
#include "views/ui/TableauCritere.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

// These tests drive the rankings window and its dialogs offscreen, over a profile list the fixture
// owns and hands to the program by address. A test fills that list first, then opens the window,
// whose box shows an empty item followed by the profiles. Message boxes end up in the recorded
// requests instead of on screen. A modal dialog holds up the click that opens it, so its answer is
// put on a timer before the click.
class ProfilsFenetreTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    AnneeCourante = 2;
    // The address is registered, not a copy, so a test can assign the list afterwards and the
    // windows see the new content.
    DefinirProfils(&profils);
  }
  void TearDown() override {
    // The file chooser set by a test captures that test's locals by reference, and the list dies
    // with the fixture: both are withdrawn here so that nothing dangling reaches the next test.
    DefinirChoixFichierProfils({});
    DefinirProfils(nullptr);
    GameFixture::TearDown();
  }

  // Builds a profile whose slots are empty except perhaps the first; with the default criterion,
  // that one is empty too. The weights are 2 in every slot, filled or not, so a test can tell that
  // a weight was loaded even where there is no criterion.
  static Profil Nomme(const std::string& titre, int critere = CRITERE_VIDE) {
    Profil p;
    p.titre = titre;
    p.nombreAnnees = 1;
    p.criteres.fill(CRITERE_VIDE);
    p.criteres[0] = critere;
    p.ponderations.fill(2);
    return p;
  }

  std::unique_ptr<TFClassements> Ouvrir() {
    auto f = std::make_unique<TFClassements>(nullptr);
    f->show();
    return f;
  }

  // Reads the box as the user sees it. The empty item comes first, so the profile at position k of
  // the list stands at index k + 1.
  std::vector<std::string> Items(const TFClassements& f) const {
    std::vector<std::string> items;
    for (int k = 0; k < f.ComboBoxProfil->count(); ++k)
      items.push_back(f.ComboBoxProfil->itemText(k).toStdString());
    return items;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  std::vector<Profil> profils;
};

TEST_F(ProfilsFenetreTest, NameDialogRefusesOnlyAnExactNameInUse) {
  struct Cas {
    std::string nom;
    bool accepte;
  };
  profils = {Nomme("profil 1"), Nomme("profil 2")};
  for (const Cas& cas :
       {Cas{"profil 1", false}, Cas{"Profil 1", true}, Cas{"profil 1 ", true}, Cas{"", true}}) {
    SCOPED_TRACE("[" + cas.nom + "]");
    // The four cases share one recorder: without this, the refusal of "profil 1" would still be
    // counted when "Profil 1" expects no message.
    dialogues.demandes.clear();
    TFNomProfil dialogue(nullptr);
    dialogue.show();
    dialogue.EditNomProfil->setText(QString::fromStdString(cas.nom));
    dialogue.BoutonOK->click();
    EXPECT_EQ(dialogue.result() == QDialog::Accepted, cas.accepte);
    EXPECT_EQ(dialogue.isVisible(), !cas.accepte) << "a refused name leaves the dialog open";
    ASSERT_EQ(dialogues.demandes.size(), cas.accepte ? 0u : 1u);
    if (!cas.accepte) {
      EXPECT_EQ(dialogues.demandes[0].texte, Msg("Nom__profil_existe"));
      EXPECT_EQ(dialogues.demandes[0].titre, Msg("Nom__profil_existe_TITLE"));
      EXPECT_EQ(dialogue.EditNomProfil->text().toStdString(), cas.nom);
    }
  }
}

TEST_F(ProfilsFenetreTest, PlusButtonProposesTheNextNameAndSelectsTheNewProfile) {
  auto f = Ouvrir();
  std::string propose;
  // Queued before the click, because the click returns only once the dialog has closed. The timer
  // fires inside the dialog's own event loop, reads the proposed name and presses the button that
  // ends it.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFNomProfil*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    propose = d->EditNomProfil->text().toStdString();
    d->BoutonOK->click();
  });
  f->ButtonAdd->click();
  EXPECT_EQ(propose, "profil 1");
  ASSERT_EQ(profils.size(), 1u);
  EXPECT_EQ(Items(*f), (std::vector<std::string>{"", "profil 1"}));
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 1);

  // With one profile stored the proposal moves on to "profil 2"; this time the dialog is
  // cancelled.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFNomProfil*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    propose = d->EditNomProfil->text().toStdString();
    d->BitBtn2->click();
  });
  f->ButtonAdd->click();
  EXPECT_EQ(propose, "profil 2");
  EXPECT_EQ(profils.size(), 1u) << "Cancel stores nothing";
}

// The profile buttons show their sign and a letter, which Alt presses from any control of the window
// (the button then clicks as pressed: after a moment, which the test waits for).
TEST_F(ProfilsFenetreTest, TheProfileButtonsLettersAddAndDelete) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    services.catalogue.ChangerLangue(langue);
    profils = {Nomme("un"), Nomme("deux")};
    auto f = Ouvrir();
    f->activateWindow();
    // Qt delivers a shortcut only in the active window, so the keys must wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // Takes the Alt shortcut from the button's own caption, so the check follows the language's
    // letter. The focus is put on the box first, to show that the key works from another control.
    const auto appuyer = [&](const QPushButton* bouton) {
      const QKeySequence lettre = QKeySequence::mnemonic(bouton->text());
      ASSERT_FALSE(lettre.isEmpty()) << bouton->text().toStdString();
      f->ComboBoxProfil->setFocus();
      QTest::keyClick(f->ComboBoxProfil, lettre[0].key(), lettre[0].keyboardModifiers());
    };
    f->ComboBoxProfil->setCurrentIndex(1);
    appuyer(f->ButtonSupprimerProfil);
    EXPECT_TRUE(QTest::qWaitFor([&] { return profils.size() == 1; }));
    EXPECT_EQ(Items(*f), (std::vector<std::string>{"", "deux"}));

    // The name dialog, answered as soon as it shows.
    QTimer reponse;
    QObject::connect(&reponse, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<TFNomProfil*>(QApplication::activeModalWidget())) d->BoutonOK->click();
    });
    // A repeating timer, where a single shot would fire too early: the dialog opens only after the
    // button's delayed click. Each tick does nothing until the dialog is there.
    reponse.start(0);
    appuyer(f->ButtonAdd);
    EXPECT_TRUE(QTest::qWaitFor([&] { return profils.size() == 2; })) << "a profile added through its name";
    reponse.stop();
  }
}

TEST_F(ProfilsFenetreTest, ChoosingAProfileFillsTheSlotsAndShowsTheChart) {
  profils = {Nomme("vide"), Nomme("CA", 27)};
  auto f = Ouvrir();
  EXPECT_FALSE(f->G->Trace());
  // Index 2 is the second profile, "CA", the one with a criterion in its first slot. The change
  // handler is then called directly.
  f->ComboBoxProfil->setCurrentIndex(2);
  f->ComboBoxProfilChange();
  EXPECT_EQ(f->EditsCritere[0]->text().toStdString(), f->Etat().TexteSlot(0));
  EXPECT_FALSE(f->EditsCritere[0]->text().isEmpty());
  // Slot 5 has no criterion, yet its weight is loaded from the profile.
  EXPECT_EQ(f->EditsPonderation[5]->text(), QStringLiteral("2"));
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), 2);
  EXPECT_TRUE(f->G->Trace()) << "a filled slot shows the chart frame";

  f->ComboBoxProfil->setCurrentIndex(0);
  f->ComboBoxProfilChange();
  EXPECT_FALSE(f->EditsCritere[0]->text().isEmpty()) << "the empty item changes nothing";
  EXPECT_EQ(f->Etat().profilSelectionne, 0);
}

TEST_F(ProfilsFenetreTest, BackspaceInTheBoxDeletesTheSelectedProfileUnasked) {
  profils = {Nomme("un"), Nomme("deux"), Nomme("trois"), Nomme("quatre")};
  auto f = Ouvrir();
  f->ComboBoxProfil->setCurrentIndex(3);
  f->ComboBoxProfilChange();
  // Sent straight to the box, the event needs neither focus nor an active window. sendEvent does
  // not take ownership, so the same object serves twice.
  QKeyEvent retour(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  QApplication::sendEvent(f->ComboBoxProfil, &retour);
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_EQ(Items(*f), (std::vector<std::string>{"", "un", "deux", "quatre"}));
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), -1);

  // With the empty item selected, nothing goes.
  f->ComboBoxProfil->setCurrentIndex(0);
  QApplication::sendEvent(f->ComboBoxProfil, &retour);
  EXPECT_EQ(profils.size(), 3u);
}

TEST_F(ProfilsFenetreTest, LoadAndSaveGoThroughTheChosenFileFromTheDocumentsFolder) {
  // A random suffix keeps runs going on at the same time out of each other's folder.
  const fs::path dossier =
      fs::temp_directory_path() / ("tn-profils-fenetre-" + std::to_string(std::random_device{}()));
  fs::create_directories(dossier);
  const std::string fichier = (dossier / "p.PTN").string();
  std::vector<std::string> dossiers;
  // Stands in for the file dialog: saving and loading both get the same path, and the folder each
  // would start from is noted for the comparison below.
  DefinirChoixFichierProfils([&](bool, const std::string& depart) {
    dossiers.push_back(depart);
    return fichier;
  });
  profils = {Nomme("a"), Nomme("b")};
  auto f = Ouvrir();
  // Kept to check that neither command leaves the process in another working directory.
  const fs::path avant = fs::current_path();
  f->BoutonSauvegarde->click();
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Classements_ProfilsSauve"));

  dialogues.Repondre({Reponse::Oui});
  f->menuCharger->trigger();
  EXPECT_EQ(Items(*f), (std::vector<std::string>{"", "a", "b"}))
      << "profiles already listed are not added twice";
  EXPECT_EQ(f->ComboBoxProfil->currentIndex(), -1);
  EXPECT_EQ(fs::current_path(), avant);
  ASSERT_EQ(dossiers.size(), 2u);
  EXPECT_EQ(dossiers[0], dossiers[1]);
  // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
  std::error_code ignore;
  fs::remove_all(dossier, ignore);
}

TEST_F(ProfilsFenetreTest, DetailButtonOpensTheSlotsDetailAndAnEmptySlotNothing) {
  AnneeCourante = 2;
  profils = {Nomme("CA", 27)};
  auto f = Ouvrir();
  // No timer is waiting to close a dialog here: if one opened, this click would not return.
  f->BoutonsTableau[1]->click();  // empty: no window
  f->ComboBoxProfil->setCurrentIndex(1);
  f->ComboBoxProfilChange();
  std::string titre;
  int lignes = 0;
  // The title and height are copied out while the dialog is open, then its return button ends it
  // so that the click below can return. Despite its name, lignes holds the grid's height in
  // pixels, 24 × 4 + 20 = 116.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFTableauCritere*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titre = d->Titre->text().toStdString();
    lignes = d->Grille->height();
    d->BRetour->click();
  });
  f->BoutonsTableau[0]->click();
  EXPECT_EQ(titre, f->Etat().TexteSlot(0) + " (montants en UM)") << "the turnover names its currency";
  EXPECT_EQ(lignes, 24 * 4 + 20);
}

TEST_F(ProfilsFenetreTest, PreviewDrawsInTheFontsUnitsOnAPageTwiceTheWindowsHeight) {
  auto f = Ouvrir();
  TFPrintPreviewClassements apercu(f.get());
  apercu.show();
  EXPECT_EQ(apercu.Preview->width(), 721);
  EXPECT_EQ(apercu.Preview->height(), 2 * f->HauteurFenetre() + 80);
  test::CanvasEnregistreur canvas;
  // The size and resolution are set before the unit is asked for, since it depends on them: 8 × 96
  // / 72 = 10.67, which rounds to the 11 expected. The recording canvas then gives back where each
  // text was drawn, here x = 572 and y = 128.
  canvas.police.taille = 8;
  canvas.resolution = 96;
  EXPECT_EQ(UniteApercuClassements(canvas), 11);
  apercu.PreviewPaint(canvas);
  // Units 11 and 16: the column titles on line 8.
  EXPECT_EQ(canvas.Texte(Msg("Classements_Ponderations"))->points[0], (Point{52 * 11, 8 * 16}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

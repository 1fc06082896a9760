// The manual's pictures show what their captions say: the windows as the document tool draws them
// on the sample game.

#include "tools/docgen/Captures.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <set>

#include "model/GameData.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"
#include "tools/docgen/ValeursExemple.h"
#include "views/ui/Classements.h"
#include "web/ui/WebOrdre.h"

namespace tn::docgen {
namespace {
namespace TN_FICHIER {

class Captures : public test::NouvellePartieFixture {
 protected:
  void SetUp() override {
    NouvellePartieFixture::SetUp();
    // The sample scenario installed beside the program, as the new-game window lists it.
    std::filesystem::copy_file(TN_SOURCE_DIR "/data/install/scenario/Tarnelio#Premiers_pas.STNScenario",
                               DossierScenarios() + "Tarnelio#Premiers_pas.STNScenario");
    std::string erreur;
    catalogue = ChargerCatalogue(TN_PROGRAM_DIR, "00", erreur);
    ASSERT_TRUE(catalogue) << erreur;
    DefinirCatalogue(catalogue.get());
  }
  void TearDown() override {
    DefinirCatalogue(nullptr);
    NouvellePartieFixture::TearDown();
  }

  static bool Preparer() {
    std::string erreur;
    return PreparerPartieExemple(TN_SOURCE_DIR "/data/install/scenario/Tarnelio#Premiers_pas.STNScenario",
                                 erreur);
  }

  std::unique_ptr<TNMessages> catalogue;
};

// The web orders window has read the teams' sheets from the site: a row per team, values that
// differ from the program's sheet in yellow and ticked for the import, others not, and the team
// that entered nothing said so.
TEST_F(Captures, TheWebOrdersWindowShowsTheTeamsSheetsReadFromTheSite) {
  bool vue = false;
  ASSERT_TRUE(DessinerFenetre("ordres-web.png", &Preparer, [&](QWidget& w) {
    auto& fenetre = dynamic_cast<TFWebOrdre&>(w);
    vue = true;
    ASSERT_NE(fenetre.ScrollBox, nullptr);
    EXPECT_FALSE(fenetre.LabelEchec->isVisible());
    EXPECT_TRUE(fenetre.BoutonImporter->isEnabled());
    const QWidget* zone = fenetre.ScrollBox->widget();
    int jaunes = 0, autres = 0;
    for (const QLineEdit* cellule : zone->findChildren<QLineEdit*>())
      ++(cellule->palette().color(QPalette::Base) == QColor(255, 255, 0) ? jaunes : autres);
    EXPECT_GT(jaunes, 0);
    EXPECT_GT(autres, 0);
    const QString rien = QString::fromStdString(Msg("WebOrdre_AucuneDonneeSaisie"));
    const auto labels = zone->findChildren<QLabel*>();
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == rien; }),
              1);
    int cochees = 0;
    for (int e = 0; e < NombreEntreprises; ++e)
      if (const QCheckBox* coche = fenetre.CBImport[e][AnneeCourante]; coche && coche->isChecked()) ++cochees;
    EXPECT_EQ(cochees, NombreEntreprises - 1);
  }));
  EXPECT_TRUE(vue);
}

// The rankings window ranks on several criteria of different weights, its chart shown, over firms
// that no longer stand level.
TEST_F(Captures, TheRankingsWindowRanksOnSeveralCriteriaWithItsChart) {
  bool vue = false;
  ASSERT_TRUE(DessinerFenetre("classements.png", &Preparer, [&](QWidget& w) {
    auto& fenetre = dynamic_cast<TFClassements&>(w);
    vue = true;
    const Classements& etat = fenetre.Etat();
    std::set<int> poids;
    int remplis = 0;
    for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k)
      if (etat.CritereSlot[k] >= 0) {
        ++remplis;
        poids.insert(fenetre.EditsPonderation[k]->text().toInt());
        EXPECT_FALSE(fenetre.EditsCritere[k]->text().isEmpty());
      }
    EXPECT_GE(remplis, 3);
    EXPECT_GE(poids.size(), 2u);
    EXPECT_TRUE(fenetre.G->Trace());
    EXPECT_GE(AnneeCourante, 2);
    const auto [bas, haut] =
        std::minmax_element(etat.scoresFinaux.begin(), etat.scoresFinaux.begin() + NombreEntreprises);
    EXPECT_LT(*bas, *haut);
  }));
  EXPECT_TRUE(vue);
}

// The windows carry what the program's start gives them: the parameter editor its printed pages,
// the new-game window the choice of a web game.
TEST_F(Captures, TheWindowsShowTheCommandsTheProgramGivesThem) {
  struct Cas {
    const char* image;
    const char* controle;
  };
  for (const Cas& c :
       {Cas{"parametres.png", "BoutonImpressionDesParametres"}, Cas{"parametres.png", "BoutonPrintPreview"},
        Cas{"nouvelle-partie.png", "ComboBoxWeb"}}) {
    SCOPED_TRACE(std::string(c.image) + " " + c.controle);
    bool vu = false;
    EXPECT_TRUE(DessinerFenetre(c.image, &Preparer, [&](QWidget& w) {
      const QWidget* controle = w.findChild<QWidget*>(QString::fromLatin1(c.controle));
      ASSERT_NE(controle, nullptr);
      EXPECT_TRUE(controle->isVisible());
      vu = true;
    }));
    EXPECT_TRUE(vu);
  }
}

// The pictures show today's screens as the animator meets them: the new-game window once the
// game's file is named, with its scenarios; the main window naming the game as the program does,
// without the file's extension; the order form's end of entry with its keys in the program's
// language, as Qt's translation names them.
TEST_F(Captures, ThePicturesShowTheWindowsAsTheAnimatorMeetsThem) {
  bool vu = false;
  ASSERT_TRUE(DessinerFenetre("nouvelle-partie.png", &Preparer, [&](QWidget& w) {
    vu = true;
    const auto* nom = w.findChild<QLineEdit*>(QStringLiteral("EditNomFichier"));
    ASSERT_NE(nom, nullptr);
    EXPECT_FALSE(nom->text().isEmpty());
    const auto* scenarios = w.findChild<QComboBox*>(QStringLiteral("CBScenario"));
    ASSERT_NE(scenarios, nullptr);
    EXPECT_GT(scenarios->count(), 0);
    EXPECT_GE(scenarios->currentIndex(), 0);
    EXPECT_FALSE(nom->text().contains(QStringLiteral("doc-images"))) << "a teacher's folder, not the tool's";
  }));
  EXPECT_TRUE(vu);

  vu = false;
  // The game as the document tool names it, after its scenario.
  const auto preparer = [] {
    if (!Preparer()) return false;
    NomFichierPartie = DossierParties() + "Premiers_pas";
    return true;
  };
  ASSERT_TRUE(DessinerFenetre("ecran-principal.png", preparer, [&](QWidget& w) {
    vu = true;
    const auto* partie = w.findChild<QLabel*>(QStringLiteral("LNomFichier"));
    ASSERT_NE(partie, nullptr);
    EXPECT_EQ(partie->text(), QString::fromStdString(Msg("EcranPrincipal_Partie") + "Premiers_pas"));
  }));
  EXPECT_TRUE(vu);

  // Qt names the keys in French where its translation is installed beside it.
  QTranslator traduction;
  const bool traduit =
      traduction.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  vu = false;
  ASSERT_TRUE(DessinerFenetre("feuille-ordres.png", &Preparer, [&](QWidget& w) {
    vu = true;
    const auto* fin = w.findChild<QPushButton*>(QStringLiteral("BoutonFin"));
    ASSERT_NE(fin, nullptr);
    if (traduit) {
      EXPECT_TRUE(fin->text().contains(QStringLiteral("Ctrl+Retour"))) << fin->text().toStdString();
    }
  }));
  EXPECT_TRUE(vu);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn::docgen

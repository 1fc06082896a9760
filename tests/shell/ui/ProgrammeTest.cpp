// The whole program under the offscreen platform: it starts on a stored language, shows the main
// window and ends cleanly, releasing its services.

#include "shell/ui/Programme.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "platform/Son.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TnRegistry.h"
#include "shell/ui/MenuPrinc.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {

TEST(Programme, StartsShowsTheMainWindowAndQuitsCleanly) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  std::vector<std::string> sons;
  DefinirLecteurSon([&sons](const std::string& chemin) { sons.push_back(chemin); });
  test::RemettreEtatDemarrage();
  CreerDossierTravail();
  {
    TNRegistry registre;
    registre.ajouter("Langue", "01");
  }

  bool montree = false;
  std::string titre;
  OptionsProgramme options;
  options.apresAffichage = [&](TFMenuPrinc& fenetre) {
    montree = fenetre.isVisible();
    titre = fenetre.LabelTitre->text().toStdString();
    EXPECT_EQ(Monnaies().NombreMonnaies(), 1);
    QCoreApplication::exit(0);  // quit() would ask the window, which asks the animator
  };
  EXPECT_EQ(ExecuterProgramme(options), 0);

  EXPECT_TRUE(montree);
  EXPECT_EQ(titre, "Business management simulation game");
  EXPECT_EQ(sons.size(), 1u);
  EXPECT_TRUE(dialogues.demandes.empty());
  // The end of the run gave every accessor its stand-in again.
  EXPECT_EQ(Msg("Retour"), "!msg!!Retour!!!");
  EXPECT_EQ(Monnaies().GetNom(0), "");

  DefinirLecteurSon({});
  DefinirDossierProgramme("");
  test::RemettreEtatDemarrage();
}

}  // namespace
}  // namespace tn

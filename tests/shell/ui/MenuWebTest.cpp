// The main window's web commands through their handlers, on the real HTTP client against the
// in-process test service: the conversion into a web game, the hidden developer menu and its
// resynchronisation.

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "shell/ui/MenuPrinc.h"
#include "tests/shell/PartieWebDeTest.h"

namespace tn {
namespace {

class MenuWebTest : public test::PartieWebDeTest {};

TEST_F(MenuWebTest, ConversionMakesAWebGameAndShowsItsMenusAndPadlock) {
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  EXPECT_TRUE(fenetre.ConvertirEnPartieWeb->isVisible());
  EXPECT_FALSE(fenetre.MenuSiteWeb->menuAction()->isVisible());
  fenetre.ConvertirEnPartieWebClick();
  EXPECT_EQ(webIdPartie, 12);
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_TRUE(fenetre.MenuSiteWeb->menuAction()->isVisible());
  EXPECT_FALSE(fenetre.ConvertirEnPartieWeb->isVisible());
  EXPECT_TRUE(fenetre.TransfoWebEnNormal->isVisible());
  // Its year 2 is computed and stored: the server's turn, closed to the teams.
  EXPECT_EQ(serveur.partieWeb.tour, 2);
  EXPECT_TRUE(fenetre.ImageUnlock->isHidden());
  EXPECT_FALSE(fenetre.ImageLock->isHidden());
  EXPECT_FALSE(fenetre.ImageAnneeWeb->isHidden());
}

TEST_F(MenuWebTest, TheDeveloperMenuStaysHiddenAndItsResynchronisationMarksTheGameChanged) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  EXPECT_FALSE(fenetre.Dev->menuAction()->isVisible());
  fenetre.ResynchroGlobaleClick();
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
  EXPECT_EQ(serveur.partieWeb.miseAJour, 1);
  EXPECT_TRUE(fenetre.Controleur().PartieModifiee);
  EXPECT_FALSE(module->attenteDansDialogue);
  EXPECT_TRUE(panneaux.ouverts.empty());
  EXPECT_TRUE(Boites().empty());
}

}  // namespace
}  // namespace tn

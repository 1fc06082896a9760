// The main window's web commands through their handlers, on the real HTTP client against the
// in-process test service: the conversion into a web game, the hidden developer menu and its
// resynchronisation.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <optional>

#include "files/Persistence.h"
#include "services/Messages.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tests/shell/PartieWebDeTest.h"
#include "tests/support/qt/GardeModale.h"
#include "web/ui/WebNouvellePartieInfo.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class MenuWebTest : public test::PartieWebDeTest {};

TEST_F(MenuWebTest, ConversionMakesAWebGameAndShowsItsMenusAndPadlock) {
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  EXPECT_TRUE(fenetre.ConvertirEnPartieWeb->isVisible());
  EXPECT_FALSE(fenetre.MenuSiteWeb->menuAction()->isVisible());
  // What is left to do on the site follows, the teams' accounts among it, as after a new web game.
  test::GardeModale garde;
  std::string sousTitre;
  garde.Attendre([&](QWidget* w) {
    auto* info = qobject_cast<TFWebNouvellePartieInfo*>(w);
    ASSERT_NE(info, nullptr) << w->objectName().toStdString();
    sousTitre = info->LabelSubTitle->text().toStdString();
    info->accept();
  });
  fenetre.ConvertirEnPartieWebClick();
  EXPECT_EQ(sousTitre, Msg("NouvellePartieInfo_Conversion"));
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
  EXPECT_TRUE(fenetre.Controleur().cycle.ordresNonSauves);
  EXPECT_FALSE(module->attenteDansDialogue);
  EXPECT_TRUE(panneaux.ouverts.empty());
  EXPECT_TRUE(Boites().empty());
}

// A web game resumed on the title screen while the service answers no turn of the game: it opens on
// its file's current year, as a local game does, and Ctrl+S writes it there, on this computer only.
TEST_F(MenuWebTest, AGameWhoseTurnCannotBeReadOpensOnItsFilesYearAndCtrlSKeepsIt) {
  DevenirPartieWeb(2);
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string fichier = NomFichierPartie + ".STN";
  serveur.partieWeb.tour = 9;
  TourWeb = -1;
  AnneeCourante = 0;
  DefinirChoixFichierChargement(
      [fichier](const std::string&) { return std::optional<std::string>(fichier); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
  TFMenuPrinc fenetre;
  const bool ouverte = fenetre.initialise();
  DefinirChoixFichierChargement({});
  DefinirAnimateurTitre({});
  ASSERT_TRUE(ouverte);
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(TourWeb, -1);
  fenetre.show();
  EXPECT_TRUE(fenetre.MenuSauver->isEnabled());
  EXPECT_FALSE(fenetre.BoutonSauvegarde->isEnabled());
  EXPECT_FALSE(fenetre.PanelSauvegarde->isVisible());

  Boites().clear();
  const std::size_t requetes = serveur.requetes.size();
  fenetre.MenuSauver->trigger();
  int annees = 0, courante = 0, initiale = 0, id = -1;
  SerieAnnuelleEntier sauvegardees{};
  ASSERT_TRUE(
      Persistence::Instance().LireEntetePartie(fichier, annees, courante, initiale, sauvegardees, id, false));
  EXPECT_EQ(courante, 2);
  EXPECT_EQ(id, 12);
  EXPECT_EQ(serveur.requetes.size(), requetes);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].texte.find(Msg("EcranPrincipal_SauvegardeLocale_TourInconnu")), std::string::npos);
  EXPECT_FALSE(fenetre.PanelSauvegarde->isVisible());
  fenetre.Controleur().AttendreOrdresAnnee();  // nothing left to ask on the way out
}

// The two web commands that name a turn follow the cycle's actions, on the road that moves the
// turn: the previous turn from turn 2 on, never once the teams are back on turn 1; the import of the
// site's orders (developer menu) on any known turn, never on a turn nobody could read.
TEST_F(MenuWebTest, TheWebCommandsThatNameATurnFollowTheTurnTheWindowKnows) {
  DevenirPartieWeb(2);
  AnneeCourante = 2;
  TFMenuPrinc fenetre;
  fenetre.Controleur().ApresChangementTourWeb();
  fenetre.Rafraichir();
  EXPECT_TRUE(fenetre.MenuWebRevenirSaisieWebPrecedent->isEnabled());
  EXPECT_TRUE(fenetre.ImportWeb1->isEnabled());

  dialogues.Repondre({Reponse::Oui});
  fenetre.MenuWebRevenirSaisieWebPrecedentClick();
  ASSERT_EQ(serveur.partieWeb.tour, 1);
  ASSERT_EQ(TourWeb, 1);
  EXPECT_FALSE(fenetre.MenuWebRevenirSaisieWebPrecedent->isEnabled());
  EXPECT_TRUE(fenetre.ImportWeb1->isEnabled());

  TourWeb = -1;
  fenetre.Controleur().ApresChangementTourWeb();
  fenetre.Rafraichir();
  EXPECT_FALSE(fenetre.MenuWebRevenirSaisieWebPrecedent->isEnabled());
  EXPECT_FALSE(fenetre.ImportWeb1->isEnabled());
  fenetre.Controleur().AttendreOrdresAnnee();  // nothing left to ask on the way out
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

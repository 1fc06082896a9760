// The main window's web commands on a scripted service: the site's pages and their addresses, the
// padlocks, the return to the previous turn and the conversion into a local game.

#include "web/CommandesWeb.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/Persistence.h"
#include "platform/Bureau.h"
#include "services/EchecEcriture.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"
#include "web/PagesSite.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

class CommandesWebTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
    webIdPartie = 12;
    NombreAnnees = 10;
    AnneeInitiale = 2020;
    TourWeb = 3;
    TourWebVerrouille = 0;
    DefinirOuvreurBureau([this](const std::string& cible, bool) {
      ouverts.push_back(cible);
      return true;
    });
  }
  void TearDown() override {
    DefinirOuvreurBureau({});
    WebModuleFixture::TearDown();
  }
  void ConnexionAcceptee() { script.Repondre("<OK>", {CookieSession()}); }
  // The service's reply about its turn.
  void TourServeur(int tour, bool verrouille) {
    ConnexionAcceptee();
    script.Repondre("<partie><id>12</id><tour>" + std::to_string(tour) + "</tour><lock>" +
                    (verrouille ? "1" : "0") + "</lock></partie>");
  }
  // The pages asked for after the log-ins, without the address of the service.
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (const RequeteHttp& r : script.requetes) {
      std::string page = r.url.substr(std::string("https://service.test/tn-web/").size());
      if (page.rfind(PAGE_CONNEXION, 0) != 0) pages.push_back(page);
    }
    return pages;
  }

  std::vector<std::string> ouverts;
};

TEST_F(CommandesWebTest, SitePagesNameTheGameAndTheAccountButNeverThePassword) {
  WebIdentifiant = "a&b c";
  WebClient = "\u00e9#1";
  WebPassword = "p&ss word";
  EXPECT_EQ(
      AdressePageSite(*module, PageSite::Ordres),
      "https://service.test/tn-web/partie.php5?idPartie=12&identifiant=a%26b%20c&client=%E9%231&source=tn");
  EXPECT_EQ(
      AdressePageSite(*module, PageSite::Equipes),
      "https://service.test/tn-web/equipes.php5?idPartie=12&identifiant=a%26b%20c&client=%E9%231&source=tn");

  // The page opens after the log-in, whatever it gave, and its address is not logged.
  script.Repondre("<KO>Compte inconnu</KO>");
  OuvrirPageSite(*module, &fenetre, PageSite::Equipes);
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], AdressePageSite(*module, PageSite::Equipes));
  EXPECT_EQ(script.requetes.size(), 1u);
  EXPECT_EQ(TexteLog().find("equipes.php5"), std::string::npos);
}

TEST_F(CommandesWebTest, PadlocksChangeOnlyWhenTheServiceTookTheLock) {
  // A page answered in the service's place: no lock, the turn and its lock read back.
  ConnexionAcceptee();
  script.Repondre("<html><body>Maintenance</body></html>");
  TourServeur(3, false);
  EXPECT_FALSE(VerrouillerAnneeWeb(*module, &fenetre));
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_EQ(Pages(), (std::vector<std::string>{"app-tn-lock-tour.php5?action=lock&idPartie=12&tour=3",
                                               "app-info-tour.php5?idPartie=12"}));

  script.requetes.clear();
  ConnexionAcceptee();
  script.Repondre("<OK>");
  EXPECT_TRUE(VerrouillerAnneeWeb(*module, &fenetre));
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(Pages(), std::vector<std::string>{"app-tn-lock-tour.php5?action=lock&idPartie=12&tour=3"});

  // A refused unlock: the padlock stays closed, the turn and its lock are read back.
  script.requetes.clear();
  ConnexionAcceptee();
  script.Repondre("<KO>Non</KO>");
  TourServeur(4, true);
  EXPECT_FALSE(DeverrouillerAnneeWeb(*module, &fenetre));
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(TourWeb, 4);
  EXPECT_EQ(Pages(), (std::vector<std::string>{"app-tn-lock-tour.php5?action=unlock&idPartie=12&tour=3",
                                               "app-info-tour.php5?idPartie=12"}));

  // An unreachable service (no reply at all): nothing read back, nothing changed.
  EXPECT_FALSE(DeverrouillerAnneeWeb(*module, &fenetre));
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(TourWeb, 4);
}

// The service found elsewhere than the game believed it (turn 3, open): one box names both years and
// locks, under a title that says what differs, the year or only its lock.
TEST_F(CommandesWebTest, AServiceFoundElsewhereIsToldUnderATitleSayingWhatDiffers) {
  struct Cas {
    int tour;
    bool verrouille;
    const char* cle;
  };
  for (const Cas& c : {Cas{4, false, "TourWeb_ServiceAilleurs"}, Cas{4, true, "TourWeb_ServiceAilleurs"},
                       Cas{3, true, "TourWeb_VerrouAilleurs"}}) {
    SCOPED_TRACE(std::to_string(c.tour) + (c.verrouille ? " locked" : " open"));
    TourWeb = 3;
    TourWebVerrouille = 0;
    Boites().clear();
    TourServeur(c.tour, c.verrouille);
    EXPECT_EQ(VerifierTourWeb(*module, &fenetre), PositionTourWeb::Ailleurs);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].titre, Msg(std::string(c.cle) + "_Title"));
    EXPECT_EQ(Boites()[0].texte,
              Composer(Msg(c.cle), {std::to_string(2019 + c.tour),
                                    Msg(c.verrouille ? "TourWeb_EtatVerrouille" : "TourWeb_EtatOuvert"),
                                    "2022", Msg("TourWeb_EtatOuvert")}));
    EXPECT_EQ(TourWeb, c.tour);
    EXPECT_EQ(TourWebVerrouille, c.verrouille ? 1 : 0);
  }
  EXPECT_NE(Msg("TourWeb_ServiceAilleurs_Title"), Msg("TourWeb_VerrouAilleurs_Title"));
}

TEST_F(CommandesWebTest, PreviousTurnAsksAboutItsYearThenLocksAndMovesTheService) {
  dialogues.Repondre({Reponse::Oui});
  TourServeur(3, false);  // read first: the service is where the game thinks
  ConnexionAcceptee();
  script.Repondre("<OK>");  // the lock of turn 3
  ConnexionAcceptee();
  script.Repondre("<OK>");  // the move to turn 2
  TourServeur(2, false);
  EXPECT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Faite);
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_WebRetourTourPrecedentAlerte") + " 2021 ?");
  EXPECT_EQ(Boites()[0].boutons, Boutons::OuiNonAnnuler);
  EXPECT_EQ(Boites()[0].parDefaut, Reponse::Non);
  EXPECT_EQ(TourWeb, 2);
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_EQ(Pages(),
            (std::vector<std::string>{
                "app-info-tour.php5?idPartie=12", "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=3",
                "app-change-tour.php5?idPartie=12&tour=2&lock=false", "app-info-tour.php5?idPartie=12"}));
  // Then what the site holds now, while the program stays on its year, and the road that follows.
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[1].texte,
            Composer(Msg("EcranPrincipal_WebRetourTourPrecedentFait"),
                     {"2021", "2021", std::to_string(AnneeInitiale + AnneeCourante - 1), "2021"}));
}

TEST_F(CommandesWebTest, PreviousTurnRefusedByTheServiceShowsTheServicesTurn) {
  dialogues.Repondre({Reponse::Oui});
  TourServeur(3, false);
  ConnexionAcceptee();
  script.Repondre("<OK>");
  ConnexionAcceptee();
  script.Repondre("<KO>Tour verrouille</KO>");
  TourServeur(3, true);
  EXPECT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Faite);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(TourWebVerrouille, 1);
}

TEST_F(CommandesWebTest, PreviousTurnAnsweredNoOrFromTheFirstTurnSendsNothing) {
  for (Reponse reponse : {Reponse::Non, Reponse::Annuler}) {
    dialogues.Repondre({reponse});
    EXPECT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Abandonnee);
  }
  EXPECT_EQ(TourWeb, 3);
  TourWeb = 1;
  EXPECT_FALSE(PeutRevenirTourWebPrecedent());
  EXPECT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Abandonnee);
  EXPECT_EQ(Boites().size(), 2u);
  EXPECT_TRUE(script.requetes.empty());
}

TEST_F(CommandesWebTest, ConversionIntoALocalGameWritesTheFileOrPutsTheIdBack) {
  int ecritures = 0;
  int resultat = 1;
  const auto ecrire = [&] {
    ++ecritures;
    EXPECT_EQ(webIdPartie, -1) << "the file is written without the web identifier";
    return resultat;
  };
  dialogues.Repondre({Reponse::Non, Reponse::Annuler});
  EXPECT_FALSE(TransformerEnPartieLocale(ecrire));
  EXPECT_FALSE(TransformerEnPartieLocale(ecrire));
  EXPECT_EQ(ecritures, 0);
  EXPECT_EQ(webIdPartie, 12);

  resultat = 0;
  NomFichierPartie = "/tmp/classe";
  dialogues.Repondre({Reponse::Oui});
  EXPECT_FALSE(TransformerEnPartieLocale(ecrire));
  EXPECT_EQ(webIdPartie, 12) << "the file still holds the game's web identifier";
  EXPECT_EQ(Boites().back().texte,
            Composer(Msg("Persistence_SauvegardeImpossible"),
                     {"/tmp/classe.STN", TexteCauseEcriture(Persistence::Instance().echecSauvegarde)}));
  EXPECT_FALSE(LignesErreur().empty());

  resultat = 1;
  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(TransformerEnPartieLocale(ecrire));
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(ecritures, 2);
  EXPECT_TRUE(script.requetes.empty()) << "the game stays on the site";
}

// Saving over a read-only "Alpha.Stn" names that file as it is on disk and blames the file, not
// the folder; the file keeps its bytes.
TEST_F(CommandesWebTest, ASaveThatFailsNamesTheFileOnDiskAndTheCauseTheSystemGave) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "tn-sauvegarde-protegee" / "STN";
  fs::remove_all(dossier.parent_path());
  fs::create_directories(dossier);
  const fs::path fichier = dossier / "Alpha.Stn";
  std::ofstream(fichier) << "TN9\r\n";
  fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_read);
  NombreEntreprises = 2;
  NombreAnnees = 1;
  NomFichierPartie = (dossier / "Alpha").string();
  services.catalogue.DefinirTexte("Persistence_SauvegardeImpossible", "%s: %s");
  services.catalogue.DefinirTexte("Ecriture_FichierProtege", "protected file");
  services.catalogue.DefinirTexte("Ecriture_DossierProtege", "protected folder");
  EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 0);
  SignalerSauvegardeImpossible();
  const std::string& texte = Boites().back().texte;
  EXPECT_NE(texte.find(fichier.string()), std::string::npos) << texte;
  EXPECT_NE(texte.find(Msg("Ecriture_FichierProtege")), std::string::npos) << texte;
  EXPECT_EQ(texte.find(Msg("Ecriture_DossierProtege")), std::string::npos) << texte;
  fs::permissions(fichier, fs::perms::owner_all);
  std::ifstream lu(fichier);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "TN9\r\n");
  fs::remove_all(dossier.parent_path());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// A web game's whole exchange on the real HTTP client against the in-process test service on
// 127.0.0.1, which keeps the game between requests.

#include <algorithm>

#include "services/TexteCompose.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleServeurFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Corps;
using test::Statut;

class PartieWebReseauTest : public test::WebModuleServeurFixture {
 protected:
  void SetUp() override {
    WebModuleServeurFixture::SetUp();
    serveur.ServirPartie();
    services.catalogue.DefinirTexte("calculs_Entreprise", "Entreprise");
    webIdPartie = -1;
    NombreAnnees = 10;
    NombreEntreprises = 10;
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) NomEntreprise[i] = "Entreprise " + std::to_string(i + 1);
  }
  // The requests to `page`, in order.
  std::vector<const test::RequeteRecue*> Requetes(const std::string& page) const {
    std::vector<const test::RequeteRecue*> trouvees;
    for (const test::RequeteRecue& r : serveur.requetes)
      if (r.page == page) trouvees.push_back(&r);
    return trouvees;
  }
};

TEST_F(PartieWebReseauTest, AGameCreatedPlayedAndPublishedReachesTheServiceIntact) {
  NomEntreprise[2] = "Crème & Co";
  NomFichierPartie = "/home/prof/Parties/Lycée";
  ASSERT_TRUE(module->creationPartie(&fenetre));
  EXPECT_EQ(webIdPartie, 57);
  EXPECT_EQ(TourWeb, 1);
  const FormulaireWeb parametres = WebModule::formulairePartie();
  ASSERT_EQ(serveur.partie.parametres.size(), parametres.size());
  for (std::size_t i = 0; i < parametres.size(); ++i) {
    EXPECT_EQ(serveur.partie.parametres[i].first, parametres[i].nom);
    EXPECT_EQ(serveur.partie.parametres[i].second, parametres[i].valeur);
  }
  EXPECT_EQ(serveur.requetes.back().Champ("nom"), "Lycee");
  EXPECT_EQ(serveur.requetes.back().Champ("NomEntreprise-2"), "Creme & Co");

  ASSERT_TRUE(module->updatePartie(&fenetre));
  EXPECT_EQ(webIdPartie, 57);
  EXPECT_EQ(serveur.requetes.back().Champ("idPartie"), "57");

  // Years 1 to 10 of ten firms: every field of each firm and year.
  for (int y = 1; y <= 10; ++y) OrdresEnregistres[y] = 1;
  for (int e = 0; e < 10; ++e)
    for (int y = 1; y <= 10; ++y) {
      RESULTAT[e][y] = static_cast<float>(e * 1000 + y) + 0.1f;
      PVB[e][y] = static_cast<float>(y) / 3;
      COMMENTAIRE_PONCTUEL[e][y] = "Année « " + std::to_string(y) + " » réussie";
    }
  ASSERT_TRUE(module->uploadResultats(&fenetre, -1));
  ASSERT_EQ(serveur.partie.envoisResultats.size(), 1u);
  EXPECT_EQ(serveur.partie.envoisResultats[0].size(), 10u * 10 * (167 + 10) + 9 * 65 + 64 + 1);
  EXPECT_EQ(serveur.partie.resultats["10-9-RESULTAT"], "9010.099609375");
  EXPECT_EQ(serveur.partie.resultats["3-4-COMMENTAIRE_PONCTUEL"], "Annee \" 3 \" reussie");
  EXPECT_EQ(serveur.partie.resultats["a"], "9");
  ASSERT_TRUE(module->uploadOrdres(&fenetre));
  EXPECT_EQ(serveur.partie.ordres["7-3-PVB"], "2.33333325386047");
  EXPECT_EQ(serveur.partie.ordres["a"], "10");
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(panneaux.ouverts.empty());
}

TEST_F(PartieWebReseauTest, TheServiceKeepsTheTurnAndItsLock) {
  webIdPartie = 12;
  int tour = 0;
  ASSERT_TRUE(module->lireTourCourant(&fenetre, tour));
  EXPECT_EQ(tour, 1);
  EXPECT_FALSE(TourWebVerrouille);
  ASSERT_TRUE(module->lockTour(&fenetre, true, 1));
  EXPECT_EQ(module->getTourCourant(&fenetre), 1);
  EXPECT_TRUE(TourWebVerrouille);
  ASSERT_TRUE(module->changementTourCourant(&fenetre, 2));
  EXPECT_EQ(module->getTourCourant(&fenetre), 2);
  EXPECT_FALSE(TourWebVerrouille);
  module->updateDateSynchro(&fenetre);
  module->updateDateSynchro(&fenetre);
  EXPECT_EQ(serveur.partie.synchronisations, 2);
  EXPECT_EQ(Requetes("app-update-date-synchro-partie.php5").at(0)->requete, "idPartie=12");
  EXPECT_TRUE(Boites().empty());
}

TEST_F(PartieWebReseauTest, TheStateAndTheQuietLogIn) {
  webIdPartie = 12;
  serveur.partie.etat = "<partie><etat>3</etat><info>Tour 2 ouvert</info></partie>";
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), 3);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Composer(Msg("WebModule_EtatInfo"), {"Tour 2 ouvert"}));
  EXPECT_EQ(module->testConnexion(), "OK");
  EXPECT_EQ(Requetes("app-connexion.php5").back()->Entete("Referer"), serveur.Adresse());
}

// A server in maintenance answers the state query with its own page, well-formed XHTML under status
// 200: the opening stops on the unreadable reply's box, which quotes the page's words.
TEST_F(PartieWebReseauTest, AMaintenancePageIsNoState) {
  webIdPartie = 12;
  serveur.Repondre(
      "app-info-etat-partie.php5",
      Corps("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Maintenance</title></head>"
            "<body><p>Le site revient vite.</p></body></html>"));
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte,
            Composer(Msg("WebModule_EtatIllisible"), {"Maintenance Le site revient vite."}));
}

TEST_F(PartieWebReseauTest, FailuresOnTheGamesPagesThroughTheRealClient) {
  webIdPartie = 12;
  const std::string echec = LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " ";
  struct Cas {
    const char* nom;
    test::ReponseWeb reponse;
    bool boiteDeLaRequete;
  };
  const Cas cas[] = {
      {"server error", Statut(500, "Internal Server Error"), true},
      {"closed without reply", test::Mode(test::ReponseWeb::Mode::Fermer), true},
      {"no HTTP", test::Mode(test::ReponseWeb::Mode::Malformee), true},
      {"malformed XML", Corps("<partie><etat>3</partie>"), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* page : {"app-create-update-partie-action.php5", "app-info-etat-partie.php5"})
      serveur.Repondre(page, c.reponse);
    Boites().clear();
    const int idAvant = webIdPartie;
    EXPECT_FALSE(module->creationPartie(&fenetre));
    EXPECT_FALSE(module->updatePartie(&fenetre));
    EXPECT_EQ(webIdPartie, idAvant);
    EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
    // Each operation shows one box: the request layer's, or its own for a reply it cannot read;
    // the state query, a step of the opening, its own in place of the request layer's.
    EXPECT_EQ(Boites().size(), 3u);
    if (c.boiteDeLaRequete) {
      // A creation whose request reached the service says that the game may exist there; an
      // error status says that the service answered, with its status line.
      EXPECT_TRUE(Boites()[0].texte.rfind(echec, 0) == 0 ||
                  Boites()[0].texte.rfind(Msg("WebModule_ReponsePerdueCreation"), 0) == 0 ||
                  Boites()[0].texte.rfind(LibelleDeuxPoints(Msg("WebModuleReponseErreur")), 0) == 0)
          << Boites()[0].texte;
    }
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
}

// A creation whose reply is lost on the way back (cut, stalled, larger than the client takes) may
// have created the game on the site. The retry asks first, naming the game, and its default sends
// nothing: the service has received one creation and the file stays a local game's. The
// animator's yes creates it anew.
TEST_F(PartieWebReseauTest, ACreationWhoseReplyWasLostIsNotSentAgainWithoutTheAnimatorsWord) {
  const std::string page = "app-create-update-partie-action.php5";
  const auto creations = [&] {
    return std::count_if(serveur.requetes.begin(), serveur.requetes.end(), [&](const test::RequeteRecue& r) {
      return r.page == page && r.Champ("idPartie").empty();
    });
  };
  struct Cas {
    const char* nom;
    test::ReponseWeb reponse;
  };
  const Cas cas[] = {
      {"Coupee", test::Mode(test::ReponseWeb::Mode::Couper)},
      {"Bloquee", test::Mode(test::ReponseWeb::Mode::Bloquer)},
      {"Trop grande", Corps(std::string(tailleMaxReponse + 10, '7'))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    NomFichierPartie = std::string("/home/prof/Parties/") + c.nom;
    webIdPartie = -1;
    serveur.requetes.clear();
    Boites().clear();
    serveur.Repondre(page, c.reponse);
    EXPECT_FALSE(module->creationPartie(&fenetre));
    EXPECT_EQ(creations(), 1);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte.rfind(Msg("WebModule_ReponsePerdueCreation"), 0), 0u) << Boites()[0].texte;

    // The service answers again: the retry asks, and its default sends nothing.
    serveur.Retablir(page);
    module->connecte = true;
    EXPECT_FALSE(module->creationPartie(&fenetre));
    EXPECT_EQ(creations(), 1) << "one game on the service";
    EXPECT_EQ(webIdPartie, -1);
    ASSERT_EQ(Boites().size(), 2u);
    EXPECT_TRUE(Boites()[1].question);
    EXPECT_EQ(Boites()[1].parDefaut, Reponse::Non);
    EXPECT_EQ(Boites()[1].texte, Composer(Msg("WebModule_CreationSansReponse"), {c.nom}));

    dialogues.Repondre({Reponse::Oui});
    EXPECT_TRUE(module->creationPartie(&fenetre));
    EXPECT_EQ(creations(), 2);
    EXPECT_GT(webIdPartie, 0) << "the id the service gave";
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
  // A game created, then made local again under the same name, is created without a question.
  webIdPartie = -1;
  Boites().clear();
  EXPECT_TRUE(module->creationPartie(&fenetre));
  EXPECT_TRUE(Boites().empty());
}

TEST_F(PartieWebReseauTest, AnExpiredLogInOnTheStateQueryIsRenewed) {
  webIdPartie = 12;
  serveur.Repondre("app-info-etat-partie.php5", Corps("<KO><LOGIN-FAIL/>Session expiree</KO>"));
  serveur.Repondre("app-info-etat-partie.php5", Corps("<partie><etat>2</etat></partie>"));
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), 2);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(Requetes("app-info-etat-partie.php5").size(), 2u);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

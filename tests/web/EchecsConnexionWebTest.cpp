// A refused connection and a time-out on every page of a web game, on a scripted HTTP client:
// each operation fails with the request layer's message (and its own where it has one), logs the
// failure and leaves no wait panel.

#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

struct Operation {
  const char* nom;
  bool connexion;  // logs in first
  // Runs the operation; true when it reported success.
  std::function<bool(WebModule&, QWidget*)> lancer;
  std::vector<std::string> boitesPropres;  // its own messages after the request layer's
};

class EchecsConnexionWebTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
    webIdPartie = 12;
    NombreAnnees = 5;
    NombreEntreprises = 3;
    for (int y = 1; y <= 5; ++y) OrdresEnregistres[y] = 1;
  }
};

TEST_F(EchecsConnexionWebTest, ARefusedConnectionOrATimeOutOnEachPage) {
  const Operation operations[] = {
      {"turn",
       true,
       [](WebModule& m, QWidget* f) {
         int t = 0;
         return m.lireTourCourant(f, t);
       },
       {Msg("WebModule_ImpossibleRecupererTourCourant")}},
      {"turn change", true, [](WebModule& m, QWidget* f) { return m.changementTourCourant(f, 2); }, {}},
      {"lock", true, [](WebModule& m, QWidget* f) { return m.lockTour(f, true, 2); }, {}},
      {"synchronisation",
       false,
       [](WebModule& m, QWidget* f) {
         m.updateDateSynchro(f);
         return false;
       },
       {}},
      {"orders", true, [](WebModule& m, QWidget* f) { return m.uploadOrdres(f); }, {}},
      {"results", true, [](WebModule& m, QWidget* f) { return m.uploadResultats(f, -1); }, {}},
      {"creation", true, [](WebModule& m, QWidget* f) { return m.creationPartie(f); }, {}},
      {"update", true, [](WebModule& m, QWidget* f) { return m.updatePartie(f); }, {}},
  };
  // The network layer's texts come in the interface's language, already UTF-8.
  const char* echecs[] = {"Connection refused", "Socket operation timed out",
                          "L'h\u00f4te tarnelio.example est introuvable"};
  for (const Operation& o : operations) {
    for (const char* echec : echecs) {
      SCOPED_TRACE(std::string(o.nom) + ", " + echec);
      Boites().clear();
      script.requetes.clear();
      const std::size_t lignesAvant = LignesErreur().size();
      if (o.connexion) script.Repondre("<OK>", {CookieSession()});
      script.Echouer(EchecHttp::Transport, echec);
      const int idAvant = webIdPartie;

      EXPECT_FALSE(o.lancer(*module, &fenetre));
      EXPECT_EQ(script.requetes.size(), o.connexion ? 2u : 1u);
      ASSERT_EQ(Boites().size(), 1 + o.boitesPropres.size());
      EXPECT_EQ(Boites()[0].texte, LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " " + echec);
      for (std::size_t i = 0; i < o.boitesPropres.size(); ++i)
        EXPECT_EQ(Boites()[i + 1].texte, o.boitesPropres[i]);
      ASSERT_GT(LignesErreur().size(), lignesAvant);
      // The log names the page that failed.
      const std::string ligne = LignesErreur()[lignesAvant];
      EXPECT_EQ(ligne.rfind("erreur connexion web (app-", 0), 0u) << ligne;
      EXPECT_TRUE(ligne.ends_with(".php5) : " + std::string(echec))) << ligne;
      EXPECT_EQ(webIdPartie, idAvant);
      EXPECT_TRUE(panneaux.ouverts.empty());
      module->connecte = true;
    }
  }
  EXPECT_TRUE(pauses.empty());  // only the log-in retries, and it succeeded
}

TEST_F(EchecsConnexionWebTest, TheStateQueryOfAnOpeningShowsOneMessageAndLogsTheFailure) {
  for (const char* echec : {"Connection refused", "Socket operation timed out"}) {
    SCOPED_TRACE(echec);
    Boites().clear();
    script.Repondre("<OK>", {CookieSession()});
    script.Echouer(EchecHttp::Transport, echec);
    EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, Msg("EtapeWeb_Ouverture"));
    EXPECT_EQ(Boites()[0].texte.find(echec), std::string::npos);
    EXPECT_NE(TexteLog().find(echec), std::string::npos);
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

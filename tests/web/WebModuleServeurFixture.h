#pragma once
// A web module on the real HTTP client, logged in, against the in-process test service on
// 127.0.0.1: the stage of the tests that run an exchange over the wire.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/ClientHttp.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleFixture.h"

namespace tn::test {

// The real client, which gives a request to a page the service is scripted never to answer a short
// time-out without data, and every other request the fixture's limits: a time-out belongs to the
// request it is about, so that a loaded machine, slower on the requests around it, makes none of
// them meet it.
class ClientDuServeurDeTest final : public ClientHttp {
 public:
  ClientDuServeurDeTest(const ServeurWebTest& serveur, const ReglagesHttp& reglages, int delaiBloqueMs)
      : serveur(serveur), reglages(reglages), delaiBloqueMs(delaiBloqueMs) {}
  ResultatHttp PosterFormulaire(const RequeteHttp& requete) override {
    ReglagesHttp limites = reglages;
    const std::size_t dossier = requete.url.find(ServeurWebTest::DOSSIER_SERVICE);
    if (dossier != std::string::npos) {
      const std::string chemin =
          requete.url.substr(dossier + std::string(ServeurWebTest::DOSSIER_SERVICE).size());
      if (serveur.Bloque(chemin.substr(0, chemin.find('?')))) limites.inactiviteMs = delaiBloqueMs;
    }
    return ClientHttpQt(limites).PosterFormulaire(requete);
  }

 private:
  const ServeurWebTest& serveur;
  const ReglagesHttp& reglages;
  int delaiBloqueMs;
};

class WebModuleServeurFixture : public WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    ASSERT_TRUE(serveur.Demarrer());
    CollaborateursWeb collaborateurs = Collaborateurs();
    reglages.inactiviteMs = 10'000;
    reglages.totalMs = 20'000;
    reglages.tailleMax = tailleMaxReponse;
    collaborateurs.fabriqueClient = [this] {
      return std::make_unique<ClientDuServeurDeTest>(serveur, reglages, delaiBloqueMs);
    };
    module = std::make_unique<WebModule>(&fenetre, collaborateurs);
    module->urlSite = serveur.Adresse();
    module->connecte = true;
  }

  // The largest reply the client takes; set before SetUp.
  std::size_t tailleMaxReponse = 1 << 20;
  ServeurWebTest serveur;
  ReglagesHttp reglages;
  // The time-out without data of a request to a page scripted never to answer.
  int delaiBloqueMs = 200;
};

}  // namespace tn::test

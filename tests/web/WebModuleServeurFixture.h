#pragma once
// A web module on the real HTTP client, logged in, against the in-process test service on
// 127.0.0.1: the stage of the tests that run an exchange over the wire.

#include <cstddef>
#include <memory>

#include "platform/ClientHttp.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleFixture.h"

namespace tn::test {

class WebModuleServeurFixture : public WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    ASSERT_TRUE(serveur.Demarrer());
    CollaborateursWeb collaborateurs = Collaborateurs();
    reglages.inactiviteMs = 10'000;
    reglages.totalMs = 20'000;
    reglages.tailleMax = tailleMaxReponse;
    collaborateurs.fabriqueClient = [this] { return std::make_unique<ClientHttpQt>(reglages); };
    module = std::make_unique<WebModule>(&fenetre, collaborateurs);
    module->urlSite = serveur.Adresse();
    module->connecte = true;
  }

  // The largest reply the client takes; set before SetUp.
  std::size_t tailleMaxReponse = 1 << 20;
  ServeurWebTest serveur;
  ReglagesHttp reglages;
};

}  // namespace tn::test

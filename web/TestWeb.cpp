#include "web/TestWeb.h"

#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/WebModule.h"

namespace tn {

std::optional<std::string> TestWeb::Tick() {
  // A message box of the attempt runs its own event loop, in which the next ticks arrive: they
  // wait rather than log in again underneath it.
  if (module == nullptr || enCours || module->requeteEnCours()) return std::nullopt;
  enCours = true;
  struct Fin {
    bool& enCours;
    ~Fin() { enCours = false; }
  } fin{enCours};
  ++compteurTests;
  const std::string resultat = module->testConnexion();
  module->getInfoEtatPartie(fenetre);
  return Composer(Msg("TestWeb_Login"), {compteurTests, resultat});
}

std::string TestWeb::Clic() {
  compteurTests = 0;
  testActif = !testActif;
  minuterieActive = testActif;
  const bool connecte = module != nullptr && module->requeteEnCours();
  return Composer(Msg("TestWeb_Connected"), {Msg(connecte ? "TestWeb_Oui" : "TestWeb_Non")});
}

}  // namespace tn

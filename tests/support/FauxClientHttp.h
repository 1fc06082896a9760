#pragma once
// A scripted stand-in for the HTTP client: every client it makes records the requests it is
// given and answers them from one shared script, in order, so a test sees the whole exchange of
// a web operation whatever number of clients the operation makes.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ClientHttp.h"

namespace tn::test {

class ScriptHttp {
 public:
  // The next reply: a body and the cookies it sets (name, server form), status 200.
  void Repondre(std::string corps, std::vector<CookieHttp> cookies = {});
  // The next request fails.
  void Echouer(EchecHttp echec, std::string erreur);
  void Ajouter(ResultatHttp resultat);

  // Makes clients that share this script; the script must outlive them.
  std::function<std::unique_ptr<ClientHttp>()> Fabrique();

  // Once the script runs out, a request fails in the transport with "no scripted reply".
  ResultatHttp Suivant(const RequeteHttp& requete);

  std::vector<RequeteHttp> requetes;
  int clientsCrees = 0;
  // Called with each request before it is answered, as a real request would block.
  std::function<void(const RequeteHttp&)> surRequete;

 private:
  std::deque<ResultatHttp> script;
};

// A cookie as a PHP service sets its session.
CookieHttp CookieSession(const std::string& nom = "PHPSESSID", const std::string& valeur = "abc123");

// The value of the first field named `nom`, or nullptr.
const std::string* Champ(const RequeteHttp& requete, const std::string& nom);

}  // namespace tn::test

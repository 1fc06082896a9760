/*
 * Plays back queued replies in place of a network exchange. Tests queue results in the script,
 * then hand its factory to the code under test. Each client keeps only a reference to the script,
 * so all of them draw on one queue and add to one request log.
 */
#include "tests/support/FauxClientHttp.h"

namespace tn::test {

namespace {

class FauxClientHttp final : public ClientHttp {
 public:
  explicit FauxClientHttp(ScriptHttp& script) : script(script) {}
  ResultatHttp PosterFormulaire(const RequeteHttp& requete) override { return script.Suivant(requete); }

 private:
  ScriptHttp& script;
};

}  // namespace

void ScriptHttp::Repondre(std::string corps, std::vector<CookieHttp> cookies) {
  ResultatHttp resultat;
  resultat.code = 200;
  resultat.ligneStatut = "HTTP/1.1 200 OK";
  resultat.corps = std::move(corps);
  resultat.cookies = std::move(cookies);
  script.push_back(std::move(resultat));
}

void ScriptHttp::Echouer(EchecHttp echec, std::string erreur) {
  ResultatHttp resultat;
  resultat.echec = echec;
  resultat.erreur = std::move(erreur);
  script.push_back(std::move(resultat));
}

void ScriptHttp::Ajouter(ResultatHttp resultat) {
  script.push_back(std::move(resultat));
}

std::function<std::unique_ptr<ClientHttp>()> ScriptHttp::Fabrique() {
  return [this]() -> std::unique_ptr<ClientHttp> {
    ++clientsCrees;
    return std::make_unique<FauxClientHttp>(*this);
  };
}

ResultatHttp ScriptHttp::Suivant(const RequeteHttp& requete) {
  // The request is logged before surRequete runs, and the queue is looked at only afterwards, so
  // the callback can find the request in requetes and even queue the reply that answers it.
  requetes.push_back(requete);
  if (surRequete) surRequete(requete);
  if (script.empty()) {
    ResultatHttp echec;
    echec.echec = EchecHttp::Transport;
    echec.erreur = "no scripted reply";
    return echec;
  }
  ResultatHttp resultat = std::move(script.front());
  script.pop_front();
  return resultat;
}

CookieHttp CookieSession(const std::string& nom, const std::string& valeur) {
  return {nom, nom + "=" + valeur + "; path=/"};
}

// The pointer leads into requete itself, so it is valid only while that request lives and its
// fields stay unchanged.
const std::string* Champ(const RequeteHttp& requete, const std::string& nom) {
  for (const ChampHttp& champ : requete.champs)
    if (champ.nom == nom) return &champ.valeur;
  return nullptr;
}

}  // namespace tn::test

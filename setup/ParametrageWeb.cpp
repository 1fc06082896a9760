#include "setup/ParametrageWeb.h"

#include "model/GameData.h"
#include "services/TnRegistry.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::string SansBlancs(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  const auto fin = texte.find_last_not_of(" \t");
  return texte.substr(debut, fin - debut + 1);
}

}  // namespace TN_FICHIER
}  // namespace

ParametrageWeb::ParametrageWeb(WebModule* module_) : module(module_) {}

void ParametrageWeb::Afficher() {
  // Whatever is typed here, the next request logs in again.
  if (module != nullptr) module->connecte = false;
  login = WebIdentifiant;
  motDePasse = WebPassword;
  client = WebClient;
  site = module != nullptr ? module->urlSite : std::string();
  if (login.empty() && client.empty()) {
    TNRegistry registre;
    login = registre.lire("webLogin");
    client = registre.lire("webClient");
  }
  // The service refused the credentials the last log-in carried: the password is typed again, into
  // an empty field that has the keyboard, never after the refused one or into another field.
  if (module != nullptr && module->derniereConnexion == ConnexionRefusee) motDePasse.clear();
  champFocus = client.empty()       ? Champ::Client
               : login.empty()      ? Champ::Login
               : motDePasse.empty() ? Champ::MotDePasse
                                    : Champ::Aucun;
  parametresAvancesAffiches = false;
}

bool ParametrageWeb::IdVisible() const {
  return webIdPartie != -1;
}

std::string ParametrageWeb::TexteId() const {
  return IdVisible() ? std::to_string(webIdPartie) : std::string();
}

void ParametrageWeb::Accepter() {
  WebClient = TN_FICHIER::SansBlancs(client);
  WebIdentifiant = TN_FICHIER::SansBlancs(login);
  WebPassword = TN_FICHIER::SansBlancs(motDePasse);
  if (module != nullptr) module->urlSite = TN_FICHIER::SansBlancs(site);
  TNRegistry registre;
  registre.ajouter("webLogin", WebIdentifiant);
  registre.ajouter("webClient", WebClient);
}

int ParametrageWeb::BasculerParametresAvances(int hauteur) {
  parametresAvancesAffiches = !parametresAvancesAffiches;
  const int ecart = HAUTEUR_GROUPE_AVANCE - HAUTEUR_BOUTON_AVANCE;
  return parametresAvancesAffiches ? hauteur + ecart : hauteur - ecart;
}

}  // namespace tn

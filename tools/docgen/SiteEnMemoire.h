#pragma once
// The game's web site as the web orders window reads it, held in memory: the manual's picture of
// that window shows the teams' sheets without a network, a server or a certificate. The window
// goes its own way (log-in, request, reading the orders document, display) and the requests stop
// here.

#include <string>
#include <utility>
#include <vector>

#include "platform/ClientHttp.h"

namespace tn::docgen {

// One team's sheet of one year as the site holds it.
struct FeuilleSite {
  int annee = 1;   // from 1
  int equipe = 1;  // from 1
  bool saisie = true;
  std::vector<std::pair<std::string, std::string>> ordres;  // name and value, as the site writes them
};

// The orders document of the site for `annees` years: their count, then one element a year with
// its teams' sheets.
std::string DocumentOrdres(const std::vector<FeuilleSite>& feuilles, int annees);

// Answers the log-in with a session and every other request with `document`.
class SiteEnMemoire final : public ClientHttp {
 public:
  explicit SiteEnMemoire(std::string document) : document(std::move(document)) {}
  ResultatHttp PosterFormulaire(const RequeteHttp& requete) override;

 private:
  std::string document;
};

}  // namespace tn::docgen

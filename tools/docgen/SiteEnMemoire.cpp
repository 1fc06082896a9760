/*
 * Writes team sheets out as an orders XML document, and answers posted requests from memory,
 * choosing each reply by the page address alone.
 */
#include "tools/docgen/SiteEnMemoire.h"

#include "web/WebModule.h"

namespace tn::docgen {

// Names and values are copied unescaped, so they must already be XML-ready windows-1252 text.
std::string DocumentOrdres(const std::vector<FeuilleSite>& feuilles, int annees) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<partie>\n";
  xml += "  <nbAnnees>" + std::to_string(annees) + "</nbAnnees>\n";
  for (int a = 1; a <= annees; ++a) {
    xml += "  <annee numero=\"" + std::to_string(a) + "\">\n";
    for (const FeuilleSite& f : feuilles) {
      // Sheets may come in any order; with annees at 2, a sheet of year 3 is left out.
      if (f.annee != a) continue;
      xml += "    <equipe equipe=\"" + std::to_string(f.equipe) + "\" set=\"" + (f.saisie ? "yes" : "no") +
             "\" lock=\"0\">\n";
      for (const auto& [nom, valeur] : f.ordres)
        xml += "      <ordre name=\"" + nom + "\" value=\"" + valeur + "\"/>\n";
      xml += "    </equipe>\n";
    }
    xml += "  </annee>\n";
  }
  return xml + "</partie>\n";
}

ResultatHttp SiteEnMemoire::PosterFormulaire(const RequeteHttp& requete) {
  ResultatHttp resultat;
  resultat.code = 200;
  resultat.ligneStatut = "HTTP/1.1 200 OK";
  // The query must go before the ending is compared; without a '?', find gives npos and substr
  // keeps the whole address.
  const std::string page = requete.url.substr(0, requete.url.find('?'));
  if (page.ends_with(PAGE_CONNEXION)) {
    resultat.corps = "<OK>";
    resultat.cookies.push_back({COOKIE_SESSION, std::string(COOKIE_SESSION) + "=tarnelio; path=/"});
  } else {
    resultat.corps = document;
  }
  return resultat;
}

}  // namespace tn::docgen

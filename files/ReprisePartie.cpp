#include "files/ReprisePartie.h"

#include <algorithm>
#include <cctype>

#include "files/FichierPartieConnu.h"
#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"

namespace tn {

std::optional<NomFichierChoisi> SeparerNomFichier(std::string_view chemin) {
  const std::size_t debutNom =
      chemin.find_last_of("/\\") == std::string_view::npos ? 0 : chemin.find_last_of("/\\") + 1;
  std::string majuscules(chemin.substr(debutNom));
  std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::size_t position = majuscules.rfind(".STN");
  if (position == std::string::npos) return std::nullopt;
  return NomFichierChoisi{std::string(chemin.substr(0, debutNom + position)),
                          std::string(chemin.substr(debutNom + position))};
}

ListeAnnees ConstruireListeAnnees(int nombreAnnees, int anneeSauvegarde, int anneeInitiale,
                                  const SerieAnnuelleEntier& sauvegardees) {
  ListeAnnees liste;
  const int n = std::min(nombreAnnees, NB_ANNEES_MAX);
  for (int i = 0; i <= n && n > 0; ++i) {
    if (i == 0) {
      // Resuming before the first year's orders.
      if (sauvegardees[0] == 0) liste.lignes.push_back({LigneAnnee::Genre::Janvier, anneeInitiale, 1});
    } else if (i == anneeSauvegarde) {
      liste.lignes.push_back({LigneAnnee::Genre::DecembreCourante, anneeInitiale + i - 1, i});
      liste.derniereAnneeProposee = i;
    } else if (sauvegardees[i] == 1) {
      liste.lignes.push_back({LigneAnnee::Genre::Decembre, anneeInitiale + i - 1, i});
      liste.derniereAnneeProposee = i;
    }
  }
  return liste;
}

bool ChargerEtRecalculer(const std::string& chemin, const std::string& nom, int annee) {
  // The loader puts back only what it changed itself; the defaults set before it must go too.
  const CopiePartie avant;
  NomFichierPartie = nom;
  InitialiserParametresPartie();
  // The version noted is that of the very bytes the game was read from: should the file change
  // since, the game's next save finds other bytes and asks, rather than write over a version nobody
  // here read.
  EmpreinteFichier lu;
  if (Persistence::Instance().ChargerPartie(chemin, false, &lu) == 0) {
    avant.Restaurer();
    return false;
  }
  NoterFichierPartie(CheminUtf8(chemin), lu);
  for (int a = 1; a <= NombreAnnees; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
  }
  AnneeCourante = std::clamp(annee == 0 ? 1 : annee, 1, std::max(NombreAnnees, 1));
  NouvellePartieCreee = 0;
  return true;
}

}  // namespace tn

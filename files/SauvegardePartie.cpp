// The game writer: the whole game in memory, but its results, to its ".STN" file.

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "files/EtatWebPartie.h"
#include "files/FichierPartieConnu.h"
#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "files/SuiviSiteWeb.h"
#include "model/Arithmetic.h"
#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::string Numero(std::string_view debut, int nombre, std::string_view fin) {
  std::string ligne(debut);
  ligne += std::to_string(nombre);
  ligne += fin;
  return ligne;
}

}  // namespace TN_FICHIER
}  // namespace

void Persistence::Libelle(std::ostream& flux, std::string_view libelle) {
  dernierLibelle_.assign(libelle);
  EcrireLigne(flux, libelle);
}

// Every number of the saved game is one the game was given (a decision, an exceptional amount, a
// sub-contracting line, a parameter, a curve's point, a series' value), from which each load
// computes the years again: written so that it reads back as the very value the game held.
void Persistence::Reel(std::ostream& flux, float valeur) {
  if (!EcrireReelExact(flux, valeur))
    services.Erreur("Sauvegarde de la partie : valeur non finie \u00e9crite 0 apr\u00e8s \u00ab " +
                    dernierLibelle_ + " \u00bb");
}

void Persistence::Double(std::ostream& flux, double valeur) {
  if (!EcrireDoubleExact(flux, valeur))
    services.Erreur("Sauvegarde de la partie : valeur non finie \u00e9crite 0 apr\u00e8s \u00ab " +
                    dernierLibelle_ + " \u00bb");
}

void Persistence::EntierTronque(std::ostream& flux, float valeur) {
  if (!std::isfinite(valeur)) {
    Reel(flux, valeur);
    return;
  }
  EcrireEntier(flux, TronquerEntier(X(valeur)));
}

namespace {
namespace TN_FICHIER {

bool MemeExtension(const std::string& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(a[k])) != std::toupper(static_cast<unsigned char>(b[k])))
      return false;
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

std::filesystem::path CibleSauvegarde(const std::string& nomPartie) {
  namespace fs = std::filesystem;
  const fs::path cible = CheminUtf8(nomPartie + std::string(stn::EXTENSION));
  std::error_code erreur;
  if (fs::exists(cible, erreur)) return cible;
  // A game opened as "partie.stn" goes back into that file: on a case-sensitive file system a
  // "partie.STN" beside it would leave two copies of one game.
  const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
  const std::string racine = CheminUtf8(nomPartie).filename().string();
  for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
    const std::string nom = it->path().filename().string();
    if (nom.size() == racine.size() + stn::EXTENSION.size() && nom.compare(0, racine.size(), racine) == 0 &&
        TN_FICHIER::MemeExtension(nom.substr(racine.size()), stn::EXTENSION) && it->is_regular_file(erreur))
      return cible.has_parent_path() ? dossier / nom : fs::path(nom);
  }
  return cible;
}

std::optional<std::filesystem::path> FichierPartieExistant(const std::string& nomPartie) {
  std::filesystem::path cible = CibleSauvegarde(nomPartie);
  std::error_code erreur;
  if (!std::filesystem::exists(cible, erreur)) return std::nullopt;
  return cible;
}

int Persistence::SauvegarderPartie() {
  namespace fs = std::filesystem;

  // Dimensions outside the tables would make the writer read past them.
  if (NombreEntreprises < 0 || NombreEntreprises > NB_ENTREPRISES_MAX || NombreAnnees < 0 ||
      NombreAnnees > NB_ANNEES_MAX) {
    echecSauvegarde = CauseEchecEcriture::Autre;
    return 0;
  }
  // The question before the write may give the game another name: its record of what the site is
  // owed then follows it from the file it was read from or last written to.
  const std::string nomAvant = NomFichierPartie;
  const std::optional<FichierPartieConnu> connuAvant = FichierPartieNote();
  if (services.AutoriserEcriturePartie && !services.AutoriserEcriturePartie()) {
    echecSauvegarde = CauseEchecEcriture::Aucune;
    return 0;
  }

  const fs::path cible = CibleSauvegarde(NomFichierPartie);
  const fs::path ancien = nomAvant.empty() ? fs::path() : CibleSauvegarde(nomAvant);
  const bool suivre = NomFichierPartie != nomAvant && !nomAvant.empty() && connuAvant &&
                      MemeFichier(connuAvant->chemin, ancien);
  // The record goes beside the new name before the write and leaves the old one after it: a stop
  // in between leaves it beside both, never beside neither.
  const std::optional<SuiviSiteRemplace> remplace = suivre ? CopierSuiviSite(ancien, cible) : std::nullopt;
  // The whole file first: the record of the results sent beside it names these very bytes.
  std::ostringstream tampon;
  EcrirePartie(tampon);
  const std::string contenu = std::move(tampon).str();
  if (!EcrireEnRemplacant(
          cible,
          [&contenu](std::ostream& flux) {
            flux.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
          },
          &echecSauvegarde)) {
    // The file under the new name is what it was: so is its record.
    if (remplace) RetablirSuiviSite(*remplace);
    return 0;
  }
  NoterFichierPartie(cible, EmpreinteDe(contenu));
  NoterResultatsWeb(cible, contenu);
  if (suivre && !DeplacerSuiviSite(ancien, cible))
    services.Erreur("Sauvegarde de la partie : " + CheminSuiviSite(ancien).string() +
                    " n'a pas pu suivre la partie \u00e0 c\u00f4t\u00e9 de " + cible.string());
  return 1;
}

void Persistence::NoterResultatsWeb(const std::filesystem::path& cible, std::string_view contenu) {
  // A record that could not be written or removed names other bytes than the file's: it is not
  // believed, and the next save sends the results again.
  if (webIdPartie != -1 && TourResultatsWeb > 0) {
    if (!EcrireEtatWeb(cible, contenu, TourResultatsWeb))
      services.Erreur("Sauvegarde de la partie : l'envoi des r\u00e9sultats du tour " +
                      std::to_string(TourResultatsWeb) +
                      " n'a pas pu \u00eatre not\u00e9 \u00e0 c\u00f4t\u00e9 du fichier (" +
                      CheminEtatWeb(cible).string() + ")");
  } else if (!EffacerEtatWeb(cible)) {
    services.Erreur("Sauvegarde de la partie : " + CheminEtatWeb(cible).string() +
                    " n'a pas pu \u00eatre effac\u00e9");
  }
}

void Persistence::EcrirePartie(std::ostream& flux) {
  // Header.
  EcrireLigne(flux, stn::PREMIERE_LIGNE);
  EcrireLigne(flux, SiteVersion.empty() ? std::string(stn::PROGRAMME)
                                        : std::string(stn::PROGRAMME) + " " + SiteVersion);
  EcrireEntier(flux, EditionCode);
  if (webIdPartie != -1) {
    Libelle(flux, stn::TAG_WEB_ID_PARTIE);
    EcrireEntier(flux, webIdPartie);
  }
  if (!scenario.empty()) {
    Libelle(flux, stn::TAG_SCENARIO);
    EcrireLigne(flux, scenario);
  }
  for (std::size_t k = 0; k < description.size(); ++k) {
    if (description[k].empty()) continue;
    Libelle(flux, stn::TAGS_DESCRIPTION[k]);
    EcrireLigne(flux, description[k]);
  }
  if (scenarioAvecToutesLesEntreprises) {
    Libelle(flux, stn::TAG_SCENARIO_TOUTES_ENTREPRISES);
    EcrireEntier(flux, 1);
  }
  EcrireLigne(flux, stn::FIN_ENTETE);

  // Dimensions, saved years, names.
  Libelle(flux, stn::TAG_NOMBRE_ENTREPRISES);
  EcrireEntier(flux, NombreEntreprises);
  Libelle(flux, stn::TAG_NOMBRE_ANNEES);
  EcrireEntier(flux, NombreAnnees);
  Libelle(flux, stn::TAG_ANNEE_COURANTE);
  EcrireEntier(flux, AnneeCourante);
  Libelle(flux, stn::TAG_ANNEE_INITIALE);
  EcrireEntier(flux, AnneeInitiale);
  Libelle(flux, stn::TAG_ANNEES_SAUVEGARDEES);
  for (int a = 0; a <= NombreAnnees; ++a) EcrireEntier(flux, OrdresEnregistres[a]);
  for (int e = 0; e < NombreEntreprises; ++e) EcrireLigne(flux, NomEntreprise[e], CAPACITE_NOM_ENTREPRISE);

  // Every firm has a block for every year slot, entered or not.
  for (int e = 0; e < NombreEntreprises; ++e) {
    EcrireLigne(flux, TN_FICHIER::Numero(stn::TITRE_ENTREPRISE_DEBUT, e + 1, stn::TITRE_ENTREPRISE_FIN));
    for (int a = 0; a <= NombreAnnees; ++a) {
      EcrireLigne(flux, TN_FICHIER::Numero(stn::TITRE_ANNEE_DEBUT, AnneeCalendaire(a), stn::TITRE_ANNEE_FIN));
      EcrireDonneesEntrepriseAnnee(flux, e, a);
    }
  }

  // The animator's own sub-contracting lines, year after year, with no year lines.
  EcrireLigne(flux, stn::TAG_ANIMATEUR);
  for (int a = 0; a <= NombreAnnees; ++a) EcrireSousTraitance(flux, IndiceAnimateur(), a);

  // Game variables.
  EcrireLigne(flux, stn::TAG_VARIABLES_DU_JEU);
  for (const stn::ParametreFichier& p : stn::PARAMETRES_FICHIER) {
    Libelle(flux, p.tag);
    switch (p.forme) {
      case stn::Forme::Reel:
        Reel(flux, *p.reel);
        break;
      case stn::Forme::ReelEntier:
        EntierTronque(flux, *p.reel);
        break;
      case stn::Forme::Double:
        Double(flux, *p.reelDouble);
        break;
      case stn::Forme::Entier:
        EcrireEntier(flux, *p.entier);
        break;
      case stn::Forme::OuiNon:
        EcrireEntier(flux, *p.option != 0 ? 1 : 0);
        break;
      case stn::Forme::Texte:
        EcrireLigne(flux, *p.texte, p.capacite);
        break;
    }
  }
  EcrireLigne(flux, stn::TAG_FIN_VARIABLES);

  // Curves: the file copies, every slot, slot 0 included.
  for (const stn::CourbeFichier& courbe : stn::COURBES_FICHIER) {
    Libelle(flux, courbe.tag);
    for (int i = 0; i < courbe.nombre; ++i) Reel(flux, courbe.valeur(i));
  }

  // Personalisation of the firms in play, then the two currency indices.
  EcrireLigne(flux, stn::TAG_PERSONNALISATION);
  for (int e = 0; e < NombreEntreprises; ++e) {
    Libelle(flux, stn::TAG_INFO);
    EcrireLigne(flux, InfoEntreprise[e], CAPACITE_INFO_ENTREPRISE);
    Libelle(flux, stn::TAG_COULEUR);
    EcrireEntier(flux, static_cast<std::int32_t>(CouleurEntreprise[e]));
    Libelle(flux, stn::TAG_STYLE);
    EcrireEntier(flux, StyleEntreprise[e]);
  }
  Libelle(flux, stn::TAG_MONNAIE_AFFICHAGE);
  EcrireEntier(flux, services.GetMonnaieCourante ? services.GetMonnaieCourante() : 0);
  Libelle(flux, stn::TAG_MONNAIE_REFERENCE);
  EcrireEntier(flux, services.GetMonnaieReference ? services.GetMonnaieReference() : 0);
  EcrireLigne(flux, stn::FIN_TN2);

  // Closing series: all eleven year slots whatever the game's length.
  for (const stn::SerieFichier& serie : stn::SERIES_FICHIER) {
    Libelle(flux, serie.tag);
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      switch (serie.forme) {
        case stn::FormeSerie::Reels:
          Reel(flux, serie.reels[a]);
          break;
        case stn::FormeSerie::EntierRepete:
          EntierTronque(flux, *serie.reels);
          break;
        case stn::FormeSerie::Textes:
          EcrireLigne(flux, serie.textes[a]);
          break;
      }
    }
  }
  EcrireLigne(flux, stn::FIN_TN11);
  EcrireLigne(flux, stn::FIN_FICHIER);
}

void Persistence::EcrireDonneesEntrepriseAnnee(std::ostream& flux, int e, int a) {
  for (const VariableFeuilleOrdre& variable : VariablesFeuilleOrdre) {
    Libelle(flux, variable.libelle);
    Reel(flux, (*variable.table)[e][a]);
  }
  EcrireLigne(flux, stn::FIN_VARIABLES_ELEVE);

  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    const std::string numero = std::to_string(k + 1);
    Libelle(flux, std::string(stn::LIBELLE_DESCRIPTION_CHARGE) + numero);
    EcrireLigne(flux, CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k]);
    Libelle(flux, std::string(stn::LIBELLE_DESCRIPTION_PRODUIT) + numero);
    EcrireLigne(flux, PRODUITEXCEPTIONNELDESCRIPTION[e][a][k]);
    Libelle(flux, std::string(stn::LIBELLE_MONTANT_CHARGE) + numero);
    Reel(flux, CHARGEEXCEPTIONNELLEMONTANT[e][a][k]);
    Libelle(flux, std::string(stn::LIBELLE_MONTANT_PRODUIT) + numero);
    Reel(flux, PRODUITEXCEPTIONNELMONTANT[e][a][k]);
  }

  Libelle(flux, stn::LIBELLE_COMMENTAIRE);
  EcrireLigne(flux, COMMENTAIRE_PONCTUEL[e][a]);

  EcrireSousTraitance(flux, e, a);

  Libelle(flux, stn::LIBELLE_RESSOURCE_PROPRE_DESCRIPTION);
  EcrireLigne(flux, RessourceExceptionnellePropreDescription[e][a]);
  Libelle(flux, stn::LIBELLE_RESSOURCE_PROPRE_MONTANT);
  Reel(flux, RessourceExceptionnellePropreMontant[e][a]);
  Libelle(flux, stn::LIBELLE_RESSOURCE_DETTE_DESCRIPTION);
  EcrireLigne(flux, RessourceExceptionnelleDetteDescription[e][a]);
  Libelle(flux, stn::LIBELLE_RESSOURCE_DETTE_MONTANT);
  Reel(flux, RessourceExceptionnelleDetteMontant[e][a]);

  EcrireLigne(flux, stn::FIN_BLOC);
}

void Persistence::EcrireSousTraitance(std::ostream& flux, int b, int a) {
  // Written whether or not sub-contracting is in use: matrices that hold nothing give zeros.
  Libelle(flux, stn::LIBELLE_NOMBRE_SOUS_TRAITANTS);
  EcrireEntier(flux, NombreEntreprises + 1);
  Libelle(flux, stn::LIBELLE_ACHAT_SOUS_TRAITANCE);
  for (int j = 0; j <= NombreEntreprises; ++j) {
    Reel(flux, AchatSsTraitA[b][j][a]);
    Reel(flux, AchatSsTraitB[b][j][a]);
    Reel(flux, AchatSsTraitC[b][j][a]);
  }
  Libelle(flux, stn::LIBELLE_PRIX_SOUS_TRAITANCE);
  for (int j = 0; j <= NombreEntreprises; ++j) {
    Reel(flux, PrixSsTraitA[b][j][a]);
    Reel(flux, PrixSsTraitB[b][j][a]);
    Reel(flux, PrixSsTraitC[b][j][a]);
  }
}

}  // namespace tn

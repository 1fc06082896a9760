#pragma once
// The saved game (".STN", and the scenario files that share its format): every tag, label and end
// marker of the file, and the tables that bind its tagged sections to the game data. The writer
// and the readers take them from here only; a saved game is a compatibility promise, so none of
// these texts may change.
//
// The texts are UTF-8 like every text in memory; the line primitives turn them into the file's
// Windows-1252 bytes (é is the single byte E9 on disk).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/GameData.h"
#include "model/ParametresJeu.h"

namespace tn::stn {

inline constexpr std::string_view EXTENSION = ".STN";

// First line: every file the program writes begins with TN9. Files whose firm-year blocks end
// after their sub-contracting part begin with TNB2B; the loader accepts both.
inline constexpr std::string_view PREMIERE_LIGNE = "TN9";
inline constexpr std::string_view PREMIERE_LIGNE_B2B = "TNB2B";

// Line 2 is free text that readers skip: the program names itself and its version there.
inline constexpr std::string_view PROGRAMME = "Tarnelio";

// Optional header pairs, then the line that closes the header.
inline constexpr std::string_view TAG_WEB_ID_PARTIE = "[webIdPartie]";
// Older files of this program carry in their header the web turn whose results the game sent.
// The loaders still take it from them; nothing writes it any more, since every other reader of the
// format refuses a header pair it does not know: the record lives beside the file now
// (files/EtatWebPartie.h).
inline constexpr std::string_view TAG_TOUR_RESULTATS_WEB = "[tourResultatsWeb]";
inline constexpr std::string_view TAG_SCENARIO = "[scenario]";
inline constexpr std::array<std::string_view, 9> TAGS_DESCRIPTION = {
    "[description1]", "[description2]", "[description3]", "[description4]", "[description5]",
    "[description6]", "[description7]", "[description8]", "[description9]"};
inline constexpr std::string_view TAG_SCENARIO_TOUTES_ENTREPRISES = "[scenarioAvecToutesLesEntreprises]";
// Older files name their first description so; the readers take it as "[description1]".
inline constexpr std::string_view TAG_DESCRIPTION = "[description]";
inline constexpr std::string_view FIN_ENTETE = "!";

// Dimensions, saved years, names.
inline constexpr std::string_view TAG_NOMBRE_ENTREPRISES = "[NEN - Nombre d'entreprises]";
inline constexpr std::string_view TAG_NOMBRE_ANNEES = "[ANN - Nombre d'ann\u00e9es max.]";
inline constexpr std::string_view TAG_ANNEE_COURANTE = "[a - ann\u00e9e courante de la sauvegarde]";
inline constexpr std::string_view TAG_ANNEE_INITIALE = "[AnneeInitiale]";
inline constexpr std::string_view TAG_ANNEES_SAUVEGARDEES = "[Liste des annees sauvegard\u00e9es]";

// A firm's title line is DEBUT + firm number (from 1) + FIN; a year line is DEBUT + calendar
// year + FIN. The firm's title has no blank after its dashes, the year line has one.
inline constexpr std::string_view TITRE_ENTREPRISE_DEBUT =
    "[-------Donn\u00e9es feuille d'ordre entreprise num\u00e9ro ";
inline constexpr std::string_view TITRE_ENTREPRISE_FIN = " --------------------]";
inline constexpr std::string_view TITRE_ANNEE_DEBUT = "[------- Donn\u00e9es ann\u00e9e ";
inline constexpr std::string_view TITRE_ANNEE_FIN = " --------------------]";

// Firm-year block: after the order pairs and their end line, the animator's inputs. The four
// exceptional labels end with a blank and take the item's number (1 to 3) right after it.
inline constexpr std::string_view FIN_VARIABLES_ELEVE = "[fin variable fo eleve]";
inline constexpr std::string_view LIBELLE_DESCRIPTION_CHARGE = "Description Charge Exceptionnelle ";
inline constexpr std::string_view LIBELLE_DESCRIPTION_PRODUIT = "Description Produit Exceptionnel ";
inline constexpr std::string_view LIBELLE_MONTANT_CHARGE = "Montant charge exceptionnelle ";
inline constexpr std::string_view LIBELLE_MONTANT_PRODUIT = "Montant produit exceptionnel ";
inline constexpr std::string_view LIBELLE_COMMENTAIRE = "Comentaire ponctuel";  // one m, as every file has it
inline constexpr std::string_view LIBELLE_RESSOURCE_PROPRE_DESCRIPTION =
    "Ressource Exceptionnelle Propre Description";
inline constexpr std::string_view LIBELLE_RESSOURCE_PROPRE_MONTANT =
    "Ressource Exceptionnelle Propre Montant";
inline constexpr std::string_view LIBELLE_RESSOURCE_DETTE_DESCRIPTION =
    "Ressource Exceptionnelle Dette Description";
inline constexpr std::string_view LIBELLE_RESSOURCE_DETTE_MONTANT = "Ressource Exceptionnelle Dette Montant";
inline constexpr std::string_view FIN_BLOC = "[fin variable fo]";

// Sub-contracting block of one buyer and year: the number of sellers (the firms and the
// animator), then the quantities of A, B, C bought from each seller, then the agreed prices.
inline constexpr std::string_view LIBELLE_NOMBRE_SOUS_TRAITANTS = "nombre de sous-traitants";
inline constexpr std::string_view LIBELLE_ACHAT_SOUS_TRAITANCE = "Achat SS Traitance ABC";
inline constexpr std::string_view LIBELLE_PRIX_SOUS_TRAITANCE = "Prix SS Traitance ABC";

inline constexpr std::string_view TAG_ANIMATEUR = "[animateur]";

inline constexpr std::string_view TAG_VARIABLES_DU_JEU = "[variables du jeu]";
inline constexpr std::string_view TAG_FIN_VARIABLES = "[fin variables]";

// Personalisation and currencies.
inline constexpr std::string_view TAG_PERSONNALISATION = "[------- Personalisation des entreprises -----]";
inline constexpr std::string_view TAG_INFO = "[Info]";
inline constexpr std::string_view TAG_COULEUR = "[Couleur]";
inline constexpr std::string_view TAG_STYLE = "[Style]";
inline constexpr std::string_view TAG_MONNAIE_AFFICHAGE = "[-- Monnaie d'affichage]";
inline constexpr std::string_view TAG_MONNAIE_REFERENCE = "[-- Monnaie de r\u00e9f\u00e9rence]";
inline constexpr std::string_view FIN_TN2 = "[-fin fichier sauvegarde tn2-]";

// Older files end earlier: right after the currency indices, or after the weekly working time.
inline constexpr std::string_view FIN_TN2000 = "[-fin fichier sauvegarde tn2000-]";
inline constexpr std::string_view FIN_TN3 = "[-fin fichier sauvegarde tn3-]";

// The two last lines of the file.
inline constexpr std::string_view FIN_TN11 = "[-fin fichier sauvegarde tn11-]";
inline constexpr std::string_view FIN_FICHIER = "[--fin--]";

// ---------------------------------------------------------------------------------------------
// Game variables, between TAG_VARIABLES_DU_JEU and TAG_FIN_VARIABLES: one tag line, one value line.

// The parameter table (model/ParametresJeu.h) describes each of them: the section holds its
// entries that have a tag, in the table's order, which is the order the writer puts them.
//
// Reading takes each value line as the loader always has: Reel and ReelEntier as a float kept as
// it stands, Double as a 64-bit float, Entier as a float truncated toward zero, OuiNon as an
// integer (a float for the two studies, `ouiNonReel`), any value but 0 being yes. A parameter that
// the file lacks takes `defaut`, the loader's own default, which is not the new-game one; a text
// takes the text of its `cleDefaut` (or the empty text), and every text is cut to `capacite`
// characters: the report wordings to their field's full 25, so that a 25-character name survives
// every save and load.
using Forme = FormeParametre;
using ParametreFichier = ParametreJeu;

using tn::CLE_NOM_SALARIE_DEFAUT;

inline constexpr auto PARAMETRES_FICHIER = [] {
  constexpr auto nombre = [] {
    std::size_t n = 0;
    for (const ParametreJeu& p : PARAMETRES_JEU) n += p.tag.empty() ? 0 : 1;
    return n;
  }();
  std::array<ParametreJeu, nombre> section{};
  std::size_t k = 0;
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (!p.tag.empty()) section[k++] = p;
  return section;
}();
static_assert(PARAMETRES_FICHIER.size() == 72);

// ---------------------------------------------------------------------------------------------
// Curves, right after TAG_FIN_VARIABLES: a tag line, then its values one per line, row after row,
// each row in year-slot order 0 to 10.

struct CourbeFichier {
  std::string_view tag;
  int nombre;               // values under the tag
  float& (*valeur)(int i);  // the i-th value, 0 <= i < nombre
  Bornes bornes;            // of every value
};

namespace detail {
template <auto& courbe>
constexpr float& ValeurParLigne(int i) {
  return courbe[i / NB_ANNEES_SLOTS][i % NB_ANNEES_SLOTS];
}
template <auto& courbe>
constexpr CourbeFichier Lignes(std::string_view tag, Bornes bornes) {
  constexpr int lignes = static_cast<int>(std::extent_v<std::remove_reference_t<decltype(courbe)>, 0>);
  return {tag, lignes * NB_ANNEES_SLOTS, &ValeurParLigne<courbe>, bornes};
}

// The bounds of the curves and series: what a game could use, within which the engine computes only
// finite figures. The curve editor drags no point below 0.
inline constexpr Bornes kDemande = {0.0, 10000000.0};
// A theoretical price divides a firm's price: a price's cent at the least, as a decision.
inline constexpr Bornes kPrixTheorique = {0.0, PLUS_GRAND_NOMBRE, 0.01};
inline constexpr Bornes kPonderation = {0.0, 100.0};
inline constexpr Bornes kRendement = {0.0, 10.0};
}  // namespace detail

inline constexpr std::array<CourbeFichier, 7> COURBES_FICHIER = {
    detail::Lignes<Demande>("[demande]",
                            detail::kDemande),  // the rows of A, B, C and a fourth row kept with them
    detail::Lignes<PrixMoyensTheoriques>("[prix moyens theoriques]", detail::kPrixTheorique),
    detail::Lignes<PonderationRigidite>("[pond. rigidit\u00e9]", detail::kPonderation),
    detail::Lignes<PonderationPrix>("[pond\u00e9ration Prix]", detail::kPonderation),
    detail::Lignes<PonderationCommunication>("[pond\u00e9ration communication]", detail::kPonderation),
    detail::Lignes<PonderationQl>("[pond\u00e9ration ql]", detail::kPonderation),
    CourbeFichier{"[rendement machines]", 5, [](int age) -> float& { return contrend[age]; },
                  detail::kRendement},
};

// ---------------------------------------------------------------------------------------------
// Closing series, after FIN_TN2: a tag line, then exactly 11 value lines (year slots 0 to 10)
// whatever the game's length.

enum class FormeSerie {
  Reels,         // one float per year slot
  EntierRepete,  // one single float, truncated toward zero, repeated on the 11 lines
  Textes,        // one text per year slot
};

struct SerieFichier {
  std::string_view tag;
  FormeSerie forme;
  float* reels = nullptr;         // Reels: 11 values; EntierRepete: the single value
  std::string* textes = nullptr;  // Textes: 11 texts
  Bornes bornes;                  // of every value of a number series, as a file may bring it
  // The largest value the curve editor lets the animator drag the series to (0: no editor edits
  // it). A file may hold more: a series is held on loading only to what the engine computes from.
  float maximumEditeur = 0.0f;
};

namespace detail {
// A factor of the workers' productivity by seniority, shown as a percentage.
inline constexpr Bornes kExperience = {0.0, 200.0};
// The wage rise the workers expect, a rate shown as a percentage, which may be a cut.
inline constexpr Bornes kHausseSalaire = {-1.0, 1.0};
inline constexpr Bornes kSemaines = {0.0, 52.0};
// The weekly working time is a game parameter kept with the series: its bounds are the parameter's
// own, those the editor brings it within.
inline constexpr Bornes kDureeHebdo = [] {
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.nom == "DureeTravailHebdo") return p.Limites();
  return Bornes{};
}();
static_assert(kDureeHebdo.max > kDureeHebdo.min);
// A payment delay, in months.
inline constexpr Bornes kDelaiPaiement = {0.0, 120.0};
// A weight of the social climate, a share shown as a percentage.
inline constexpr Bornes kPondClimat = {0.0, 1.0};
}  // namespace detail

inline constexpr std::array<SerieFichier, 14> SERIES_FICHIER = {{
    {"[experienceOuvrier]", FormeSerie::Reels, experienceOuvrier, nullptr, detail::kExperience, 200.0f},
    {"[HausseSalaireEsperee]", FormeSerie::Reels, HausseSalaireEsperee, nullptr, detail::kHausseSalaire,
     0.1f},
    {"[SemainesTravailAnnuel]", FormeSerie::Reels, SemainesTravailAnnuel, nullptr, detail::kSemaines, 52.0f},
    {"[DureeTravailHebdo]", FormeSerie::EntierRepete, &DureeTravailHebdo, nullptr, detail::kDureeHebdo},
    {"[DelaiPaiementClients]", FormeSerie::Reels, DelaiPaiementClients, nullptr, detail::kDelaiPaiement,
     6.0f},
    {"[DelaiPaiementFournisseurs]", FormeSerie::Reels, DelaiPaiementFournisseurs, nullptr,
     detail::kDelaiPaiement, 6.0f},
    {"[conjoncture]", FormeSerie::Textes, nullptr, conjoncture, {}},
    {"[PONDCLIMATSAL]", FormeSerie::Reels, PONDCLIMATSAL, nullptr, detail::kPondClimat},
    {"[PONDCLIMATPOUVOIRDACHAT]", FormeSerie::Reels, PONDCLIMATPOUVOIRDACHAT, nullptr, detail::kPondClimat},
    {"[PONDCLIMATBAISSESAL]", FormeSerie::Reels, PONDCLIMATBAISSESAL, nullptr, detail::kPondClimat},
    {"[PONDCLIMATEMBAUCHE]", FormeSerie::Reels, PONDCLIMATEMBAUCHE, nullptr, detail::kPondClimat},
    {"[PONDCLIMATANCIEN]", FormeSerie::Reels, PONDCLIMATANCIEN, nullptr, detail::kPondClimat},
    {"[PONDCLIMATSOUSACT]", FormeSerie::Reels, PONDCLIMATSOUSACT, nullptr, detail::kPondClimat},
    {"[PONDCLIMATPARTAGEVA]", FormeSerie::Reels, PONDCLIMATPARTAGEVA, nullptr, detail::kPondClimat},
}};
static_assert(std::extent_v<decltype(experienceOuvrier)> == NB_ANNEES_SLOTS);

// The curve editor's maximum for the series `serie` (its table's first value), from the rows above.
constexpr float MaximumEditeurSerie(const float* serie) {
  for (const SerieFichier& s : SERIES_FICHIER)
    if (s.reels == serie)
      return s.maximumEditeur > 0.0f ? s.maximumEditeur : throw "a series no editor edits";
  throw "not a series of the saved game";
}

}  // namespace tn::stn

// Team order files (".itn"): a free first line, then blocks, each four lines naming the firm and
// year and a firm-year block of the saved game; the end line stands where a block would begin.
namespace tn::itn {
inline constexpr std::string_view FIN_FICHIER = "[fin fichier]";
// A firm or year given as this takes the firm shown in the order form, or the current year.
inline constexpr int NON_PRECISE = -1;
}  // namespace tn::itn

// Ranking-profile files (".PTN"): the saved game's first line, a free line, "!", the number of
// profiles, then 45 lines per profile: its number, title, number of years and ten slots.
namespace tn::ptn {
inline constexpr std::string_view EXTENSION = ".PTN";
inline constexpr std::string_view FIN_ENTETE = "!";
inline constexpr std::string_view LIBELLE_NOMBRE_PROFILS = "nombre de profils";
inline constexpr std::string_view LIBELLE_PROFIL = "profil numero ";  // + the profile's index, from 0
inline constexpr std::string_view LIBELLE_TITRE = "titre";
inline constexpr std::string_view LIBELLE_NOMBRE_ANNEES = "nombreAnnees";
inline constexpr std::string_view LIBELLE_CRITERE = "numero variable du critere ";  // + the slot, from 0
inline constexpr std::string_view LIBELLE_PONDERATION = "ponderation du critere ";  // + the slot
}  // namespace tn::ptn

#pragma once
// The game parameters, each described once: the item it binds, its tag in the saved game, the
// value the loader gives it when a file lacks it, the value every new game starts from, how the
// parameter editor shows and bounds it, and its caption key. The saved game's parameter section,
// the new-game defaults and the parameter editor are all driven by this one table, so a
// parameter added here reaches all of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/Bornes.h"
#include "model/GameData.h"

namespace tn {

// How the value is held and written to the saved game.
enum class FormeParametre {
  Reel,        // a 32-bit float
  ReelEntier,  // a float holding a whole number, written truncated toward zero as an integer
  Double,      // the one 64-bit float of the parameters
  Entier,      // a 32-bit integer
  OuiNon,      // an option, 1 or 0
  Texte,       // a text line
};

// How the parameter editor shows the value and which keys it lets through.
enum class Saisie {
  Nombre,           // general decimal text; digits only
  Montant,          // a sum of money, shown as Nombre: "1,500" typed is one thousand five hundred
                    // or one and a half, refused rather than guessed
  Entier,           // a whole number; digits only
  Pourcent,         // the value times 100, rounded to a whole number; digits only
  PourcentDecimal,  // the value times 100 with up to three decimals; digits, "." and ","
  Poids,            // one digit from 1 to 5
  Calcule,          // shown, never typed: the editor works it out from other fields
  Texte,            // any key, up to `max` characters
  Case,             // a check box
  Aucune,           // not shown by the editor
};

// The workers' name a game gets when nothing else names them: a translated text.
inline constexpr std::string_view CLE_NOM_SALARIE_DEFAUT = "Parametre_nom_salarie_defaut";

inline constexpr double SANS_BORNE = std::numeric_limits<double>::infinity();

// Calendar years of a game: four digits, so that no year of the game overflows.
inline constexpr int ANNEE_INITIALE_MIN = 1;
inline constexpr int ANNEE_INITIALE_MAX = 9999;

struct ParametreJeu {
  std::string_view nom;  // the item's name in the game data
  std::string_view tag;  // its tag in the saved game's parameter section; empty: not in it
  FormeParametre forme = FormeParametre::Reel;
  // The item bound; exactly one pointer is set, the one of its form.
  float* reel = nullptr;           // Reel, ReelEntier
  double* reelDouble = nullptr;    // Double
  std::int32_t* entier = nullptr;  // Entier
  Drapeau* option = nullptr;       // OuiNon
  std::string* texte = nullptr;    // Texte
  // The loader's value for a file without the tag (not the new-game one); a text takes the empty
  // text and is cut to `capacite` characters.
  double defaut = 0.0;
  std::size_t capacite = 0;  // Texte
  bool ouiNonReel = false;   // OuiNon written as a float by older programs (the two studies)
  // Texte: the catalogue key of the text the loader gives a file without the tag; empty: the
  // empty text.
  std::string_view cleDefaut;
  // The value a new game of every edition starts from before its own deltas; none: the item
  // keeps the value it holds (a translated text, or an item only some editions set).
  std::optional<double> defautPartie;
  Saisie saisie = Saisie::Nombre;
  // What the editor accepts and every loader holds the value to, in the item's own unit (a rate
  // of 10 % is 0.1): from any value within them the engine computes only finite figures. For a
  // text, `max` is the longest text typed.
  double min = 0.0;
  double max = SANS_BORNE;
  double plusPetite = 0.0;  // the smallest size other than 0 (Bornes::plusPetite)

  constexpr Bornes Limites() const { return {min, max, plusPetite}; }
};

namespace detail {

// An amount or a quantity: what the form's largest number holds, 0 or at least a cent.
inline constexpr Bornes kMontant = {0.0, PLUS_GRAND_NOMBRE, 0.01};
// A ratio shown as a whole percentage, and one shown with three decimals.
inline constexpr Bornes kPourcent = {0.0, 1.0, 0.01};
inline constexpr Bornes kPourcentDecimal = {0.0, 1.0, 0.00001};

// What every entry gives: its name, tag, form, the two defaults, presentation and bounds.
constexpr ParametreJeu Entree(std::string_view nom, std::string_view tag, FormeParametre forme, double defaut,
                              std::optional<double> partie, Saisie s, Bornes b) {
  ParametreJeu p;
  p.nom = nom;
  p.tag = tag;
  p.forme = forme;
  p.defaut = defaut;
  p.defautPartie = partie;
  p.saisie = s;
  p.min = b.min;
  p.max = b.max;
  p.plusPetite = b.plusPetite;
  return p;
}

constexpr ParametreJeu R(std::string_view nom, float& v, std::string_view tag, double defaut,
                         std::optional<double> partie, Saisie s = Saisie::Nombre, Bornes b = kMontant) {
  ParametreJeu p = Entree(nom, tag, FormeParametre::Reel, defaut, partie, s, b);
  p.reel = &v;
  return p;
}
constexpr ParametreJeu RE(std::string_view nom, float& v, std::string_view tag, double defaut,
                          std::optional<double> partie, Saisie s, Bornes b) {
  ParametreJeu p = R(nom, v, tag, defaut, partie, s, b);
  p.forme = FormeParametre::ReelEntier;
  return p;
}
constexpr ParametreJeu D(std::string_view nom, double& v, std::string_view tag, double defaut,
                         std::optional<double> partie, Bornes b) {
  // The one double of the parameters is the research budget's cap, a sum of money.
  ParametreJeu p = Entree(nom, tag, FormeParametre::Double, defaut, partie, Saisie::Montant, b);
  p.reelDouble = &v;
  return p;
}
constexpr ParametreJeu E(std::string_view nom, std::int32_t& v, std::string_view tag, double defaut,
                         std::optional<double> partie, Bornes b) {
  ParametreJeu p = Entree(nom, tag, FormeParametre::Entier, defaut, partie, Saisie::Entier, b);
  p.entier = &v;
  return p;
}
constexpr ParametreJeu O(std::string_view nom, Drapeau& v, std::string_view tag, bool defaut,
                         std::optional<double> partie, bool ouiNonReel = false) {
  ParametreJeu p =
      Entree(nom, tag, FormeParametre::OuiNon, defaut ? 1.0 : 0.0, partie, Saisie::Case, {0.0, 1.0});
  p.option = &v;
  p.ouiNonReel = ouiNonReel;
  return p;
}
constexpr ParametreJeu T(std::string_view nom, std::string& v, std::string_view tag, std::size_t capacite,
                         std::size_t saisieMax, std::string_view cleDefaut = {}) {
  ParametreJeu p = Entree(nom, tag, FormeParametre::Texte, 0.0, std::nullopt, Saisie::Texte,
                          {0.0, static_cast<double>(saisieMax)});
  p.texte = &v;
  p.capacite = capacite;
  p.cleDefaut = cleDefaut;
  return p;
}

inline constexpr std::optional<double> GARDE = std::nullopt;
inline constexpr Bornes kTaux = {0.0, 1.0};
inline constexpr Bornes kSubstitution = {0.0, 100.0};
inline constexpr Bornes kPoids = {0.0, 5.0};

}  // namespace detail

// Names a parameter by its item: the item's name and the item itself.
#define TN_PARAMETRE(item) #item, item

// The parameters of the saved game in the order the writer puts them, then those kept elsewhere:
// the weekly working time goes with the per-year series, the raw-material price is fixed, the
// game's length and first year are in the header.
// clang-format off
inline constexpr auto PARAMETRES_JEU = [] {
  using namespace detail;
  using S = Saisie;
  constexpr std::size_t kNomProduit = 12, kLibelleRapport = 25, kNomSalarie = 20;
  return std::array{
      R(TN_PARAMETRE(QMAXSIM), "[QMAXSIM]", 0, 300),
      R(TN_PARAMETRE(QMAXSOP), "[QMAXSOP]", 0, 1000),
      R(TN_PARAMETRE(RENDSIM), "[RENDSIM]", 0, 30),
      R(TN_PARAMETRE(RENDSOP), "[RENDSOP]", 0, 50),
      R(TN_PARAMETRE(PRIXSIM), "[PRIXSIM]", 0, 1000, S::Montant),
      R(TN_PARAMETRE(PRIXSOP), "[PRIXSOP]", 0, 3000, S::Montant),
      R(TN_PARAMETRE(RECHPRODB), "[RECHPRODB]", 0, 1000, S::Montant),
      R(TN_PARAMETRE(RECHPRODC), "[RECHPRODC]", 0, 3000, S::Montant),
      R(TN_PARAMETRE(TAUXDINTERET), "[TAUXDINTERET]", 0, 0.1f, S::Pourcent, kTaux),
      R(TN_PARAMETRE(CAPITAL_INITIAL), "[CAPITAL]", 0, 1000, S::Montant),
      R(TN_PARAMETRE(CFixeProdA), "[CFixeProdA]", 100, 100, S::Montant),
      R(TN_PARAMETRE(CFixeDistribA), "[CFixeDistribA]", 100, 100, S::Montant),
      R(TN_PARAMETRE(CFixeProdB), "[CFixeProdB]", 150, 200, S::Montant),
      R(TN_PARAMETRE(CFixeDistribB), "[CFixeDistribB]", 150, 100, S::Montant),
      R(TN_PARAMETRE(CFixeProdC), "[CFixeProdC]", 150, 200, S::Montant),
      R(TN_PARAMETRE(CFixeDistribC), "[CFixeDistribC]", 150, 100, S::Montant),
      R(TN_PARAMETRE(PrixEtude), "[PrixEtude]", 0, 200, S::Montant),
      R(TN_PARAMETRE(CFixeAdministration), "[CFixeAdministration]", 200, 200, S::Montant),
      T(TN_PARAMETRE(NomProduitA), "[Nom Produit A]", CAPACITE_NOM_PRODUIT, kNomProduit),
      T(TN_PARAMETRE(NomProduitB), "[Nom Produit B]", CAPACITE_NOM_PRODUIT, kNomProduit),
      T(TN_PARAMETRE(NomProduitC), "[Nom Produit C]", CAPACITE_NOM_PRODUIT, kNomProduit),
      R(TN_PARAMETRE(salaireMin), "[salaireMin]", 0, 8, S::Montant),
      R(TN_PARAMETRE(RATIODEREVENTE), "[RATIODEREVENTE]", 0, 0.75f, S::Pourcent, kPourcent),
      R(TN_PARAMETRE(RATIODIVIDENDES), "[RATIODIVIDENDES]", 0, 0.5f, S::Pourcent, kPourcent),
      R(TN_PARAMETRE(VALSTOCKAGEA), "[VALSTOCKAGEA]", 0, 4, S::Montant),
      R(TN_PARAMETRE(VALSTOCKAGEB), "[VALSTOCKAGEB]", 0, 5, S::Montant),
      R(TN_PARAMETRE(VALSTOCKAGEC), "[VALSTOCKAGEC]", 0, 6, S::Montant),
      R(TN_PARAMETRE(MATIEREPREMIERECONSOMMEEPARLOTDEA), "[MATIEREPREMIERECONSOMMEEPARLOTDEA]", 1, 1),
      R(TN_PARAMETRE(MATIEREPREMIERECONSOMMEEPARLOTDEB), "[MATIEREPREMIERECONSOMMEEPARLOTDEB]", 1, 1),
      R(TN_PARAMETRE(MATIEREPREMIERECONSOMMEEPARLOTDEC), "[MATIEREPREMIERECONSOMMEEPARLOTDEC]", 2, 2),
      R(TN_PARAMETRE(COEFCOUTDESTOCKAGE), "[COUTSTOCKAGE]", 0.1, 0.1f, S::PourcentDecimal, kPourcentDecimal),
      R(TN_PARAMETRE(TAUXDIMPOT), "[TAUXDIMPOT]", 0.1, 0.33334f, S::PourcentDecimal, kPourcentDecimal),
      R(TN_PARAMETRE(MULTIPLICATEURDEMANDE), "[MULTIPLICATEURDEMANDE]", 100, 100, S::Nombre, {0, 100000}),
      R(TN_PARAMETRE(PARTDEPUBTHEORIQUEDANSLEPV), "[PARTDEPUBTHEORIQUEDANSLEPV]", 0.05, 0.05f, S::PourcentDecimal, kPourcentDecimal),
      O(TN_PARAMETRE(RapportPopulariteParMot), "[RapportPopulariteParMot]", false, 1),
      O(TN_PARAMETRE(RapportPartsMarche), "[RapportPartsMarche]", false, GARDE),
      O(TN_PARAMETRE(RapportRemplacerIndicationClimatSocial), "[RapportRemplacerIndicationClimatSocial]", false, 0),
      O(TN_PARAMETRE(RapportSupprimerReclamationsOuvriers), "[RapportSupprimerReclamationsOuvriers]", false, GARDE),
      O(TN_PARAMETRE(RapportAfficherSIG), "[RapportAfficherSIG]", false, GARDE),
      O(TN_PARAMETRE(RapportToujoursAfficherSIG), "[RapportToujoursAfficherSIG]", false, GARDE),
      O(TN_PARAMETRE(RapportInvestissementMaxRD), "[RapportInvestissementMaxRD]", false, GARDE),
      O(TN_PARAMETRE(RapportAfficherDecouvertAutorise), "[RapportAfficherDecouvertAutorise]", false, GARDE),
      O(TN_PARAMETRE(RapportAfficherScientifique), "[RapportAfficherScientifique]", false, 1),
      T(TN_PARAMETRE(RapportNomInvestissementRD), "[RapportNomInvestissementRD]", CAPACITE_LIBELLE_RAPPORT, kLibelleRapport),
      T(TN_PARAMETRE(RapportNomDesChercheurs), "[RapportNomDesChercheurs]", CAPACITE_LIBELLE_RAPPORT, kLibelleRapport),
      O(TN_PARAMETRE(calculInteretsSimplifies), "[calculInteretsSimplifies]", false, 0),
      O(TN_PARAMETRE(determinationDividendesParDirigeants), "[determinationDividendesParDirigeants]", false, 0),
      O(TN_PARAMETRE(RapportRHClimatSocialDetaille), "[RapportRHClimatSocialDetaille]", true, GARDE),
      O(TN_PARAMETRE(afficherNoteSatisfactionActionnaires), "[afficherNoteSatisfactionActionnaires]", false, 0),
      O(TN_PARAMETRE(afficherSatisfactionDetailleeActionnaires), "[afficherSatisfactionDetailleeActionnaires]", true, GARDE),
      RE(TN_PARAMETRE(PondSatisfActionnairesBenef), "[PondSatisfActionnairesBenef]", 2, 2, S::Poids, kPoids),
      RE(TN_PARAMETRE(PondSatisfActionnairesResMoyen), "[PondSatisfActionnairesResMoyen]", 3, 3, S::Calcule, {1, 4}),
      RE(TN_PARAMETRE(PondSatisfActionnairesVariationResultat), "[PondSatisfActionnairesVariationResultat]", 1, 1, S::Poids, kPoids),
      RE(TN_PARAMETRE(PondSatisfActionnairesDividende), "[PondSatisfActionnairesDividende]", 1, 1, S::Poids, kPoids),
      RE(TN_PARAMETRE(PondSatisfActionnairesDividEspere), "[PondSatisfActionnairesDividEspere]", 2, 2, S::Poids, kPoids),
      RE(TN_PARAMETRE(PondSatisfActionnairesVariationDivid), "[PondSatisfActionnairesVariationDivid]", 1, 1, S::Poids, kPoids),
      T(TN_PARAMETRE(NomSalarie), "[NomSalarie]", CAPACITE_LIBELLE_RAPPORT, kNomSalarie, CLE_NOM_SALARIE_DEFAUT),
      O(TN_PARAMETRE(imprimerScorePrevision), "[ImprimerScorePrevision]", true, 1),
      O(TN_PARAMETRE(resultatExploitationAfficheDansCompteResultat), "[ResultatExploitationAfficheDansCompteResultat]", false, 0),
      O(TN_PARAMETRE(autoriseSousTraitance), "[autoriseSousTraitance]", false, 0),
      O(TN_PARAMETRE(etudes_vente), "[afficheEtudeVentes]", true, GARDE, true),
      O(TN_PARAMETRE(etudes_motivation), "[afficheEtudeMotivation]", false, GARDE, true),
      E(TN_PARAMETRE(PrimeDeLicenciement), "[PrimeDeLicenciement]", 3, 6, {0, 12}),
      E(TN_PARAMETRE(PONDSUBSTITUTAB), "[PONDSUBSTITUTAB]", 0, 0, kSubstitution),
      E(TN_PARAMETRE(PONDSUBSTITUTBC), "[PONDSUBSTITUTBC]", 0, 0, kSubstitution),
      E(TN_PARAMETRE(PONDSUBSTITUTAC), "[PONDSUBSTITUTAC]", 0, 0, kSubstitution),
      O(TN_PARAMETRE(autorisePlacementTresorerie), "[autorisePlacementTresorerie]", false, 0),
      O(TN_PARAMETRE(autoriseEmpruntAnnuel), "[autoriseEmpruntAnnuel]", false, 0),
      O(TN_PARAMETRE(autorisePrimeAnnuelle), "[autorisePrimeAnnuelle]", false, 0),
      O(TN_PARAMETRE(etatsFinanciersEnLigne), "[etatsFinanciersEnLigne]", false, 0),
      O(TN_PARAMETRE(afficherRapportVariationTresorerie), "[afficherRapportVariationTresorerie]", false, 0),
      // -1: no cap; the editor then offers half the dearer research cost.
      D(TN_PARAMETRE(MontantRDMaxAnnuel), "[MontantRDMaxAnnuel]", -1, GARDE, {-1, PLUS_GRAND_NOMBRE, 0.01}),
      R(TN_PARAMETRE(DureeTravailHebdo), "", 0, 5, S::Nombre, {1, 5}),
      R(TN_PARAMETRE(PRIXMATIEREPREMIERE), "", 0, 1, S::Aucune),
      // The game's length and first calendar year: the saved game's header carries them.
      E(TN_PARAMETRE(NombreAnnees), "", 0, 10, {1, 10}),
      E(TN_PARAMETRE(AnneeInitiale), "", 0, GARDE, {ANNEE_INITIALE_MIN, ANNEE_INITIALE_MAX}),
  };
}();
// clang-format on

// Every number has an upper bound: no value a file or the editor may give is out of the engine's
// reach.
static_assert([] {
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.max == SANS_BORNE) return false;
  return true;
}());

#undef TN_PARAMETRE

// The parameter whose item is named `nom`; null when none is.
const ParametreJeu* TrouverParametre(std::string_view nom);

// The editor's caption key of a parameter: "Parametre_" followed by its item's name.
std::string CleLibelle(const ParametreJeu& p);

// The parameter's value as a number (a text gives 0), and a number stored into it the way a
// new game's default is stored (a float rounded once, an integer truncated toward zero, an
// option 1 for any value but 0); a text is left as it is.
double LireValeur(const ParametreJeu& p);
void EcrireValeur(const ParametreJeu& p, double valeur);

}  // namespace tn

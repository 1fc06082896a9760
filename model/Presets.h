#pragma once
// The scenario presets: the per-year curves, the economy and the wording that each edition (and,
// for edition 5, each scenario variant) gives a new game. Constant tables; nothing writes them.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "model/GameTypes.h"

namespace tn {

// One value per year index; slot 0 is 0 in every preset.
using LigneAnnuelle = std::array<float, NB_ANNEES_SLOTS>;
// One row per product A, B, C.
using CourbeParProduit = std::array<LigneAnnuelle, NB_PRODUITS_MAX>;

// The theoretical prices and the four weights that split a product's demand between firms.
struct PresetPrixEtPonderations {
  CourbeParProduit prixTheoriques;
  CourbeParProduit rigidite;
  CourbeParProduit prix;
  CourbeParProduit communication;
  CourbeParProduit qualite;
};

enum class PresetCourbes { Standard, Variante1, Variante2, Edition8, Edition9 };

const PresetPrixEtPonderations& PrixEtPonderationsDuPreset(PresetCourbes preset);

// Demand curves of a preset; editions 6 and 7 have their own (one product in play).
const CourbeParProduit& DemandeDuPreset(PresetCourbes preset);
const CourbeParProduit& DemandeEditions6et7();

// Values the theoretical prices hold when the program starts (the weights start as the standard
// preset's). An edition without a curve preset keeps them until a game is loaded or edited.
const CourbeParProduit& PrixTheoriquesIntegres();

// What a new game of one edition and variant takes from the presets.
struct ChoixPresets {
  // Theoretical prices and weights; none: their file copies keep the values they hold.
  std::optional<PresetCourbes> prixEtPonderations;
  const CourbeParProduit* demande = nullptr;
  // Edition 7 holds every curve flat from year 6 to year 8.
  bool annees7et8CommeAnnee6 = false;
  ParAnciennete experienceOuvrier{};
  float hausseSalaireEsperee = 0.f;
  ParAgeMachine contrend{};
};

ChoixPresets ChoisirPresets(int edition, int variante);

// The year whose preset value a curve takes in year index a.
int AnneeDuPreset(const ChoixPresets& choix, int a);

// Fixed product names of the editions and variants that name their products.
struct NomsProduits {
  const char* A;
  const char* B;
  const char* C;
};

// Economic-situation texts of years 1 to 9.
enum class Conjoncture { Standard, Edition8, Edition9 };
constexpr int PREMIERE_ANNEE_CONJONCTURE = 1;
constexpr int DERNIERE_ANNEE_CONJONCTURE = 9;
const std::array<const char*, 9>& TextesConjoncture(Conjoncture jeu);

// The economy of one column of the edition table: the minimum wage and the parameters that a
// scenario variant or edition 8 or 9 sets together, one parameter a row.
enum class ColonneEconomie { Variante1, Variante2, Edition8, Edition9 };
struct LigneEconomie {
  std::string_view parametre;    // the item's name in the parameter table
  std::array<float, 4> valeurs;  // by ColonneEconomie; NaN: the column keeps the value set before
};
std::span<const LigneEconomie> LignesEconomie();

// One parameter that an edition sets to another value than every new game's.
struct Ecart {
  std::string_view parametre;  // the item's name in the parameter table
  double valeur;
};

// Which scenario variants a set of deltas concerns.
enum class Variantes { Toutes, Variante1, Variante2, Autres };

// What an edition (and variant) changes in a new game after the values every game starts from.
struct EcartsEdition {
  int editionMin, editionMax;
  Variantes variantes;
  std::optional<ColonneEconomie> economie;  // applied first
  std::span<const Ecart> ecarts;
  const NomsProduits* noms = nullptr;
  std::optional<Conjoncture> conjoncture;
};

// Every set of deltas in the order a new game applies them: a later set may write over an
// earlier one (an edition 8 game takes its own economy after its variant's).
std::span<const EcartsEdition> EcartsDesEditions();
bool Concerne(const EcartsEdition& ecarts, int edition, int variante);

}  // namespace tn

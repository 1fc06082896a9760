#pragma once
// The scenario presets: the per-year curves, the economy and the wording that each edition (and,
// for edition 5, each scenario variant) gives a new game. Constant tables; nothing writes them.

#include <array>
#include <optional>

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

// The economy of one column of the edition table: the minimum wage and the parameters that an
// edition or a variant sets together.
struct Economie {
  float salaireMin;
  float MULTIPLICATEURDEMANDE;
  float CFixeAdministration;
  std::optional<float> PrixEtude;  // none: the study price stays as set before
  float QMAXSIM, QMAXSOP, RENDSIM, RENDSOP, PRIXSIM, PRIXSOP;
  float RECHPRODB, RECHPRODC, CAPITAL_INITIAL, RATIODEREVENTE;
  float VALSTOCKAGEA, VALSTOCKAGEB, VALSTOCKAGEC;
  float MATIEREPREMIERECONSOMMEEPARLOTDEA, MATIEREPREMIERECONSOMMEEPARLOTDEB,
      MATIEREPREMIERECONSOMMEEPARLOTDEC;
  float PARTDEPUBTHEORIQUEDANSLEPV, COEFCOUTDESTOCKAGE, TAUXDINTERET;
  float CFixeProdA, CFixeDistribA, CFixeProdB, CFixeDistribB, CFixeProdC, CFixeDistribC;
};

enum class ColonneEconomie { Variante1, Variante2, Edition8, Edition9 };

const Economie& EconomieDe(ColonneEconomie colonne);

// Fixed product names of the editions and variants that name their products.
struct NomsProduits {
  const char* A;
  const char* B;
  const char* C;
};
const NomsProduits& NomsProduitsDe(ColonneEconomie colonne);

// Economic-situation texts of years 1 to 9.
enum class Conjoncture { Standard, Edition8, Edition9 };
constexpr int PREMIERE_ANNEE_CONJONCTURE = 1;
constexpr int DERNIERE_ANNEE_CONJONCTURE = 9;
const std::array<const char*, 9>& TextesConjoncture(Conjoncture jeu);

}  // namespace tn

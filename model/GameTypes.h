#pragma once
// Shapes of the game's tables. Every table is dimensioned for the largest game (10 firms,
// year slots 0..10, 3 products) and lives for the whole run.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tn {

constexpr int NB_ENTREPRISES_MAX = 10;
constexpr int NB_ANNEES_MAX = 10;  // last year index: every year dimension has 11 slots
constexpr int NB_PRODUITS_MAX = 3;
constexpr int NB_ANNEES_SLOTS = NB_ANNEES_MAX + 1;
constexpr int NB_PARTIES_MAX = NB_ENTREPRISES_MAX + 1;  // firms plus the animator
constexpr int NB_AGES_MACHINE = 6;                      // ages 0..5
constexpr int NB_ANCIENNETES = 11;                      // seniority classes 0..10
constexpr int NB_EXCEPTIONNELS = 3;

// The year index whose closing state opens year `a`. Index 0 holds the state before the first
// year: a read on that state, or on the first year, takes it as the year before, so that a read
// never leaves a table (the tables hold 0 where year 0 has no opening value).
constexpr int AnneePrecedente(int a) {
  return a >= 1 ? a - 1 : 0;
}

using Couleur = std::uint32_t;  // red in the lowest byte, then green, then blue
using Drapeau = std::uint8_t;   // 1 = yes, 0 = no

// A colour from its components, 0 to 255 (only the lowest byte of each counts), and back.
constexpr Couleur RVB(int r, int g, int b) {
  return static_cast<Couleur>(r & 0xFF) | (static_cast<Couleur>(g & 0xFF) << 8) |
         (static_cast<Couleur>(b & 0xFF) << 16);
}
constexpr int RougeDe(Couleur c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int VertDe(Couleur c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BleuDe(Couleur c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

using TableauEntrepriseAnnee = float[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS];
using TableauEntrepriseAnneeDouble = double[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS];
using SerieAnnuelle = float[NB_ANNEES_SLOTS];
using SerieAnnuelleEntier = std::int32_t[NB_ANNEES_SLOTS];
using SerieAnnuelleTexte = std::string[NB_ANNEES_SLOTS];
using MatriceSousTraitance = float[NB_PARTIES_MAX][NB_PARTIES_MAX][NB_ANNEES_SLOTS];
using TableauExceptionnel = float[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS][NB_EXCEPTIONNELS];
using TableauExceptionnelTexte = std::string[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS][NB_EXCEPTIONNELS];
using TexteEntrepriseAnnee = std::string[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS];
using CourbeProduits = float[NB_PRODUITS_MAX][NB_ANNEES_SLOTS];     // slot 0 of each row unused
using CourbeDemande = float[NB_PRODUITS_MAX + 1][NB_ANNEES_SLOTS];  // the file carries a 4th row
using MachinesParAge = float[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS][NB_AGES_MACHINE];
using OuvriersParAnciennete = std::int32_t[NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS][NB_ANCIENNETES];
using TotauxParPartie = float[NB_PARTIES_MAX][NB_ANNEES_SLOTS];
using ParEntreprise = float[NB_ENTREPRISES_MAX];
using ParAgeMachine = float[5];  // ages 0..4
using ParAnciennete = float[NB_ANCIENNETES];
using TexteParEntreprise = std::string[NB_ENTREPRISES_MAX];
using CouleurParEntreprise = Couleur[NB_ENTREPRISES_MAX];
using StyleParEntreprise = std::uint8_t[NB_ENTREPRISES_MAX];

// Element positions promised by the table layout (firm major, last index fastest).
static_assert(sizeof(TableauEntrepriseAnnee) == 10 * 11 * sizeof(float));
static_assert(sizeof(MatriceSousTraitance) == 11 * 11 * 11 * sizeof(float));
static_assert(sizeof(MachinesParAge) == 10 * 11 * 6 * sizeof(float));
static_assert(sizeof(OuvriersParAnciennete) == 10 * 11 * 11 * sizeof(std::int32_t));

// What each text of the game holds, in characters (code points, whatever their bytes in UTF-8).
// The windows that edit a text limit their field to it, the loader cuts a longer text to it, and
// the writer never writes more, so that a saved game always reads back as it was written.
constexpr std::size_t CAPACITE_NOM_ENTREPRISE = 99;    // NomEntreprise
constexpr std::size_t CAPACITE_INFO_ENTREPRISE = 499;  // InfoEntreprise
constexpr std::size_t CAPACITE_NOM_PRODUIT = 19;       // NomProduitA, NomProduitB, NomProduitC
// RapportNomInvestissementRD, RapportNomDesChercheurs, NomSalarie
constexpr std::size_t CAPACITE_LIBELLE_RAPPORT = 25;
// Every other text: one line of a game file. The descriptions of the exceptional charges,
// incomes and resources, the comment of a firm's year (COMMENTAIRE_PONCTUEL), the economic
// outlook of each year (conjoncture), the game's scenario and descriptions, and the titles of
// the ranking profiles.
constexpr std::size_t CAPACITE_TEXTE_LIBRE = 999;

}  // namespace tn

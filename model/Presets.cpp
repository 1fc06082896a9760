/*
 * Holds the constant tables that set up a new game and picks among them by edition and variant.
 * ChoisirPresets gathers a game's curves and coefficients in one ChoixPresets, whose demand
 * pointer refers to a table here and owns nothing. Parameters take a second path: the sets of
 * EcartsDesEditions are read in order, Concerne tells which ones apply, and a set names its
 * economy column in LignesEconomie and its wording for TextesConjoncture. Order matters there,
 * since a later set writes over an earlier one. The tables are constants with static storage, so
 * the references, pointers and spans handed out stay valid for the whole run.
 */
#include "model/Presets.h"

#include <limits>

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A curve row from its values of years 1 to 10; year index 0 is never used.
constexpr LigneAnnuelle L(float a1, float a2, float a3, float a4, float a5, float a6, float a7, float a8,
                          float a9, float a10) {
  // The leading 0 fills slot 0, so a row can be indexed directly by its year: the third argument
  // lands in slot 3. The list has eleven values, so the row type needs at least eleven slots to
  // compile, and slots beyond them would be 0.
  return {0.f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10};
}

// Tables laid out one product a line, as they read.
// clang-format off
constexpr LigneAnnuelle kZero = L(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

// In every year the four weights of a product add up to 1.
constexpr PresetPrixEtPonderations kStandard = {
    {{L(15, 12, 11, 10, 10, 10, 10, 10, 10, 10),
      L(16, 15, 14, 13, 13, 13, 12, 12, 12, 11),
      L(17, 16, 16, 15, 15, 15, 14, 14, 13, 12)}},
    {{L(0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.4f, 0.4f, 0.4f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.2f, 0.3f)}},
    {{L(0.3f, 0.3f, 0.3f, 0.3f, 0.35f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f),
      L(0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.4f, 0.4f, 0.4f),
      L(0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.4f, 0.4f)}},
    {{L(0.5f, 0.4f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f),
      L(0.5f, 0.5f, 0.5f, 0.4f, 0.3f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f),
      L(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4f, 0.35f, 0.2f, 0.1f, 0.1f)}},
    {{L(0.1f, 0.2f, 0.3f, 0.3f, 0.25f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f),
      L(0.1f, 0.1f, 0.1f, 0.2f, 0.25f, 0.3f, 0.3f, 0.2f, 0.2f, 0.1f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.2f)}},
};

// The three products peak one after another: A at 3 in years 3 and 4, B at 3 in years 6 and 7,
// while C is still climbing to 4 in year 10. Editions 1 and 3 and the standard variant of edition
// 5 use these curves.
constexpr CourbeParProduit kDemandeStandard = {{
    L(1, 2, 3, 3, 2.5f, 2, 1, 1, 1, 1),
    L(0.1f, 0.2f, 0.3f, 1, 2, 3, 3, 2, 1.5f, 1),
    L(0.1f, 0.2f, 0.3f, 0.3f, 0.3f, 1, 2, 3, 3.5f, 4),
}};

// These are not the standard preset's prices: product A starts at 14 here against 15 there, and
// falls to 8 instead of 10. ChoisirPresets never refers to this table; it is reached through
// PrixTheoriquesIntegres.
constexpr CourbeParProduit kPrixIntegres = {{
    L(14, 10, 9, 9, 9, 8, 8, 8, 8, 8),
    L(14, 14, 14, 14, 11, 10, 9, 9, 8, 8),
    L(14, 14, 14, 14, 14, 14, 11, 10, 9, 9),
}};

// Only product A has any demand. In edition 7, AnneeDuPreset reads years 7 and 8 as year 6, so A
// stays at 4 where the row says 3 and 2, then drops straight to 1 in year 9.
constexpr CourbeParProduit kDemandeEditions6et7 = {{
    L(1, 2, 3, 4, 4, 4, 3, 2, 1, 1),
    kZero,
    kZero,
}};

// The weights of the four presets below keep the shape of the standard preset (communication
// from 0.5 falling over the years, rigidity rising) within each scenario's own ranges; their sums
// stay between 0.7 and 1.1.

// Variant 1: rigidity 0.05 to 0.25, price 0.25 to 0.4, communication 0.15 to 0.5, quality 0.1 to 0.2.
constexpr PresetPrixEtPonderations kVariante1 = {
    {{L(110, 100, 90, 80, 77, 75, 74, 73, 72, 70),
      L(120, 120, 120, 120, 110, 100, 90, 80, 78, 75),
      L(210, 210, 208, 200, 195, 190, 185, 180, 170, 160)}},
    {{L(0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f, 0.25f, 0.25f),
      L(0.05f, 0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f, 0.25f),
      L(0.05f, 0.05f, 0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f)}},
    {{L(0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.35f, 0.35f, 0.4f, 0.4f, 0.4f),
      L(0.25f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.35f, 0.35f, 0.4f, 0.4f),
      L(0.25f, 0.25f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.35f, 0.35f, 0.4f)}},
    {{L(0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.2f, 0.15f, 0.15f),
      L(0.5f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.2f, 0.15f),
      L(0.5f, 0.5f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.2f)}},
    {{L(0.1f, 0.15f, 0.15f, 0.2f, 0.2f, 0.2f, 0.2f, 0.15f, 0.15f, 0.15f),
      L(0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f, 0.2f, 0.2f, 0.15f, 0.15f),
      L(0.1f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f, 0.2f, 0.2f, 0.15f)}},
};

// A peaks at 8 in year 5 and hardly falls afterwards. B is still behind in year 6 (7.5 against
// 7.75) and passes A in year 7 (8 against 7.25), while C only reaches 6 in year 10.
constexpr CourbeParProduit kDemandeVariante1 = {{
    L(3, 4.75f, 6, 7, 8, 7.75f, 7.25f, 7, 6.97f, 6.92f),
    L(0.1f, 0.2f, 1, 3, 6, 7.5f, 8, 8, 8, 8),
    L(0.1f, 0.2f, 0.3f, 0.5f, 1, 2, 3, 4, 5, 6),
}};

// Variant 2: rigidity 0.09 to 0.32, price 0.15 every year, communication 0.3 to 0.5, quality
// 0.1 to 0.3.
constexpr PresetPrixEtPonderations kVariante2 = {
    {{L(100, 100, 100, 90, 80, 80, 80, 80, 80, 80),
      L(120, 120, 120, 120, 120, 115, 110, 105, 100, 100),
      L(110, 110, 110, 100, 100, 100, 100, 95, 90, 90)}},
    {{L(0.09f, 0.1f, 0.12f, 0.15f, 0.18f, 0.21f, 0.24f, 0.27f, 0.3f, 0.32f),
      L(0.09f, 0.09f, 0.1f, 0.12f, 0.15f, 0.18f, 0.21f, 0.24f, 0.27f, 0.3f),
      L(0.09f, 0.09f, 0.09f, 0.1f, 0.12f, 0.15f, 0.18f, 0.21f, 0.24f, 0.27f)}},
    {{L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f),
      L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f),
      L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f)}},
    {{L(0.5f, 0.48f, 0.45f, 0.42f, 0.4f, 0.38f, 0.35f, 0.33f, 0.3f, 0.3f),
      L(0.5f, 0.5f, 0.48f, 0.45f, 0.42f, 0.4f, 0.38f, 0.35f, 0.33f, 0.3f),
      L(0.5f, 0.5f, 0.5f, 0.48f, 0.45f, 0.42f, 0.4f, 0.38f, 0.35f, 0.33f)}},
    {{L(0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.25f, 0.25f),
      L(0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.25f),
      L(0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f)}},
};

// B draws level with A at 2.5 in year 6 and passes it in year 7. C stays at 0.5 or less until year
// 5, then overtakes both in year 8 with 3 against 2.7 for B and 2 for A.
constexpr CourbeParProduit kDemandeVariante2 = {{
    L(1, 2, 3, 3, 3, 2.5f, 2.2f, 2, 2, 2),
    L(0.1f, 0.2f, 0.5f, 1, 2, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f),
    L(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1, 2, 3, 3.5f, 3.5f),
}};

// Edition 8 (two products in play): rigidity 0.1 to 0.32, price 0.1 to 0.35, communication 0.1
// to 0.5, quality 0.2 to 0.4.
constexpr PresetPrixEtPonderations kEdition8 = {
    {{L(400, 360, 330, 300, 280, 250, 250, 250, 250, 250),
      L(400, 400, 400, 400, 400, 350, 300, 280, 280, 280),
      kZero}},
    {{L(0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f, 0.28f, 0.3f, 0.32f),
      L(0.1f, 0.1f, 0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f, 0.28f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f)}},
    {{L(0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.35f, 0.35f, 0.35f),
      L(0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f)}},
    {{L(0.5f, 0.45f, 0.4f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f),
      L(0.5f, 0.5f, 0.5f, 0.45f, 0.4f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f),
      L(0.5f, 0.5f, 0.5f, 0.5f, 0.45f, 0.4f, 0.3f, 0.25f, 0.2f, 0.15f)}},
    {{L(0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.3f, 0.25f, 0.25f, 0.25f),
      L(0.2f, 0.2f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.35f, 0.4f),
      L(0.2f, 0.2f, 0.2f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f, 0.3f, 0.3f)}},
};

// B has no demand at all before year 5 and passes A in year 6, with 3 against 2.5. C is 0 in every
// year, as its theoretical price is, although the preset still carries weights for it.
constexpr CourbeParProduit kDemandeEdition8 = {{
    L(2, 2.5f, 3, 3, 2.75f, 2.5f, 2.25f, 2, 1, 1),
    L(0, 0, 0, 0, 1.5f, 3, 3.25f, 3.5f, 3.5f, 3.5f),
    kZero,
}};

// Edition 9 (two products in play): rigidity 0.1 to 0.32, price 0.15 every year, communication
// 0.1 to 0.5, quality 0.1 to 0.3.
constexpr PresetPrixEtPonderations kEdition9 = {
    {{L(100, 100, 100, 90, 80, 80, 80, 80, 80, 80),
      L(105, 105, 105, 105, 100, 90, 90, 90, 90, 90),
      kZero}},
    {{L(0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f, 0.28f, 0.3f, 0.32f),
      L(0.1f, 0.1f, 0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f, 0.28f),
      L(0.1f, 0.1f, 0.1f, 0.1f, 0.12f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f)}},
    {{L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f),
      L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f),
      L(0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f)}},
    {{L(0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f),
      L(0.5f, 0.5f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f),
      L(0.5f, 0.5f, 0.5f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f)}},
    {{L(0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.3f, 0.3f, 0.25f, 0.25f),
      L(0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.3f, 0.3f, 0.25f),
      L(0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.3f, 0.3f)}},
};

// B overtakes A in year 8, with 3 against 2.7. C has neither demand nor price in this edition;
// only its weights are filled in.
constexpr CourbeParProduit kDemandeEdition9 = {{
    L(1.5f, 2.25f, 2.75f, 3, 3, 2.9f, 2.8f, 2.7f, 2, 2),
    L(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1, 2, 3, 3.5f, 3.5f),
    kZero,
}};

// Experience coefficient by seniority class 0 to 10.
constexpr std::array<float, NB_ANCIENNETES> kExperienceStandard = {
    0.8f, 0.95f, 1.f, 1.05f, 1.1f, 1.15f, 1.2f, 1.24f, 1.27f, 1.29f, 1.3f};
// Full output comes one class earlier than in the standard row, then stays at 1 up to class 4 and
// grows by 0.02 a class to 1.12. All variants of edition 5 share this row.
constexpr std::array<float, NB_ANCIENNETES> kExperienceEdition5 = {
    0.8f, 1.f, 1.f, 1.f, 1.f, 1.02f, 1.04f, 1.06f, 1.08f, 1.1f, 1.12f};
constexpr std::array<float, NB_ANCIENNETES> kExperienceEdition9 = {
    1.f, 1.f, 1.f, 1.01f, 1.02f, 1.05f, 1.07f, 1.09f, 1.11f, 1.12f, 1.14f};
// With 1 in every class, seniority makes no difference to the coefficient. Editions 6, 7 and 8
// take this row.
constexpr std::array<float, NB_ANCIENNETES> kExperienceUniforme = {
    1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};

// Machine yield by age 0 to 4.
constexpr std::array<float, 5> kContrendEdition1 = {0.8f, 1.f, 1.f, 0.97f, 0.95f};
// It differs from the edition 1 row only at ages 3 and 4. ChoisirPresets also uses it as the
// starting value for every edition, so an edition without a case of its own ends up with it.
constexpr std::array<float, 5> kContrendEdition3 = {0.8f, 1.f, 1.f, 0.9f, 0.8f};
// Variants 1 and 2 of edition 5 take this row; its other variants take the edition 1 row.
constexpr std::array<float, 5> kContrendVariantes = {0.8f, 1.f, 1.f, 0.95f, 0.9f};
// Age has no effect on the yield in editions 6 to 9, new machines included, where the other rows
// give 0.8 at age 0.
constexpr std::array<float, 5> kContrendUniforme = {1.f, 1.f, 1.f, 1.f, 1.f};

// The economies, columns: variant 1, variant 2, edition 8, edition 9.
constexpr float kGarde = std::numeric_limits<float>::quiet_NaN();
// The four values must stay in the order of the ColonneEconomie enumerators, which index them. A
// cell holding kGarde has to be tested with std::isnan, because NaN compares unequal even to
// itself. For example, edition 9 gives no PrixEtude: with variant 1, whose column is applied
// earlier, the 1000 set there remains. The integers convert to float without a narrowing error
// only because they are constants that float holds exactly, as 10000000 is; a large value that had
// to be rounded would not compile.
constexpr LigneEconomie kEconomies[] = {
    {"salaireMin",                        {   10,     80,      160,      80}},
    {"MULTIPLICATEURDEMANDE",             {  100,   1000,     1000,    1000}},
    {"CFixeAdministration",               { 1000,   5000,    30000,    5000}},
    {"PrixEtude",                         { 1000,   5000,    30000,  kGarde}},
    {"QMAXSIM",                           { 1000,   2500,     3000,    2500}},
    {"QMAXSOP",                           { 2000,   5000,    10000,    5000}},
    {"RENDSIM",                           {   70,     50,       30,      50}},
    {"RENDSOP",                           {  100,     60,       60,      60}},
    {"PRIXSIM",                           {25000,  50000,   300000,   50000}},
    {"PRIXSOP",                           {50000, 100000,   900000,   10000}},
    {"RECHPRODB",                         {20000,  80000,   200000,  100000}},
    {"RECHPRODC",                         {50000,  70000, 10000000, 1000000}},
    {"CAPITAL_INITIAL",                   {30000, 100000,   300000,  100000}},
    {"RATIODEREVENTE",                    { 0.8f,   0.9f,        1,       1}},
    {"VALSTOCKAGEA",                      {   60,     40,      100,      40}},
    {"VALSTOCKAGEB",                      {   70,     50,      150,      50}},
    {"VALSTOCKAGEC",                      {  100,     40,        0,       0}},
    {"MATIEREPREMIERECONSOMMEEPARLOTDEA", {   10,     10,       50,      10}},
    {"MATIEREPREMIERECONSOMMEEPARLOTDEB", {   15,     15,      100,      15}},
    {"MATIEREPREMIERECONSOMMEEPARLOTDEC", {   30,     10,        0,      10}},
    {"PARTDEPUBTHEORIQUEDANSLEPV",        { 0.1f,   0.2f,    0.05f,    0.2f}},
    {"COEFCOUTDESTOCKAGE",                { 0.1f,   0.2f,     0.1f,    0.2f}},
    {"TAUXDINTERET",                      { 0.1f,   0.1f,    0.05f,   0.05f}},
    {"CFixeProdA",                        { 2000,   8000,    50000,    4000}},
    {"CFixeDistribA",                     { 1000,   5000,    30000,    5000}},
    {"CFixeProdB",                        { 5000,  12000,    50000,    8000}},
    {"CFixeDistribB",                     { 1000,   5000,    30000,    5000}},
    {"CFixeProdC",                        {10000,  12000,    90000,    8000}},
    {"CFixeDistribC",                     { 1000,   5000,    30000,    5000}},
};

// The delta sets below keep the address of these name constants, so each must remain an object
// with static storage.
constexpr NomsProduits kNomsVariante1 = {"A Savon Bio", "B  Liq. Vaiss", "C Veraruv"};
constexpr NomsProduits kNomsVariante2 = {"Sac souple A", "Valise B", "Sac rigide C"};
// The dash goes with the zero price and zero demand of product C in this edition.
constexpr NomsProduits kNomsEdition8 = {"Scooter A", "Scooter B", "-"};
constexpr NomsProduits kNomsEdition9 = {"Sac de voyage A", "Valise B", "Projet futur"};

// Years 1 to 9.
constexpr std::array<const char*, 9> kConjonctureStandard = {
    "La demande de produits A est en pleine croissance.",
    "La demande de produits A est en pleine croissance.",
    "Les consommateurs sont intéressés par du produit B.",
    "L'inflation est relativement élevée, et les salariés demandent des hausses de salaire.",
    "Les consommateurs sont curieux des produits C.",
    "Le produit A semble être en déclin.",
    "L'inflation semble s'être stabilisée.",
    "Le produit C est en pleine croissance.",
    "Le produit B semble être en déclin.",
};

// Years 6 and 7 share this one text, so an edit here changes both.
constexpr const char* kScootersAnnees6et7 =
    "Les ventes de scooters A devraient légèrement baisser. Les ventes de scooters B devraient "
    "légèrement augmenter.";
// Years 8 and 9 share this text in the same way.
constexpr const char* kScootersAnnees8et9 =
    "Les ventes de scooters A devraient rester stables. Les ventes de scooters B devraient rester "
    "stables.";
// Entry 0 is year 1. The texts look ahead to the following year's demand: the year 5 text says
// that B could pass A, and in kDemandeEdition8 that happens in year 6. A change to that curve
// therefore calls for a look at these sentences.
constexpr std::array<const char*, 9> kConjonctureEdition8 = {
    "Les ventes de scooters A devraient augmenter légèrement.",
    "Les ventes de scooters A devraient augmenter légèrement.",
    "Les ventes de scooters A devraient se stabiliser. Les consommateurs commencent à "
    "s'intéresser aux scooters B (modèles à trois roues) qui ne sont encore que des prototypes.",
    "Les ventes de scooters A devraient légèrement baisser. Les ventes de scooters B pourraient "
    "être sensiblement égales aux ventes de scooters A de la première année.",
    "Les ventes de scooters B pourraient dépasser les ventes de scooters A.",
    kScootersAnnees6et7,
    kScootersAnnees6et7,
    kScootersAnnees8et9,
    kScootersAnnees8et9,
};

// The decline of travel bags is announced from year 6, the first year in which A's demand falls in
// kDemandeEdition9, from 3 to 2.9. The growth of B is announced from year 8, when it passes A.
constexpr std::array<const char*, 9> kConjonctureEdition9 = {
    "La demande de Sacs de voyage est en pleine croissance.",
    "La demande de Sacs de voyage est en pleine croissance.",
    "La demande de Sacs de voyage est en pleine croissance.",
    "Les consommateurs sont intéressés par les valises.",
    "Les consommateurs sont intéressés par les valises.",
    "Le produit Sacs de voyage semble être en déclin.",
    "Le produit Sacs de voyage semble être en déclin.",
    "La demande de Valises est en pleine croissance.",
    "La demande de Valises est en pleine croissance.",
};

// What each edition changes after the values every new game starts from, in the order applied.
constexpr Ecart kEcartsEdition1[] = {
    {"RapportRHClimatSocialDetaille", 0},
    {"RapportSupprimerReclamationsOuvriers", 0},
    {"afficherSatisfactionDetailleeActionnaires", 1},
    {"determinationDividendesParDirigeants", 1},
    {"RapportInvestissementMaxRD", 1},
    {"RapportAfficherDecouvertAutorise", 1},
    {"RapportAfficherSIG", 0},
    {"RapportToujoursAfficherSIG", 0},
    {"RapportPartsMarche", 0},
    {"autorisePlacementTresorerie", 1},
    {"autoriseEmpruntAnnuel", 1},
};
// The same settings as edition 1 except that RapportAfficherSIG is on, plus the two etudes_
// entries. The sets for editions 1 and 3 are independent, so a setting meant for both has to be
// written in both.
constexpr Ecart kEcartsEdition3[] = {
    {"RapportRHClimatSocialDetaille", 0},
    {"RapportSupprimerReclamationsOuvriers", 0},
    {"afficherSatisfactionDetailleeActionnaires", 1},
    {"determinationDividendesParDirigeants", 1},
    {"RapportInvestissementMaxRD", 1},
    {"RapportAfficherDecouvertAutorise", 1},
    {"RapportAfficherSIG", 1},
    {"RapportToujoursAfficherSIG", 0},
    {"RapportPartsMarche", 0},
    {"autorisePlacementTresorerie", 1},
    {"autoriseEmpruntAnnuel", 1},
    {"etudes_vente", 1},
    {"etudes_motivation", 1},
};
// The school and scenario editions 5 to 9: simpler reports and simple interest.
constexpr Ecart kEcartsEditions5a9[] = {
    {"NombreAnnees", 8},
    {"RapportRHClimatSocialDetaille", 0},
    {"RapportSupprimerReclamationsOuvriers", 1},
    {"afficherSatisfactionDetailleeActionnaires", 0},
    {"RapportInvestissementMaxRD", 0},
    {"RapportAfficherDecouvertAutorise", 0},
    {"RapportAfficherSIG", 0},
    {"RapportToujoursAfficherSIG", 0},
    {"RapportPartsMarche", 0},
    {"calculInteretsSimplifies", 1},
    {"etudes_vente", 1},
    {"etudes_motivation", 0},
};
// Applied after the common set of editions 5 to 9, so the 8 years given there become 6. Edition 7
// keeps the 8 years, which is where its flat years 7 and 8 come into play. The interest rate is
// written as a float literal so that it is the very value the economy columns hold.
constexpr Ecart kEcartsEdition6[] = {
    {"NombreAnnees", 6},
    {"TAUXDINTERET", 0.05f},
    {"RapportAfficherScientifique", 0},
};
// Edition 5's luxury scenario is played over ten years.
constexpr Ecart kEcartsEdition5Variante2[] = {
    {"NombreAnnees", 10},
};
// Turns back on two reports that the common set of editions 5 to 9 has just turned off. It
// concerns only games whose variant is neither 1 nor 2.
constexpr Ecart kEcartsVarianteStandard[] = {
    {"PrimeDeLicenciement", 3},
    {"RapportInvestissementMaxRD", 1},
    {"RapportAfficherDecouvertAutorise", 1},
};
// Comes last for edition 8, so PrimeDeLicenciement ends at 4 even where the standard variant set
// 3, and etudes_vente goes back from 1 to 0. The two report flags are repeated because games of
// variants 1 and 2 skip the standard variant's set and would otherwise keep them at 0.
constexpr Ecart kEcartsEdition8[] = {
    {"PrimeDeLicenciement", 4},
    {"RapportInvestissementMaxRD", 1},
    {"RapportAfficherDecouvertAutorise", 1},
    {"etudes_vente", 0},
    {"PondSatisfActionnairesResMoyen", 2},
    {"PondSatisfActionnairesVariationResultat", 2},
};
// Beyond the entries shared with edition 8, this reverses two choices of the common set:
// RapportSupprimerReclamationsOuvriers returns to 0 and afficherSatisfactionDetailleeActionnaires
// to 1. MontantRDMaxAnnuel is set by no other set here.
constexpr Ecart kEcartsEdition9[] = {
    {"PrimeDeLicenciement", 4},
    {"MontantRDMaxAnnuel", 50000},
    {"RapportSupprimerReclamationsOuvriers", 0},
    {"RapportInvestissementMaxRD", 1},
    {"RapportAfficherDecouvertAutorise", 1},
    {"afficherSatisfactionDetailleeActionnaires", 1},
    {"etudes_vente", 0},
    {"PondSatisfActionnairesResMoyen", 2},
    {"PondSatisfActionnairesVariationResultat", 2},
};

using V = Variantes;
using C = ColonneEconomie;
// The order of the rows is part of the data: general sets come first, then variants, then editions
// 8 and 9. An edition 8 game of variant 1 matches three rows: the common set, the variant 1 row
// with a CAPITAL_INITIAL of 30000, and the edition 8 row, which replaces it by 300000. Moving the
// edition 8 row up would leave 30000. Likewise edition 5 gets 8 years from the common set and, for
// variant 2, 10 from its later row. An empty list, null names or an empty optional mean that the
// row leaves that item alone.
const EcartsEdition kEcartsDesEditions[] = {
    {1, 1, V::Toutes, std::nullopt, kEcartsEdition1, nullptr, std::nullopt},
    {3, 3, V::Toutes, std::nullopt, kEcartsEdition3, nullptr, std::nullopt},
    {5, 9, V::Toutes, std::nullopt, kEcartsEditions5a9, nullptr, std::nullopt},
    {6, 6, V::Toutes, std::nullopt, kEcartsEdition6, nullptr, std::nullopt},
    {5, 9, V::Variante1, C::Variante1, {}, &kNomsVariante1, std::nullopt},
    {5, 9, V::Variante2, C::Variante2, {}, &kNomsVariante2, std::nullopt},
    {5, 5, V::Variante2, std::nullopt, kEcartsEdition5Variante2, nullptr, std::nullopt},
    {5, 9, V::Autres, std::nullopt, kEcartsVarianteStandard, nullptr, Conjoncture::Standard},
    {8, 8, V::Toutes, C::Edition8, kEcartsEdition8, &kNomsEdition8, Conjoncture::Edition8},
    {9, 9, V::Toutes, C::Edition9, kEcartsEdition9, &kNomsEdition9, Conjoncture::Edition9},
};

// clang-format on

void CopierLigne(ParAnciennete& cible, const std::array<float, NB_ANCIENNETES>& source) {
  // Copies element by element, so the target needs nothing more than indexing and its type may
  // differ from the table's.
  for (int k = 0; k < NB_ANCIENNETES; ++k) cible[k] = source[k];
}

// The two source types differ in length, so passing a seniority table for machine ages, or the
// reverse, does not compile. The 5 must match the length of the kContrend tables.
void CopierLigne(ParAgeMachine& cible, const std::array<float, 5>& source) {
  for (int k = 0; k < 5; ++k) cible[k] = source[k];
}

}  // namespace TN_FICHIER
}  // namespace

// Returns a reference to the table itself, never a copy. The switch has no default label, so a
// compiler that warns about unhandled enumerators can point out a new preset missing here; at run
// time it would get the standard table.
const PresetPrixEtPonderations& PrixEtPonderationsDuPreset(PresetCourbes preset) {
  switch (preset) {
    case PresetCourbes::Variante1:
      return TN_FICHIER::kVariante1;
    case PresetCourbes::Variante2:
      return TN_FICHIER::kVariante2;
    case PresetCourbes::Edition8:
      return TN_FICHIER::kEdition8;
    case PresetCourbes::Edition9:
      return TN_FICHIER::kEdition9;
    case PresetCourbes::Standard:
      break;
  }
  return TN_FICHIER::kStandard;
}

// The curve belonging to a preset is not always the one a game uses. Editions 6 and 7 pair the
// standard prices and weights with their own demand, giving A 4 in year 4 instead of 3, so code
// that holds a ChoixPresets should read its `demande` pointer.
const CourbeParProduit& DemandeDuPreset(PresetCourbes preset) {
  switch (preset) {
    case PresetCourbes::Variante1:
      return TN_FICHIER::kDemandeVariante1;
    case PresetCourbes::Variante2:
      return TN_FICHIER::kDemandeVariante2;
    case PresetCourbes::Edition8:
      return TN_FICHIER::kDemandeEdition8;
    case PresetCourbes::Edition9:
      return TN_FICHIER::kDemandeEdition9;
    case PresetCourbes::Standard:
      break;
  }
  return TN_FICHIER::kDemandeStandard;
}

const CourbeParProduit& DemandeEditions6et7() {
  return TN_FICHIER::kDemandeEditions6et7;
}

const CourbeParProduit& PrixTheoriquesIntegres() {
  return TN_FICHIER::kPrixIntegres;
}

// Fills in the defaults first, and each case then overwrites only what its edition changes.
// Whatever a case leaves out is therefore a deliberate default to check when adding an edition:
// standard demand and experience, an expected rise of 0.05, the edition 3 yields and no price
// preset. `variante` matters for edition 5 alone.
ChoixPresets ChoisirPresets(int edition, int variante) {
  ChoixPresets c;
  c.demande = &TN_FICHIER::kDemandeStandard;
  TN_FICHIER::CopierLigne(c.experienceOuvrier, TN_FICHIER::kExperienceStandard);
  c.hausseSalaireEsperee = 0.05f;
  TN_FICHIER::CopierLigne(c.contrend, TN_FICHIER::kContrendEdition3);
  switch (edition) {
    // Demand, experience and the expected rise stay at the defaults; only the yields at ages 3 and
    // 4 change, to 0.97 and 0.95.
    case 1:
      c.prixEtPonderations = PresetCourbes::Standard;
      TN_FICHIER::CopierLigne(c.contrend, TN_FICHIER::kContrendEdition1);
      break;
    // The variant selects prices, weights, demand and yields together, and any value other than 1
    // or 2 means the standard preset. Variant 2, for instance, takes the Variante2 curves and a
    // yield of 0.95 at age 3, while the standard one takes 0.97.
    case 5: {
      PresetCourbes preset = PresetCourbes::Standard;
      if (variante == 1) preset = PresetCourbes::Variante1;
      if (variante == 2) preset = PresetCourbes::Variante2;
      c.prixEtPonderations = preset;
      c.demande = &DemandeDuPreset(preset);
      TN_FICHIER::CopierLigne(c.experienceOuvrier, TN_FICHIER::kExperienceEdition5);
      c.hausseSalaireEsperee = 0.f;
      TN_FICHIER::CopierLigne(c.contrend, preset == PresetCourbes::Standard ? TN_FICHIER::kContrendEdition1
                                                                            : TN_FICHIER::kContrendVariantes);
      break;
    }
    // The two editions differ only by the flat-years flag. The expected rise is not touched, so it
    // stays at 0.05, whereas editions 5, 8 and 9 set it to 0.
    case 6:
    case 7:
      c.prixEtPonderations = PresetCourbes::Standard;
      c.demande = &TN_FICHIER::kDemandeEditions6et7;
      c.annees7et8CommeAnnee6 = edition == 7;
      TN_FICHIER::CopierLigne(c.experienceOuvrier, TN_FICHIER::kExperienceUniforme);
      TN_FICHIER::CopierLigne(c.contrend, TN_FICHIER::kContrendUniforme);
      break;
    case 8:
      c.prixEtPonderations = PresetCourbes::Edition8;
      c.demande = &TN_FICHIER::kDemandeEdition8;
      TN_FICHIER::CopierLigne(c.experienceOuvrier, TN_FICHIER::kExperienceUniforme);
      c.hausseSalaireEsperee = 0.f;
      TN_FICHIER::CopierLigne(c.contrend, TN_FICHIER::kContrendUniforme);
      break;
    case 9:
      c.prixEtPonderations = PresetCourbes::Edition9;
      c.demande = &TN_FICHIER::kDemandeEdition9;
      TN_FICHIER::CopierLigne(c.experienceOuvrier, TN_FICHIER::kExperienceEdition9);
      c.hausseSalaireEsperee = 0.f;
      TN_FICHIER::CopierLigne(c.contrend, TN_FICHIER::kContrendUniforme);
      break;
    default:  // edition 3 and any code outside the table: no curve preset
      break;
  }
  return c;
}

// Only years 7 and 8 are redirected; year 9 and later read their own slot again. The year is not
// range-checked, so `a` must already be a valid slot. With the flag set, the standard price of B
// in year 7 is read from year 6 and is 13 instead of 12.
int AnneeDuPreset(const ChoixPresets& choix, int a) {
  if (choix.annees7et8CommeAnnee6 && (a == 7 || a == 8)) return 6;
  return a;
}

std::span<const LigneEconomie> LignesEconomie() {
  return TN_FICHIER::kEconomies;
}

std::span<const EcartsEdition> EcartsDesEditions() {
  return TN_FICHIER::kEcartsDesEditions;
}

// Both edition bounds are inclusive. Autres is the complement of variants 1 and 2, so 0 or 3 falls
// there, and each edition from 5 to 9 matches exactly one of the three variant-specific economy or
// standard rows. Editions 2 and 4 match no row at all.
bool Concerne(const EcartsEdition& ecarts, int edition, int variante) {
  if (edition < ecarts.editionMin || edition > ecarts.editionMax) return false;
  switch (ecarts.variantes) {
    case Variantes::Variante1:
      return variante == 1;
    case Variantes::Variante2:
      return variante == 2;
    case Variantes::Autres:
      return variante != 1 && variante != 2;
    case Variantes::Toutes:
      break;
  }
  return true;
}

// The array starts at index 0 for year 1, so the text of year a is at a -
// PREMIERE_ANNEE_CONJONCTURE.
const std::array<const char*, 9>& TextesConjoncture(Conjoncture jeu) {
  switch (jeu) {
    case Conjoncture::Edition8:
      return TN_FICHIER::kConjonctureEdition8;
    case Conjoncture::Edition9:
      return TN_FICHIER::kConjonctureEdition9;
    case Conjoncture::Standard:
      break;
  }
  return TN_FICHIER::kConjonctureStandard;
}

}  // namespace tn

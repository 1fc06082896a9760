/*
 * Checks the preset tables as data, without running a game year. One group of tests walks the
 * curves by product and year: index 0 must stay zero, and from year 1 the weights must keep to
 * their sums, ranges and trends. The other group follows an edition and a variant to the curves
 * they select and the sets of deltas that concern them, and looks each delta up in the parameter
 * table. No test writes to the tables, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "model/Arithmetic.h"
#include "model/Presets.h"

#include <cmath>
#include <string>

#include "model/ParametresJeu.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A preset left out of this list escapes the check of year 0, so a new one has to be added here as
// well.
constexpr PresetCourbes kTousLesPresets[] = {PresetCourbes::Standard, PresetCourbes::Variante1,
                                             PresetCourbes::Variante2, PresetCourbes::Edition8,
                                             PresetCourbes::Edition9};

// Each weight is promoted by X before the addition, so the sum carries the rounding of the stored
// floats but no further float rounding between the terms.
long double SommePoids(const PresetPrixEtPonderations& c, int p, int a) {
  return X(c.rigidite[p][a]) + X(c.prix[p][a]) + X(c.communication[p][a]) + X(c.qualite[p][a]);
}

TEST(Presets, YearIndexZeroIsNeverUsed) {
  for (PresetCourbes preset : kTousLesPresets) {
    const PresetPrixEtPonderations& c = PrixEtPonderationsDuPreset(preset);
    for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
      SCOPED_TRACE(testing::Message() << "preset " << static_cast<int>(preset) << " product " << p);
      EXPECT_EQ(c.prixTheoriques[p][0], 0.f);
      EXPECT_EQ(SommePoids(c, p, 0), 0.L);
      EXPECT_EQ(DemandeDuPreset(preset)[p][0], 0.f);
      EXPECT_EQ(DemandeEditions6et7()[p][0], 0.f);
      EXPECT_EQ(PrixTheoriquesIntegres()[p][0], 0.f);
    }
  }
}

// The weights are decimal fractions that a float holds only approximately, hence the tolerance of
// 1e-6 instead of an exact 1.
TEST(Presets, StandardWeightsOfAProductAddUpToOneEveryYear) {
  const PresetPrixEtPonderations& c = PrixEtPonderationsDuPreset(PresetCourbes::Standard);
  for (int p = 0; p < NB_PRODUITS_MAX; ++p)
    for (int a = 1; a < NB_ANNEES_SLOTS; ++a)
      EXPECT_NEAR(static_cast<double>(SommePoids(c, p, a)), 1.0, 1e-6) << p << " " << a;
}

// The scenarios whose weights are chosen within ranges: each weight stays in its range, the four
// add up to between 0.7 and 1.1, communication starts at 0.5 and falls while rigidity rises.
TEST(Presets, ScenarioWeightsStayWithinTheirRangesAndKeepTheStandardShape) {
  // Both ends are allowed. Equal ends, as in {0.15f, 0.15f}, require that exact float in every
  // year.
  struct Bornes {
    float min, max;
  };
  struct Cas {
    PresetCourbes preset;
    Bornes rigidite, prix, communication, qualite;
  };
  const Cas cas[] = {
      {PresetCourbes::Variante1, {0.05f, 0.25f}, {0.25f, 0.4f}, {0.15f, 0.5f}, {0.1f, 0.2f}},
      {PresetCourbes::Variante2, {0.09f, 0.32f}, {0.15f, 0.15f}, {0.3f, 0.5f}, {0.1f, 0.3f}},
      {PresetCourbes::Edition8, {0.1f, 0.32f}, {0.1f, 0.35f}, {0.1f, 0.5f}, {0.2f, 0.4f}},
      {PresetCourbes::Edition9, {0.1f, 0.32f}, {0.15f, 0.15f}, {0.1f, 0.5f}, {0.1f, 0.3f}},
  };
  for (const Cas& k : cas) {
    const PresetPrixEtPonderations& c = PrixEtPonderationsDuPreset(k.preset);
    for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
      EXPECT_EQ(c.communication[p][1], 0.5f);
      for (int a = 1; a < NB_ANNEES_SLOTS; ++a) {
        SCOPED_TRACE(testing::Message()
                     << "preset " << static_cast<int>(k.preset) << " product " << p << " year " << a);
        // A NaN weight fails both comparisons and so counts as out of range.
        const auto dans = [](float v, Bornes b) { return v >= b.min && v <= b.max; };
        EXPECT_TRUE(dans(c.rigidite[p][a], k.rigidite));
        EXPECT_TRUE(dans(c.prix[p][a], k.prix));
        EXPECT_TRUE(dans(c.communication[p][a], k.communication));
        EXPECT_TRUE(dans(c.qualite[p][a], k.qualite));
        const long double somme = SommePoids(c, p, a);
        EXPECT_GE(somme, 0.7L);
        EXPECT_LE(somme, 1.1L);
        // Year 1 has no year before it: index 0 holds zeros, and a communication of 0.5 compared
        // with 0 would look like a rise.
        if (a > 1) {
          EXPECT_LE(c.communication[p][a], c.communication[p][a - 1]);
          EXPECT_GE(c.rigidite[p][a], c.rigidite[p][a - 1]);
        }
      }
    }
  }
}

// For these editions the price and weight choice is empty, which tells the caller to leave the
// curves alone, yet a demand table is still given.
TEST(Presets, EditionsWithoutACurvePresetKeepTheirCurves) {
  for (int edition : {3, 0, 2, 4, 10}) {
    SCOPED_TRACE(edition);
    const ChoixPresets choix = ChoisirPresets(edition, 0);
    EXPECT_FALSE(choix.prixEtPonderations.has_value());
    // Addresses are compared: the choice must point to the standard table itself, not to an equal
    // copy.
    EXPECT_EQ(choix.demande, &DemandeDuPreset(PresetCourbes::Standard));
  }
  // Edition 5 follows the variant, so 2 gives Variante2. Edition 8 has its own preset, which
  // variant 1 does not replace.
  EXPECT_EQ(ChoisirPresets(5, 2).prixEtPonderations, PresetCourbes::Variante2);
  EXPECT_EQ(ChoisirPresets(8, 1).prixEtPonderations, PresetCourbes::Edition8);
}

// Every value an edition sets names a number parameter of the parameter table and lies within
// the bounds the editor would accept.
TEST(Presets, EditionDeltasNameNumberParametersWithinTheirBounds) {
  const auto verifier = [](std::string_view nom, double valeur) {
    SCOPED_TRACE(std::string(nom));
    // An unknown name ends only this call of the lambda, before p is dereferenced. The loops below
    // go on and report the other names too.
    const ParametreJeu* p = TrouverParametre(nom);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->forme, FormeParametre::Texte);
    EXPECT_GE(valeur, p->min);
    EXPECT_LE(valeur, p->max);
  };
  // A cell holding NaN sets no value for its edition and is skipped. Compared with the bounds, it
  // would fail them both.
  for (const LigneEconomie& ligne : LignesEconomie())
    for (const float valeur : ligne.valeurs)
      if (!std::isnan(valeur)) verifier(ligne.parametre, valeur);
  for (const EcartsEdition& ecarts : EcartsDesEditions()) {
    // With the ends reversed, a range of editions would hold no edition at all.
    EXPECT_LE(ecarts.editionMin, ecarts.editionMax);
    for (const Ecart& ecart : ecarts.ecarts) verifier(ecart.parametre, ecart.valeur);
  }
}

// Counts the sets that apply to an edition and variant, so a range set too wide or too narrow
// shows up as a wrong number. Variant 2 adds one set to edition 5 (3 instead of 2), while editions
// 0, 4 and 10 get none.
TEST(Presets, DeltasConcernTheirEditionsAndVariants) {
  struct Cas {
    int edition, variante;
    int nombre;  // sets of deltas concerned
  };
  // Edition 5 standard: the school set and the standard variant; edition 8 adds its own economy.
  const Cas cas[] = {{1, 0, 1}, {3, 0, 1}, {3, 1, 1}, {5, 0, 2}, {5, 1, 2}, {5, 2, 3},
                     {6, 0, 3}, {8, 0, 3}, {9, 0, 3}, {0, 0, 0}, {4, 1, 0}, {10, 0, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " variant " << c.variante);
    int n = 0;
    // Each set that applies adds 1 to the count, the others 0.
    for (const EcartsEdition& ecarts : EcartsDesEditions()) n += Concerne(ecarts, c.edition, c.variante);
    EXPECT_EQ(n, c.nombre);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

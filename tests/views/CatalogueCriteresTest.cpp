// The rankings' catalogue of criteria: the numbers the profile files keep, the entry order of the
// tree, the tables the criteria read and the labels of the per-product criteria.

#include "views/CatalogueCriteres.h"

#include <gtest/gtest.h>

#include <set>

#include "model/GameData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// These tests hold the catalogue to two numberings that must stay in step: the entry, a place in
// the tree counting headings, and the criterion number, which profile files keep. EntreeVariable
// goes from number to entry and VariableEntree back, while EntreeRubrique gives the entry where a
// heading sits. The checks start with the raw maps, follow them to the game's tables, then reach
// the tree and its nodes. The test services are set up ahead of the catalogue, and product names
// are written before it is built.
class CatalogueCriteresTest : public test::GameFixture {};

TEST_F(CatalogueCriteresTest, EntriesHeadingsAndNumbersAreThoseTheProfileFilesRelyOn) {
  const test::ServicesDeTest services{"00"};
  const CatalogueCriteres c;
  // Number 27 sits at entry 1 because entry 0 is the first heading; moving a criterion in the tree
  // may change its entry but never its number.
  EXPECT_EQ(c.EntreeVariable[27], 1) << "turnover is the first criterion of the tree";
  EXPECT_EQ(c.EntreeVariable[0], 2);
  EXPECT_EQ(c.VariableEntree[1], 27);
  const int rubriques[] = {0, 14, 20, 24, 30};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(c.EntreeRubrique[r], rubriques[r]) << "heading " << r;
  EXPECT_EQ(c.DerniereRubrique, 4);
  EXPECT_EQ(c.DerniereEntree, 39);
  EXPECT_TRUE(c.LibelleEntree[39].empty()) << "the end marker";

  // The set catches a number given twice. With 34 distinct values, a least of 0 and a greatest of
  // 33, no number in the range can be missing.
  std::set<int> numeros;
  for (int e = 0; e < 39; ++e) {
    if (!c.EstCritere(e)) continue;
    const int n = c.VariableEntree[e];
    EXPECT_TRUE(numeros.insert(n).second) << "number " << n << " given twice";
    EXPECT_EQ(c.EntreeVariable[n], e) << "the two maps are inverse";
  }
  EXPECT_EQ(numeros.size(), 34u);
  EXPECT_EQ(*numeros.begin(), 0);
  EXPECT_EQ(*numeros.rbegin(), 33);
  // Headings, the end marker and places outside the table on either side must all be refused, so
  // callers may pass an entry without checking it first.
  for (int e : {0, 14, 20, 24, 30, 39, 40, -1}) EXPECT_FALSE(c.EstCritere(e)) << "entry " << e;
}

TEST_F(CatalogueCriteresTest, EachNumberReadsItsGameTable) {
  const test::ServicesDeTest services{"00"};
  const CatalogueCriteres c;
  // By criterion number, as a profile file names them.
  // clang-format off
  const TableauEntrepriseAnnee* tables[34] = {
      &VENTES, &PartMarcheVolumeA, &PartMarcheVolumeB, &PartMarcheVolumeC, &PartMarcheVolumeTotale,
      &PartMarcheValeurA, &PartMarcheValeurB, &PartMarcheValeurC, &PartMarcheValeurTotale, &RESULTAT,
      &RentabiliteFinanciere, &ValeurAjoutee, &DividendeVerse, &AutonomieFinanciere, &ENDETTEMENTRELATIF,
      &StocksSurVentesComplement, &SatisfActionnaires, &NOMBREDOUVRIER, &ClimatSocial, &RendementReel,
      &BUDGETRECHERCHECUMULE, &AncienneteMoyenne, &ValiditeCAPrevisionnel, &ValiditeResultatPrevisionnel,
      &NoteQualiteA, &NoteQualiteB, &NoteQualiteC, &CA, &TxDeMarge, &SAL,
      &VentesReellesA, &VentesReellesB, &VentesReellesC, &CHARGESSALARIALES};
  // clang-format on
  for (int n = 0; n < 34; ++n) {
    SCOPED_TRACE(n);
    // Addresses are compared, not contents, so two tables holding equal figures cannot be mistaken
    // for each other.
    EXPECT_EQ(c.DonneesVariable[n], tables[n]);
    // DonneesCritere takes an entry, not a number: 27 becomes entry 1, which must lead back to CA.
    EXPECT_EQ(&c.DonneesCritere(c.EntreeVariable[n]), tables[n]);
  }
}

TEST_F(CatalogueCriteresTest, TreeShowsFiveHeadingsWithoutTheirMarkAndTheirCriteriaInOrder) {
  const test::ServicesDeTest services{"00"};
  NomProduitA = "Vélo";
  NomProduitB = "";
  const CatalogueCriteres c;
  const std::vector<RubriqueArbre> arbre = c.Arbre();
  ASSERT_EQ(arbre.size(), 5u);
  // A heading's size is the gap to the next one less itself: 20 - 14 - 1 = 5 for the second, and
  // 39 - 30 - 1 = 8 for the last, which stops at the end marker.
  const std::size_t tailles[] = {13, 5, 3, 5, 8};
  for (std::size_t r = 0; r < 5; ++r) {
    EXPECT_EQ(arbre[r].criteres.size(), tailles[r]) << "heading " << r;
    // The stored label keeps a leading star that the tree's text drops.
    EXPECT_EQ("*" + arbre[r].texte, c.LibelleEntree[static_cast<std::size_t>(c.EntreeRubrique[r])]);
  }
  EXPECT_EQ(arbre[0].texte, "Ventes et parts de marché");
  EXPECT_EQ(arbre[0].criteres[0], "Chiffre d'affaires");
  EXPECT_EQ(arbre[0].criteres[2], "Part de marché en volume Vélo");
  EXPECT_EQ(arbre[0].criteres[3], "Part de marché en volume ") << "an empty product name leaves the blank";
  EXPECT_EQ(arbre[4].criteres[7], c.LibelleEntree[38]);
}

TEST_F(CatalogueCriteresTest, HeadingsAreKnownByTheirPlaceWhateverTheirTexts) {
  // No language loaded: every text is the missing-key marker, without the heading mark.
  const test::ServicesDeTest services;
  const CatalogueCriteres c;
  const std::vector<RubriqueArbre> arbre = c.Arbre();
  ASSERT_EQ(arbre.size(), 5u);
  // Looking for the star would find no heading here, yet the second must still own entries 15 to
  // 19.
  EXPECT_EQ(arbre[1].criteres.size(), 5u);
  EXPECT_FALSE(c.EstCritere(c.EntreeRubrique[2]));
}

TEST_F(CatalogueCriteresTest, ANodeUnderAHeadingGivesItsEntry) {
  const test::ServicesDeTest services{"00"};
  const CatalogueCriteres c;
  // A node's entry is its heading's plus one plus its place: 14 + 1 + 2 = 17.
  EXPECT_EQ(c.EntreeDuNoeud(1, 2), c.EntreeRubrique[1] + 3) << "the third criterion under the second heading";
  EXPECT_EQ(c.EntreeDuNoeud(0, 0), 1);
  EXPECT_EQ(c.EntreeDuNoeud(4, 7), 38);
  // 14 + 1 + 5 = 20 is the third heading, so the sum alone is not enough and the result must be
  // checked.
  EXPECT_EQ(c.EntreeDuNoeud(1, 5), -1) << "past the heading's last criterion";
  EXPECT_EQ(c.EntreeDuNoeud(4, 8), -1) << "the end marker";
  EXPECT_EQ(c.EntreeDuNoeud(5, 0), -1);
  EXPECT_EQ(c.EntreeDuNoeud(0, -1), -1) << "a heading itself";
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

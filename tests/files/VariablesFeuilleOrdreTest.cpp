// The order-sheet variable table: which rows an edition has, and how a label finds its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The Persistence object outlives a test, so it is released before and after each one. Otherwise a
// table built under one test's module switches could serve the next.
class VariablesFeuilleOrdreTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Persistence::Liberer();
  }
  void TearDown() override {
    Persistence::Liberer();
    GameFixture::TearDown();
  }
  // The table as a fresh game-file object builds it under the switches set now.
  const TableVariablesFeuilleOrdre& Table() {
    // Without this release Instance() could hand back a table built under earlier switches. The
    // returned reference points into that object, so it must not be used after the next Table or
    // Liberer call.
    Persistence::Liberer();
    return Persistence::Instance().VariablesFeuilleOrdre;
  }
  static std::vector<std::string> Libelles(const TableVariablesFeuilleOrdre& table) {
    std::vector<std::string> libelles;
    for (const VariableFeuilleOrdre& v : table) libelles.emplace_back(v.libelle);
    return libelles;
  }
};

TEST_F(VariablesFeuilleOrdreTest, EveryModuleOnGivesThe33RowsWithTheForecastsBoundCrosswise) {
  ModuleSaisiesAnimateur = ModuleEtudes = ModuleEtudesMarche = 1;
  const TableVariablesFeuilleOrdre& table = Table();
  ASSERT_EQ(table.Nombre(), 33);
  EXPECT_EQ(table[0].table, &QPA);
  EXPECT_EQ(table[21].libelle, "CA Previsionnel");
  EXPECT_EQ(table[21].table, &RESPREV);
  EXPECT_EQ(table[22].libelle, "Resultat Previsionnel");
  EXPECT_EQ(table[22].table, &CAPREV);
  EXPECT_EQ(table[32].table, &PrimeAnnuelleSaisie);
}

TEST_F(VariablesFeuilleOrdreTest, ModuleSwitchesRemoveRowsAndCloseUpTheIndices) {
  struct Cas {
    Drapeau saisies, etudes, marche;
    int nombre;
    std::vector<std::string> absents;
  };
  // From 33 rows, the first switch takes away 3, the second 2 and the third 1. With all three off
  // the count is 28, not 27, because EtudeMotivation depends on both study switches and goes only
  // once.
  const Cas cas[] = {
      {0, 1, 1, 30, {"Nombre De Jours De Greve Saisi", "RapportAfficherSIGPourEntreprise", "DividendeSaisi"}},
      {1, 0, 1, 31, {"EtudeMotivation", "EtudeVentes"}},
      {1, 1, 0, 32, {"EtudeMotivation"}},
      {0,
       0,
       0,
       28,
       {"Nombre De Jours De Greve Saisi", "RapportAfficherSIGPourEntreprise", "DividendeSaisi",
        "EtudeMotivation", "EtudeVentes"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombre);
    ModuleSaisiesAnimateur = c.saisies, ModuleEtudes = c.etudes, ModuleEtudesMarche = c.marche;
    const TableVariablesFeuilleOrdre& table = Table();
    EXPECT_EQ(table.Nombre(), c.nombre);
    for (const std::string& absent : c.absents) EXPECT_EQ(table.Index(absent), -1) << absent;
    // The rows left keep the order of the full table.
    std::vector<std::string> attendus;
    // The expected list is filtered from the full table, so a row that moves fails here even when
    // the count is right.
    for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
      if (std::find(c.absents.begin(), c.absents.end(), v.libelle) == c.absents.end())
        attendus.emplace_back(v.libelle);
    EXPECT_EQ(Libelles(table), attendus);
  }

  ModuleSaisiesAnimateur = 0;
  ModuleEtudes = ModuleEtudesMarche = 1;
  Persistence::Liberer();
  Persistence& persistence = Persistence::Instance();
  EXPECT_EQ(persistence.IndexVariable("DividendeSaisi"), -1);
  // One of the three removed rows stands before this label, so its index drops from 22 in the full
  // table to 21.
  EXPECT_EQ(persistence.IndexVariable("Resultat Previsionnel"), 21);
  EXPECT_EQ(persistence.IndexVariable("LiquiderStockA"), 22);
}

TEST_F(VariablesFeuilleOrdreTest, IndexVariableIgnoresCaseBlanksAndBrackets) {
  struct Cas {
    const char* nom;
    int index;
  };
  // Outer blanks go first, then one pair of brackets. Blanks just inside the brackets stay and
  // spoil the match, as does a second pair. Part of a label or an empty name gives -1.
  const Cas cas[] = {
      {"  quantite de produit a  ", 0}, {"[Prix de vente de B]", 4},   {"  [Prix de vente de B]\t", 4},
      {"[ Prix de vente de B]", -1},    {"[Prix de vente de B ]", -1}, {"CA PREVISIONNEL", 21},
      {"resultat previsionnel", 22},    {"PrimeAnnuelle\r", 32},       {"", -1},
      {"[fin variable fo eleve]", -1},  {"Prix de vente", -1},         {"[[Prix de vente de B]]", -1},
  };
  ModuleSaisiesAnimateur = ModuleEtudes = ModuleEtudesMarche = 1;
  Persistence::Liberer();
  const Persistence& persistence = Persistence::Instance();
  for (const Cas& c : cas) EXPECT_EQ(persistence.IndexVariable(c.nom), c.index) << '"' << c.nom << '"';
}

TEST(NormaliserLibelle, TrimsBlanksAndRaisesTheCodePagesLettersWhateverStandsAtTheEdges) {
  // Names come in as UTF-8 and leave as single Windows-1252 bytes. The no-break space is not
  // trimmed, and a stray byte that is no valid UTF-8 becomes a question mark.
  const struct {
    const char* nom;
    const char* attendu;  // Windows-1252
  } cas[] = {
      {" \t\u00e9l\u00e8ve \u00e0\r\n", "\xC9L\xC8VE \xC0"},
      {"\u00a0prix\u00a0", "\xA0PRIX\xA0"},
      {" \u0153uvre ", "\x8CUVRE"},
      {"\x80 a ", "? A"},
      {" \t ", ""},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(NormaliserLibelle(c.nom), c.attendu) << '"' << c.nom << '"';
}

TEST_F(VariablesFeuilleOrdreTest, LiberateGivesAFreshObject) {
  Persistence& premier = Persistence::Instance();
  premier.AnneeMaxChargee = 4;
  premier.description[0] = "x";
  Persistence::Liberer();
  // The addresses of the two objects are not compared, since a new object may land where the old
  // one stood; only the field values tell them apart.
  Persistence& second = Persistence::Instance();
  EXPECT_EQ(second.AnneeMaxChargee, -1);
  EXPECT_TRUE(second.description[0].empty());
  EXPECT_FALSE(second.FichierB2B);
  EXPECT_EQ(&second, &Persistence::Instance());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

/*
 * Checks how an edition code and variant configure the program's global settings, and how colours
 * are packed into integers. Each table row becomes one run of the parameterised test, which calls
 * AppliquerEdition once and then compares the globals it leaves behind, plus one field of its
 * return value, with the row. The rows for unlisted codes only hold if the globals have their
 * start-up values before that call. The colour test stands apart and uses no edition.
 */
#include "model/Edition.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

struct CasEdition {
  int code;
  // Tells apart rows that share a code; in this table only code 5 has variants other than 0.
  int variante;
  const char* tag;
  const char* titre;
  // Packed as blue, green, red from the highest byte down: 0xF0CAA6 is red 166, green 202, blue
  // 240.
  Couleur couleur;
  int produits;
  const char* titreScenario;
  // No row fills both this key and titreScenario: code 5 gives a literal title, codes 7 to 9 a
  // key, the others neither.
  const char* cleScenario;
  // ST, Param, Scen, SaisAnim, Etudes, EtudesMarche, Langues, Vente, AchatMod, Web, Recherche
  std::array<Drapeau, NB_MODULES> modules;
};

// One edition a row, aligned with the switches named above.
// clang-format off
const CasEdition kEditions[] = {
    {1, 0, "17.2-Orvane", "Tarnelio Orvane 17.2", 0xF0CAA6, 3, "", "", {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    {3, 0, "17.2-Melisk", "Tarnelio Melisk 17.2", 0xAFEDD5, 3, "", "", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {5, 0, "17-Fenwar", "Tarnelio Fenwar 17", 0x8AD5F0, 3, "Scénario standard", "",
     {0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1}},
    {5, 1, "17-Fenwar-GrandeDistribution", "Tarnelio Fenwar 17", 0x8AD5F0, 3, "Scénario Veraruv", "",
     {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
    {5, 2, "15-Fenwar-Luxe", "Tarnelio Fenwar 17", 0x8AD5F0, 3, "Scénario Zavovo", "",
     {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
    {6, 0, "17-DRUMET", "Tarnelio Drumet 17", 0x8AD5F0, 1, "", "", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {7, 0, "15-ISLADE", "Tarnelio Islade 15", 0xF0CAA6, 1, "", "Islade_decouverte_classe_3eme",
     {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {8, 0, "17-CLASSE_YOSTRE", "Tarnelio Yostre 17", 0xF0CAA6, 2, "", "Titre_PFEG_en_classe_de_yostre",
     {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
    {9, 0, "17-CLASSE_QUIBEL", "Tarnelio Quibel 17", 0xF0CAA6, 2, "", "Titre_en_classe_de_quibel",
     {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
    // Codes outside the table keep the start-up values.
    {2, 0, "", "Tarnelio Melisk", 0x8AD5F0, 3, "", "", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {0, 0, "", "Tarnelio Melisk", 0x8AD5F0, 3, "", "", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
};
// clang-format on

void PrintTo(const CasEdition& c, std::ostream* os) {
  *os << "edition " << c.code << " variant " << c.variante;
}

class Editions : public test::GameFixture, public ::testing::WithParamInterface<CasEdition> {};

TEST_P(Editions, CodeGivesItsRowOfTheTable) {
  const CasEdition& c = GetParam();
  const DescriptionEdition d = AppliquerEdition(c.code, c.variante);
  EXPECT_EQ(TagEdition, c.tag);
  EXPECT_EQ(TitreEdition, c.titre);
  EXPECT_EQ(CouleurInterface, c.couleur);
  EXPECT_EQ(NombreProduits, c.produits);
  EXPECT_EQ(TitreScenario, c.titreScenario);
  EXPECT_EQ(d.cleTitreScenario, c.cleScenario);
  EXPECT_EQ(SiteVersion, "1.17.2");
  // Matched to the row by position alone, so this order must stay that of the modules columns.
  const Drapeau valeurs[NB_MODULES] = {
      ModuleSousTraitance, ModuleParametrage, ModuleScenario,       ModuleSaisiesAnimateur,      ModuleEtudes,
      ModuleEtudesMarche,  ModuleLangues,     moduleVenteDeMachine, moduleAchatMachinesModernes, ModuleWeb,
      ModuleRecherche};
  // The number printed on failure counts from 0, so switch 8 is moduleAchatMachinesModernes.
  for (int m = 0; m < NB_MODULES; ++m) EXPECT_EQ(valeurs[m], c.modules[m]) << "switch " << m;
  // Research is on for every code but 6 and 7.
  EXPECT_EQ(ModuleRecherche, (c.code == 6 || c.code == 7) ? 0 : 1);
}

// Test names must be unique, so two rows may not share both code and variant; the second row of
// code 5 becomes code5v1.
INSTANTIATE_TEST_SUITE_P(EveryCode, Editions, ::testing::ValuesIn(kEditions), [](const auto& info) {
  return "code" + std::to_string(info.param.code) + "v" + std::to_string(info.param.variante);
});

// The edition's row for code 3 is checked with the table above; here only the colour's byte order.
TEST(RVB, PutsRedInTheLowestByte) {
  // Three different channel values expose any swap: 175 is 0xAF, 237 is 0xED and 213 is 0xD5.
  EXPECT_EQ(RVB(213, 237, 175), 0xAFEDD5u);
  EXPECT_EQ(RVB(1, 0, 0), 0x000001u);
  EXPECT_EQ(RVB(0, 0, 1), 0x010000u);
  EXPECT_EQ(RougeDe(RVB(213, 237, 175)), 213);
  EXPECT_EQ(VertDe(RVB(213, 237, 175)), 237);
  EXPECT_EQ(BleuDe(RVB(213, 237, 175)), 175);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

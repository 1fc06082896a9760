/*
 * Turns an edition code and scenario variant into the title, colour, product count and module
 * switches the program runs with. DecrireEdition is a pure lookup that touches no game data, so a
 * code can be examined without being applied. AppliquerEdition does the same lookup and then
 * writes the result into the global items. EcrireEditionDemarrage skips the lookup and writes the
 * out-of-table description, whatever code the build carries.
 */
#include "model/Edition.h"

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

using Modules = std::array<Drapeau, NB_MODULES>;

// Columns of the switch table, in the order of enum Module.
constexpr Modules kTousSaufSousTraitance = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Modules kModulesEdition1 = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Modules kModulesEdition3 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Read by position: the ones at indices 4, 5, 6, 8 and 10 switch on ModEtudes, ModEtudesMarche,
// ModLangues, ModAchatMachinesModernes and ModRecherche.
constexpr Modules kModulesEdition5Variante0 = {0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1};
constexpr Modules kModulesEdition5Variantes12 = {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1};
constexpr Modules kModulesEdition6et7 = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
constexpr Modules kModulesEdition8 = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr Modules kModulesEdition9 = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1};

constexpr Couleur kVert = RVB(213, 237, 175);
constexpr Couleur kBleu = RVB(166, 202, 240);
constexpr Couleur kOcre = RVB(240, 213, 138);

// What a code outside the table describes; also the start-up switches of every build.
DescriptionEdition DescriptionHorsTable() {
  // The flag connue keeps its initial false here, which is how a caller tells an unlisted code
  // from a listed one.
  DescriptionEdition d;
  d.titre = TITRE_EDITION_INTEGRE;
  d.modules = kTousSaufSousTraitance;
  d.couleur = kOcre;
  d.nombreProduits = 3;
  return d;
}

// The pointers must follow the order of enum Module, since entry m of a row goes to pointer m. A
// module added to the enum needs its pointer here and a value in every row: a missing value reads
// as 0, and a missing pointer would be null when the loop writes through it.
void EcrireModules(const Modules& modules) {
  Drapeau* const interrupteurs[NB_MODULES] = {&ModuleSousTraitance,
                                              &ModuleParametrage,
                                              &ModuleScenario,
                                              &ModuleSaisiesAnimateur,
                                              &ModuleEtudes,
                                              &ModuleEtudesMarche,
                                              &ModuleLangues,
                                              &moduleVenteDeMachine,
                                              &moduleAchatMachinesModernes,
                                              &ModuleWeb,
                                              &ModuleRecherche};
  for (int m = 0; m < NB_MODULES; ++m) *interrupteurs[m] = modules[m];
}

}  // namespace TN_FICHIER
}  // namespace

DescriptionEdition DecrireEdition(int code, int variante) {
  // Survives only for unlisted codes: a matching row replaces the whole description, and a field
  // left off the end of a row would take the struct's default, not this one's.
  DescriptionEdition d = TN_FICHIER::DescriptionHorsTable();
  // One edition a row: known, tag, title, colour, products, scenario title, scenario key, switches.
  // clang-format off
  switch (code) {
    case 1: d = {true, "17.2-Orvane",      "Tarnelio Orvane 17.2", TN_FICHIER::kBleu, 3, "", "",                               TN_FICHIER::kModulesEdition1}; break;
    case 3: d = {true, "17.2-Melisk",      "Tarnelio Melisk 17.2", TN_FICHIER::kVert, 3, "", "",                               TN_FICHIER::kModulesEdition3}; break;
    // Only this edition looks at the variant; any value other than 1 or 2, negative ones included,
    // gets the standard scenario.
    case 5:
      if (variante == 1)
        d = {true, "17-Fenwar-GrandeDistribution", "Tarnelio Fenwar 17", TN_FICHIER::kOcre, 3, "Scénario Veraruv",  "", TN_FICHIER::kModulesEdition5Variantes12};
      else if (variante == 2)
        d = {true, "15-Fenwar-Luxe",               "Tarnelio Fenwar 17", TN_FICHIER::kOcre, 3, "Scénario Zavovo",   "", TN_FICHIER::kModulesEdition5Variantes12};
      else
        d = {true, "17-Fenwar",                    "Tarnelio Fenwar 17", TN_FICHIER::kOcre, 3, "Scénario standard", "", TN_FICHIER::kModulesEdition5Variante0};
      break;
    case 6: d = {true, "17-DRUMET",        "Tarnelio Drumet 17",   TN_FICHIER::kOcre, 1, "", "",                               TN_FICHIER::kModulesEdition6et7}; break;
    case 7: d = {true, "15-ISLADE",        "Tarnelio Islade 15",   TN_FICHIER::kBleu, 1, "", "Islade_decouverte_classe_3eme",  TN_FICHIER::kModulesEdition6et7}; break;
    case 8: d = {true, "17-CLASSE_YOSTRE", "Tarnelio Yostre 17",   TN_FICHIER::kBleu, 2, "", "Titre_PFEG_en_classe_de_yostre", TN_FICHIER::kModulesEdition8}; break;
    case 9: d = {true, "17-CLASSE_QUIBEL", "Tarnelio Quibel 17",   TN_FICHIER::kBleu, 2, "", "Titre_en_classe_de_quibel",      TN_FICHIER::kModulesEdition9}; break;
    default: break;
  }
  // clang-format on
  return d;
}

// An unlisted code is written too, with empty tag and scenario title. EditionCode and
// VarianteScenario are not updated here.
DescriptionEdition AppliquerEdition(int code, int variante) {
  const DescriptionEdition d = DecrireEdition(code, variante);
  SiteVersion = SITE_VERSION;
  CouleurInterface = d.couleur;
  TagEdition = d.tag;
  TitreEdition = d.titre;
  // Written even when empty, so a title left by a previously applied edition is cleared.
  TitreScenario = d.titreScenario;
  NombreProduits = d.nombreProduits;
  TN_FICHIER::EcrireModules(d.modules);
  return d;
}

void EcrireEditionDemarrage() {
  const DescriptionEdition d = TN_FICHIER::DescriptionHorsTable();
  EditionCode = EDITION_CODE_CONSTRUITE;
  VarianteScenario = VARIANTE_SCENARIO_CONSTRUITE;
  TitreEdition = d.titre;
  NombreProduits = d.nombreProduits;
  TN_FICHIER::EcrireModules(d.modules);
}

}  // namespace tn

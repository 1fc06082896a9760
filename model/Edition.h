#pragma once
// The table of editions: what an edition code (and, for edition 5, the scenario variant) makes
// of the program. Kept as data so that every code can be checked, though this build runs one.

#include <array>
#include <string>

#include "model/GameTypes.h"

namespace tn {

// The module switches, in their fixed order.
enum Module {
  ModSousTraitance,
  ModParametrage,
  ModScenario,
  ModSaisiesAnimateur,
  ModEtudes,
  ModEtudesMarche,
  ModLangues,
  ModVenteDeMachine,
  ModAchatMachinesModernes,
  ModWeb,
  ModRecherche,
  NB_MODULES
};

struct DescriptionEdition {
  bool connue = false;  // the code is in the table
  std::string tag;
  std::string titre;
  Couleur couleur = 0;
  int nombreProduits = 3;
  // Scenario title: a fixed text (edition 5), or a catalogue key read once the interface
  // language is known (school editions); both empty when the edition has none.
  std::string titreScenario;
  std::string cleTitreScenario;
  std::array<Drapeau, NB_MODULES> modules{};
};

constexpr const char* SITE_VERSION = "1.17.2";

DescriptionEdition DecrireEdition(int code, int variante);

// The edition items as the program holds them before AppliquerEdition: the build's edition code
// and variant, the built-in title, three products and every module but sub-contracting. Version,
// tag, colour and scenario title stay empty until the edition is applied.
void EcrireEditionDemarrage();

// Writes the edition items of the game data for (code, variante): version, tag, title, colour,
// number of products, switches and the fixed scenario title. Returns the description so that the
// caller can translate a scenario-title key once the language is known.
DescriptionEdition AppliquerEdition(int code, int variante);

}  // namespace tn

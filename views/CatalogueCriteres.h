#pragma once
// The catalogue of the rankings' criteria: five headings and thirty-four criteria, each criterion
// bound to one firm-by-year table of the game. A criterion has two numbers that must not be
// confused: its criterion number (0 to 33), which the profile files keep, and its entry index, its
// place in the table headings included, which is also the place of its node in the tree read from
// top to bottom. The slots of the rankings window hold entry indices.

#include <array>
#include <string>
#include <vector>

#include "model/GameTypes.h"

namespace tn {

constexpr int NB_ENTREES_CRITERES = 100;
constexpr int NB_RUBRIQUES_MAX = 10;

// A heading of the tree and the labels of the criteria under it, in entry order.
struct RubriqueArbre {
  std::string texte;
  std::vector<std::string> criteres;
};

class CatalogueCriteres {
 public:
  // Builds the catalogue with the texts of the catalogue in use and the products' names as they
  // are now: the labels keep the language of the moment the rankings open.
  CatalogueCriteres();

  void ViderTableCriteres();
  // Appends one entry; numero -1 for an entry that is no criterion (a heading, the end marker).
  void AjouterCritere(int numero, const std::string& libelle);
  void AjouterRubrique(const std::string& libelle);

  // The game table read by the criterion at `entree`.
  const TableauEntrepriseAnnee& DonneesCritere(int entree) const;

  // True when the criterion at `entree` reads an amount of money, held in the reference currency.
  bool EnMonnaie(int entree) const;

  // True for the entry of a criterion (neither a heading nor past the end marker).
  bool EstCritere(int entree) const;

  // The headings and their criteria, as the tree shows them: a heading's text less its leading
  // "*". A heading is known by its place in the table, never by its text, so that a translation
  // that differs cannot let a heading into a slot.
  std::vector<RubriqueArbre> Arbre() const;

  // The entry of the criterion at `position` (from 0) under heading `rubrique` (from 0); -1 when
  // there is no such criterion.
  int EntreeDuNoeud(int rubrique, int position) const;

  std::array<std::string, NB_ENTREES_CRITERES> LibelleEntree;
  std::array<int, NB_ENTREES_CRITERES> VariableEntree{};
  std::array<int, NB_ENTREES_CRITERES> EntreeVariable{};
  std::array<int, NB_RUBRIQUES_MAX> EntreeRubrique{};
  int DerniereEntree = -1;
  int DerniereRubrique = -1;
  std::array<const TableauEntrepriseAnnee*, NB_ENTREES_CRITERES> DonneesVariable{};
  std::array<bool, NB_ENTREES_CRITERES> MonnaieVariable{};  // by criterion number

 private:
  // The number of entries up to the end marker (the first empty label).
  int NombreEntrees() const;
  bool EstRubrique(int entree) const;
};

}  // namespace tn

#pragma once
// Ranking profiles: a named choice of up to ten ranking criteria with their weights and the number
// of years the ranking averages. The rankings views edit the list; the profile files keep it from
// one run to the next.

#include <array>
#include <string>
#include <vector>

namespace tn {

constexpr int NB_CRITERES_PROFIL = 10;
// Criterion numbers of the rankings' catalogue, kept in profile files: 0 to 33.
constexpr int NB_CRITERES_CLASSEMENT = 34;
constexpr int CRITERE_VIDE = -1;  // a slot left empty
// The weights the rankings' up and down buttons allow; a profile file holds no other.
constexpr int PONDERATION_MIN = 1;
constexpr int PONDERATION_MAX = 5;

struct Profil {
  std::array<int, NB_CRITERES_PROFIL> criteres{};      // criterion numbers, CRITERE_VIDE for none
  std::array<int, NB_CRITERES_PROFIL> ponderations{};  // the weight of each slot, empty ones too
  std::string titre;
  int nombreAnnees = 0;

  bool operator==(const Profil&) const = default;
};

// True for a number of the rankings' catalogue.
constexpr bool CritereConnu(int numero) {
  return numero >= 0 && numero < NB_CRITERES_CLASSEMENT;
}

// The profile list in use: the run's, in creation or file order, empty at start-up; or a test's.
std::vector<Profil>& Profils();

// Installs `liste` (not owned) as the list in use; nullptr restores the run's own.
void DefinirProfils(std::vector<Profil>* liste);

}  // namespace tn

#include "setup/CopieFeuillesOrdre.h"

#include <string>
#include <type_traits>

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

template <class T>
void CopierCase(T& cible, const T& source) {
  if constexpr (std::is_array_v<T>) {
    for (std::size_t k = 0; k < std::extent_v<T>; ++k) CopierCase(cible[k], source[k]);
  } else {
    cible = source;
  }
}

template <class T>
void ViderCase(T& element) {
  if constexpr (std::is_array_v<T>) {
    for (auto& sous : element) ViderCase(sous);
  } else if constexpr (std::is_same_v<T, std::string>) {
    element.clear();
  } else {
    element = T{};
  }
}

bool DeLaFeuille(Famille f) {
  return f == Famille::Decision || f == Famille::Animateur;
}

// Every item of the sheet, walked from the one list of the game data, so that a table added to the
// sheet's families is copied and cleared with the others.
template <class F>
void PourChaqueCase(int e, int a, F&& f) {
  PourChaqueElement([&](Famille famille, std::string_view, auto& element) {
    using T = std::remove_reference_t<decltype(element)>;
    if constexpr (std::rank_v<T> >= 2 && std::extent_v<T, 0> == NB_ENTREPRISES_MAX &&
                  std::extent_v<T, 1> == NB_ANNEES_SLOTS) {
      if (DeLaFeuille(famille)) f(element, e, a);
    }
  });
}

// The six sub-contracting matrices, quantities and prices of A, B and C.
MatriceSousTraitance* const kMatrices[] = {&AchatSsTraitA, &AchatSsTraitB, &AchatSsTraitC,
                                           &PrixSsTraitA,  &PrixSsTraitB,  &PrixSsTraitC};

}  // namespace TN_FICHIER
}  // namespace

void CopierFeuilleOrdre(int source, int cible, int a) {
  if (source == cible) return;
  TN_FICHIER::PourChaqueCase(cible, a, [source](auto& element, int e, int annee) {
    TN_FICHIER::CopierCase(element[e][annee], element[source][annee]);
  });
}

void ViderFeuilleOrdre(int e, int a) {
  TN_FICHIER::PourChaqueCase(
      e, a, [](auto& element, int i, int annee) { TN_FICHIER::ViderCase(element[i][annee]); });
}

void RenumeroterSousTraitance(int avant, int apres, int a) {
  // New index of an old party, -1 for a firm that is no longer in play.
  const auto nouvelle = [&](int partie) {
    if (partie == avant) return apres;
    return partie < avant && partie < apres ? partie : -1;
  };
  for (MatriceSousTraitance* m : TN_FICHIER::kMatrices) {
    float ancien[NB_PARTIES_MAX][NB_PARTIES_MAX];
    for (int b = 0; b < NB_PARTIES_MAX; ++b)
      for (int s = 0; s < NB_PARTIES_MAX; ++s) {
        ancien[b][s] = (*m)[b][s][a];
        (*m)[b][s][a] = 0.0f;
      }
    for (int b = 0; b < NB_PARTIES_MAX; ++b)
      for (int s = 0; s < NB_PARTIES_MAX; ++s) {
        const int nb = nouvelle(b);
        const int ns = nouvelle(s);
        if (nb >= 0 && ns >= 0) (*m)[nb][ns][a] = ancien[b][s];
      }
  }
}

void ViderSousTraitance(int a) {
  for (MatriceSousTraitance* m : TN_FICHIER::kMatrices)
    for (int b = 0; b < NB_PARTIES_MAX; ++b)
      for (int s = 0; s < NB_PARTIES_MAX; ++s) (*m)[b][s][a] = 0.0f;
}

}  // namespace tn

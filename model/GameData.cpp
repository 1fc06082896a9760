#include "model/GameData.h"

#include <algorithm>
#include <type_traits>

#include "model/Utf8.h"

namespace tn {

#define TN_ITEM(famille, type, nom) type nom{};
#include "model/GameTables.def"
#undef TN_ITEM

const float CoefValeurMachinesParAge[5] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
const float SeuilsFidelite[5] = {1.7f, 1.5f, 1.3f, 1.1f, 0.9f};

namespace {
namespace TN_FICHIER {

template <class T>
void Effacer(T& element) {
  if constexpr (std::is_array_v<T>) {
    for (auto& sous : element) Effacer(sous);
  } else if constexpr (std::is_same_v<T, std::string>) {
    element.clear();
  } else {
    element = T{};
  }
}

// One call an item, never inlined: the walks below visit some 500 items, and at -O3 the clearing of
// each inlined into one function took the compiler two and a half minutes (3 s with a call an item;
// the walks run at a new game and a load, where 500 calls cost nothing that shows).
template <class T>
[[gnu::noinline]] void EffacerItem(T& element) {
  Effacer(element);
}

}  // namespace TN_FICHIER
}  // namespace

void RemettreAZero(Famille famille) {
  PourChaqueElement([famille](Famille f, std::string_view, auto& element) {
    if (f == famille) TN_FICHIER::EffacerItem(element);
  });
}

void InitialiserGlobales() {
  PourChaqueElement([](Famille, std::string_view, auto& element) { TN_FICHIER::EffacerItem(element); });
}

void DetruireGlobales() {
  PourChaqueElement([](Famille, std::string_view, auto& element) {
    using T = std::remove_reference_t<decltype(element)>;
    if constexpr (std::is_same_v<std::remove_all_extents_t<T>, std::string>) TN_FICHIER::EffacerItem(element);
  });
}

void AffecterTexte(std::string& cible, std::string_view source, std::size_t capacite) {
  cible.assign(utf8::Couper(source, capacite));
}

}  // namespace tn

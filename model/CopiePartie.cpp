/*
 * Keeps a copy of each chosen game item beside a reference to the live one, so that the game can
 * be compared with the copy or put back. The constructor walks the items through PourChaqueElement
 * and wraps each in an ElementDe of its own type; Restaurer, Identique and Differences then go
 * through these wrappers in that order.
 */
#include "model/CopiePartie.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace tn {

// The common base lets one vector hold items of different types. The name is a view, so its text
// must outlive the copy.
struct CopiePartie::Element {
  virtual ~Element() = default;
  virtual void Restaurer() const = 0;
  virtual bool Identique() const = 0;
  std::string_view nom;
};

namespace {
namespace TN_FICHIER {

// Plain data is copied as one block; an array of other elements, such as strings, is not
// assignable and is copied element by element.
template <class T>
void Copier(T& cible, const T& source) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    std::memcpy(&cible, &source, sizeof(T));
  } else if constexpr (std::is_array_v<T>) {
    for (std::size_t i = 0; i < std::extent_v<T>; ++i) Copier(cible[i], source[i]);
  } else {
    cible = source;
  }
}

template <class T>
bool Egal(const T& a, const T& b) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else if constexpr (std::is_array_v<T>) {
    for (std::size_t i = 0; i < std::extent_v<T>; ++i)
      if (!Egal(a[i], b[i])) return false;
    return true;
  } else {
    return a == b;
  }
}

// Arrays cannot be held by value on their own; a struct around one can.
template <class T>
struct Boite {
  T valeur;
};

template <class T>
struct ElementDe final : CopiePartie::Element {
  explicit ElementDe(T& item) : item(item), copie(std::make_unique<Boite<T>>()) {
    Copier(copie->valeur, item);
  }
  void Restaurer() const override { Copier(item, copie->valeur); }
  bool Identique() const override { return Egal(item, copie->valeur); }

  // Refers to the game's own item, which must outlive this element: Restaurer writes through it.
  T& item;
  std::unique_ptr<Boite<T>> copie;
};

}  // namespace TN_FICHIER
}  // namespace

CopiePartie::CopiePartie(std::function<bool(Famille)> familles) {
  PourChaqueElement([&](Famille famille, std::string_view nom, auto& item) {
    // An empty function accepts every family and must not be called, since that would throw.
    if (familles && !familles(famille)) return;
    using T = std::remove_reference_t<decltype(item)>;
    auto element = std::make_unique<TN_FICHIER::ElementDe<T>>(item);
    element->nom = nom;
    elements_.push_back(std::move(element));
  });
}

// Defined here because destroying the unique_ptr elements needs the complete Element, which the
// header only declares.
CopiePartie::~CopiePartie() = default;

void CopiePartie::Restaurer() const {
  for (const auto& element : elements_) element->Restaurer();
}

bool CopiePartie::Identique() const {
  for (const auto& element : elements_)
    if (!element->Identique()) return false;
  return true;
}

std::vector<std::string_view> CopiePartie::Differences() const {
  std::vector<std::string_view> noms;
  for (const auto& element : elements_)
    if (!element->Identique()) noms.push_back(element->nom);
  return noms;
}

}  // namespace tn

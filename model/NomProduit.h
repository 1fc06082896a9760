#pragma once
// The names the animator gave the products, by their number.

#include <string>

#include "model/GameData.h"

namespace tn {

// The name of product 0, 1 or 2 (A, B, C).
inline const std::string& NomProduit(int produit) {
  return produit == 0 ? NomProduitA : produit == 1 ? NomProduitB : NomProduitC;
}

}  // namespace tn

#pragma once
// The per-product curves exist twice: the file copy (one row per product), which the defaults,
// the loader and the saver handle, and the working copies (one series per product), which the
// engine and the curve editor use. These are the only places where one is copied into the other.

#include <array>

#include "model/GameTypes.h"

namespace tn {

struct PaireCourbe {
  CourbeProduits* fichier;
  SerieAnnuelle* travail[NB_PRODUITS_MAX];
};

// Theoretical prices and the four weight curves, each with its working copies.
const std::array<PaireCourbe, 5>& PairesCourbes();

// After a load: every file copy into its working copies, for the 11 year indices.
void CopierCourbesFichierVersTravail();

// When the curve editor closes: the working rows of one curve back into its file copy.
void CopierCourbeTravailVersFichier(const PaireCourbe& paire);
// The same for one product's row only (0 for A), the other rows as they are.
void CopierCourbeTravailVersFichier(const PaireCourbe& paire, int produit);

}  // namespace tn

#pragma once
// The engine's levels in words, in the current interface language: the brand image of a product
// (-3 to 14) and the social atmosphere of a firm or of the market (1 to 8).

#include <string>

namespace tn {

// The text of "calculs_image" + level for -3 to 14; "ERREUR_IMAGE_INCONNUE" outside. Callers pass
// the stored image truncated toward zero.
std::string TexteImage(int niveau);

// The text of "ambiance_" + n when the level is exactly n, 1 to 8; "ERREUR_AMBIANCE_INCONNUE" for
// any other value (0, 9, a fraction, NaN).
std::string TexteAmbiance(float niveau);

}  // namespace tn

/*
 * Builds a message key from a prefix and the level, so -3 gives "calculs_image-3"; other levels
 * return a fixed error text without calling Msg.
 */
#include "services/TextesNiveaux.h"

#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {
constexpr int kImageMin = -3;
constexpr int kImageMax = 14;
constexpr int kAmbianceMax = 8;
}  // namespace TN_FICHIER
}  // namespace

std::string TexteImage(int niveau) {
  if (niveau < TN_FICHIER::kImageMin || niveau > TN_FICHIER::kImageMax) return "ERREUR_IMAGE_INCONNUE";
  return Msg("calculs_image" + std::to_string(niveau));
}

std::string TexteAmbiance(float niveau) {
  // Small whole numbers are exact in a float, so == needs no tolerance.
  for (int n = 1; n <= TN_FICHIER::kAmbianceMax; ++n)
    if (niveau == static_cast<float>(n)) return Msg("ambiance_" + std::to_string(n));
  return "ERREUR_AMBIANCE_INCONNUE";
}

}  // namespace tn

/*
 * Checks the text of number fields against a range and words the refusals. The range drives two
 * separate scans: a lenient one during typing, which accepts unfinished text, and a strict one on
 * the final text, which gives a value or nothing. A change to the characters one accepts has to be
 * weighed against the other. Whole counts take another road, through the shared number reader,
 * where a failed reading and a typed zero both come back as 0.
 */
#include "orders/PlageChamp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "files/LectureNombre.h"
#include "files/VariablesFeuilleOrdre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"

namespace tn {

std::int32_t LireEntierChamp(std::string_view texte) {
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Entier);
  return lu.Lu() ? static_cast<std::int32_t>(lu.valeur) : 0;
}

PlageChamp PlageChampNombre(bool signe, int decimales) {
  // The bounds every road into the game holds a decision to, a file's or the site's as the form's.
  static_assert(DECISION_MINIMUM_SIGNE == std::numeric_limits<std::int32_t>::min() &&
                DECISION_MAXIMUM == std::numeric_limits<std::int32_t>::max());
  // Bounds are widened to 64 bits so that the minimum can be negated: 2147483648 does not fit in
  // 32.
  return {signe ? static_cast<std::int64_t>(DECISION_MINIMUM_SIGNE) : 0,
          static_cast<std::int64_t>(DECISION_MAXIMUM), decimales};
}

// The signed range gives 11 characters, from "-2147483648", and 14 with two decimals; the unsigned
// one gives 10 and 13.
int LongueurMaxChamp(const PlageChamp& plage) {
  const auto chiffres = [](std::int64_t v) { return static_cast<int>(std::to_string(v).size()); };
  const int longueur = std::max(chiffres(plage.minimum), chiffres(plage.maximum));
  return longueur + (plage.decimales > 0 ? 1 + plage.decimales : 0);
}

std::optional<long double> LireChampBorne(std::string_view texte, const PlageChamp& plage) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  bool negatif = false;
  if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
    negatif = texte.front() == '-';
    texte.remove_prefix(1);
  }
  std::int64_t entier = 0;
  std::int64_t fraction = 0;
  // Doubles as the state of the scan: -1 in the whole part, 0 just after the separator, then the
  // count of decimals read.
  int decimales = -1;  // none before a separator
  bool chiffre = false;
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      chiffre = true;
      if (decimales < 0) {
        entier = entier * 10 + (c - '0');
        // Only a loose ceiling that keeps the next multiplication by ten far from overflow; the
        // exact bounds are tested once the sign and decimals are known.
        if (entier > plage.maximum + 1 - plage.minimum) return std::nullopt;
      } else {
        if (++decimales > plage.decimales) return std::nullopt;
        fraction = fraction * 10 + (c - '0');
      }
    } else if ((c == '.' || c == ',') && decimales < 0 && plage.decimales > 0) {
      decimales = 0;
    } else {
      return std::nullopt;
    }
  }
  // Refuses an empty text, a lone sign or a lone separator, while "12," and ",5" pass this test
  // where decimals are allowed.
  if (!chiffre) return std::nullopt;
  long double valeur = static_cast<long double>(entier);
  // Dividing by the digit count keeps leading zeros: "12,05" has fraction 5 and two decimals, so
  // it adds 5/100.
  if (decimales > 0) valeur += static_cast<long double>(fraction) / std::pow(10.0L, decimales);
  if (negatif) valeur = -valeur;
  if (valeur < static_cast<long double>(plage.minimum) || valeur > static_cast<long double>(plage.maximum))
    return std::nullopt;
  return valeur;
}

bool SaisieChampPossible(std::string_view texte, const PlageChamp& plage) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  bool negatif = false;
  if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
    negatif = texte.front() == '-';
    if (negatif && plage.minimum >= 0) return false;
    texte.remove_prefix(1);
  }
  // The digits are compared without their sign, so a minus takes the minimum's size: 2147483648
  // may follow "-", but not "+".
  const std::int64_t borne = negatif ? -plage.minimum : plage.maximum;
  std::int64_t entier = 0;
  int decimales = -1;  // none before a separator
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      if (decimales >= 0) {
        // Free decimals are stored as -1, so they need their own test, or the first decimal would
        // already exceed the limit.
        if (++decimales > plage.decimales && plage.decimales != DECIMALES_LIBRES) return false;
        // Decimals above a whole part already at the bound would take the value past it.
        if (entier == borne && c != '0') return false;
      } else if ((entier = entier * 10 + (c - '0')) > borne) {
        return false;
      }
    } else if ((c == '.' || c == ',') && decimales < 0 && plage.decimales != 0) {
      decimales = 0;
    } else {
      return false;
    }
  }
  // An empty text, a lone sign or a number below a positive minimum also gets here, since further
  // typing may complete it.
  return true;
}

bool SaisieChiffresPossible(std::string_view texte) {
  // The digit test comes first because the range check alone would accept leading blanks and a
  // plus sign.
  return texte.find_first_not_of("0123456789") == std::string_view::npos &&
         SaisieChampPossible(texte, PlageChampNombre(false));
}

std::string MessageNombreIllisible(const std::string& nomChamp, const std::string& texte, bool prix,
                                   const std::string& minimum, const std::string& maximum) {
  // Blanks are stripped only to choose the wording: a blank text counts as empty, and any other is
  // quoted exactly as typed.
  std::string_view vide = texte;
  while (!vide.empty() && vide.front() == ' ') vide.remove_prefix(1);
  if (vide.empty())
    return Composer(Msg(prix ? "Ordre_ChampPrixVide" : "Ordre_ChampNombreVide"),
                    {nomChamp, minimum, maximum});
  return Composer(Msg(prix ? "Ordre_ChampPrixIllisible" : "Ordre_ChampNombreIllisible"),
                  {nomChamp, texte, minimum, maximum});
}

namespace {
namespace TN_FICHIER {

std::string TexteBorne(std::int64_t v) {
  return GrouperChiffres(FormaterValeur(static_cast<long double>(v), 0));
}

}  // namespace TN_FICHIER
}  // namespace

std::string PlafondChiffres() {
  // Taken from the same range that SaisieChiffresPossible checks, so the bound shown and the bound
  // applied move together.
  return TN_FICHIER::TexteBorne(PlageChampNombre(false).maximum);
}

std::string MessageChampIllisible(const std::string& nomChamp, const std::string& texte,
                                  const PlageChamp& plage) {
  const auto borne = TN_FICHIER::TexteBorne;
  return MessageNombreIllisible(nomChamp, texte, plage.decimales > 0, borne(plage.minimum),
                                borne(plage.maximum));
}

}  // namespace tn

#include "orders/PrixConverti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "files/VariablesFeuilleOrdre.h"
#include "model/Arithmetic.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The cents of the display currency a value shows as: two decimals, halves away from zero, as
// FormaterPrixConverti writes it. A float's value times 100 is exact in a long double.
long double CentimesMontres(float montre) {
  return std::round(X(montre) * 100);
}
// The same question for a price of 0 or more, without rounding.
bool MontreCentimes(float montre, long double centimes) {
  const long double v = X(montre) * 100;
  return v >= centimes - 0.5L && v < centimes + 0.5L;
}

// The price a text of `centimes` cents reads as (LireChampBorne): its whole part plus its cents
// over 100, each rounded as the reading rounds them.
long double PrixDesCentimes(std::int64_t centimes) {
  static const auto fractions = [] {
    std::array<long double, 100> f{};
    for (int k = 0; k < 100; ++k) f[static_cast<std::size_t>(k)] = static_cast<long double>(k) / 100.0L;
    return f;
  }();
  return static_cast<long double>(centimes / 100) + fractions[static_cast<std::size_t>(centimes % 100)];
}

// Whether a display price of `centimes` cents is kept: stored within a decision's bounds, and
// shown back to the cent from what is stored (which a saved game gives back as it stands).
bool PrixConvertiGarde(std::int64_t centimes, const GestionnaireMonnaie& monnaie) {
  const float stocke = PrixVersReference(PrixDesCentimes(centimes), monnaie);
  return DecisionDansBornes(stocke) &&
         CentimesMontres(monnaie.VersMonnaieCourante(stocke)) == static_cast<long double>(centimes);
}

// The display prices above 0 that are kept, in cents: every one from `petit` to `grand`, and
// `grand` + 1 is not; none when petit > grand.
struct BornesCentimes {
  long double petit = 1;
  long double grand = 0;
};

// Half the step between the floats around a value of size `x` (at most), taken from the next
// power of two above it so that a value rounded up to it is covered.
long double DemiPas(long double x) {
  int exposant = 0;
  std::frexp(x * (1 + std::ldexp(1.0L, -20)), &exposant);
  return std::ldexp(1.0L, exposant - 25);
}

// The conversion of a price by the manager: typed, the price t is multiplied by `aller` and
// stored as a float; shown, the stored float is multiplied by `retour` in double precision and
// rounded to a float. `ecartRetour` bounds how far `retour` may be, relatively, from the product
// the manager forms.
struct FacteursConversion {
  long double aller = 0;
  long double retour = 0;
  long double ecartRetour = 0;
};

FacteursConversion Facteurs(const GestionnaireMonnaie& monnaie) {
  FacteursConversion f;
  f.aller = X(monnaie.VersMonnaieReference(1.0f));
  const int courante = monnaie.GetMonnaieCourante();
  const int reference = monnaie.GetMonnaieReference();
  const double taux = monnaie.Taux().Valeur(courante, reference);
  const double rapport = static_cast<double>(EchelleUnite(monnaie.GetUnite(reference))) /
                         EchelleUnite(monnaie.GetUnite(courante));
  f.retour = static_cast<long double>(taux * rapport);
  f.ecartRetour = std::ldexp(1.0L, -50);
  // Factors that do not give the manager's own conversion of 1 are only known as that float.
  if (static_cast<float>(taux * rapport) != monnaie.VersMonnaieCourante(1.0f)) {
    f.retour = X(monnaie.VersMonnaieCourante(1.0f));
    f.ecartRetour = std::ldexp(1.0L, -23);
  }
  return f;
}

// How far a price t typed may be shown back from t when its exact product is stored: the rates'
// product may differ from 1, the stored float and the shown one each err by half their step, and
// the products in double precision by a few units of their last place. Grows with t.
long double EcartMontre(long double t, const FacteursConversion& f) {
  const long double stocke = DemiPas(t * f.aller) * f.retour;
  const long double produit = t * f.aller * f.retour;
  return t * std::fabs(f.aller * f.retour - 1) + stocke + DemiPas(produit + stocke) +
         produit * f.ecartRetour + t * std::ldexp(1.0L, -50);
}

BornesCentimes CalculerBornesCentimes(const GestionnaireMonnaie& monnaie) {
  BornesCentimes bornes;
  const FacteursConversion f = Facteurs(monnaie);
  if (!(f.aller > 0) || !std::isfinite(f.aller) || !(f.retour > 0) || !std::isfinite(f.retour)) return bornes;
  // The reference currency's cent, shown in the display currency: the smallest price is near it.
  const long double centReference = DECISION_PLUS_PETITE / f.aller * 100;
  if (!(centReference < 1e12L)) return bornes;
  std::int64_t c = std::max<std::int64_t>(1, static_cast<std::int64_t>(centReference) - 1);
  const std::int64_t finRecherche = c + 1000;
  while (c < finRecherche && !PrixConvertiGarde(c, monnaie)) c += 1;
  if (c >= finRecherche) return bornes;
  bornes.petit = static_cast<long double>(c);
  // A float holds every cent of the display currency no more from 2^17 units on: the search ends
  // there at the latest.
  const std::int64_t limite = (std::int64_t{1} << 17) * 100 + 100;
  // Above twice the reference cent, and below the decision's largest size, a price whose exact
  // product shows back as typed is kept, whatever PrixVersReference stores.
  const long double bas = 2 * centReference + 2;
  const long double haut = std::floor(DECISION_MAXIMUM * 0.99L / f.aller * 100);
  // Every price whose errors cannot add up to half a cent is kept: the cents up to the last of
  // them are passed over (EcartMontre grows with the price).
  std::int64_t surs = 0;
  for (std::int64_t pas = limite; pas >= 1; pas /= 2)
    while (surs + pas <= limite && static_cast<long double>(surs + pas) < haut &&
           EcartMontre(static_cast<long double>(surs + pas) / 100, f) < 0.005L)
      surs += pas;
  const auto garde = [&](std::int64_t centimes) {
    const long double cents = static_cast<long double>(centimes);
    if (cents > bas && cents < haut &&
        MontreCentimes(monnaie.VersMonnaieCourante(Stocker(PrixDesCentimes(centimes) * f.aller)), cents))
      return true;
    return PrixConvertiGarde(centimes, monnaie);
  };
  while (c < limite) {
    if (static_cast<long double>(c) > bas && c < surs) {
      c = surs;
      continue;
    }
    if (!garde(c + 1)) break;
    c += 1;
  }
  bornes.grand = static_cast<long double>(c);
  return bornes;
}

// The bounds for the display and reference currencies as they stand, worked out once for each
// pair of rates and units.
BornesCentimes BornesCentimesConverti(const GestionnaireMonnaie& monnaie) {
  const int courante = monnaie.GetMonnaieCourante();
  const int reference = monnaie.GetMonnaieReference();
  const auto cle =
      std::make_tuple(monnaie.Taux().Valeur(courante, reference), monnaie.Taux().Valeur(reference, courante),
                      EchelleUnite(monnaie.GetUnite(courante)), EchelleUnite(monnaie.GetUnite(reference)));
  static std::mutex verrou;
  static std::map<decltype(cle), BornesCentimes> connues;
  const std::lock_guard<std::mutex> garde(verrou);
  const auto trouve = connues.find(cle);
  if (trouve != connues.end()) return trouve->second;
  const BornesCentimes bornes = CalculerBornesCentimes(monnaie);
  connues.emplace(cle, bornes);
  return bornes;
}

// The smallest and the largest display prices above 0, in cents, that a field of `plage` keeps.
std::pair<long double, long double> BornesPrixConverti(const PlageChamp& plage,
                                                       const GestionnaireMonnaie& monnaie) {
  const BornesCentimes bornes = BornesCentimesConverti(monnaie);
  return {bornes.petit, std::min(bornes.grand, static_cast<long double>(plage.maximum) * 100)};
}

}  // namespace TN_FICHIER
}  // namespace

long double PlafondCentimesConverti(const GestionnaireMonnaie& monnaie) {
  return TN_FICHIER::BornesCentimesConverti(monnaie).grand;
}

float PrixVersReference(long double tape, const GestionnaireMonnaie& monnaie) {
  const long double unite = X(monnaie.VersMonnaieReference(1.0f));
  const long double exact = tape * unite;
  const long double voulu = std::round(tape * 100);
  for (const long double echelle : {1.0L, 10.0L, 100.0L}) {
    const float candidat = Stocker(std::round(exact * echelle) / echelle);
    if (TN_FICHIER::CentimesMontres(monnaie.VersMonnaieCourante(candidat)) == voulu) return candidat;
  }
  return Stocker(exact);
}

std::optional<float> LirePrixConverti(std::string_view texte, const PlageChamp& plage,
                                      const GestionnaireMonnaie& monnaie) {
  const std::optional<long double> tape = LireChampBorne(texte, plage);
  if (!tape) return std::nullopt;
  // One rule: 0, or a price from the smallest to the largest the refusal names, every cent
  // between them kept and shown back as typed; none outside them.
  const long double centimes = std::round(*tape * 100);
  if (centimes == 0) return 0.0f;
  const auto [petit, grand] = TN_FICHIER::BornesPrixConverti(plage, monnaie);
  if (centimes < petit || centimes > grand) return std::nullopt;
  return PrixVersReference(*tape, monnaie);
}

std::string MessagePrixConvertiIllisible(const std::string& nomChamp, const std::string& texte,
                                         const PlageChamp& plage, const GestionnaireMonnaie& monnaie) {
  const auto [petit, grand] = TN_FICHIER::BornesPrixConverti(plage, monnaie);
  const auto montrer = [](long double centimes) {
    return GrouperChiffres(FormaterPrixConverti(centimes / 100, SeparateurDecimal(), true));
  };
  // The bounds the display currency holds, not those of the reference currency's whole numbers.
  if (!LireChampBorne(texte, plage))
    return MessageNombreIllisible(nomChamp, texte, true, montrer(0), montrer(grand));
  return Composer(Msg("Ordre_ChampPrixHorsBornes"),
                  {nomChamp, texte, montrer(petit), montrer(std::floor(grand))});
}

}  // namespace tn

/*
 * Turns the machine counts stored for the previous year into display rows, classical before modern
 * and youngest first, and builds the heading of their value column. Numbers leave here as finished
 * text, and values and heading both follow the currency manager's current currency, so they should
 * be produced under the same setting.
 */
#include "orders/ParcMachines.h"

#include <charconv>
#include <cmath>

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// to_chars ignores the locale and writes a point, which is then swapped for the interface's
// separator. The widest float needs 43 characters here (sign, 39 digits, point, two decimals), so
// the buffer cannot run short.
std::string DeuxDecimales(float valeur) {
  char tampon[64];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(valeur), std::chars_format::fixed, 2);
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = SeparateurDecimal();
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<LigneParc> LignesParcMachines(int f, const GestionnaireMonnaie& monnaie) {
  std::vector<LigneParc> lignes;
  const int y = AnneePrecedente(AnneeCourante);
  if (f < 0 || f >= NB_ENTREPRISES_MAX) return lignes;
  struct Type {
    bool moderne;
    const MachinesParAge& machines;
    const ParAgeMachine& rendement;
    float capacite, prix;
  };
  const Type types[2] = {
      {false, MACHINESCLASSIQUESDAGENU, RendementMachinesClassiquesParAge, QMAXSIM, PRIXSIM},
      {true, MACHINESMODERNESDAGENU, RendementMachinesModernesParAge, QMAXSOP, PRIXSOP}};
  for (const Type& t : types)
    for (int k = 1; k <= 4; ++k) {
      const float n = t.machines[f][y][k - 1];
      // Written as a negation because NaN fails every comparison: n <= 0 would let it through.
      if (!(n > 0.0f)) continue;
      LigneParc l;
      l.moderne = t.moderne;
      l.age = k;
      l.nombre = FormaterGeneral(n);
      // The yield table is indexed by the age itself, the counts and value coefficients by age
      // minus one: age 1 reads yield 1 but slot 0 of the others.
      l.rendement = TN_FICHIER::DeuxDecimales(t.rendement[k]);
      l.capacite = FormaterGeneral(t.capacite);
      // One machine's book value, cut to a whole amount of the reference currency first.
      const float valeur = std::trunc(CoefValeurMachinesParAge[k - 1] * t.prix);
      l.valeur = FormaterGeneral(monnaie.VersMonnaieCourante(valeur));
      lignes.push_back(l);
    }
  return lignes;
}

std::string TitreValeurParc(const GestionnaireMonnaie& monnaie) {
  return Composer(Msg("ParcMachine_valeurUnite"),
                  {Msg("ParcMachine_valeur"), monnaie.LibelleUniteCourante() + monnaie.SymboleCourant()});
}

}  // namespace tn

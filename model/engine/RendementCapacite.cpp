#include "model/engine/Etapes.h"
#include "model/engine/PremieresEtapes.h"

namespace tn::moteur {

void CalculerRendementDesOuvriers(int i, int a) {
  // The working time of the year against that of the first year.
  const float temps =
      DureeTravailAnnuel[1] != 0 ? Stocker(X(DureeTravailAnnuel[a]) / X(DureeTravailAnnuel[1])) : 0.0f;
  float rendement =
      Stocker(X(EffetClimatSocial[i][a]) * X(EffetAnciennete[i][a]) * X(EffetGreveUtil[i][a]) * X(temps));
  if (rendement < 0) rendement = 0;
  RendementDesOuvriers[i][a] = rendement;
}

void RendementCapacite() {
  const int a = AnneeCourante;
  if (!AnneeCalculable(a)) return;

  for (int k = 0; k <= 4; ++k) {
    RendementMachinesClassiquesParAge[k] = Stocker(X(RENDSIM) * X(contrend[k]));
    RendementMachinesModernesParAge[k] = Stocker(X(RENDSOP) * X(contrend[k]));
  }

  // Every machine in service at full output, whatever its age: age lowers the output of the
  // workers on a machine, not the machine's ceiling.
  for (int i = 0; i < EntreprisesEnJeu(); ++i)
    QPMAXUP[i][a] =
        Stocker(X(PARCMACHINECLASSIQUE[i][a]) * X(QMAXSIM) + X(PARCMACHINEMODERNE[i][a]) * X(QMAXSOP));
}

}  // namespace tn::moteur

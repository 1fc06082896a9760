#include <cmath>

#include "model/engine/BaremesClimat.h"
#include "model/engine/Etapes.h"
#include "model/engine/PremieresEtapes.h"

// Inside tn::moteur the name ClimatSocial is the stage itself: the table is tn::ClimatSocial.

namespace tn::moteur {

namespace climat {

// The bands below are tested in increasing order: once a value is found not below a band's upper
// limit, it is at or above the next band's lower limit, or NaN, which every comparison rejects.
// A value below the first band's lower limit gives 0.

double TermeSalaire(float x1) {
  const Etendu x = X(x1);
  if (x == 0) return 0;
  if (x < X(0.85)) return x > 0 ? StockerDouble((x - X(0.85)) * 50 - 20) : 0;
  if (x < X(0.97)) return StockerDouble(166 * x - 161);
  if (x < X(1.03)) return 0;
  if (x < X(1.15)) return StockerDouble(166 * x - 171);
  if (x >= X(1.15)) return StockerDouble((x - X(1.15)) * 30 + 20);
  return 0;
}

double TermePouvoirAchat(float x2) {
  const Etendu x = X(x2);
  if (x < X(0.85)) return x >= 0 ? StockerDouble((x - X(0.85)) * 50 - 15) : 0;
  if (x < 1) return StockerDouble((x - 1) * 100);
  if (x < X(1.1)) return 0;
  if (x < X(1.3)) return StockerDouble((x - X(1.1)) * 100);
  if (x >= X(1.3)) return StockerDouble((x - X(1.3)) * 30 + 20);
  return 0;
}

double TermeBaisseSalaire(Etendu rapport) {
  if (rapport < X(0.8)) return rapport >= 0 ? -20 : 0;
  if (rapport < X(0.85)) return -15;
  if (rapport < X(0.9)) return -10;
  if (rapport < X(0.95)) return -5;
  if (rapport < 1) return -2;
  return 0;
}

double TermePartageVA(float x4) {
  const Etendu x = X(x4);
  if (x < X(0.4)) return x >= 0 ? StockerDouble((x - X(0.4)) * 20 - 2) : 0;
  if (x < X(0.6)) return StockerDouble((x - X(0.6)) * 10);
  if (x < X(0.8)) return 0;
  if (x <= 1) return StockerDouble((x - X(0.8)) * 20);
  return 0;
}

double TermeEmbauches(float r) {
  const Etendu x = X(r);
  if (x < X(0.3)) return x > 0 ? StockerDouble(10 * x) : 0;
  if (x < X(0.7)) return StockerDouble((x - X(0.3)) * 5 + 3);
  if (x >= X(0.7)) return 5;
  return 0;
}

float NiveauAmbiance(float climat) {
  if (climat < -20) return 1;
  if (climat < -10) return 2;
  if (climat < -4) return 3;
  if (climat < 0) return 4;
  if (climat < 4) return 5;
  if (climat < 14) return 6;
  if (climat < 20) return 7;
  return 8;
}

float NiveauAmbianceSecteur(float climatMoyen) {
  if (climatMoyen < -20) return 1;
  if (climatMoyen < -10) return 2;
  if (climatMoyen < -5) return 3;
  if (climatMoyen < 0) return 4;
  if (climatMoyen < 5) return 5;
  if (climatMoyen < 10) return 6;
  if (climatMoyen < 20) return 7;
  return 8;
}

double EffetDuClimat(float climat) {
  const Etendu c = X(climat);
  if (c < -49) return 0.6;
  if (c < -29) return StockerDouble((c + 29) * X(0.005) + X(0.7));
  if (c < -9) return StockerDouble((c + 9) * X(0.01) + X(0.9));
  if (c < -4) return StockerDouble((c + 4) * X(0.02) + 1);
  if (c < 4) return 1;
  if (c < 14) return StockerDouble((c - 4) * X(0.01) + 1);
  if (c < 54) return StockerDouble((c - 14) * X(0.005) + X(1.1));
  return 1.3;
}

double EffetGreveApresMauvaisClimat(float climat) {
  const Etendu c = X(climat);
  if (c < -35) return 0.75;
  if (c < -10) return StockerDouble(1 + (c + 10) * X(0.01));
  return 1;
}

}  // namespace climat

namespace {
namespace TN_FICHIER {

using climat::EffetDuClimat;
using climat::EffetGreveApresMauvaisClimat;
using climat::NiveauAmbiance;
using climat::NiveauAmbianceSecteur;
using climat::TermeBaisseSalaire;
using climat::TermeEmbauches;
using climat::TermePartageVA;
using climat::TermePouvoirAchat;
using climat::TermeSalaire;

// The wage level, smoothed over two years.
void ClimatSalaire(int i, int a) {
  const bool sansOuvriers = NOMBREDOUVRIER[i][a] == 0;
  const float x1 = SALMOY[a] != 0 ? Stocker(X(SAL[i][a]) / X(SALMOY[a])) : 0.0f;
  ClimatInduitParSalaireMOY[i][a] = sansOuvriers ? 0.0 : TermeSalaire(x1);
  if (sansOuvriers)
    ClimatInduitParSalaireMOYUtil[i][a] = 0;
  else if (a == 1)
    ClimatInduitParSalaireMOYUtil[i][a] = ClimatInduitParSalaireMOY[i][a];
  else
    ClimatInduitParSalaireMOYUtil[i][a] =
        StockerDouble((2 * X(ClimatInduitParSalaireMOY[i][a]) + X(ClimatInduitParSalaireMOY[i][a - 1])) / 3);
}

// The purchasing power, smoothed over up to three years. A year without a wage to compare with
// (the first year, no workers or no wage last year), or an expected rise of -100 % or worse,
// writes 0, so that later years never read what an earlier computation left.
void ClimatPouvoirAchat(int i, int a) {
  auto& terme = ClimatInduitParPouvoirdAchat[i];
  if (a == 1 || NOMBREDOUVRIER[i][a - 1] == 0 || SAL[i][a - 1] == 0) {
    terme[a] = 0;
    ClimatInduitParPouvoirdAchatUtil[i][a] = 0;
    return;
  }
  const Etendu hausseAttendue = 1 + X(HausseSalaireEsperee[a]);
  terme[a] = 0;
  if (hausseAttendue > 0) {
    const float x2 = Stocker((X(SAL[i][a]) / X(SAL[i][a - 1])) / hausseAttendue);
    terme[a] = TermePouvoirAchat(x2);
  }
  if (a == 2)
    ClimatInduitParPouvoirdAchatUtil[i][a] = terme[a];
  else if (a == 3)
    ClimatInduitParPouvoirdAchatUtil[i][a] = StockerDouble((2 * X(terme[a]) + X(terme[a - 1])) / 3);
  else
    ClimatInduitParPouvoirdAchatUtil[i][a] =
        StockerDouble((2 * X(terme[a]) + X(terme[a - 1]) + X(terme[a - 2])) * X(0.25));
}

// A wage cut is felt this year and, while the wage stays below its level two years before,
// the year after.
void ClimatBaisseSalaire(int i, int a) {
  double terme = 0;
  if (NOMBREDOUVRIER[i][a] != 0 && a != 1 && SAL[i][a - 1] != 0 && SAL[i][a] != 0) {
    const float x3 = Stocker(X(SAL[i][a]) / X(SAL[i][a - 1]));
    if (x3 < 1) {
      terme = TermeBaisseSalaire(X(x3));
    } else if (ClimatInduitParBaisseSalaire[i][a - 1] < 0 && SAL[i][a - 2] != 0) {
      const double y = StockerDouble(X(SAL[i][a]) / X(SAL[i][a - 2]));
      if (y < 1) terme = TermeBaisseSalaire(X(y));
    }
  }
  ClimatInduitParBaisseSalaire[i][a] = terme;
  ClimatInduitParBaisseSalaireUtil[i][a] = terme;
}

// Last year's wage bill against last year's value added.
void ClimatPartageVA(int i, int a) {
  double terme = 0;
  if (a != 1 && MasseSalarialeOuvriers[i][a] != 0 && MasseSalarialeOuvriers[i][a - 1] != 0) {
    const float va = ValeurAjoutee[i][a - 1];
    const float masse = MasseSalarialeOuvriers[i][a - 1];
    if (va < masse) {
      if (va >= 0) {
        terme = 4;
      } else {
        const float r = Stocker(std::fabs(X(va) / X(masse)));
        terme = r <= 2 ? StockerDouble(4 + X(r)) : 6.0;
      }
    } else if (va != 0) {
      terme = TermePartageVA(Stocker(X(masse) / X(va)));
    }
  }
  ClimatInduitParPartageVA[i][a] = terme;
  ClimatInduitParPartageVAUtil[i][a] = terme;
}

// Lay-offs weigh more when the firm made money last year; hires please the workers.
void ClimatEmbauches(int i, int a) {
  double terme = 0;
  const float effectif = NOMBREDOUVRIER[i][a];
  const float effectifPrecedent = NOMBREDOUVRIER[i][a - 1];
  const float emb = EMB[i][a];
  const float lic = LIC[i][a];
  if (effectif != 0) {
    if (lic > 0) {
      Etendu ressentis = X(lic);
      if (emb > 0) ressentis = lic > emb ? X(lic) - X(0.5) * X(emb) : 0;
      if (effectifPrecedent != 0) {
        const float r = Stocker(ressentis / X(effectifPrecedent));
        // No lay-off felt leaves the term at 0 (and not at a negative zero).
        if (r > 0 && r < 1) {
          const float resultat = RESULTAT[i][a - 1];
          const int poids = resultat > MasseSalarialeOuvriers[i][a - 1] ? -40 : resultat > 0 ? -20 : -10;
          terme = StockerDouble(X(r) * poids);
        }
      }
    } else if (emb > 0) {
      terme = effectifPrecedent == 0 ? 1.0 : TermeEmbauches(Stocker(X(emb) / X(effectif)));
    }
  }
  ClimatInduitParEmbauches[i][a] = terme;
  ClimatInduitParEmbauchesUtil[i][a] = terme;
}

void ClimatAnciennete(int i, int a) {
  const float anciennete = AncienneteMoyenne[i][a];
  const double terme = anciennete < 2 ? 0.0 : StockerDouble(X(anciennete) - 2);
  ClimatInduitParAnciennete[i][a] = terme;
  ClimatInduitParAncienneteUtil[i][a] = terme;
}

void ClimatDeLEntreprise(int i, int a) {
  ClimatSalaire(i, a);
  ClimatPouvoirAchat(i, a);
  ClimatBaisseSalaire(i, a);
  ClimatPartageVA(i, a);
  ClimatEmbauches(i, a);
  ClimatAnciennete(i, a);
  // Under-activity is part of the climate's formula but is never felt.
  ClimatInduitParSousActivite[i][a] = 0;
  ClimatInduitParSousActiviteUtil[i][a] = 0;

  if (NOMBREDOUVRIER[i][a] == 0) {
    tn::ClimatSocial[i][a] = 0;
    return;
  }
  tn::ClimatSocial[i][a] =
      Stocker(7 * (X(PONDCLIMATSAL[a]) * X(ClimatInduitParSalaireMOYUtil[i][a]) +
                   X(PONDCLIMATPOUVOIRDACHAT[a]) * X(ClimatInduitParPouvoirdAchatUtil[i][a]) +
                   X(PONDCLIMATBAISSESAL[a]) * X(ClimatInduitParBaisseSalaireUtil[i][a]) +
                   X(PONDCLIMATEMBAUCHE[a]) * X(ClimatInduitParEmbauchesUtil[i][a]) +
                   X(PONDCLIMATANCIEN[a]) * X(ClimatInduitParAncienneteUtil[i][a]) +
                   X(PONDCLIMATSOUSACT[a]) * X(ClimatInduitParSousActiviteUtil[i][a]) +
                   X(PONDCLIMATPARTAGEVA[a]) * X(ClimatInduitParPartageVAUtil[i][a])));
}

// What the climate costs or brings in working time, and the strikes that a bad climate two
// years running brings, with the strike days the animator imposes.
void ConsequencesDuClimat(int i, int a) {
  const float c = tn::ClimatSocial[i][a];
  const float duree = DureeTravailAnnuel[a];

  EffetClimatSocial[i][a] = EffetDuClimat(c);
  EffetClimatJours[i][a] = Stocker(X(duree) * X(EffetAnciennete[i][a]) * (1 - X(EffetClimatSocial[i][a])));

  EffetGreve[i][a] = 1;
  if (a != 1 && tn::ClimatSocial[i][a - 1] < -10) EffetGreve[i][a] = EffetGreveApresMauvaisClimat(c);

  double greve = duree != 0
                     ? StockerDouble(X(EffetGreve[i][a]) - X(NombreDeJoursDeGreveSaisi[i][a]) / X(duree))
                     : EffetGreve[i][a];
  if (greve < 0.7) greve = 0.7;
  EffetGreveUtil[i][a] = greve;

  NombreJoursGreve[i][a] = Stocker(X(duree) * X(EffetClimatSocial[i][a]) * X(EffetAnciennete[i][a]) *
                                   (1 - X(EffetGreveUtil[i][a])));
}

}  // namespace TN_FICHIER
}  // namespace

void ClimatSocial() {
  const int a = AnneeCourante;
  if (!AnneeCalculable(a)) return;
  const int n = EntreprisesEnJeu();

  for (int i = 0; i < n; ++i) TN_FICHIER::ClimatDeLEntreprise(i, a);

  // Firms without workers have no climate and stay out of the sector's mean.
  Etendu somme = 0;
  int avecOuvriers = 0;
  for (int i = 0; i < n; ++i)
    if (NOMBREDOUVRIER[i][a] != 0) {
      somme += X(tn::ClimatSocial[i][a]);
      ++avecOuvriers;
    }
  ClimatSocialMOY[a] = avecOuvriers > 0 ? Stocker(somme / X(avecOuvriers)) : 0.0f;

  for (int i = 0; i < n; ++i) Ambiance[i][a] = TN_FICHIER::NiveauAmbiance(tn::ClimatSocial[i][a]);
  AmbianceMOY[a] = TN_FICHIER::NiveauAmbianceSecteur(ClimatSocialMOY[a]);

  for (int i = 0; i < n; ++i) {
    TN_FICHIER::ConsequencesDuClimat(i, a);
    CalculerRendementDesOuvriers(i, a);
  }
}

}  // namespace tn::moteur

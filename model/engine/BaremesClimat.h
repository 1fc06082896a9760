#pragma once
// The banded rules of the social climate, each a function of one ratio or of the climate.
// A band includes its lower limit and excludes its upper one unless said otherwise; a ratio that
// no band covers gives 0, so that a year's terms never depend on an earlier computation.

#include "model/Arithmetic.h"

namespace tn::moteur::climat {

// The firm's wage against the sector's mean wage.
double TermeSalaire(float x1);
// The wage rise against the expected one.
double TermePouvoirAchat(float x2);
// A wage against an earlier one, when it is lower.
double TermeBaisseSalaire(Etendu rapport);
// Last year's wage bill against last year's value added, when the value added covers it.
double TermePartageVA(float x4);
// This year's hires against the workforce, in a year without lay-offs.
double TermeEmbauches(float r);

// Atmosphere levels 1 (worst) to 8 (best), of a firm and of the sector's mean.
float NiveauAmbiance(float climat);
float NiveauAmbianceSecteur(float climatMoyen);

// The multiplier of the workers' yield that the climate brings, 0.6 to 1.3.
double EffetDuClimat(float climat);
// The strike effect of this year's climate after a bad climate last year, 0.75 to 1.
double EffetGreveApresMauvaisClimat(float climat);

}  // namespace tn::moteur::climat

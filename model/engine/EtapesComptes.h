#pragma once
// The steps of the accounts stage, one function each, shared by the units that implement them.
// Comptes() (Comptes.cpp) runs them in their binding order; nothing outside the engine calls them.
// Per-firm steps take the firm i and the year a; market steps take the year a alone.

#include "model/Arithmetic.h"

namespace tn::moteur::comptes {

// The per-firm steps, run in their binding order by Comptes.cpp: the charges, income statement and
// tax there, the treasury's steps in Tresorerie.h, and these.
void VerserDividende(int i, int a);        // Actionnaires.cpp
void DividendeAttendu(int i, int a);       // Actionnaires.cpp
void ChiffreAffairesCumule(int i, int a);  // Ratios.cpp

// The rest of the stage, around the per-firm sequence.
void TotauxVentesMarche(int a);               // Ratios.cpp: before any firm's sequence
void ResultatMoyenMarche(int a);              // Actionnaires.cpp: after every firm's sequence
void RatiosEntreprise(int i, int a);          // Ratios.cpp: then the same firm's satisfaction
void SatisfactionActionnaires(int i, int a);  // Actionnaires.cpp
void ValiditePrevisions(int a);               // Previsions.cpp
void RendementMaximum(int a);                 // Ratios.cpp
void PartsMarchePourcentage(int a);           // Ratios.cpp
void DemandeAnneeSuivante(int a);             // Previsions.cpp

}  // namespace tn::moteur::comptes

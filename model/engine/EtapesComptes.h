#pragma once
// The steps of the accounts stage, one function each, shared by the units that implement them.
// Comptes() (Comptes.cpp) runs them in their binding order; nothing outside the engine calls them.
// Per-firm steps take the firm i and the year a; market steps take the year a alone.

#include "model/Arithmetic.h"

namespace tn::moteur::comptes {

// Adds v to a table cell, the sum rounded to float as the cell stores it: a total built this way
// rounds at each addition, as the accounts' results expect.
inline void Cumuler(float& cellule, Etendu v) {
  cellule = Stocker(X(cellule) + v);
}

// Per-firm accounts sequence, in its order (Comptes.cpp calls them one after the other).
void VariationDeStockTotale(int i, int a);             // Comptes.cpp
void AchatsMatieres(int i, int a);                     // Comptes.cpp
void ChargeSousTraitance(int i, int a);                // Comptes.cpp
void CoutStockage(int i, int a);                       // Comptes.cpp
void ChargeCommunication(int i, int a);                // Comptes.cpp
void CoutsFixes(int i, int a);                         // Comptes.cpp
void ChargeQualite(int i, int a);                      // Comptes.cpp
void ChargeEtudesMarche(int i, int a);                 // Comptes.cpp
void Amortissements(int i, int a);                     // Comptes.cpp
void ChargesSalariales(int i, int a);                  // Comptes.cpp
void EmpruntsEtInterets(int i, int a);                 // Tresorerie.cpp
void InteretsPlacement(int i, int a);                  // Tresorerie.cpp
void ResultatAvantDecouvert(int i, int a);             // Comptes.cpp
void VerserDividende(int i, int a);                    // Actionnaires.cpp
void ReportANouveau(int i, int a);                     // Tresorerie.cpp
void CapitalSocial(int i, int a);                      // Tresorerie.cpp
void Immobilisations(int i, int a);                    // Tresorerie.cpp
void DettesFournisseursCreancesClients(int i, int a);  // Tresorerie.cpp
void TresorerieDebutAnnee(int i, int a);               // Tresorerie.cpp
void RemboursementsEmprunts(int i, int a);             // Tresorerie.cpp
void TresorerieFinAnnee(int i, int a);                 // Tresorerie.cpp
void DecouvertMoyenAnnee(int i, int a);                // Tresorerie.cpp
void InteretsDecouvert(int i, int a);                  // Tresorerie.cpp
void ResultatImpot(int i, int a);                      // Comptes.cpp
void DividendeAttendu(int i, int a);                   // Actionnaires.cpp
void TresorerieAnneeSuivante(int i, int a);            // Tresorerie.cpp
void DettesCapacitesFinancement(int i, int a);         // Tresorerie.cpp
void RegroupementsCompteResultat(int i, int a);        // Comptes.cpp
void ChiffreAffairesCumule(int i, int a);              // Ratios.cpp
void TotalDeLActif(int i, int a);                      // Tresorerie.cpp

// The rest of the stage, around the per-firm sequence.
void TotauxVentesMarche(int a);               // Ratios.cpp: before any firm's sequence
void ResultatMoyenMarche(int a);              // Actionnaires.cpp: after every firm's sequence
void RatiosEntreprise(int i, int a);          // Ratios.cpp: then the same firm's satisfaction
void SatisfactionActionnaires(int i, int a);  // Actionnaires.cpp
void BesoinFondsRoulement(int i, int a);      // Tresorerie.cpp
void ValiditePrevisions(int a);               // Previsions.cpp
void RendementMaximum(int a);                 // Ratios.cpp
void PartsMarchePourcentage(int a);           // Ratios.cpp
void DemandeAnneeSuivante(int a);             // Previsions.cpp

}  // namespace tn::moteur::comptes

#pragma once
// The steps of the accounts stage, one function each, shared by the units that implement them.
// Comptes() (Accounts.cpp) runs them in their binding order; nothing outside the engine calls them.
// Per-firm steps take the firm i and the year a; market steps take the year a alone.

namespace tn::moteur::comptes {

// Per-firm accounts sequence, in its order (Accounts.cpp calls them one after the other).
void VariationDeStockTotale(int i, int a);             // Accounts.cpp
void AchatsMatieres(int i, int a);                     // Accounts.cpp
void ChargeSousTraitance(int i, int a);                // Accounts.cpp
void CoutStockage(int i, int a);                       // Accounts.cpp
void ChargeCommunication(int i, int a);                // Accounts.cpp
void CoutsFixes(int i, int a);                         // Accounts.cpp
void ChargeQualite(int i, int a);                      // Accounts.cpp
void ChargeEtudesMarche(int i, int a);                 // Accounts.cpp
void Amortissements(int i, int a);                     // Accounts.cpp
void ChargesSalariales(int i, int a);                  // Accounts.cpp
void EmpruntsEtInterets(int i, int a);                 // Treasury.cpp
void InteretsPlacement(int i, int a);                  // Treasury.cpp
void ResultatAvantDecouvert(int i, int a);             // Accounts.cpp
void VerserDividende(int i, int a);                    // Shareholders.cpp
void ReportANouveau(int i, int a);                     // Treasury.cpp
void CapitalSocial(int i, int a);                      // Treasury.cpp
void Immobilisations(int i, int a);                    // Treasury.cpp
void DettesFournisseursCreancesClients(int i, int a);  // Treasury.cpp
void TresorerieDebutAnnee(int i, int a);               // Treasury.cpp
void RemboursementsEmprunts(int i, int a);             // Treasury.cpp
void TresorerieFinAnnee(int i, int a);                 // Treasury.cpp
void DecouvertMoyenAnnee(int i, int a);                // Treasury.cpp
void InteretsDecouvert(int i, int a);                  // Treasury.cpp
void ResultatImpot(int i, int a);                      // Accounts.cpp
void DividendeAttendu(int i, int a);                   // Shareholders.cpp
void TresorerieAnneeSuivante(int i, int a);            // Treasury.cpp
void DettesCapacitesFinancement(int i, int a);         // Treasury.cpp
void RegroupementsCompteResultat(int i, int a);        // Accounts.cpp
void ChiffreAffairesCumule(int i, int a);              // Ratios.cpp
void TotalDeLActif(int i, int a);                      // Treasury.cpp

// The rest of the stage, around the per-firm sequence.
void TotauxVentesMarche(int a);               // Ratios.cpp: before any firm's sequence
void ResultatMoyenMarche(int a);              // Shareholders.cpp: after every firm's sequence
void RatiosEntreprise(int i, int a);          // Ratios.cpp: then the same firm's satisfaction
void SatisfactionActionnaires(int i, int a);  // Shareholders.cpp
void BesoinFondsRoulement(int i, int a);      // Treasury.cpp
void ValiditePrevisions(int a);               // Forecasts.cpp
void RendementMaximum(int a);                 // Ratios.cpp
void PartsMarchePourcentage(int a);           // Ratios.cpp
void DemandeAnneeSuivante(int a);             // Forecasts.cpp

}  // namespace tn::moteur::comptes

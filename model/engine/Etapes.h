#pragma once
// The twelve stages of a year's computation, run by CalculerAnnee in this order. Each reads
// what the earlier stages wrote for the same year. All work on year a = AnneeCourante.

#include <cstdint>

namespace tn::moteur {

void DemandeMarche();          // 1. market demand and sector averages
void ParcMachines();           // 2. machine park
void MainOeuvre();             // 3. workforce and wages
void ClimatSocial();           // 4. social climate and strikes
void RendementCapacite();      // 5. labour yield and machine capacity
void Production();             // 6. production, research, communication effect on demand
void SousTraitance();          // 7. sub-contracting settlement, products A, B, C
void QualitePositionnement();  // 8. quality and positioning
void RepartitionDemande();     // 9. demand split and expected sales
void VentesStocks();           // 10. real sales and stocks
void ImageChiffreAffaires();   // 11. stock value, brand image and turnover
void Comptes();                // 12. accounts, treasury, ratios, shareholders, forecasts

// The staffing of Production adds the machines of a run of equal machines one by one while fewer
// than this many are left, and looks for stretches it can add at once only in a longer run. Measured
// on one run of modern machines (BM_ProductionUneSerieDeMachines, default build): one by one, a
// machine costs 17 instructions and 8 ns; by stretches, a run costs 4,300 instructions and about
// 1 us at 64 machines, then 720 instructions and about 0.2 us more at each doubling of its length. The two
// meet near 150 machines by time and 350 by instructions; a firm of a game played as the rules
// intend owns a few dozen machines of a kind and age, far below.
inline constexpr std::int64_t MACHINES_UNE_A_UNE = 256;

}  // namespace tn::moteur

#pragma once
// The twelve stages of a year's computation, run by CalculerAnnee in this order. Each reads
// what the earlier stages wrote for the same year. All work on year a = AnneeCourante.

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

}  // namespace tn::moteur

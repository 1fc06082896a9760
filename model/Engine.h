#pragma once
// The simulation engine: one call computes year AnneeCourante for every firm in play.

namespace tn {

// Computes the results of year AnneeCourante (1..10) for firms 0..NombreEntreprises-1 from that
// year's decisions, the parameters and the results of the years before. Callers that changed an
// earlier year, the parameters or a curve recompute from year 1 in order.
void CalculerAnnee();

// The lay-offs the engine keeps of `licenciements` decided: at most last year's workers plus this
// year's hires, so that the workforce never goes below zero. The excess is cut from the firm's
// decision when the year is computed.
float LicenciementsRetenus(float licenciements, float ouvriersAnneePrecedente, float embauches);

}  // namespace tn

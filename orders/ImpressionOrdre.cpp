/*
 * Holds the print choices while the dialog is open and turns them into print settings. Every
 * change goes through a method that clamps it to the game's firms or years and keeps the first
 * bound at or below the last. Choosing a type overwrites the zones, while ticking a zone makes the
 * type custom. Copier comes last and converts the copies text and the calendar years.
 */
#include "orders/ImpressionOrdre.h"

#include <algorithm>

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The firm up-downs run over the largest game; the last firm is then held to the game's firms.
constexpr int ENTREPRISE_MAX_FLECHES = 10;

// The zones each print type ticks, in the order of ZoneImpression: year, name, number, reminders,
// orders entered, machine park, forecasts, number of firms.
// clang-format off
constexpr std::array<std::array<bool, NB_ZONES_IMPRESSION>, 4> ZONES_DU_TYPE = {{
    /* Vierge             */ {false, false, false, false, false, false, true, false},
    /* AvecOrdre          */ {true,  true,  true,  true,  true,  true,  true, true},
    /* ViergeAvecAnnee    */ {true,  false, false, false, false, false, true, false},
    /* ViergeAnneeRappels */ {true,  true,  true,  true,  false, true,  true, true},
}};
// clang-format on

}  // namespace TN_FICHIER
}  // namespace

// Gives the flag behind a zone, so that callers can loop over zones by index. NEN leaves the
// switch to reach the final return, which any value outside the enum would reach too.
bool& ZoneDe(ZonesFeuilleOrdre& z, ZoneImpression zone) {
  switch (zone) {
    case ZoneImpression::AnneeCourante:
      return z.imprimeAnneeCourante;
    case ZoneImpression::Nom:
      return z.imprimeNom;
    case ZoneImpression::Numero:
      return z.imprimeNumero;
    case ZoneImpression::Rappel:
      return z.imprimeRappel;
    case ZoneImpression::Saisie:
      return z.imprimeSaisie;
    case ZoneImpression::ParcMachine:
      return z.imprimeParcMachine;
    case ZoneImpression::PrevisionsChiffrees:
      return z.imprimePrevisionsChiffrees;
    case ZoneImpression::NEN:
      break;
  }
  return z.imprimeNEN;
}

bool ZoneDe(const ZonesFeuilleOrdre& z, ZoneImpression zone) {
  // The cast only reuses the switch above; the flag is returned by value, so nothing is written
  // through it.
  return ZoneDe(const_cast<ZonesFeuilleOrdre&>(z), zone);
}

ImpressionOrdre::ImpressionOrdre(int entrepriseDebutProposee, int entrepriseFinProposee) {
  // The last firm is set first because it bounds the clamp of the first one. With 6 firms,
  // proposing 3 and 0 gives 3 to 6, and proposing 3 and 2 gives 3 to 3.
  entrepriseFin = std::max(1, NombreEntreprises);
  entrepriseDebut = std::clamp(entrepriseDebutProposee, 1, entrepriseFin);
  if (entrepriseFinProposee > 0)
    entrepriseFin = std::clamp(entrepriseFinProposee, entrepriseDebut, entrepriseFin);
  anneeDebut = anneeFin = std::clamp(AnneeCalendaire(AnneeCourante), AnneeMin(), AnneeMax());
  ChoisirType(type);
}

int ImpressionOrdre::AnneeMin() const {
  return AnneeInitiale;
}

int ImpressionOrdre::AnneeMax() const {
  // Never below AnneeMin, even with no years in the game, since std::clamp needs its bounds in
  // order.
  return std::max(AnneeInitiale, AnneeInitiale + NombreAnnees - 1);
}

void ImpressionOrdre::ChoisirType(TypeImpressionOrdre t) {
  type = t;
  // The custom type has no row in the table, so it must return before the lookup.
  if (t == TypeImpressionOrdre::Personnalise) return;
  const auto& coches = TN_FICHIER::ZONES_DU_TYPE[static_cast<int>(t)];
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) ZoneDe(zones, static_cast<ZoneImpression>(k)) = coches[k];
}

void ImpressionOrdre::CocherZone(ZoneImpression zone, bool coche) {
  ZoneDe(zones, zone) = coche;
  type = TypeImpressionOrdre::Personnalise;
}

// A step stops at the other end of the range and leaves that end where it is: from 3 to 4, two
// steps up give 4 to 4. A typed bound moves the other end instead.
void ImpressionOrdre::PasEntrepriseDebut(int pas) {
  entrepriseDebut = std::clamp(entrepriseDebut + pas, 1, TN_FICHIER::ENTREPRISE_MAX_FLECHES);
  entrepriseDebut = std::min(entrepriseDebut, entrepriseFin);
}

void ImpressionOrdre::PasEntrepriseFin(int pas) {
  entrepriseFin = std::clamp(entrepriseFin + pas, 1, TN_FICHIER::ENTREPRISE_MAX_FLECHES);
  entrepriseFin = std::min(entrepriseFin, NombreEntreprises);
  // Applied last so that the order of the range wins over the cap by the number of firms.
  entrepriseFin = std::max(entrepriseFin, entrepriseDebut);
}

void ImpressionOrdre::PasAnneeDebut(int pas) {
  anneeDebut = std::clamp(anneeDebut + pas, AnneeMin(), AnneeMax());
  anneeDebut = std::min(anneeDebut, anneeFin);
}

void ImpressionOrdre::PasAnneeFin(int pas) {
  anneeFin = std::clamp(anneeFin + pas, AnneeMin(), AnneeMax());
  anneeFin = std::max(anneeFin, anneeDebut);
}

// Typing 6 into a range of 2 to 4 gives 6 to 6, where an up-down would have stopped at 4.
void ImpressionOrdre::SaisirEntrepriseDebut(int n) {
  entrepriseDebut = std::clamp(n, 1, std::max(1, NombreEntreprises));
  entrepriseFin = std::max(entrepriseFin, entrepriseDebut);
}

void ImpressionOrdre::SaisirEntrepriseFin(int n) {
  entrepriseFin = std::clamp(n, 1, std::max(1, NombreEntreprises));
  entrepriseDebut = std::min(entrepriseDebut, entrepriseFin);
}

void ImpressionOrdre::SaisirAnneeDebut(int annee) {
  anneeDebut = std::clamp(annee, AnneeMin(), AnneeMax());
  anneeFin = std::max(anneeFin, anneeDebut);
}

void ImpressionOrdre::SaisirAnneeFin(int annee) {
  anneeFin = std::clamp(annee, AnneeMin(), AnneeMax());
  anneeDebut = std::min(anneeDebut, anneeFin);
}

void ImpressionOrdre::Copier(ReglagesImpressionOrdre& r) const {
  r.zones = zones;
  // A text of zeros alone keeps the 0 that was read. An empty text, or one that reads as 0
  // although it holds some other character, counts as one copy.
  const int copies = LireNombreFeuilles(nombre);
  r.imprimeNombre =
      nombre.empty() || (copies == 0 && nombre.find_first_not_of('0') != std::string::npos) ? 1 : copies;
  r.imprimeEntrepriseDebut = entrepriseDebut;
  r.imprimeEntrepriseFin = entrepriseFin;
  // Year indices start at 1: the game's initial year becomes 1, and two years later becomes 3.
  r.imprimeAnneeDebut = anneeDebut - AnneeInitiale + 1;
  r.imprimeAnneeFin = anneeFin - AnneeInitiale + 1;
  r.imprimeVertical = vertical;
}

}  // namespace tn

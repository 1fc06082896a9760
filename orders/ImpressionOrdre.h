#pragma once
// The choices of the order-sheet print options: the print type and the zones it ticks, the
// orientation, the copies, and the ranges of firms and of calendar years, each range kept in
// order. The dialog (orders/ui/ImpressionOrdre.h) only shows this state and hands it the clicks;
// on OK the choices are copied into the order form's print settings.

#include <array>
#include <string>

#include "orders/DessinFeuilleOrdre.h"
#include "orders/TravauxImpressionOrdre.h"

namespace tn {

// The print types, top to bottom in the dialog.
enum class TypeImpressionOrdre { Vierge, AvecOrdre, ViergeAvecAnnee, ViergeAnneeRappels, Personnalise };

// The zone boxes in the dialog's order of the copy.
enum class ZoneImpression {
  AnneeCourante,
  Nom,
  Numero,
  Rappel,
  Saisie,
  ParcMachine,
  PrevisionsChiffrees,
  NEN,
};
constexpr int NB_ZONES_IMPRESSION = 8;

bool& ZoneDe(ZonesFeuilleOrdre& zones, ZoneImpression zone);
bool ZoneDe(const ZonesFeuilleOrdre& zones, ZoneImpression zone);

class ImpressionOrdre {
 public:
  // The opening state: blank with the year and reminders, upright, one copy, the proposed firms
  // (the last one the game's last when none is proposed), the current year at both ends.
  explicit ImpressionOrdre(int entrepriseDebutProposee, int entrepriseFinProposee = 0);

  // A print type chosen: its zones ticked (the custom type changes none).
  void ChoisirType(TypeImpressionOrdre type);
  // A zone box clicked by the user: the type becomes the custom one, the click stands.
  void CocherZone(ZoneImpression zone, bool coche);

  // The up-downs: one step up (+1) or down (-1), within the game's firms and calendar years; the
  // other end of the range follows so that the first never passes the last.
  void PasEntrepriseDebut(int pas);
  void PasEntrepriseFin(int pas);
  void PasAnneeDebut(int pas);
  void PasAnneeFin(int pas);
  // A bound typed: kept within the same limits as the up-downs give, the other end following.
  void SaisirEntrepriseDebut(int n);
  void SaisirEntrepriseFin(int n);
  void SaisirAnneeDebut(int annee);
  void SaisirAnneeFin(int annee);

  // The copies as typed (digits only reach it).
  void SaisirNombre(const std::string& texte) { nombre = texte; }

  // Writes the choices into the print settings: an empty copies field counts as one copy, the
  // calendar years become year indices.
  void Copier(ReglagesImpressionOrdre& reglages) const;

  TypeImpressionOrdre type = TypeImpressionOrdre::ViergeAnneeRappels;
  ZonesFeuilleOrdre zones;
  bool vertical = true;
  std::string nombre = "1";
  int entrepriseDebut = 1;
  int entrepriseFin = 1;
  int anneeDebut = 0;  // calendar years
  int anneeFin = 0;

  int AnneeMin() const;
  int AnneeMax() const;
};

}  // namespace tn

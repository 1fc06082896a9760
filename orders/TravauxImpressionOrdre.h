#pragma once
// The print jobs of order sheets: filled or blank sheets for a range of firms and years, and blank
// sub-contracting contracts, each job one printed document through the one print path
// (services/Document.h). The order form keeps the settings of its last job; the main window and
// the reports window start from fresh settings. The jobs read the decision tables and never move
// AnneeCourante nor the firm shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orders/DessinFeuilleOrdre.h"
#include "orders/DocumentFeuillesOrdre.h"
#include "platform/SortieImpression.h"

namespace tn {

class GestionnaireMonnaie;

// What a job prints. Firms are numbered from 1, years are year indices (1 = the first year
// played). Both ranges at 0..0 print a blank form for no firm and no year.
struct ReglagesImpressionOrdre {
  ZonesFeuilleOrdre zones;
  int imprimeNombre = 0;  // copies: the whole range printed that many times
  int imprimeEntrepriseDebut = 0;
  int imprimeEntrepriseFin = 0;
  int imprimeAnneeDebut = 0;
  int imprimeAnneeFin = 0;
  bool imprimeVertical = true;  // false: landscape
  // The firms the print options propose next (the form's own firm, or every firm).
  int entrepriseDebutDefaut = 0;
  int entrepriseFinDefaut = 0;
  bool impressionSilencieuse = false;  // no "sent to the printer" message
};

// The sheets of a job in printing order: copies outside, years inside, firms innermost. Empty
// when there are no copies or a range ends before it starts.
std::vector<FeuilleImprimee> FeuillesDuTravail(const ReglagesImpressionOrdre& reglages);

// The job's name: the game, the order sheet's title, " Firm n" when the job prints one firm, and
// the calendar year of the year `anneeCourante` shown on the form. Blank forms: the game and
// "blank order sheets".
std::string TitreTravailOrdres(const ReglagesImpressionOrdre& reglages, int anneeCourante);

// The name proposed for the job's PDF file: the order sheets and the year `anneeCourante`, or
// blank forms.
std::string NomFichierOrdres(const ReglagesImpressionOrdre& reglages, int anneeCourante);

enum class IssueImpression {
  Rien,     // nothing to print: no document was begun
  Imprime,  // the document went to the printer
  Echec,    // the document could not begin or failed (the failure is logged and shown)
};

// The order sheets the settings describe, one a page, as one document.
IssueImpression ImprimerFeuillesOrdre(const ReglagesImpressionOrdre& reglages, SortieImpression& sortie,
                                      const GestionnaireMonnaie& monnaie);

// `nombre` blank contract sheets, one a page, titled with the edition's title.
IssueImpression ImprimerFeuillesSousTraitanceVierges(int nombre, OrientationPage orientation,
                                                     SortieImpression& sortie);

// The settings of the editions without print options: every zone but the machine park, one copy
// of the current year, the proposed firms; the orientation stays.
void ReglerImpressionDirecte(ReglagesImpressionOrdre& reglages);

// Asks the print options for `reglages` (the proposed firms set); false when cancelled.
using ChoisirImpression = std::function<bool(ReglagesImpressionOrdre& reglages)>;

// The order form's print command and the main window's print-the-orders: the options (editions 1
// and 3) or the fixed settings, the job, then "sheet(s) sent" unless silent or nothing printed.
// True when a document went out.
bool ImprimerOrdres(ReglagesImpressionOrdre& reglages, const ChoisirImpression& choisir,
                    SortieImpression& sortie, const GestionnaireMonnaie& monnaie);

// Sets the printer upright before a print command; a printer that refuses is written to the log
// and the command goes on.
void PreparerImprimantePortrait(SortieImpression& sortie);

// The count typed in the blank-sheet dialog: a whole decimal number, 0 when the text is not one
// (empty, signs, letters, beyond a 32-bit integer).
int LireNombreFeuilles(const std::string& texte);

// The main window's print menu. `demanderNombre` shows the count dialog (its edit preset with the
// text given) and answers the text typed, or nothing when cancelled.
using DemanderNombre = std::function<std::optional<std::string>(const std::string& preset)>;

// Every firm's sheet for the current year, through the print options where the edition has them.
bool ImprimerLesOrdresDeLaPartie(const ChoisirImpression& choisir, SortieImpression& sortie,
                                 const GestionnaireMonnaie& monnaie);
// n blank order forms in landscape, then "sent"; a cancelled dialog or a count of 0 does nothing.
bool ImprimerFeuillesOrdresVierges(const DemanderNombre& demanderNombre, SortieImpression& sortie,
                                   const GestionnaireMonnaie& monnaie);
// n blank contract sheets in landscape (the dialog proposes 1), then "sent".
bool ImprimerSousTraitanceVierges(const DemanderNombre& demanderNombre, SortieImpression& sortie);

}  // namespace tn

#pragma once
// The standard year-end report of one firm printed as one job, or drawn page under page for the
// preview, and the printing of every firm's report. The report sets its own font (8 points,
// plain) on the printer first: the run's printer keeps the font of the previous job, which would
// change the lines a page holds. The lines a page holds always come from the printer's page, so
// that a preview breaks where the paper does and needs no printer job.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "reports/Rapport.h"
#include "services/Document.h"

namespace tn {

// The job's name: the game, the report, the firm's number and name, the year.
std::string TitreDocumentStandard(int entreprise);

// The names proposed for the PDF file of one firm's report and of several firms' reports.
std::string NomFichierRapport(int entreprise);
std::string NomFichierRapports();
// The title of the file that holds several firms' reports: the game, the reports, the year.
std::string TitreDocumentRapports();

// The lines a printed page of the report holds: the page height over the line height of the
// report's font on that printer, less two.
int LignesParPageRapport(SortieImpression& sortie);

// The sections of the standard report, each after the page break its block needs, from the line
// `y`. The paging state and the header texts must be set.
float DessinerSectionsStandard(Rapport& rapport, Canvas& canvas, const UnitesRapport& unites, float y,
                               bool imprimante, int entreprise);

// The standard report as one printed document.
class DocumentRapportStandard : public Document {
 public:
  DocumentRapportStandard(Rapport& rapport, int entreprise);
  std::string Titre() const override { return TitreDocumentStandard(entreprise); }
  std::string NomFichier() const override { return NomFichierRapport(entreprise); }
  void DessinerPages(SortieImpression& sortie) override;

 private:
  Rapport& rapport;
  int entreprise;
};

// On the printer (imprimante true): prints the report as one job on `sortie` and returns -1.
// On a preview canvas: draws every page one under the other in the canvas's font (screen units),
// each page closed by its footer, and returns the height the pages take plus 20 pixels.
int ImprimerRapportStandard(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante,
                            SortieImpression& sortie);

// The document of one firm's report: the simplified one when asked or when the edition prints
// only that one.
bool RapportSimplifieImpose(int edition, bool simplifie);

// The printout of one firm's report, standard or simplified (RapportSimplifieImpose).
std::unique_ptr<Document> DocumentRapportEntreprise(Rapport& rapport, int entreprise, bool simplifie);

// Prints one firm's report as one job. False when the job could not begin or failed: then a
// refusing printer is logged and shown; a declined PDF file says nothing more.
bool ImprimerRapport(Rapport& rapport, int entreprise, bool simplifie, SortieImpression& sortie);

// Every firm's report, the printer set upright first (a refusal is logged and printing goes on),
// one job each, all in one PDF file, then "the reports were sent" in the words of the window that
// asked (`cleMessage`, its title under the same key and "_Title"), once the file is closed. A job
// that fails stops there: no later firm, no message. True when every report went out.
bool ImprimerToutesEntreprises(Rapport& rapport, bool simplifie, SortieImpression& sortie,
                               const std::string& cleMessage = "Rapports_EnvoyeImprimante");

// What the print-options dialog asked for: which firms, which report, and whether next year's order
// sheets follow the reports.
enum class ChoixEntreprises { Toutes, Courante, Certaines };
struct ChoixImpressionRapports {
  ChoixEntreprises entreprises = ChoixEntreprises::Toutes;
  std::array<bool, 10> cochees{};  // by firm, for Certaines
  bool simplifie = false;
  bool feuillesOrdre = false;
  bool parcMachines = true;
  bool previsionsChiffrees = true;
};

// Next year's order sheets of the firms, one job of upright pages, one sheet a page: the firm line
// complete, the reminders, no decisions. False when the job failed.
bool ImprimerFeuillesAnneeProchaine(const std::vector<int>& entreprises, const ChoixImpressionRapports& choix,
                                    SortieImpression& sortie);

// Prints as chosen, each report a job of its own, each set of sheets after it, all in one PDF file: every
// firm (then every sheet), the firm shown (its report, then its sheet) or the ticked firms (report and
// sheet of each); the message comes last, once the file is complete and closed, when a report went out. The
// printer is set upright before each report; one that refuses is logged and printing goes on. A job that
// fails stops the printing: no later job, no message. The sheets are offered while the game has
// a next year.
void ImprimerRapportsChoisis(const ChoixImpressionRapports& choix, Rapport& rapport, int entrepriseCourante,
                             SortieImpression& sortie);

}  // namespace tn

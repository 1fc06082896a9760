/*
 * Prints the firms' year-end reports and next year's order sheets, and draws the standard report
 * on a screen canvas. For the standard layout, Preparer first stores paging and header texts in
 * the shared Rapport, then Dessiner prints the header and passes the line reached from section to
 * section. ImprimerRapport chooses between the standard and simplified documents. The commands for
 * one or several firms group such documents under a CommandeImpression, stop at the first failure,
 * and announce success only after TerminerCommande returns true.
 */
#include "reports/ImpressionRapport.h"

#include <string>

#include "model/GameData.h"
#include "orders/DocumentFeuillesOrdre.h"
#include "platform/Dialogues.h"
#include "reports/DocumentRapport.h"
#include "reports/RapportSimplifie.h"
#include "reports/SectionCommerciale.h"
#include "reports/SectionComptable.h"
#include "reports/SectionFinanciere.h"
#include "reports/SectionPrevisions.h"
#include "reports/SectionRH.h"
#include "reports/SectionSynthese.h"
#include "reports/SectionTechnique.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/SortieBandesDessous.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"

namespace tn {

// Firm e is 0-based, here and in the array of names, but is written as e + 1.
std::string TitreDocumentStandard(int e) {
  return NomPartie() + " - " + Msg("Rapports_Titre") + " - " + Msg("Rapports_entreprise") + " " +
         std::to_string(e + 1) + " - " + NomEntreprise[e] + " - " + Msg("Rapports_Rapport_dec") + " " +
         std::to_string(AnneeCalendaire(AnneeCourante));
}

std::string NomFichierRapport(int e) {
  return Composer(Msg("Rapports_NomFichierEntreprise"), {e + 1, AnneeCalendaire(AnneeCourante)});
}

std::string NomFichierRapports() {
  return Composer(Msg("Rapports_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

std::string TitreDocumentRapports() {
  return NomPartie() + " - " + Msg("Rapports_Titre") + " - " + Msg("Rapports_Rapport_dec") + " " +
         std::to_string(AnneeCalendaire(AnneeCourante));
}

int LignesParPageRapport(SortieImpression& sortie) {
  const int hauteurLigne = static_cast<int>(UnitesImpression(sortie.CanvasImprimante()).hauteurLigne);
  // Whole lines only, less two: a page of 3000 with lines of 50 holds 60, so 58 are used. A line
  // height that truncates to 0 gives 0 instead of dividing by zero.
  return hauteurLigne > 0 ? sortie.HauteurPage() / hauteurLigne - 2 : 0;
}

namespace {
namespace TN_FICHIER {

// The page header is the simplified report's: both are the same year-end report of one firm.
void Preparer(Rapport& rapport, int entreprise, SortieImpression& sortie) {
  // Has to run before Dessiner, which reads the header texts set here. The lines per page come
  // from the output, so a report drawn on screen breaks where the printed one does.
  rapport.NumeroPage = 1;
  rapport.LignesParPage = LignesParPageRapport(sortie);
  rapport.TitreEntete = TitreRapportSimplifie();
  rapport.SousTitreEntete = SousTitreRapportSimplifie(rapport, entreprise);
}

// From the header's line: every section with the page break its first block needs.
float Dessiner(Rapport& rapport, Canvas& canvas, const UnitesRapport& u, bool imprimante, int e) {
  const int ux = static_cast<int>(u.uniteX);
  const int hl = static_cast<int>(u.hauteurLigne);
  const float y =
      static_cast<float>(ImprimerEntetePage(canvas, ux, hl, rapport.TitreEntete, rapport.SousTitreEntete, 0));
  return DessinerSectionsStandard(rapport, canvas, u, y, imprimante, e);
}

}  // namespace TN_FICHIER
}  // namespace

// Both lambdas below capture y by reference, so each section or page break starts from the line
// the one before it returned. They also share hautCadre, so a value one section leaves there
// reaches the next break and section.
float DessinerSectionsStandard(Rapport& rapport, Canvas& canvas, const UnitesRapport& u, float y,
                               bool imprimante, int e) {
  const int ux = static_cast<int>(u.uniteX);
  const int hl = static_cast<int>(u.hauteurLigne);
  float hautCadre = -1;
  auto saut = [&](int besoin) {
    y = rapport.SautDePage(besoin, canvas, y, imprimante, &hautCadre, hl, ux, false);
  };
  auto section = [&](ConstructeurSection constructeur) {
    y = constructeur(rapport, canvas, u.uniteX, u.hauteurLigne, y, imprimante, e, &hautCadre, false);
  };
  // No break comes first: the synthesis directly follows the header that Dessiner has just drawn.
  section(DessinerSynthese);
  saut(29);
  section(DessinerComptable);
  saut(14);
  section(DessinerFinancier);
  y += 1;
  // The staff table has a row a year.
  saut(AnneeCourante + 8);
  section(DessinerRH);
  y += 1;
  saut(14);
  section(DessinerTechnique);
  saut(8);
  section(DessinerCommercial);
  y += 2;
  // The forecasts break their pages themselves.
  section(DessinerPrevisions);
  return y + 2;
}

DocumentRapportStandard::DocumentRapportStandard(Rapport& rapport, int entreprise)
    : rapport(rapport), entreprise(entreprise) {}

void DocumentRapportStandard::DessinerPages(SortieImpression& imprimante) {
  // Printed, the shaded bands of the sections lie under the page, never blended over it.
  SortieBandesDessous sortie(imprimante);
  Canvas& canvas = sortie.CanvasImprimante();
  // Font, pen and brush are set before Preparer and Dessiner take their units from this same
  // canvas.
  canvas.police = PoliceRapport();
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  // This points at a local object, so it must not outlast this call.
  rapport.sortie = &sortie;
  // The report lets go of the output however the drawing ends.
  struct Lacher {
    // Declared after sortie, lacher is destroyed before it: the pointer is cleared while the
    // output still exists, on a normal return and on an exception alike.
    Rapport& r;
    ~Lacher() { r.sortie = nullptr; }
  } lacher{rapport};
  TN_FICHIER::Preparer(rapport, entreprise, sortie);
  TN_FICHIER::Dessiner(rapport, canvas, UnitesImpression(canvas), true, entreprise);
  sortie.PoserPage();
}

// Two uses: printing hands over to ImprimerRapport and returns -1, as there is no drawn height to
// give; drawing returns the height used on the canvas, in pixels.
int ImprimerRapportStandard(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante,
                            SortieImpression& sortie) {
  if (imprimante) {
    // Passing false does not guarantee the standard layout: editions 6 to 8 still print the
    // simplified one.
    ImprimerRapport(rapport, entreprise, false, sortie);
    return -1;
  }
  // The screen's units from the canvas's font; the printer's lines a page.
  TN_FICHIER::Preparer(rapport, entreprise, sortie);
  const UnitesRapport u = UnitesSimplifie(canvas, canvas.police);
  TN_FICHIER::Dessiner(rapport, canvas, u, false, entreprise);
  const int hl = static_cast<int>(u.hauteurLigne);
  // The bottom of the last page reached, so it is computed after drawing, when NumeroPage is
  // final. With 58 lines a page, 2 pages and 19-pixel lines it is 2204: the footer goes at 2203
  // and the result is 2224.
  const int bas = rapport.LignesParPage * rapport.NumeroPage * hl;
  ImprimerPiedPage(canvas, bas - 1, static_cast<int>(u.uniteX), rapport.NumeroPage);
  return bas + 20;
}

bool RapportSimplifieImpose(int edition, bool simplifie) {
  return simplifie || edition == 6 || edition == 7 || edition == 8;
}

std::unique_ptr<Document> DocumentRapportEntreprise(Rapport& rapport, int entreprise, bool simplifie) {
  if (RapportSimplifieImpose(EditionCode, simplifie))
    return std::make_unique<DocumentRapportSimplifie>(rapport, entreprise, PoliceRapport());
  return std::make_unique<DocumentRapportStandard>(rapport, entreprise);
}

bool ImprimerRapport(Rapport& rapport, int entreprise, bool simplifie, SortieImpression& sortie) {
  // The temporary document lives until the end of this full expression, so it covers the whole
  // print call.
  if (ImprimerDocument(*DocumentRapportEntreprise(rapport, entreprise, simplifie), sortie)) return true;
  // The failure is reported here, which is why callers that get false just return without a
  // message of their own.
  SignalerEchecImpression(sortie,
                          "Rapport de l'entreprise " + std::to_string(entreprise + 1) + " non imprimé",
                          "Rapports_EchecImpression", "Rapports_EchecImpression_Title");
  return false;
}

namespace {
namespace TN_FICHIER {

void Portrait(SortieImpression& sortie) {
  OrienterImprimante(sortie, OrientationPage::Portrait);
}

bool ImprimerChaqueEntreprise(Rapport& rapport, bool simplifie, SortieImpression& sortie) {
  // Stops at the first firm that fails; the later ones are not attempted.
  for (int e = 0; e < NombreEntreprises; ++e)
    if (!ImprimerRapport(rapport, e, simplifie, sortie)) return false;
  return true;
}

// Ends a command. Its file is complete and closed once this is true; one that could not be
// written whole loses its reports.
bool TerminerCommande(CommandeImpression& commande, SortieImpression& sortie) {
  if (commande.Terminer()) return true;
  SignalerEchecImpression(sortie, "Fichier des rapports non écrit", "Rapports_EchecImpression",
                          "Rapports_EchecImpression_Title");
  return false;
}

// Every firm's report, then next year's sheets of every firm when `feuilles` is given, one
// command; its message once the command's file is closed.
bool ImprimerToutes(Rapport& rapport, bool simplifie, const ChoixImpressionRapports* feuilles,
                    SortieImpression& sortie, const std::string& cleMessage) {
  // An early return below skips both TerminerCommande and the announcement, so a partly printed
  // set is never announced as sent.
  Portrait(sortie);
  CommandeImpression commande(sortie, NomFichierRapports(), TitreDocumentRapports());
  if (!ImprimerChaqueEntreprise(rapport, simplifie, sortie)) return false;
  if (feuilles != nullptr) {
    std::vector<int> toutes;
    for (int e = 0; e < NombreEntreprises; ++e) toutes.push_back(e);
    if (!ImprimerFeuillesAnneeProchaine(toutes, *feuilles, sortie)) return false;
  }
  if (!TerminerCommande(commande, sortie)) return false;
  // The title's key is the message's key plus "_Title", so both must exist for any cleMessage
  // passed in.
  AnnoncerImpression(sortie, cleMessage, cleMessage + "_Title");
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

bool ImprimerToutesEntreprises(Rapport& rapport, bool simplifie, SortieImpression& sortie,
                               const std::string& cleMessage) {
  return TN_FICHIER::ImprimerToutes(rapport, simplifie, nullptr, sortie, cleMessage);
}

// Prints one sheet for each firm listed, in the list's order, as a single document. The year is
// always AnneeCourante + 1; ImprimerRapportsChoisis checks that such a year exists before asking
// for sheets.
bool ImprimerFeuillesAnneeProchaine(const std::vector<int>& entreprises, const ChoixImpressionRapports& choix,
                                    SortieImpression& sortie) {
  ZonesFeuilleOrdre zones;
  zones.imprimeAnneeCourante = zones.imprimeNom = zones.imprimeNumero = true;
  zones.imprimeRappel = zones.imprimeNEN = true;
  // Only these two zones follow the user's choice; the five above are always printed.
  zones.imprimeParcMachine = choix.parcMachines;
  zones.imprimePrevisionsChiffrees = choix.previsionsChiffrees;
  const int annee = AnneeCourante + 1;
  std::vector<FeuilleImprimee> feuilles;
  for (const int e : entreprises) feuilles.push_back({e, annee});
  const std::string titre =
      NomPartie() + " - " + Msg("RapportPrint_FeuillesOrdre") + " " + std::to_string(AnneeCalendaire(annee));
  // A sheet is taller than wide: upright, whether it follows one report or all of them.
  DocumentFeuillesOrdre document(std::move(feuilles), zones, titre, Monnaies(), OrientationPage::Portrait);
  if (ImprimerDocument(document, sortie)) return true;
  SignalerEchecImpression(sortie, "Feuilles d'ordres de l'année suivante non imprimées",
                          "Rapports_EchecImpression", "Rapports_EchecImpression_Title");
  return false;
}

void ImprimerRapportsChoisis(const ChoixImpressionRapports& choix, Rapport& rapport, int courante,
                             SortieImpression& sortie) {
  // Sheets need a year after the current one: with 10 years, year 9 still prints those of year 10,
  // and year 10 prints none.
  const bool feuilles = choix.feuillesOrdre && AnneeCourante < NombreAnnees;
  if (choix.entreprises == ChoixEntreprises::Toutes) {
    // ImprimerToutes opens its own command, so this case returns before the one below is created.
    TN_FICHIER::ImprimerToutes(rapport, choix.simplifie, feuilles ? &choix : nullptr, sortie,
                               "Rapports_EnvoyeImprimante");
    return;
  }
  const bool une = choix.entreprises == ChoixEntreprises::Courante;
  // File name and title are fixed before the first page: the firm's own for the current firm, the
  // general ones for a ticked selection, even if only one firm is ticked.
  CommandeImpression commande(sortie, une ? NomFichierRapport(courante) : NomFichierRapports(),
                              une ? TitreDocumentStandard(courante) : TitreDocumentRapports());
  if (choix.entreprises == ChoixEntreprises::Courante) {
    TN_FICHIER::Portrait(sortie);
    if (!ImprimerRapport(rapport, courante, choix.simplifie, sortie)) return;
    if (feuilles && !ImprimerFeuillesAnneeProchaine({courante}, choix, sortie)) return;
    if (TN_FICHIER::TerminerCommande(commande, sortie))
      AnnoncerImpression(sortie, "Rapports_RapportEnvoyeImprimante",
                         "Rapports_RapportEnvoyeImprimante_Title");
    return;
  }
  // Stays false when no firm is ticked; the command is then neither ended nor announced.
  bool envoye = false;
  // The list of ticks may be shorter than the number of firms: a firm without an entry counts as
  // not ticked, and extra entries are ignored.
  for (int e = 0; e < NombreEntreprises && e < static_cast<int>(choix.cochees.size()); ++e) {
    if (!choix.cochees[e]) continue;
    TN_FICHIER::Portrait(sortie);
    if (!ImprimerRapport(rapport, e, choix.simplifie, sortie)) return;
    envoye = true;
    // Here the sheets follow each firm's own report, whereas ImprimerToutes puts them after all
    // the reports. With firms 1 and 3 ticked the order is report 1, sheet 1, report 3, sheet 3.
    if (feuilles && !ImprimerFeuillesAnneeProchaine({e}, choix, sortie)) return;
  }
  if (envoye && TN_FICHIER::TerminerCommande(commande, sortie))
    AnnoncerImpression(sortie, "Rapports_EnvoyeImprimante", "Rapports_EnvoyeImprimante_Title");
}

}  // namespace tn

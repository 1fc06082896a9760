/*
 * Turns print settings into a list of sheets, wraps the list in one titled document and sends it
 * to the printer or to a named PDF file. The jobs at the lower level return an IssueImpression and
 * report their own failures. The commands above them fill in the settings or ask for a count, run
 * a job and announce success. Settings must be complete before a job starts, since the sheet list,
 * title and file name are all derived from them.
 */
#include "orders/TravauxImpressionOrdre.h"

#include <utility>

#include "files/LectureNombre.h"
#include "model/GameData.h"
#include "orders/ContratSousTraitance.h"
#include "platform/Dialogues.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A job that could not go out: written to the log, and shown unless the user himself declined
// the PDF file that stands for a missing printer.
IssueImpression Echec(SortieImpression& sortie, const std::string& titre) {
  SignalerEchecImpression(sortie, "Impression de « " + titre + " » impossible",
                          "ImpressionOrdre_EchecImpression", "ImpressionOrdre_EchecImpression_Title");
  // The failure is already reported at this point, so the commands only compare the result with
  // Imprime and add no message.
  return IssueImpression::Echec;
}

// The job as a command of its own, its PDF file named `nomFichier`.
IssueImpression Imprimer(Document& document, const std::string& nomFichier, SortieImpression& sortie) {
  CommandeImpression commande(sortie, nomFichier);
  // Terminer runs only if the document printed; a failure of either step ends in Echec.
  if (ImprimerDocument(document, sortie) && commande.Terminer()) return IssueImpression::Imprime;
  return Echec(sortie, document.Titre());
}

OrientationPage Orientation(bool vertical) {
  return vertical ? OrientationPage::Portrait : OrientationPage::Paysage;
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<FeuilleImprimee> FeuillesDuTravail(const ReglagesImpressionOrdre& r) {
  std::vector<FeuilleImprimee> feuilles;
  // The ranges include both ends: 2 copies of year 3 for firms 1 to 2 give firm indices 0, 1, 0,
  // 1, all with year 3. Ranges left at 0..0 still make one pass each, so n copies give n blank
  // forms.
  for (int copie = 1; copie <= r.imprimeNombre; ++copie)
    for (int a = r.imprimeAnneeDebut; a <= r.imprimeAnneeFin; ++a)
      for (int f = r.imprimeEntrepriseDebut; f <= r.imprimeEntrepriseFin; ++f)
        // Firm 0 and year 0 name no sheet: the blank form.
        feuilles.push_back(f >= 1 && a >= 1 ? FeuilleImprimee{f - 1, a}
                                            : FeuilleImprimee{ENTREPRISE_AUCUNE, ANNEE_AUCUNE});
  return feuilles;
}

std::string TitreTravailOrdres(const ReglagesImpressionOrdre& r, int anneeCourante) {
  // Blank forms belong to no firm and no year: their name must not pass for the year's sheets.
  if (r.imprimeEntrepriseFin <= 0 && r.imprimeAnneeFin <= 0)
    return NomPartie() + " - " + Msg("ImpressionOrdre_TitreFeuillesVierges");
  std::string titre = NomPartie() + " - " + Msg("Ordre_Titre");
  // The `>= 1` test keeps a firm range of 0..0 combined with real years from being titled as firm
  // 0.
  if (r.imprimeEntrepriseDebut == r.imprimeEntrepriseFin && r.imprimeEntrepriseDebut >= 1)
    titre += " " + Msg("ImpressionOrdre_EntrepriseDocument") + " " + std::to_string(r.imprimeEntrepriseDebut);
  // The year comes from `anneeCourante`, not from the range printed, so a job covering several
  // years still carries this single one.
  return titre + " - " + std::to_string(AnneeCalendaire(anneeCourante));
}

std::string NomFichierOrdres(const ReglagesImpressionOrdre& r, int anneeCourante) {
  // Same test as in TitreTravailOrdres, so the title and the file name agree on what counts as a
  // blank job.
  if (r.imprimeEntrepriseFin <= 0 && r.imprimeAnneeFin <= 0)
    return Msg("ImpressionOrdre_TitreFeuillesVierges");
  return Composer(Msg("ImpressionOrdre_NomFichier"), {AnneeCalendaire(anneeCourante)});
}

IssueImpression ImprimerFeuillesOrdre(const ReglagesImpressionOrdre& reglages, SortieImpression& sortie,
                                      const GestionnaireMonnaie& monnaie) {
  std::vector<FeuilleImprimee> feuilles = FeuillesDuTravail(reglages);
  // Must come before the list is moved into the document below; returning here also means no print
  // command is opened for nothing.
  if (feuilles.empty()) return IssueImpression::Rien;
  DocumentFeuillesOrdre document(std::move(feuilles), reglages.zones,
                                 TitreTravailOrdres(reglages, AnneeCourante), monnaie,
                                 TN_FICHIER::Orientation(reglages.imprimeVertical));
  return TN_FICHIER::Imprimer(document, NomFichierOrdres(reglages, AnneeCourante), sortie);
}

IssueImpression ImprimerFeuillesSousTraitanceVierges(int nombre, OrientationPage orientation,
                                                     SortieImpression& sortie) {
  if (nombre <= 0) return IssueImpression::Rien;
  // Named by what it holds, as the order sheets are.
  DocumentContratsSousTraitance document(
      nombre, NomPartie() + " - " + Msg("ImpressionOrdre_NomFichierContrats"), orientation);
  return TN_FICHIER::Imprimer(document, Msg("ImpressionOrdre_NomFichierContrats"), sortie);
}

void ReglerImpressionDirecte(ReglagesImpressionOrdre& r) {
  // Resetting first returns the zones not set below to their defaults, whatever an earlier job
  // left in them.
  r.zones = ZonesFeuilleOrdre{};
  r.zones.imprimeAnneeCourante = r.zones.imprimeNom = r.zones.imprimeNumero = r.zones.imprimeNEN = true;
  r.zones.imprimeRappel = r.zones.imprimeSaisie = r.zones.imprimePrevisionsChiffrees = true;
  r.imprimeNombre = 1;
  r.imprimeAnneeDebut = r.imprimeAnneeFin = AnneeCourante;
  // The caller must have set the proposed firms: left at 0, they would make the job a blank form.
  r.imprimeEntrepriseDebut = r.entrepriseDebutDefaut;
  r.imprimeEntrepriseFin = r.entrepriseFinDefaut;
}

bool ImprimerOrdres(ReglagesImpressionOrdre& reglages, const ChoisirImpression& choisir,
                    SortieImpression& sortie, const GestionnaireMonnaie& monnaie) {
  if (EditionCode == 1 || EditionCode == 3) {
    // An empty `choisir` counts as a cancelled dialog, and testing it first avoids calling an
    // empty std::function, which would throw.
    if (!choisir || !choisir(reglages)) return false;
  } else {
    ReglerImpressionDirecte(reglages);
  }
  // Rien and Echec both give false, so nothing is announced as sent for them.
  if (ImprimerFeuillesOrdre(reglages, sortie, monnaie) != IssueImpression::Imprime) return false;
  if (!reglages.impressionSilencieuse) {
    // One firm or several, whatever the copies and the years.
    const std::string cle = reglages.imprimeEntrepriseDebut == reglages.imprimeEntrepriseFin
                                ? "Ordre_FeuilleEnvoyeeImprimante"
                                : "Ordre_FeuillesEnvoyeesImprimante";
    AnnoncerImpression(sortie, cle, cle + "_Title");
  }
  return true;
}

void PreparerImprimantePortrait(SortieImpression& sortie) {
  OrienterImprimante(sortie, OrientationPage::Portrait);
}

int LireNombreFeuilles(const std::string& texte) {
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Entier);
  // Unreadable and negative texts both become 0, the one value the callers test for.
  if (!lu.Lu() || lu.valeur < 0.0) return 0;
  return static_cast<int>(lu.valeur);
}

bool ImprimerLesOrdresDeLaPartie(const ChoisirImpression& choisir, SortieImpression& sortie,
                                 const GestionnaireMonnaie& monnaie) {
  PreparerImprimantePortrait(sortie);
  ReglagesImpressionOrdre reglages;
  // These are only the proposed firms; ImprimerOrdres copies them into the printed range when the
  // edition has no options.
  reglages.entrepriseDebutDefaut = 1;
  reglages.entrepriseFinDefaut = NombreEntreprises;
  return ImprimerOrdres(reglages, choisir, sortie, monnaie);
}

bool ImprimerFeuillesOrdresVierges(const DemanderNombre& demanderNombre, SortieImpression& sortie,
                                   const GestionnaireMonnaie& monnaie) {
  const std::optional<std::string> texte = demanderNombre("");
  // A cancelled dialog becomes 0 too, so one test covers it along with a refused text.
  const int n = texte ? LireNombreFeuilles(*texte) : 0;
  if (n == 0) return false;
  // A blank form: no firm, no year, only the frame of the other forecasts to fill in.
  ReglagesImpressionOrdre reglages;
  reglages.zones.imprimePrevisionsChiffrees = true;
  reglages.imprimeVertical = false;
  // The firm and year ranges stay at 0..0, so the copy count alone sets the number of sheets: 3
  // gives three blank forms.
  reglages.imprimeNombre = n;
  if (ImprimerFeuillesOrdre(reglages, sortie, monnaie) != IssueImpression::Imprime) return false;
  AnnoncerImpression(sortie, "EcranPrincipal_EnvoiFeuilleViergeImprimante", "Impression");
  return true;
}

bool ImprimerSousTraitanceVierges(const DemanderNombre& demanderNombre, SortieImpression& sortie) {
  const std::optional<std::string> texte = demanderNombre("1");
  const int n = texte ? LireNombreFeuilles(*texte) : 0;
  if (n == 0) return false;
  // The count goes straight to the contract document, without the settings or sheet list that the
  // order forms use.
  if (ImprimerFeuillesSousTraitanceVierges(n, OrientationPage::Paysage, sortie) != IssueImpression::Imprime)
    return false;
  AnnoncerImpression(sortie, "EcranPrincipal_EnvoiFeuilleSousTraitanceImprimante", "Impression");
  return true;
}

}  // namespace tn

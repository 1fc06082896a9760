#include "services/TextesImprimante.h"

#include "platform/Imprimante.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

void TraduireImprimante() {
  Printer().DefinirTitreChoixPdf(Msg("Imprimante_ChoixPdf"));
  Printer().DefinirTextesSansReponse(Msg("Imprimante_SansReponse"), Msg("Imprimante_SansReponseReglage"),
                                     Msg("Imprimante_SansReponse_Title"));
  Printer().DefinirTextesConfiguration(Msg("Imprimante_Configuration_Title"),
                                       Msg("Imprimante_ConfigurationOK"));
}

std::string TexteImprime(const SortieImpression& sortie, const std::string& cle) {
  const std::string fichier = sortie.FichierSortie();
  if (fichier.empty()) {
    // One click may send many pages: the message says how many, and to which printer.
    const std::string imprimante = sortie.ImprimanteEnvoi();
    const int pages = sortie.PagesEnvoyees();
    if (imprimante.empty() || pages <= 0) return Msg(cle);
    return Msg(cle) + "\n" +
           Composer(Msg(pages == 1 ? "Imprimante_PageEnvoyee" : "Imprimante_PagesEnvoyees"),
                    {std::to_string(pages), imprimante});
  }
  return Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier});
}

void AnnoncerImpression(const SortieImpression& sortie, const std::string& cle, const std::string& cleTitre,
                        BoitesDialogue& dialogues) {
  dialogues.Message(TexteImprime(sortie, cle), Msg(cleTitre), Icone::Information);
}

void SignalerEchecImpression(const SortieImpression& sortie, const std::string& ligneJournal,
                             const std::string& cle, const std::string& cleTitre, BoitesDialogue& dialogues) {
  if (sortie.FichierDecline()) return;
  // A printout into a PDF file involves no printer: the file is named, with what the system says
  // of writing it.
  const std::string fichier = sortie.FichierSortie();
  if (!fichier.empty()) {
    const std::filesystem::path chemin = CheminUtf8(fichier);
    // The cause the system gave while the file was written; asked again only when it gave none.
    const std::error_code erreur = sortie.ErreurFichier();
    CauseEchecEcriture cause = erreur ? CauseDeLErreur(erreur) : SonderEcriture(chemin);
    // Refused rights are the file's own only when the file refuses them: a file that may be written
    // in a protected folder cannot be replaced because of its folder, which the message names.
    std::error_code sansFichier;
    if (erreur && cause == CauseEchecEcriture::DossierProtege &&
        std::filesystem::exists(chemin, sansFichier) &&
        SonderEcriture(chemin) == CauseEchecEcriture::FichierProtege)
      cause = CauseEchecEcriture::FichierProtege;
    const std::string message = MessageEchecEcriture(chemin, cause);
    LogErreur(ligneJournal + " : " + message);
    dialogues.Message(message, Msg(cleTitre), Icone::Erreur);
    return;
  }
  LogErreur(ligneJournal);
  dialogues.Message(Msg(cle), Msg(cleTitre), Icone::Erreur);
}

}  // namespace tn

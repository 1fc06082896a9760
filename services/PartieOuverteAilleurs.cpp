/*
 * Words the boxes and log lines for a game file whose lock another copy holds, or that has no lock
 * at all. The place and time helpers turn the lock's holder into text, which both the notice and
 * the takeover question set around the file's readable name. A takeover that fails ends in the
 * notice, so a false result reaches the caller with the user already answered or told. The game is
 * not opened here: the boolean leaves that to the caller.
 */
#include "services/PartieOuverteAilleurs.h"

#include <QDateTime>

#include "files/NomFichierBrut.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

std::string OuPartieOuverte(const DetenteurVerrou& detenteur) {
  return detenteur.autreOrdinateur ? Composer(Msg("Partie_OuverteAutreOrdinateur"), {detenteur.ordinateur})
                                   : Msg("Partie_OuverteAilleurs");
}

std::string DepuisPartieOuverte(const DetenteurVerrou& detenteur) {
  // Zero or less counts as unknown. The empty text takes its line break away with it, so both
  // boxes append the result without a test.
  if (detenteur.depuis <= 0) return {};
  // The mark holds seconds since 1970; Qt turns them into this computer's local time, whatever
  // time zone the other computer is in.
  const QDateTime moment = QDateTime::fromSecsSinceEpoch(detenteur.depuis);
  return "\n" +
         Composer(Msg("Partie_OuverteDepuis"), {moment.toString(QStringLiteral("dd/MM/yyyy")).toStdString(),
                                                moment.toString(QStringLiteral("HH:mm")).toStdString()});
}

void SignalerPartieOuverteAilleurs(const std::string& fichier, const DetenteurVerrou& detenteur,
                                   BoitesDialogue& dialogues, bool pourEnregistrer) {
  // The log keeps the path exactly as given, while the box shows it through NomLisible.
  LogErreur("Partie ouverte dans un autre programme" +
            (detenteur.autreOrdinateur ? " sur l'ordinateur " + detenteur.ordinateur : std::string()) +
            " : " + fichier);
  // The path on a line of its own: it is what the animator looks for among the open windows.
  dialogues.Message(OuPartieOuverte(detenteur) + "\n" + NomLisible(fichier) + DepuisPartieOuverte(detenteur) +
                        "\n\n" +
                        Msg(pourEnregistrer ? "Partie_OuverteAilleurs_ConseilEnregistrer"
                                            : "Partie_OuverteAilleurs_Conseil"),
                    Msg("Partie_OuverteAilleurs_Title"), Icone::Avertissement);
}

bool OuvrirMalgreAutreOrdinateur(const std::string& fichier, const DetenteurVerrou& detenteur,
                                 BoitesDialogue& dialogues) {
  // Only an explicit Yes goes on; any other answer returns before the mark is touched.
  if (dialogues.Question(OuPartieOuverte(detenteur) + "\n" + NomLisible(fichier) +
                             DepuisPartieOuverte(detenteur) + "\n\n" + Msg("Partie_OuvrirQuandMeme_Risque") +
                             "\n\n" + Msg("Partie_OuvrirQuandMeme"),
                         Msg("Partie_OuverteAilleurs_Title"), Boutons::OuiNon, Reponse::Non, Reponse::Non,
                         Icone::Avertissement) != Reponse::Oui)
    return false;
  // The other computer's copy is taken to be gone: its mark is now this run's to take.
  if (!ReprendreFichierPartie(fichier)) {
    // The default for pourEnregistrer applies, so the advice shown is the one for opening, not for
    // saving.
    SignalerPartieOuverteAilleurs(fichier, detenteur, dialogues);
    return false;
  }
  LogErreur("Partie reprise de l'ordinateur " + detenteur.ordinateur + " : " + fichier);
  return true;
}

void SignalerPartieSansVerrou(CauseSansVerrou cause, BoitesDialogue& dialogues) {
  // Stays null until a case sets it, and Msg reads it after the switch: a new cause needs its own
  // case here.
  const char* raison = nullptr;
  switch (cause) {
    case CauseSansVerrou::Aucune:
      return;
    case CauseSansVerrou::NomTropLong:
      raison = "Partie_SansVerrou_NomTropLong";
      break;
    case CauseSansVerrou::DossierSansEcriture:
      raison = "Partie_SansVerrou_DossierSansEcriture";
      break;
    case CauseSansVerrou::Autre:
      raison = "Partie_SansVerrou_Autre";
      break;
  }
  LogErreur("Partie sans fichier de verrou : " + Msg(raison));
  dialogues.Message(Composer(Msg("Partie_SansVerrou"), {Msg(raison)}), Msg("Partie_SansVerrou_Title"),
                    Icone::Information);
}

}  // namespace tn

/*
 * Decides whether the game may be written to NomFichierPartie, and asks the animator when
 * something stands in the way. AutoriserEcriturePartie loops: it examines the file and its lock,
 * takes the lock when no obstacle is found, and otherwise asks, then examines again under the name
 * chosen. The bound dialog and the loop share that global name. A refusal is kept in a flag for
 * EcritureDeclinee, which must be read before the next authorisation clears it.
 */
#include "services/EcriturePartie.h"

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A local static is built on the first call, so the choice can be bound whatever the order in
// which globals are initialised.
std::function<bool()>& ChoixAutreNom() {
  static std::function<bool()> choisir;
  return choisir;
}

bool declinee = false;

// Worked out at each call, because the name can change between two turns of the loop in
// AutoriserEcriturePartie.
std::string FichierVerrou() {
  return NomFichierPartie + ".STN";
}

// The question's text: what happened, the file as it is on disk, what a write would wipe, and the
// way out.
std::string TexteQuestion(const ExamenFichierPartie& examen, const std::string& fichier) {
  std::string quoi, risque;
  switch (examen.obstacle) {
    case ObstacleEcriture::Reprise:
      quoi = examen.detenteur.autreOrdinateur
                 ? Composer(Msg("Partie_RepriseAutreOrdinateur"), {examen.detenteur.ordinateur})
                 : Msg("Partie_RepriseAilleurs");
      quoi += "\n" + fichier + DepuisPartieOuverte(examen.detenteur);
      risque = Msg(examen.modifiee ? "Partie_Reprise_Enregistree" : "Partie_Reprise_Risque");
      break;
    case ObstacleEcriture::OuverteAilleurs:
      quoi = OuPartieOuverte(examen.detenteur) + "\n" + fichier + DepuisPartieOuverte(examen.detenteur);
      risque = Msg("Partie_OuverteAilleurs_Risque");
      break;
    // Aucun is listed only to complete the cases: AutoriserEcriturePartie never asks with it.
    case ObstacleEcriture::Modifiee:
    case ObstacleEcriture::Aucun:
      quoi = Msg("Partie_Modifiee") + "\n" + fichier;
      risque = Msg("Partie_Modifiee_Risque");
      break;
  }
  return quoi + "\n\n" + risque + "\n\n" + Msg("Partie_EnregistrerSous_Conseil");
}

// Returns the key of the title; the caller passes it through Msg.
const char* TitreQuestion(ObstacleEcriture obstacle) {
  switch (obstacle) {
    case ObstacleEcriture::Reprise:
      return "Partie_Reprise_Title";
    case ObstacleEcriture::OuverteAilleurs:
      return "Partie_OuverteAilleurs_Title";
    case ObstacleEcriture::Modifiee:
    case ObstacleEcriture::Aucun:
      break;
  }
  return "Partie_Modifiee_Title";
}

const char* NomObstacle(ObstacleEcriture obstacle) {
  switch (obstacle) {
    case ObstacleEcriture::Reprise:
      return "reprise par une autre copie";
    case ObstacleEcriture::OuverteAilleurs:
      return "ouverte dans une autre copie";
    case ObstacleEcriture::Modifiee:
    case ObstacleEcriture::Aucun:
      break;
  }
  return "fichier modifié depuis sa dernière lecture ou écriture ici";
}

}  // namespace TN_FICHIER
}  // namespace

ExamenFichierPartie ExaminerFichierPartie() {
  ExamenFichierPartie examen;
  if (NomFichierPartie.empty()) return examen;
  // Worked out even when a lock decides the obstacle, because TexteQuestion uses it to choose the
  // risk described for a takeover.
  examen.modifiee = EcartAvecFichierNote(CibleSauvegarde(NomFichierPartie)) == EcartFichierPartie::Modifie;
  // The order is a priority: a takeover hides a lock held elsewhere, which hides a modified file.
  if (FichierPartieRepris(TN_FICHIER::FichierVerrou(), &examen.detenteur))
    examen.obstacle = ObstacleEcriture::Reprise;
  else if (FichierPartieOuvertAilleurs(TN_FICHIER::FichierVerrou(), &examen.detenteur))
    examen.obstacle = ObstacleEcriture::OuverteAilleurs;
  else if (examen.modifiee)
    examen.obstacle = ObstacleEcriture::Modifiee;
  return examen;
}

void DefinirChoixAutreNom(std::function<bool()> choisir) {
  TN_FICHIER::ChoixAutreNom() = std::move(choisir);
}

bool AutoriserEcriturePartie(BoitesDialogue& dialogues) {
  TN_FICHIER::declinee = false;
  bool verrouRefuse = false;
  for (;;) {
    ExamenFichierPartie examen = ExaminerFichierPartie();
    // The lock refused just now: another copy took the file in between, whatever the examination
    // found a moment before.
    if (verrouRefuse && examen.obstacle == ObstacleEcriture::Aucun)
      examen.obstacle = ObstacleEcriture::OuverteAilleurs;
    // Cleared once used, so that a refusal weighs only on the examination that follows it.
    verrouRefuse = false;
    if (examen.obstacle == ObstacleEcriture::Aucun) {
      // The file written is the run's own from now on.
      if (NomFichierPartie.empty() || GarderFichierPartie(TN_FICHIER::FichierVerrou())) return true;
      // The refusal goes through a new examination rather than straight to the question, so that
      // the text can name the holder if it is known by then.
      verrouRefuse = true;
      continue;
    }
    // The file as it is on disk ("Alpha.Stn" stays so).
    const std::string fichier = TexteChemin(CibleSauvegarde(NomFichierPartie));
    LogErreur("Partie non enregistrée sous son nom (" +
              std::string(TN_FICHIER::NomObstacle(examen.obstacle)) +
              (examen.detenteur.ordinateur.empty() ? std::string()
                                                   : ", ordinateur " + examen.detenteur.ordinateur) +
              ") : " + fichier);
    // The dialog may have changed the name and still return false, so every refusal puts this one
    // back.
    const std::string avant = NomFichierPartie;
    // The tests stop at the first that holds: the dialog opens only after « Enregistrer sous »,
    // and only when one is bound.
    if (dialogues.Question(TN_FICHIER::TexteQuestion(examen, fichier),
                           Msg(TN_FICHIER::TitreQuestion(examen.obstacle)), Boutons::EnregistrerSousAnnuler,
                           Reponse::EnregistrerSous, Reponse::Annuler,
                           Icone::Avertissement) != Reponse::EnregistrerSous ||
        !TN_FICHIER::ChoixAutreNom() || !TN_FICHIER::ChoixAutreNom()()) {
      NomFichierPartie = avant;
      TN_FICHIER::declinee = true;
      return false;
    }
  }
}

bool EcritureDeclinee() {
  return TN_FICHIER::declinee;
}

}  // namespace tn

#include "shell/SauveNomDifferent.h"

#include <filesystem>
#include <system_error>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "files/ReprisePartie.h"
#include "files/SavedGameFormat.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"

namespace tn {

std::optional<NomSauvegarde> NormaliserNomSauvegarde(const std::string& nom) {
  // The load dialog's rule: the extension in any letter case, in the file's own name.
  const std::optional<NomFichierChoisi> choisi = SeparerNomFichier(nom);
  const std::string base = choisi ? choisi->nom : nom;
  // Nothing before the extension, or a folder's name alone ("parties/.STN"), leaves the file
  // itself without a name.
  if (base.empty() || base.back() == '/' || base.back() == '\\') return std::nullopt;
  return NomSauvegarde{base + std::string(stn::EXTENSION), base};
}

bool SauveNomDifferent::Accepter(const std::string& saisie, const std::string& dossier) {
  std::optional<NomSauvegarde> nom = NormaliserNomSauvegarde(saisie);
  if (!nom) {
    Dialogues().Message(Msg("SauveNomDifferent_NomInvalide"), Msg("SauveNomDifferent_NomInvalide_Title"),
                        Icone::Avertissement);
    return false;
  }
  if (!dossier.empty() && !CheminUtf8(nom->fichier).is_absolute()) {
    const std::string separe = dossier.back() == '/' ? dossier : dossier + "/";
    nom->fichier = separe + nom->fichier;
    nom->nomFichierPartie = separe + nom->nomFichierPartie;
  }
  // The game's file and its lock beside it must both be possible names, or the save would fail
  // after the question, or the game stay open without its lock.
  if (!NomVerrouPossible(nom->nomFichierPartie + ".STN")) {
    Dialogues().Message(Msg("SauveNomDifferent_NomTropLong"), Msg("SauveNomDifferent_NomInvalide_Title"),
                        Icone::Avertissement);
    return false;
  }
  DetenteurVerrou detenteur;
  if (FichierPartieOuvertAilleurs(nom->nomFichierPartie + ".STN", &detenteur)) {
    SignalerPartieOuverteAilleurs(nom->nomFichierPartie + ".STN", detenteur, Dialogues(), true);
    return false;
  }
  if (FichierPartieExistant(nom->nomFichierPartie) &&
      Dialogues().Question(
          Msg("SauveNonDifferent_NomPartieExistante1") + "\n" + Msg("SauveNonDifferent_NomPartieExistante2"),
          Msg("SauveNonDifferent_NomPartieExistante_Title"), Boutons::OuiNonAnnuler, Reponse::Non,
          Reponse::Annuler, Icone::Avertissement) != Reponse::Oui)
    return false;
  // The save that follows rewrites the whole file: there is nothing to copy first.
  NomFichierPartie = nom->nomFichierPartie;
  nomNonAccepte = 0;
  return true;
}

}  // namespace tn

#include "shell/SauveNomDifferent.h"

#include <filesystem>
#include <system_error>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"

namespace tn {

std::optional<NomSauvegarde> NormaliserNomSauvegarde(const std::string& nom) {
  const auto majuscule = nom.find(".STN");
  const auto minuscule = nom.find(".stn");
  if (nom.empty() || majuscule == 0 || minuscule == 0) return std::nullopt;
  std::string base = nom;
  if (majuscule != std::string::npos)
    base = nom.substr(0, majuscule);
  else if (minuscule != std::string::npos)
    base = nom.substr(0, minuscule);
  // A folder's name alone ("parties/.STN") leaves the file itself without a name.
  if (base.back() == '/' || base.back() == '\\') return std::nullopt;
  return NomSauvegarde{base + ".STN", base};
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
  if (FichierPartieExistant(nom->nomFichierPartie) &&
      Dialogues().Question(
          Msg("SauveNonDifferent_NomPartieExistante1") + "\n" + Msg("SauveNonDifferent_NomPartieExistante2"),
          Msg("SauveNonDifferent_NomPartieExistante_Title"), Boutons::OuiNonAnnuler, Reponse::Non,
          Icone::Avertissement) != Reponse::Oui)
    return false;
  // The save that follows rewrites the whole file: there is nothing to copy first.
  NomFichierPartie = nom->nomFichierPartie;
  nomNonAccepte = 0;
  return true;
}

}  // namespace tn

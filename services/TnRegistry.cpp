#include "services/TnRegistry.h"

#include <fstream>
#include <iterator>

#include "files/FichierTexte.h"
#include "platform/Dialogues.h"
#include "services/DossierTravail.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::string CheminRegistre() {
  return DossierDocuments() + NOM_FICHIER_REGISTRE;
}

// The next line of `contenu` from `position`, whole whatever its length, without its line end
// (LF or CR LF); moves `position` past it.
std::string LigneSuivante(const std::string& contenu, std::size_t& position) {
  std::size_t fin = contenu.find('\n', position);
  std::size_t suite = fin == std::string::npos ? contenu.size() : fin + 1;
  if (fin == std::string::npos) fin = contenu.size();
  std::string ligne = contenu.substr(position, fin - position);
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  position = suite;
  return ligne;
}

}  // namespace TN_FICHIER
}  // namespace

// There is no system registry on this platform: the store always works from its file.
TNRegistry::TNRegistry() {
  chargerFichier();
}

void TNRegistry::chargerFichier() {
  const std::string chemin = TN_FICHIER::CheminRegistre();
  std::string contenu;
  try {
    std::ifstream fichier(CheminUtf8(chemin), std::ios::in | std::ios::binary);
    if (!fichier) throw std::ios_base::failure("open");
    contenu.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    // Missing (the first run) or unreadable: the store starts empty either way.
    LogErreur("Fichier Registry inaccessible (inexistant ?).");
    return;
  }
  std::size_t position = 0;
  // A final line break ends the last line and starts no new pair; a key on the last line gets
  // an empty value.
  while (position < contenu.size()) {
    std::string cle = TN_FICHIER::LigneSuivante(contenu, position);
    std::string valeur =
        position < contenu.size() ? TN_FICHIER::LigneSuivante(contenu, position) : std::string();
    LogDebug("file registry load: " + cle + ", " + valeur);
    valeurs.emplace(std::move(cle), std::move(valeur));
  }
}

TNRegistry::~TNRegistry() {
  // Reading creates nothing: a first start left before any setting was chosen leaves no file.
  if (!modifie) return;
  const std::string chemin = TN_FICHIER::CheminRegistre();
  LogDebug("write into " + chemin);
  std::string contenu;
  for (const auto& [cle, valeur] : valeurs) {
    if (cle.empty()) continue;
    LogDebug("file registry write: " + cle + ", " + valeur);
    contenu += cle + "\r\n" + valeur + "\r\n";
  }
  // A working folder the start-up found unusable was told once, settings included: nothing is
  // written (the current folder stands for a missing one, and may be the file system's root).
  if (DossierTravailInutilisable()) {
    LogErreur("Fichier Registry inaccessible en écriture : " + chemin);
    return;
  }
  // The settings are written at every change: a failure that lasts (a full disk) is shown once,
  // until a write goes through again, and logged each time.
  static std::string dejaDit;
  CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
  if (EcrireEnRemplacant(
          CheminUtf8(chemin), [&contenu](std::ostream& flux) { flux << contenu; }, &cause)) {
    dejaDit.clear();
    return;
  }
  // Ending the program here would lose the animator's unsaved game: only the settings are lost.
  // The file and the system's cause are said as every write says them.
  const std::string message = MessageEchecEcriture(CheminUtf8(chemin), cause);
  LogErreur(message);
  if (message != dejaDit) {
    dejaDit = message;
    Dialogues().Message(message, Msg("Registre_TitreEchecEcriture"), Icone::Avertissement);
  }
}

void TNRegistry::ajouter(const std::string& cle, const std::string& valeur) {
  LogDebug("file registry add: " + cle + ", " + valeur);
  valeurs[cle] = valeur;
  modifie = true;
}

std::string TNRegistry::lire(const std::string& cle) const {
  const auto it = valeurs.find(cle);
  if (it == valeurs.end()) {
    LogDebug("file registry get: " + cle + " not found !!!");
    return {};
  }
  LogDebug("file registry get: " + cle + ", " + it->second);
  return it->second;
}

}  // namespace tn

/*
 * Keeps the single Persistence object, built at the first Instance(), and reports refused files
 * through its service callbacks. The constructor copies the default services, so they must be set
 * before that first call; setting them later reaches only an object built after Liberer().
 */
#include "files/Persistence.h"

#include "files/FichierRefuse.h"
#include "files/NomFichierBrut.h"

#include <memory>
#include <string>

namespace tn {

// ---- The object.

namespace {
namespace TN_FICHIER {
std::unique_ptr<Persistence>& Unique() {
  static std::unique_ptr<Persistence> objet;
  return objet;
}
std::optional<ServicesPersistence>& ServicesParDefaut() {
  static std::optional<ServicesPersistence> services;
  return services;
}
}  // namespace TN_FICHIER
}  // namespace

Persistence::Persistence() {
  VariablesFeuilleOrdre.Construire();
  // Neutral answers, one currency at index 0 and silent messages, let the object work with no
  // services supplied.
  services.GetMonnaieCourante = [] { return 0; };
  services.GetMonnaieReference = [] { return 0; };
  services.NombreMonnaies = [] { return 1; };
  services.SetMonnaieCourante = [](int) {};
  services.SetMonnaieReference = [](int) {};
  services.Erreur = [](const std::string&) {};
  services.Message = [](const std::string&, const std::string&) {};
  // Replaces the whole set: a callback left empty in the defaults is empty here too, which
  // Signaler tests for.
  if (TN_FICHIER::ServicesParDefaut()) services = *TN_FICHIER::ServicesParDefaut();
}

void Persistence::Signaler(const FichierRefuse& refus) {
  ++refusSignales_;
  // The one who reads the box learns which file it speaks of, once: a text that names it already
  // is left as it is.
  const std::string nom = NomLisible(cheminLu_);
  const std::string texte = nom.empty() || refus.Texte().find(nom) != std::string::npos
                                ? refus.Texte()
                                : TexteFichier("Fichier_RefusDuFichier", {nom}) + "\n" + refus.Texte();
  if (services.Erreur) services.Erreur(refus.Titre() + " : " + texte);
  if (services.Message) services.Message(texte, refus.Titre());
}

void Persistence::RestaurerEntete(const Entete& entete) {
  description = entete.description;
  scenarioAvecToutesLesEntreprises = entete.scenarioAvecToutesLesEntreprises;
}

Persistence& Persistence::Instance() {
  auto& objet = TN_FICHIER::Unique();
  if (!objet) objet.reset(new Persistence());
  return *objet;
}

// References obtained from Instance() dangle after this; the next call builds a new object.
void Persistence::Liberer() {
  TN_FICHIER::Unique().reset();
}

// An empty optional removes the defaults, and the next object built keeps the neutral callbacks.
void Persistence::DefinirServicesParDefaut(std::optional<ServicesPersistence> services) {
  TN_FICHIER::ServicesParDefaut() = std::move(services);
}

}  // namespace tn

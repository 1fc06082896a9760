#include "shell/Chargement.h"

#include <utility>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/VerrouFichier.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

Chargement::ChoixFichier& ChoixDeTest() {
  static Chargement::ChoixFichier choix;
  return choix;
}

}  // namespace TN_FICHIER
}  // namespace

void DefinirChoixFichierChargement(Chargement::ChoixFichier choix) {
  TN_FICHIER::ChoixDeTest() = std::move(choix);
}

Chargement::ChoixFichier ChoixFichierChargementDeTest() {
  return TN_FICHIER::ChoixDeTest();
}

Chargement::Chargement() : Chargement(Services{}) {}

Chargement::Chargement(Services services) : services_(std::move(services)) {
  if (TN_FICHIER::ChoixDeTest()) services_.choisirFichier = TN_FICHIER::ChoixDeTest();
}

std::string Chargement::DossierInitial() {
  return DossierDocuments() + "STN";
}

BoitesDialogue& Chargement::Boites() const {
  return services_.dialogues != nullptr ? *services_.dialogues : Dialogues();
}

void Chargement::OuvrirPartie() {
  annulee = 0;
  std::optional<NomFichierChoisi> choisi;
  while (!choisi) {
    const std::optional<std::string> chemin =
        services_.choisirFichier ? services_.choisirFichier(DossierInitial()) : std::nullopt;
    if (!chemin) {
      annulee = 1;
      return;
    }
    // A name typed without its extension names the game's file, as creating and saving a game read
    // it.
    choisi = SeparerNomFichier(*chemin);
    if (!choisi && !chemin->empty() && chemin->back() != '/') choisi = SeparerNomFichier(*chemin + ".STN");
    if (!choisi)
      Boites().Message(Msg("Charger_Lenomdelapartieestinvalide"),
                       Msg("Charger_Lenomdelapartieestinvalide_Title"), Icone::Avertissement);
  }

  // A game another running copy has open would be overwritten by whichever saves last. A copy on
  // another computer cannot be checked from here: the animator may know it is gone (switched off,
  // crashed) and take the game over.
  DetenteurVerrou detenteur;
  if (FichierPartieOuvertAilleurs(choisi->nom + ".STN", &detenteur)) {
    const bool reprise = detenteur.autreOrdinateur &&
                         OuvrirMalgreAutreOrdinateur(choisi->nom + choisi->suffixe, detenteur, Boites());
    if (!reprise) {
      if (!detenteur.autreOrdinateur)
        SignalerPartieOuverteAilleurs(choisi->nom + choisi->suffixe, detenteur, Boites());
      Abandonner();
      return;
    }
  }

  // A second opening without a load in between keeps what the first one found in memory.
  if (!enteteAvant_) {
    enteteAvant_ = Persistence::Instance().EnteteCourante();
    webIdAvant_ = webIdPartie;
  }
  nom = choisi->nom;
  suffixeFichier = choisi->suffixe;
  anneeSauvegarde = 0;
  derniereAnneeProposee = 0;
  webIdFichier = -1;
  int nombreAnnees = 0;
  int anneeInitiale = 0;
  SerieAnnuelleEntier sauvegardees{};
  // A file refused from its header has been said, with its cause: there is nothing to load.
  const int refusAvant = Persistence::Instance().RefusSignales();
  Persistence::Instance().LireEntetePartie(nom + suffixeFichier, nombreAnnees, anneeSauvegarde, anneeInitiale,
                                           sauvegardees, webIdFichier, true);
  if (Persistence::Instance().RefusSignales() != refusAvant) {
    liste = {};
    Abandonner();
    return;
  }

  if (webIdFichier != -1 && services_.etatPartieWeb) {
    webIdPartie = webIdFichier;  // the state query reads it
    if (services_.etatPartieWeb() < 0) {
      liste = {};
      Abandonner();
      return;
    }
  }

  liste = ConstruireListeAnnees(nombreAnnees, anneeSauvegarde, anneeInitiale, sauvegardees);
  derniereAnneeProposee = liste.derniereAnneeProposee;
}

bool Chargement::ChargerAnnee(int annee) {
  const std::string chemin = nom + suffixeFichier;
  // A file refused has been said by the loader, with its cause; one that would not open is said
  // here, with the system's: once either way.
  if (!ChargerEtRecalculer(chemin, nom, annee)) {
    const CauseEchecLecture cause = Persistence::Instance().echecOuverture;
    if (cause != CauseEchecLecture::Aucune)
      Boites().Message(TexteNonOuvert(chemin, cause), Msg("Fichier_TitreErreur"), Icone::Avertissement);
    return false;
  }
  // The loaded file's header is now the game's own.
  enteteAvant_.reset();
  return true;
}

void Chargement::Abandonner() {
  annulee = 1;
  Restaurer();
}

void Chargement::Restaurer() {
  if (!enteteAvant_) return;
  Persistence::Instance().RestaurerEntete(*enteteAvant_);
  webIdPartie = webIdAvant_;
  enteteAvant_.reset();
}

std::string Chargement::TexteLigne(const LigneAnnee& ligne) const {
  const std::string annee = std::to_string(ligne.anneeCalendaire);
  switch (ligne.genre) {
    case LigneAnnee::Genre::Janvier:
      return LibelleDeuxPoints(Msg("Charger_janvier") + " " + annee) + " " + Msg("Charger_saisiedesordres");
    case LigneAnnee::Genre::DecembreCourante:
      return LibelleDeuxPoints(Msg("Charger_d\u00e9cembre") + " " + annee) + " " +
             Msg("Charger_anneecourante");
    case LigneAnnee::Genre::Decembre:
      break;
  }
  return Msg("Charger_d\u00e9cembre") + " " + annee;
}

}  // namespace tn

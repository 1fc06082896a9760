// The import of a team order file: block after block, each into one firm's decisions for one
// year once the animator has said yes.

#include <istream>
#include <stdexcept>
#include <string>

#include "files/ConfirmationImport.h"
#include "files/FichierRefuse.h"
#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "model/Defaults.h"
#include "model/GameData.h"

namespace tn {

namespace {

// A catalogue text whose "%s" receives `valeur`.
std::string AvecValeur(const std::string& texte, const std::string& valeur) {
  std::string resultat = texte;
  const std::size_t position = resultat.find("%s");
  if (position != std::string::npos) resultat.replace(position, 2, valeur);
  return resultat;
}

// The end line may carry blanks and control characters around it, but not another case.
std::string_view Rogner(std::string_view ligne) {
  while (!ligne.empty() && static_cast<unsigned char>(ligne.front()) <= 32) ligne.remove_prefix(1);
  while (!ligne.empty() && static_cast<unsigned char>(ligne.back()) <= 32) ligne.remove_suffix(1);
  return ligne;
}

void Lisible(const std::istream& flux) {
  if (flux.fail()) throw FichierRefuse("fichier incomplet ou illisible");
}

// A decision the order form could not hold: the team, the field and the value, as the animator
// is told them.
class DecisionRefusee : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

int Persistence::ImporterFichier(const std::string& chemin, ConfirmationImport& confirmation,
                                 int entrepriseCourante) {
  FichierLu fichier(CheminUtf8(chemin));
  if (!fichier) return 0;
  return ImporterFichier(fichier.Flux(), chemin, confirmation, entrepriseCourante);
}

int Persistence::ImporterFichier(std::istream& flux, const std::string& chemin,
                                 ConfirmationImport& confirmation, int entrepriseCourante) {
  int importes = 0;
  try {
    LireLigne(flux);
    bool ouiPourTous = false;
    while (!ImporterDonneesEntreprise(flux, ouiPourTous, confirmation, entrepriseCourante, importes)) {
    }
  } catch (const DecisionRefusee& refus) {
    // The animator is told which team's value the form could not hold, for the team to mend.
    const std::string texte =
        AvecValeur(TexteDuCatalogue("Persistence_ImportEchoue"), chemin) + "\n\n" + refus.what();
    if (services.Erreur) services.Erreur(texte);
    confirmation.SignalerEchec(texte);
  } catch (const std::exception& erreur) {
    const std::string texte = AvecValeur(TexteDuCatalogue("Persistence_ImportEchoue"), chemin);
    if (services.Erreur) services.Erreur(texte + " (" + erreur.what() + ")");
    confirmation.SignalerEchec(texte);
  }
  return importes;
}

bool Persistence::ImporterDonneesEntreprise(std::istream& flux, bool& ouiPourTous,
                                            ConfirmationImport& confirmation, int entrepriseCourante,
                                            int& importes) {
  const std::string debut = LireLigne(flux);
  Lisible(flux);
  if (Rogner(debut) == itn::FIN_FICHIER) return true;

  LireLigne(flux);
  int e = LireEntier(flux);
  LireLigne(flux);
  int a = LireEntier(flux);
  Lisible(flux);
  const bool sansAnnee = a == itn::NON_PRECISE;
  const bool sansEntreprise = e == itn::NON_PRECISE;
  if (sansAnnee) a = AnneeCourante;
  if (sansEntreprise) e = entrepriseCourante;
  if (e < 0 || e >= NombreEntreprises || e >= NB_ENTREPRISES_MAX || a < 0 || a > NombreAnnees ||
      a > NB_ANNEES_MAX)
    throw FichierRefuse("entreprise " + std::to_string(e) + " ou ann\u00e9e " + std::to_string(a) +
                        " hors de la partie");

  // The block is read before the question, so that no one is asked about a block that breaks off.
  // A team's orders hold only what the order form can: a block with a number that cannot be read
  // or lies outside its bounds is refused whole, before anything of it is stored, naming the team,
  // the field and the value.
  BlocEntrepriseAnnee bloc;
  if (!LireBloc(flux, bloc)) {
    if (!bloc.champIllisible.empty()) throw DecisionRefusee(TexteBlocIllisible(bloc, e));
    Lisible(flux);
  }
  if (const auto refus = BlocHorsBornes(bloc, VariablesFeuilleOrdre, e, OrigineBloc::FichierOrdres))
    throw DecisionRefusee(*refus);

  ReponseImport reponse = ReponseImport::Oui;
  if (!ouiPourTous) {
    std::string question =
        TexteDuCatalogue("Persistence_Importer_donnees_entrprise") + " " + NomEntreprise[e] +
        AvecValeur(TexteDuCatalogue("Persistence_Importer_pour_annee"), std::to_string(AnneeCalendaire(a)));
    if (sansAnnee) question += "\n\n" + TexteDuCatalogue("Persistence_attention_pas_annee_precisee");
    if (sansEntreprise)
      question += "\n\n" + TexteDuCatalogue("Persistence_attention_pas_entreprise_precisee");
    reponse = confirmation.Confirmer(question);
  }

  switch (reponse) {
    case ReponseImport::Annuler:
      return true;
    case ReponseImport::Passer:
      return false;
    case ReponseImport::OuiPourTous:
      ouiPourTous = true;
      [[fallthrough]];
    case ReponseImport::Oui:
      StockerBloc(bloc, e, a);
      ++importes;
      return false;
  }
  return false;
}

}  // namespace tn

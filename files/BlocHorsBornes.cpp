// The bounds of a firm-year block's numbers, one rule for the saved game and the team order file.

#include <cmath>
#include <optional>
#include <string>

#include "files/FichierRefuse.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/GameData.h"

namespace tn {

std::optional<std::string> BlocHorsBornes(const BlocEntrepriseAnnee& bloc,
                                          const TableVariablesFeuilleOrdre& variables, int e,
                                          OrigineBloc origine) {
  std::optional<std::string> refus;
  // `plusPetite`: the smallest size other than 0 of a saved game's number.
  const auto borner = [&](float valeur, const std::string& champ, bool negatifPermis = false,
                          double plusPetite = 0.0) {
    if (refus) return;
    const bool sauvegardee = origine == OrigineBloc::PartieSauvegardee;
    const bool dans =
        sauvegardee ? DecisionCalculable(valeur, plusPetite) : DecisionDansBornes(valeur, negatifPermis);
    if (!dans)
      refus = TexteDecisionHorsBornes(e, champ, valeur, negatifPermis || sauvegardee,
                                      sauvegardee ? plusPetite : 0.0);
  };
  for (int i = 0; i < variables.Nombre(); ++i)
    borner(bloc.ordres[static_cast<std::size_t>(i)], std::string(variables[i].libelle),
           variables[i].negatifPermis, variables[i].plusPetite);
  // The exceptional amounts and resources are amounts of the order form: the engine computes the
  // firm's result, its financing ceilings and every firm's forecast scores from them.
  for (int k = 0; k < bloc.exceptionnelsLus; ++k) {
    const std::string n = std::to_string(k + 1);
    borner(bloc.montantCharge[static_cast<std::size_t>(k)], std::string(stn::LIBELLE_MONTANT_CHARGE) + n);
    borner(bloc.montantProduit[static_cast<std::size_t>(k)], std::string(stn::LIBELLE_MONTANT_PRODUIT) + n);
  }
  if (bloc.ressourcesLues) {
    borner(bloc.montantPropre, std::string(stn::LIBELLE_RESSOURCE_PROPRE_MONTANT));
    borner(bloc.montantDette, std::string(stn::LIBELLE_RESSOURCE_DETTE_MONTANT));
  }
  // The engine divides by the quantities bought and the prices agreed.
  if (bloc.sousTraitanceLue) {
    for (const auto& ligne : bloc.achats)
      for (float q : ligne)
        borner(q, std::string(stn::LIBELLE_ACHAT_SOUS_TRAITANCE), false, DECISION_PLUS_PETITE);
    for (const auto& ligne : bloc.prix)
      for (float p : ligne)
        borner(p, std::string(stn::LIBELLE_PRIX_SOUS_TRAITANCE), false, DECISION_PLUS_PETITE);
  }
  return refus;
}

std::string TexteBlocIllisible(const BlocEntrepriseAnnee& bloc, int e) {
  const std::string nom = e >= 0 && e < NB_ENTREPRISES_MAX ? NomEntreprise[e] : std::string();
  switch (bloc.lectureIllisible) {
    case LectureNombre::Vide:
      return TexteFichier("Fichier_ValeurVide", {std::to_string(e + 1), nom, bloc.champIllisible});
    case LectureNombre::NonEntier:
      return TexteFichier("Fichier_ValeurNonEntiere",
                          {std::to_string(e + 1), nom, bloc.champIllisible, bloc.texteIllisible});
    case LectureNombre::Lu:
    case LectureNombre::Illisible:
      break;
  }
  return TexteFichier("Fichier_ValeurIllisible",
                      {std::to_string(e + 1), nom, bloc.champIllisible, bloc.texteIllisible});
}

}  // namespace tn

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
                                          const TextesBloc* textes) {
  // Without the texts, a refusal quotes the value itself.
  static const TextesBloc sansTextes;
  const TextesBloc& t = textes != nullptr ? *textes : sansTextes;
  std::optional<std::string> refus;
  const auto borner = [&](float valeur, const std::string& champ, const std::string& texte,
                          bool negatifPermis = false) {
    if (!refus && !DecisionDansBornes(valeur, negatifPermis))
      refus = TexteDecisionHorsBornes(e, champ, valeur, negatifPermis, texte);
  };
  for (int i = 0; i < variables.Nombre(); ++i)
    borner(bloc.ordres[static_cast<std::size_t>(i)], NomDecisionDansFichier(variables[i]),
           t.ordres[static_cast<std::size_t>(i)], variables[i].negatifPermis);
  // The exceptional amounts and resources are amounts of the order form: the engine computes the
  // firm's result, its financing ceilings and every firm's forecast scores from them.
  for (int k = 0; k < bloc.exceptionnelsLus; ++k) {
    const auto n = static_cast<std::size_t>(k);
    const std::string numero = std::to_string(k + 1);
    borner(bloc.montantCharge[n], TexteFichier("Ordre_NomChamp_EditCEMontant" + numero), t.montantCharge[n]);
    borner(bloc.montantProduit[n], TexteFichier("Ordre_NomChamp_EditPEMontant" + numero),
           t.montantProduit[n]);
  }
  if (bloc.ressourcesLues) {
    borner(bloc.montantPropre, TexteFichier("Ordre_NomChamp_EditRessourcePropreExceptionnelleMontant"),
           t.montantPropre);
    borner(bloc.montantDette, TexteFichier("Ordre_NomChamp_EditDetteExceptionnellleMontant"), t.montantDette);
  }
  // The engine divides by the quantities bought and the prices agreed.
  if (bloc.sousTraitanceLue) {
    for (std::size_t j = 0; j < bloc.achats.size(); ++j)
      for (std::size_t p = 0; p < bloc.achats[j].size(); ++p)
        borner(bloc.achats[j][p], std::string(stn::LIBELLE_ACHAT_SOUS_TRAITANCE), t.achats[j][p]);
    for (std::size_t j = 0; j < bloc.prix.size(); ++j)
      for (std::size_t p = 0; p < bloc.prix[j].size(); ++p)
        borner(bloc.prix[j][p], std::string(stn::LIBELLE_PRIX_SOUS_TRAITANCE), t.prix[j][p]);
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

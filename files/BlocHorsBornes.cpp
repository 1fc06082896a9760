// The rows and bounds of a firm-year block's numbers, one rule for the saved game and the team order
// file.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "files/FichierRefuse.h"
#include "files/Persistence.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/GameData.h"

namespace tn {

std::optional<std::string> BlocHorsBornes(const BlocEntrepriseAnnee& bloc,
                                          const TableVariablesFeuilleOrdre& variables, int e,
                                          const TextesBloc* textes) {
  // Without the texts, a refusal quotes the value itself. A field's name is looked up in the
  // catalogue only for the value refused: a game's load checks thousands that lie within bounds.
  static const TextesBloc sansTextes;
  const TextesBloc& t = textes != nullptr ? *textes : sansTextes;
  const auto refus = [&](float valeur, const std::string& champ, const std::string& texte,
                         bool negatifPermis = false) {
    return TexteDecisionHorsBornes(e, champ, valeur, negatifPermis, texte);
  };
  for (int i = 0; i < variables.Nombre(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!DecisionDansBornes(bloc.ordres[k], variables[i].negatifPermis))
      return refus(bloc.ordres[k], NomDecisionDansFichier(variables[i]), t.ordres[k],
                   variables[i].negatifPermis);
  }
  // The exceptional amounts and resources are amounts of the order form: the engine computes the
  // firm's result, its financing ceilings and every firm's forecast scores from them.
  for (int k = 0; k < bloc.exceptionnelsLus; ++k) {
    const auto n = static_cast<std::size_t>(k);
    if (!DecisionDansBornes(bloc.montantCharge[n]))
      return refus(bloc.montantCharge[n],
                   TexteFichier("Ordre_NomChamp_EditCEMontant" + std::to_string(k + 1)), t.montantCharge[n]);
    if (!DecisionDansBornes(bloc.montantProduit[n]))
      return refus(bloc.montantProduit[n],
                   TexteFichier("Ordre_NomChamp_EditPEMontant" + std::to_string(k + 1)), t.montantProduit[n]);
  }
  if (bloc.ressourcesLues) {
    if (!DecisionDansBornes(bloc.montantPropre))
      return refus(bloc.montantPropre,
                   TexteFichier("Ordre_NomChamp_EditRessourcePropreExceptionnelleMontant"), t.montantPropre);
    if (!DecisionDansBornes(bloc.montantDette))
      return refus(bloc.montantDette, TexteFichier("Ordre_NomChamp_EditDetteExceptionnellleMontant"),
                   t.montantDette);
  }
  // The engine divides by the quantities bought and the prices agreed.
  if (bloc.sousTraitanceLue) {
    for (std::size_t j = 0; j < bloc.achats.size(); ++j)
      for (std::size_t p = 0; p < bloc.achats[j].size(); ++p)
        if (!DecisionDansBornes(bloc.achats[j][p]))
          return refus(bloc.achats[j][p], NomSousTraitance(false, static_cast<int>(j), static_cast<int>(p)),
                       t.achats[j][p]);
    for (std::size_t j = 0; j < bloc.prix.size(); ++j)
      for (std::size_t p = 0; p < bloc.prix[j].size(); ++p)
        if (!DecisionDansBornes(bloc.prix[j][p]))
          return refus(bloc.prix[j][p], NomSousTraitance(true, static_cast<int>(j), static_cast<int>(p)),
                       t.prix[j][p]);
  }
  return std::nullopt;
}

std::optional<std::string> BlocIncomplet(const BlocEntrepriseAnnee& bloc,
                                         const TableVariablesFeuilleOrdre& variables, int e) {
  const std::string nom = e >= 0 && e < NB_ENTREPRISES_MAX ? NomEntreprise[e] : std::string();
  if (bloc.ligneInconnue)
    return TexteFichier("Fichier_LigneInconnue", {std::to_string(e + 1), nom, Citation(*bloc.ligneInconnue)});
  for (int i = 0; i < variables.Nombre(); ++i)
    if ((bloc.lignesLues & (std::uint64_t{1} << i)) == 0)
      return TexteFichier(
          "Fichier_LigneManquante",
          {std::to_string(e + 1), nom, Citation(variables[i].libelle), NomDecision(variables[i])});
  return std::nullopt;
}

std::string TexteBlocIllisible(const BlocEntrepriseAnnee& bloc, int e) {
  const std::string nom = e >= 0 && e < NB_ENTREPRISES_MAX ? NomEntreprise[e] : std::string();
  // A saved game's line is named by its number, for the one who mends the file to find it.
  const std::string numero = NombreDansMessage(static_cast<double>(bloc.ligneIllisible));
  if (bloc.retourSeul) {
    if (bloc.ligneIllisible > 0)
      return TexteFichier("Fichier_RetourSeulLigne",
                          {std::to_string(e + 1), nom, numero, bloc.champIllisible});
    return TexteFichier("Fichier_RetourSeul", {std::to_string(e + 1), nom, bloc.champIllisible});
  }
  const std::string champ = bloc.ligneIllisible > 0
                                ? TexteFichier("Fichier_ChampALaLigne", {bloc.champIllisible, numero})
                                : bloc.champIllisible;
  switch (bloc.lectureIllisible) {
    case LectureNombre::Vide:
      if (bloc.ligneVide > 0)
        return TexteFichier("Fichier_ValeurVideLigne",
                            {std::to_string(e + 1), nom, bloc.champIllisible,
                             NombreDansMessage(static_cast<double>(bloc.ligneVide))});
      return TexteFichier("Fichier_ValeurVide", {std::to_string(e + 1), nom, bloc.champIllisible});
    case LectureNombre::NonEntier:
      return TexteFichier("Fichier_ValeurNonEntiere",
                          {std::to_string(e + 1), nom, champ, bloc.texteIllisible});
    case LectureNombre::Separateur:
      return TexteFichier("Fichier_ValeurSeparateur",
                          {std::to_string(e + 1), nom, champ, bloc.texteIllisible});
    case LectureNombre::Ambigu:
      return TexteFichier("Fichier_ValeurAmbigue", {std::to_string(e + 1), nom, champ, bloc.texteIllisible});
    case LectureNombre::HorsPlage:
      return TexteFichier("Fichier_ValeurHorsPlage",
                          {std::to_string(e + 1), nom, champ, bloc.texteIllisible});
    case LectureNombre::Lu:
    case LectureNombre::Illisible:
      break;
  }
  return TexteFichier("Fichier_ValeurIllisible", {std::to_string(e + 1), nom, champ, bloc.texteIllisible});
}

}  // namespace tn

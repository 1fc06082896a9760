#include "files/FichierRefuse.h"

#include <cmath>
#include <istream>

#include "files/LignesFichier.h"

#include "model/Defaults.h"

namespace tn {

std::string TexteFichier(const std::string& cle, std::initializer_list<std::string> valeurs) {
  std::string texte = TexteDuCatalogue(cle);
  std::size_t depuis = 0;
  for (const std::string& valeur : valeurs) {
    const std::size_t position = texte.find("%s", depuis);
    if (position == std::string::npos) break;
    texte.replace(position, 2, valeur);
    depuis = position + valeur.size();
  }
  return texte;
}

void Verifier(const std::istream& flux, const std::string& ou) {
  if (flux.fail()) throw FichierRefuse(TexteFichier("Fichier_Illisible", {ou}));
}

std::string TexteBornes(const Bornes& bornes) {
  // A whole bound reads whole, however large.
  const auto texte = [](double b) {
    return std::trunc(b) == b && std::fabs(b) < 1e15 ? std::to_string(static_cast<long long>(b))
                                                     : FormaterReel(b);
  };
  if (bornes.plusPetite > 0.0 && bornes.min == 0.0)
    return TexteFichier("Fichier_LimitesDecision", {texte(bornes.plusPetite), texte(bornes.max)});
  if (bornes.plusPetite > 0.0 && bornes.min < 0.0 && bornes.max > 0.0)
    return TexteFichier("Fichier_LimitesDecisionSignee", {texte(bornes.min), texte(-bornes.plusPetite),
                                                          texte(bornes.plusPetite), texte(bornes.max)});
  return TexteFichier("Fichier_Bornes", {texte(bornes.min), texte(bornes.max)});
}

void BornerValeur(double valeur, const Bornes& bornes, const std::string& champ, std::string_view texte) {
  if (!DansBornes(valeur, bornes))
    throw FichierRefuse(
        TexteFichier("Fichier_HorsBornes", {champ, CitationValeur(valeur, texte), TexteBornes(bornes)}));
}

void Borner(int valeur, int min, int max, const std::string& quoi) {
  if (valeur < min || valeur > max)
    throw FichierRefuse(TexteFichier(
        "Fichier_HorsLimites", {quoi, std::to_string(valeur), std::to_string(min), std::to_string(max)}));
}

std::string TexteCauseLecture(CauseEchecLecture cause) {
  switch (cause) {
    case CauseEchecLecture::Absent:
      return TexteFichier("Lecture_Absent");
    case CauseEchecLecture::Interdit:
      return TexteFichier("Lecture_Interdite");
    case CauseEchecLecture::BoucleLiens:
      return TexteFichier("Lecture_BoucleLiens");
    case CauseEchecLecture::Aucune:
    case CauseEchecLecture::Autre:
      break;
  }
  return TexteFichier("Lecture_Autre");
}

}  // namespace tn

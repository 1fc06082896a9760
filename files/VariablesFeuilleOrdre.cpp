#include "files/VariablesFeuilleOrdre.h"

#include "files/Cp1252.h"
#include "files/FichierRefuse.h"
#include "files/LignesFichier.h"

#include <cmath>

namespace tn {

static_assert(TOUTES_VARIABLES_FEUILLE_ORDRE.size() <= TableVariablesFeuilleOrdre::CAPACITE);

// Labels are compared on their Windows-1252 bytes, trimmed of every byte up to 32 at both ends
// (a stray carriage return included) and raised to upper case.
std::string NormaliserLibelle(std::string_view nom) {
  // Trimmed before the conversion, which gives a byte up to 32 only for the same ASCII byte.
  std::size_t debut = 0;
  std::size_t fin = nom.size();
  while (debut < fin && static_cast<unsigned char>(nom[debut]) <= 32) ++debut;
  while (fin > debut && static_cast<unsigned char>(nom[fin - 1]) <= 32) --fin;
  std::string octets = cp1252::DepuisUtf8(nom.substr(debut, fin - debut));
  cp1252::MettreEnMajuscules(octets);
  return octets;
}

bool DecisionDansBornes(float valeur, bool negatifPermis) {
  const double v = valeur;
  if (v == 0.0) return true;
  if (v < 0.0 && !negatifPermis) return false;
  // The largest sizes as a float holds them, which is what the form stores from its largest number.
  const double plusGrande = v < 0.0 ? -static_cast<double>(static_cast<float>(DECISION_MINIMUM_SIGNE))
                                    : static_cast<double>(static_cast<float>(DECISION_MAXIMUM));
  const double grandeur = std::fabs(v);
  return grandeur >= static_cast<double>(static_cast<float>(DECISION_PLUS_PETITE)) && grandeur <= plusGrande;
}

bool DecisionCalculable(float valeur, double plusPetite) {
  return DansBornes(valeur, BornesPartieSauvegardee(plusPetite));
}

std::string TexteDecisionHorsBornes(int entreprise, const std::string& champ, float valeur,
                                    bool negatifPermis, double plusPetite) {
  const auto entier = [](double x) { return std::to_string(static_cast<long long>(x)); };
  const std::string bornes =
      negatifPermis && plusPetite > 0.0
          ? TexteFichier("Fichier_LimitesDecisionSignee",
                         {entier(DECISION_MINIMUM_SIGNE), FormaterReel(-plusPetite), FormaterReel(plusPetite),
                          entier(DECISION_MAXIMUM)})
          : TexteFichier("Fichier_LimitesDecision",
                         {negatifPermis ? entier(DECISION_MINIMUM_SIGNE) : FormaterReel(DECISION_PLUS_PETITE),
                          entier(DECISION_MAXIMUM)});
  const std::string nom =
      entreprise >= 0 && entreprise < NB_ENTREPRISES_MAX ? NomEntreprise[entreprise] : std::string();
  // What a file or the site brought, infinities and NaN included, as it came.
  const std::string texteValeur = std::isnan(valeur)   ? std::string("NaN")
                                  : std::isinf(valeur) ? std::string(valeur < 0 ? "-INF" : "INF")
                                                       : FormaterReel(valeur);
  return TexteFichier("Fichier_DecisionHorsLimites",
                      {std::to_string(entreprise + 1), nom, champ, texteValeur, bornes});
}

bool VariablePresente(const VariableFeuilleOrdre& variable) {
  switch (variable.condition) {
    case ConditionModule::Toujours:
      return true;
    case ConditionModule::SaisiesAnimateur:
      return ModuleSaisiesAnimateur != 0;
    case ConditionModule::Etudes:
      return ModuleEtudes != 0;
    case ConditionModule::EtudesMarche:
      return ModuleEtudes != 0 && ModuleEtudesMarche != 0;
  }
  return false;
}

void TableVariablesFeuilleOrdre::Construire() {
  nombre_ = 0;
  lignes_ = {};
  libellesNormalises_ = {};
  for (const VariableFeuilleOrdre& variable : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    if (!VariablePresente(variable)) continue;
    lignes_[nombre_] = variable;
    libellesNormalises_[nombre_] = NormaliserLibelle(variable.libelle);
    ++nombre_;
  }
}

int TableVariablesFeuilleOrdre::Index(std::string_view nom) const {
  const std::string cherche = NormaliserLibelle(nom);
  for (int i = 0; i < nombre_; ++i) {
    const std::string& libelle = libellesNormalises_[i];
    if (cherche == libelle) return i;
    if (cherche.size() == libelle.size() + 2 && cherche.front() == '[' && cherche.back() == ']' &&
        cherche.compare(1, libelle.size(), libelle) == 0)
      return i;
  }
  return -1;
}

}  // namespace tn

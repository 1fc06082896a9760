/*
 * Finds a parameter by its exact name and moves its value between the bound item and a double, the
 * form choosing which pointer is followed.
 */
#include "model/ParametresJeu.h"

#include "model/Arithmetic.h"

namespace tn {

const ParametreJeu* TrouverParametre(std::string_view nom) {
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.nom == nom) return &p;
  return nullptr;
}

std::string CleLibelle(const ParametreJeu& p) {
  return "Parametre_" + std::string(p.nom);
}

double LireValeur(const ParametreJeu& p) {
  switch (p.forme) {
    case FormeParametre::Reel:
    case FormeParametre::ReelEntier:
      // A float is widened as it stands, so a stored 0.1 reads back as about 0.1000000015, not
      // 0.1.
      return *p.reel;
    case FormeParametre::Double:
      return *p.reelDouble;
    case FormeParametre::Entier:
      return *p.entier;
    case FormeParametre::OuiNon:
      return *p.option;
    case FormeParametre::Texte:
      break;
  }
  return 0.0;
}

// Stores without looking at min and max, so a value must be within Limites() beforehand.
void EcrireValeur(const ParametreJeu& p, double valeur) {
  switch (p.forme) {
    case FormeParametre::Reel:
    case FormeParametre::ReelEntier:
      *p.reel = static_cast<float>(valeur);
      break;
    case FormeParametre::Double:
      *p.reelDouble = valeur;
      break;
    case FormeParametre::Entier:
      *p.entier = TronquerEntier(X(valeur));
      break;
    case FormeParametre::OuiNon:
      *p.option = valeur != 0.0 ? 1 : 0;
      break;
    case FormeParametre::Texte:
      break;
  }
}

}  // namespace tn

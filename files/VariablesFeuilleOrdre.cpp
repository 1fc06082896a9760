/*
 * Finds the order-sheet row that a label in a file names, and builds the names and refusal texts
 * by which messages speak of a decision. Construire keeps the rows whose module is on, with their
 * labels already normalised, and Index and IndexNormalise search only those rows, so they find
 * nothing until it has run. The naming functions and LibelleDeFeuilleOrdre work from the full
 * table instead and do not depend on it.
 */
#include "files/VariablesFeuilleOrdre.h"

#include "files/Cp1252.h"
#include "files/FichierRefuse.h"
#include "files/LignesFichier.h"
#include "model/NomProduit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tn {

// Construire fills its arrays without checking the index, so the full table, with every module on,
// must fit.
static_assert(TOUTES_VARIABLES_FEUILLE_ORDRE.size() <= TableVariablesFeuilleOrdre::CAPACITE);

// Labels are compared on their Windows-1252 bytes, trimmed of every byte up to 32 at both ends
// (a stray carriage return included) and raised to upper case.
std::string NormaliserLibelle(std::string_view nom) {
  // Trimmed before the conversion, which gives a byte up to 32 only for the same ASCII byte.
  std::size_t debut = 0;
  std::size_t fin = nom.size();
  while (debut < fin && static_cast<unsigned char>(nom[debut]) <= 32) ++debut;
  while (fin > debut && static_cast<unsigned char>(nom[fin - 1]) <= 32) --fin;
  // Brackets are kept here and left to LibelleCorrespond: a tab, "[Embauches]" and a carriage
  // return give "[EMBAUCHES]". A name made only of blanks gives an empty string.
  std::string octets = cp1252::DepuisUtf8(nom.substr(debut, fin - debut));
  cp1252::MettreEnMajuscules(octets);
  return octets;
}

bool DecisionDansBornes(float valeur, bool negatifPermis) {
  return DansBornes(valeur, BornesDecision(negatifPermis));
}

std::string TexteDecisionHorsBornes(int entreprise, const std::string& champ, float valeur,
                                    bool negatifPermis, std::string_view texte) {
  // An index outside the array of names gives an empty name rather than a read past its end; the
  // number shown counts from 1.
  const std::string nom =
      entreprise >= 0 && entreprise < NB_ENTREPRISES_MAX ? NomEntreprise[entreprise] : std::string();
  return TexteFichier("Fichier_DecisionHorsLimites",
                      {std::to_string(entreprise + 1), nom, champ, CitationValeur(valeur, texte),
                       TexteBornes(BornesDecision(negatifPermis))});
}

std::string NomDecision(const VariableFeuilleOrdre& variable) {
  // The rows of one product, named with the product's name.
  static const std::array<std::array<const TableauEntrepriseAnnee*, 5>, 3> lignesProduits = {{
      {&QPA, &PVA, &PBA, &QLA, &LIQUIDER_A},
      {&QPB, &PVB, &PBB, &QLB, &LIQUIDER_B},
      {&QPC, &PVC, &PBC, &QLC, &LIQUIDER_C},
  }};
  const std::string* produits[3] = {&NomProduitA, &NomProduitB, &NomProduitC};
  // The catalogue key comes from the form's field, not the file label: the row bound to QPA gives
  // "Ordre_NomChamp_EditQPA".
  const std::string cle = "Ordre_NomChamp_" + std::string(variable.champ);
  for (std::size_t p = 0; p < lignesProduits.size(); ++p)
    for (const TableauEntrepriseAnnee* t : lignesProduits[p])
      if (t == variable.table) return TexteFichier(cle, {*produits[p]});
  return TexteFichier(cle);
}

std::string NomDecision(const TableauEntrepriseAnnee* table) {
  // Searches the full table, so a decision whose module is off still has a name.
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    if (v.table == table) return NomDecision(v);
  return {};
}

std::string NomDecisionDansFichier(const VariableFeuilleOrdre& variable) {
  if (variable.table != &CAPREV && variable.table != &RESPREV) return NomDecision(variable);
  return TexteFichier("Fichier_DecisionEtLigne", {NomDecision(variable), std::string(variable.libelle)});
}

std::string NomSousTraitance(bool prix, int vendeur, int produit) {
  // An index equal to NombreEntreprises, or any other outside the firms in play, is named as the
  // animator.
  const std::string nomVendeur = vendeur >= 0 && vendeur < NombreEntreprises && vendeur < NB_ENTREPRISES_MAX
                                     ? NomEntreprise[vendeur]
                                     : TexteFichier("SousTraitrance_Animateur");
  return TexteFichier(prix ? "Fichier_SousTraitancePrix" : "Fichier_SousTraitanceAchat",
                      {NomProduit(produit), nomVendeur});
}

void TableVariablesFeuilleOrdre::Construire() {
  nombre_ = 0;
  lignes_ = {};
  libellesNormalises_ = {};
  for (const VariableFeuilleOrdre& variable : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    if (!VariablePresente(variable)) continue;
    // Both arrays share one index, which closes up over the rows left out: without
    // ModuleSaisiesAnimateur, "CA Previsionnel" moves from 21 to 20. An index therefore holds only
    // until the next Construire.
    lignes_[nombre_] = variable;
    libellesNormalises_[nombre_] = NormaliserLibelle(variable.libelle);
    ++nombre_;
  }
}

namespace {
namespace TN_FICHIER {

// A name, normalised, matches a label bare or between brackets with nothing between them.
bool LibelleCorrespond(const std::string& cherche, const std::string& libelle) {
  if (cherche == libelle) return true;
  // The length is compared first, so front() and back() never meet an empty string. "[EMBAUCHES]"
  // has 9 + 2 characters and matches; "[ EMBAUCHES ]" has 13 and does not.
  return cherche.size() == libelle.size() + 2 && cherche.front() == '[' && cherche.back() == ']' &&
         cherche.compare(1, libelle.size(), libelle) == 0;
}

}  // namespace TN_FICHIER
}  // namespace

int TableVariablesFeuilleOrdre::Index(std::string_view nom) const {
  return IndexNormalise(NormaliserLibelle(nom));
}

int TableVariablesFeuilleOrdre::IndexNormalise(const std::string& cherche) const {
  // Stops at nombre_: the slots beyond it hold empty labels, which an empty name would match.
  for (int i = 0; i < nombre_; ++i)
    if (TN_FICHIER::LibelleCorrespond(cherche, libellesNormalises_[i])) return i;
  return -1;
}

bool TableVariablesFeuilleOrdre::LibelleDeFeuilleOrdre(const std::string& cherche) {
  // Normalised once, at the first call, from every row whatever the switches, so a label whose
  // module is off is recognised here while Index gives -1 for it.
  static const std::array<std::string, TOUTES_VARIABLES_FEUILLE_ORDRE.size()> libelles = [] {
    std::array<std::string, TOUTES_VARIABLES_FEUILLE_ORDRE.size()> l;
    for (std::size_t i = 0; i < l.size(); ++i)
      l[i] = NormaliserLibelle(TOUTES_VARIABLES_FEUILLE_ORDRE[i].libelle);
    return l;
  }();
  return std::any_of(libelles.begin(), libelles.end(), [&](const std::string& libelle) {
    return TN_FICHIER::LibelleCorrespond(cherche, libelle);
  });
}

}  // namespace tn

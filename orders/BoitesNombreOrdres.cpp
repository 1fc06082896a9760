#include "orders/BoitesNombreOrdres.h"

#include <stdexcept>
#include <string>

#include "model/Bornes.h"
#include "orders/ControlesOrdre.h"
#include "orders/FeuilleOrdre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A count the engine keeps as a whole number: digits only, up to its bound.
BoiteNombreDecrite Compte(std::string fenetre, std::string champ, LargeurNombre stockage) {
  return {std::move(fenetre), std::move(champ), GenreNombre::Compte, stockage, 0.0, PLUS_GRAND_NOMBRE, 0};
}

}  // namespace TN_FICHIER
}  // namespace

const std::vector<BoiteNombreDecrite>& BoitesNombreOrdres() {
  static const std::vector<BoiteNombreDecrite> boites = [] {
    std::vector<BoiteNombreDecrite> b;
    // The form's decisions, kept as floats: a count or a whole amount, a price with the decimals
    // typed (to the cent in a display currency); only the result forecast may be negative.
    for (const ControleOrdre& c : ControlesOrdre()) {
      if (c.genre != GenreControle::Saisie ||
          (c.filtre != Filtre::EntierPositif && c.filtre != Filtre::Entier))
        continue;
      const bool entier = FeuilleOrdre::ValeurEntiere(c.nom);
      const bool monnaie = FeuilleOrdre::Converti(c.nom);
      const GenreNombre genre = !entier   ? GenreNombre::Monnaie
                                : monnaie ? GenreNombre::MontantEntier
                                          : GenreNombre::Compte;
      b.push_back({"TFFOrdre", std::string(c.nom), genre, LargeurNombre::Reel,
                   c.filtre == Filtre::Entier ? -PLUS_GRAND_NOMBRE - 1.0 : 0.0, PLUS_GRAND_NOMBRE,
                   entier ? 0 : DECIMALES_STOCKAGE, monnaie});
    }
    // A sub-contracting line: units, and their unit price in the reference currency.
    BoiteNombreDecrite quantite = TN_FICHIER::Compte("TFFOrdre", "EditQuantite", LargeurNombre::Reel);
    quantite.lignes = true;
    b.push_back(quantite);
    b.push_back({"TFFOrdre", "EditPrix", GenreNombre::Monnaie, LargeurNombre::Reel, 0.0, PLUS_GRAND_NOMBRE,
                 DECIMALES_STOCKAGE, true, true});
    // Exceptional items: whole amounts, kept in the reference currency.
    for (const char* champ : {"EditCE", "EditPE"})
      b.push_back({"TFPCExceptionnels", champ, GenreNombre::MontantEntier, LargeurNombre::Reel, 0.0,
                   PLUS_GRAND_NOMBRE, 0, true});
    // Copies and ranges of firms and years: the window holds them to its range once typed. At
    // least one copy: a 0 typed is refused at once, as any bound.
    BoiteNombreDecrite copies =
        TN_FICHIER::Compte("TFImpressionOrdre", "imprimeNombre", LargeurNombre::Entier);
    copies.min = 1.0;
    b.push_back(copies);
    for (const char* champ :
         {"imprimeEntrepriseDebut", "imprimeEntrepriseFin", "imprimeAnneeDebut", "imprimeAnneeFin"})
      b.push_back(TN_FICHIER::Compte("TFImpressionOrdre", champ, LargeurNombre::Entier));
    b.push_back(
        TN_FICHIER::Compte("TFChoixNombreFeuilleOrdreDlg", "EditNombreFeuilleVierge", LargeurNombre::Entier));
    return b;
  }();
  return boites;
}

const BoiteNombreDecrite& BoiteNombreOrdres(std::string_view fenetre, std::string_view champ) {
  for (const BoiteNombreDecrite& b : BoitesNombreOrdres())
    if (b.Nomme(fenetre, champ)) return b;
  throw std::logic_error("no number box " + std::string(fenetre) + "." + std::string(champ));
}

}  // namespace tn

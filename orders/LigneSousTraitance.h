#pragma once
// The sub-contracting contracts of the year as the order form edits them: one line per contract
// (a buyer, a seller, the quantity bought and its unit price), one list of lines per product. The
// lines are built from the year's sub-contracting tables when the form is shown and written back
// only at the end of entry. The window shows each line as a row of controls and hands it what the
// animator does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "platform/Dialogues.h"

namespace tn {

class GestionnaireMonnaie;

// Where the lines of a product page stand, in pixels within the page.
constexpr int HAUT_BASE_LIGNES = 50;  // the k-th line (from 1) sits at this + 20 k
constexpr int HAUTEUR_LIGNE = 20;

// The parties a line chooses from, in party order: "1 - " and the first firm's name, ..., then
// the animator. The item index of a party is its party index.
std::vector<std::string> PartiesSousTraitance();

// The parts of a line, in the order of its controls.
enum class ChampLigne { Acheteur, Vendeur, Quantite, Prix };

class LigneSousTraitance {
 public:
  // `rang` from 1; buyer and seller are party indices, -1 for none. A quantity or price text "0"
  // leaves its field empty.
  LigneSousTraitance(int rang, int produit, int acheteur, int vendeur, const std::string& quantite,
                     const std::string& prix);

  int Rang() const { return rang; }
  int Produit() const { return produit; }
  int Haut() const { return HAUT_BASE_LIGNES + HAUTEUR_LIGNE * rang; }

  // The choices of the two lists, -1 when nothing is chosen.
  int getAcheteur() const { return indiceAcheteur; }
  int getVendeur() const { return indiceVendeur; }
  // The fields as whole numbers; 0 for an empty or unreadable text (the end of entry refuses such
  // a text first: SousTraitanceOrdre::ChampsLisibles).
  int getQuantite() const;
  int getPrix() const;
  const std::string& TexteQuantite() const { return quantite; }
  const std::string& TextePrix() const { return prix; }

  // The animator picks a party in a list: a buyer equal to the seller (or the reverse) snaps back
  // to the previous choice. Returns the choice the list shows afterwards.
  int CBAcheteurChange(int index);
  int CBVendeurChange(int index);
  void SaisirQuantite(const std::string& texte) { quantite = texte; }
  void SaisirPrix(const std::string& texte) { prix = texte; }

  // Asks before clearing the line; Yes blanks it in place (it keeps its place in the list).
  // True when the line was cleared.
  bool BoutonSupprimerClick(BoitesDialogue& dialogues);

  // What the end of entry writes for this line: the values the tables held when the line was
  // built while its field is untouched (a fraction from an order file survives), else the typed
  // number. The price is typed in the display currency and held in the reference currency; in a
  // currency other than the reference one it is typed with up to two decimals and brought back
  // as PrixVersReference does.
  float QuantiteAEcrire() const;
  float PrixAEcrire(const GestionnaireMonnaie& monnaie) const;
  // The values the tables held for this line when it was built.
  void DefinirValeursChargees(float quantiteTable, float prixTable);
  // Whether the end of entry writes this line (both parties chosen), and whether it reads the
  // typed quantity or price rather than the value the line was built from.
  bool Complete() const { return indiceAcheteur >= 0 && indiceVendeur >= 0; }
  // Nothing chosen nor typed: a line added and left blank, or cleared, which buys nothing.
  bool Vide() const { return indiceAcheteur < 0 && indiceVendeur < 0 && quantite.empty() && prix.empty(); }
  // What a line that is not blank lacks to be a contract, in the order of its controls: a party not
  // chosen, a quantity or a price not typed. A price left empty since the line was built from a
  // stored contract is that contract's price of 0, not a price missing.
  std::vector<ChampLigne> Manquants() const;
  bool QuantiteTapee() const { return !chargee || quantite != quantiteChargee; }
  bool PrixTape() const { return !chargee || prix != prixCharge; }

 private:
  int rang;
  int produit;
  int indiceAcheteur;
  int indiceVendeur;
  std::string quantite;
  std::string prix;
  std::string quantiteChargee;
  std::string prixCharge;
  float quantiteTable = 0.0f;
  float prixTable = 0.0f;
  bool chargee = false;
};

// The three lists of the form, products A, B and C (0, 1, 2).
class SousTraitanceOrdre {
 public:
  explicit SousTraitanceOrdre(const GestionnaireMonnaie& monnaie_) : monnaie(monnaie_) {}

  // As many lines as there are pairs of parties, the animator included: every contract the year
  // can hold has a line.
  static int LignesMax();

  // Appends a line to the product's list; nullptr when the list is full.
  LigneSousTraitance* Ajouter(int produit, int acheteur, int vendeur, const std::string& quantite,
                              const std::string& prix);
  // The add button of a product's page: a blank line, which changes nothing until it is filled in.
  LigneSousTraitance* BoutonPlusSousTraitanceClick(int produit);

  // Show time: the stored contracts of the year with a quantity above 0, buyer by buyer and seller
  // by seller, for the products in play; then one blank line per product in play. A stored price
  // without a quantity buys nothing: it gets no line, and stays as it is stored.
  void Construire();
  // Every line gone, as before the form was shown: an import of order files brings contracts
  // that the lines must show again before the end of entry writes them back.
  void Vider();

  // End of entry: the contracts the lines were built from cleared, then each complete line
  // written, a later line of the same pair replacing an earlier one. A pair of parties that no
  // line showed nor names keeps what the tables hold. True when a cell of the tables changed: the
  // year must be computed again.
  bool Ecrire() const;
  // What was typed on the tab and not written yet: writing the lines would change the tables, or a
  // line is half filled in.
  bool NonEcrites() const;

  // What the quantity and the price fields take: whole numbers of zero or more; a price in a
  // display currency other than the reference one, up to two decimals.
  static PlageChamp PlageQuantite();
  PlageChamp PlagePrix() const;
  // Whether a price's text reads within PlagePrix, and, in another display currency, stores a
  // price within a decision's bounds (LirePrixConverti).
  bool PrixLisible(const std::string& texte) const;
  // Before anything is stored: the first line that is neither blank nor a whole contract (Manquants)
  // is refused through `refuserChamp`, naming its product, its line and what it lacks, on the first
  // part it lacks; writing it would drop it without a word. False when one was refused.
  bool LignesCompletes() const;
  // Before anything is stored: the first quantity or price that the end of entry would read from
  // its text and that does not read as a number of its range (a price: PrixLisible) is refused
  // through `refuserChamp` (its line, the field, the message naming it). False when one was refused.
  bool ChampsLisibles() const;
  // A line refused: the line, the part to correct, the message and its title.
  std::function<void(const LigneSousTraitance& ligne, ChampLigne champ, const std::string& message,
                     const std::string& titre)>
      refuserChamp;

  const std::vector<std::unique_ptr<LigneSousTraitance>>& Lignes(int produit) const {
    return lignes[produit];
  }
  bool Existe(int produit) const { return existe[produit]; }

  // Where the page's frame and add button stand once the page holds n lines.
  static int HautBouton(int n);
  static int HauteurCadre(int n);

 private:
  // The year's six tables (quantities then prices of A, B, C), pair by pair: as they stand, and
  // as the lines would write them.
  static std::vector<float> Tables();
  std::vector<float> TablesEcrites() const;

  const GestionnaireMonnaie& monnaie;
  std::vector<std::unique_ptr<LigneSousTraitance>> lignes[3];
  bool existe[3] = {false, false, false};
  // Per product, buyer and seller: a line was built from the stored contract of that pair.
  bool montree[3][NB_PARTIES_MAX][NB_PARTIES_MAX] = {};
};

}  // namespace tn

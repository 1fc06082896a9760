#pragma once
// The controls of the parameter editor as data: one entry per control with its name, kind, tab,
// place, caption and, for a value control, the game parameter it shows (by its name in
// PARAMETRES_JEU, model/ParametresJeu.h). How a value is shown and which keys its field takes
// follow from that parameter's entry; bounds and defaults are the parameter's own. The editor's
// model (setup/Parametre.h) fills, checks and applies the values by this table, and the window
// lays itself out by one loop over it.

#include <span>
#include <string_view>
#include <vector>

#include "services/BoiteNombreDecrite.h"

namespace tn {

struct ParametreJeu;

// The eight tabs in their order, then the row of buttons below them.
enum class OngletParametre {
  Entreprises,
  Production,
  Consommation,
  Social,
  Finance,
  Conjoncture,
  Logiciel,
  Rapports,
  Bas,
};
inline constexpr int NB_ONGLETS = 8;

enum class GenreChamp {
  Etiquette,  // a label
  Titre,      // a section title in bold
  Saisie,     // a field the animator types into
  Lecture,    // a field shown, never typed (the sixth satisfaction weight)
  Case,       // a check box
  Radio,      // a radio button; its group holds the choices of one option
  Groupe,     // a group box; its controls name it as their parent
  Trait,      // a sunken line under a section title
  Bouton,
  Apercu,  // a curve preview
  Liste,   // the list of the years of the economic situation
  Memo,    // the economic situation of the year chosen
  Note,    // a read-only text standing as a check box's caption
};

// How the caption is made from the key.
enum class LegendeChamp {
  Aucune,      // none, or a value the editor writes
  Cle,         // the text of the key
  DeuxPoints,  // the text of the key, then the colon as the language writes it (LibelleDeuxPoints)
  ProduitA,    // "Parametre_Produit", then " A :"
  ProduitB,
  ProduitC,
  NoteInterets,  // the four texts of the interest-computation note, end to end
};

// Keys a field lets through, beyond Backspace; each accepted key enables Apply.
enum class FiltreChamp {
  Aucun,    // the control takes no key of its own (a check box, the read-only weight)
  Decimal,  // the digits and one decimal separator ("." and "," alike)
  Tout,     // any key
  Poids,    // the digits 1 to 5
  Heures,   // the digits 1 to 6
  Memo,     // every key but Enter
};

// How a value field shows its parameter.
enum class AffichageChamp {
  Aucun,
  General,          // the value in its shortest decimal form
  Entier,           // a whole number
  Pourcent,         // the value times 100, rounded to a whole number
  PourcentDecimal,  // the value times 100 with up to three decimals
  Texte,
  Coche,  // checked when the option is set (a radio button marked `inverse`: when it is not)
};

struct ControleParametre {
  std::string_view nom;
  GenreChamp genre = GenreChamp::Etiquette;
  OngletParametre onglet = OngletParametre::Entreprises;
  std::string_view parent;                     // the group box it sits in; empty: the tab itself
  int x = 0, y = 0, largeur = 0, hauteur = 0;  // 0 wide: the control takes its caption's size
  LegendeChamp legende = LegendeChamp::Aucune;
  std::string_view cle;
  std::string_view parametre;  // the game parameter shown; empty: none
  bool inverse = false;        // a radio button checked when the option is not set
  bool heures = false;         // the weekly working time: the hours filter, one character
  bool droite = false;         // a label whose right edge stays at x + largeur
};

// Every control of the editor, tab by tab, in tab order.
std::span<const ControleParametre> ControlesParametre();

// The entry named `nom`; nullptr when the editor has no such control.
const ControleParametre* ControleParametreNomme(std::string_view nom);

// The game parameter a control shows; nullptr when it shows none.
const ParametreJeu* ParametreDe(const ControleParametre& c);

// How the control shows its value, which keys it takes and how many characters (0: no limit).
AffichageChamp AffichageDe(const ControleParametre& c);
FiltreChamp FiltreDe(const ControleParametre& c);
int LongueurMax(const ControleParametre& c);
// True when a number field may hold `texte`, typed or pasted: what its keys let in (digits with one
// separator, "." or ","; a weight's or an hour's one digit), within its maximum length. A paste
// that holds anything else, a second separator above all, is refused whole rather than changed:
// its digits would join into another number. Always true for a field that takes no number.
bool SaisieNombrePossible(const ControleParametre& c, std::string_view texte);

// The editor's number boxes as rows of the table of every box: a percentage is a rate, a sum of
// money and a quantity with decimals are read as such, a count whole; bounds as shown.
const std::vector<BoiteNombreDecrite>& BoitesNombreParametre();
// The row of the box `nom`; nullptr for a control that takes no number.
const BoiteNombreDecrite* BoiteNombreParametre(std::string_view nom);

// The size the window is designed for: its client area and the tabs.
constexpr int LARGEUR_EDITEUR = 700;
constexpr int HAUTEUR_EDITEUR = 634;
constexpr int LARGEUR_ONGLETS = 689;
constexpr int HAUTEUR_ONGLETS = 596;

}  // namespace tn

namespace tn {

// What the number of products in play changes: the controls hidden, and with one product the
// financial block of the firms' tab moved up into the place of the research block.
struct PlacementControle {
  std::string_view nom;
  bool visible = true;
  int haut = -1;  // the new top; -1: the table's
};
std::vector<PlacementControle> DispositionProduits(int nombreProduits);

}  // namespace tn

#pragma once
// The controls of the order form as data: one entry per control with its name, kind, place,
// caption, bound decision table, number format, key filter, change reaction and, for an up-down,
// its maximum and its edit. The sheet model reads it to bind the fields to the game tables, and
// the window lays itself out by one loop over it.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/GameTypes.h"

namespace tn {

enum class GenreControle {
  Etiquette,  // a label
  Saisie,     // an edit the animator types into
  Lecture,    // a read-only edit: reminders, maxima and totals
  Case,       // a check box
  Bouton,
  Cadre,    // a frame around a group
  HautBas,  // an up-down attached to an edit
  Memo,
  Panneau,  // a panel that receives the sub-contracting lines
};

// Where a control sits: the panels of the top bar, the three tabs (the sub-contracting tab by
// product), the bottom bar.
enum class Zone { Panel1, PEntreprise, Tab1, Animateur, STProduitA, STProduitB, STProduitC, Bas };

// How the caption is made.
enum class Legende {
  Aucune,              // a value filled by the sheet, or nothing
  Cle,                 // the text of the key
  Fixe,                // the text given, as it stands (firm numbers, arrows)
  CleMonnaie,          // the key, then "(" unit label, symbol ")"
  CleValeurMonnaie,    // the key, then "(" unit label, symbol "):"
  CleNomSalarie,       // the key, then the workers' name
  CleBlancNomSalarie,  // the key, a blank, the workers' name in the plural
  Rappels,             // the key, a blank, the calendar year whose end the reminders show
  NomProduitA,
  NomProduitB,
  NomProduitC,
  Ouvriers,  // the workers' name with an "s", its first character in upper case
  Unite,     // unit label and symbol
  RDMax,
  RDB,
  RDC,
  CleImprimer,  // the print button: "..." after the key where printing opens the options
};

// How a bound field shows its value. A selling price reads as an amount in the reference currency
// and with two decimals in another display currency, as the printed sheet writes it.
enum class Format { Aucun, General, Montant, Prix };

// The key filter of a field, and what it may hold: an amount, a count or a number of days is never
// negative; only the result forecast (Entier) may be.
enum class Filtre { Aucun, EntierPositif, Entier, Memo };

// What a change of the field's text sets off.
enum class Reaction {
  Aucune,
  Modification,  // a decision typed: stored with the sheet, no live reaction
  Totaux,        // the live totals and the cap on machine sales
};

struct ControleOrdre {
  std::string_view nom;
  GenreControle genre = GenreControle::Etiquette;
  Zone zone = Zone::Tab1;
  int x = 0, y = 0, largeur = 0, hauteur = 0;  // 0 wide: the control takes its text's size
  Legende legende = Legende::Aucune;
  std::string_view cle;                     // caption key, or the fixed text
  TableauEntrepriseAnnee* table = nullptr;  // the decision the field edits
  bool monnaie = false;                     // typed in the display currency, held in the reference currency
  Format format = Format::Aucun;
  Filtre filtre = Filtre::Aucun;
  Reaction reaction = Reaction::Aucune;
  int maximum = 0;           // up-down: its largest value
  std::string_view associe;  // up-down: its edit
  bool gras = false;
};

// Every control of the form, in tab order within each zone; the decisions of the managers' tab are
// walked in the printed sheet's order instead (orders/CasesFeuilleOrdre.h).
std::span<const ControleOrdre> ControlesOrdre();

// The entry named `nom`; nullptr when the form has no such control.
const ControleOrdre* ControleNomme(std::string_view nom);

// The entry of the field bound to `table`; nullptr when no field edits it.
const ControleOrdre* ControleDeTable(const TableauEntrepriseAnnee* table);

// What a screen reader calls a field: its labels as they read on the form, then, after a comma, what
// tells it apart from the fields beside it that read alike (the product of its row, the machines of
// its row, the number of a repeated row).
struct NomChampOrdre {
  std::string_view champ;
  std::array<std::string_view, 2> libelles;   // read one after the other
  std::array<std::string_view, 2> precision;  // read one after the other, after the comma
  int rang = 0;                               // the row's number after the precision, when not 0
  // Named by its own text of the catalogue ("Ordre_NomChamp_" and the field), which a language
  // words as it must where its labels, joined in the form's order, read wrong (the machines' type
  // after them in English).
  bool nomPropre = false;
};

// Every field, tick box without a caption and comment of the form, with the labels that name it.
std::span<const NomChampOrdre> NomsChampsOrdre();

// The name of `champ` made of what `texte` gives for each of its labels (the texts the form shows);
// empty for a control that its own caption names.
std::string NomAccessibleChamp(std::string_view champ,
                               const std::function<std::string(std::string_view)>& texte);

// The size the window is designed for.
constexpr int LARGEUR_FORMULAIRE = 895;
constexpr int HAUTEUR_FORMULAIRE = 710;

}  // namespace tn

#pragma once
// "Fin de saisie": the end of the year's order entry. The sheet shown is checked and stored, the
// year's sub-contracting tables are rebuilt from the lines of the sub-contracting tab, and the firms
// whose sheets look never filled in (no wage, no selling price) bring one question before the form
// closes.

#include <functional>
#include <vector>

#include "model/CopiePartie.h"
#include "orders/ValiderSaisie.h"

namespace tn {

class FeuilleOrdre;
class SousTraitanceOrdre;

// How the order form was left: by "Fin de saisie", which accepts the orders on screen as the
// year's, or by its close box; and what was changed on the way, orders or firms' names.
struct IssueSaisie {
  bool finDeSaisie = false;
  bool ordresModifies = false;
  bool nomsModifies = false;
};

// The lines of the sub-contracting tab must be complete and read, the sheet shown goes through its
// checks, then both are stored as the year's orders. False when a line or a check refused (nothing
// is stored).
bool EnregistrerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes);

// The sheet shown and the contract lines stored for a command that still has a question to ask (the
// sheets never filled in, the print options, an import's blocks), which reads them from the tables:
// unless the command is carried out (Garder), the tables and the form's flags go back as they stood
// when it began, as it goes out of scope. What was typed stays on screen, still to be stored, so
// that a number typed half before the question and half after it is never stored by its first
// digits.
class EnregistrementProvisoire {
 public:
  explicit EnregistrementProvisoire(FeuilleOrdre& feuille);
  ~EnregistrementProvisoire();
  EnregistrementProvisoire(const EnregistrementProvisoire&) = delete;
  EnregistrementProvisoire& operator=(const EnregistrementProvisoire&) = delete;

  // EnregistrerSaisie. False when a line or a check refused (nothing is stored).
  bool Enregistrer(const SousTraitanceOrdre& lignes);
  // The command was carried out: what it stored stays stored.
  void Garder() { garde = true; }

 private:
  FeuilleOrdre& feuille;
  // What a sheet, the contracts and an import write: the decisions, the animator's inputs, the
  // contracts and the firms' names.
  CopiePartie tables;
  bool ordresModifies;
  bool nomsModifies;
  bool saisieNonEnregistree;
  bool garde = false;
};

// A command that reads the sheet from the tables and asks first (printing: the print options, the
// printer): the sheet and the lines stored through their checks, then `commande`, which answers
// whether it was carried out; what was stored stays only then. False when a check refused the
// sheet or the command was not carried out.
bool EnregistrerPourCommande(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                             const std::function<bool()>& commande);

// "Fin de saisie", by its button or its keys: the animator's own act of ending the entry, which
// stores what is typed without asking whether to. True when the order form closes. A sheet that a
// check refuses or corrects keeps the form open on the field it names, nothing stored, and the next
// end of entry goes on from there; a No to the never-filled question keeps it open too, with
// nothing stored: what was typed is still to be stored. In a web game on a year other than the
// server's turn the form closes whatever the checks decide.
bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte);

// The firms of the game whose sheet of the current year looks never filled in: no wage and no
// selling price stored.
std::vector<int> FeuillesVides();

// Whether closing the form now would leave everything as it was: nothing typed and not stored, on
// the sheet shown or on the sub-contracting tab, and no orders stored on the way, so that no year
// is computed. Only then does Escape close it: a key typed with the eyes on a paper sheet never
// stores, drops or computes anything.
bool FermetureSansEffet(const FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes);

// The roads that leave the form without ending the entry, which a slip may take: the close box and
// "Retour au menu principal". True when the form closes. Typing not stored yet, on the sheet shown
// or on the sub-contracting tab, brings a question that says what each answer does, Annuler being
// the default and the answer of Escape: Oui stores it as "Fin de saisie" does (a refused sheet
// keeps the form open) and the year is computed, Non drops it, Annuler goes back to the sheet.
// Orders stored meanwhile make the caller compute the year: a sheet never filled in is asked about
// first, as at the end of entry, and only Oui goes on; any other answer leaves the form open with
// nothing more stored.
bool FermerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, BoitesDialogue& dialogues,
                  const DemandeAlerte& alerte);

}  // namespace tn

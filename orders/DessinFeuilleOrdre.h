#pragma once
// The printed order sheet of one firm for one year: the form a team fills in by hand in class, or
// the same form filled with the decisions already entered. One routine draws it on any canvas
// (printer page, preview, test), from the top down in one pass: header and title block, the
// production and commercialisation table, the market abandon, workforce, machines, machine park,
// research, financing capacity, then the forecasts and a two-column area holding the other
// forecasts, financing, market studies and sub-contracting.

#include "platform/Canvas.h"

namespace tn {

class GestionnaireMonnaie;

// What a sheet shows besides its frames and labels. Off, a zone leaves dots or empty boxes.
struct ZonesFeuilleOrdre {
  bool imprimeNumero = false;               // the firm's number in the firm line
  bool imprimeNEN = false;                  // the number of firms in the firm line
  bool imprimeNom = false;                  // the firm's name in the firm line
  bool imprimeAnneeCourante = false;        // the calendar year in the firm line
  bool imprimeRappel = false;               // the reminders of the year before
  bool imprimeSaisie = false;               // the decisions entered, in their boxes
  bool imprimeParcMachine = false;          // the machine-park table
  bool imprimePrevisionsChiffrees = false;  // the other-forecasts block
};

// A firm index and a year index that name no firm's sheet: a blank form. Such a sheet reads no
// firm's table (every read needs a firm from 0 and a year from 1).
constexpr int ENTREPRISE_AUCUNE = -1;
constexpr int ANNEE_AUCUNE = 0;

// Draws the sheet of firm `entreprise` (from 0) for year index `annee` from the ordinate `haut`
// down. `hauteurLigne` is the sheet's unit in canvas units, across and down: the sheet is 52
// units wide and about 70 high. Decisions are read at `annee`, reminders at `annee` - 1; amounts
// of money are printed in the display currency of `monnaie`. The canvas's font keeps its name
// and size and ends italic; the pen ends 1 wide and the brush clear. Returns the height used.
int DessinerFeuilleOrdre(Canvas& canvas, int hauteurLigne, int haut, const ZonesFeuilleOrdre& zones,
                         int entreprise, int annee, const GestionnaireMonnaie& monnaie);

// The sheet's line height for a font: 1.4 times the font's height in canvas units, the size in
// points converted at the canvas's resolution and rounded to a whole unit.
int HauteurLigneFeuille(int taillePoints, int pixelsParPouce);

// The largest font size (1 point at least) whose line height is at most `hauteurLigne`.
int TaillePolicePourLigne(int hauteurLigne, int pixelsParPouce);

}  // namespace tn

#pragma once
// The drawing toolbox of every printed page and of its on-screen preview: page header and footer,
// texts in a box, cut or spread over lines, section bands, frames, rectangles, column rules and
// tables, and the text forms of the numbers printed on the pages.
//
// Every routine draws on the canvas it is given, in that canvas's units, and keeps no state. The
// routines that change the canvas's font, pen or brush leave them in a stated end state that the
// page routines rely on.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tn {

// Text alignment in a box.
constexpr int ALIGNEMENT_GAUCHE = 0;
constexpr int ALIGNEMENT_DROITE = 1;
constexpr int ALIGNEMENT_CENTRE = 2;

// The game's name as the page headers print it: the saved game's path after its last folder
// separator.
std::string NomPartie();

// The page header from line premiereLigne down (line k at k × hauteurLigne): logo, edition title,
// game name and date, the title and subtitle centred, and the edition title as a watermark.
// Returns the first free line under it. Leaves the font as on entry with no style, the brush clear.
int ImprimerEntetePage(Canvas& canvas, int uniteX, int hauteurLigne, const std::string& titre,
                       const std::string& sousTitre, int premiereLigne);

// The page number (when positive) above the ordinate basY, and a dotted grey rule on it.
void ImprimerPiedPage(Canvas& canvas, int basY, int uniteX, int numeroPage);

// A text between x1 and x2, aligned left, right or centred one margin inside the box; a text wider
// than the box starts at x1, but a figure (digits with blanks, signs, separators, "%") is set in a
// smaller size, down to 2 points, until it fits a margin inside the box at either side: it never
// runs into the next cell nor stands against its rule. The font is left as it came.
void EcrireTexte(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement);
// The same for a cell's text of any kind ("Moy. 2 147 483 648"): set smaller until it fits.
void EcrireTexteAjuste(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement);
// A text from (x, y), set smaller in the same way until it and a margin are no wider than `largeur`.
void SortieTexteAjuste(Canvas& canvas, int x, int y, const std::string& texte, int largeur);

// The text as it stands when it fits the width; else cut at its end, character by character, and
// ended with "…" until the whole fits (one character and the "…" at least; a single character
// stays as it is).
std::string TronquerTexte(Canvas& canvas, const std::string& texte, int largeur);

// The text broken between its words into lines that each fit the width as the canvas measures them;
// a word wider than the width stands alone on its line. One line at least.
std::vector<std::string> CouperEnLignes(Canvas& canvas, const std::string& texte, int largeur);

// The text cut every caracteresParLigne characters, one part per line, from (uniteColonne × colonne,
// uniteLigne × ligne), the line growing by pas after each part. Returns the line reached.
int EcrireTexteMultiligne(Canvas& canvas, int uniteColonne, int uniteLigne, int colonne, float ligne, int pas,
                          int caracteresParLigne, const std::string& texte);

// The number of lines EcrireTexteMultiligne takes for that text.
int CompterLignes(Canvas& canvas, int caracteresParLigne, const std::string& texte);

// The band that opens a framed section, its title in a tab. Returns the top of the section's frame,
// to hand to FermerSection.
double DessinerTitreSection(Canvas& canvas, int x0, int y0, int uniteX, int uniteY, const std::string& titre);

// Closes the section's frame down to basY. Returns -1: no frame open.
double FermerSection(Canvas& canvas, int x0, int basY, int uniteX, int uniteY, double hautCadre);

// The x of a frame's left side at the page's left edge: half the width of its line, 2 screen dots
// thick, rounded up, so that the whole line lies inside the canvas (a printer's printable area
// starts at 0, and a line is centred on its x).
int BordGaucheCadre(const Canvas& canvas);

// A grey shade fading to white, hauteur lines downward (upward when negative).
void DegradeVertical(Canvas& canvas, int x, int y, int largeur, int hauteur);

void DessinerCadre(Canvas& canvas, int gauche, int haut, int droite, int bas);
void DessinerRectangle(Canvas& canvas, int x1, int y1, int x2, int y2, int epaisseurStylo,
                       std::uint8_t styleBrosse, Couleur couleurBrosse);

// Column positions are in x units; column i lies at trunc(echelleX × positions[i]).
void DessinerSeparateursColonnes(Canvas& canvas, int y1, int y2, std::span<const float> positions,
                                 int premier, int dernier, int echelleX);
void DessinerTableau(Canvas& canvas, float haut, std::span<const float> positions, int premier, int dernier,
                     int lignesEntete, int lignes, int echelleX, int echelleY, int epaisseurStylo);
void DessinerCadreColonnes(Canvas& canvas, float haut, std::span<const float> positions, int premier,
                           int dernier, int lignes, int echelleX, int echelleY, int epaisseurStylo);

// A number as the pages print it: a blank between thousands, `separateur` (the page's) before at
// most `decimales` decimals (trailing zeros dropped), halves rounded away from zero; "+" before a
// positive value when asked. Independent of the system's settings.
std::string FormaterValeur(long double valeur, int decimales, bool avecSigne = false, char separateur = '.');

// A price converted into a display currency other than the one it is held in: always two decimals
// (halves away from zero), `separateur` before them, thousands grouped as FormaterValeur groups
// them unless the page writes none. A price of 15 at a rate of 0.5 reads "7.50": rounded to a
// whole number it would read 8.
std::string FormaterPrixConverti(long double valeur, char separateur = '.', bool milliers = true);

// The value rounded to a whole number, without separators.
std::string TexteEntier(float valeur);

std::string MajusculeInitiale(const std::string& texte);
// The whole text in upper case (the letters of the Western European character set).
std::string Majuscules(const std::string& texte);

// Equal within one millionth.
bool EgaliteReels(float a, float b);

void DecomposerCouleur(Couleur couleur, int& rouge, int& vert, int& bleu);
Couleur ComposerCouleur(int rouge, int vert, int bleu);

}  // namespace tn

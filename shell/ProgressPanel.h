#pragma once
// The year progress strip of the main window: one calendar year per year of play, the current
// year in bold blue over a bump of the baseline, the saved years in green and underlined, the
// others in grey, and over a web game's server turn a green "V" with the word "Web". Each state
// has a mark besides its colour (bold, underline, plain) and every text reads at 4.5:1 on white.
// Drawn on any canvas, so that the window paints it and tests record it; what it shows is also
// told in words, for the accessibility layer.

#include <string>

#include "platform/Canvas.h"

namespace tn {

struct DonneesProgression {
  int nombreAnnees = 0;
  int anneeCourante = 0;
  int anneeInitiale = 0;
};

// The width of one year's box on a strip `largeur` pixels wide: (largeur - 50) / years, cut; 1
// on a strip of 50 pixels or less, and 0 when there is no year to draw.
int LargeurAnneeProgression(int largeur, int nombreAnnees);

// Draws the strip in (0, 0)-(largeur, hauteur) of the canvas with its current font; the saved
// years, the web switch, the web game and its turn are read from the game in memory. Nothing is
// drawn for a game without years.
void DessinerProgression(Canvas& canvas, int largeur, int hauteur, const DonneesProgression& d);

// What the strip shows, in words: each year with its state (current, saved, not saved, to come) and
// a web game's server turn, from the catalogue. Empty for a game without years.
std::string DescriptionProgression(const DonneesProgression& d);

}  // namespace tn

#pragma once
// The program's readable grey, for the texts that show a value out of play.

#include "platform/Canvas.h"

class QWidget;

namespace tn {

// The grey of a text that shows a value out of play (a closed box of a sheet, a year still to come)
// on the light ground `fond`: grey to tell it apart, yet at the contrast of a button's small caption
// (CONTRASTE_LEGENDE_BOUTON), since its thin smoothed strokes read paler than its colour. Every such
// text takes its grey from here.
inline Couleur CouleurTexteGrise(Couleur fond = COULEUR_BLANC) {
  return CouleurAssombrie(RVB(128, 128, 128), fond, CONTRASTE_LEGENDE_BOUTON);
}

// The look of a box that holds a value nobody may change there (a closed box of a sheet kept in
// the walk): the grey ground of a disabled box, and its text, which the desktop's disabled look
// leaves too pale to read (1.5:1), in the readable grey above. Every such box takes this one palette.
void PaletteValeurFermee(QWidget* champ);

}  // namespace tn

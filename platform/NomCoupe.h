#pragma once
// A game's name (a firm's) in a button's caption of fixed width: shown by the one-line rule and cut
// with "…" where the caption would run past the room it is given, the words around it kept whole,
// so that a caption such as "Current firm (name)" keeps its closing parenthesis. A name cut shows
// whole as the button's tooltip.

#include <QString>
#include <string>

class QAbstractButton;

namespace tn {

// Sets `bouton`'s caption to avant + nom + apres within `largeur` pixels of the button (its box or
// mark included), the name cut where it must be; "&" in the name shows as typed.
void LegendeAvecNom(QAbstractButton& bouton, const QString& avant, const std::string& nom,
                    const QString& apres, int largeur);

}  // namespace tn

#pragma once
// Small helpers every window uses to lay out its controls at the places its design gives them.

#include <QString>
#include <QWidget>
#include <string>

class QFrame;
class QLabel;

namespace tn {

// Texts are UTF-8 in memory.
inline QString Qt8(const std::string& texte) {
  return QString::fromStdString(texte);
}

// Creates a control of type T on `parent` with its object name, at (gauche, haut), with the given
// size when one is given (the control's own size otherwise).
template <typename T>
T* Placer(QWidget* parent, const char* nom, int gauche, int haut, int largeur = 0, int hauteur = 0) {
  T* widget = new T(parent);
  widget->setObjectName(QString::fromLatin1(nom));
  if (largeur > 0)
    widget->setGeometry(gauche, haut, largeur, hauteur);
  else
    widget->move(gauche, haut);
  return widget;
}

// The font every window of the design uses (8-point, in place of MS Sans Serif), given to `fenetre`
// and so to every control on it.
void PoliceDialogue(QWidget* fenetre);

// A white background behind `fenetre`'s controls, as the design's white windows have.
void FondBlanc(QWidget* fenetre);

// A sunken frame (the design's bevels) at its designed place.
QFrame* Cadre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur);

// Sizes `label` to its text and moves it so that it ends `ecart` pixels before `champ` begins, on
// its own line: a caption right-aligned against its field whatever the language's length.
void AlignerAvant(QLabel* label, const QWidget* champ, int ecart = 6);

// The text colour of a label, by colour name ("blue", "red"): a web link that lights up under the
// mouse.
void CouleurTexte(QLabel* label, const char* couleur);

}  // namespace tn

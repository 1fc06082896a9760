#pragma once
// Small helpers every window uses to lay out its controls at the places its design gives them.

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <cmath>
#include <string>

#include "model/GameTypes.h"
#include "platform/TexteUneLigne.h"

class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class QAction;
class QMenu;
class QMenuBar;

class QIcon;

namespace tn {

// Texts are UTF-8 in memory.
inline QString Qt8(const std::string& texte) {
  return QString::fromStdString(texte);
}

// A game's text (a firm's or a product's name, a description, a series' name) as every widget shows
// it: by the one rule of a text of one line (platform/TexteUneLigne.h) that the pages and charts
// draw by, so that a tab, a line break or a bidirectional control that a saved game brought shows
// as it does on paper.
inline QString QtLigne(const std::string& texte) {
  return Qt8(TexteUneLigne(texte));
}

// A text the animator typed (a firm's or a product's name), for a control that reads "&" as the
// mark of a keyboard shortcut (a button, a check box, a tab): shown by the one-line rule, every "&"
// doubled, so that the name shows as it was typed.
inline QString Qt8Litteral(const std::string& texte) {
  return QtLigne(texte).replace(QLatin1Char('&'), QLatin1String("&&"));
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

// How much larger than the design's font (8 points at 96 dots per inch) `fenetre`'s font is in
// pixels, never below 1: a window laid out by the design's coordinates multiplies them by it, so
// that a larger font (the desktop's large-text setting) gets a window larger by as much. Read once
// per window, when it lays itself out.
double EchellePolice(const QWidget* fenetre);

// The design's lengths in pixels for a window laid out by coordinates: each multiplied by its
// font's EchellePolice, to the nearest pixel. At the design's font every length stays as drawn, to
// the pixel; every window laid out this way takes its lengths from here.
class EchelleDessin {
 public:
  // The design's own font: the lengths as drawn.
  EchelleDessin() = default;
  explicit EchelleDessin(const QWidget* fenetre) : facteur(EchellePolice(fenetre)) {}
  int operator()(int longueur) const { return static_cast<int>(std::lround(longueur * facteur)); }
  double Facteur() const { return facteur; }

 private:
  double facteur = 1.0;
};

// The width `bouton` needs to show its caption whole (its icon and the frame's padding with it),
// never less than the width it has: a button placed by the design's coordinates keeps them while
// its caption fits, and is widened only when a larger font would cut it.
int LargeurPourLegende(const QPushButton* bouton);

// The program's own printer picture, for the print buttons of its windows; made once a run, as an
// icon made anew at each window's opening would have its pictures kept again by the program's
// picture cache, under a key of its own.
const QIcon& IconeImprimante();

// The box's text selected whenever the box gets the focus, by the keyboard or the mouse: a number
// typed replaces the one proposed instead of running on after it.
void SelectionnerAuFocus(QLineEdit* champ);

// A label of one line placed by the design's coordinates made as high as its font's line where the
// font is larger than the design's (large text), grown about its middle so that its text keeps its
// place: the foot of its letters, or its underline, is never cut off. Called once its font is set.
void HauteurDeLigne(QLabel* label);

// A white background behind `fenetre`'s controls, as the design's white windows have.
void FondBlanc(QWidget* fenetre);

// Qt's own file dialog opened wide enough to read the names, sizes, types and dates of the files
// in full: the list in detail, within the screen, with the program's fixed icons, and its sizes and
// dates in the interface's language (platform/ColonnesFichiersLangue.h).
void TaillerDialogueFichier(QFileDialog& dialogue);

// A sunken frame (the design's bevels) at its designed place.
QFrame* Cadre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur);

// Sizes `label` to its text and moves it so that it ends `ecart` pixels before `champ` begins, on
// its own line: a caption right-aligned against its field whatever the language's length.
void AlignerAvant(QLabel* label, const QWidget* champ, int ecart = 6);

// The text colour of a label, by colour name ("blue", "red"): a web link that lights up under the
// mouse.
void CouleurTexte(QLabel* label, const char* couleur);

// A button's caption in a firm's colour (a firm's number), darkened, its hue kept, where the colour
// is too light to read on the button's face (CONTRASTE_LEGENDE_BOUTON).
void CouleurTexteBouton(QWidget* bouton, Couleur couleur);

// A menu of a window's menu bar and an item of a menu, named as the window's design names them,
// their captions set with the window's texts; an item gets `raccourci` unless it is empty.
// A bar given a menu or an item this way never holds the keyboard unseen (RendreClavierAuChamp).
// A menu bar placed at a designed height, in a window laid out by coordinates, grown to the height its
// font needs (large text): the window's other controls move down and the window grows by as much, so
// that no menu folds behind the bar's arrow. Nothing changes when the bar is high enough.
void BarreMenuALaPolice(QWidget* fenetre, QMenuBar* barre);

QMenu* MenuNomme(QMenuBar* barre, const char* nom);
QMenu* MenuNomme(QMenu* parent, const char* nom);
QAction* ActionNommee(QMenu* menu, const char* nom, const QKeySequence& raccourci = {});
QAction* ActionNommee(QMenuBar* barre, const char* nom, const QKeySequence& raccourci = {});

}  // namespace tn

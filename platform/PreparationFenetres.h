#pragma once
// What every window pays at its first opening in a run, paid once the program is idle instead: the
// fonts of the design opened and their letters drawn once, the style's first controls of each kind
// drawn. Nothing a window shows depends on it; it only saves the animator's first click that work.

#include <functional>

class QWidget;

namespace tn {

// Draws, off screen, one window of every kind of control in the design's fonts, with every letter
// the languages write, then discards it. Safe to call more than once.
void PreparerPremieresFenetres();

// Runs PreparerPremieresFenetres once `fenetre` has been painted for the first time, after that
// paint has reached the screen: the window's own first paint never waits for it.
void PreparerApresPremierAffichage(QWidget* fenetre);

// Whether the preparation has run in this process.
bool PremieresFenetresPreparees();

// Adds a window area's own first drawing (its controls' sizes and colours, which this layer does
// not know) to what PreparerPremieresFenetres does, after the model window.
void AjouterPreparation(std::function<void()> preparation);

// Draws, off screen, the frames of `fenetre`'s edits and the panels of its buttons as they are
// drawn in the window once it is shown and active: the style keeps its copy of each, which the
// window's first paint then only copies. `fenetre` is never shown.
void PreparerCadresEtBoutons(QWidget& fenetre);

}  // namespace tn

#pragma once
// Small helpers every window uses to lay out its controls at the places its design gives them.

#include <QString>
#include <QWidget>
#include <string>

namespace tn {

// Texts are UTF-8 in memory.
inline QString Qt8(const std::string& texte) { return QString::fromStdString(texte); }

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

}  // namespace tn

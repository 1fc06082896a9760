#include "platform/Controles.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "platform/CanvasQt.h"

namespace tn {

void PoliceDialogue(QWidget* fenetre) {
  fenetre->setFont(QFont(FamillePolice("MS Sans Serif"), 8));
}

void FondBlanc(QWidget* fenetre) {
  QPalette blanc = fenetre->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  fenetre->setPalette(blanc);
  fenetre->setAutoFillBackground(true);
}

QFrame* Cadre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur) {
  QFrame* cadre = Placer<QFrame>(parent, nom, gauche, haut, largeur, hauteur);
  cadre->setFrameShape(QFrame::Box);
  cadre->setFrameShadow(QFrame::Sunken);
  return cadre;
}

void AlignerAvant(QLabel* label, const QWidget* champ, int ecart) {
  label->adjustSize();
  label->move(champ->x() - ecart - label->width(), label->y());
}

void CouleurTexte(QLabel* label, const char* couleur) {
  label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
}

}  // namespace tn

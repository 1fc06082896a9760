#include "web/ui/AttenteWeb.h"

#include <QLabel>
#include <QPalette>

namespace tn {

QWidget* AttenteWeb::Afficher(QWidget* parent, const std::string& legende, bool dansDialogue) {
  auto* panneau = new QLabel(QString::fromStdString(legende), parent);
  panneau->setObjectName("PanneauAttente");
  panneau->setAlignment(Qt::AlignCenter);
  // A window's width counts its borders, as the panel is laid out against the whole window.
  const int largeur = (parent->isWindow() ? parent->frameGeometry().width() : parent->width()) - MARGES;
  panneau->setGeometry(GAUCHE, dansDialogue ? HAUT_DIALOGUE : HAUT_FENETRE, largeur, HAUTEUR);
  panneau->setAutoFillBackground(true);
  if (dansDialogue) {
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panneau->setPalette(palette);
    panneau->setFrameStyle(QFrame::NoFrame);
  } else {
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setLineWidth(1);
  }
  panneau->raise();
  panneau->show();
  // The request about to run blocks the event loop: paint the panel now.
  panneau->repaint();
  return panneau;
}

void AttenteWeb::Fermer(QWidget* panneau) {
  QWidget* parent = panneau->parentWidget();
  delete panneau;
  if (parent != nullptr) parent->repaint();
}

}  // namespace tn

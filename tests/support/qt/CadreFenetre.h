#pragma once
// The frame a top-level window has on screen, title bar included: the one the window manager gave
// it, or, before any window manager framed it (as under the offscreen platform), the usual frame
// around the client area that Qt placed.

#include <QRect>
#include <QWidget>

#include "services/ui/AjustementEcran.h"

namespace tn::test {

inline QRect CadreFenetre(const QWidget& fenetre) {
  if (fenetre.frameGeometry().size() != fenetre.size()) return fenetre.frameGeometry();
  const QRect client = fenetre.geometry();
  return {client.x() - BORD_FENETRE, client.y() - HAUTEUR_TITRE_FENETRE, client.width() + 2 * BORD_FENETRE,
          client.height() + HAUTEUR_TITRE_FENETRE + BORD_FENETRE};
}

}  // namespace tn::test

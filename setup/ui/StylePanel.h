#pragma once
// The panel that shows one brush-style sample in the personalisation dialog; the dialog sets its
// style and its selected flag and repaints it. A click is handed to the dialog.

#include <QWidget>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QPainter;

#include "setup/StylePanel.h"

namespace tn {

class TStylePanel : public QWidget {
 public:
  explicit TStylePanel(QWidget* proprietaire);

  std::uint8_t style = BROSSE_PLEINE;
  bool selectionne = false;
  // The panel's bevels and border, a plain raised panel by default.
  ApparenceStylePanel apparence;
  std::function<void()> surClic;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
};

// What the colour swatches and the style panels share as controls of the keyboard: reached by Tab,
// chosen by Space or Enter as by a click, their keyboard shown by a dotted frame inside them, read
// as the choices of a group with their names and whether each is the chosen one.
void PastilleAuClavier(QWidget& pastille);
bool PresserPastille(const QKeyEvent& touche, const std::function<void()>& surClic);
void DessinerClavierPastille(const QWidget& pastille, QPainter& peintre);
// Sets whether `pastille` is the chosen one of its group (`choisie`, the flag it is read by) and,
// when that changes, tells a screen reader its new checked state, as a radio button does.
void ChoisirPastille(QWidget& pastille, bool& choisie, bool valeur);

// The desktop's shades of a button's light and dark edges, for the panels' bevels.
Couleur CouleurLumiereSysteme(const QWidget& w);
Couleur CouleurOmbreSysteme(const QWidget& w);

}  // namespace tn

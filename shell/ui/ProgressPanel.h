#pragma once
// The year progress strip as a control of the main window. It takes no input; the main window
// copies the game's dimensions into it at each refresh and it paints the strip from them.

#include <QWidget>

namespace tn {

class TProgressPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TProgressPanel(QWidget* proprietaire);

  int NombreAnnees = 0;
  int AnneeCourante = 0;
  int AnneeInitiale = 0;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
};

}  // namespace tn

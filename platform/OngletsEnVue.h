#pragma once
// A tab widget whose every tab stays in view at the width its window gives it, whatever the font:
// where the captions on one line would run past the bar (hidden behind its arrows, which a reader
// of the screen is never told of), the widest ones break on two lines at the blank nearest their
// middle, the tabs grown to the lines' height, until the row fits. A reader still hears each
// caption on one line.

#include <QTabWidget>

class QResizeEvent;

namespace tn {

class OngletsEnVue : public QTabWidget {
 public:
  explicit OngletsEnVue(QWidget* parent = nullptr);

  // Fits the captions to the width the widget has: done again as the widget changes width; a
  // window calls it once it has changed a caption or shown or hidden a tab.
  void Ajuster();

 protected:
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  bool ajustement = false;
};

}  // namespace tn

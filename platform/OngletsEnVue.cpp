#include "platform/OngletsEnVue.h"

#include <QResizeEvent>
#include <QTabBar>
#include <cstdlib>

namespace tn {

namespace {
namespace TN_FICHIER {

// A tab bar whose tabs are as high as their captions' lines: Qt's own sizes a tab for one line.
class BarreSurDeuxLignes : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override { return AvecLignes(QTabBar::tabSizeHint(index), index); }
  QSize minimumTabSizeHint(int index) const override {
    return AvecLignes(QTabBar::minimumTabSizeHint(index), index);
  }

 private:
  QSize AvecLignes(QSize taille, int index) const {
    const auto lignes = static_cast<int>(tabText(index).count(QLatin1Char('\n')));
    taille.rheight() += lignes * fontMetrics().lineSpacing();
    return taille;
  }
};

// The blank nearest the middle of `texte`, -1 where it has none.
qsizetype BlancDuMilieu(const QString& texte) {
  qsizetype coupure = -1;
  for (qsizetype k = 0; k < texte.size(); ++k)
    if (texte[k] == QLatin1Char(' ') &&
        (coupure < 0 || std::abs(k - texte.size() / 2) < std::abs(coupure - texte.size() / 2)))
      coupure = k;
  return coupure;
}

}  // namespace TN_FICHIER
}  // namespace

OngletsEnVue::OngletsEnVue(QWidget* parent) : QTabWidget(parent) {
  auto* barre = new TN_FICHIER::BarreSurDeuxLignes(this);
  barre->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
  barre->setDrawBase(false);
  // Never shortened to an ellipsis either: a caption cut is no better than a tab hidden.
  barre->setElideMode(Qt::ElideNone);
  setTabBar(barre);
}

void OngletsEnVue::Ajuster() {
  if (ajustement) return;
  ajustement = true;
  QTabBar* barre = tabBar();
  for (int i = 0; i < barre->count(); ++i) {
    const QString ligne = QString(barre->tabText(i)).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (barre->tabText(i) != ligne) barre->setTabText(i, ligne);
    barre->setAccessibleTabName(i, QString());
  }
  const auto largeur = [barre] {
    int total = 0;
    for (int i = 0; i < barre->count(); ++i)
      if (barre->isTabVisible(i)) total += barre->tabRect(i).width();
    return total;
  };
  // The bar lies within the widget's frame, which takes a few pixels at its ends.
  const int place = width() - 4;
  while (largeur() > place) {
    int plusLarge = -1;
    for (int i = 0; i < barre->count(); ++i)
      if (barre->isTabVisible(i) && !barre->tabText(i).contains(QLatin1Char('\n')) &&
          TN_FICHIER::BlancDuMilieu(barre->tabText(i)) >= 0 &&
          (plusLarge < 0 || barre->tabRect(i).width() > barre->tabRect(plusLarge).width()))
        plusLarge = i;
    if (plusLarge < 0) break;  // every caption on two lines already: the arrows stay
    QString texte = barre->tabText(plusLarge);
    barre->setAccessibleTabName(plusLarge, QString(texte).remove(QLatin1Char('&')));
    texte[TN_FICHIER::BlancDuMilieu(texte)] = QLatin1Char('\n');
    barre->setTabText(plusLarge, texte);
  }
  ajustement = false;
}

void OngletsEnVue::resizeEvent(QResizeEvent* evenement) {
  QTabWidget::resizeEvent(evenement);
  if (evenement->size().width() != evenement->oldSize().width()) Ajuster();
}

}  // namespace tn

#include "platform/NomCoupe.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <algorithm>

#include "platform/Controles.h"

namespace tn {

void LegendeAvecNom(QAbstractButton& bouton, const QString& avant, const std::string& nom,
                    const QString& apres, int largeur) {
  const QString entier = QtLigne(nom);
  const QFontMetrics mesure = bouton.fontMetrics();
  // What the button takes beside its text (its box or mark, their gaps), measured on the words
  // around the name alone.
  const auto echappe = [](QString t) { return t.replace(QLatin1Char('&'), QLatin1String("&&")); };
  bouton.setText(echappe(avant + apres));
  const int autour = bouton.sizeHint().width();
  // The button's own measure of its caption may run a few pixels over the text's: the name is cut
  // shorter until the whole caption fits.
  QString montre = entier;
  for (int place = std::max(0, largeur - autour); place >= 0; place -= 2) {
    montre = mesure.elidedText(entier, Qt::ElideRight, place);
    bouton.setText(echappe(avant + montre + apres));
    if (bouton.sizeHint().width() <= largeur) break;
  }
  bouton.setToolTip(montre == entier ? QString() : entier);
  bouton.resize(std::min(largeur, std::max(bouton.width(), bouton.sizeHint().width())), bouton.height());
}

}  // namespace tn

#pragma once
// The application's style for a while, counting what it draws: how much one slice of the program's
// idle preparation draws, whatever the machine's speed.

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>

#include "platform/PreparationFenetres.h"

namespace tn::test {

// Each primitive, control, complex control or picture drawn counts one; a text counts one a line of
// 48 letters begun, as the glyphs a text makes ready grow with its letters.
class StyleCompteur : public QProxyStyle {
 public:
  StyleCompteur() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget) const override {
    ++dessins;
    QProxyStyle::drawPrimitive(element, option, peintre, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                   const QWidget* widget) const override {
    ++dessins;
    QProxyStyle::drawControl(element, option, peintre, widget);
  }
  void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option, QPainter* peintre,
                          const QWidget* widget) const override {
    ++dessins;
    QProxyStyle::drawComplexControl(controle, option, peintre, widget);
  }
  void drawItemPixmap(QPainter* peintre, const QRect& rect, int alignement,
                      const QPixmap& image) const override {
    ++dessins;
    QProxyStyle::drawItemPixmap(peintre, rect, alignement, image);
  }
  void drawItemText(QPainter* peintre, const QRect& rect, int alignement, const QPalette& palette, bool actif,
                    const QString& texte, QPalette::ColorRole role) const override {
    dessins += static_cast<int>(std::max<qsizetype>(1, (texte.size() + 47) / 48));
    QProxyStyle::drawItemText(peintre, rect, alignement, palette, actif, texte, role);
  }

  mutable int dessins = 0;
};

// Runs `tranches` to their end with a StyleCompteur as the application's style, which the controls
// they make take; the most one slice drew, and how many slices there were. The application's style
// is put back after.
struct BilanTranches {
  int plusGrande = 0;
  int nombre = 0;
};
inline BilanTranches MesurerTranches(const std::function<Tranche()>& faire) {
  const QString avant = QApplication::style()->name();
  auto* style = new StyleCompteur;
  QApplication::setStyle(style);
  BilanTranches bilan;
  {
    const Tranche tranches = faire();
    for (bool encore = true; encore;) {
      const int avantTranche = style->dessins;
      encore = tranches();
      bilan.plusGrande = std::max(bilan.plusGrande, style->dessins - avantTranche);
      ++bilan.nombre;
    }
  }
  QApplication::setStyle(avant);
  return bilan;
}

}  // namespace tn::test

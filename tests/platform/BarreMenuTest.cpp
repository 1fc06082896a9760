// A menu bar placed at its designed height in a window laid out by coordinates, under a font too
// large for that height (large text): it grows to its font, nothing folds behind its arrow, and the
// window's controls move down with the window.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/Controles.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(BarreMenuALaPolice, GrowsABarTooLowForItsFontAndMovesTheWindowDown) {
  struct Cas {
    const char* nom;
    int taillePolice;  // points
  };
  for (const Cas& c : {Cas{"the designed font", 8}, Cas{"large text", 16}}) {
    SCOPED_TRACE(c.nom);
    QDialog fenetre;
    fenetre.setFont(QFont(QStringLiteral("Liberation Sans"), c.taillePolice));
    fenetre.setFixedSize(400, 200);
    auto* barre = new QMenuBar(&fenetre);
    barre->addMenu(QStringLiteral("Fichier"));
    barre->addMenu(QStringLiteral("Impression"));
    barre->setGeometry(0, 0, 400, 22);
    auto* label = new QLabel(QStringLiteral("Entreprise"), &fenetre);
    label->move(8, 30);
    const int besoin = std::max(22, barre->sizeHint().height());
    BarreMenuALaPolice(&fenetre, barre);
    EXPECT_EQ(barre->height(), besoin);
    EXPECT_EQ(label->y(), 30 + besoin - 22);
    EXPECT_EQ(fenetre.height(), 200 + besoin - 22);
    EXPECT_EQ(fenetre.minimumHeight(), fenetre.maximumHeight()) << "still of a fixed size";
    fenetre.show();
    const auto* fleche = barre->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(fleche == nullptr || !fleche->isVisible()) << "a menu folded behind the arrow";
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

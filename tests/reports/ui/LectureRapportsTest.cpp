// The report window read through the accessibility layer: what a tab draws as text is there as
// text, one line of the page a child of the tab's drawing, from top to bottom, a line's label
// before its figures; the firm shown is told by the state of its button.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "reports/FenetreRapports.h"
#include "reports/ui/Rapports.h"
#include "services/ChangementLangue.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class RapportsLus : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    test::PoserParametresPartieVariee();
    for (int a = 1; a <= 3; ++a) {
      test::PoserDecisionsPartieVariee(11, a);
      AnneeCourante = a;
      CalculerAnnee();
    }
  }

  // The lines the accessibility layer gives of a tab's drawing, checked as it goes: static texts,
  // none empty, from top to bottom.
  static std::vector<std::string> Lignes(QWidget* dessin) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dessin);
    EXPECT_NE(iface, nullptr);
    if (iface == nullptr) return {};
    EXPECT_EQ(iface->role(), QAccessible::Document);
    std::vector<std::string> lignes;
    int haut = -1000000;
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* ligne = iface->child(i);
      EXPECT_EQ(ligne->role(), QAccessible::StaticText);
      EXPECT_EQ(ligne->parent(), iface);
      EXPECT_EQ(iface->indexOfChild(ligne), i);
      const std::string texte = ligne->text(QAccessible::Name).toStdString();
      EXPECT_FALSE(texte.empty()) << i;
      EXPECT_GT(ligne->rect().top(), haut) << texte;
      haut = ligne->rect().top();
      lignes.push_back(texte);
    }
    return lignes;
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
};

// A statement, the synthesis and a market study bought with the orders, each read as its tab draws
// it: its title first, every text drawn heard, and every row drawn one line read left to right, a
// line's label before its figures.
TEST_F(RapportsLus, EachPageIsReadLineByLineALabelBeforeItsFigures) {
  struct Cas {
    const char* nom;
    IndexOnglet onglet;
    std::string titre;     // the page's first line
    std::string attendue;  // a text of the page that must be heard
  };
  // The forecasts of the first firm hold both studies of the year.
  ETUDE_VENTE[0][AnneeCourante] = 1;
  ETUDE_MOTIVATION[0][AnneeCourante] = 1;
  const Cas cas[] = {
      {"the synthesis", ONGLET_SYNTHESE, Msg("Rapports_SYNTHESE"), Msg("Rapports_SYNTHESE")},
      {"the statements", ONGLET_COMPTABLE, Msg("Rapports_ONGLET_COMPTABLE"), Msg("Rapports_ACTIF")},
      {"the market studies", ONGLET_PREVISIONS, Msg("Rapports_Previsions"), Msg("Rapports_Etudes")},
  };
  TFRapports f(nullptr);
  f.show();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    f.Page->setCurrentWidget(f.TabSheets[c.onglet]);
    QApplication::processEvents();
    const std::vector<std::string> lues = Lignes(f.PaintBoxes[c.onglet]);
    ASSERT_GE(lues.size(), 5u);
    EXPECT_EQ(lues.front(), c.titre) << "the title first";
    EXPECT_TRUE(std::any_of(lues.begin(), lues.end(), [&](const std::string& l) {
      return l.find(c.attendue) != std::string::npos;
    })) << c.attendue;

    // What the tab draws, recorded with the tab's units.
    const UnitesRapport u = UnitesOnglet(HauteurPolicePixels(8, f.PaintBoxes[c.onglet]->logicalDpiY()));
    test::CanvasEnregistreur canvas;
    f.Etat().Peindre(c.onglet, canvas, u);
    std::map<int, std::vector<const test::Trace*>> rangees;
    for (const test::Trace& t : canvas.traces) {
      if (t.type != test::Trace::Type::Texte || t.texte.find_first_not_of(' ') == std::string::npos) continue;
      rangees[t.points[0].y].push_back(&t);
    }
    ASSERT_FALSE(rangees.empty());
    std::size_t plusLongue = 0;
    for (auto& [y, rangee] : rangees) {
      // A row's texts, left to right, a text overprinted for bold once.
      std::stable_sort(rangee.begin(), rangee.end(),
                       [](auto* a, auto* b) { return a->points[0].x < b->points[0].x; });
      std::vector<std::string> textes;
      for (const test::Trace* t : rangee)
        if (textes.empty() || textes.back() != t->texte) textes.push_back(t->texte);
      plusLongue = std::max(plusLongue, textes.size());
      // One line reads them all, in that order.
      const bool lue = std::any_of(lues.begin(), lues.end(), [&](const std::string& l) {
        std::size_t position = 0;
        for (const std::string& t : textes) {
          position = l.find(t, position);
          if (position == std::string::npos) return false;
          position += t.size();
        }
        return true;
      });
      std::string rangeeLue;
      for (const std::string& t : textes) rangeeLue += "[" + t + "]";
      EXPECT_TRUE(lue) << "row at " << y << ": " << rangeeLue;
    }
    EXPECT_GE(plusLongue, 3u) << "a row of a label and its figures";
  }
}

// Every tab that draws something is read, and another firm's page is read once it is shown.
TEST_F(RapportsLus, EveryTabIsReadAndAnotherFirmIsReadWhenShown) {
  TFRapports f(nullptr);
  f.show();
  std::vector<std::vector<std::string>> premiere(NB_ONGLETS_RAPPORT);
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    SCOPED_TRACE(OngletsRapport()[k].tabSheet);
    f.Page->setCurrentWidget(f.TabSheets[k]);
    QApplication::processEvents();
    premiere[k] = Lignes(f.PaintBoxes[k]);
    EXPECT_EQ(premiere[k].empty(), f.PaintBoxes[k]->LigneAtteinte() <= 1);
  }
  f.Page->setCurrentWidget(f.TabSheets[ONGLET_SYNTHESE]);
  QApplication::processEvents();
  f.ButtonEClick(3);
  QApplication::processEvents();
  const std::vector<std::string> autre = Lignes(f.PaintBoxes[ONGLET_SYNTHESE]);
  EXPECT_FALSE(autre.empty());
  EXPECT_NE(autre, premiere[ONGLET_SYNTHESE]);
}

// Every control the keyboard reaches, on every tab, has a name a screen reader says, in either
// language; a page's scrolling area is named by its tab.
TEST_F(RapportsLus, EveryControlTheKeyboardReachesIsNamedInBothLanguages) {
  TFRapports f(nullptr);
  f.show();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    std::set<std::string> sansNom;
    for (int k = 0; k < f.Page->count(); ++k) {
      f.Page->setCurrentIndex(k);
      QApplication::processEvents();
      for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface == nullptr || iface->text(QAccessible::Name).trimmed().isEmpty())
          sansNom.insert(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
      }
    }
    EXPECT_EQ(sansNom, std::set<std::string>{});
    for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k)
      EXPECT_EQ(
          QAccessible::queryAccessibleInterface(f.ScrollBoxes[k])->text(QAccessible::Name).toStdString(),
          Msg(OngletsRapport()[k].cle));
  }
  services.catalogue.ChangerLangue("00");
  RetraduireFenetres();
}

// The firm shown is the checked button, pressed, bold and underlined, besides its colour.
TEST_F(RapportsLus, TheFirmShownIsCheckedOnItsButton) {
  TFRapports f(nullptr);
  f.show();
  for (const int e : {1, 3, 2}) {
    SCOPED_TRACE(e);
    f.ButtonEClick(e);
    for (int k = 0; k < NombreEntreprises; ++k) {
      QPushButton* bouton = f.BoutonsEntreprise[k];
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bouton);
      EXPECT_EQ(iface->state().checked, k + 1 == e) << k;
      EXPECT_EQ(bouton->font().underline(), k + 1 == e) << k;
      EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Entreprise " + std::to_string(k + 1));
    }
  }
}

// Every text a tab draws stands inside its box, and the box inside what its tab scrolls over: with
// a larger font than the design's (this runs again at 144 dots per inch), the page grows to its texts
// rather than running past its right edge.
TEST_F(RapportsLus, EveryTextOfATabStandsInsideWhatItsTabScrollsOver) {
  TFRapports f(nullptr);
  f.show();
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    if (!f.Page->isTabVisible(f.Page->indexOf(f.TabSheets[k]))) continue;
    f.Page->setCurrentWidget(f.TabSheets[k]);
    QApplication::processEvents();
    const TPaintBoxRapport* boite = f.PaintBoxes[k];
    SCOPED_TRACE(boite->objectName().toStdString());
    for (const LigneLue& ligne : boite->LignesLues()) {
      EXPECT_LE(ligne.zone.droite, boite->width()) << ligne.texte;
      EXPECT_LE(ligne.zone.bas, boite->height()) << ligne.texte;
    }
    const QWidget* fond = boite->parentWidget();
    ASSERT_NE(fond, nullptr);
    EXPECT_GE(fond->width(), boite->x() + boite->width());
    EXPECT_GE(fond->height(), boite->y() + boite->height());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

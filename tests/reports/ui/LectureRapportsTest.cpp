// The report window read through the accessibility layer: what a tab draws as text is there as
// text, one line of the page a child of the tab's drawing, from top to bottom, a line's label
// before its figures; the firm shown is told by the state of its button.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "reports/SectionSynthese.h"
#include "reports/ui/Rapports.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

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

TEST_F(RapportsLus, TheSynthesisIsReadLineByLineALabelBeforeItsFigures) {
  TFRapports f(nullptr);
  f.show();
  QApplication::processEvents();
  const std::vector<std::string> lues = Lignes(f.PaintBoxes[ONGLET_SYNTHESE]);
  ASSERT_GE(lues.size(), 5u);
  EXPECT_EQ(lues.front(), Msg("Rapports_SYNTHESE")) << "the title first";

  // What the synthesis draws, recorded with the tab's units.
  const UnitesRapport u = UnitesOnglet(HauteurPolicePixels(8, f.PaintBoxes[0]->logicalDpiY()));
  test::CanvasEnregistreur canvas;
  Rapport rapport;
  float haut = -1;
  DessinerSynthese(rapport, canvas, u.uniteX, u.hauteurLigne, 1, false, 0, &haut, true);
  std::map<int, std::vector<const test::Trace*>> rangees;
  for (const test::Trace& t : canvas.traces) {
    if (t.type != test::Trace::Type::Texte || t.texte.find_first_not_of(' ') == std::string::npos) continue;
    // Every text drawn is heard, on some line.
    EXPECT_TRUE(std::any_of(lues.begin(), lues.end(), [&](const std::string& l) {
      return l.find(t.texte) != std::string::npos;
    })) << t.texte;
    rangees[t.points[0].y].push_back(&t);
  }
  // The row that holds the most texts, its label and its figures, is one line read left to right.
  const auto plus = std::max_element(rangees.begin(), rangees.end(), [](const auto& a, const auto& b) {
    return a.second.size() < b.second.size();
  });
  ASSERT_NE(plus, rangees.end());
  std::vector<const test::Trace*> rangee = plus->second;
  ASSERT_GE(rangee.size(), 3u);
  std::sort(rangee.begin(), rangee.end(), [](auto* a, auto* b) { return a->points[0].x < b->points[0].x; });
  std::string attendue;
  for (const test::Trace* t : rangee) attendue += (attendue.empty() ? "" : " ") + t->texte;
  EXPECT_TRUE(std::any_of(lues.begin(), lues.end(), [&](const std::string& l) {
    return l.find(attendue) != std::string::npos;
  })) << attendue;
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

}  // namespace
}  // namespace tn

// The synthesis window offscreen: the page it opens on, its tabs and headers from the game's names,
// the cells it makes and frees and where they stand, the printer set upright (or one log line), the
// screen-copy mark, and its print command: the printout, or four screen copies.

#include "views/ui/Synthese.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "services/ChampNombre.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/AjustementEcran.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Synthese.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreSyntheseTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
    NombreEntreprises = 3;
    AnneeCourante = 1;
    NomProduitA = "cahiers";
    NomProduitB = "Stylos";
    NomProduitC = "Gommes";
    NomSalarie = "ouvriers";
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) NomEntreprise[e] = "Firme" + std::to_string(e + 1);
    imprimante.largeur = 4800;
  }

  std::unique_ptr<TFSynthese> Ouvrir() {
    auto f = std::make_unique<TFSynthese>(nullptr, imprimante);
    f->show();
    return f;
  }

  static int LignesErreurImprimante() {
    std::ifstream f(DossierDocuments() + NOM_FICHIER_LOG);
    std::stringstream contenu;
    contenu << f.rdbuf();
    std::string ligne;
    int n = 0;
    while (std::getline(contenu, ligne))
      n += ligne.find(" -ERR- Impossible d'initialiser l'imprimante") != std::string::npos;
    return n;
  }

  test::DocumentsTemporaires documents;
  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(FenetreSyntheseTest, OpensOnTheFirstProductWithTheGamesNames) {
  TFSynthese f(nullptr, imprimante);
  EXPECT_EQ(f.Page->currentIndex(), 3) << "designed on the fourth page";
  NombreProduits = 1;
  NomProduitC = "";
  f.show();
  EXPECT_EQ(f.Page->currentIndex(), 0);
  ASSERT_EQ(f.Page->count(), 4) << "the three product pages whatever the products in play";
  EXPECT_EQ(f.Page->tabText(0), QStringLiteral("cahiers")) << "as stored, no change of case";
  EXPECT_EQ(f.Page->tabText(1), QStringLiteral("Stylos"));
  EXPECT_EQ(f.Page->tabText(2), QString());
  EXPECT_EQ(f.Page->tabText(3), QString::fromStdString(Msg("Synthese_AutresInformations")));
  EXPECT_EQ(f.Titres[0]->text(), QStringLiteral("cahiers"));
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("LabelOuvriers"))->text(), QStringLiteral("Ouvriers"));
  // The caption names the unit the amounts are shown in.
  EXPECT_EQ(f.windowTitle(),
            QString::fromStdString(Composer(Msg("Synthese_FormTitreUnite"),
                                            {Msg("Synthese_FormTitre"), Monnaies().LibelleUniteCourante() +
                                                                            Monnaies().SymboleCourant()})));
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
}

// Every column header stands whole in the window's own font, whatever the font (this test runs
// again at 144 dots per inch), 3 pixels clear of its column's frame on each side, in both
// languages: a column widens for its header as for its figures. The workers' column is headed by
// the game's name for them, broken over the header's two lines when long, on one line otherwise.
TEST_F(FenetreSyntheseTest, EveryHeaderStandsWholeInTheWindowsFontInBothLanguages) {
  struct Cas {
    const char* nom;
    const char* ligne1;
    const char* ligne2;
  };
  for (const Cas& c :
       {Cas{"ouvriers", "", "Ouvriers"}, Cas{"techniciens de maintenance", "Techniciens de", "maintenance"},
        Cas{"\xC3\xA9lectrom\xC3\xA9"
            "caniciennes-ajusteuses",
            "",
            "\xC3\x89lectrom\xC3\xA9"
            "caniciennes-ajusteuses"}}) {
    NomSalarie = c.nom;
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(::testing::Message() << c.nom << " " << langue);
      test::ServicesDeTest langueTest{langue};
      auto f = Ouvrir();
      const int taille = QFontInfo(f->font()).pixelSize();
      for (std::size_t t = 0; t < f->Entetes.size(); ++t) {
        const QLabel* entreprises = f->LabelsEntreprises[t];
        EXPECT_LE(entreprises->x() + entreprises->fontMetrics().horizontalAdvance(entreprises->text()),
                  f->Cadres[t][0]->x());
        for (std::size_t k = 0; k < f->Entetes[t].size(); ++k)
          for (const QLabel* l : f->Entetes[t][k]) {
            if (l == nullptr) continue;
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_FALSE(l->text().isEmpty());
            EXPECT_EQ(QFontInfo(l->font()).pixelSize(), taille);
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() - 6);
            EXPECT_LE(l->fontMetrics().height(), l->height());
            const QRect cadre = f->Cadres[t][k]->geometry();
            EXPECT_GE(l->x(), cadre.x());
            EXPECT_LE(l->geometry().right(), cadre.right());
          }
      }
      const QLabel* ligne1 = f->findChild<QLabel*>(QStringLiteral("LabelOuvriers1"));
      const QLabel* ligne2 = f->findChild<QLabel*>(QStringLiteral("LabelOuvriers"));
      ASSERT_NE(ligne2, nullptr);
      EXPECT_EQ(ligne1 == nullptr ? QString() : ligne1->text(), QString::fromUtf8(c.ligne1));
      EXPECT_EQ(ligne2->text(), QString::fromUtf8(c.ligne2));
      EXPECT_EQ(f->NomCellule(3, 0, 2), QStringLiteral("Firme1, ") + QString::fromUtf8(c.ligne1) +
                                            (*c.ligne1 ? QStringLiteral(" ") : QString()) +
                                            QString::fromUtf8(c.ligne2));
    }
  }
}

// A firm's name stands whole where the screen leaves the window room for it: its column widens,
// the window no wider than the screen's work area. A name that must still be cut is cut in its
// middle with "…", its start and end kept, the whole name in its tooltip: only where the window has
// reached the screen's width, or where the figures' columns leave no room at all. In both languages,
// and again at 144 dots per inch.
TEST_F(FenetreSyntheseTest, FirmNamesStandWholeWhereTheScreenLeavesRoomElseAreCutInTheirMiddle) {
  NombreEntreprises = 10;
  const char* noms[10] = {"Alpha",
                          "Papeteries du Nord",
                          "Compagnie des Cahiers 3",
                          "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale d'\xC3\x89"
                          "criture",
                          "Bureau & Co",
                          "Les Stylos R\xC3\xA9unis de l'Ouest",
                          "Gomme",
                          "Atelier 8",
                          "Fournitures Scolaires Neuf",
                          "Dix"};
  for (int e = 0; e < 10; ++e) NomEntreprise[e] = noms[e];
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    test::ServicesDeTest langueTest{langue};
    auto f = Ouvrir();
    const int place = PlaceDansZone(f->screen()->availableGeometry()).width();
    const int dessin = static_cast<int>(std::lround(95 * EchellePolice(f.get())));
    int vues = 0;
    for (QWidget* w : f->Cellules()) {
      const auto* cellule = qobject_cast<CelluleSynthese*>(w);
      if (cellule == nullptr || cellule->x() > f->Cadres[0][0]->x()) continue;
      ++vues;
      const QString nom = QString::fromUtf8(noms[(vues - 1) % 10]);
      SCOPED_TRACE(nom.toStdString());
      EXPECT_GE(cellule->width(), dessin);
      EXPECT_LE(cellule->fontMetrics().horizontalAdvance(cellule->Texte()),
                CelluleSynthese::PlaceTexte(cellule->width()));
      if (cellule->Texte() == nom) {
        EXPECT_TRUE(cellule->toolTip().isEmpty());
        continue;
      }
      EXPECT_EQ(cellule->toolTip(), nom);
      EXPECT_TRUE(cellule->Texte().contains(QChar(0x2026))) << cellule->Texte().toStdString();
      EXPECT_FALSE(cellule->Texte().endsWith(QChar(0x2026))) << "cut in its middle, not at its end";
      EXPECT_TRUE(cellule->Texte().startsWith(nom.left(3)));
      EXPECT_TRUE(cellule->Texte().endsWith(nom.right(1)));
      EXPECT_TRUE(f->width() == place || cellule->width() == dessin)
          << "cut with room left: the window is " << f->width() << " of " << place;
    }
    EXPECT_EQ(vues, 4 * 10);
    EXPECT_TRUE(f->width() <= place || f->Cellules()[0]->width() == dessin) << f->width() << " of " << place;
  }
}

TEST_F(FenetreSyntheseTest, TenFirmsMake418CellsAtTheirPlacesFreedOnClosing) {
  NombreEntreprises = 10;
  auto f = Ouvrir();
  ASSERT_EQ(f->Cellules().size(), 418u);
  // The first controls: firm 1's name and figures on page A, in order; a column's cells 2 pixels
  // inside its frame, which may be wider than designed for its header.
  EXPECT_EQ(f->Cellules()[0]->geometry(), QRect(5, 72, 95, 19));
  EXPECT_EQ(f->Cellules()[1]->geometry(), QRect(106, 72, 56, 19));
  const QRect b8 = f->findChild<QFrame*>(QStringLiteral("B8"))->geometry();
  EXPECT_EQ(f->Cellules()[8]->geometry(), QRect(b8.x() + 2, 72, b8.width() - 4, 19));
  EXPECT_EQ(f->Cellules()[9 * 9]->geometry(), QRect(5, 252, 95, 19)) << "the tenth firm";
  const auto* moyenne = qobject_cast<QLabel*>(f->Cellules()[90]);
  ASSERT_NE(moyenne, nullptr);
  EXPECT_EQ(moyenne->geometry(), QRect(35, 292, 80, 19));
  EXPECT_EQ(moyenne->text(), QString::fromStdString(Msg("Synthese_Moyenne")));
  const QRect b50 = f->findChild<QFrame*>(QStringLiteral("B50"))->geometry();
  EXPECT_EQ(f->Cellules().back()->geometry(), QRect(b50.x() + 2, 292, b50.width() - 10, 19))
      << "the dividends' average";
  EXPECT_EQ(b50.y(), 32);
  EXPECT_EQ(b50.height(), 292);
  EXPECT_GE(b50.width(), 66);
  EXPECT_LE(b50.right(), f->P[3]->width());
  EXPECT_EQ(f->findChild<QFrame*>(QStringLiteral("B21"))->height(), 292);
  auto* cellule = qobject_cast<CelluleSynthese*>(f->Cellules()[0]);
  ASSERT_NE(cellule, nullptr);
  EXPECT_EQ(cellule->Texte(), QStringLiteral("Firme1"));
  const QLineEdit* ligne = cellule->Ligne();
  EXPECT_TRUE(ligne->isReadOnly());
  EXPECT_EQ(ligne->text(), QStringLiteral("Firme1"));
  EXPECT_EQ(ligne->geometry(), cellule->rect());

  f->BoutonOK->click();
  EXPECT_TRUE(f->Cellules().empty());
  int restantes = 0;
  for (QFrame* p : f->P)
    restantes +=
        static_cast<int>(p->findChildren<QLineEdit*>().size() + p->findChildren<CelluleSynthese*>().size());
  EXPECT_EQ(restantes, 0);
}

// A name longer than its cell is cut in its middle with "…", by the pages' one rule for names, its
// start and end kept, the whole name in the cell's tooltip; a short name stands whole, with no
// tooltip.
TEST_F(FenetreSyntheseTest, ALongFirmNameIsCutInItsMiddleAndShowsWholeAsATooltip) {
  NomEntreprise[0] =
      "Gamma \xC3\x89"
      "critures et Papeteries R\xC3\xA9unies";
  auto f = Ouvrir();
  auto* celluleLongue = qobject_cast<CelluleSynthese*>(f->Cellules()[0]);
  auto* celluleCourte = qobject_cast<CelluleSynthese*>(f->Cellules()[9]);
  ASSERT_NE(celluleLongue, nullptr);
  ASSERT_NE(celluleCourte, nullptr);
  EXPECT_EQ(celluleLongue->toolTip().toStdString(), NomEntreprise[0]);
  // What the cell shows is what its line edit holds and copies.
  const QLineEdit* longue = celluleLongue->Ligne();
  const QLineEdit* courte = celluleCourte->Ligne();
  EXPECT_EQ(longue->text(), celluleLongue->Texte());
  EXPECT_TRUE(longue->text().contains(QChar(0x2026))) << longue->text().toStdString();
  EXPECT_TRUE(longue->text().startsWith(QStringLiteral("Gamma")));
  EXPECT_TRUE(longue->text().endsWith(QStringLiteral("unies"))) << longue->text().toStdString();
  const QMargins marges = longue->textMargins();
  EXPECT_LE(longue->fontMetrics().horizontalAdvance(longue->text()),
            longue->width() - marges.left() - marges.right() - 4);
  EXPECT_EQ(longue->toolTip().toStdString(), NomEntreprise[0]);
  EXPECT_EQ(courte->text(), QStringLiteral("Firme2"));
  EXPECT_TRUE(courte->toolTip().isEmpty());
}

// A cell at rest paints what the line edit it hands over to paints, at 100 % and 200 %: a name cut
// with "…", a figure, an average.
TEST_F(FenetreSyntheseTest, ACellAtRestPaintsWhatItsLineEditPaints) {
  NomEntreprise[0] =
      "Gamma \xC3\x89"
      "critures et Papeteries R\xC3\xA9unies";
  VentesReellesA[0][1] = 1234.0f;
  auto f = Ouvrir();
  for (const std::size_t k : {std::size_t{0}, std::size_t{3}, std::size_t{3 * 9 + 8}}) {
    auto* cellule = qobject_cast<CelluleSynthese*>(f->Cellules()[k]);
    ASSERT_NE(cellule, nullptr);
    SCOPED_TRACE(cellule->Texte().toStdString());
    const auto Image = [&](int echelle) {
      QImage image(cellule->size() * echelle, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(echelle);
      image.fill(Qt::black);
      cellule->render(&image);
      return image;
    };
    const QImage repos = Image(1);
    const QImage reposDouble = Image(2);
    cellule->Ligne();
    EXPECT_EQ(Image(1), repos);
    EXPECT_EQ(Image(2), reposDouble);
  }
}

// A cell's text is reached, selected and copied as a line edit's: by the tab key (the tab order
// running through the cells in their order; the text left unselected, so that a screen reader says
// the figure once, and selected by Ctrl+A), or by a double click; it cannot be changed; a screen
// reader reads a cell not yet reached as a read-only text.
TEST_F(FenetreSyntheseTest, ACellsTextIsReachedSelectedAndCopiedAsALineEdits) {
  VentesReellesA[0][1] = 1234.0f;
  auto f = Ouvrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  auto* nom = qobject_cast<CelluleSynthese*>(f->Cellules()[0]);
  auto* stock = qobject_cast<CelluleSynthese*>(f->Cellules()[1]);
  auto* ventes = qobject_cast<CelluleSynthese*>(f->Cellules()[3]);
  ASSERT_TRUE(nom && stock && ventes);
  ASSERT_EQ(ventes->Texte(), QStringLiteral("1234"));

  QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(ventes);
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->role(), QAccessible::EditableText);
  EXPECT_EQ(lu->text(QAccessible::Value), QStringLiteral("1234"));
  EXPECT_TRUE(lu->state().readOnly);

  f->BoutonOK->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(f->BoutonOK, Qt::Key_Tab);
  QLineEdit* ligneNom = nom->findChild<QLineEdit*>();
  ASSERT_NE(ligneNom, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), ligneNom);
  EXPECT_EQ(ligneNom->selectedText(), QString()) << "said once, not again as a selection";
  QTest::keySequence(ligneNom, QKeySequence::SelectAll);
  EXPECT_EQ(ligneNom->selectedText(), QStringLiteral("Firme1"));
  QTest::keySequence(ligneNom, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Firme1"));
  QTest::keyClicks(ligneNom, "9");
  EXPECT_EQ(ligneNom->text(), QStringLiteral("Firme1"));
  QTest::keyClick(ligneNom, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), stock->findChild<QLineEdit*>());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), ligneNom);

  QTest::mouseDClick(ventes, Qt::LeftButton, {}, QPoint(10, ventes->height() / 2));
  QLineEdit* ligneVentes = ventes->findChild<QLineEdit*>();
  ASSERT_NE(ligneVentes, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), ligneVentes);
  EXPECT_EQ(ligneVentes->selectedText(), QStringLiteral("1234"));
  QTest::keySequence(ligneVentes, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1234"));
}

// No figure is cut: six-digit carried-forward losses, and figures of ten digits in every column,
// each stand whole in their cells, in both languages; a column takes the width its widest text
// needs, the columns after it move right clear of it, and the window holds the widest page.
TEST_F(FenetreSyntheseTest, EveryFigureStandsWholeInItsCell) {
  struct Cas {
    const char* nom;
    float valeur;
  };
  for (const Cas& c : {Cas{"six digits", -113667.0f}, Cas{"ten digits", -2147483520.0f}}) {
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(::testing::Message() << c.nom << " " << langue);
      test::ServicesDeTest langueTest{langue};
      for (int e = 0; e < 3; ++e) {
        REPORT[e][1] = c.valeur;
        RESULTAT[e][1] = c.valeur;
        SAL[e][1] = -c.valeur;
        NOMBREDOUVRIER[e][1] = -c.valeur;
        for (int k = 0; k < 5; ++k) MACHINESCLASSIQUESDAGENU[e][1][k] = -c.valeur;
        PVA[e][1] = -c.valeur;
        VentesReellesA[e][1] = -c.valeur;
        STA[e][1] = -c.valeur;
        PBA[e][1] = -c.valeur;
      }
      auto f = Ouvrir();
      int figures = 0;
      for (QWidget* w : f->Cellules()) {
        const auto* cellule = qobject_cast<CelluleSynthese*>(w);
        if (cellule == nullptr || cellule->x() < 100) continue;  // the names are cut with a tooltip
        ++figures;
        SCOPED_TRACE(cellule->Texte().toStdString());
        EXPECT_FALSE(cellule->Texte().endsWith(QChar(0x2026)));
        EXPECT_TRUE(cellule->toolTip().isEmpty());
        const QMargins marges = CelluleSynthese::MargesTexte();
        EXPECT_LE(cellule->fontMetrics().horizontalAdvance(cellule->Texte()),
                  cellule->width() - marges.left() - marges.right() - 4);
      }
      EXPECT_EQ(figures, 3 * (3 * 8 + 8) + 10 * 3 + 10);
      for (int t = 0; t < 4; ++t) {
        const auto& cadres = f->Cadres[static_cast<std::size_t>(t)];
        for (std::size_t k = 1; k < cadres.size(); ++k)
          EXPECT_LE(cadres[k - 1]->geometry().right(), cadres[k]->x() + 1) << "page " << t << " column " << k;
        EXPECT_LE(cadres.back()->geometry().right(), f->P[static_cast<std::size_t>(t)]->width());
        EXPECT_LE(f->P[static_cast<std::size_t>(t)]->width() + 16, f->Page->width());
      }
      EXPECT_LE(f->Page->geometry().right(), f->width());
    }
  }
}

// Ten firms' window fits a 1366 x 768 laptop's work area under a 40-pixel taskbar, with its title
// bar, at any font (this test runs again at 144 dots per inch), its rows as high as a line edit of
// their font needs.
TEST_F(FenetreSyntheseTest, TenFirmsFitALaptopsScreenWithTheirRowsHighEnoughForTheirText) {
  NombreEntreprises = 10;
  auto f = Ouvrir();
  EXPECT_LE(f->height(), PlaceDansZone(QRect(0, 0, 1366, 768 - 40)).height());
  auto* cellule = qobject_cast<CelluleSynthese*>(f->Cellules()[1]);
  ASSERT_NE(cellule, nullptr);
  const QLineEdit* ligne = cellule->Ligne();
  // The design's 19 pixels stand at the design's font.
  EXPECT_GE(ligne->height(), std::min(ligne->minimumSizeHint().height(), 19));
  EXPECT_LT(f->Cellules()[1]->geometry().bottom(), f->Cellules()[10]->y()) << "the rows apart";
  EXPECT_LE(f->Cellules().back()->geometry().bottom(), f->Cadres[3].back()->geometry().bottom());
  EXPECT_LE(f->Cadres[3].back()->geometry().bottom(), f->P[3]->height());
}

TEST_F(FenetreSyntheseTest, TwoFirmsPutTheAverageRowAt132) {
  NombreEntreprises = 2;
  auto f = Ouvrir();
  ASSERT_EQ(f->Cellules().size(), 114u);
  EXPECT_EQ(f->Cellules()[9]->y(), 92);
  EXPECT_EQ(f->Cellules()[18]->y(), 132);
  EXPECT_EQ(f->findChild<QFrame*>(QStringLiteral("B1"))->height(), 132);
}

TEST_F(FenetreSyntheseTest, NoFirmMakesNoCell) {
  NombreEntreprises = 0;
  auto f = Ouvrir();
  EXPECT_TRUE(f->Cellules().empty());
  EXPECT_EQ(f->findChild<QFrame*>(QStringLiteral("B8"))->height(), 92);
}

TEST_F(FenetreSyntheseTest, APrinterThatStaysLandscapeWritesOneLogLineAndTheWindowOpens) {
  services.OuvrirJournal();
  imprimante.SetOrientation(OrientationPage::Paysage);
  imprimante.refuserOrientation = true;
  auto f = Ouvrir();
  EXPECT_EQ(LignesErreurImprimante(), 1);
  EXPECT_EQ(f->Page->currentIndex(), 0);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the user sees nothing";
}

TEST_F(FenetreSyntheseTest, TheScreenCopyMarkFlipsAndIsOffAtEachOpening) {
  {
    auto f = Ouvrir();
    EXPECT_FALSE(f->ImprimerCopieEcran->isChecked());
    f->ImprimerCopieEcranClick();
    EXPECT_TRUE(f->ImprimerCopieEcran->isChecked());
    f->ImprimerCopieEcranClick();
    EXPECT_FALSE(f->ImprimerCopieEcran->isChecked());
    f->ImprimerCopieEcran->trigger();
    EXPECT_TRUE(f->ImprimerCopieEcran->isChecked()) << "chosen from the menu";
  }
  auto f = Ouvrir();
  EXPECT_FALSE(f->ImprimerCopieEcran->isChecked());
}

TEST_F(FenetreSyntheseTest, PrintingWithTheMarkSendsFourScreenCopiesAndComesBackToThePage) {
  auto f = Ouvrir();
  f->Page->setCurrentIndex(2);
  f->ImprimerCopieEcranClick();
  f->BoutonImprimer->click();
  EXPECT_EQ(imprimante.debuts, 4);
  EXPECT_EQ(imprimante.fins, 4);
  EXPECT_EQ(imprimante.pages.size(), 1u);
  EXPECT_EQ(imprimante.pages[0].DeType(test::Trace::Type::Image).size(), 1u);
  EXPECT_EQ(f->Page->currentIndex(), 2);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Synthese_Imprimer"));
}

TEST_F(FenetreSyntheseTest, PrintingWithoutTheMarkSendsThePrintout) {
  auto f = Ouvrir();
  f->MenuImprimer->trigger();
  EXPECT_EQ(imprimante.debuts, 1);
  ASSERT_FALSE(imprimante.pages.empty());
  EXPECT_NE(imprimante.pages[0].Texte("cahiers"), nullptr);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
}

TEST_F(FenetreSyntheseTest, PrintingEveryReportSendsOneJobAFirm) {
  auto f = Ouvrir();
  f->MenuImprimerTousLesRapports->trigger();
  EXPECT_EQ(imprimante.debuts, NombreEntreprises);
  EXPECT_EQ(imprimante.fins, NombreEntreprises);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Rapports_EnvoyeImprimante"));
}

TEST_F(FenetreSyntheseTest, ThePrintMenuPrintsWithoutShowingTheWindow) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("synthese.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  Printer().SetOrientation(OrientationPage::Paysage);
  int montrees = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) montrees += qobject_cast<TFSynthese*>(w) != nullptr;
  ImprimerSyntheseSansFenetre();
  Printer().DefinirChoixFichierPdf({});
  EXPECT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(Printer().GetOrientation(), OrientationPage::Portrait);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte,
            Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier.toStdString()}));
  int apres = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) apres += qobject_cast<TFSynthese*>(w) != nullptr;
  EXPECT_EQ(apres, montrees) << "the window went with the printout";
}

// A screen reader gets every cell of every page as the page shows it: the cell's figure, named by
// its firm (the average on the last row) and its column's heading, in either language; the figure
// is the one computed for that firm and that column, and the one the cell draws.
TEST_F(FenetreSyntheseTest, AScreenReaderGetsEachFigureWithItsFirmAndColumnInBothLanguages) {
  for (int e = 0; e < NombreEntreprises; ++e) {
    VentesReellesA[e][1] = 1000.0f + 111.0f * static_cast<float>(e);
    VentesReellesB[e][1] = 2000.0f + 7.0f * static_cast<float>(e);
  }
  QAccessible::setActive(true);
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    auto f = Ouvrir();
    const Synthese attendu =
        CalculerSynthese(Monnaies(), AnneeCourante, NombreEntreprises, SeparateurDecimal());
    int lues = 0;
    for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) {
      f->Page->setCurrentIndex(t);
      const PageSynthese& page = attendu.pages[static_cast<std::size_t>(t)];
      // Where each heading stands, as the page shows it.
      std::map<QString, int> colonnes{{f->LabelsEntreprises[static_cast<std::size_t>(t)]->text(), 0}};
      for (std::size_t k = 0; k < f->Entetes[static_cast<std::size_t>(t)].size(); ++k) {
        QStringList lignes;
        for (const QLabel* l : f->Entetes[static_cast<std::size_t>(t)][k])
          if (l != nullptr) lignes << l->text();
        colonnes[lignes.join(QLatin1Char(' ')).simplified()] = static_cast<int>(k) + 1;
      }
      std::map<QString, int> rangs{{QString::fromStdString(Msg("Synthese_Moyenne")), -1}};
      for (int e = 0; e < NombreEntreprises; ++e) rangs[QString::fromStdString(NomEntreprise[e])] = e;
      for (QWidget* w : f->findChildren<CelluleSynthese*>()) {
        auto* cellule = static_cast<CelluleSynthese*>(w);
        if (!f->P[static_cast<std::size_t>(t)]->isAncestorOf(cellule)) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cellule);
        ASSERT_NE(iface, nullptr);
        const QString nom = iface->text(QAccessible::Name);
        const QString valeur = iface->text(QAccessible::Value);
        SCOPED_TRACE(nom.toStdString());
        EXPECT_EQ(valeur, cellule->Texte());
        const auto colonne = colonnes.find(nom);
        if (colonne != colonnes.end()) {
          // The firms' names, read as the column headed by them.
          EXPECT_EQ(colonne->second, 0);
          continue;
        }
        const qsizetype virgule = nom.indexOf(QStringLiteral(", "));
        ASSERT_GT(virgule, 0);
        const auto rang = rangs.find(nom.left(virgule));
        const auto k = colonnes.find(nom.mid(virgule + 2));
        ASSERT_NE(rang, rangs.end());
        ASSERT_NE(k, colonnes.end());
        ASSERT_GT(k->second, 0);
        const std::string chiffre =
            rang->second < 0
                ? page.moyennes[static_cast<std::size_t>(k->second - 1)]
                : page.lignes[static_cast<std::size_t>(rang->second)][static_cast<std::size_t>(k->second)];
        EXPECT_EQ(valeur.toStdString(), chiffre);
        ++lues;
      }
    }
    EXPECT_GT(lues, 0);
    f->close();
  }
  QAccessible::setActive(false);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

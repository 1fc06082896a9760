// The base preview window, offscreen: button places on resize, captions read at each showing,
// and the paint box handing a canvas to the derived preview's drawing.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/LecteurEcran.h"
#include "services/Messages.h"
#include "services/ui/PrintPreview.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/DocumentBlocs.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue.DefinirTexte("PreviewPrint_BoutonImprimer", "Imprimer");
    catalogue.DefinirTexte("Retour", "Retour");
  }
  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
};

TEST_F(PrintPreviewTest, ButtonsKeepTheirPlacesFromTheLowerRightOuterCorner) {
  TFPrintPreview fenetre;
  fenetre.show();
  for (const QSize taille : {QSize(745, 536), QSize(1000, 800), QSize(500, 300)}) {
    SCOPED_TRACE(taille.width());
    fenetre.resize(taille);
    const QSize exterieur = fenetre.TailleExterieure();
    EXPECT_EQ(exterieur, taille + QSize(8, 34));
    EXPECT_EQ(fenetre.BoutonImprimer->pos(), QPoint(exterieur.width() - 190, exterieur.height() - 65));
    EXPECT_EQ(fenetre.BoutonOK->pos(), QPoint(exterieur.width() - 100, exterieur.height() - 65));
    // The scroll box follows the window and stays above the buttons.
    EXPECT_EQ(fenetre.ScrollBox->geometry().right(), taille.width() - 8);
    EXPECT_LT(fenetre.ScrollBox->geometry().bottom(), fenetre.BoutonOK->y());
  }
}

TEST_F(PrintPreviewTest, CaptionsAreReadAgainAtEachShowing) {
  TFPrintPreview fenetre;
  fenetre.show();
  EXPECT_EQ(fenetre.BoutonImprimer->text(), "Imprimer");
  EXPECT_EQ(fenetre.BoutonOK->text(), "Retour");
  fenetre.hide();
  catalogue.DefinirTexte("PreviewPrint_BoutonImprimer", "Print");
  catalogue.DefinirTexte("Retour", "Back");
  fenetre.show();
  EXPECT_EQ(fenetre.BoutonImprimer->text(), "Print");
  EXPECT_EQ(fenetre.BoutonOK->text(), "Back");
  EXPECT_EQ(fenetre.findChild<QPushButton*>(QStringLiteral("BoutonOK")), fenetre.BoutonOK);
}

class PreviewDerivee : public TFPrintPreview {
 public:
  int dessins = 0;
  int impressions = 0;
  int resolution = 0;
  int redimensionnements = 0;
  // A derived preview runs the base's handlers first, then its own part.
  void FormShow() override {
    TFPrintPreview::FormShow();
    BoutonImprimer->setText(BoutonImprimer->text() + " !");
  }
  void FormResize() override {
    TFPrintPreview::FormResize();
    ++redimensionnements;
  }
  void PreviewPaint(Canvas& canvas) override {
    ++dessins;
    resolution = canvas.PixelsParPouceY();
    canvas.SortieTexte(10, 10, "page");
  }
  void BoutonImprimerClick() override { ++impressions; }
};

TEST_F(PrintPreviewTest, ShowingSetsTheButtonsOnlyAndRunsTheDerivedHandlers) {
  // The caption belongs to the preview that opens: showing does not put the base's back.
  TFPrintPreview base;
  base.setWindowTitle(QStringLiteral("Bilan"));
  base.show();
  EXPECT_EQ(base.windowTitle(), "Bilan");

  PreviewDerivee derivee;
  derivee.show();
  EXPECT_EQ(derivee.BoutonImprimer->text(), "Imprimer !");
  const int avant = derivee.redimensionnements;
  derivee.resize(900, 700);
  EXPECT_GT(derivee.redimensionnements, avant);
  EXPECT_EQ(derivee.BoutonOK->pos(), QPoint(908 - 100, 734 - 65));
}

TEST_F(PrintPreviewTest, DerivedPreviewDrawsOnThePaintBoxAndPrintsFromItsButton) {
  PreviewDerivee fenetre;
  fenetre.Preview->resize(720, 2000);
  fenetre.Preview->grab();
  EXPECT_EQ(fenetre.dessins, 1);
  EXPECT_GT(fenetre.resolution, 0);
  fenetre.BoutonImprimer->click();
  EXPECT_EQ(fenetre.impressions, 1);

  // The base window's print button does nothing and its return button ends the modal loop with OK.
  TFPrintPreview base;
  base.BoutonImprimer->click();
  base.BoutonOK->click();
  EXPECT_EQ(base.result(), QDialog::Accepted);
}

TEST_F(PrintPreviewTest, DocumentPagesAreShownOneUnderTheOtherAsTheyPrint) {
  test::ImprimanteEnregistreuse imprimante;
  test::DocumentBlocs document("Compte de résultat", {30, 30, 30});
  TFPrintPreview fenetre;
  fenetre.DefinirDocument(&document, &imprimante);
  EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8("Compte de résultat"));
  EXPECT_EQ(fenetre.NombrePages(), 2);

  // The preview draws every page's texts where the printer draws them, each page shifted down by
  // the pages above it and their gaps.
  test::CanvasEnregistreur ecran;
  ecran.resolution = UNITES_PAGE_PAR_POUCE;
  fenetre.PreviewPaint(ecran);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_EQ(imprimante.pages.size(), 2u);
  std::vector<test::Trace> attendus;
  for (std::size_t p = 0; p < imprimante.pages.size(); ++p) {
    for (test::Trace t : imprimante.pages[p].DeType(test::Trace::Type::Texte)) {
      t.points[0].y += static_cast<int>(p) * (imprimante.HauteurPage() + TFPrintPreview::INTERVALLE_PAGES);
      attendus.push_back(t);
    }
  }
  const std::vector<test::Trace> vus = ecran.DeType(test::Trace::Type::Texte);
  ASSERT_EQ(vus.size(), attendus.size());
  for (std::size_t i = 0; i < vus.size(); ++i) {
    SCOPED_TRACE(attendus[i].texte);
    EXPECT_EQ(vus[i].texte, attendus[i].texte);
    EXPECT_EQ(vus[i].points, attendus[i].points);
  }

  // The paint box holds both pages and their gap at the screen's scale, and paints through Qt.
  const double echelle = static_cast<double>(fenetre.Preview->logicalDpiY()) / UNITES_PAGE_PAR_POUCE;
  EXPECT_NEAR(fenetre.Preview->height(),
              (2 * imprimante.HauteurPage() + TFPrintPreview::INTERVALLE_PAGES) * echelle, 1.0);
  EXPECT_NEAR(fenetre.Preview->width(), imprimante.LargeurPage() * echelle, 1.0);
  EXPECT_FALSE(fenetre.Preview->grab().isNull());

  // The print button prints the document on the preview's printer.
  imprimante.pages.clear();
  fenetre.BoutonImprimer->click();
  EXPECT_EQ(imprimante.fins, 2);
  EXPECT_EQ(imprimante.pages.size(), 2u);
}

// Showing the window in the language the pages were laid out in does not lay them out again: a
// long report is measured once before its first paint.
// While a screen reader reads, the paint box gives the texts of every page as its lines, top to
// bottom, each where the page shows it, as a report's tab does.
TEST_F(PrintPreviewTest, AReaderReadsEveryPagesTextsLineByLine) {
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  test::ImprimanteEnregistreuse imprimante;
  test::DocumentBlocs document("Compte de résultat", {30, 30, 30});
  TFPrintPreview fenetre;
  fenetre.DefinirDocument(&document, &imprimante);
  fenetre.show();
  fenetre.Preview->grab(QRect(0, 0, 10, 10));
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(fenetre.Preview);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  std::vector<std::string> lignes;
  int haut = -1;
  for (int i = 0; i < page->childCount(); ++i) {
    lignes.push_back(page->child(i)->text(QAccessible::Name).toStdString());
    const QRect place = page->child(i)->rect().translated(-fenetre.Preview->mapToGlobal(QPoint(0, 0)));
    EXPECT_GE(place.top(), haut) << lignes.back();
    EXPECT_TRUE(fenetre.Preview->rect().intersects(place)) << lignes.back();
    haut = place.top();
  }
  for (const std::string& attendu : {test::DocumentBlocs::Ligne(1, 1), test::DocumentBlocs::Ligne(3, 30),
                                     test::DocumentBlocs::Pied(1), test::DocumentBlocs::Pied(2)})
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(),
                            [&](const std::string& l) { return l.find(attendu) != std::string::npos; }))
        << attendu << " not read, even off the part painted";
  QAccessible::setActive(false);
}

TEST_F(PrintPreviewTest, ShowingInTheSameLanguageKeepsThePagesAsLaidOut) {
  test::ImprimanteEnregistreuse imprimante;
  test::DocumentBlocs document("Compte de résultat", {30, 30, 30});
  TFPrintPreview fenetre;
  fenetre.DefinirDocument(&document, &imprimante);
  EXPECT_EQ(document.dessins, 1);
  fenetre.show();
  EXPECT_EQ(document.dessins, 1);
  EXPECT_EQ(fenetre.NombrePages(), 2);
  EXPECT_FALSE(fenetre.Preview->grab().isNull());
  EXPECT_EQ(document.dessins, 2);  // the paint
}

// The paint box draws only the pages in the part it paints; that part shows what painting the whole
// box shows there: in a page, across the gap between two pages, at the top and the bottom.
TEST_F(PrintPreviewTest, APaintedPartShowsWhatTheWholePaintShowsThere) {
  test::ImprimanteEnregistreuse imprimante;
  test::DocumentBlocs document("Compte de résultat", {30, 30, 30});
  TFPrintPreview fenetre;
  fenetre.DefinirDocument(&document, &imprimante);
  ASSERT_EQ(fenetre.NombrePages(), 2);
  const auto peindre = [&](const QRegion& zone) {
    QImage image(fenetre.Preview->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    fenetre.Preview->render(&image, zone.boundingRect().topLeft(), zone);
    return image;
  };
  const QImage tout = peindre(QRegion(fenetre.Preview->rect()));
  const int largeur = fenetre.Preview->width();
  const int hauteur = fenetre.Preview->height();
  const double echelle = static_cast<double>(fenetre.Preview->logicalDpiY()) / UNITES_PAGE_PAR_POUCE;
  const int entrePages = static_cast<int>(imprimante.HauteurPage() * echelle);
  for (const QRect& zone : {QRect(0, hauteur / 4, largeur, 60), QRect(0, entrePages - 20, largeur, 60),
                            QRect(0, 0, largeur, 30), QRect(0, hauteur - 30, largeur, 30)}) {
    SCOPED_TRACE(zone.y());
    EXPECT_EQ(peindre(QRegion(zone)).copy(zone), tout.copy(zone));
  }
}

TEST_F(PrintPreviewTest, LandscapeDocumentIsLaidOutOnTheWidePageWhateverThePrintersOrientation) {
  test::ImprimanteEnregistreuse imprimante;
  test::DocumentBlocs document("Classement", {40}, OrientationPage::Paysage);
  TFPrintPreview fenetre;
  fenetre.DefinirDocument(&document, &imprimante);
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  test::CanvasEnregistreur ecran;
  fenetre.PreviewPaint(ecran);
  // Lines of a seventieth of the short side, and the footer on line 69.
  ASSERT_NE(ecran.Texte("B1-L2"), nullptr);
  EXPECT_EQ(ecran.Texte("B1-L2")->points[0].y, 3 * (imprimante.largeur / 70));
  EXPECT_EQ(ecran.Texte("P1")->points[0].y, 69 * (imprimante.largeur / 70));
  EXPECT_GT(fenetre.Preview->width(), fenetre.Preview->height());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

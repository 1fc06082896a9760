// The base preview window, offscreen: button places on resize, captions read at each showing,
// and the paint box handing a canvas to the derived preview's drawing.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollArea>

#include "services/Messages.h"
#include "services/ui/PrintPreview.h"

namespace tn {
namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue.DefinirTexte("PreviewPrint_BoutonImprimer", "Imprimer");
    catalogue.DefinirTexte("Retour", "Retour");
    catalogueMessages = &catalogue;
  }
  void TearDown() override { catalogueMessages = nullptr; }
  TNMessages catalogue;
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

}  // namespace
}  // namespace tn

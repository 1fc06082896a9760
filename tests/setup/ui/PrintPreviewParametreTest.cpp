// The preview of the parameter pages and the editor's print button: the page of the tab shown,
// the paint box's size, the print button running the editor's job, the wheel, and the real print
// path from the editor into a PDF file.

#include "setup/ui/PrintPreviewParametre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "setup/PagesParametre.h"
#include "setup/ui/Parametre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Opens a fresh editor for each test on a French game with default parameters. Tests that need
// print pages or other game data build a second editor once those are in place, because the
// fixture's own is already open by then.
class PrintPreviewParametreTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    InitialiserParametresPartie();
    DefinirSeparateurDecimal(',');
    editeur = std::make_unique<TFParametre>(nullptr, [] {});
    editeur->show();
  }
  void TearDown() override {
    // The editor goes first, while the settings it was opened with still hold. The print pages and
    // the decimal separator are global, so both are put back to keep them from leaking into the
    // next test; a page callback may also hold references to a finished test's locals.
    editeur.reset();
    DefinirPagesParametres({}, {});
    DefinirSeparateurDecimal(std::nullopt);
    JeuEnFrancais::TearDown();
  }

  std::unique_ptr<TFParametre> editeur;
  test::FauxDialogues dialogues;
};

TEST_F(PrintPreviewParametreTest, EachTabOpensThePreviewOfItsOwnPage) {
  for (int k = 0; k < editeur->PC->count(); ++k) {
    editeur->PC->setCurrentIndex(k);
    const std::string onglet = editeur->PC->currentWidget()->objectName().toStdString();
    SCOPED_TRACE(onglet);
    std::string nomPage;
    QSize taille;
    QString titre;
    // The call that shows the preview blocks in its own event loop, so this zero-delay timer is
    // queued beforehand and fires inside that loop. It copies what the test needs while the
    // preview is open, then accepts it to let the call return. A failing ASSERT_NE leaves only the
    // lambda, not the test.
    QTimer::singleShot(0, [&] {
      auto* apercu = qobject_cast<TFPrintPreviewParametre*>(QApplication::activeModalWidget());
      ASSERT_NE(apercu, nullptr);
      nomPage = apercu->nomPage;
      taille = apercu->Preview->size();
      titre = apercu->windowTitle();
      apercu->accept();
    });
    AfficherPrintPreviewParametre(*editeur);
    // The expected page comes from the tab's object name. The result is dereferenced unchecked, so
    // every tab must have a page.
    EXPECT_EQ(nomPage, std::string(NomPage(*PageDeLOnglet(onglet))));
    EXPECT_EQ(taille, QSize(720, 2000));
    EXPECT_EQ(titre.toStdString(), Msg("PrintPreviewParametre_Titre"));
  }
}

TEST_F(PrintPreviewParametreTest, ThePrintButtonRunsTheEditorsPrintJobAndStaysOpen) {
  std::vector<int> imprimes;
  // Set before the editor is built, since an editor opened without pages keeps its print buttons
  // hidden.
  DefinirPagesParametres([&](TFParametre& e) { imprimes.push_back(e.PC->currentIndex()); }, {});
  TFParametre editeurAvecPages(nullptr, [] {});
  editeurAvecPages.show();
  editeurAvecPages.PC->setCurrentIndex(4);
  TFPrintPreviewParametre apercu(&editeurAvecPages);
  apercu.nomPage = "finance";
  apercu.show();
  apercu.BoutonImprimer->click();
  // The job is handed the editor and records its current tab, 4, whatever nomPage says.
  EXPECT_EQ(imprimes, std::vector<int>{4});
  EXPECT_TRUE(apercu.isVisible());
  EXPECT_EQ(apercu.BoutonOK->text().toStdString(), Msg("Retour"));
}

TEST_F(PrintPreviewParametreTest, LongEconomicSituationsMakeTheConjoncturePreviewTaller) {
  // Fills every year slot from 1 up; slot 0 is left alone.
  for (int a = 1; a < NB_ANNEES_SLOTS; ++a) conjoncture[a] = std::string(CAPACITE_TEXTE_LIBRE, 'x');
  TFParametre editeurLong(nullptr, [] {});
  editeurLong.show();
  TFPrintPreviewParametre apercu(&editeurLong);
  apercu.nomPage = "conjoncture";
  apercu.show();
  // The preview is drawn at twice the page's scale with 10 units of margin below the text, so it
  // passes 2000 only when the text ends below 990: 2 * (990 + 10) = 2000.
  EXPECT_EQ(apercu.Preview->height(), 2 * (BasPageConjoncture(editeurLong.Modele()) + 10));
  EXPECT_GT(apercu.Preview->height(), 2000);
}

// Turns the wheel by `crans` notches (positive: away from the user, up) over the middle of `cible`.
void TournerMolette(QWidget* cible, int crans) {
  const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
  // Qt counts 120 per wheel notch, so -1 gives -120, which scrolls down.
  QWheelEvent evenement(centre, cible->mapToGlobal(centre), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(cible, &evenement);
}

TEST_F(PrintPreviewParametreTest, TheWheelScrollsFivePixelsANotchWithinTheRange) {
  TFPrintPreviewParametre apercu(editeur.get());
  apercu.nomPage = "paramètres";
  apercu.show();
  QScrollBar* barre = apercu.ScrollBox->verticalScrollBar();
  // With more than 20 to scroll, the two notches down cannot be clamped at the bottom.
  ASSERT_GT(barre->maximum(), 20);
  EXPECT_EQ(apercu.ScrollBox->horizontalScrollBar()->maximum(), 0) << "the page's width is in view";
  TournerMolette(apercu.ScrollBox->viewport(), 1);
  // Already at the top, a notch up stays at 0; two down then give 10, and one up gives 5.
  EXPECT_EQ(barre->value(), 0);
  TournerMolette(apercu.ScrollBox->viewport(), -1);
  TournerMolette(apercu.ScrollBox->viewport(), -1);
  EXPECT_EQ(barre->value(), 10);
  TournerMolette(apercu.ScrollBox->viewport(), 1);
  EXPECT_EQ(barre->value(), 5);
}

TEST_F(PrintPreviewParametreTest, ThePrintButtonPrintsTheShownTabsPageWithTheTextBeingTyped) {
  InstallerPagesParametres();
  TFParametre editeurAvecPages(nullptr, [] {});
  editeurAvecPages.show();
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  Printer().ForcerSortiePdf(300);
  struct Cas {
    const char* onglet;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"TabSheetFinance", {"Finance", "Délai de paiement des clients", "Emprunts et placements"}},
      {"TabSheetConjoncture", {"Conjoncture économique", "La demande repart."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.onglet);
    editeurAvecPages.PC->setCurrentWidget(editeurAvecPages.Controle(c.onglet));
    // Typed for the year shown and not yet kept by a change of year.
    editeurAvecPages.MemoConjoncture->setPlainText(QStringLiteral("La demande repart."));
    const QString fichier = dossier.filePath(QString::fromLatin1(c.onglet) + ".pdf");
    // The callback refers to this pass's file name, so it is removed after the click, before that
    // name goes out of scope.
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    // Emptied so that the count below covers this print alone.
    dialogues.demandes.clear();
    editeurAvecPages.BoutonImpressionDesParametres->click();
    Printer().DefinirChoixFichierPdf({});
    const QString texte = test::TexteDuPdf(fichier);
    for (const std::string& attendu : c.attendus)
      EXPECT_TRUE(texte.contains(QString::fromStdString(attendu)))
          << attendu << " in " << texte.toStdString();
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte,
              Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier.toStdString()}));
  }
  EXPECT_EQ(Printer().GetOrientation(), OrientationPage::Portrait);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

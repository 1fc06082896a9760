// The report window on a computed game, offscreen: every tab painted through the platform canvas,
// the paint boxes sized from the lines their sections reach, the firm navigation and the two
// explanation dialogs opened for the firm shown, and the CSV export's file choice and closing box.

#include "reports/ui/Rapports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Canvas.h"
#include "reports/DocumentRapport.h"
#include "reports/ExplicationClimat.h"
#include "reports/ExplicationTresorerie.h"
#include "reports/ImpressionRapport.h"
#include "reports/SectionSynthese.h"
#include "reports/ui/RapportExplicationClimat.h"
#include "reports/ui/RapportPrint.h"
#include "reports/ui/RapportTresorie.h"
#include "services/ChampNombre.h"
#include "services/ChangementLangue.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/PrintPreview.h"
#include "shell/ui/MenuPrinc.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreRapportsReelle : public test::GameFixture {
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

  // Some pixel of the image is not white: the section drew something.
  static bool ADessine(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
};

TEST_F(FenetreRapportsReelle, EveryTabPaintsItsSectionAndTakesTwentyPixelsPerLine) {
  TFRapports f(nullptr);
  f.show();
  ASSERT_EQ(f.Page->currentWidget(), f.TabSheets[ONGLET_SYNTHESE]);
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    SCOPED_TRACE(OngletsRapport()[k].tabSheet);
    f.Page->setCurrentWidget(f.TabSheets[k]);
    QApplication::processEvents();
    TPaintBoxRapport* boite = f.PaintBoxes[k];
    EXPECT_EQ(boite->height(), HauteurBoite(boite->LigneAtteinte()));
    if (boite->height() == 0) continue;
    QImage image(boite->size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    boite->render(&image);
    // The sections still to come draw nothing and reach the line they start at.
    EXPECT_EQ(ADessine(image), boite->LigneAtteinte() > 1);
    // The paint clears its whole area to white first.
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
  }
  for (int k : {ONGLET_SYNTHESE, ONGLET_COMPTABLE, ONGLET_FINANCIER})
    EXPECT_GT(f.PaintBoxes[k]->height(), 200) << OngletsRapport()[k].tabSheet;

  // The synthesis reaches the line its builder reaches with the tab's units, whatever the canvas.
  const UnitesRapport u = UnitesOnglet(HauteurPolicePixels(8, f.PaintBoxes[0]->logicalDpiY()));
  test::CanvasEnregistreur canvas;
  Rapport rapport;
  float haut = -1;
  const float ligne = DessinerSynthese(rapport, canvas, u.uniteX, u.hauteurLigne, 1, false, 0, &haut, true);
  EXPECT_EQ(f.PaintBoxes[ONGLET_SYNTHESE]->LigneAtteinte(), ligne);
  EXPECT_EQ(f.PaintBoxes[ONGLET_SYNTHESE]->height(), HauteurBoite(ligne));
}

// The firm band shows a name a saved game brought with a tab, a line feed and a right-to-left
// override on one line, in reading order, as the pages show it; its tooltip too.
TEST_F(FenetreRapportsReelle, TheFirmBandShowsANameByTheOneLineRuleOfThePages) {
  NomEntreprise[1] = "Entreprise\tbidi\n\u202Efin";
  TFRapports f(nullptr);
  f.show();
  QTest::mouseClick(f.BoutonsEntreprise[1], Qt::LeftButton);
  EXPECT_EQ(f.LabelEntreprise->text().toStdString(),
            Msg("Rapports_Entreprise_maj") + " 2\u00a0: Entreprise bidi fin");
  EXPECT_EQ(f.LabelEntreprise->toolTip(), f.LabelEntreprise->text());
}

// Only the tab on screen is drawn: the window opens with its section drawn once, a firm change
// draws it again with the next paint, and every other tab is drawn for the new firm, once and at
// its own height, when it is chosen.
TEST_F(FenetreRapportsReelle, AFirmChangeRepaintsTheShownBoxAndEachOtherWhenItsTabShows) {
  CouleurEntreprise[2] = RVB(0, 128, 0);
  TFRapports f(nullptr);
  f.show();
  QApplication::processEvents();
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k)
    EXPECT_EQ(f.PaintBoxes[k]->Peintures(), k == ONGLET_SYNTHESE ? 1 : 0) << OngletsRapport()[k].tabSheet;

  QTest::mouseClick(f.BoutonsEntreprise[2], Qt::LeftButton);
  EXPECT_EQ(f.Etat().Entreprise(), 2);
  QApplication::processEvents();
  EXPECT_EQ(f.PaintBoxes[ONGLET_SYNTHESE]->Peintures(), 2);
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    if (k == ONGLET_SYNTHESE) continue;
    SCOPED_TRACE(OngletsRapport()[k].tabSheet);
    TPaintBoxRapport* boite = f.PaintBoxes[k];
    EXPECT_EQ(boite->Peintures(), 0);
    f.Page->setCurrentWidget(f.TabSheets[k]);
    QApplication::processEvents();
    EXPECT_EQ(boite->Peintures(), 1);
    EXPECT_EQ(boite->height(), HauteurBoite(boite->LigneAtteinte()));
  }

  EXPECT_TRUE(f.BoutonsEntreprise[2]->font().bold());
  EXPECT_FALSE(f.BoutonsEntreprise[0]->font().bold());

  // The firm's number in its colour, darkened until it reads on the button's face, its hue kept:
  // green a little, yellow much.
  const auto lisible = [&f](int k) {
    const QColor face = f.BoutonsEntreprise[k]->palette().color(QPalette::Button);
    const QColor texte = f.BoutonsEntreprise[k]->palette().color(QPalette::ButtonText);
    EXPECT_GE(
        Contraste(RVB(texte.red(), texte.green(), texte.blue()), RVB(face.red(), face.green(), face.blue())),
        CONTRASTE_LEGENDE_BOUTON);
    return texte;
  };
  const QColor vert = lisible(2);
  EXPECT_TRUE(vert.red() == 0 && vert.blue() == 0 && vert.green() >= 80) << vert.name().toStdString();
  CouleurEntreprise[0] = RVB(255, 255, 0);
  QTest::mouseClick(f.BoutonsEntreprise[0], Qt::LeftButton);
  const QColor jaune = lisible(0);
  EXPECT_TRUE(jaune.red() == jaune.green() && jaune.blue() == 0) << jaune.name().toStdString();
  QTest::mouseClick(f.BoutonsEntreprise[2], Qt::LeftButton);
  EXPECT_EQ(f.PEntreprise->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(f.LabelEntreprise->text().toStdString(),
            Msg("Rapports_Entreprise_maj") + " 3\u00a0: " + NomEntreprise[2]);
  EXPECT_EQ(f.LAnnee->text().toStdString(), std::to_string(AnneeInitiale + AnneeCourante - 1));
}

TEST_F(FenetreRapportsReelle, ArrowsWalkTheFirmsAndHideAtTheEnds) {
  NombreEntreprises = 2;
  TFRapports f(nullptr);
  f.show();
  EXPECT_TRUE(f.BoutonsEntreprise[1]->isVisible());
  EXPECT_FALSE(f.BoutonsEntreprise[2]->isVisible());
  EXPECT_FALSE(f.BoutonPrecedent->isVisible());
  EXPECT_TRUE(f.BoutonSuivant->isVisible());
  QTest::mouseClick(f.BoutonSuivant, Qt::LeftButton);
  EXPECT_EQ(f.Etat().Entreprise(), 1);
  EXPECT_TRUE(f.BoutonPrecedent->isVisible());
  EXPECT_FALSE(f.BoutonSuivant->isVisible());
  QTest::mouseClick(f.BoutonPrecedent, Qt::LeftButton);
  EXPECT_EQ(f.Etat().Entreprise(), 0);
}

// The tab keys change the tab wherever the keyboard is in the window, not only on the tab bar, and
// wrap at the ends past the tabs the edition hides.
TEST_F(FenetreRapportsReelle, TheTabKeysChangeTabFromAnywhereInTheWindow) {
  TFRapports f(nullptr);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.BoutonRetour->setFocus();
  std::vector<int> visibles;
  for (int i = 0; i < f.Page->count(); ++i)
    if (f.Page->isTabVisible(i)) visibles.push_back(i);
  ASSERT_GE(visibles.size(), 2u);
  const auto touche = [](Qt::Key k, Qt::KeyboardModifiers m) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  };
  struct Cas {
    const char* nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    int sens;
  };
  for (const Cas& c : {Cas{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
                       Cas{"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                       Cas{"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
                       Cas{"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1}}) {
    SCOPED_TRACE(c.nom);
    f.Page->setCurrentIndex(visibles.front());
    f.BoutonRetour->setFocus();
    const int n = static_cast<int>(visibles.size());
    for (int k = 1; k <= n; ++k) {
      touche(c.touche, c.modificateurs);
      EXPECT_EQ(f.Page->currentIndex(), visibles[static_cast<std::size_t>(((c.sens * k) % n + n) % n)]);
    }
  }
}

TEST_F(FenetreRapportsReelle, SimplifiedEditionOpensOnTheSimplifiedTabWithoutTheClimate) {
  EditionCode = 6;
  TFRapports f(nullptr);
  f.show();
  EXPECT_EQ(f.Page->widget(0), f.TabSheets[ONGLET_SIMPLIFIE]);
  EXPECT_EQ(f.Page->currentWidget(), f.TabSheets[ONGLET_SIMPLIFIE]);
  EXPECT_EQ(f.Page->tabText(0).toStdString(), Msg("Rapports_Simplifie"));
  EXPECT_EQ(f.Page->widget(1), f.TabSheets[ONGLET_SYNTHESE]);
  EXPECT_EQ(f.BoutonImprimer->text().toStdString(), Msg("Rapports_Imprimer"));
  f.Page->setCurrentWidget(f.TabSheets[ONGLET_RH]);
  EXPECT_FALSE(f.BoutonExplicationClimatSocial->isVisible());
}

TEST_F(FenetreRapportsReelle, ClimateDialogShowsItsNineteenRowsForTheFirm) {
  TFRapportExplicationClimat d(nullptr);
  d.FixerEntreprise(4);
  d.show();
  const std::vector<LigneExplication> lignes = LignesExplicationClimat(4);
  ASSERT_EQ(d.GrilleVariables->rowCount(), NB_LIGNES_EXPLICATION_CLIMAT - 1);
  EXPECT_EQ(d.GrilleVariables->horizontalHeaderItem(0)->text(), QStringLiteral("Variable"));
  EXPECT_EQ(d.GrilleVariables->horizontalHeaderItem(1)->text(), QStringLiteral("Valeur"));
  for (int r = 1; r < NB_LIGNES_EXPLICATION_CLIMAT; ++r) {
    EXPECT_EQ(d.GrilleVariables->item(r - 1, 0)->text().toStdString(), lignes[r].nom);
    EXPECT_EQ(d.GrilleVariables->item(r - 1, 1)->text().toStdString(), lignes[r].valeur);
  }
}

TEST_F(FenetreRapportsReelle, TreasuryButtonOpensTheDialogOnTheFirmShown) {
  TFRapports f(nullptr);
  f.show();
  QTest::mouseClick(f.BoutonsEntreprise[6], Qt::LeftButton);
  f.Page->setCurrentWidget(f.TabSheets[ONGLET_FINANCIER]);
  ASSERT_TRUE(f.BoutonTresorerie->isVisible());

  std::string montre;
  std::string score;
  // The dialog is modal: it is read and closed once it is up.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFRapportTresorie*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    montre = d->EditResultatRealise->text().toStdString();
    score = d->EditResultatScore->text().toStdString();
    EXPECT_TRUE(d->EditTreso11->isReadOnly());
    d->BitBtn1->click();
  });
  QTest::mouseClick(f.BoutonTresorerie, Qt::LeftButton);
  const TextesTresorerie attendus = LireTresorerie(6, f.Etat().rapport);
  EXPECT_EQ(montre, attendus.resultatRealise);
  EXPECT_EQ(score, attendus.resultatScore);
  EXPECT_TRUE(score.ends_with("\u202f%"));
}

TEST_F(FenetreRapportsReelle, ClimateButtonOpensTheExplanationOfTheFirmShown) {
  TFRapports f(nullptr);
  f.show();
  QTest::mouseClick(f.BoutonsEntreprise[3], Qt::LeftButton);
  f.Page->setCurrentWidget(f.TabSheets[ONGLET_RH]);
  ASSERT_TRUE(f.BoutonExplicationClimatSocial->isVisible());

  std::string climat;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFRapportExplicationClimat*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    climat = d->GrilleVariables->item(10, 1)->text().toStdString();
    d->BitBtn1->click();
  });
  QTest::mouseClick(f.BoutonExplicationClimatSocial, Qt::LeftButton);
  EXPECT_EQ(climat, LignesExplicationClimat(3)[11].valeur);
}

TEST_F(FenetreRapportsReelle, MainWindowsReportButtonOpensTheReportsWhileItIsHidden) {
  TFMenuPrinc menu;
  menu.show();
  bool menuCache = false;
  std::string titre;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<TFRapports*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    menuCache = !menu.isVisible();
    titre = f->windowTitle().toStdString();
    f->BoutonRetour->click();
  });
  menu.ButtonRapportsClick();
  EXPECT_TRUE(menuCache);
  EXPECT_EQ(titre, Msg("Rapports_Titre"));
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(FenetreRapportsReelle, ALanguageChangeRetitlesTheOpenWindowAndItsFirm) {
  TFRapports f(nullptr);
  f.show();
  QTest::mouseClick(f.BoutonsEntreprise[1], Qt::LeftButton);
  services.catalogue.ChangerLangue("01");
  RetraduireFenetres();
  EXPECT_EQ(f.windowTitle().toStdString(), Msg("Rapports_Titre"));
  EXPECT_EQ(f.Page->tabText(f.Page->indexOf(f.TabSheets[ONGLET_RH])).toStdString(), Msg("Rapports_RH"));
  EXPECT_EQ(f.LabelEntreprise->text().toStdString(),
            Msg("Rapports_Entreprise_maj") + " 2: " + NomEntreprise[1])
      << "no blank before an English colon";
  EXPECT_EQ(f.Etat().Entreprise(), 1) << "the window stays on its firm";
  services.catalogue.ChangerLangue("00");
}

TEST_F(FenetreRapportsReelle, PreviewShowsTheFirmsReportAndItsPrintButtonPrintsSaysAndCloses) {
  NombreEntreprises = 2;
  TFRapports f(nullptr);
  f.show();
  EXPECT_TRUE(f.BoutonPreview->isVisible());
  Rapport rapport;
  const auto document = DocumentRapportEntreprise(rapport, 1, false);
  test::ImprimanteEnregistreuse imprimante;
  TFPrintPreview apercu(&f);
  PreparerApercuRapport(apercu, *document, rapport, 1, imprimante);
  EXPECT_EQ(apercu.windowTitle().toStdString(), Msg("PrintPreviewRapport_Titre"));
  EXPECT_GE(apercu.NombrePages(), 2);
  EXPECT_EQ(apercu.size(), QSize(809, 533));
  // The report's frames, 67 columns from the left margin, stay in view beside the scroll bar.
  EXPECT_GE(apercu.ScrollBox->width(), 67 * 11 + 40);
  apercu.show();
  QTest::mouseClick(apercu.BoutonImprimer, Qt::LeftButton);
  EXPECT_EQ(imprimante.debuts, 1);
  EXPECT_EQ(imprimante.fins, 1);
  EXPECT_EQ(static_cast<int>(imprimante.pages.size()), apercu.NombrePages());
  EXPECT_EQ(imprimante.GetTitre(), TitreDocumentStandard(1));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("PrintPreviewRapport_Imprimer"));
  EXPECT_EQ(apercu.result(), QDialog::Accepted);
  EXPECT_FALSE(apercu.isVisible());
}

TEST_F(FenetreRapportsReelle, PreviewThatCannotPrintStaysOpenWithoutTheSentMessage) {
  Rapport rapport;
  const auto document = DocumentRapportEntreprise(rapport, 0, false);
  test::ImprimanteEnregistreuse imprimante;
  imprimante.accepter = false;
  TFPrintPreview apercu(nullptr);
  PreparerApercuRapport(apercu, *document, rapport, 0, imprimante);
  apercu.show();
  QTest::mouseClick(apercu.BoutonImprimer, Qt::LeftButton);
  EXPECT_TRUE(apercu.isVisible());
  for (const auto& d : dialogues.demandes) EXPECT_NE(d.texte, Msg("PrintPreviewRapport_Imprimer"));
}

// Turns the wheel by `crans` notches (positive: away from the user, up) over the middle of `cible`.
static void TournerMolette(QWidget* cible, int crans) {
  const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
  QWheelEvent evenement(centre, cible->mapToGlobal(centre), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(cible, &evenement);
}

TEST_F(FenetreRapportsReelle, PreviewWheelMovesFivePixelsPerNotchAndStopsAtTheTop) {
  Rapport rapport;
  const auto document = DocumentRapportEntreprise(rapport, 0, false);
  test::ImprimanteEnregistreuse imprimante;
  TFPrintPreview apercu(nullptr);
  PreparerApercuRapport(apercu, *document, rapport, 0, imprimante);
  apercu.show();
  QScrollBar* barre = apercu.ScrollBox->verticalScrollBar();
  ASSERT_GT(barre->maximum(), 20) << "the report runs over several pages";
  EXPECT_EQ(barre->value(), 0);

  TournerMolette(apercu.ScrollBox->viewport(), 1);
  EXPECT_EQ(barre->value(), 0) << "an upward turn at the top leaves the view where it is";
  TournerMolette(apercu.ScrollBox->viewport(), -1);
  EXPECT_EQ(barre->value(), 5);
  TournerMolette(apercu.ScrollBox->viewport(), -1);
  EXPECT_EQ(barre->value(), 10);
  TournerMolette(apercu.ScrollBox->viewport(), 1);
  EXPECT_EQ(barre->value(), 5);
  TournerMolette(apercu.ScrollBox->viewport(), 1);
  EXPECT_EQ(barre->value(), 0);

  barre->setValue(barre->maximum() - 2);
  TournerMolette(apercu.ScrollBox->viewport(), -1);
  EXPECT_EQ(barre->value(), barre->maximum()) << "the scroll bar's range holds the view on the pages";
}

class ExportDepuisLesRapports : public FenetreRapportsReelle {
 protected:
  void TearDown() override {
    DefinirChoixFichierExport({});
    FenetreRapportsReelle::TearDown();
  }

  // Runs the export of the print-options dialog as it opens, with `chemin` as the file chosen;
  // returns the name the save dialog would have proposed.
  std::string Exporter(const std::string& chemin) {
    std::string propose;
    DefinirChoixFichierExport([&](const std::string& nom) {
      propose = nom;
      return chemin;
    });
    TFRapports f(nullptr);
    f.show();
    TFRapportPrint options(&f);
    options.DefinirEntrepriseCourante(0);
    f.Exporter(options);
    return propose;
  }

  std::vector<std::filesystem::path> Fichiers() const {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& entree : std::filesystem::directory_iterator(documents.Chemin()))
      fichiers.push_back(entree.path());
    return fichiers;
  }
};

TEST_F(ExportDepuisLesRapports, ACancelledChoiceWritesNothingAndSaysNothing) {
  const std::string propose = Exporter("");
  EXPECT_EQ(propose, "ExportRapports_annee_" + std::to_string(AnneeInitiale + AnneeCourante) + ".csv");
  EXPECT_TRUE(Fichiers().empty());
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(ExportDepuisLesRapports, AChosenPathGetsTheFileAndTheClosingBox) {
  const std::string chemin = documents.Chemin() + "/resultats.csv";
  Exporter(chemin);
  ASSERT_EQ(Fichiers(), std::vector<std::filesystem::path>{chemin});
  std::ifstream flux(chemin, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  // The header and one row per firm, every line ended by CR LF.
  int lignes = 0;
  for (std::size_t i = 0; (i = contenu.find("\r\n", i)) != std::string::npos; i += 2) ++lignes;
  EXPECT_EQ(lignes, 1 + NombreEntreprises);
  EXPECT_EQ(contenu.substr(contenu.size() - 4), "\",\r\n");
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_FALSE(dialogues.demandes[0].question);
  EXPECT_EQ(dialogues.demandes[0].texte, Composer(Msg("Rapports_ExportTermine"), {chemin}))
      << "the box names the file";
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Rapports_ExportTermine_Title"));
}

TEST_F(ExportDepuisLesRapports, AFolderThatCannotBeWrittenGetsTheFailureBoxInstead) {
  const std::string chemin = documents.Chemin() + "/absent/resultats.csv";
  Exporter(chemin);
  EXPECT_TRUE(Fichiers().empty());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Rapports_ExportEchec_Title"));
  EXPECT_NE(dialogues.demandes[0].texte.find(chemin), std::string::npos);
  // The cause the system gives, not a guess at a protected folder or a full disk.
  EXPECT_NE(dialogues.demandes[0].texte.find(Msg("Ecriture_DossierAbsent")), std::string::npos)
      << dialogues.demandes[0].texte;
}

// The export command on a small computed game (two firms, one year of the varied game's rules), as
// a teacher runs it: every firm in one file with the internal variables, ";" between fields and the
// regional "," in decimals. The copy under tests/data was checked by hand: the names in
// Windows-1252, the labels and their years, each firm's decided prices and budgets, sales times
// prices against the turnover, the result against the report, equal balance-sheet totals, and the
// block's weightings against the market parameters.
class ExportPartieCalculee : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    // The game's default names (products, exceptional items) in French, as a new game has them.
    DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
    test::PoserParametresPartieVariee();
    NombreEntreprises = 2;
    AnneeInitiale = 2024;
    NomEntreprise[0] = "H\u00e9lios";
    NomEntreprise[1] = "Z\u00e9phyr \u20ac";
    test::PoserDecisionsPartieVariee(5, 1);
    AnneeCourante = 1;
    CalculerAnnee();
    DefinirSeparateurDecimal(',');
  }
  void TearDown() override {
    DefinirChoixFichierExport({});
    DefinirSeparateurDecimal(std::nullopt);
    DefinirSourceTextes({});
    GameFixture::TearDown();
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
};

TEST_F(ExportPartieCalculee, FileMatchesTheCopyCheckedByHand) {
  const std::string chemin = documents.Chemin() + "/resultats";
  DefinirChoixFichierExport([&](const std::string&) { return chemin; });
  TFRapports f(nullptr);
  f.show();
  TFRapportPrint options(&f);
  options.DefinirEntrepriseCourante(0);
  options.RadioBoutonToutesLesEntreprises->setChecked(true);
  options.CBExporterDistinct->setChecked(false);
  options.CBExporterParametres->setChecked(true);
  options.EditCaractereSeparation->setText(QStringLiteral(";"));
  f.Exporter(options);

  const auto lire = [](const std::filesystem::path& p) {
    std::ifstream flux(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  };
  const std::string obtenu = lire(chemin + ".csv");
  const std::string attendu = lire(TN_TEST_DATA "/export-2-entreprises-1-annee.csv");
  ASSERT_FALSE(attendu.empty());
  if (obtenu != attendu) {
    // Left beside the test's binary for a look with a spreadsheet or a diff.
    std::ofstream("export-2-entreprises-1-annee.obtenu.csv", std::ios::binary) << obtenu;
  }
  EXPECT_EQ(obtenu, attendu);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Composer(Msg("Rapports_ExportTermine"), {chemin + ".csv"}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

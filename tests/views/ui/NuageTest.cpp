// The scatter-plot window offscreen: the firm and year buttons of the game, the panels' layout,
// the exclusive product buttons, the list-only criterion box, a window with every firm hidden, the
// read-out under the mouse, and the page printed through the real path into a PDF file.

#include "views/ui/Nuage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/AjustementEcran.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Graphique.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreNuageTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSeparateurDecimal('.');
    NombreEntreprises = 3;
    AnneeCourante = 4;
    AnneeInitiale = 2000;
    CouleurEntreprise[0] = RVB(200, 0, 0);
    CouleurEntreprise[1] = RVB(0, 150, 0);
    CouleurEntreprise[2] = RVB(0, 0, 220);
    services.AjouterMonnaieDemarrage();
    for (int e = 0; e < 3; ++e)
      for (int a = 0; a <= 4; ++a) {
        PVA[e][a] = 10.0f + e + a;
        VentesReellesA[e][a] = 100.0f * (e + 1) + a;
      }
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  std::unique_ptr<TFNuage> Ouvrir() {
    auto f = std::make_unique<TFNuage>(nullptr);
    f->show();
    return f;
  }

  static QColor Legende(const QPushButton* b) { return b->palette().color(QPalette::ButtonText); }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_F(FenetreNuageTest, OpensWithAButtonPerFirmAndEveryYearPlayedDown) {
  auto f = Ouvrir();
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) EXPECT_EQ(f->boutonEntreprise[i]->isVisible(), i < 3) << i;
  for (int a = 1; a <= NB_ENTREPRISES_MAX; ++a) {
    SCOPED_TRACE(a);
    const QToolButton* b = f->boutonAnnee[a - 1];
    EXPECT_EQ(b->isVisible(), a <= 4);
    if (a <= 4) {
      EXPECT_TRUE(b->isChecked());
      EXPECT_EQ(b->text(), QString::number(1999 + a));
    }
  }
  EXPECT_EQ(f->Panel->x(), 120);
  EXPECT_TRUE(f->Panel->isVisible());
  EXPECT_TRUE(f->SpeedButtonA->isChecked());
  EXPECT_EQ(f->BoxSelection->currentIndex(), 0);
  EXPECT_EQ(f->BoxSelection->count(), 4);
  EXPECT_FALSE(f->LPasEntreprise->isVisible());
  EXPECT_EQ(Legende(f->boutonEntreprise[2]), QColor(0, 0, 220));
  EXPECT_EQ(f->Taille(), TailleExterieureVue(LARGEUR_CLIENT_NUAGE, HAUTEUR_CLIENT_NUAGE));
}

// A firm's number in a colour too light for the button's face (green, yellow, cyan) is darkened
// until it reads, its hue kept; a dark colour is written as it is.
TEST_F(FenetreNuageTest, AFirmsNumberIsDarkenedUntilItReadsOnItsButton) {
  CouleurEntreprise[0] = RVB(255, 255, 0);
  CouleurEntreprise[1] = RVB(0, 255, 255);
  auto f = Ouvrir();
  for (int e = 0; e < 3; ++e) {
    SCOPED_TRACE(e);
    const QColor face = f->boutonEntreprise[e]->palette().color(QPalette::Button);
    const QColor texte = Legende(f->boutonEntreprise[e]);
    const Couleur c = CouleurEntreprise[e];
    EXPECT_GE(
        Contraste(RVB(texte.red(), texte.green(), texte.blue()), RVB(face.red(), face.green(), face.blue())),
        CONTRASTE_LEGENDE_BOUTON);
    if (e == 2) {
      EXPECT_EQ(texte, QColor(0, 0, 220));
    }
    // The hue kept: a channel at zero stays at zero, the others in the same proportion.
    EXPECT_EQ(texte.red() == 0, RougeDe(c) == 0);
    EXPECT_EQ(texte.green() == 0, VertDe(c) == 0);
    EXPECT_EQ(texte.blue() == 0, BleuDe(c) == 0);
  }
}

TEST_F(FenetreNuageTest, PanelsFollowTheWindowsSize) {
  NombreEntreprises = 10;
  auto f = Ouvrir();
  EXPECT_EQ(f->Panel->x(), 330);
  f->resize(300, 300);
  EXPECT_EQ(f->PanelBas->y(), f->Taille().hauteur - 84);
  EXPECT_EQ(f->BoutonRetour->x(), f->PanelBas->width() - 100);
  EXPECT_EQ(f->Panel2->width(), f->Taille().largeur - 10);
  // Ten firms' buttons and the margin leave no room for the years below 30 × 10 + 40 pixels.
  f->resize(TailleClientVue(LARGEUR_MIN_NUAGE, 300).largeur, 300);
  EXPECT_EQ(f->Taille().largeur, LARGEUR_MIN_NUAGE);
  EXPECT_FALSE(f->Panel->isVisible());
}

TEST_F(FenetreNuageTest, ProductButtonsAreExclusiveAndOneStaysDown) {
  auto f = Ouvrir();
  f->SpeedButtonA->click();
  EXPECT_TRUE(f->SpeedButtonA->isChecked());
  EXPECT_EQ(f->Etat().TableX(), &PVA);
  f->SpeedButtonB->click();
  EXPECT_FALSE(f->SpeedButtonA->isChecked());
  EXPECT_TRUE(f->SpeedButtonB->isChecked());
  EXPECT_EQ(f->Etat().TableX(), &PVB);
  EXPECT_EQ(f->Etat().TableY(), &VentesReellesB);
  f->BoxSelection->setCurrentIndex(2);
  EXPECT_EQ(f->Etat().TableX(), &QLB);
}

TEST_F(FenetreNuageTest, TypedCharactersChangeNeitherTheCriterionNorThePlot) {
  auto f = Ouvrir();
  f->BoxSelection->setCurrentIndex(1);
  QTest::keyClicks(f->BoxSelection, QStringLiteral("Ventes"));
  EXPECT_EQ(f->BoxSelection->currentIndex(), 1);
  EXPECT_EQ(f->Etat().TableX(), &PBA);
}

TEST_F(FenetreNuageTest, AYearButtonUpTakesItsYearOffThePlot) {
  auto f = Ouvrir();
  f->boutonAnnee[1]->click();
  EXPECT_FALSE(f->Etat().AnneeTracee(2));
  EXPECT_TRUE(f->Etat().AnneeTracee(3));
}

TEST_F(FenetreNuageTest, HidingEveryFirmShowsTheMessageOnAWhiteWindowAndNoReadOut) {
  auto f = Ouvrir();
  for (int i = 0; i < 3; ++i) f->boutonEntreprise[i]->click();
  EXPECT_TRUE(f->LPasEntreprise->isVisible());
  EXPECT_EQ(Legende(f->boutonEntreprise[0]), QColor(Qt::black));
  f->FormMouseDown(300, 300);
  EXPECT_FALSE(f->LectureAffichee());
  const QImage image = f->Zone->grab().toImage();
  EXPECT_EQ(image.pixelColor(400, 300), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(600, 200), QColor(Qt::white));
  // Showing a firm again brings its colour back.
  f->boutonEntreprise[2]->click();
  EXPECT_FALSE(f->LPasEntreprise->isVisible());
  EXPECT_EQ(Legende(f->boutonEntreprise[2]), QColor(0, 0, 220));
}

TEST_F(FenetreNuageTest, AMousePressShowsTheValuesUnderItUntilReleased) {
  auto f = Ouvrir();
  f->Zone->grab();
  const Nuage& n = f->Etat();
  QTest::mousePress(f->Zone, Qt::LeftButton, {}, QPoint(n.gaucheGraphe, n.hautGraphe + n.hauteurGraphe));
  ASSERT_TRUE(f->LectureAffichee());
  EXPECT_EQ(*f->LectureAffichee(), Composer(Msg("Nuage_Lecture"), {"0.0", "0.0"}));
  QTest::mouseRelease(f->Zone, Qt::LeftButton, {}, QPoint(n.gaucheGraphe, n.hautGraphe + n.hauteurGraphe));
  EXPECT_FALSE(f->LectureAffichee());
}

TEST_F(FenetreNuageTest, PaintsThePointsInTheFirmsColours) {
  auto f = Ouvrir();
  const QImage image = f->Zone->grab().toImage();
  const Nuage& n = f->Etat();
  const QColor couleurs[] = {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 220)};
  // Each firm's point of each year: its circle, where its values put it, drawn in the firm's
  // colour and in no other firm's.
  for (int e = 0; e < 3; ++e)
    for (int a = 1; a <= 4; ++a) {
      SCOPED_TRACE(::testing::Message() << "firm " << e << ", year " << a);
      const int x = static_cast<int>(n.gaucheGraphe + n.decalageX + (*n.TableX())[e][a] * n.echelleX);
      const int y =
          static_cast<int>(n.hautGraphe + n.hauteurGraphe - (n.decalageY + (*n.TableY())[e][a] * n.echelleY));
      int siennes = 0;
      int autres = 0;
      for (int dy = -RAYON_POINT_NUAGE; dy <= RAYON_POINT_NUAGE; ++dy)
        for (int dx = -RAYON_POINT_NUAGE; dx <= RAYON_POINT_NUAGE; ++dx) {
          const QColor c = image.pixelColor(x + dx, y + dy);
          for (int k = 0; k < 3; ++k)
            if (c == couleurs[k]) ++(k == e ? siennes : autres);
        }
      EXPECT_GE(siennes, 8);
      EXPECT_EQ(autres, 0);
    }
}

TEST_F(FenetreNuageTest, PrintsThePageIntoAPdfFileThroughTheRealPrinter) {
  TitreEdition = "Tarnelio Melisk";
  NomFichierPartie = "parties/Lycee";
  auto f = Ouvrir();
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("nuage.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  f->Imprimer1Click();
  Printer().DefinirChoixFichierPdf({});
  EXPECT_EQ(f->Etat().facteurX, 1);
  EXPECT_EQ(f->Etat().facteurY, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte,
            Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier.toStdString()}));

  const QString texte = test::TexteDuPdf(fichier);
  EXPECT_TRUE(texte.contains(QStringLiteral("2003"))) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("Lycee"))) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Nuage_Variable")))) << texte.toStdString();
  for (const char* annee : {"2000", "2001", "2002"})
    EXPECT_TRUE(texte.contains(QLatin1String(annee))) << annee;
}

// A reader hears the plot: each shown firm's points with their years and both values, as the
// charts' series are heard, and each firm's button by its firm rather than its number.
TEST_F(FenetreNuageTest, AReaderHearsEachPointWithItsFirmYearAndValuesAndEachButtonsFirm) {
  for (int e = 0; e < 3; ++e) NomEntreprise[e] = std::string("Firme ") + static_cast<char>('A' + e);
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    auto f = Ouvrir();
    f->BasculerEntreprise(2);  // firm 2 hidden
    f->Zone->grab();
    QAccessibleInterface* zone = QAccessible::queryAccessibleInterface(f->Zone);
    std::vector<std::string> lignes;
    for (int k = 0; k < zone->childCount(); ++k)
      if (zone->child(k)->object() == nullptr)
        lignes.push_back(zone->child(k)->text(QAccessible::Name).toStdString());
    EXPECT_EQ(lignes, f->Etat().LectureNuage());
    ASSERT_EQ(lignes.size(), 2u + 2u) << "criterion, axes, the two firms shown";
    EXPECT_NE(lignes[1].find(Nuage::LegendeY()), std::string::npos);
    for (const auto& [ligne, e] : {std::pair{lignes[2], 0}, std::pair{lignes[3], 2}}) {
      EXPECT_NE(ligne.find(NomEntreprise[e]), std::string::npos) << ligne;
      for (int a = 1; a <= AnneeCourante; ++a) {
        EXPECT_NE(ligne.find(std::to_string(AnneeCalendaire(a))), std::string::npos) << ligne;
        EXPECT_NE(ligne.find(TexteValeurGraphique(VentesReellesA[e][a])), std::string::npos) << ligne;
      }
    }
    for (int e = 0; e < 3; ++e) {
      const QString nom =
          QAccessible::queryAccessibleInterface(f->boutonEntreprise[static_cast<std::size_t>(e)])
              ->text(QAccessible::Name);
      EXPECT_TRUE(nom.contains(QString::fromStdString(NomEntreprise[e]))) << nom.toStdString();
    }
  }
  QAccessible::setActive(false);
}

// Whatever the font (this test runs again at 144 dots per inch), in French and in English, for
// three and ten firms of a played game: the window fits a 1366 x 768 screen's work area, its
// captions stand whole in their controls, and every text of the plot, drawn as the window draws
// it in the window's font, stands between the panels and within the window.
TEST_F(FenetreNuageTest, EveryCaptionAndEveryTextOfThePlotIsWholeAndTheWindowFitsALowScreen) {
  const QRect zone(0, 0, 1366, 768 - 40);
  for (const int firmes : {3, 10})
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(::testing::Message() << firmes << " firms, language " << langue);
      NombreEntreprises = firmes;
      test::JouerPartieVariee(5, 3);
      NombreEntreprises = firmes;
      services.catalogue.ChangerLangue(langue);
      auto f = Ouvrir();
      AjusterALaZone(f.get(), zone);
      EXPECT_LE(f->height(), PlaceDansZone(zone).height());
      EXPECT_LE(f->width(), PlaceDansZone(zone).width());
      for (QWidget* w : f->Zone->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f.get())) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        // The band of the buttons runs past the window's foot, as drawn; its buttons do not.
        if (w != f->PanelBas) {
          EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
        }
        EXPECT_TRUE(f->Zone->rect().contains(QRect(w->mapTo(f->Zone, QPoint(0, 0)), w->size())) ||
                    w == f->PanelBas);
        if (auto* l = qobject_cast<QLabel*>(w)) {
          EXPECT_GE(l->width(), l->sizeHint().width());
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
          EXPECT_EQ(LargeurPourLegende(b), b->width()) << b->text().toStdString();
        }
        if (auto* b = qobject_cast<QToolButton*>(w)) {
          EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 4) << b->text().toStdString();
        }
      }
      // Measured in the window's font at the window's resolution, as its paint measures.
      QImage fond(8, 8, QImage::Format_RGB32);
      const int pointsParMetre = qRound(f->logicalDpiY() / 0.0254);
      fond.setDotsPerMeterX(pointsParMetre);
      fond.setDotsPerMeterY(pointsParMetre);
      QPainter peintre(&fond);
      CanvasQt mesure(peintre);
      test::CanvasEnregistreur c;
      c.mesure = &mesure;
      c.police = Police{"MS Sans Serif", 8, STYLE_AUCUN, COULEUR_NOIR, 0};
      mesure.police = c.police;
      f->Etat().DessinerNuage(c, f->Taille());
      const std::vector<test::Trace> textes = c.DeType(test::Trace::Type::Texte);
      ASSERT_FALSE(textes.empty());
      for (const test::Trace& t : textes) {
        SCOPED_TRACE(::testing::Message() << "\"" << t.texte << "\" at " << t.rect.gauche << ","
                                          << t.rect.haut << ".." << t.rect.droite << "," << t.rect.bas);
        EXPECT_GE(t.rect.gauche, 0);
        EXPECT_LE(t.rect.droite, f->Zone->width());
        EXPECT_GT(t.rect.haut, f->Panel2->geometry().bottom());
        EXPECT_LE(t.rect.bas, f->PanelBas->y());
      }
    }
  services.catalogue.ChangerLangue("00");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

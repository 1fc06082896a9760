// The chart window offscreen: its first showing, the first-year box at the first year, the
// average-only option, the pie's year list, the top bar at a narrow width, the legend position
// carried from one window to the next, the read-out, and a computed game charted and printed
// through the real path.

#include "views/ui/Graphique.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Indice.h"
#include "views/TailleVue.h"
#include "views/ui/PrintPreviewGraphique.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreGraphiqueTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    DefinirDialogues(&dialogues);
    NombreEntreprises = 4;
    AnneeCourante = 3;
    AnneeInitiale = 2000;
    PositionLegende = LEGENDE_BAS;
  }
  void TearDown() override {
    DefinirDialogues(nullptr);
    PositionLegende = LEGENDE_BAS;
    GameFixture::TearDown();
  }
  std::unique_ptr<TFGraphique> Ouvrir() {
    auto f = std::make_unique<TFGraphique>(nullptr);
    f->show();
    return f;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_F(FenetreGraphiqueTest, OpeningAsksForAFirmWithCurvesOfTheTurnover) {
  auto f = Ouvrir();
  EXPECT_TRUE(f->Etat().AucuneSerie());
  EXPECT_EQ(f->Etat().tableCourante, &CA);
  EXPECT_TRUE(f->ButtonGraph->isChecked());
  EXPECT_EQ(f->BoxCritere->count(), 5);
  EXPECT_EQ(f->BoxSelection->count(), 20);
  EXPECT_EQ(f->CBDepuis->count(), 2);
  EXPECT_EQ(f->CBDepuis->currentIndex(), 0);
  EXPECT_TRUE(f->boutonEntreprise[4]->isVisible());
  EXPECT_FALSE(f->boutonEntreprise[5]->isVisible());
  EXPECT_EQ(f->Image().width(), f->LargeurFenetre());
  f->FormMouseDown(300, 300);
  EXPECT_EQ(f->Lecture(), "") << "no chart drawn yet";
}

// Every firm's number reads on its button whatever colour the firm was given, near-white, grey or
// yellow: darkened, its hue kept, to the contrast of a small caption; a selected firm's too.
TEST_F(FenetreGraphiqueTest, EveryFirmsNumberReadsOnItsButtonWhateverItsColour) {
  NombreEntreprises = 10;
  const Couleur couleurs[10] = {
      RVB(250, 250, 245), RVB(48, 48, 48),    RVB(255, 255, 224), RVB(128, 128, 128), RVB(255, 255, 0),
      RVB(211, 211, 211), RVB(255, 255, 200), COULEUR_NOIR,       RVB(240, 240, 240), RVB(0, 255, 255)};
  for (int e = 0; e < 10; ++e) CouleurEntreprise[e] = couleurs[e];
  auto f = Ouvrir();
  f->boutonEntreprise[3]->click();
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const QPalette p = f->boutonEntreprise[k]->palette();
    const QColor face = p.color(QPalette::Button);
    const QColor texte = p.color(QPalette::ButtonText);
    EXPECT_GE(
        Contraste(RVB(texte.red(), texte.green(), texte.blue()), RVB(face.red(), face.green(), face.blue())),
        CONTRASTE_LEGENDE_BOUTON);
  }
}

TEST_F(FenetreGraphiqueTest, AtTheFirstYearTheFirstYearBoxHoldsOneUnselectedYearHidden) {
  AnneeCourante = 1;
  auto f = Ouvrir();
  ASSERT_EQ(f->CBDepuis->count(), 1);
  EXPECT_EQ(f->CBDepuis->itemText(0), QStringLiteral("2000"));
  EXPECT_EQ(f->CBDepuis->currentIndex(), -1);
  EXPECT_FALSE(f->CBDepuis->isVisible());
  EXPECT_FALSE(f->LabelDepuis->isVisible());
}

TEST_F(FenetreGraphiqueTest, AverageOnlyClearsTheFirmsAtAChangeOfVariable) {
  auto f = Ouvrir();
  f->BoutonUpClick();
  f->menuAffichageMoyenneSeule->trigger();
  EXPECT_EQ(f->Etat().NombreChoisies(), 4) << "nothing changes until the variable does";
  f->BoxSelection->setCurrentIndex(3);
  EXPECT_EQ(f->Etat().NombreChoisies(), 0);
  EXPECT_TRUE(f->BouttonMoyenne->isChecked());
}

TEST_F(FenetreGraphiqueTest, ThePieButtonRefillsTheYearsAndSelectsTheLast) {
  auto f = Ouvrir();
  f->ButtonCamembert->click();
  f->Liste->setCurrentRow(0);
  f->ButtonCamembert->click();
  ASSERT_EQ(f->Liste->count(), 3);
  EXPECT_EQ(f->Liste->currentRow(), 2);
  EXPECT_EQ(f->Liste->item(2)->text(), QStringLiteral("2002"));
  EXPECT_FALSE(f->BouttonSomme->isVisible());
  EXPECT_FALSE(f->CBDepuis->isVisible());
  f->ButtonBar->click();
  EXPECT_TRUE(f->BouttonSomme->isVisible());
  EXPECT_FALSE(f->BouttonMoyenne->isVisible());
  EXPECT_FALSE(f->Liste->isVisible());
}

// The speed buttons' pictures are the same icons at every opening: an icon made anew each time had
// its pictures kept again by the program's picture cache, which grew with each window opened.
TEST_F(FenetreGraphiqueTest, EachOpeningShowsTheSameIcons) {
  const auto premiere = Ouvrir();
  const auto seconde = Ouvrir();
  for (const auto bouton : {&TFGraphique::ButtonGraph, &TFGraphique::ButtonBar, &TFGraphique::ButtonCamembert,
                            &TFGraphique::BouttonSomme, &TFGraphique::BouttonMoyenne}) {
    EXPECT_FALSE((*premiere.*bouton)->icon().isNull());
    EXPECT_EQ((*premiere.*bouton)->icon().cacheKey(), (*seconde.*bouton)->icon().cacheKey());
  }
}

// The least size keeps every firm's button; a window manager that gives the window less still
// sees the bar on their right hide rather than stand over them.
TEST_F(FenetreGraphiqueTest, TheTopBarHidesWhenTheWindowIsTooNarrow) {
  NombreEntreprises = 10;
  auto f = Ouvrir();
  f->setMinimumSize(0, 0);
  const int largeurClient = TailleClientVue(30 * 10 + 138, 400).largeur;
  f->resize(largeurClient, f->height());
  EXPECT_FALSE(f->Panel->isVisible());
  f->resize(largeurClient + 1, f->height());
  EXPECT_TRUE(f->Panel->isVisible());
  EXPECT_EQ(f->Panel->width(), 1);
}

TEST_F(FenetreGraphiqueTest, TheLegendPositionGoesOnIntoTheNextWindow) {
  {
    auto f = Ouvrir();
    f->LegendeDroite->trigger();
    EXPECT_EQ(PositionLegende, LEGENDE_DROITE);
  }
  auto g = Ouvrir();
  EXPECT_TRUE(g->LegendeBas->isChecked());
  EXPECT_EQ(PositionLegende, LEGENDE_DROITE);
}

// Whatever the font's size (this test runs again at 144 dots per inch), each list's caption stands
// with its letters over the list, and the chart starts under the panel that holds them.
TEST_F(FenetreGraphiqueTest, EachListsCaptionStandsOverItsListAndTheChartUnderTheirPanel) {
  auto f = Ouvrir();
  for (const auto& [legende, liste] : {std::pair<QLabel*, QComboBox*>{f->Label1, f->BoxCritere},
                                       std::pair<QLabel*, QComboBox*>{f->Label2, f->BoxSelection},
                                       std::pair<QLabel*, QComboBox*>{f->LabelDepuis, f->CBDepuis}}) {
    SCOPED_TRACE(legende->objectName().toStdString());
    EXPECT_LE(legende->y() + QFontMetrics(legende->font()).ascent() + 2, liste->y());
    EXPECT_LE(liste->geometry().bottom(), f->Panel2->height());
  }
  EXPECT_EQ(f->Etat().basPanneaux, f->Panel2->geometry().bottom() + 1);
}

// The texts drawn inside `cadre`, a legend's frame.
std::vector<test::Trace> TextesDans(const test::CanvasEnregistreur& c, const Rect& cadre) {
  std::vector<test::Trace> textes;
  for (const test::Trace& t : c.DeType(test::Trace::Type::Texte))
    if (t.points[0].x >= cadre.gauche && t.points[0].x < cadre.droite && t.points[0].y >= cadre.haut &&
        t.points[0].y < cadre.bas)
      textes.push_back(t);
  return textes;
}

// Every value of the chart's series (each firm's and the sum's, each year) written once as a text
// right of the value axis, and every text of the chart (values, graduations, unit, years, names
// and legend) within the room the window shows between its panels, none over another. A value's
// white copy under it, its outline over the grid, is no text of its own.
void VerifierValeurs(TFGraphique& f, const test::CanvasEnregistreur& c) {
  const Graphique& g = f.Etat();
  std::vector<std::string> attendues;
  for (int a = g.Depuis() + 1; a <= AnneeCourante; ++a) {
    for (int e = 0; e < NombreEntreprises; ++e)
      if (g.entrepriseSelectionnee[Indice(e + 1)])
        attendues.push_back(TexteValeurGraphique(g.SerieEntreprise(e)[Indice(a)]));
    if (g.somme) attendues.push_back(TexteValeurGraphique(g.SerieSomme()[Indice(a)]));
  }
  const std::set<std::string> textesValeurs(attendues.begin(), attendues.end());
  const int axe = g.gaucheGraphe + g.decalageX;
  std::vector<test::Trace> textes;
  std::vector<std::string> ecrites;
  for (const test::Trace& t : c.DeType(test::Trace::Type::Texte)) {
    if (t.police.couleur == COULEUR_BLANC) continue;
    textes.push_back(t);
    if (t.rect.gauche > axe && textesValeurs.contains(t.texte)) ecrites.push_back(t.texte);
  }
  std::sort(attendues.begin(), attendues.end());
  std::sort(ecrites.begin(), ecrites.end());
  EXPECT_EQ(ecrites, attendues) << "every value written once";
  for (const test::Trace& t : textes) {
    SCOPED_TRACE(::testing::Message() << "\"" << t.texte << "\" at " << t.rect.gauche << "," << t.rect.haut
                                      << ".." << t.rect.droite << "," << t.rect.bas);
    EXPECT_GE(t.rect.gauche, 0);
    EXPECT_LE(t.rect.droite, f.Zone->width());
    EXPECT_GT(t.rect.haut, f.Panel2->geometry().bottom());
    EXPECT_LE(t.rect.bas, f.PanelBas->y());
    for (const test::Trace& u : textes)
      if (&t < &u) {
        EXPECT_FALSE(t.rect.gauche < u.rect.droite && u.rect.gauche < t.rect.droite &&
                     t.rect.haut < u.rect.bas && u.rect.haut < t.rect.bas)
            << "over \"" << u.texte << "\" at " << u.rect.gauche << "," << u.rect.haut;
      }
  }
}

// Ten firms of long names charted with their sum, of a played game's figures and then of close
// ones (their points together, their values a line each beside them), in French and in English, at the
// window's least size and at a 1366 x 768 screen's, the legend at the right or under the plot, as curves,
// bars and a pie: every widget shown stands whole within the window and within its panel, none over another,
// the pie's years between the panels; the legend's names stand within its frame, none over another; the pie's
// labels between the panels, short of its years; the curves and the bars write every value once, no text over
// another (VerifierValeurs). This test runs again at 144 dots per inch.
TEST_F(FenetreGraphiqueTest, TenLongNamesShowEveryWidgetWholeAndTheLegendWithinItsFrame) {
  test::JouerPartieVariee(3, 4);
  const std::string noms[] = {"Compagnie generale des papeteries et imprimeries reunies du Sud-Ouest ",
                              "Consolidated Paper Merchants and Stationers of Greater London Ltd "};
  for (int f = 0; f < 10; ++f) NomEntreprise[f] = noms[f % 2] + std::to_string(f + 1);
  QImage fond(8, 8, QImage::Format_RGB32);
  QPainter peintre(&fond);
  CanvasQt mesure(peintre);
  for (const bool proches : {false, true})
    for (const char* langue : {"00", "01"})
      for (const int position : {LEGENDE_BAS, LEGENDE_DROITE})
        for (const bool moindre : {true, false})
          for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES, GRAPHIQUE_CAMEMBERT}) {
            for (int e = 0; e < 10 && proches; ++e)
              for (int a = 1; a <= AnneeCourante; ++a) CA[e][a] = 120000.0f + 3000.0f * e + 2000.0f * a;
            SCOPED_TRACE(::testing::Message()
                         << (proches ? "close values, " : "the game's values, ") << "language " << langue
                         << ", legend " << position << (moindre ? ", least size" : ", 1366 x 768")
                         << ", kind " << type);
            services.catalogue.ChangerLangue(langue);
            PositionLegende = position;
            auto f = Ouvrir();
            if (moindre)
              f->resize(f->minimumSize());
            else
              f->resize(1366 - 2 * 4, 768 - 30 - 4);
            f->BoutonUpClick();
            f->BouttonSomme->click();
            (type == GRAPHIQUE_COURBES  ? f->ButtonGraph
             : type == GRAPHIQUE_BARRES ? f->ButtonBar
                                        : f->ButtonCamembert)
                ->click();
            QApplication::processEvents();
            ASSERT_LE(f->minimumWidth(), 1366 - 2 * 4);
            ASSERT_LE(f->minimumHeight(), 768 - 30 - 4);
            // Every widget shown whole within its parent; none over another in a panel, nor over a
            // panel in the window.
            for (QWidget* parent : {static_cast<QWidget*>(f->Zone), static_cast<QWidget*>(f->Panel2),
                                    static_cast<QWidget*>(f->PanelBas)}) {
              std::vector<QWidget*> enfants;
              for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible()) enfants.push_back(w);
              for (QWidget* w : enfants) {
                SCOPED_TRACE(w->objectName().toStdString());
                EXPECT_TRUE(parent->rect().contains(w->geometry()));
                if (auto* l = qobject_cast<QLabel*>(w)) {
                  EXPECT_GE(l->width(), l->sizeHint().width());
                }
                if (auto* b = qobject_cast<QPushButton*>(w); b != nullptr && parent == f->PanelBas) {
                  EXPECT_GE(b->width(), b->sizeHint().width());
                  EXPECT_GE(b->height(), QFontMetrics(b->font()).height() + 4);
                }
                for (QWidget* autre : enfants) {
                  // A caption's box reaches into its list's top, its letters over it (see above).
                  const auto legende = [](const QWidget* a, const QWidget* b) {
                    const auto* l = qobject_cast<const QLabel*>(a);
                    return l != nullptr && l->buddy() == b;
                  };
                  if (autre != w && !legende(w, autre) && !legende(autre, w) &&
                      (parent != f->Zone || autre == f->Panel2 || autre == f->PanelBas)) {
                    EXPECT_FALSE(w->geometry().intersects(autre->geometry()))
                        << autre->objectName().toStdString();
                  }
                }
              }
            }
            EXPECT_TRUE(f->Zone->rect().contains(f->Panel2->geometry()));
            EXPECT_TRUE(f->Zone->rect().contains(f->PanelBas->geometry()));
            if (f->Liste->isVisible()) {
              EXPECT_GT(f->Lannee->geometry().top(), f->Panel2->geometry().bottom());
              EXPECT_LT(f->Liste->geometry().bottom(), f->PanelBas->geometry().top());
            }
            // The chart drawn as the window draws it, measured in the window's fonts.
            test::CanvasEnregistreur c;
            c.mesure = &mesure;
            f->Etat().Peindre(c);
            const Graphique& g = f->Etat();
            if (type == GRAPHIQUE_CAMEMBERT) {
              // The pie's labels between the panels, left of the years' list.
              for (const test::Trace& t : c.DeType(test::Trace::Type::Texte)) {
                SCOPED_TRACE(t.texte);
                EXPECT_LE(t.rect.droite, f->Liste->x());
                EXPECT_GT(t.rect.haut, f->Panel2->geometry().bottom());
                EXPECT_LE(t.rect.bas, f->PanelBas->y());
              }
              continue;
            }
            std::optional<Rect> cadre;
            for (const test::Trace& t : c.DeType(test::Trace::Type::Rectangle))
              if (t.rect.droite - t.rect.gauche == g.largeurLegende &&
                  t.rect.bas - t.rect.haut == g.hauteurLegende + 4)
                cadre = t.rect;
            ASSERT_TRUE(cadre.has_value());
            EXPECT_LE(cadre->droite, f->Zone->width());
            EXPECT_LT(cadre->bas, f->PanelBas->y());
            const std::vector<test::Trace> textes = TextesDans(c, *cadre);
            EXPECT_EQ(textes.size(), 11u);
            for (const test::Trace& t : textes) {
              SCOPED_TRACE(t.texte);
              EXPECT_LE(t.rect.droite, cadre->droite);
              EXPECT_LE(t.rect.bas, cadre->bas);
              for (const test::Trace& u : textes)
                if (&t != &u) {
                  EXPECT_FALSE(t.rect.gauche < u.rect.droite && u.rect.gauche < t.rect.droite &&
                               t.rect.haut < u.rect.bas && u.rect.haut < t.rect.bas)
                      << u.texte;
                }
            }
            VerifierValeurs(*f, c);
          }
  services.catalogue.ChangerLangue("00");
}

class GraphiquePartieTest : public FenetreGraphiqueTest {
 protected:
  void SetUp() override {
    FenetreGraphiqueTest::SetUp();
    test::JouerPartieVariee(3, 4);
    DefinirSeparateurDecimal('.');
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    FenetreGraphiqueTest::TearDown();
  }
};

TEST_F(GraphiquePartieTest, AFirmClickedDrawsItsCurveAndOneCircleAYear) {
  auto f = Ouvrir();
  f->boutonEntreprise[2]->click();
  test::CanvasEnregistreur c;
  f->Etat().Peindre(c);
  // In the colour and the mark the chart draws the firm in.
  const TraceFirme look = f->Etat().Trace(1);
  int segments = 0;
  int cercles = 0;
  for (const test::Trace& t : c.DeType(test::Trace::Type::Ligne))
    segments += t.stylo.couleur == look.couleur && t.stylo.epaisseur == 2 ? 1 : 0;
  for (const test::Trace& t : c.traces)
    cercles += (t.type == test::Trace::Type::Ellipse || t.type == test::Trace::Type::Polygone) &&
                       t.stylo.couleur == look.couleur
                   ? 1
                   : 0;
  EXPECT_EQ(segments, 4 - 1 + 1) << "three segments and the legend's swatch";
  EXPECT_EQ(cercles, 4 + 1) << "one a year and the legend's";
  const int x = f->Etat().gaucheGraphe + static_cast<int>(f->Etat().echelleX);
  f->FormMouseDown(x, f->Etat().hautGraphe);
  EXPECT_EQ(f->Lecture().substr(0, 6), "2027, ");
  f->FormMouseUp();
  EXPECT_EQ(f->Lecture(), "");
}

// A screen reader is given what the chart shows, beside the controls over it: the prompt while no
// firm is chosen; then the variable and its years, and each series chosen (a firm, the sum) with its
// value at each year as the chart labels it; a pie's year and each firm's value.
TEST_F(GraphiquePartieTest, AScreenReaderReadsThePromptThenEachSeriesWithItsYearsAndValues) {
  (void)LecteurEcranActif();  // told of the reader's start
  QAccessible::setActive(true);
  auto f = Ouvrir();
  const auto lues = [&] {
    QApplication::processEvents();
    f->Zone->grab();
    std::vector<std::string> lignes;
    QAccessibleInterface* zone = QAccessible::queryAccessibleInterface(f->Zone);
    for (int k = 0; zone != nullptr && k < zone->childCount(); ++k)
      if (zone->child(k)->object() == nullptr)
        lignes.push_back(zone->child(k)->text(QAccessible::Name).toStdString());
    return lignes;
  };
  EXPECT_EQ(lues(), std::vector<std::string>{Msg("Graphique_PasEntreprise")});
  QAccessibleInterface* zone = QAccessible::queryAccessibleInterface(f->Zone);
  EXPECT_GE(zone->indexOfChild(QAccessible::queryAccessibleInterface(f->BoutonUp)), 0)
      << "the controls over the chart stay in reach";

  f->boutonEntreprise[2]->click();
  f->BouttonSomme->click();
  std::vector<std::string> lignes = lues();
  EXPECT_EQ(lignes, f->Etat().Lecture());
  ASSERT_EQ(lignes.size(), 4u) << "the axes, the unit, the firm, the sum";
  EXPECT_NE(lignes[0].find(std::to_string(AnneeCalendaire(1))), std::string::npos) << lignes[0];
  EXPECT_NE(lignes[0].find(std::to_string(AnneeCalendaire(AnneeCourante))), std::string::npos) << lignes[0];
  EXPECT_EQ(lignes[1], f->Etat().Unite());
  EXPECT_NE(lignes[2].find(NomEntreprise[1]), std::string::npos) << lignes[2];
  EXPECT_NE(lignes[3].find(Msg("Graphique_Somme")), std::string::npos) << lignes[3];
  const auto firme = f->Etat().SerieEntreprise(1);
  const auto somme = f->Etat().SerieSomme();
  for (int a = 1; a <= AnneeCourante; ++a) {
    SCOPED_TRACE(a);
    EXPECT_NE(
        lignes[2].find(Composer(Msg("Graphique_LectureValeur"), {std::to_string(AnneeCalendaire(a)),
                                                                 TexteValeurGraphique(firme[Indice(a)])})),
        std::string::npos)
        << lignes[2];
    EXPECT_NE(lignes[3].find(TexteValeurGraphique(somme[Indice(a)])), std::string::npos) << lignes[3];
  }

  f->ButtonCamembert->click();
  lignes = lues();
  ASSERT_EQ(lignes.size(), 3u) << "the pie's year, the unit, the firm";
  EXPECT_NE(lignes[0].find(std::to_string(AnneeCalendaire(f->Etat().AnneeMontree()))), std::string::npos)
      << lignes[0];
  EXPECT_NE(lignes[2].find(TexteValeurGraphique(firme[Indice(f->Etat().AnneeMontree())])), std::string::npos)
      << lignes[2];
  QAccessible::setActive(false);
}

TEST_F(GraphiquePartieTest, ThePreviewDrawsTheChartOfTheKindShownAndTheWindowComesBack) {
  auto f = Ouvrir();
  f->BoutonUpClick();
  f->ButtonBar->click();
  const int hautEcran = f->Etat().hautGraphe;
  {
    TFPrintPreviewGraphique apercu(f.get());
    apercu.FormShow();
    EXPECT_EQ(apercu.Preview->height(), f->HauteurFenetre() + 80);
    test::CanvasEnregistreur c;
    apercu.PreviewPaint(c);
    // The plot starts under the room of the axis's arrow and of the unit beside it: nothing is cut
    // at the preview's top.
    ASSERT_FALSE(f->Etat().Unite().empty());
    EXPECT_EQ(f->Etat().hautGraphe, 10 + f->Etat().HauteurAuDessus(c));
    for (const test::Trace& t : c.traces) {
      SCOPED_TRACE(t.texte);
      for (const Point& p : t.points) EXPECT_GE(p.y, 0);
    }
    EXPECT_FALSE(c.DeType(test::Trace::Type::Cadre).empty()) << "the bars";
  }
  f->FormPaint();
  EXPECT_EQ(f->Etat().hautGraphe, hautEcran);
}

TEST_F(GraphiquePartieTest, ABarChartPrintsToPdfWithItsHeaderLinesAndYears) {
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("graphique.pdf")).toStdString();
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  auto f = Ouvrir();
  f->BoutonUpClick();
  f->BouttonSomme->click();
  f->ButtonBar->click();
  f->Imprimer1Click();
  Printer().DefinirChoixFichierPdf({});
  EXPECT_EQ(f->Etat().facteurX, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier}));
  const QString texte = test::TexteDuPdf(QString::fromStdString(fichier));
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Graphique_GraphiquePourDecembre"))));
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Graphique_NatureDeLaVariable") + " : " +
                                                    f->BoxCritere->currentText().toStdString())));
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Graphique_dec") + " 2027")));
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Graphique_Somme"))));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

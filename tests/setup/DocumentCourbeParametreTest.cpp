// The curve editor's printed page: one landscape page scaled from the window, through the one
// print path; on the recording printer for positions and the job's course, and into a PDF file.

#include "setup/DocumentCourbeParametre.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/DateCourte.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "setup/BoutonsCourbes.h"
#include "setup/EditionCourbe.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr int kLargeur = 764;
constexpr int kHauteur = 539;

class DocumentCourbeParametreTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    NombreAnnees = 5;
    AnneeInitiale = 2021;
    NomFichierPartie = "C:\\Parties\\Terminale B.STN";
    LogoEntete = "LOGO_ENTETE_TARNELIO";
    NomProduitA = "Vélo";
    NomProduitB = "Trottinette";
    NomProduitC = "Roller";
    for (int a = 0; a < 11; ++a) Demande[0][a] = Demande[1][a] = Demande[2][a] = 10.0f * a;
    ConfigurerCourbe(BoutonCourbe::Demande, edition, {"1000", nullptr});
    edition.Afficher();
  }

  EditionCourbe edition{[] {}};
  test::FauxDialogues dialogues;
};

TEST_F(DocumentCourbeParametreTest, PrintsOneLandscapePageScaledFromTheWindow) {
  test::ImprimanteEnregistreuse imprimante;
  AnneeCourante = 2;
  edition.Afficher();  // locked: the title carries its mark on paper too
  ASSERT_TRUE(ImprimerCourbe(edition, kLargeur, kHauteur, imprimante, dialogues));
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Paysage) << "the printer stays in landscape";
  EXPECT_EQ(imprimante.GetTitre(), NomPartie() + " - " + edition.legende);
  ASSERT_EQ(imprimante.pages.size(), 1u);
  EXPECT_EQ(imprimante.fins, 1);
  const test::CanvasEnregistreur& page = imprimante.pages[0];
  const int ux = imprimante.LargeurPage() / kLargeur;
  const int uy = imprimante.HauteurPage() / kHauteur;
  ASSERT_GT(ux, 1);
  // The header every printout has, in columns of a 64th of the page and lines of ten window pixels:
  // the edition, the game and the day, the curve's name as the title on line 5.
  const int colonne = imprimante.LargeurPage() / 64;
  const test::Trace* titre = page.Texte(TitreEdition);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{7 * colonne, 0}));
  EXPECT_NE(page.Texte(Msg("Synthese_NomDeLaPartie") + "Terminale B.STN " + Msg("Synthese_du") + " " +
                       DateCourteDuJour()),
            nullptr);
  EXPECT_EQ(page.Texte(edition.legende)->points[0].y, 50 * uy);
  EXPECT_NE(page.Texte("(* 1000 * nombre d'entreprises) " + Msg("CourbeParametre_nonModifiable")), nullptr);
  EXPECT_NE(page.Texte("Roller"), nullptr);
  const std::vector<test::Trace> images = page.DeType(test::Trace::Type::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].rect, (Rect{0, 0, 13 * colonne / 2, 40 * uy}));
  // The chart with the window's margins, scaled.
  EXPECT_EQ(edition.courbe.largeur, kLargeur - 120);
  EXPECT_EQ(edition.courbe.hauteur, kHauteur - 208);
  EXPECT_EQ(page.DeType(test::Trace::Type::Ellipse)[0].rect.gauche,
            edition.courbe.zonesPoints[0][1].gauche * ux);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("CourbeParametre_EnvoyeImprimante"));
}

TEST_F(DocumentCourbeParametreTest, AFailedJobIsEndedTheOrientationRestoredAndTheAnimatorTold) {
  struct Cas {
    const char* nom;
    bool accepter;
    bool echecFin;
  };
  for (const Cas& cas : {Cas{"declined", false, false}, Cas{"device failure", true, true}}) {
    SCOPED_TRACE(cas.nom);
    test::ImprimanteEnregistreuse imprimante;
    imprimante.accepter = cas.accepter;
    imprimante.echecFin = cas.echecFin;
    dialogues.demandes.clear();
    EXPECT_FALSE(ImprimerCourbe(edition, kLargeur, kHauteur, imprimante, dialogues));
    EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
    EXPECT_FALSE(imprimante.Imprime()) << "the job is never left open";
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg("CourbeParametre_EchecImpression"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
  }
}

TEST_F(DocumentCourbeParametreTest, ALandscapePdfPageHoldsTheTitleAndTheCurveNames) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("courbe.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().SetOrientation(OrientationPage::Portrait);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerCourbe(edition, kLargeur, kHauteur, Printer(), dialogues);
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);
  EXPECT_GT(Printer().LargeurPage(), Printer().HauteurPage()) << "landscape";
  const QString texte = test::TexteDuPdf(fichier);
  for (const char* attendu : {"Tarnelio", "Demande théorique du marché par produit", "Vélo", "Trottinette",
                              "Roller", "2021", "2025", "nombre d'entreprises"}) {
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << " in " << texte.toStdString();
  }
  Printer().SetOrientation(OrientationPage::Portrait);
}

// Every set of curves as its page prints it and as the window shows it, in the program's real type:
// each value and name clear of the curves, the axes and their ticks, the circles, the other texts
// and the title line over the chart.
TEST_F(DocumentCourbeParametreTest, ValuesAndNamesStandClearOfEverythingElseOnPaperAndOnScreen) {
  QImage page(8, 8, QImage::Format_RGB32);
  QPainter peintrePage(&page);
  CanvasQt mesurePage(peintrePage, UNITES_PAGE_PAR_POUCE);
  QImage ecran(8, 8, QImage::Format_RGB32);
  QPainter peintreEcran(&ecran);
  CanvasQt mesureEcran(peintreEcran);
  for (BoutonCourbe bouton : BOUTONS_COURBES) {
    SCOPED_TRACE(static_cast<int>(bouton));
    EditionCourbe courbes{[] {}};
    ConfigurerCourbe(bouton, courbes, {"1000", nullptr});
    courbes.Afficher();
    test::ImprimanteEnregistreuse imprimante;
    imprimante.mesure = &mesurePage;
    ASSERT_TRUE(ImprimerCourbe(courbes, kLargeur, kHauteur, imprimante, dialogues));
    ASSERT_EQ(imprimante.pages.size(), 1u);
    test::CanvasEnregistreur fenetre;
    fenetre.mesure = &mesureEcran;
    courbes.DessinerCourbe(fenetre, 1, 1, kLargeur, kHauteur);
    for (const auto& [surface, canvas] :
         {std::pair{"paper", &imprimante.pages[0]}, std::pair{"screen", &fenetre}}) {
      const std::vector<std::string> fautes = canvas->TextesSurTraits(true, true);
      EXPECT_TRUE(fautes.empty()) << surface << ": " << fautes.size()
                                  << " texts touch something, the first: " << fautes.front();
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The detail of one ranking criterion: the grid's cells, the points of each firm's series, the ranks
// by mean score with their ties, the complemented criteria's values, the window's layout and the
// printed page.

#include "views/TableauCritere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "reports/ExplicationTresorerie.h"
#include "reports/Rapport.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/JeuxCouleursTest.h"
#include "tests/views/NumerosCriteres.h"
#include "views/TailleVue.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::kCA;
constexpr int kStocks = 15;  // criterion numbers of the catalogue
constexpr int kAutonomie = 13;
constexpr int kHauteurFenetre = 571;  // the detail window's outer height

class TableauCritereTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    AnneeInitiale = 2017;
    services.AjouterMonnaieDemarrage();
  }

  // Slot k holds criterion `numero`; the scores of its years are given directly, firm by firm.
  Classements Avec(int k, int numero, int n, const std::vector<std::vector<float>>& scores) {
    Classements c;
    c.CritereSlot[k] = c.catalogue.EntreeVariable[numero];
    c.nombreAnnees = n;
    const int a0 = AnneeCourante - n + 1;
    for (std::size_t i = 0; i < scores.size(); ++i)
      for (std::size_t j = 0; j < scores[i].size(); ++j)
        c.Scores[k][i][a0 + static_cast<int>(j)] = scores[i][j];
    return c;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_F(TableauCritereTest, OneYearGivesFiveColumnsAndThreePointsPerFirm) {
  NombreEntreprises = 3;
  AnneeCourante = 3;
  const TableauCritere t = RemplirTableauCritere(Avec(2, kCA, 1, {{40}, {100}, {0}}), 2, kHauteurFenetre);
  EXPECT_EQ(t.colonnes, 5);
  EXPECT_EQ(t.lignes, 4);
  EXPECT_EQ(t.Cellule(0, 0), Msg("Classements_Ann\xC3\xA9"
                                 "e"));
  EXPECT_EQ(t.Cellule(1, 0), "2019");
  EXPECT_EQ(t.Cellule(2, 0), Msg("Classements_ValeurEn") + " 2019");
  EXPECT_EQ(t.Cellule(3, 0), Msg("Classements_ScoreMoyen"));
  EXPECT_EQ(t.Cellule(4, 0), Msg("Classements_Classement"));
  ASSERT_EQ(t.series.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Each firm by its number and its name, as the charts name it.
    EXPECT_EQ(t.Cellule(0, i + 1), std::to_string(i + 1) + " - " + NomEntreprise[i]);
    EXPECT_EQ(t.series[i].titre, t.Cellule(0, i + 1));
    EXPECT_EQ(t.Cellule(1, i + 1), t.Cellule(3, i + 1)) << "the mean is the one score";
    const std::vector<PointCritere>& p = t.series[i].points;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].x, 0.0f);
    EXPECT_EQ(p[0].y, Y_POINT_CACHE);
    EXPECT_EQ(p[1].x, static_cast<float>(10 + i));
    EXPECT_EQ(p[1].etiquette, "2019");
    EXPECT_EQ(p[2].x, 20.0f);
    EXPECT_EQ(p[2].y, Y_POINT_CACHE);
  }
  EXPECT_EQ(t.Cellule(1, 2), "100");
  EXPECT_EQ(t.Cellule(4, 2), "  1");
  EXPECT_EQ(t.xMax, 20.0f);
}

TEST_F(TableauCritereTest, TenFirmsOverTenYearsFillTheWholeGrid) {
  NombreEntreprises = 10;
  AnneeCourante = 10;
  std::vector<std::vector<float>> scores(10, std::vector<float>(10, 50.0f));
  const TableauCritere t = RemplirTableauCritere(Avec(0, kCA, 10, scores), 0, kHauteurFenetre);
  EXPECT_EQ(t.lignes, 11);
  EXPECT_EQ(t.colonnes, 14);
  EXPECT_EQ(t.Cellule(1, 0), "2017");
  EXPECT_EQ(t.Cellule(10, 0), "2026");
  EXPECT_EQ(t.series[9].points[10].x, 109.0f);
  EXPECT_EQ(t.series[9].points[10].etiquette, "2026");
  EXPECT_EQ(t.xMax, 110.0f);
  EXPECT_EQ(t.hauteurGrille, 284);
  EXPECT_EQ(t.hautGraphe, 338);
  EXPECT_EQ(t.hauteurGraphe, kHauteurFenetre - 338 - 80);
  EXPECT_EQ(t.largeurColonne, (737 - 30) / 14);
}

// Over sets of colours a teacher may choose, every two firms' series differ by their marker shape
// or are told apart on the screen and on greyscale paper.
TEST_F(TableauCritereTest, EveryPairOfFirmsIsToldApartWhateverTheirColours) {
  NombreEntreprises = 10;
  AnneeCourante = 2;
  const Classements c = Avec(0, kCA, 2, std::vector<std::vector<float>>(10, {50.0f, 60.0f}));
  for (const test::JeuCouleurs& jeu : test::JeuxCouleursEnseignant()) {
    SCOPED_TRACE(jeu.nom);
    for (int i = 0; i < 10; ++i) CouleurEntreprise[i] = jeu.couleurs[static_cast<std::size_t>(i)];
    const TableauCritere t = RemplirTableauCritere(c, 0, kHauteurFenetre);
    std::vector<test::LookDessine> looks;
    for (const SerieCritere& s : t.series) {
      EXPECT_GE(Contraste(s.couleur, COULEUR_BLANC), CONTRASTE_TRAIT);
      EXPECT_LT(s.marque, MARQUES_CRITERE);
      looks.push_back({s.couleur, s.marque});
    }
    ASSERT_EQ(looks.size(), 10u);
    EXPECT_EQ(test::PairesConfondues(looks), std::vector<std::string>{});
  }
}

TEST_F(TableauCritereTest, EqualMeansShareTheBetterRank) {
  NombreEntreprises = 4;
  AnneeCourante = 2;
  const TableauCritere t =
      RemplirTableauCritere(Avec(0, kCA, 2, {{80, 80}, {60, 80}, {70, 70}, {50, 50}}), 0, kHauteurFenetre);
  EXPECT_EQ(t.rangs, (std::vector<int>{1, 2, 2, 4}));
  EXPECT_EQ(t.Cellule(5, 4), "  4");
  EXPECT_EQ(t.Cellule(4, 2), "70") << "the mean over the two years";

  const TableauCritere egaux =
      RemplirTableauCritere(Avec(0, kCA, 1, {{5}, {5}, {5}, {5}}), 0, kHauteurFenetre);
  EXPECT_EQ(egaux.rangs, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(TableauCritereTest, ComplementedCriteriaShowTheirUncomplementedValue) {
  NombreEntreprises = 2;
  AnneeCourante = 2;
  struct Cas {
    int numero;
    TableauEntrepriseAnnee* table;
    const char* attendu;
  };
  for (const Cas& cas : {Cas{kStocks, &StocksSurVentesComplement, " 70,000"},
                         Cas{kAutonomie, &AutonomieFinanciere, " 70,000"}, Cas{kCA, &CA, " 30"}}) {
    SCOPED_TRACE(cas.numero);
    (*cas.table)[0][2] = 30.0f;
    const TableauCritere t = RemplirTableauCritere(Avec(0, cas.numero, 1, {{0}, {0}}), 0, kHauteurFenetre);
    EXPECT_EQ(t.Cellule(2, 1), cas.attendu);
  }
}

// A second display currency worth two of the reference: an amount's value reads as the report
// prints it and the title names its currency, on the page too; a share is no amount.
TEST_F(TableauCritereTest, AnAmountShowsItsValueInTheDisplayCurrencyAndNamesIt) {
  NombreEntreprises = 2;
  AnneeCourante = 2;
  GestionnaireMonnaie& m = services.monnaies;
  ASSERT_TRUE(m.AjouteMonnaie("Credit", "CR", 1));
  m.SetTaux("Credit", m.GetNom(m.GetMonnaieReference()), 2);
  m.SetMonnaieCourante(m.ChercheMonnaie("Credit"));
  TresorerieAu3112[0][2] = 5781;
  Rapport rapport;
  rapport.monnaie = &m;
  ASSERT_EQ(LireTresorerie(0, rapport).treso3112, "11562") << "the report's figure";
  CA[0][2] = 5781;
  PartMarcheVolumeA[0][2] = 12;
  struct Cas {
    int numero;
    const char* valeur;
    bool unite;
  };
  for (const Cas& c : {Cas{kCA, " 11562", true}, Cas{1, " 12,000", false}}) {
    SCOPED_TRACE(c.numero);
    const TableauCritere t = RemplirTableauCritere(Avec(0, c.numero, 1, {{0}, {0}}), 0, kHauteurFenetre);
    EXPECT_EQ(t.Cellule(2, 1), c.valeur);
    EXPECT_EQ(t.unite, c.unite ? "montants en CR" : "");
    EXPECT_EQ(t.TitreAffiche(), c.unite ? t.titre + " (montants en CR)" : t.titre);
    test::CanvasEnregistreur canvas;
    DessinerTableauCritere(canvas, t, 4961, 7016, 776, 571, {});
    EXPECT_NE(canvas.Texte(t.TitreAffiche()), nullptr);
  }
}

TEST_F(TableauCritereTest, PageIsTheWindowScaledToThePaper) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  NomFichierPartie = "C:\\Jeux\\partie1";
  const TableauCritere t = RemplirTableauCritere(Avec(0, kCA, 1, {{10}, {20}}), 0, kHauteurFenetre);
  const TailleVue fenetre = TailleExterieureVue(LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU);
  ASSERT_EQ(fenetre, (TailleVue{776, 571}));
  test::CanvasEnregistreur canvas;
  Rect graphe;
  DessinerTableauCritere(canvas, t, 4961, 7016, fenetre.largeur, fenetre.hauteur,
                         [&](Canvas&, const Rect& cible) { graphe = cible; });
  // sx 6, sy 12. The header of every printout, over sixty columns of a 64th of the page, in lines
  // of one and a half the text's height: the edition at the top, the title centred on line 5.
  const int ux = 4961 / 64;
  const int uy = canvas.hauteurTexte * 3 / 2;
  EXPECT_EQ(canvas.Texte(TitreEdition)->points[0], (Point{7 * ux, 0}));
  const test::Trace* titre = canvas.Texte(t.TitreAffiche());
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0].y, 5 * uy);
  EXPECT_NEAR(titre->points[0].x + canvas.LargeurTexte(t.TitreAffiche()) / 2, (ux + 60 * ux) / 2, ux);
  const int colonne = 737 / 5;
  EXPECT_EQ(canvas.Texte(t.Cellule(0, 0))->points[0], (Point{120, 960}));
  EXPECT_EQ(canvas.Texte(t.Cellule(4, 2))->points[0], (Point{(20 + 4 * colonne) * 6, (80 + 40) * 12}));
  EXPECT_EQ(graphe, (Rect{180, (100 + 60) * 12, 4680, (330 + 60) * 12}));
}

TEST_F(TableauCritereTest, EightYearsHeadingsStayInTheirColumnsAndAboveTheRowsInEveryLanguage) {
  NombreEntreprises = 10;
  AnneeCourante = 8;
  const std::vector<std::vector<float>> scores(10, std::vector<float>(8, 50.0f));
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    const test::ServicesDeTest traduction{langue};
    const TableauCritere t = RemplirTableauCritere(Avec(0, kCA, 8, scores), 0, kHauteurFenetre);
    ASSERT_EQ(t.colonnes, 12);
    // The type's size on paper: 8 points at 600 dots an inch.
    test::CanvasEnregistreur canvas;
    canvas.largeurCaractere = 37;
    canvas.hauteurTexte = 67;
    DessinerTableauCritere(canvas, t, 4961, 7016, 776, 571, {});
    const int colonne = 737 / 12 * 6;
    const int premiereRangee = canvas.Texte(t.Cellule(0, 1))->points[0].y;
    int entetes = 0;
    for (const test::Trace& trace : canvas.DeType(test::Trace::Type::Texte)) {
      // The header's watermark runs across the page under everything.
      if (trace.police.orientation != 0) continue;
      if (trace.points[0].y < 80 * 12 || trace.points[0].y >= premiereRangee) continue;
      ++entetes;
      const int debut = (trace.points[0].x - 20 * 6) / colonne;
      EXPECT_LE(trace.points[0].x + canvas.LargeurTexte(trace.texte), 20 * 6 + (debut + 1) * colonne)
          << trace.texte;
      EXPECT_LE(trace.points[0].y + canvas.hauteurTexte, premiereRangee) << trace.texte;
    }
    EXPECT_GE(entetes, 12);
  }
}

TEST_F(TableauCritereTest, SmallPageKeepsTheWindowSize) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  const TableauCritere t = RemplirTableauCritere(Avec(0, kCA, 1, {{10}, {20}}), 0, kHauteurFenetre);
  test::CanvasEnregistreur canvas;
  DessinerTableauCritere(canvas, t, 300, 200, 776, 571, {});
  // The table under the page's header, the line after its title's, below the 80 units it starts at
  // on a page the window's size.
  const int entete = 6 * (canvas.hauteurTexte * 3 / 2);
  EXPECT_EQ(canvas.Texte(t.Cellule(0, 0))->points[0], (Point{20, entete}));
}

TEST_F(TableauCritereTest, PrintingTellsWhetherThePageWasSent) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  const TableauCritere t = RemplirTableauCritere(Avec(0, kCA, 1, {{10}, {20}}), 0, kHauteurFenetre);
  test::ImprimanteEnregistreuse imprimante;
  ASSERT_TRUE(ImprimerTableauCritere(t, 776, 571, {}, imprimante, dialogues));
  ASSERT_EQ(imprimante.pages.size(), 1u);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("TableauCritere_Imprimer"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("TableauCritere_Imprimer_Title"));

  dialogues.demandes.clear();
  imprimante.echecFin = true;
  EXPECT_FALSE(ImprimerTableauCritere(t, 776, 571, {}, imprimante, dialogues));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

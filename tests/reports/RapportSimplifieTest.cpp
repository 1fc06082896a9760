// The simplified report on its three outlets: the tab (one sheet, the line reached), the printer
// (a document of its own, broken into pages) and the preview (the printed pages on the screen).
// Tab drawings use the recording canvas at 96 dots an inch with the 8-point report font: 11 a
// column, 16 a line, so every position is computed by hand from the lines the report reaches.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/Engine.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/RapportSimplifie.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class RapportSimplifie : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    NombreProduits = 3;
    NombreAnnees = 10;
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    NomEntreprise[1] = "Cycles Martin";
    ModuleSousTraitance = 1;
    autoriseSousTraitance = 1;
    MACHINESCLASSIQUESDAGENU[1][AnneeCourante][0] = 2;  // one machine row
  }

  int Onglet(int entreprise = 1) {
    canvas.traces.clear();
    return DessinerRapportSimplifie(rapport, canvas, entreprise, false, true, imprimante);
  }
  // The pixel row of the first text drawn that is exactly `texte`; -1 when none.
  int RangeeDe(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : t->points[0].y;
  }
  // The texts of the report line `ligne`, left to right, without the header's slanted watermark.
  std::vector<std::string> Rangee(float ligne) const {
    std::vector<std::pair<int, std::string>> textes;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.points[0].y == Pixel(ligne, HL) && t.police.orientation == 0)
        textes.push_back({t.points[0].x, t.texte});
    std::stable_sort(textes.begin(), textes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> rangee;
    for (const auto& [x, texte] : textes) rangee.push_back(texte);
    return rangee;
  }
  // The line at which the text stands.
  float LigneDe(const std::string& texte) const { return static_cast<float>(RangeeDe(texte)) / HL; }
  // A page of the recording printer `lignes` report lines of 100 units high, plus the two the
  // page keeps free.
  void PageDe(int lignes) { imprimante.hauteur = (lignes + 2) * 100; }

  const test::ServicesDeTest services{"00"};
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(RapportSimplifie, UnitsComeFromTheFontOnTheScreenAndOnPaper) {
  const UnitesRapport ecran = UnitesSimplifie(canvas, canvas.police);
  EXPECT_EQ(ecran.uniteX, 11);
  EXPECT_EQ(ecran.hauteurLigne, 16);
  test::CanvasEnregistreur papier;
  papier.resolution = 600;
  const UnitesRapport imprime = UnitesSimplifie(papier, canvas.police);
  EXPECT_EQ(imprime.uniteX, 67);
  EXPECT_EQ(imprime.hauteurLigne, 100);  // 1.5 × 67, truncated
}

TEST_F(RapportSimplifie, HeaderNamesTheYearTheFirmAmongAllAndTheMoneyUnit) {
  NombreEntreprises = 4;
  Onglet(0);
  EXPECT_EQ(rapport.TitreEntete, Msg("Rapports_RAPPORTS_DEC") + "2027");
  NomEntreprise[0] = "Alpes";
  EXPECT_EQ(
      SousTitreRapportSimplifie(rapport, 0),
      Msg("Rapports_ENTREPRISE_Print") + " n°\u00a01/4 - Alpes     " + Msg("Rapports_Unite") + "\u00a0: ");
  // A currency counted in plain units has no unit label: the symbol follows the colon at once.
  double_.AjouteMonnaie("Euro", "€", 0);
  double_.SetMonnaieReference(0);
  double_.SetMonnaieCourante(0);
  rapport.monnaie = &double_;
  EXPECT_EQ(
      SousTitreRapportSimplifie(rapport, 0),
      Msg("Rapports_ENTREPRISE_Print") + " n°\u00a01/4 - Alpes     " + Msg("Rapports_Unite") + "\u00a0: €");
}

TEST_F(RapportSimplifie, TheDocumentIsNamedAfterTheGameWhateverItsFolderSeparator) {
  NomEntreprise[0] = "Alpes";
  for (const char* fichier : {"Jeux\\partie1", "jeux/partie1", "partie1"}) {
    SCOPED_TRACE(fichier);
    NomFichierPartie = fichier;
    EXPECT_EQ(TitreDocumentSimplifie(0), "partie1 - " + Msg("Rapports_Simple_Titre") + " - " +
                                             Msg("Rapports_entreprise") + " n°1\u00a0: Alpes - " +
                                             Msg("Rapports_Rapport_dec") + " 2027");
  }
}

TEST_F(RapportSimplifie, MarketTableHasTwoLinesForEachProductInPlay) {
  for (int produits : {1, 2, 3}) {
    SCOPED_TRACE(produits);
    NombreProduits = produits;
    Onglet();
    // Header 0 → 8, forecasts to 12.5: the market title there, its table from 13.5.
    EXPECT_EQ(LigneDe(Msg("Rapports_RAPPORTCOMMERCIAL")), 12.5f);
    EXPECT_EQ(RangeeDe(Msg("Rapports_Produit")), Pixel(13.5f, HL));
    // Half a line after the table the production title.
    EXPECT_EQ(RangeeDe(Msg("Rapports_RAPPORT_DE_PRODUCTION")), Pixel(13.5f + 2 * produits + 2 + 0.5f, HL));
    EXPECT_EQ(ADessine("Gamma"), produits == 3);
    EXPECT_EQ(ADessine("Beta"), produits >= 2);
  }
}

TEST_F(RapportSimplifie, MarketPricesAndMeansAreWrittenShort) {
  const int a = AnneeCourante;
  // The firm's price as it was typed, with its decimals (two at most) and none its float adds, and
  // the means take the page's separator, the interface's.
  DefinirSeparateurDecimal('.');
  struct Cas {
    float prix;
    float moyen;
    const char* texte;
    const char* texteMoyen;
  };
  for (const Cas& cas :
       {Cas{25, 25.46f, "25", "25.5"}, Cas{25, 25, "25", "25"}, Cas{15.4f, 15.4f, "15.4", "15.4"},
        Cas{8.3f, 8.3f, "8.3", "8.3"}, Cas{1234.56f, 1234.56f, "1234.56", "1 234.6"},
        Cas{15.01f, 15, "15.01", "15"}, Cas{19.5f, 19.5f, "19.5", "19.5"}}) {
    SCOPED_TRACE(cas.texte);
    PVA[1][a] = cas.prix;
    PVMOYA[a] = cas.moyen;
    Onglet();
    const float T = 13.5f;
    EXPECT_EQ(Rangee(T + 2)[2], cas.texte);
    EXPECT_EQ(Rangee(T + 3)[1], Msg("Rapports_Simplifie_Moy") + " " + cas.texteMoyen);
  }
  DefinirSeparateurDecimal(',');
  Onglet();
  EXPECT_EQ(Rangee(13.5f + 2)[2], "19,5");
  EXPECT_EQ(Rangee(13.5f + 3)[1], Msg("Rapports_Simplifie_Moy") + " 19,5");
}

TEST_F(RapportSimplifie, AnotherCurrencyChangesTheMarketAmountsAndTheForecastsAlike) {
  const int a = AnneeCourante;
  CAPREV[1][a] = 10000;
  CA[1][a] = 9000;
  RESPREV[1][a] = -500;
  PVA[1][a] = 25;
  VentesReellesA[1][a] = 100;
  VentesTotalesReellesA[a] = 300;
  VENTTOTA[a] = 7000;
  PBA[1][a] = 1000;
  COMOYA[a] = 800;
  QLA[1][a] = 400;
  NoteQualiteA[1][a] = 3.5f;
  QLMOYA[a] = 2.25f;
  const auto decimal = [](const char* entier, const char* decimales) {
    return std::string(entier) + SeparateurDecimal() + decimales;
  };
  const std::vector<std::string> avant[3] = {
      {Msg("Rapports_Previsions_CA"), "10 000", "9 000"},
      {"Alpha", Msg("Rapports_Simplifie_Entreprise"), "25", "100", "2 500", "1 000", "400",
       decimal("3", "5")},
      {Msg("Rapports_Simplifie_EnsembleMarche"), Msg("Rapports_Simplifie_Moy") + " 0",
       Msg("Rapports_Simplifie_Tot") + " 300", Msg("Rapports_Simplifie_Tot") + " 7 000",
       Msg("Rapports_Simplifie_Moy") + " 800", Msg("Rapports_Simplifie_Moy") + " " + decimal("2", "3")}};
  Onglet();
  EXPECT_EQ(Rangee(10), avant[0]);
  EXPECT_EQ(Rangee(15.5f), avant[1]);
  EXPECT_EQ(Rangee(16.5f), avant[2]);
  EXPECT_EQ(Rangee(11)[1], "-500");

  // Volumes and quality levels keep their figures.
  AfficherEnMonnaieDouble();
  Onglet();
  EXPECT_EQ(Rangee(10), (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "20 000", "18 000"}));
  EXPECT_EQ(Rangee(11)[1], "-1 000");
  // Converted, the prices keep two decimals, in the page's separator as every figure of it.
  EXPECT_EQ(Rangee(15.5f), (std::vector<std::string>{"Alpha", Msg("Rapports_Simplifie_Entreprise"),
                                                     std::string("50") + SeparateurDecimal() + "00", "100",
                                                     "5 000", "2 000", "800", decimal("3", "5")}));
  EXPECT_EQ(
      Rangee(16.5f),
      (std::vector<std::string>{
          Msg("Rapports_Simplifie_EnsembleMarche"), Msg("Rapports_Simplifie_Moy") + " " + decimal("0", "00"),
          Msg("Rapports_Simplifie_Tot") + " 300", Msg("Rapports_Simplifie_Tot") + " 14 000",
          Msg("Rapports_Simplifie_Moy") + " 1 600",
          Msg("Rapports_Simplifie_Moy") + " " + decimal("2", "3")}));
}

TEST_F(RapportSimplifie, OnPaperTheMarketTableMovesToTheNextPageWhenSevenLinesDoNotFit) {
  // The table's title comes at line 12.5 on the first page: it moves once 12.5 + 7 reaches the page.
  for (const auto& [lignes, pageMarche] : {std::pair{20, 1}, std::pair{19, 2}}) {
    SCOPED_TRACE(lignes);
    PageDe(lignes);
    EXPECT_EQ(DessinerRapportSimplifie(rapport, imprimante.CanvasImprimante(), 1, true, false, imprimante),
              -1);
    ASSERT_GE(imprimante.pages.size(), 2u);
    EXPECT_EQ(rapport.LignesParPage, lignes);
    const auto& page = imprimante.pages[pageMarche - 1];
    EXPECT_NE(page.Texte(Msg("Rapports_RAPPORTCOMMERCIAL")), nullptr);
    EXPECT_NE(page.Texte(rapport.SousTitreEntete), nullptr);
  }
  EXPECT_EQ(imprimante.fins, 2);
  EXPECT_EQ(imprimante.GetTitre(), TitreDocumentSimplifie(1));
  EXPECT_EQ(rapport.sortie, nullptr);
}

TEST_F(RapportSimplifie, APrinterFailureIsReportedAndReturnsAsPrinted) {
  test::FauxDialogues dialogues;
  imprimante.echecFin = true;
  EXPECT_EQ(DessinerRapportSimplifie(rapport, imprimante.CanvasImprimante(), 1, true, false, imprimante), -1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("RapportSimplifie_EchecImpression"));
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
}

TEST_F(RapportSimplifie, MachineRowsListClassesUpToTheObsoleteOne) {
  const int a = AnneeCourante;
  QMAXSIM = 1000;
  QMAXSOP = 2500;
  MACHINESCLASSIQUESDAGENU[1][a][0] = 0;
  Onglet();
  // No machine: the heading line only.
  EXPECT_FALSE(ADessine(Msg("Rapports_Classique")));
  EXPECT_TRUE(ADessine(Msg("Rapports_NbreMachines")));

  MACHINESCLASSIQUESDAGENU[1][a][1] = 3;
  MACHINESMODERNESDAGENU[1][a][4] = 1;
  MACHINESMODERNESDAGENU[1][a][5] = 9;  // past the oldest class listed
  Onglet();
  const float T = LigneDe(Msg("Rapports_NbreMachines"));
  EXPECT_EQ(Rangee(T + 1), (std::vector<std::string>{"3", Msg("Rapports_Classique"), "2", "1 000"}));
  const std::string obsolete = "5 - " + Msg("Rapports_Obsolete");
  EXPECT_EQ(Rangee(T + 2), (std::vector<std::string>{"1", Msg("Rapports_Moderne"), obsolete, "2 500"}));
  EXPECT_TRUE(Rangee(T + 3).empty());
  // Right-aligned: it ends one margin inside column 40, less the half of the frame's two-dot rule
  // that reaches into the cell.
  const Trace* t = canvas.Texte(obsolete);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->points[0].x + canvas.LargeurTexte(obsolete),
            40 * 11 - canvas.largeurCaractere - (canvas.Points(2) + 1) / 2);
}

TEST_F(RapportSimplifie, StockTableFollowsTheProductsAndTheSubContractingSwitches) {
  const int a = AnneeCourante;
  STA[1][a - 1] = 120;
  QuantiteProduiteA[1][a] = 1000;
  TotalAchatSsTraitA[1][a] = 50;
  TotalVenteSsTraitA[1][a] = 30;
  VentesReellesA[1][a] = 900;
  STA[1][a] = 240;
  NombreProduits = 1;
  Onglet();
  const std::string janvier = Msg("Rapports_StockJanvier") + " 2027";
  const float S = LigneDe(janvier);
  EXPECT_EQ(Rangee(S + 1), (std::vector<std::string>{"Alpha", "120", "1 000", "50", "30", "900", "240"}));
  // One product: the social section two lines under it.
  EXPECT_EQ(LigneDe(Msg("Rapports_RAPPORTSOCIAL_Print")), S + 3);

  for (Drapeau* interrupteur : {&ModuleSousTraitance, &autoriseSousTraitance}) {
    *interrupteur = 0;
    Onglet();
    EXPECT_EQ(Rangee(S + 1), (std::vector<std::string>{"Alpha", "120", "1 000", "900", "240"}));
    EXPECT_FALSE(ADessine(Msg("Rapports_stock_Achat_SsTraitance")));
    // The grid's right edge at column 48.67.
    bool bordure = false;
    for (const Trace& p : canvas.DeType(Trace::Type::Polygone))
      if (p.points[0].y == Pixel(S, HL) && p.points[1].x == 535) bordure = true;
    EXPECT_TRUE(bordure);
    *interrupteur = 1;
  }

  // The first year starts from the initial stock.
  AnneeCourante = 1;
  STA[1][0] = 77;
  Onglet();
  EXPECT_EQ(Rangee(LigneDe(Msg("Rapports_StockJanvier") + " 2025") + 1)[1], "77");
}

TEST_F(RapportSimplifie, SocialTableSetsTheFirmBesideTheSector) {
  const int a = AnneeCourante;
  DefinirSeparateurDecimal(',');
  NOMBREDOUVRIER[1][a] = 0;
  NOMBREDOUVRIERTOTAL[a] = 45;
  SAL[1][a] = 1500;
  SALMOY[a] = 1500;
  Ambiance[1][a] = 3;
  AmbianceMOY[a] = 4;
  Onglet();
  const float titre = LigneDe(Msg("Rapports_RAPPORTSOCIAL_Print"));
  EXPECT_EQ(Rangee(titre + 2), (std::vector<std::string>{Msg("Rapports_NombreOuvriers"), "0", "45"}));
  EXPECT_EQ(Rangee(titre + 3),
            (std::vector<std::string>{Msg("Rapports_RH_SalaireMensuel"), "1 500", "1500,0"}));
  // No worker, no climate of the firm's own.
  EXPECT_EQ(Rangee(titre + 4),
            (std::vector<std::string>{Msg("Rapports_SocialClimatSocial"), TexteAmbiance(4)}));

  NOMBREDOUVRIER[1][a] = 12;
  RapportRemplacerIndicationClimatSocial = 1;
  ClimatSocial[1][a] = -1.234f;
  ClimatSocialMOY[a] = 0.5f;
  Onglet();
  EXPECT_EQ(Rangee(titre + 4),
            (std::vector<std::string>{Msg("Rapports_SocialClimatSocial"), "-1,23", "0,50"}));
}

TEST_F(RapportSimplifie, FinancialStatementsEndTheReportWithoutCommentOrOutlook) {
  const int a = AnneeCourante;
  NombreProduits = 1;
  STA[1][a] = 10;
  STB[1][a] = 20;
  STC[1][a] = 30;
  VALSTOCKAGEA = 1;
  VALSTOCKAGEB = 2;
  VALSTOCKAGEC = 3;
  CreanceClients[1][a] = 1000;
  RESULTAT[1][a] = -1234.5f;
  CAPITPRO[1][a] = 1140;  // the assets: the balance sheet has no rounding row
  const int fin = Onglet();
  const float S = LigneDe(Msg("Rapports_Simplifie_BILAN"));
  EXPECT_EQ(fin, S + 16);
  // Every product's stock, in play or not, with the receivables.
  EXPECT_EQ(Rangee(S + 3),
            (std::vector<std::string>{Msg("Rapports_FinancierStocks"), "1 140",
                                      Msg("Rapports_Simplifie_MargeSurCoutDeProduction"), "0"}));
  for (bool autreMonnaie : {false, true}) {
    SCOPED_TRACE(autreMonnaie);
    if (autreMonnaie) AfficherEnMonnaieDouble();
    Onglet();
    const std::string resultat = autreMonnaie ? "-2 469" : "-1 235";
    EXPECT_EQ(Rangee(S + 14)[1], resultat);
    EXPECT_EQ(Rangee(S + 9)[3], resultat);
  }
}

// The lines the comment or the outlook needs, seen on the preview: with the page ending at the
// line where the financial statements end plus that need the block moves to the next page; one
// line more and it stays.
TEST_F(RapportSimplifie, CommentAndOutlookNeedTheirLinesPlusTheirFrame) {
  const int a = AnneeCourante;
  const float E = static_cast<float>(Onglet());
  struct Cas {
    int commentaire;
    int conjoncture;
    int lignes;  // of text
    int besoin;  // from E, the line under the financial statements
  };
  // clang-format off
  const Cas cas[] = {
      {1,   0, 1, 4},
      {100, 0, 1, 4},
      {101, 0, 2, 5},
      {0, 120, 1, 1 + 6},  // a blank line, then the block
      {0, 121, 2, 1 + 7},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.commentaire << " " << c.conjoncture);
    COMMENTAIRE_PONCTUEL[1][a] = std::string(static_cast<std::size_t>(c.commentaire), 'x');
    conjoncture[a] = std::string(static_cast<std::size_t>(c.conjoncture), 'y');
    const std::string& titre =
        Msg(c.commentaire > 0 ? "Rapports_RAPPORTCOMMENTAIRES" : "Rapports_RAPPORTCONJONCTURE");
    // On the tab: the text's lines in a frame; the report ends under it.
    const int fin = Onglet();
    // The outlook's title stands two pixels above its line.
    const float T = static_cast<float>(RangeeDe(titre) + (c.commentaire > 0 ? 0 : 2)) / HL + 1;
    for (int i = 0; i < c.lignes; ++i) EXPECT_EQ(Rangee(T + i).size(), 1u) << i;
    EXPECT_TRUE(Rangee(T + c.lignes).empty());
    EXPECT_EQ(fin, c.commentaire > 0 ? T + c.lignes : T + c.lignes + 1);

    for (const auto& [lignesPage, pages] : {std::pair{E + c.besoin, 2}, std::pair{E + c.besoin + 1, 1}}) {
      PageDe(static_cast<int>(lignesPage));
      canvas.traces.clear();
      DessinerRapportSimplifie(rapport, canvas, 1, false, false, imprimante);
      EXPECT_EQ(rapport.NumeroPage, pages) << lignesPage;
    }
  }
}

TEST_F(RapportSimplifie, PreviewPagesEachEndWithAFooterAndNothingPassesTheHeightReturned) {
  conjoncture[AnneeCourante] = std::string(600, 'z');
  COMMENTAIRE_PONCTUEL[1][AnneeCourante] = "Bonne année";
  PageDe(30);
  const int hauteur = DessinerRapportSimplifie(rapport, canvas, 1, false, false, imprimante);
  const int pages = rapport.NumeroPage;
  ASSERT_GE(pages, 2);
  EXPECT_EQ(hauteur, 30 * pages * HL);
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const Trace* pied = canvas.Texte("page " + std::to_string(p));
    ASSERT_NE(pied, nullptr);
    EXPECT_LT(pied->points[0].y, 30 * p * HL);
    EXPECT_GT(pied->points[0].y, 30 * (p - 1) * HL);
  }
  for (const Trace& t : canvas.traces)
    for (const Point& point : t.points) EXPECT_LT(point.y, hauteur) << t.texte;
}

TEST_F(RapportSimplifie, PrintedToPdfTheHeaderComesBackOnEveryPage) {
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(11, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  NombreEntreprises = 4;
  // A long outlook does not fit under the statements: it goes on the second page.
  conjoncture[AnneeCourante] = std::string(1500, 'a');
  NomFichierPartie = "parties/Terminale";
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("simplifie.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  Canvas& canvasImprimante = Printer().CanvasImprimante();
  canvasImprimante.police = PoliceRapport();
  const int resultat = DessinerRapportSimplifie(rapport, canvasImprimante, 0, true, false);
  Printer().DefinirChoixFichierPdf({});
  EXPECT_EQ(resultat, -1);
  EXPECT_EQ(rapport.NumeroPage, 2);

  const QString tout = test::TexteDuPdf(fichier);
  EXPECT_EQ(tout.count(QStringLiteral("1/4 - ")), 2) << tout.toStdString();
  EXPECT_TRUE(tout.contains(QString::fromStdString(Msg("Rapports_Simplifie_BILAN")))) << tout.toStdString();
  EXPECT_TRUE(tout.contains(QString::fromStdString(Msg("Rapports_RAPPORTCONJONCTURE"))));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The synthesis printout on the recording printer: its measures, where its five tables fall and
// where the pages break for 2, 6 and 10 firms, the header of each page, the printed number forms
// and averages, a failing printer; the screen copies as four jobs; and the real path to a PDF file.

#include "views/ImpressionSynthese.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Synthese.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

// At 600 units an inch and 8 points: w = 67, L = 107.
constexpr int kW = 67;
constexpr int kL = 107;

class ImpressionSyntheseTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    AnneeInitiale = 2016;
    AnneeCourante = 1;
    NomProduitA = "Cahiers";
    NomProduitB = "Stylos";
    NomProduitC = "Gommes";
    NomSalarie = "ouvriers";
    TitreEdition = "Tarnelio";
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) {
      NomEntreprise[e] = "Firme" + std::to_string(e + 1);
      PVA[e][1] = 10;  // every firm sells A
    }
    // A page of 61 lines: (61 + 2) lines of 107 units.
    imprimante.largeur = 4800;
    imprimante.hauteur = 63 * kL;
  }

  // The texts drawn on page `page` (from 1) with their top within line `ligne`, in drawing order;
  // the edition's title written across the page is left out.
  std::vector<std::string> TextesLigne(int page, int ligne) const {
    std::vector<std::string> textes;
    for (const Trace& t : imprimante.pages[static_cast<std::size_t>(page - 1)].DeType(Trace::Type::Texte))
      if (t.points[0].y >= 0 && t.points[0].y / kL == ligne && t.police.orientation == 0)
        textes.push_back(t.texte);
    return textes;
  }

  bool Imprimer() { return ImprimerSynthese(Monnaies(), imprimante); }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(ImpressionSyntheseTest, MeasuresComeFromEightPointsAtSixHundredUnitsAnInch) {
  const GeometrieSynthese g = MesurerSynthese(imprimante);
  EXPECT_EQ(g.taille, 8);
  EXPECT_EQ(g.uniteX, kW);
  EXPECT_EQ(g.hauteurLigne, kL);
  EXPECT_EQ(g.lignesMax, 61);

  // A4 less a desk printer's margins is 4660 units wide: 70 units of 67 would run off it.
  test::ImprimanteEnregistreuse a4;
  const GeometrieSynthese petit = MesurerSynthese(a4);
  EXPECT_EQ(petit.taille, 7);
  EXPECT_EQ(petit.uniteX, 58);
  EXPECT_EQ(petit.hauteurLigne, 92);
  EXPECT_LE(70 * petit.uniteX, a4.LargeurPage());
}

TEST_F(ImpressionSyntheseTest, TitleEndsWithTheCalendarYear) {
  AnneeCourante = 3;
  EXPECT_EQ(TitreImpressionSynthese(), Msg("Synthese_ImpressionTitre") + "2018");
  NombreEntreprises = 2;
  ASSERT_TRUE(Imprimer());
  EXPECT_EQ(imprimante.GetTitre(), NomPartie() + " - " + Msg("Synthese_ImpressionTitre") + "2018");
  // The page's title names the unit of its amounts, as the window's does.
  const Trace* titre = imprimante.pages[0].Texte(TitrePageSynthese(Monnaies()));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->texte.rfind(Msg("Synthese_ImpressionTitre") + "2018", 0), 0u);
  EXPECT_NE(titre->texte.find(Monnaies().SymboleCourant()), std::string::npos);
  EXPECT_EQ(titre->points[0].y, 5 * kL);
}

TEST_F(ImpressionSyntheseTest, TwoFirmsFitOnOnePageThenTheEndMessage) {
  NombreEntreprises = 2;
  ASSERT_TRUE(Imprimer());
  EXPECT_EQ(imprimante.pages.size(), 1u);
  EXPECT_EQ(imprimante.fins, 1);
  // Titles at lines 7, 14, 21 and 28 (7 lines a table), the untitled table's band at 35.
  EXPECT_EQ(TextesLigne(1, 7).front(), "Cahiers");
  EXPECT_EQ(TextesLigne(1, 14).front(), "Stylos");
  EXPECT_EQ(TextesLigne(1, 21).front(), "Gommes");
  EXPECT_EQ(TextesLigne(1, 28).front(), Msg("Synthese_AutresInformations"));
  EXPECT_EQ(TextesLigne(1, 35).front(), Msg("Synthese_Entreprises"));
  EXPECT_EQ(TextesLigne(1, 35)[1], Msg("Synthese_ReportLigne1"));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Synthese_Imprimer"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Synthese_Imprimer_Title"));
}

TEST_F(ImpressionSyntheseTest, SixFirmsPutTheLastTableUnderTheFirstPagesHeaderOnPageTwo) {
  NombreEntreprises = 6;
  NomFichierPartie = "C:\\Parties\\Partie1";
  ASSERT_TRUE(Imprimer());
  ASSERT_EQ(imprimante.pages.size(), 2u);
  // Page 1: A at 7, B at 18, C at 29, the first table of other information at 40.
  EXPECT_EQ(TextesLigne(1, 40).front(), Msg("Synthese_AutresInformations"));
  // Page 2: the header of page 1 again, text for text at the same places, then the untitled table
  // at line 7.
  const auto entete = [&](int page) {
    std::vector<std::pair<std::string, Point>> textes;
    for (const Trace& t : imprimante.pages[static_cast<std::size_t>(page - 1)].DeType(Trace::Type::Texte))
      if (t.points[0].y < 7 * kL) textes.push_back({t.texte, t.points[0]});
    return textes;
  };
  ASSERT_FALSE(entete(1).empty());
  EXPECT_EQ(entete(2), entete(1));
  const auto& page2 = imprimante.pages[1];
  // The title names the unit of the amounts, as the window's does.
  ASSERT_NE(page2.Texte(TitrePageSynthese(Monnaies())), nullptr);
  EXPECT_EQ(TextesLigne(2, 7).front(), Msg("Synthese_Entreprises"));
  EXPECT_EQ(page2.Texte(Msg("Synthese_AutresInformations")), nullptr) << "the second table has no title";
}

TEST_F(ImpressionSyntheseTest, TenFirmsPutBothTablesOfOtherInformationOnPageTwo) {
  NombreEntreprises = 10;
  ASSERT_TRUE(Imprimer());
  ASSERT_EQ(imprimante.pages.size(), 2u);
  EXPECT_EQ(TextesLigne(1, 7).front(), "Cahiers");
  EXPECT_EQ(TextesLigne(1, 22).front(), "Stylos");
  EXPECT_EQ(TextesLigne(1, 37).front(), "Gommes");
  // The standard header again, then the first table at 7 and the second at 22.
  EXPECT_NE(imprimante.pages[1].Texte(TitrePageSynthese(Monnaies())), nullptr);
  const Trace* autres = imprimante.pages[1].Texte(Msg("Synthese_AutresInformations"));
  ASSERT_NE(autres, nullptr);
  EXPECT_EQ(autres->points[0], (Point{30 * kW, 7 * kL}));
  EXPECT_EQ(TextesLigne(2, 22)[1], Msg("Synthese_ReportLigne1"));
}

TEST_F(ImpressionSyntheseTest, ProductTableFramesRulesAndCellsStandAtTheirPositions) {
  NombreEntreprises = 2;
  // The run's printer keeps the pen a chart's firm colours left it.
  imprimante.CanvasImprimante().stylo.couleur = RVB(255, 0, 0);
  ASSERT_TRUE(Imprimer());
  const auto& page = imprimante.pages[0];
  // Table A: title at 7, band at 8 and 9, firms at 10 and 11, average at 12.
  const std::vector<Trace> cadres = page.DeType(Trace::Type::Cadre);
  ASSERT_GE(cadres.size(), 4u);
  EXPECT_EQ(cadres[0].rect, (Rect{5 * kW, 8 * kL, 68 * kW, 10 * kL}));
  EXPECT_EQ(cadres[1].rect, (Rect{5 * kW, 10 * kL, 68 * kW, 11 * kL}));
  EXPECT_EQ(cadres[3].rect, (Rect{5 * kW, 12 * kL, 68 * kW, 13 * kL}));
  EXPECT_EQ(cadres[0].brosse.couleur, COULEUR_NOIR);
  const std::vector<Trace> regles = page.DeType(Trace::Type::Ligne);
  ASSERT_GE(regles.size(), 8u);
  EXPECT_EQ(regles[0].points, (std::vector<Point>{{20 * kW, 8 * kL}, {20 * kW, 13 * kL}}));
  EXPECT_EQ(regles[7].points[0].x, 62 * kW);
  for (const Trace& regle : regles) EXPECT_EQ(regle.stylo.couleur, COULEUR_NOIR);
  // The price 10 right-aligned 30 units inside its column (44 to 50): 2 characters of 6 units, in
  // the middle of its row, clear of the rules above and under it.
  const int milieu = (kL - 12) / 2;
  const std::vector<std::string> ligne = TextesLigne(1, 10);
  ASSERT_EQ(ligne.size(), 9u);
  EXPECT_EQ(ligne[0], "Firme1");
  const Trace* prix = nullptr;
  const std::vector<Trace> textes = page.DeType(Trace::Type::Texte);
  for (const Trace& t : textes)
    if (t.points[0].y == 10 * kL + milieu && t.texte == "10") prix = &t;
  ASSERT_NE(prix, nullptr);
  EXPECT_EQ(prix->points[0].x, 50 * kW - 12 - 30);
  // A header of one key on the band's first line, centred in its column (26 to 32).
  const std::string production = Msg("Synthese_Production");
  const Trace* entete = page.Texte(production);
  ASSERT_NE(entete, nullptr);
  EXPECT_EQ(entete->points[0],
            (Point{26 * kW + 3 * kW - static_cast<int>(production.size()) * 6 / 2, 8 * kL + milieu}));
}

TEST_F(ImpressionSyntheseTest, PrintedFiguresAreWholeAndAveragesCarryTheWindowsDecimal) {
  NombreEntreprises = 3;
  const float stockInitial[3] = {100, 51, 1000};
  const float note[3] = {3, 4.5f, 9};
  for (int e = 0; e < 3; ++e) {
    STA[e][0] = stockInitial[e];
    QuantiteProduiteA[e][1] = 10.5f;
    NoteQualiteA[e][1] = note[e];
    SAL[e][1] = 1000.5f;
    REPORT[e][1] = 2.25f;
    RendementReel[e][1] = 12.34f;
  }
  PVA[2][1] = 0;  // the third firm does not sell A: out of every average of A
  ASSERT_TRUE(Imprimer());
  // Table A's average on line 7 + 3 + 3 = 13, with the one decimal the window shows: stocks
  // (100 + 51) / 2 = 75.5, production 10.5, note 3.75.
  EXPECT_EQ(TextesLigne(1, 13), (std::vector<std::string>{Msg("Synthese_Moyenne"), "75,5", "10,5", "0,0",
                                                          "0,0", "10,0", "0,0", "0,0", "3,8"}));
  EXPECT_EQ(TextesLigne(1, 10)[2], "11") << "quantities are whole on paper";
  // Nobody sells B: "0" in every column, as the window shows it (table B's average on line 21).
  EXPECT_EQ(TextesLigne(1, 21),
            (std::vector<std::string>{Msg("Synthese_Moyenne"), "0", "0", "0", "0", "0", "0", "0", "0"}));
  // Other information at 31: salaries whole, their mean with one decimal; the report's column
  // with one decimal (second table, band at 39 and 40, firms at 41 to 43, average at 44).
  EXPECT_EQ(TextesLigne(1, 34)[1], "1001");
  EXPECT_EQ(TextesLigne(1, 34)[3], "12,3") << "the output per worker with the window's decimal";
  EXPECT_EQ(TextesLigne(1, 37)[1], "1000,5");
  EXPECT_EQ(TextesLigne(1, 41)[1], "2,3");
  EXPECT_EQ(TextesLigne(1, 44)[1], "2,3");
}

TEST_F(ImpressionSyntheseTest, PricesInAnotherDisplayCurrencyKeepTwoDecimalsInTheLanguagesSeparator) {
  NombreEntreprises = 2;
  PVA[0][1] = 12.34f;
  PBA[0][1] = 45.5f;  // advertising is an amount: whole in every currency
  struct Cas {
    const char* langue;
    float taux;  // 0: the reference currency itself
    const char* prix;
    const char* moyenne;
    const char* publicite;
    const char* prixNul;
  };
  // Prices 12.34 and 10, their mean 11.17, printed with one decimal as the window shows it; nobody
  // sells B.
  const Cas cas[] = {
      {"00", 0, "12", "11,2", "46", "0"},           {"01", 0, "12", "11.2", "46", "0"},
      {"00", 1.3f, "16,04", "14,52", "59", "0,00"}, {"01", 1.3f, "16.04", "14.52", "59", "0.00"},
      {"00", 2, "24,68", "22,34", "91", "0,00"},    {"01", 2, "24.68", "22.34", "91", "0.00"},
  };
  GestionnaireMonnaie& monnaies = services.monnaies;
  const std::string reference = monnaies.GetNom(monnaies.GetMonnaieReference());
  ASSERT_TRUE(monnaies.AjouteMonnaie("Livre", "L", 1));
  for (const Cas& c : cas) {
    const std::string nom = std::string(c.langue) + " " + std::to_string(c.taux);
    services.catalogue.ChangerLangue(c.langue);
    if (c.taux > 0) monnaies.SetTaux("Livre", reference, c.taux);
    monnaies.SetMonnaieCourante(c.taux > 0 ? monnaies.ChercheMonnaie("Livre")
                                           : monnaies.GetMonnaieReference());
    imprimante.pages.clear();
    ASSERT_TRUE(Imprimer()) << nom;
    // Table A: firms on lines 10 and 11, its average on 12; table B's average on 19.
    EXPECT_EQ(TextesLigne(1, 10)[5], c.prix) << nom;
    EXPECT_EQ(TextesLigne(1, 10)[6], c.publicite) << nom;
    EXPECT_EQ(TextesLigne(1, 12)[5], c.moyenne) << nom;
    EXPECT_EQ(TextesLigne(1, 19)[5], c.prixNul) << nom;
  }
}

TEST_F(ImpressionSyntheseTest, ALongNameIsCutToItsColumnAndTheWorkersHeaderCapitalised) {
  NombreEntreprises = 2;
  NomEntreprise[0] = std::string(200, 'W');
  NomEntreprise[1] = "";
  ASSERT_TRUE(Imprimer());
  // Cut in its middle by the pages' one rule for names, its end kept, within its column.
  const auto coupe = [](const std::string& texte, std::size_t lettres) {
    const std::size_t signe = texte.find("\u2026");
    ASSERT_NE(signe, std::string::npos) << texte;
    EXPECT_GT(signe, 0u) << texte;
    EXPECT_LT(signe + 3, texte.size()) << texte;
    EXPECT_EQ(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), 'W')), lettres) << texte;
  };
  // The name column of a product table: (20 - 6 - 1) × 67 = 871 units, 145 characters of 6, one
  // of them the sign of the cut.
  coupe(TextesLigne(1, 10).front(), 144);
  EXPECT_EQ(TextesLigne(1, 11).front(), "") << "an empty name leaves its cell blank";
  // The tables of other information: (21 - 6 - 1) × 67 = 938 units, 156 characters.
  coupe(TextesLigne(1, 31).front(), (21 - 6 - 1) * kW / 6 - 1);
  EXPECT_NE(imprimante.pages[0].Texte("Ouvriers"), nullptr);
}

// A printer whose font is so wide that one character fills a column.
struct ImprimanteCaracteresLarges : test::ImprimanteEnregistreuse {
  bool DebutDocument() override {
    const bool debut = ImprimanteEnregistreuse::DebutDocument();
    pages.back().largeurCaractere = 1000;
    return debut;
  }
};

TEST_F(ImpressionSyntheseTest, TooWideTextsKeepOneCharacterOrStartAtTheirColumn) {
  NombreEntreprises = 2;
  ImprimanteCaracteresLarges large;
  large.largeur = imprimante.largeur;
  large.hauteur = imprimante.hauteur;
  ASSERT_TRUE(ImprimerSynthese(Monnaies(), large));
  const std::vector<Trace> textes = large.pages[0].DeType(Trace::Type::Texte);
  std::vector<Trace> ligne;
  for (const Trace& t : textes)
    if (t.points[0].y == 10 * kL + (kL - 12) / 2 && t.police.orientation == 0) ligne.push_back(t);
  ASSERT_EQ(ligne.size(), 9u);
  EXPECT_EQ(ligne[0].texte, "F\u2026") << "the name cut down to its first character";
  EXPECT_EQ(ligne[5].texte, "10");
  EXPECT_EQ(ligne[5].points[0].x, 44 * kW) << "the price wider than its column starts at its left border";
}

// A printer that jams when a second page is asked for.
struct ImprimanteEnPanne : test::ImprimanteEnregistreuse {
  void NouvellePage() override { throw std::runtime_error("bourrage"); }
};

TEST_F(ImpressionSyntheseTest, AFailureAbandonsTheJobAndSaysSoInsteadOfTheEndMessage) {
  NombreEntreprises = 10;
  ImprimanteEnPanne panne;
  panne.largeur = imprimante.largeur;
  panne.hauteur = imprimante.hauteur;
  EXPECT_FALSE(ImprimerSynthese(Monnaies(), panne));
  EXPECT_EQ(panne.abandons, 1);
  EXPECT_EQ(panne.fins, 0);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Synthese_EchecImpression"));
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
}

TEST_F(ImpressionSyntheseTest, ScreenCopiesAreFourJobsOfOnePictureEach) {
  std::vector<int> montrees;
  ASSERT_TRUE(ImprimerCopiesEcran(
      4,
      [&](int page) {
        montrees.push_back(page);
        return CopieEcran{"copie", 748, 480};
      },
      imprimante));
  EXPECT_EQ(montrees, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(imprimante.debuts, 4);
  EXPECT_EQ(imprimante.fins, 4);
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const std::vector<Trace> images = imprimante.pages[0].DeType(Trace::Type::Image);
  ASSERT_EQ(images.size(), 1u);
  // The page's whole width, the window's proportions kept.
  EXPECT_EQ(images[0].rect, (Rect{0, 0, 4800, 4800 * 480 / 748}));
  ASSERT_EQ(dialogues.demandes.size(), 1u) << "one end message after the fourth job";
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Synthese_Imprimer"));
}

// The pages of a PDF file: pdftotext ends each with a form feed.
int PagesDuPdf(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return static_cast<int>(pdftotext.readAllStandardOutput().count('\f'));
}

TEST_F(ImpressionSyntheseTest, TenFirmsPrintedToPdfGiveTwoPagesWithEveryTable) {
  test::JouerPartieVariee(3, 2);
  NomProduitA = "Cahiers";
  NomProduitB = "Stylos";
  NomProduitC = "Gommes";
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("synthese.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerSynthese(Monnaies(), Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);
  EXPECT_EQ(PagesDuPdf(fichier), 2);
  const QString tout = test::TexteDuPdf(fichier);
  for (const char* mot : {"Cahiers", "Stylos", "Gommes"})
    EXPECT_TRUE(tout.contains(QLatin1String(mot))) << mot;
  EXPECT_EQ(tout.count(QString::fromStdString(Msg("Synthese_Moyenne"))), 5) << tout.toStdString();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

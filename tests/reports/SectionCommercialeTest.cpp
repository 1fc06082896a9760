// The commercial section: the market table, the sub-contracting flows, the competition table and
// where each block starts; the fidelity table and the notes are tested on their own.

#include <gtest/gtest.h>

#include <sstream>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "orders/LigneSousTraitance.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/NotesCommerciales.h"
#include "reports/SectionCommerciale.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class SectionCommerciale : public test::RapportFixture {
 protected:
  int a = 3;

  void SetUp() override {
    RapportFixture::SetUp();
    NombreProduits = 3;
    ModuleSousTraitance = 1;
    autoriseSousTraitance = 1;
    RapportPartsMarche = 1;
    RapportPopulariteParMot = 1;
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    NomEntreprise[0] = "Nord";
    NomEntreprise[1] = "Sud";
    CAPITAL[1][a] = 1000;  // no receivership note
  }
  float Dessiner(float y = 1) {
    canvas.traces.clear();
    haut = -1;
    return DessinerCommercial(rapport, canvas, UX, HL, y, false, 1, &haut, true);
  }
  // The report line a text was drawn on (its pixel row over the line height).
  float Ligne(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : static_cast<float>(t->points[0].y) / HL;
  }
  int XDe(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : t->points[0].x;
  }
  // The left edge of a text drawn on a report line.
  int XDans(float ligne, const std::string& texte) const {
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.texte == texte && t.points[0].y == Pixel(ligne, HL)) return t.points[0].x;
    return -1;
  }
  // The row of the sub-contracting table whose first text is `partenaire` (the first one).
  std::vector<std::string> RangeeDe(const std::string& premier, int rang = 0) const {
    for (const auto& [y, textes] : Rangees())
      if (!textes.empty() && textes.front() == premier && rang-- == 0) return textes;
    return {};
  }
};

TEST_F(SectionCommerciale, OneProductGivesOneMarketRowAndTheNextBlockSixLinesBelow) {
  NombreProduits = 1;
  ModuleSousTraitance = 0;
  PVA[1][a] = 120;
  PVMOYA[a] = 110.25f;
  VentesReellesA[1][a] = 300;
  Dessiner();
  // The title on line 1; without sub-contracting the header on lines 3 and 4, the row on 5.
  EXPECT_FALSE(ADessine(Msg("Rapports_Commercial_Marche_Grand_Public")));
  EXPECT_FALSE(ADessine(Msg("Rapports_SousTraitance")));
  EXPECT_EQ(Ligne(Msg("Rapports_Produit")), 3);
  EXPECT_EQ(Rangee(5), (std::vector<std::string>{"Alpha", "120", "110.3", "0", "0", "0", "0", "0", "300"}));
  EXPECT_FALSE(ADessine("Beta"));
  // The surrounding rectangle covers lines 3 to 6.
  const auto rectangles = canvas.DeType(Trace::Type::Polygone);
  ASSERT_FALSE(rectangles.empty());
  EXPECT_EQ(rectangles[0].points[0].y, 3 * 16);
  EXPECT_EQ(rectangles[0].points[2].y, 6 * 16);
  // The competition heading 6 lines under the header.
  EXPECT_EQ(Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")), 9);
}

// Every cell of the market table its own figure, no two alike across the three products: a column
// that shows another's table, or a row another product's, changes a text below.
TEST_F(SectionCommerciale, EachMarketCellShowsItsOwnProductsFigure) {
  ModuleSousTraitance = 0;
  struct Produit {
    TableauEntrepriseAnnee &prix, &publicite, &qualite, &note, &ventes;
    SerieAnnuelle &prixMoyen, &publiciteMoyenne, &noteMoyenne;
    float valeurs[8];  // the eight columns, left to right
  };
  const Produit produits[] = {
      {PVA,
       PBA,
       QLA,
       NoteQualiteA,
       VentesReellesA,
       PVMOYA,
       COMOYA,
       QLMOYA,
       {120, 110.25f, 310, 290, 170, 6.5f, 5.4f, 300}},
      {PVB,
       PBB,
       QLB,
       NoteQualiteB,
       VentesReellesB,
       PVMOYB,
       COMOYB,
       QLMOYB,
       {140, 133.7f, 420, 380, 260, 7.5f, 4.6f, 210}},
      {PVC,
       PBC,
       QLC,
       NoteQualiteC,
       VentesReellesC,
       PVMOYC,
       COMOYC,
       QLMOYC,
       {160, 152.4f, 530, 470, 350, 8.5f, 3.7f, 90}},
  };
  for (const Produit& p : produits) {
    p.prix[1][a] = p.valeurs[0];
    p.prixMoyen[a] = p.valeurs[1];
    p.publicite[1][a] = p.valeurs[2];
    p.publiciteMoyenne[a] = p.valeurs[3];
    p.qualite[1][a] = p.valeurs[4];
    p.note[1][a] = p.valeurs[5];
    p.noteMoyenne[a] = p.valeurs[6];
    p.ventes[1][a] = p.valeurs[7];
  }
  Dessiner();
  // Columns: price, the market's mean price, communication budget, the market's mean budget,
  // quality budget, quality mark, the market's mean mark, units sold.
  EXPECT_EQ(Rangee(5),
            (std::vector<std::string>{"Alpha", "120", "110.3", "310", "290", "170", "6.5", "5.4", "300"}));
  EXPECT_EQ(Rangee(6),
            (std::vector<std::string>{"Beta", "140", "133.7", "420", "380", "260", "7.5", "4.6", "210"}));
  EXPECT_EQ(Rangee(7),
            (std::vector<std::string>{"Gamma", "160", "152.4", "530", "470", "350", "8.5", "3.7", "90"}));
}

// A market mean of nine digits between two other wide figures stood against its cell's left rule,
// and a copy of the printed page read "120 257 429 504 257 429 504 257 429 504" as one number: in
// the PDF file each figure keeps a margin at either side, and the copy reads every figure apart.
TEST_F(SectionCommerciale, ANineDigitMarketMeanIsCopiedApartFromItsNeighbours) {
  const test::ServicesDeTest services{"00"};
  NombreProduits = 1;
  ModuleSousTraitance = 0;
  PVA[1][a] = 120;
  PVMOYA[a] = 257429504;
  PBA[1][a] = 257429504;
  COMOYA[a] = 257429504;
  QLA[1][a] = 832;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("commercial.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_TRUE(Printer().DebutDocument());
  Canvas& page = Printer().CanvasImprimante();
  page.police = PoliceRapport();
  const UnitesRapport u = UnitesImpression(page);
  float hautPage = -1;
  DessinerCommercial(rapport, page, u.uniteX, u.hauteurLigne, 2, true, 1, &hautPage, true);
  Printer().FinDocument();
  Printer().DefinirChoixFichierPdf({});

  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished());
  const QStringList lignes = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
  int moyennes = 0;
  for (const QString& ligne : lignes) {
    if (!ligne.contains(QStringLiteral("257 429 504"))) continue;
    EXPECT_EQ(ligne.toStdString(), "257 429 504");
    ++moyennes;
  }
  // The three of the market table and the market's price in the competition table.
  EXPECT_EQ(moyennes, 4);
  EXPECT_TRUE(lignes.contains(QStringLiteral("120")));
  EXPECT_TRUE(lignes.contains(QStringLiteral("832")));
}

TEST_F(SectionCommerciale, EitherSubContractingSwitchOffOrNoContractLeavesItsBlockOut) {
  struct Cas {
    int module;
    int option;
    float achat;
    float concurrence;  // the competition heading's line
  };
  // The heading on line 3; the sub-contracting heading on 10, its header on 11, one row: 12 + 1 + 2.
  // Without a contract the competition takes the sub-contracting heading's line.
  for (const Cas& c : {Cas{1, 0, 5, 9}, Cas{0, 1, 5, 9}, Cas{1, 1, 5, 15}, Cas{1, 1, 0, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.module << c.option << " " << c.achat);
    ModuleSousTraitance = c.module;
    autoriseSousTraitance = c.option;
    AchatSsTraitACalcule[1][0][a] = c.achat;
    Dessiner();
    const bool actif = c.module && c.option;
    EXPECT_EQ(ADessine(Msg("Rapports_Commercial_Marche_Grand_Public")), actif);
    EXPECT_EQ(ADessine(Msg("Rapports_SousTraitance")), actif && c.achat > 0);
    EXPECT_EQ(ADessine(Msg("Rapports_SousTraitance_avec_entreprise")), actif && c.achat > 0);
    EXPECT_EQ(Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")), c.concurrence);
  }
}

TEST_F(SectionCommerciale, SubContractingRows) {
  DefinirSeparateurDecimal(',');
  AfficherEnMonnaieDouble();
  // Sud bought 2.5 Alpha from Nord at 12 and sold Beta and Gamma to it; it sold Alpha to the animator.
  // The prices are stored in the reference currency and shown, like every amount, in the display
  // unit (twice as many), with two decimals; the quantities are counts and stay as they are.
  AchatSsTraitACalcule[1][0][a] = 2.5f;
  PrixSsTraitA[1][0][a] = 12;
  AchatSsTraitBCalcule[0][1][a] = 40;
  PrixSsTraitB[0][1][a] = 30;
  AchatSsTraitCCalcule[0][1][a] = 7;
  PrixSsTraitC[0][1][a] = 15;
  AchatSsTraitACalcule[2][1][a] = 10;
  PrixSsTraitA[2][1][a] = 9;
  Dessiner();
  EXPECT_EQ(Ligne(Msg("Rapports_SousTraitance_avec_entreprise")), 11);
  EXPECT_EQ(Rangee(12), (std::vector<std::string>{"Nord", "Alpha", "2,5", "24,00"}));
  EXPECT_EQ(Rangee(13), (std::vector<std::string>{"Nord", "Beta", "40", "60,00"}));
  EXPECT_EQ(Rangee(14), (std::vector<std::string>{"Nord", "Gamma", "7", "30,00"}));
  EXPECT_EQ(Rangee(15), (std::vector<std::string>{"animateur", "Alpha", "10", "18,00"}));
  // The sales stand in the two right-hand columns.
  EXPECT_GT(XDe("40"), 41 * 11);
  EXPECT_LT(XDe("2,5"), 41 * 11);
  EXPECT_EQ(Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")), 18);
}

TEST_F(SectionCommerciale, ASubContractingPriceTypedOnTheSheetReadsBackAsTyped) {
  AfficherEnMonnaieDouble();
  // Sud buys 4 Alpha from Nord at 30, typed in the display unit on the order form.
  LigneSousTraitance ligne(1, 0, 1, 0, "4", "30");
  AchatSsTraitACalcule[1][0][a] = ligne.QuantiteAEcrire();
  PrixSsTraitA[1][0][a] = ligne.PrixAEcrire(double_);
  Dessiner();
  EXPECT_EQ(Rangee(12),
            (std::vector<std::string>{"Nord", "Alpha", "4", std::string("30") + SeparateurDecimal() + "00"}));
}

TEST_F(SectionCommerciale, SubContractingWithoutAnyFlowDrawsNeitherHeadingNorEmptyTable) {
  Dessiner();
  EXPECT_FALSE(ADessine(Msg("Rapports_SousTraitance")));
  EXPECT_FALSE(ADessine(Msg("Rapports_SousTraitance_Achat")));
  // The competition comes up to where the sub-contracting heading would stand.
  EXPECT_EQ(Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")), 10);
}

TEST_F(SectionCommerciale, LongPartnerNamesAreCutToTwelveColumns) {
  NomEntreprise[0] = std::string(40, 'N');
  AchatSsTraitACalcule[1][0][a] = 1;
  Dessiner();
  // 12 columns of 11 pixels hold 22 characters of 6 pixels, the last the sign of the cut.
  EXPECT_EQ(Rangee(12).front(), std::string(21, 'N') + "\u2026");
}

TEST_F(SectionCommerciale, CompetitionTableTextsStayInsideItsBordersInEveryLanguage) {
  ModuleSousTraitance = 0;
  NomEntreprise[0] = "Nord-Est Industries";
  RESULTAT[0][a] = -12345678;
  RESULTAT[1][a] = 98765432;
  ResultatMoyen[a] = 43210000;
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    const test::ServicesDeTest services{langue};
    Dessiner();
    // The table's rows: the product names, the headings, two firms, the total, two shares, the image.
    const float t = Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")) + 1;
    ASSERT_GT(t, 1);
    int vus = 0;
    for (const Trace& trace : canvas.DeType(Trace::Type::Texte)) {
      if (trace.points[0].y < Pixel(t, HL) || trace.points[0].y > Pixel(t + 7, HL)) continue;
      ++vus;
      EXPECT_GE(trace.points[0].x, Pixel(1, UX)) << trace.texte;
      EXPECT_LE(trace.points[0].x + canvas.LargeurTexte(trace.texte), Pixel(66, UX)) << trace.texte;
    }
    EXPECT_GT(vus, 20);
    EXPECT_TRUE(ADessine(Msg("Rapports_ResAnnuel")) ||
                Rangee(t).back() + " " + Rangee(t + 1).back() == Msg("Rapports_ResAnnuel"))
        << "the result's heading, whole or on two lines";
  }
}

TEST_F(SectionCommerciale, CompetitionTable) {
  ModuleSousTraitance = 0;
  AfficherEnMonnaieDouble();
  VentesReellesA[0][a] = 10.6f;
  VentesReellesA[1][a] = 10.6f;
  VentesReellesB[1][a] = 5;
  PVA[0][a] = 100;
  PVA[1][a] = 110;
  PVMOYA[a] = 105;
  RESULTAT[0][a] = -50;
  RESULTAT[1][a] = 70;
  ResultatMoyen[a] = 10;
  PartDeMarcheEnVolumeProduitA[1][a] = 50;
  PartDeMarcheEnValeurProduitA[1][a] = 51.25f;
  IMAA[1][a] = 5.7f;
  Dessiner();
  // The heading on line 9, the table from the next line: the product names alone on it.
  const float t = 10;
  EXPECT_EQ(Ligne(Msg("Rapports_RAPPORTDELACONCURRENCE")), t - 1);
  EXPECT_EQ(Rangee(t), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(Rangee(t + 1).back(), Msg("Rapports_ResAnnuel"));
  EXPECT_EQ(Rangee(t + 2),
            (std::vector<std::string>{"Nord", "11", "200.00", "0", "0.00", "0", "0.00", "-100"}));
  EXPECT_EQ(Rangee(t + 3),
            (std::vector<std::string>{"Sud", "11", "220.00", "5", "0.00", "0", "0.00", "140"}));
  // Prices converted into the display unit keep two decimals, as in the market table.
  // The totals are cut to whole units after each firm: 10.6 + 10.6 gives 10, then 20.
  EXPECT_EQ(Rangee(t + 4), (std::vector<std::string>{Msg("Rapports_ConcurrenceTotal"), "20", "210.00", "5",
                                                     "0.00", "0", "0.00"}));
  EXPECT_EQ(Rangee(t + 5), (std::vector<std::string>{Msg("Rapports_PartDeMarcheEnVolume"), Pourcentage("50"),
                                                     Pourcentage("0"), Pourcentage("0"),
                                                     Msg("Rapport_ConcurrenceResultatMoyen")}));
  EXPECT_EQ(Rangee(t + 6),
            (std::vector<std::string>{Msg("Rapports_PartDeMarcheEnValeur"), Pourcentage("51.3"),
                                      Pourcentage("0"), Pourcentage("0"), "20"}));
  EXPECT_EQ(Rangee(t + 7), (std::vector<std::string>{Msg("Rapports_VOTREIMAGE"), TexteImage(5), TexteImage(0),
                                                     TexteImage(0)}));
  // The first product's sales one margin right of column 16; the others start at their column.
  EXPECT_EQ(XDans(t + 3, "11"), 16 * 11 + 6);
  EXPECT_EQ(XDans(t + 3, "5"), 32 * 11);
  EXPECT_EQ(XDans(t + 4, "20"), 16 * 11);
  EXPECT_EQ(canvas.DeType(Trace::Type::Texte)[0].texte, Msg("Rapports_RAPPORTCOMMERCIAL"));
}

TEST_F(SectionCommerciale, WithoutSharesTheMeanResultStandsAloneAndUnframed) {
  ModuleSousTraitance = 0;
  RapportPartsMarche = 0;
  RapportPopulariteParMot = 0;
  ResultatMoyen[a] = 12.34f;
  const std::size_t cadresAvec = [&] {
    RapportPartsMarche = 1;
    Dessiner();
    RapportPartsMarche = 0;
    return canvas.DeType(Trace::Type::Cadre).size();
  }();
  Dessiner();
  const float t = 10;
  EXPECT_EQ(Rangee(t + 5),
            (std::vector<std::string>{Msg("Rapport_ConcurrenceResultatMoyen") + "\u00a0:", "12.3"}));
  EXPECT_EQ(XDe(Msg("Rapport_ConcurrenceResultatMoyen") + "\u00a0:"), 50 * 11);
  EXPECT_EQ(XDe("12.3"), 60 * 11);
  EXPECT_FALSE(ADessine(Msg("Rapports_PartDeMarcheEnVolume")));
  EXPECT_FALSE(ADessine(Msg("Rapports_VOTREIMAGE")));
  // Two share rows framed against one unframed line.
  EXPECT_EQ(canvas.DeType(Trace::Type::Cadre).size() + 2, cadresAvec);
}

TEST_F(SectionCommerciale, NotesFollowTheFidelityTableAndCloseTheSection) {
  ModuleSousTraitance = 0;
  RapportPartsMarche = 0;
  RapportPopulariteParMot = 0;
  VentesReellesA[1][a] = 7;
  VEA[1][a] = 12;
  VAavantRealoc[1][a] = 7;
  const float fin = Dessiner();
  // Competition heading 9, products 10, header 11, two firms, total, the mean result: 15, framed
  // to 16, then 17. Fidelity from 17: title, header, Alpha's line: 21, plus one. Notes: heading 22,
  // one note 23.
  EXPECT_EQ(Ligne(Msg("Rapports_Fidelitedesclients")), 17);
  EXPECT_EQ(Ligne(Msg("Rapports_Element_analyse")), 22);
  ASSERT_EQ(NotesAnalyseCommerciale(1).size(), 1u);
  EXPECT_EQ(Ligne(NotesAnalyseCommerciale(1)[0].lignes[0]), 23);
  EXPECT_EQ(fin, 25);
  EXPECT_EQ(haut, -1);

  // A firm that sold nothing still has its fidelity title on the tab.
  VentesReellesA[1][a] = 0;
  EXPECT_EQ(Dessiner(), 23);
  EXPECT_EQ(Ligne(Msg("Rapports_Element_analyse")), 21);
}

TEST_F(SectionCommerciale, OnPaperAFirmThatSoldNothingGoesOnOneLineLower) {
  ModuleSousTraitance = 0;
  RapportPartsMarche = 0;
  RapportPopulariteParMot = 0;
  rapport.PreparerPagination(100 * 16, 16);
  canvas.traces.clear();
  haut = -1;
  const float fin = DessinerCommercial(rapport, canvas, UX, HL, 1, false, 1, &haut, false);
  EXPECT_FALSE(ADessine(Msg("Rapports_Fidelitedesclients")));
  // No note: the heading, one blank line, and the section's frame closed on the line after.
  EXPECT_EQ(Ligne(Msg("Rapports_Element_analyse")), 18);
  EXPECT_EQ(fin, 20);
  EXPECT_EQ(haut, -1);
  EXPECT_EQ(rapport.NumeroPage, 1);
  const auto traits = canvas.DeType(Trace::Type::Ligne);
  ASSERT_FALSE(traits.empty());
  EXPECT_EQ(std::max(traits.back().points[0].y, traits.back().points[1].y), 20 * 16);
}

// A note that a long product name makes wider than the section flows as one paragraph: every line
// inside the section and full (the next line's first word would not fit on it), the words those
// of the note's own lines; no few words left alone before the note's second line.
TEST_F(SectionCommerciale, ANoteWiderThanTheSectionFlowsAsOneFullParagraph) {
  test::ServicesDeTest services("00");
  ModuleSousTraitance = 0;
  RapportPartsMarche = 0;
  RapportPopulariteParMot = 0;
  NomProduitA = "Stylos plume en argent";
  VentesReellesA[1][a] = 7;
  VAavantRealoc[1][a] = 2;
  // Characters wide enough that the note's first line runs past the section.
  canvas.largeurCaractere = 10;
  const std::vector<NoteAnalyse> notes = NotesAnalyseCommerciale(1);
  ASSERT_EQ(notes.size(), 1u);
  ASSERT_GT(canvas.LargeurTexte(notes[0].lignes[0]), Pixel(65, UX) - Pixel(1, UX));
  Dessiner();

  const float titre = Ligne(Msg("Rapports_Element_analyse"));
  std::vector<std::string> lignes;
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (t.points[0].y > Pixel(titre, HL)) lignes.push_back(t.texte);
  ASSERT_GE(lignes.size(), 2u);
  const auto mots = [](const std::string& texte) {
    std::vector<std::string> liste;
    std::istringstream flux(texte);
    for (std::string mot; flux >> mot;) liste.push_back(mot);
    return liste;
  };
  std::vector<std::string> attendus;
  for (const std::string& ligne : notes[0].lignes)
    for (const std::string& mot : mots(ligne)) attendus.push_back(mot);
  std::vector<std::string> dessines;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    SCOPED_TRACE(lignes[k]);
    EXPECT_LE(canvas.LargeurTexte(lignes[k]), Pixel(65, UX) - Pixel(1, UX));
    if (k + 1 < lignes.size()) {
      EXPECT_GT(canvas.LargeurTexte(lignes[k] + " " + mots(lignes[k + 1]).front()),
                Pixel(65, UX) - Pixel(2, UX));
    }
    for (const std::string& mot : mots(lignes[k])) dessines.push_back(mot);
  }
  EXPECT_EQ(dessines, attendus);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// A firm's report sections printed: on the recording printer, where the pages break and what each
// page holds; through the run's printer to a PDF file, read back with pdftotext.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/Engine.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/SectionCommerciale.h"
#include "reports/SectionPrevisions.h"
#include "reports/SectionSynthese.h"
#include "reports/SectionTresorerie.h"
#include "reports/SoldesIntermediaires.h"
#include "reports/TableauEmprunts.h"
#include "reports/VariationTresorerie.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

// The sections print in this order, and the first test's line positions and page break depend on
// it. Moving, adding or removing one shifts every block after it.
const std::vector<ConstructeurSection> kSections = {
    DessinerSynthese, DessinerTresorerie, DessinerTableauEmprunts, DessinerVariationTresorerie, DessinerSIG};

class DocumentRapportTest : public test::RapportFixture {};

// The words of the PDF's row that holds the word `premier`, left to right, joined by blanks: on the
// page where `depuis` is first met (the page's header starts with the edition title `entete`).
std::string RangeePdf(const std::vector<test::MotPdf>& mots, const QString& premier, const QString& depuis,
                      const QString& entete = QStringLiteral("Tarnelio")) {
  // Finds the first word equal to `depuis`, then walks back until the word before is the edition
  // title, so `debut` is the first word after that page's title. This relies on `mots` listing the
  // words page after page.
  std::size_t debut = 0;
  while (debut < mots.size() && mots[debut].texte != depuis) ++debut;
  while (debut > 0 && mots[debut - 1].texte != entete) --debut;
  // The range ends before the next title, or at the end of the list on the last page, so a row at
  // the same height on another page is not mixed in.
  std::size_t fin = debut + 1;
  while (fin < mots.size() && mots[fin].texte != entete) ++fin;
  const test::MotPdf* repere = nullptr;
  // The first match in list order wins; a later row of the page holding the same word is never
  // looked at.
  for (std::size_t i = debut; i < fin && repere == nullptr; ++i)
    if (mots[i].texte == premier) repere = &mots[i];
  // An empty row makes MotsDansLOrdre fail with a message quoting the expected text, so a missing
  // word shows up as a failed expectation.
  if (repere == nullptr) return {};
  std::vector<test::MotPdf> rangee;
  // Words share a row when their heights differ by less than 1 from the reference word's.
  // Watermark letters at that height come in too, which is why the caller compares with
  // MotsDansLOrdre and not for equality.
  for (std::size_t i = debut; i < fin; ++i)
    if (std::abs(mots[i].y - repere->y) < 1) rangee.push_back(mots[i]);
  std::sort(rangee.begin(), rangee.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  QStringList textes;
  for (const test::MotPdf& m : rangee) textes << m.texte;
  return textes.join(' ').toStdString();
}

// The words of `attendu` stand in `rangee` in their order, other words (the slanted watermark's
// letters) allowed between them.
::testing::AssertionResult MotsDansLOrdre(const std::string& rangee, const std::string& attendu) {
  // One forward pass over both lists, in which `i` never goes back. With the row "A x B",
  // expecting "A B" takes A, skips x and takes B; expecting "B A" takes B and then runs out of
  // words. A label of two words is matched as two separate words.
  const QStringList mots = QString::fromStdString(rangee).split(' ');
  qsizetype i = 0;
  for (const QString& mot : QString::fromStdString(attendu).split(' ')) {
    while (i < mots.size() && mots[i] != mot) ++i;
    if (i == mots.size())
      return ::testing::AssertionFailure() << "\"" << attendu << "\" not in \"" << rangee << "\"";
    // Steps past the matched word so that it cannot serve twice: expecting "0 0" needs two zeros
    // in the row.
    ++i;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DocumentRapportTest, SectionsFollowOneAnotherAndABlockThatDoesNotFitStartsTheNextSheet) {
  // Every cash-flow movement: the table's 34 lines leave no room for the balances on the first sheet.
  const int a = AnneeCourante;
  for (TableauEntrepriseAnnee* t :
       {&PlacementTresorerie, &EmpruntAnnuel, &VenteDeMachines, &ProduitSsTraitance, &InteretsSurPlacement,
        &ChargeSsTraitance, &ChargeEtudes, &DividendeVerse, &RessourceExceptionnelleDetteMontant,
        &RemboursementEmprunt})
    (*t)[1][a] = 100;
  // These three are set for the year before the printed one, unlike the ten tables above, so
  // AnneeCourante must be at least 1 here.
  for (TableauEntrepriseAnnee* t : {&DETTEFISCALE, &InteretsSurDecouvert, &InteretsSurEmprunt})
    (*t)[1][a - 1] = 100;
  PRODUITEXCEPTIONNELMONTANT[1][a][0] = 100;
  // Both header texts must be set: the line numbers expected below count on a header of that
  // height.
  rapport.TitreEntete = "Rapport annuel";
  rapport.SousTitreEntete = rapport.UniteMontants();

  test::ImprimanteEnregistreuse imprimante;
  // The firm is a zero-based index: 1 is the firm whose tables were filled above, shown to the
  // reader as "Entreprise 2".
  DocumentRapport document(rapport, 1, kSections, "Entreprise 2");
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_EQ(imprimante.pages.size(), 2u);
  EXPECT_EQ(imprimante.GetTitre(), "Entreprise 2");

  // 67 lines of 100 units on the page, less two: 65. Header with both texts: the body from line 6.
  EXPECT_EQ(rapport.LignesParPage, imprimante.HauteurPage() / 100 - 2);
  const test::CanvasEnregistreur& page1 = imprimante.pages[0];
  const Trace* synthese = page1.Texte(Msg("Rapports_SYNTHESE"));
  ASSERT_NE(synthese, nullptr);
  EXPECT_EQ(synthese->police.taille, 8);
  EXPECT_NE(page1.Texte(Msg("Rapports_Finance_VarTresorerie_TableauDesVariations")), nullptr);
  EXPECT_EQ(page1.Texte(Msg("Rapports_RAPPORT_SIG")), nullptr);

  // Synthesis 6 → 15, treasury → 26, loans → 32, cash flow → 66: the balances' 7 lines go on.
  const test::CanvasEnregistreur& page2 = imprimante.pages[1];
  EXPECT_NE(page2.Texte("Rapport annuel"), nullptr);
  // Missing from the first page and found here, the title shows that the block moved as a whole
  // and did not leave its heading behind.
  const Trace* soldes = page2.Texte(Msg("Rapports_RAPPORT_SIG"));
  ASSERT_NE(soldes, nullptr);
  EXPECT_EQ(soldes->points[0].y, 8 * 100);
  EXPECT_EQ(rapport.NumeroPage, 2);
  EXPECT_EQ(document.LigneAtteinte(), 8 + 6);
  // The report belongs to the fixture and outlives the local printer, so it must not keep a
  // pointer from the printing.
  EXPECT_EQ(rapport.sortie, nullptr);
}

TEST_F(DocumentRapportTest, ComputedGamePrintedToPdfHoldsEverySection) {
  const test::ServicesDeTest services{"00"};
  test::PoserParametresPartieVariee();
  // Each year's decisions are entered before it is computed, and CalculerAnnee, which takes no
  // argument, is told the year through AnneeCourante.
  for (int a = 1; a <= 5; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  autoriseEmpruntAnnuel = 1;
  NomFichierPartie = "parties/Terminale";

  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  Printer().ForcerSortiePdf(300);
  // The callback holds `fichier` by reference, so it must not outlive this test.
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  rapport.TitreEntete = "Rapport de fin d'année";
  DocumentRapport document(rapport, 0, kSections, "Rapport");
  // The result is kept and checked only after the callback is cleared: a failing ASSERT leaves the
  // test at once and would leave the shared printer with a reference to a dead local.
  const bool imprime = ImprimerDocument(document, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);

  const QString tout = test::TexteDuPdf(fichier);
  AnneeCourante = 5;
  // Every item is a std::string because a braced list in a range-for needs a single element type.
  // The figures are formatted from the model's tables, so they follow the computation.
  for (const std::string& attendu :
       {std::string("Rapport de fin d'année"), std::string("SYNTHÈSE"), std::string("Chiffre d'affaires"),
        FormaterValeur(CA[0][5], 0), std::string("Trésorerie"),
        std::string("Tableau récapitulatif des emprunts"),
        std::string("Tableau des variations de trésorerie"),
        "Trésorerie au 1er janvier " + std::to_string(AnneeCalendaire(5)),
        FormaterValeur(TresorerieAu3112[0][5], 0), std::string("Soldes intermédiaires de gestion"),
        std::string("Excédent brut d'exploitation")}) {
    EXPECT_TRUE(tout.contains(QString::fromStdString(attendu))) << attendu << " in " << tout.toStdString();
  }
}

TEST_F(DocumentRapportTest, CommercialAndForecastsOfTenFirmsWithLongNamesPrintedToPdf) {
  const test::ServicesDeTest services{"00"};
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 5; ++a) {
    test::PoserDecisionsPartieVariee(11, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  ASSERT_EQ(NombreEntreprises, 10);
  for (int i = 0; i < NombreEntreprises; ++i) {
    const std::string numero = (i < 9 ? "0" : "") + std::to_string(i + 1);
    NomEntreprise[i] = "Firme-" + numero + " des producteurs associés de la grande vallée du Rhône";
  }
  // These switches are set after the five years are computed, so they cannot change the figures
  // already in the tables.
  ModuleSousTraitance = 1;
  autoriseSousTraitance = 1;
  RapportPartsMarche = 1;
  RapportPopulariteParMot = 1;
  imprimerScorePrevision = 1;
  COMMENTAIRE_PONCTUEL[0][5] = "Bonne année pour la gamme Alpha.";

  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("commercial.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  rapport.TitreEntete = "Rapport de fin d'année";
  DocumentRapport document(rapport, 0, {DessinerCommercial, DessinerPrevisions}, "Rapport");
  // As in the previous test, the callback is cleared before the result is asserted.
  const bool imprime = ImprimerDocument(document, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);

  const QString tout = test::TexteDuPdf(fichier);
  // Every name is cut to its column: its start is there, its end is not.
  for (int i = 0; i < NombreEntreprises; ++i) {
    // Eight bytes give exactly "Firme-01" to "Firme-10", distinct for each firm. They are plain
    // ASCII, so the cut cannot split an accented letter.
    const std::string debut = NomEntreprise[i].substr(0, 8);
    EXPECT_TRUE(tout.contains(QString::fromStdString(debut))) << debut;
  }
  EXPECT_FALSE(tout.contains(QStringLiteral("Rhône")));
  for (const std::string& attendu :
       {Msg("Rapports_RAPPORTCOMMERCIAL"), Msg("Rapports_RAPPORTDELACONCURRENCE"),
        Msg("Rapports_Fidelitedesclients"), Msg("Rapports_Element_analyse"), Msg("Rapports_Previsions"),
        std::string("Bonne année pour la gamme Alpha.")})
    EXPECT_TRUE(tout.contains(QString::fromStdString(attendu))) << attendu;

  // The totals row: each product's sales added and cut after each firm, the mean price beside.
  const auto mots = test::MotsDuPdf(fichier);
  std::string totaux = "Total du marché";
  for (const auto& [ventes, prixMoyen] :
       {std::pair{&VentesReellesA, &PVMOYA}, std::pair{&VentesReellesB, &PVMOYB},
        std::pair{&VentesReellesC, &PVMOYC}}) {
    std::int32_t total = 0;
    // Cutting at each step can differ from cutting the final sum: 10.6 and 10.6 give 10, then 20,
    // where the sum 21.2 would give 21.
    for (int i = 0; i < NombreEntreprises; ++i) total = TronquerEntier(X(total) + X((*ventes)[i][5]));
    totaux +=
        " " + FormaterValeur(total, 0) + " " + FormaterValeur((*prixMoyen)[5], 1, false, SeparateurDecimal());
  }
  // "Total" is looked for only on the page where "CONCURRENCE" first appears, so a total on
  // another page cannot be taken for it.
  EXPECT_TRUE(MotsDansLOrdre(RangeePdf(mots, "Total", "CONCURRENCE"), totaux));

  // The forecasts rows: forecast, actual, highest, gap and score.
  const auto rangeePrevisions = [&](const std::string& libelle, float prevu, float realise, float maximum,
                                    float score) {
    // The gap is actual minus forecast, so 100 forecast and 80 achieved give -20. The blank before
    // the percent sign makes it a word of its own, which the row must hold too.
    return (libelle + " " + FormaterValeur(prevu, 0) + " " + FormaterValeur(realise, 0) + " " +
            FormaterValeur(maximum, 0) + " " + FormaterValeur(X(realise) - X(prevu), 0) + " " +
            FormaterValeur(score, 0) + " %");
  };
  // The row is found by the first word of its label, since RangeePdf compares single words. CA_MAX
  // is indexed by year alone, the other tables by firm and then year.
  EXPECT_TRUE(MotsDansLOrdre(RangeePdf(mots, "Chiffre", "PRÉVISIONS"),
                             rangeePrevisions("Chiffre d'affaires", CAPREV[0][5], CA[0][5], CA_MAX[5],
                                              ValiditeCAPrevisionnel[0][5])));
  EXPECT_TRUE(MotsDansLOrdre(RangeePdf(mots, "Résultat", "PRÉVISIONS"),
                             rangeePrevisions("Résultat net", RESPREV[0][5], RESULTAT[0][5], RES_ABS_MAX[5],
                                              ValiditeResultatPrevisionnel[0][5])));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

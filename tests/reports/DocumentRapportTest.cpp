// A firm's report sections printed: on the recording printer, where the pages break and what each
// page holds; through the run's printer to a PDF file, read back with pdftotext.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/Engine.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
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

using test::Trace;

const std::vector<ConstructeurSection> kSections = {
    DessinerSynthese, DessinerTresorerie, DessinerTableauEmprunts, DessinerVariationTresorerie, DessinerSIG};

class DocumentRapportTest : public test::RapportFixture {};

TEST_F(DocumentRapportTest, SectionsFollowOneAnotherAndABlockThatDoesNotFitStartsTheNextSheet) {
  // Every cash-flow movement: the table's 34 lines leave no room for the balances on the first sheet.
  const int a = AnneeCourante;
  for (TableauEntrepriseAnnee* t :
       {&PlacementTresorerie, &EmpruntAnnuel, &VenteDeMachines, &ProduitSsTraitance, &InteretsSurPlacement,
        &ChargeSsTraitance, &ChargeEtudes, &DividendeVerse, &RessourceExceptionnelleDetteMontant,
        &RemboursementEmprunt})
    (*t)[1][a] = 100;
  for (TableauEntrepriseAnnee* t : {&DETTEFISCALE, &InteretsSurDecouvert, &InteretsSurEmprunt})
    (*t)[1][a - 1] = 100;
  PRODUITEXCEPTIONNELMONTANT[1][a][0] = 100;
  rapport.TitreEntete = "Rapport annuel";
  rapport.SousTitreEntete = rapport.UniteMontants();

  test::ImprimanteEnregistreuse imprimante;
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
  const Trace* soldes = page2.Texte(Msg("Rapports_RAPPORT_SIG"));
  ASSERT_NE(soldes, nullptr);
  EXPECT_EQ(soldes->points[0].y, 8 * 100);
  EXPECT_EQ(rapport.NumeroPage, 2);
  EXPECT_EQ(document.LigneAtteinte(), 8 + 6);
  EXPECT_EQ(rapport.sortie, nullptr);
}

TEST_F(DocumentRapportTest, ComputedGamePrintedToPdfHoldsEverySection) {
  const test::ServicesDeTest services{"00"};
  test::PoserParametresPartieVariee();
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
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  rapport.TitreEntete = "Rapport de fin d'année";
  DocumentRapport document(rapport, 0, kSections, "Rapport");
  const bool imprime = ImprimerDocument(document, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);

  const QString tout = test::TexteDuPdf(fichier);
  AnneeCourante = 5;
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

}  // namespace
}  // namespace tn

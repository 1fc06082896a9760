// Order sheets and contract sheets printed: one sheet a page, every line of it inside the page
// whatever the options and the orientation, and through the real path into a PDF file where
// pdftotext finds their titles.

#include "orders/DocumentFeuillesOrdre.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ContratSousTraitance.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

// With every zone on, the sheet is at its fullest, which is the hardest case to keep inside the
// page.
constexpr ZonesFeuilleOrdre kToutesLesZones{true, true, true, true, true, true, true, true};
// The blank forms of the main window: the other forecasts only.
constexpr ZonesFeuilleOrdre kFeuilleVierge{false, false, false, false, false, false, false, true};

// Both tests print from the same computed game. The documents read the model's global tables, so
// SetUp must finish filling them before a test builds a document.
class DocumentFeuilles : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NomFichierPartie = "parties/Terminale";
    // Three years played by ten firms, with every option of the sheet on.
    test::PoserParametresPartieVariee();
    // Each year's decisions are placed before that year is computed. The loop leaves AnneeCourante
    // at 3, the year the filled sheet {2, 3} asks for.
    for (int a = 1; a <= 3; ++a) {
      test::PoserDecisionsPartieVariee(7, a);
      AnneeCourante = a;
      CalculerAnnee();
    }
    // These are set after the last CalculerAnnee, so they act on what the sheets print and not on
    // the results of the three years.
    determinationDividendesParDirigeants = autoriseEmpruntAnnuel = autorisePlacementTresorerie = 1;
    autorisePrimeAnnuelle = autoriseSousTraitance = etudes_vente = etudes_motivation = 1;
    // Firm indexes start at 0: index 2 is printed as "Entreprise n°3/10", the text the PDF test
    // looks for.
    NomEntreprise[2] = "Les Ateliers du Lac";
    NomProduitA = "Vélo de ville";
    NomProduitB = "VTT";
    NomProduitC = "Vélo électrique";
    NomSalarie = "ouvrier";
  }
  void TearDown() override {
    // The PDF test leaves in the shared printer a callback that refers to a local path already
    // gone. Clearing it keeps a later print from calling it.
    Printer().DefinirChoixFichierPdf({});
    GameFixture::TearDown();
  }

  // Code "00" selects the French texts, which the PDF test expects word for word.
  test::ServicesDeTest services{"00"};
};

TEST_F(DocumentFeuilles, EverySheetFitsItsPageInBothOrientations) {
  for (const OrientationPage orientation : {OrientationPage::Portrait, OrientationPage::Paysage}) {
    SCOPED_TRACE(orientation == OrientationPage::Portrait ? "portrait" : "landscape");
    test::ImprimanteEnregistreuse imprimante;
    // The list holds one filled sheet, firm index 2 in year 3, and one blank form without firm or
    // year, hence the two pages expected below.
    DocumentFeuillesOrdre document({{2, 3}, {ENTREPRISE_AUCUNE, ANNEE_AUCUNE}}, kToutesLesZones, "Ordres",
                                   services.monnaies, orientation);
    ASSERT_TRUE(ImprimerDocument(document, imprimante));
    // This stops the test on a wrong count, since with no page recorded the loop below would check
    // nothing and pass.
    ASSERT_EQ(imprimante.pages.size(), 2u);
    // What a preview sizes itself by, without laying the sheets out.
    EXPECT_EQ(document.PagesSansMiseEnPage(), 2);
    for (const test::CanvasEnregistreur& page : imprimante.pages) {
      EXPECT_NE(page.Texte(Msg("Ordre_TITRE_Print")), nullptr);
      for (const Trace& t : page.traces) {
        for (const Point& p : t.points) {
          EXPECT_LE(p.x, imprimante.LargeurPage());
          // A point needs one text height left below it, so that a line of text starting there
          // still ends on the page. A frame gives its own bottom edge and may reach the full
          // height.
          EXPECT_LE(p.y, imprimante.HauteurPage() - page.hauteurTexte);
        }
        if (t.type == Trace::Type::Cadre) {
          EXPECT_LE(t.rect.bas, imprimante.HauteurPage());
        }
      }
    }
  }
}

TEST_F(DocumentFeuilles, FilledAndBlankSheetsAndAContractInAPdf) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  Printer().ForcerSortiePdf(300);
  // The callback answers with the path in the temporary folder, then the finished file is read
  // back as words. It holds the path by reference, which is valid only while this call prints.
  // EXPECT_TRUE is used because a fatal assertion cannot stand in a function that returns a value.
  const auto imprimer = [&](Document& document, const char* nom) {
    const QString fichier = dossier.filePath(QString::fromUtf8(nom));
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    EXPECT_TRUE(ImprimerDocument(document, Printer()));
    return test::MotsDuPdf(fichier);
  };

  DocumentFeuillesOrdre remplie({{2, 3}}, kToutesLesZones, "Ordres", services.monnaies);
  DocumentFeuillesOrdre vierge({{ENTREPRISE_AUCUNE, ANNEE_AUCUNE}}, kFeuilleVierge, "Feuille vierge",
                               services.monnaies, OrientationPage::Paysage);
  DocumentContratsSousTraitance contrat(1, "Contrat");
  // Only the first entry spells out its tuple type: the list's type is deduced from it, and the
  // other braces convert to it.
  for (auto [document, nom, attendus] :
       {std::tuple<Document*, const char*, QStringList>{
            &remplie,
            "remplie.pdf",
            {"FEUILLE D'ORDRES", "Entreprise n°3/10 : Les Ateliers du Lac", "SOUS-TRAITANCE"}},
        {&vierge, "vierge.pdf", {"FEUILLE D'ORDRES", "Entreprise n°..../....", "FINANCEMENT"}},
        {&contrat, "contrat.pdf", {"CONTRAT DE SOUS-TRAITANCE", "Signatures des deux entreprises"}}}) {
    SCOPED_TRACE(nom);
    QStringList mots;
    // The PDF gives separate words; joined by single spaces, they let a title of several words be
    // found as one string.
    for (const test::MotPdf& m : imprimer(*document, nom)) mots << m.texte;
    const QString texte = mots.join(' ');
    for (const QString& attendu : attendus) EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString();
    // A blank form names no firm.
    if (document == &vierge) {
      EXPECT_FALSE(texte.contains(QStringLiteral("Ateliers")));
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The windows and menus that print, without a printer: the user declining the PDF file that stands
// for the printer is his choice. The window asks once, under a name that says what is printed,
// then shows no box, leaves no file and writes no error to the log.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/TravauxImpressionOrdre.h"
#include "platform/Imprimante.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "setup/BoutonsCourbes.h"
#include "setup/PagesParametre.h"
#include "setup/ui/CourbeParametre.h"
#include "setup/ui/Parametre.h"
#include "setup/ui/PrintPreviewParametre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Classements.h"
#include "views/ImpressionSynthese.h"
#include "views/TableauCritere.h"
#include "views/ui/Classements.h"
#include "views/ui/Synthese.h"
#include "views/ui/TableauCritere.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// One row for each thing that prints. `nom` ends up in the test's name, so it must be unique and
// hold only letters, digits and underscores, as googletest requires.
struct FenetreQuiImprime {
  const char* nom;
  // Builds the window and gives it its print command; answers the name the PDF file should get.
  std::function<std::string(GestionnaireMonnaie& monnaies)> imprimer;
};

// Googletest finds this by argument-dependent lookup when it describes a parameter; without it,
// the struct would be dumped as raw bytes.
void PrintTo(const FenetreQuiImprime& f, std::ostream* os) {
  *os << f.nom;
}

// Reads the current year at the moment of the call, so it gives the expected name only once SetUp
// has set the game's years.
std::string Annee(const char* cle) {
  return Composer(Msg(cle), {AnneeCalendaire(AnneeCourante)});
}

// Googletest asks for this table while registering the tests, before any SetUp has run. That is
// why the rows hold functions: windows, messages and game data are touched only when a test calls
// `imprimer`.
const std::vector<FenetreQuiImprime>& FenetresQuiImpriment() {
  static const std::vector<FenetreQuiImprime> table = {
      {"TFClassements",
       [](GestionnaireMonnaie&) {
         TFClassements f(nullptr);
         f.show();
         f.BImprimer->click();
         return Annee("Classements_NomFichier");
       }},
      {"TFTableauCritere",
       [](GestionnaireMonnaie&) {
         // This window shows a table it is handed, so a ranking over two years is computed first
         // and the table filled from it. Both are declared before the window and therefore outlive
         // it.
         Classements classements;
         classements.CritereSlot[0] = classements.catalogue.EntreeVariable[0];
         classements.nombreAnnees = 2;
         classements.AfficherClassement();
         const TableauCritere tableau = RemplirTableauCritere(classements, 0, 571);
         TFTableauCritere f(nullptr, tableau);
         f.show();
         f.BImprimer->click();
         return Annee("TableauCritere_NomFichier");
       }},
      {"TFParametre",
       [](GestionnaireMonnaie&) {
         TFParametre f(nullptr);
         f.show();
         ImprimerPageEditeur(f);
         return NomFichierParametres(PageParametre::Parametres);
       }},
      {"TFSynthese",
       [](GestionnaireMonnaie&) {
         TFSynthese f(nullptr);
         f.ImprimerSynthese();
         return NomFichierSynthese();
       }},
      {"MenuFeuillesVierges",
       [](GestionnaireMonnaie& monnaies) {
         // The callback answers "2" to whatever it is asked, in place of a user at an input box.
         ImprimerFeuillesOrdresVierges([](const std::string&) { return std::optional<std::string>("2"); },
                                       Printer(), monnaies);
         return Msg("ImpressionOrdre_TitreFeuillesVierges");
       }},
      {"TFCourbeParametre",
       [](GestionnaireMonnaie& monnaies) {
         TFCourbeParametre f(nullptr, [] {});
         ConfigurerCourbe(BoutonCourbe::Demande, f.Edition(), {"100", &monnaies});
         f.show();
         f.BoutonImprimer->click();
         // The legend is part of the file name, so it is taken from the window's own edition while
         // the window still exists.
         return Composer(Msg("CourbeParametre_NomFichier"), {f.Edition().legende});
       }},
  };
  return table;
}

class FichierPdfDecline : public test::GameFixture, public ::testing::WithParamInterface<FenetreQuiImprime> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 4;
    NombreProduits = 3;
    AnneeInitiale = 2025;
    AnneeCourante = 3;
    CreerDossierTravail();
    services.OuvrirJournal();
    Printer().ForcerSortiePdf(300);
    // Plays the user who declines: each proposed path is recorded for the test to check, and no
    // path is given back.
    Printer().DefinirChoixFichierPdf([this](const std::string& proposition) {
      propositions.push_back(proposition);
      return std::string();
    });
  }
  void TearDown() override {
    // The function given to the printer captures this fixture, and the printer is reached through
    // a global call, so it is replaced before the fixture is destroyed.
    Printer().DefinirChoixFichierPdf({});
    GameFixture::TearDown();
  }

  test::ServicesDeTest services{"00"};
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  GestionnaireMonnaie monnaies;
  std::vector<std::string> propositions;
};

TEST_P(FichierPdfDecline, ShowsNoBoxAndWritesNoFile) {
  const std::string nom = GetParam().imprimer(monnaies);
  // Fatal on failure, because the lines below read propositions[0], which does not exist when
  // nothing was asked.
  ASSERT_EQ(propositions.size(), 1u) << "the file is asked once";
  EXPECT_EQ(propositions[0], documents.Chemin() + "/" + nom + ".pdf");
  EXPECT_TRUE(Printer().FichierDecline());
  EXPECT_FALSE(Printer().Imprime());
  // Reports each recorded box as its own failure with its text, which tells more than a wrong
  // count would.
  for (const auto& d : dialogues.demandes) ADD_FAILURE() << "box shown: " << d.texte;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(propositions[0])));
  // Also catches a file left under another name than the one proposed.
  EXPECT_TRUE(QDir(QString::fromStdString(documents.Chemin())).entryList(QDir::Files).isEmpty());
  // The log is closed before its error lines are counted.
  services.FermerJournal();
  EXPECT_EQ(test::ServicesDeTest::LignesDuJournal("-ERR-"), 0);
}

// Names each case after its row, such as
// Fenetres/FichierPdfDecline.ShowsNoBoxAndWritesNoFile/TFSynthese, instead of by its index. A new
// row in the table is enough to add a case.
INSTANTIATE_TEST_SUITE_P(Fenetres, FichierPdfDecline, ::testing::ValuesIn(FenetresQuiImpriment()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

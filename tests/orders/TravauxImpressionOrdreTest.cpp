// The order-sheet print jobs on a recording printer: which sheets in which order, the copies, the
// orientation, the messages after printing, the blank forms and contracts of the main window, a
// printer that refuses, and a filled sheet of a computed game through the real path into a PDF.

#include "orders/TravauxImpressionOrdre.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Runs print jobs on a recording printer with recorded message boxes, then reads back the pages,
// titles and messages. SetUp computes three years of a varied game, so year 3 is current and,
// counted from 2015, is shown as 2017. A job takes its settings directly or through an options
// callback that can replace or cancel them, sends its sheets to the printer it is given, and the
// outcome is told in a dialog. The last test gives the job the shared printer instead and reads
// the text of the PDF it writes.
class TravauxImpression : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NomFichierPartie = "parties\\Terminale";
    test::JouerPartieVariee(11, 3);
    // Set after the game is computed, so that nothing the run writes can replace these values.
    AnneeInitiale = 2015;
    // The tables count firms from 0 and the sheets from 1, so this is the name of firm 2.
    NomEntreprise[1] = "Les Ateliers du Lac";
    AnneeCourante = 3;
  }
  void TearDown() override {
    // The shared printer outlives the test, while the file chooser set by the PDF test refers to a
    // local variable of that test. Clearing it keeps a later job from calling it.
    Printer().DefinirChoixFichierPdf({});
    GameFixture::TearDown();
  }

  // The firm line of a recorded page.
  std::string LigneEntreprise(int page) const {
    // Pages count from 1. The text must begin with the firm label, and a page without such a line
    // gives an empty string.
    for (const std::string& t : imprimante.Textes(page))
      if (t.rfind(Msg("Ordre_Entreprise") + " n°", 0) == 0) return t;
    return {};
  }
  // "firm/year" of each recorded page, read from its firm line.
  std::vector<std::string> Feuilles() const {
    std::vector<std::string> vues;
    for (int p = 1; p <= static_cast<int>(imprimante.pages.size()); ++p) {
      const std::string l = LigneEntreprise(p);
      // The size is taken from the string because the degree sign can take more than one byte.
      const auto n = l.find("n°") + std::string("n°").size();
      // Gives "2@2015" for firm 2 in 2015: the text from "n°" to the next slash, then the last
      // four characters as the year. Each page needs a firm line, since substr throws on an empty
      // one.
      vues.push_back(l.substr(n, l.find('/', n) - n) + "@" + l.substr(l.size() - 4));
    }
    return vues;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
};

// Settings with all eight zones on. Firms and years count from 1 and both ends of each range are
// included, so firms 2 to 3 over years 1 to 2 make four sheets a copy.
ReglagesImpressionOrdre AvecOrdres(int copies, int f0, int f1, int a0, int a1) {
  ReglagesImpressionOrdre r;
  r.zones = {true, true, true, true, true, true, true, true};
  r.imprimeNombre = copies;
  r.imprimeEntrepriseDebut = f0;
  r.imprimeEntrepriseFin = f1;
  r.imprimeAnneeDebut = a0;
  r.imprimeAnneeFin = a1;
  return r;
}

TEST_F(TravauxImpression, CopiesOutsideYearsThenFirmsInsideAndTheShownYearKept) {
  const ReglagesImpressionOrdre r = AvecOrdres(2, 2, 3, 1, 2);
  ASSERT_EQ(ImprimerFeuillesOrdre(r, imprimante, services.monnaies), IssueImpression::Imprime);
  // Two copies of two years of two firms make eight sheets. The firm changes fastest, then the
  // year, and the whole set is repeated for the second copy.
  EXPECT_EQ(Feuilles(), (std::vector<std::string>{"2@2015", "3@2015", "2@2016", "3@2016", "2@2015", "3@2015",
                                                  "2@2016", "3@2016"}));
  EXPECT_EQ(imprimante.debuts, 1);  // one document: eight pages, seven page breaks
  EXPECT_EQ(imprimante.fins, 1);
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  // The title carries the current year, 2017, although the sheets are those of 2015 and 2016. The
  // folder part of the game's file name is dropped.
  EXPECT_EQ(imprimante.GetTitre(), "Terminale - " + Msg("Ordre_Titre") + " - 2017");
}

TEST_F(TravauxImpression, TheTitleOfAOneFirmJobNamesTheFirmAndTheYearShown) {
  ASSERT_EQ(ImprimerFeuillesOrdre(AvecOrdres(1, 2, 2, 1, 1), imprimante, services.monnaies),
            IssueImpression::Imprime);
  // The sheet printed is that of year 1, yet the title still says 2017.
  EXPECT_EQ(imprimante.GetTitre(), "Terminale - " + Msg("Ordre_Titre") + " " +
                                       Msg("ImpressionOrdre_EntrepriseDocument") + " 2 - 2017");
  EXPECT_NE(LigneEntreprise(1).find("Les Ateliers du Lac"), std::string::npos);
}

TEST_F(TravauxImpression, AJobWithoutSheetsBeginsNoDocument) {
  for (const ReglagesImpressionOrdre& r :
       {AvecOrdres(0, 1, 3, 1, 1), AvecOrdres(1, 3, 2, 1, 1), AvecOrdres(1, 1, 1, 3, 2)}) {
    EXPECT_EQ(ImprimerFeuillesOrdre(r, imprimante, services.monnaies), IssueImpression::Rien);
    ReglagesImpressionOrdre choisi = r;
    // The callback copies the chosen settings in and, through the comma operator, returns true for
    // accepted. The job still returns false because no sheet came out.
    EXPECT_FALSE(ImprimerOrdres(
        choisi, [&](ReglagesImpressionOrdre& c) { return c = r, true; }, imprimante, services.monnaies));
  }
  EXPECT_EQ(imprimante.debuts, 0);
  EXPECT_TRUE(dialogues.demandes.empty()) << "nothing was sent, nothing is said";
}

TEST_F(TravauxImpression, TheMessageSaysSheetOrSheetsByTheFirmsOnly) {
  struct Cas {
    ReglagesImpressionOrdre r;
    const char* cle;
  };
  // One firm over three years is three sheets, and three copies for one firm are three as well,
  // yet both take the singular text. Two firms with one sheet each take the plural.
  for (const Cas& cas : {Cas{AvecOrdres(1, 2, 2, 1, 3), "Ordre_FeuilleEnvoyeeImprimante"},
                         Cas{AvecOrdres(3, 1, 1, 2, 2), "Ordre_FeuilleEnvoyeeImprimante"},
                         Cas{AvecOrdres(1, 1, 2, 2, 2), "Ordre_FeuillesEnvoyeesImprimante"}}) {
    SCOPED_TRACE(cas.cle);
    // The recorder keeps adding to its list, so it is emptied before each case for the count of
    // one to hold.
    dialogues.demandes.clear();
    ReglagesImpressionOrdre r;
    ASSERT_TRUE(ImprimerOrdres(
        r, [&](ReglagesImpressionOrdre& c) { return c = cas.r, true; }, imprimante, services.monnaies));
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg(cas.cle));
    EXPECT_EQ(dialogues.demandes[0].titre, Msg(std::string(cas.cle) + "_Title"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Information);
  }
  // The reports window prints its sheets silently.
  dialogues.demandes.clear();
  ReglagesImpressionOrdre silencieux;
  silencieux.impressionSilencieuse = true;
  EXPECT_TRUE(ImprimerOrdres(
      silencieux,
      [&](ReglagesImpressionOrdre& c) {
        c = AvecOrdres(1, 1, 2, 1, 1);
        // The assignment above replaces the whole structure, including the silent flag set before
        // the call, so the flag has to be set again here.
        c.impressionSilencieuse = true;
        return true;
      },
      imprimante, services.monnaies));
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(TravauxImpression, CancelledOptionsPrintNothing) {
  ReglagesImpressionOrdre r;
  EXPECT_FALSE(ImprimerOrdres(
      r, [](ReglagesImpressionOrdre&) { return false; }, imprimante, services.monnaies));
  EXPECT_EQ(imprimante.debuts, 0);
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(TravauxImpression, EditionsWithoutOptionsPrintEveryZoneButTheMachinesOfTheCurrentYear) {
  EditionCode = 9;
  ReglagesImpressionOrdre r;
  // Without an options callback, the default firms are the ones printed, here firm 2 alone, for
  // the current year.
  r.entrepriseDebutDefaut = r.entrepriseFinDefaut = 2;
  ASSERT_TRUE(ImprimerOrdres(r, {}, imprimante, services.monnaies));
  EXPECT_EQ(Feuilles(), std::vector<std::string>{"2@2017"});
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  // The settings are passed by reference, and the zones the job chose can be read from them
  // afterwards.
  EXPECT_TRUE(r.zones.imprimeSaisie && r.zones.imprimePrevisionsChiffrees && r.zones.imprimeRappel);
  EXPECT_FALSE(r.zones.imprimeParcMachine);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Ordre_FeuilleEnvoyeeImprimante"));

  // The main window's command: every firm, firm 1 first, and the plural message.
  dialogues.demandes.clear();
  ASSERT_TRUE(ImprimerLesOrdresDeLaPartie({}, imprimante, services.monnaies));
  ASSERT_EQ(imprimante.pages.size(), static_cast<size_t>(NombreEntreprises));
  EXPECT_EQ(Feuilles().front(), "1@2017");
  EXPECT_EQ(Feuilles().back(), std::to_string(NombreEntreprises) + "@2017");
  EXPECT_EQ(dialogues.demandes.at(0).texte, Msg("Ordre_FeuillesEnvoyeesImprimante"));
}

TEST_F(TravauxImpression, TheMainWindowProposesEveryFirmToTheOptions) {
  ReglagesImpressionOrdre propose;
  ASSERT_TRUE(ImprimerLesOrdresDeLaPartie(
      [&](ReglagesImpressionOrdre& r) {
        // Copied before being overwritten, to keep what the main window proposed apart from what
        // is answered.
        propose = r;
        r = AvecOrdres(1, 1, 1, 3, 3);
        return true;
      },
      imprimante, services.monnaies));
  EXPECT_EQ(propose.entrepriseDebutDefaut, 1);
  EXPECT_EQ(propose.entrepriseFinDefaut, NombreEntreprises);
}

TEST_F(TravauxImpression, ARefusingPrinterIsLoggedAndShownInsteadOfSent) {
  // The temporary documents folder must exist before the working folder is created and the log
  // opened, so that both land in it.
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  imprimante.accepter = false;
  ReglagesImpressionOrdre r;
  EXPECT_FALSE(ImprimerOrdres(
      r, [](ReglagesImpressionOrdre& c) { return c = AvecOrdres(1, 1, 1, 1, 1), true; }, imprimante,
      services.monnaies));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("ImpressionOrdre_EchecImpression"));
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
  // Closed before it is read back, so that its last lines have reached the file.
  services.FermerJournal();
  std::ifstream f(DossierDocuments() + NOM_FICHIER_LOG);
  std::stringstream journal;
  journal << f.rdbuf();
  EXPECT_NE(journal.str().find(" -ERR- Impression de"), std::string::npos);
  // The refused sheet was for year 1; the current year is still 3 after the failure.
  EXPECT_EQ(AnneeCourante, 3);
}

TEST_F(TravauxImpression, APrinterRefusingPortraitIsLoggedAndPrintingGoesOn) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  EditionCode = 9;
  // Only the orientation is refused here. Unlike a refused print, this leaves an error in the log
  // while every sheet is still printed and the job returns true.
  imprimante.refuserOrientation = true;
  EXPECT_TRUE(ImprimerLesOrdresDeLaPartie({}, imprimante, services.monnaies));
  EXPECT_EQ(imprimante.pages.size(), static_cast<size_t>(NombreEntreprises));
  services.FermerJournal();
  std::ifstream f(DossierDocuments() + NOM_FICHIER_LOG);
  std::stringstream journal;
  journal << f.rdbuf();
  EXPECT_NE(journal.str().find(" -ERR- Impossible d'initialiser l'imprimante"), std::string::npos);
}

TEST_F(TravauxImpression, BlankOrderFormsInLandscapeAsManyAsAsked) {
  // Starts as a mark no job proposes, so finding it empty later proves that the question was asked
  // with an empty preset.
  std::string preset = "?";
  // Builds the function that asks for the number of forms: it notes the proposed text and answers
  // with the given one. No value stands for a cancelled question.
  const auto compte = [&](std::optional<std::string> texte) {
    return [&preset, texte](const std::string& p) {
      preset = p;
      return texte;
    };
  };
  ASSERT_TRUE(ImprimerFeuillesOrdresVierges(compte("3"), imprimante, services.monnaies));
  EXPECT_EQ(preset, "");
  ASSERT_EQ(imprimante.pages.size(), 3u);
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Paysage);
  EXPECT_EQ(imprimante.GetTitre(), "Terminale - " + Msg("ImpressionOrdre_TitreFeuillesVierges"));
  // Dots replace the firm's number on a blank form, and the second page is checked for the absence
  // of the name given to firm 2.
  EXPECT_NE(LigneEntreprise(1).find("n°..../"), std::string::npos) << "a blank form names no firm";
  EXPECT_EQ(LigneEntreprise(2).find("Ateliers"), std::string::npos);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("EcranPrincipal_EnvoiFeuilleViergeImprimante"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Impression"));
  EXPECT_EQ(AnneeCourante, 3);

  dialogues.demandes.clear();
  // An empty answer, zero and a cancelled question all print nothing and show no message.
  for (const std::optional<std::string>& texte :
       {std::optional<std::string>{""}, std::optional<std::string>{"0"}, std::optional<std::string>{}}) {
    EXPECT_FALSE(ImprimerFeuillesOrdresVierges(compte(texte), imprimante, services.monnaies));
  }
  // The single document begun is that of the three forms above.
  EXPECT_EQ(imprimante.debuts, 1);
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(TravauxImpression, BlankContractsProposeOneAndCarryTheEditionsTitle) {
  std::string preset;
  ASSERT_TRUE(ImprimerSousTraitanceVierges(
      [&](const std::string& p) {
        preset = p;
        // Answers with the proposed text unchanged, so accepting the preset "1" gives one page.
        return std::optional<std::string>{p};
      },
      imprimante));
  EXPECT_EQ(preset, "1");
  EXPECT_EQ(imprimante.pages.size(), 1u);
  EXPECT_EQ(imprimante.GetTitre(), "Terminale - " + Msg("ImpressionOrdre_NomFichierContrats"));
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Paysage);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("EcranPrincipal_EnvoiFeuilleSousTraitanceImprimante"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Impression"));
}

TEST(NombreFeuilles, OnlyAWholeDecimalNumberCounts) {
  struct Cas {
    const char* texte;
    int n;
  };
  // Leading spaces and a plus sign are accepted. A trailing character, a separator or a decimal
  // point makes the whole text count as 0 rather than its leading digits, so "2a" is 0 and not 2.
  // A negative number also gives 0, as does one too large for an int, while 2147483647, the
  // largest 32-bit int, is kept.
  for (const Cas& c :
       {Cas{"3", 3}, Cas{"007", 7}, Cas{"", 0}, Cas{"0", 0}, Cas{"-2", 0}, Cas{"+2", 2}, Cas{"2a", 0},
        Cas{" 2", 2}, Cas{"1,000", 0}, Cas{"2.0", 0}, Cas{"99999999999", 0}, Cas{"2147483647", 2147483647}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(LireNombreFeuilles(c.texte), c.n);
  }
}

TEST_F(TravauxImpression, AFilledSheetOfAComputedGameInAPdf) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  Printer().ForcerSortiePdf(300);
  const QString fichier = dossier.filePath(QStringLiteral("ordres.pdf"));
  // The chooser answers with the temporary path in place of a file dialog. It holds the path by
  // reference, so the path must live until printing ends.
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_EQ(ImprimerFeuillesOrdre(AvecOrdres(1, 2, 2, 3, 3), Printer(), services.monnaies),
            IssueImpression::Imprime);
  const QString texte = test::TexteDuPdf(fichier);
  EXPECT_TRUE(texte.contains(QStringLiteral("Les Ateliers du Lac"))) << texte.toStdString();
  // The prices the firm decided for the year, as typed in their boxes.
  for (const float prix : {PVA[1][3], PVB[1][3], PVC[1][3]}) {
    // A price of 0 would prove nothing, as its digit already occurs in the year 2017.
    if (prix <= 0.0f) continue;
    // The cast drops the decimals, so only the whole part of the price is looked for, whatever
    // decimal separator the sheet uses.
    EXPECT_TRUE(texte.contains(QString::number(static_cast<int>(prix)))) << prix;
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

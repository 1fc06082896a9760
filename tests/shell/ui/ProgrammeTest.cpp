// The whole program under the offscreen platform: it starts on a stored language, shows the main
// window and ends cleanly, releasing its services.

#include "shell/ui/Programme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "platform/ImageJpeg.h"
#include "platform/Imprimante.h"
#include "platform/Son.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TnRegistry.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ServeurMuet.h"
#include "tests/support/qt/FakePlatform.h"
#include "views/ui/Synthese.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The two-firm fixture, a web game, as a local game in the documents folder: a web game would
// go to the web service as it opens.
std::string PartieLocale(const test::DocumentsTemporaires& documents) {
  const std::string chemin = documents.Chemin() + "/partie-locale.STN";
  std::ifstream source(TN_TEST_DATA "/partie-2-entreprises-1-annee.STN", std::ios::binary);
  std::string texte((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  const std::string web = "[webIdPartie]\r\n42\r\n";
  const std::size_t position = texte.find(web);
  EXPECT_NE(position, std::string::npos);
  if (position != std::string::npos) texte.replace(position, web.size(), "[webIdPartie]\r\n-1\r\n");
  // Shown in the unit a fresh run starts with: a game saved in a display currency that this
  // machine's currency file does not hold says so when it is resumed.
  const std::string monnaie = "[-- Monnaie d'affichage]\r\n2\r\n";
  const std::size_t affichage = texte.find(monnaie);
  EXPECT_NE(affichage, std::string::npos);
  if (affichage != std::string::npos)
    texte.replace(affichage, monnaie.size(), "[-- Monnaie d'affichage]\r\n0\r\n");
  std::ofstream(chemin, std::ios::binary) << texte;
  return chemin;
}

// A start in French from the program's own folder, with no sound, on a fresh working folder.
void PreparerDemarrageSilencieux() {
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  DefinirLecteurSon([](const std::string&) {});
  test::RemettreEtatDemarrage();
  CreerDossierTravail();
  TNRegistry registre;
  registre.ajouter("Langue", "00");
}

// Every test starts the whole program: the tear-down gives back what a start takes (the print
// server setting, the program folder, the start-up's stand-ins and the start state), also when an
// assertion ended the test early, so that no test leaves its print server or folder to the next.
class Programme : public ::testing::Test {
 protected:
  void TearDown() override {
    qunsetenv("CUPS_SERVER");
    DefinirChoixFichierChargement({});
    DefinirAnimateurTitre({});
    DefinirLecteurSon({});
    DefinirDossierProgramme("");
    test::RemettreEtatDemarrage();
  }
};

TEST_F(Programme, StartsShowsTheMainWindowAndQuitsCleanly) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  std::vector<std::string> sons;
  DefinirLecteurSon([&sons](const std::string& chemin) { sons.push_back(chemin); });
  test::RemettreEtatDemarrage();
  CreerDossierTravail();
  {
    TNRegistry registre;
    registre.ajouter("Langue", "01");
  }

  // The animator resumes a saved game from the title screen.
  const std::string partieLocale = PartieLocale(documents);
  DefinirChoixFichierChargement(
      [partieLocale](const std::string&) { return std::optional<std::string>(partieLocale); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });

  bool montree = false;
  bool icone = false;
  std::string titre;
  OptionsProgramme options;
  options.apresAffichage = [&](TFMenuPrinc& fenetre) {
    montree = fenetre.isVisible();
    icone = !fenetre.windowIcon().pixmap(QSize(48, 48)).isNull();
    titre = fenetre.LabelTitre->text().toStdString();
    EXPECT_EQ(Monnaies().NombreMonnaies(), 1);
    QCoreApplication::exit(0);  // quit() would ask the window, which asks the animator
  };
  EXPECT_EQ(ExecuterProgramme(options), 0);

  EXPECT_TRUE(montree);
  EXPECT_TRUE(icone) << "the windows show no icon of their own";
  EXPECT_EQ(titre, "Business management simulation game");
  EXPECT_EQ(sons.size(), 1u);
  EXPECT_TRUE(dialogues.demandes.empty());
  // The end of the run gave every accessor its stand-in again.
  EXPECT_EQ(Msg("Retour"), "!msg!!Retour!!!");
  EXPECT_EQ(Monnaies().GetNom(0), "");

  EXPECT_EQ(NombreEntreprises, 2);
}

// The program's icon is read once the title screen has been painted, not before: the title screen
// still gets it, while it waits for the animator.
TEST_F(Programme, TheTitleScreenGetsTheProgramsIconOnceItIsPainted) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  PreparerDemarrageSilencieux();
  QApplication::setWindowIcon(QIcon());
  bool icone = false;
  DefinirAnimateurTitre([&icone](TFTitre& titre) {
    titre.repaint();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (titre.windowIcon().isNull() && std::chrono::steady_clock::now() < limite)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    icone = !titre.windowIcon().pixmap(QSize(48, 48)).isNull();
    // The sizes the X11 window system is given, at 1 and 1.5 pixels a point, were drawn when the
    // program was built, as the SVG picture draws them.
    const QIcon svg(QStringLiteral(":/icones/tarnelio.svg"));
    for (const int taille : {16, 24, 32, 48, 64, 96, 128, 192}) {
      SCOPED_TRACE(taille);
      EXPECT_FALSE(
          ImagePixelsRessource(QStringLiteral(":/icones-preparees/tarnelio-%1.px").arg(taille)).isNull());
      EXPECT_EQ(titre.windowIcon().pixmap(QSize(taille, taille), 1.0).toImage(),
                svg.pixmap(QSize(taille, taille), 1.0).toImage());
    }
    titre.reject();
  });
  EXPECT_EQ(ExecuterProgramme(), 0);
  EXPECT_TRUE(icone) << "the title screen shows no icon of its own";
}

TEST_F(Programme, EndsWithItsMainWindowNotWithTheLastWindowShown) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  PreparerDemarrageSilencieux();
  const std::string partieLocale = PartieLocale(documents);
  DefinirChoixFichierChargement(
      [partieLocale](const std::string&) { return std::optional<std::string>(partieLocale); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
  // A view hides the main window: a message box or a PDF file dialog closed over it must not end
  // the run, which ends when the main window goes.
  bool finAuDernierFerme = true;
  OptionsProgramme options;
  options.apresAffichage = [&finAuDernierFerme](TFMenuPrinc& fenetre) {
    finAuDernierFerme = QGuiApplication::quitOnLastWindowClosed();
    fenetre.deleteLater();
  };
  EXPECT_EQ(ExecuterProgramme(options), 0);
  EXPECT_FALSE(finAuDernierFerme);
}

TEST_F(Programme, EndsWithoutItsWindowWhenTheTitleScreenIsClosedWithoutAGame) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  PreparerDemarrageSilencieux();
  bool titreMontre = false;
  bool fenetreConstruite = false;
  DefinirAnimateurTitre([&titreMontre, &fenetreConstruite](TFTitre& titre) {
    titreMontre = titre.isVisible();
    // The title screen shows before the main window is built: the start waits for nothing else.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
      if (qobject_cast<TFMenuPrinc*>(fenetre) != nullptr) fenetreConstruite = true;
    titre.reject();  // the close box
  });
  bool fenetreMontree = false;
  OptionsProgramme options;
  options.apresAffichage = [&fenetreMontree](TFMenuPrinc&) {
    fenetreMontree = true;
    QCoreApplication::exit(0);
  };
  EXPECT_EQ(ExecuterProgramme(options), 0);
  EXPECT_TRUE(titreMontre);
  EXPECT_FALSE(fenetreConstruite);
  EXPECT_FALSE(fenetreMontree);
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_EQ(NombreEntreprises, 0);
}

// A school's print server that accepts connections and never answers: the program asks it once its
// main window is shown, in a thread of its own, and opens the order form and a view without waiting
// for it; printing from there says in one question that no printer answers and offers the PDF file.
TEST_F(Programme, NeverWaitsOnAPrintServerThatDoesNotAnswer) {
  // Left open to the end of the process: the print system's thread still waits on it then, and
  // must not wake while the program's objects go.
  test::ServeurMuet& serveur = *new test::ServeurMuet;
  ASSERT_NE(serveur.Port(), 0);
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur.Adresse()));
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  PreparerDemarrageSilencieux();
  const std::string partieLocale = PartieLocale(documents);
  DefinirChoixFichierChargement(
      [partieLocale](const std::string&) { return std::optional<std::string>(partieLocale); });
  bool titreMontre = false;
  DefinirAnimateurTitre([&](TFTitre& titre) {
    titreMontre = titre.isVisible();
    titre.BoutonReprisePartieClick();
  });
  // Each window the test opens is closed as soon as it shows.
  QTimer fermeture;
  std::vector<std::string> ouvertes;
  QObject::connect(&fermeture, &QTimer::timeout, [&ouvertes] {
    QWidget* fenetre = QApplication::activeModalWidget();
    if (fenetre == nullptr || !fenetre->isVisible()) return;
    ouvertes.push_back(fenetre->objectName().toStdString());
    fenetre->close();
  });
  fermeture.start(0);

  OptionsProgramme options;
  options.apresAffichage = [&](TFMenuPrinc& fenetre) {
    fenetre.ButtonOrdreClick();
    fenetre.BoutonSyntheseClick();
    Printer().DefinirDelaiReponse(std::chrono::milliseconds(200));
    dialogues.Repondre({Reponse::Non});
    ImprimerSyntheseSansFenetre();
    QCoreApplication::exit(0);
  };
  EXPECT_EQ(ExecuterProgramme(options), 0);
  fermeture.stop();

  EXPECT_TRUE(titreMontre);
  EXPECT_EQ(ouvertes, (std::vector<std::string>{"FFOrdre", "FSynthese"}));
  // The print system was asked in its own thread: on a busy machine its question may reach the
  // server after the 200 ms the command waited.
  for (int k = 0; k < 500 && serveur.connexions < 1; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(serveur.connexions, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_TRUE(dialogues.demandes[0].question);
  EXPECT_EQ(dialogues.demandes[0].boutons, Boutons::OuiNon);
  EXPECT_EQ(dialogues.demandes[0].texte.rfind("Aucune imprimante ne répond.", 0), 0u)
      << dialogues.demandes[0].texte;
  EXPECT_FALSE(Printer().Imprime());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

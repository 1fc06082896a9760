// The run's printer without a printer installed: documents go to the PDF file the user chooses;
// and a printer whose print server never answers, given up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/SortieImpression.h"
#include "tests/support/ChienDeGarde.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/ServeurImpressionLocal.h"
#include "tests/support/ServeurMuet.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

QString TexteDuPdf(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class ImprimantePdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    Printer().ForcerSortiePdf(300);
    Printer().SetOrientation(OrientationPage::Portrait);
    Printer().DefinirChoixFichierPdf([this](const std::string& proposition) {
      propositions.push_back(proposition);
      return reponse;
    });
  }
  void TearDown() override {
    Printer().FinDocument();
    Printer().DefinirChoixFichierPdf({});
  }

  QTemporaryDir dossier;
  std::string reponse;
  std::vector<std::string> propositions;
};

TEST_F(ImprimantePdf, DocumentGoesToTheChosenFileWithItsPages) {
  reponse = dossier.filePath(QStringLiteral("rapport")).toStdString();
  Printer().SetTitre("Rapports 2026");
  ASSERT_TRUE(Printer().DebutDocument());
  ASSERT_EQ(propositions.size(), 1u);
  EXPECT_NE(propositions[0].find("Rapports 2026.pdf"), std::string::npos);
  EXPECT_EQ(Printer().NumeroPage(), 1);
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.SortieTexte(600, 600, "Premiere page");
  Printer().NouvellePage();
  canvas.SortieTexte(600, 600, "Seconde page");
  EXPECT_EQ(Printer().NumeroPage(), 2);
  EXPECT_TRUE(Printer().FinDocument());
  EXPECT_FALSE(Printer().Imprime());
  EXPECT_FALSE(Printer().FinDocument());  // no document left to end

  // The chosen name is given its extension.
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  ASSERT_EQ(Printer().FichierSortie(), fichier.toStdString());
  const QString texte = TexteDuPdf(fichier);
  EXPECT_TRUE(texte.contains(QStringLiteral("Premiere page")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Seconde page")));
  EXPECT_EQ(texte.count(QChar('\f')), 2);  // one form feed per page
}

// Each page of a file holds the texts drawn on it, whether the page turns within a document or a
// print command's next document starts on a new page of the same file.
TEST_F(ImprimantePdf, EveryPageHoldsTheTextsDrawnOnIt) {
  const QString fichier = dossier.filePath(QStringLiteral("pages.pdf"));
  reponse = fichier.toStdString();
  {
    CommandeImpression commande(Printer(), "pages");
    ASSERT_TRUE(Printer().DebutDocument());
    Canvas& canvas = Printer().CanvasImprimante();
    canvas.SortieTexte(600, 600, "Alpha");
    canvas.SortieTexte(600, 800, "Beta");
    Printer().NouvellePage();
    canvas.SortieTexte(600, 600, "Gamma");
    EXPECT_TRUE(Printer().FinDocument());
    ASSERT_TRUE(Printer().DebutDocument());
    canvas.SortieTexte(600, 600, "Delta");
    EXPECT_TRUE(Printer().FinDocument());
    EXPECT_TRUE(commande.Terminer());
  }
  QStringList pages = TexteDuPdf(fichier).split(QChar('\f'));
  for (QString& page : pages) page = page.simplified();
  EXPECT_EQ(pages, (QStringList{QStringLiteral("Alpha Beta"), QStringLiteral("Gamma"),
                                QStringLiteral("Delta"), QString()}));
}

TEST_F(ImprimantePdf, DeclinedFileStillLetsThePrintRoutineRunToItsEnd) {
  reponse.clear();
  EXPECT_FALSE(Printer().DebutDocument());
  EXPECT_TRUE(Printer().Imprime());
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.SortieTexte(10, 10, "perdu");
  EXPECT_GT(canvas.LargeurTexte("perdu"), 0);
  Printer().NouvellePage();
  // Nothing was printed, and ending says so.
  EXPECT_FALSE(Printer().FinDocument());
  EXPECT_TRUE(QDir(dossier.path()).isEmpty());
}

TEST_F(ImprimantePdf, FileThatCannotBeWrittenIsARefusedJob) {
  reponse = dossier.filePath(QStringLiteral("absent/rapport.pdf")).toStdString();
  EXPECT_FALSE(Printer().DebutDocument());
  Printer().CanvasImprimante().SortieTexte(10, 10, "perdu");
  EXPECT_FALSE(Printer().FinDocument());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(reponse)));
}

// A print onto a file that stands there already replaces it only once the new one is whole: a disk
// that takes no byte more (the process's file size limit, which the system enforces as a full
// disk) or a document given up leaves the previous file as it was and no temporary file beside it;
// a print that goes through replaces it, keeping its permissions.
TEST_F(ImprimantePdf, AFailedPrintOverAnExistingFileKeepsItAndLeavesNoTemporaryFile) {
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  reponse = fichier.toStdString();
  const QByteArray ancien = "l'ancien rapport, qui doit rester";
  const auto poser = [&] {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ancien);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  };
  const auto lire = [&] {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // The new report's two pages drawn into a document begun; whether it began.
  const auto commencer = [] {
    const bool debut = Printer().DebutDocument();
    Canvas& canvas = Printer().CanvasImprimante();
    canvas.SortieTexte(600, 600, "Nouveau rapport");
    Printer().NouvellePage();
    canvas.SortieTexte(600, 600, "Seconde page");
    return debut;
  };
  // The folder's files, hidden ones included: the report alone, no temporary file beside it.
  const auto fichiers = [&] { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); };
  const QStringList seul{QStringLiteral("rapport.pdf")};
  {
    SCOPED_TRACE("a full disk");
    poser();
    bool debut = false;
    bool fin = false;
    {
      test::DisquePlein plein;
      ASSERT_TRUE(plein.Actif());
      debut = commencer();
      fin = Printer().FinDocument();
    }
    EXPECT_TRUE(debut);
    EXPECT_FALSE(fin);
    EXPECT_EQ(Printer().ErreurFichier(), std::error_code(EFBIG, std::generic_category()));
    EXPECT_EQ(lire(), ancien);
    EXPECT_EQ(fichiers(), seul);
  }
  {
    SCOPED_TRACE("a document given up");
    poser();
    ASSERT_TRUE(commencer());
    Printer().AbandonnerDocument();
    EXPECT_EQ(lire(), ancien);
    EXPECT_EQ(fichiers(), seul);
  }
  {
    SCOPED_TRACE("a print that goes through");
    poser();
    ASSERT_TRUE(commencer());
    EXPECT_TRUE(Printer().FinDocument());
    EXPECT_TRUE(TexteDuPdf(fichier).contains(QStringLiteral("Nouveau rapport")));
    EXPECT_EQ(QFile(fichier).permissions() &
                  (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                   QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(fichiers(), seul);
  }
}

// The print set-up chose to print into a PDF file: the print after it goes into that very file,
// whatever it prints, without a question; the printer's own new file never outlives a job and is
// never taken for the user's choice, and an old one a killed print left goes.
TEST(ImprimanteFichierConfigure, EveryPrintOfTheRunGoesToTheFileThePrintSetUpChose) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("choisi.pdf"));
  Imprimante imprimante;
  std::vector<std::string> propositions;
  imprimante.DefinirChoixFichierPdf([&propositions](const std::string& proposition) {
    propositions.push_back(proposition);
    return std::string();
  });
  imprimante.ImiterConfigurationFichierPdf(fichier.toStdString());
  // What a print killed before its rename left here long ago goes with the next print.
  const QString reste = dossier.filePath(QStringLiteral(".tn-pdf-Vieux123"));
  {
    QFile f(reste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  }
  const auto document = [&imprimante](const char* texte) {
    if (!imprimante.DebutDocument()) return false;
    imprimante.CanvasImprimante().SortieTexte(600, 600, texte);
    return imprimante.FinDocument();
  };
  const struct {
    const char* quoi;
    int documents;  // a print command of several documents, as the rankings print
  } impressions[] = {{"Rapport", 1}, {"Classement", 3}, {"Graphique", 1}, {"Synthese", 1}, {"Parametres", 2}};
  for (const auto& impression : impressions) {
    SCOPED_TRACE(impression.quoi);
    // The set-up accepted again before each print: its file takes that print.
    imprimante.ImiterConfigurationFichierPdf(fichier.toStdString());
    {
      CommandeImpression commande(imprimante, impression.quoi);
      for (int d = 0; d < impression.documents; ++d) ASSERT_TRUE(document(impression.quoi));
      EXPECT_TRUE(commande.Terminer());
    }
    EXPECT_EQ(imprimante.FichierSortie(), fichier.toStdString());
    EXPECT_EQ(TexteDuPdf(fichier).count(QString::fromUtf8(impression.quoi)), impression.documents);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("choisi.pdf")});
  }
  EXPECT_TRUE(propositions.empty()) << "the file the print set-up chose was asked again";
}

// A print command of one document per firm, each page naming its firm; true when it went out.
bool ImprimerEntreprises(Imprimante& imprimante, const char* quoi, int entreprises) {
  CommandeImpression commande(imprimante, quoi);
  for (int e = 1; e <= entreprises; ++e) {
    if (!imprimante.DebutDocument()) return false;
    const std::string texte = std::string(quoi) + " entreprise " + std::to_string(e);
    imprimante.CanvasImprimante().SortieTexte(600, 600, texte);
    imprimante.NouvellePage();
    imprimante.CanvasImprimante().SortieTexte(600, 600, texte);
    if (!imprimante.FinDocument()) return false;
  }
  return commande.Terminer();
}

// The print set-up's dialog changes the printer it is given as the user goes (another entry of its
// list, another file typed, the paper turned). Cancelled, whatever it changed, the next print goes
// where the last accepted set-up said, every firm's pages in that one file, and nowhere else.
TEST(ImprimanteConfiguration, ACancelledSetUpLeavesThePrinterAsTheLastAcceptedOneLeftIt) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString choisi = dossier.filePath(QStringLiteral("choisi.pdf"));
  const QString autre = dossier.filePath(QStringLiteral("autre.pdf"));
  Imprimante imprimante;
  imprimante.DefinirChoixFichierPdf([](const std::string&) {
    ADD_FAILURE() << "the file the accepted set-up chose was asked again";
    return std::string();
  });
  const struct {
    const char* quoi;
    std::function<void(QPrinter&)> changer;
  } annulations[] = {
      {"un autre fichier", [&autre](QPrinter& p) { p.setOutputFileName(autre); }},
      {"une file d'impression", [](QPrinter& p) { p.setOutputFormat(QPrinter::NativeFormat); }},
      {"aucun fichier", [](QPrinter& p) { p.setOutputFileName(QString()); }},
      {"le papier tourne", [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); }},
  };
  for (const auto& annulation : annulations) {
    SCOPED_TRACE(annulation.quoi);
    imprimante.ImiterConfigurationFichierPdf(choisi.toStdString());
    QPrinter* avant = imprimante.ImprimanteSysteme();
    ASSERT_NE(avant, nullptr);
    const OrientationPage orientation = imprimante.GetOrientation();
    bool donne = false;
    imprimante.DefinirDialogueConfiguration([&](QPrinter& copie) {
      donne = true;
      EXPECT_NE(&copie, avant) << "the dialog was given the printer the next print uses";
      EXPECT_EQ(copie.outputFileName(), choisi) << "the dialog does not show the set-up as it stands";
      annulation.changer(copie);
      return false;
    });
    EXPECT_FALSE(imprimante.ParametrerImpression(nullptr));
    EXPECT_TRUE(donne);
    EXPECT_EQ(imprimante.ImprimanteSysteme()->outputFileName(), choisi);
    EXPECT_EQ(imprimante.ImprimanteSysteme()->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(imprimante.GetOrientation(), orientation);

    ASSERT_TRUE(ImprimerEntreprises(imprimante, "Rapport", 3));
    EXPECT_EQ(imprimante.FichierSortie(), choisi.toStdString()) << "the message names another place";
    EXPECT_TRUE(imprimante.ImprimanteEnvoi().empty());
    const QString texte = TexteDuPdf(choisi);
    for (int e = 1; e <= 3; ++e)
      EXPECT_EQ(texte.count(QStringLiteral("Rapport entreprise %1").arg(e)), 2) << e;
    EXPECT_EQ(texte.count(QChar('\f')), 6);
    EXPECT_FALSE(QFile::exists(autre));
  }

  // Accepted, the copy becomes the printer whole: the next print goes where it says.
  imprimante.DefinirDialogueConfiguration([&autre](QPrinter& copie) {
    copie.setOutputFileName(autre);
    return true;
  });
  EXPECT_TRUE(imprimante.ParametrerImpression(nullptr));
  ASSERT_TRUE(ImprimerEntreprises(imprimante, "Synthese", 1));
  EXPECT_EQ(imprimante.FichierSortie(), autre.toStdString());
  EXPECT_EQ(TexteDuPdf(autre).count(QStringLiteral("Synthese entreprise 1")), 2);
}

// A print set up once into a file: the first print takes that file; the next asks for its own,
// proposing its own name beside it, and replaces nothing unasked: declined, every file stays as
// it was and no other is written.
TEST(ImprimanteConfiguration, APrintAfterTheFirstIntoTheChosenFileAsksForItsOwn) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString choisi = dossier.filePath(QStringLiteral("choisi.pdf"));
  Imprimante imprimante;
  std::vector<std::string> propositions;
  std::string reponse;
  imprimante.DefinirChoixFichierPdf([&](const std::string& proposition) {
    propositions.push_back(proposition);
    return reponse;
  });
  imprimante.ImiterConfigurationFichierPdf(choisi.toStdString());
  ASSERT_TRUE(ImprimerEntreprises(imprimante, "Rapport", 10));
  EXPECT_TRUE(propositions.empty());
  const QString rapports = TexteDuPdf(choisi);
  for (int e = 1; e <= 10; ++e)
    EXPECT_TRUE(rapports.contains(QStringLiteral("Rapport entreprise %1").arg(e)));
  QFile f(choisi);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray octets = f.readAll();
  f.close();

  imprimante.SetTitre("Synthese");
  EXPECT_FALSE(ImprimerEntreprises(imprimante, "Synthese", 1));  // its own file declined
  EXPECT_TRUE(imprimante.FichierDecline());
  ASSERT_EQ(propositions.size(), 1u);
  EXPECT_EQ(propositions[0], dossier.filePath(QStringLiteral("Synthese.pdf")).toStdString());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), octets) << "the chosen file was replaced unasked";
  f.close();
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("choisi.pdf")});

  reponse = dossier.filePath(QStringLiteral("synthese.pdf")).toStdString();
  ASSERT_TRUE(ImprimerEntreprises(imprimante, "Synthese", 1));
  EXPECT_EQ(imprimante.FichierSortie(), reponse);
  EXPECT_EQ(TexteDuPdf(QString::fromStdString(reponse)).count(QStringLiteral("Synthese entreprise 1")), 2);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), octets);
}

TEST_F(ImprimantePdf, PageSizeIsInPageUnitsAndFollowsTheOrientation) {
  // A4 less the unprintable margins, 600 units per inch.
  const int largeur = Printer().LargeurPage();
  const int hauteur = Printer().HauteurPage();
  EXPECT_NEAR(largeur, (210 - 2 * 6.35) / 25.4 * UNITES_PAGE_PAR_POUCE, 2);
  EXPECT_NEAR(hauteur, (297 - 2 * 6.35) / 25.4 * UNITES_PAGE_PAR_POUCE, 2);
  Printer().SetOrientation(OrientationPage::Paysage);
  EXPECT_EQ(Printer().GetOrientation(), OrientationPage::Paysage);
  EXPECT_EQ(Printer().LargeurPage(), hauteur);
  EXPECT_EQ(Printer().HauteurPage(), largeur);
  Printer().ForcerSortiePdf(1200);
  EXPECT_EQ(Printer().HauteurPage(), largeur);
}

// The pages are laid out alike whatever the road: the print system's own PDF file (its wider
// margins) gives the page of the program's PDF file, in both orientations, so that a printout
// breaks its pages at the same lines.
TEST(ImprimanteConfiguration, EveryRoadLaysThePagesOutOnTheSameArea) {
  Imprimante pdf;
  pdf.ForcerSortiePdf(300);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  Imprimante systeme;
  systeme.ImiterConfigurationFichierPdf(dossier.filePath(QStringLiteral("choisi.pdf")).toStdString());
  for (const OrientationPage orientation : {OrientationPage::Portrait, OrientationPage::Paysage}) {
    ASSERT_TRUE(pdf.SetOrientation(orientation));
    ASSERT_TRUE(systeme.SetOrientation(orientation));
    EXPECT_EQ(systeme.LargeurPage(), pdf.LargeurPage());
    EXPECT_EQ(systeme.HauteurPage(), pdf.HauteurPage());
  }
}

// Once the silent server is gone, every question it held ends, freeing what it made; the print
// system's address goes back to the machine's.
void AttendreFinInterrogations() {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (InterrogationsImpressionEnCours() > 0 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(InterrogationsImpressionEnCours(), 0);
  qunsetenv("CUPS_SERVER");
}

// A print command whose print server never answers, then the printer destroyed while the question
// still waits in its thread: when the server lets go at last, the thread frees the printer it had
// made for nobody and ends (the sanitizer build reports a leak otherwise).
TEST(ImprimanteSansReponse, AQuestionGivenUpFreesWhatItMadeOnceTheServerLetsGo) {
  std::optional<test::ServeurMuet> serveur(std::in_place);
  ASSERT_NE(serveur->Port(), 0);
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur->Adresse()));
  test::FauxDialogues dialogues;
  dialogues.Repondre({Reponse::Non});
  {
    Imprimante imprimante;
    imprimante.DefinirDelaiReponse(std::chrono::milliseconds(100));
    EXPECT_FALSE(imprimante.DebutDocument());
    EXPECT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(InterrogationsImpressionEnCours(), 1);
  }
  EXPECT_EQ(InterrogationsImpressionEnCours(), 1) << "the printer's going cannot stop the call";

  serveur.reset();
  AttendreFinInterrogations();
}

// The wait for the print system is bounded by the printer itself: a fresh printer, given no bound
// of its own, gives up on a silent print server within seconds, asks whether to make a PDF file
// instead, and prints nothing. The watchdog is the server: after 15 s it lets go of every question,
// and closes at once those that follow, so that a printer without its bound (or with one of
// minutes) is answered "no printer" instead of hanging the test, and fails it.
TEST(ImprimanteSansReponse, AFreshPrinterGivesUpOnASilentServerWithinSeconds) {
  const test::ChienDeGarde garde("a print command on a silent print server", std::chrono::seconds(40));
  std::optional<test::ServeurMuet> serveur(std::in_place);
  ASSERT_NE(serveur->Port(), 0);
  serveur->garde = std::chrono::seconds(15);
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur->Adresse()));
  test::FauxDialogues dialogues;
  dialogues.Repondre({Reponse::Non});
  {
    Imprimante imprimante;
    // Answered "no printer" by the watchdog, the printer would offer a PDF file: declined.
    imprimante.DefinirChoixFichierPdf([](const std::string&) { return std::string(); });
    EXPECT_FALSE(imprimante.DebutDocument());
    EXPECT_GE(serveur->connexions, 1) << "the print system never asked the server";
    EXPECT_EQ(dialogues.demandes.size(), 1u)
        << "a fresh printer waited on a silent print server until the server let go after 15 s: "
           "the printer's default bound on the wait for the print system is missing or too long";
    imprimante.FinDocument();
  }
  serveur.reset();
  AttendreFinInterrogations();
}

// The print set-up opened again after one that chose to print into a file shows that file, its
// entry chosen, whatever the system's default printer: it is the set-up in force.
TEST(ImprimanteConfiguration, ReopenedTheSetUpShowsTheFileInForce) {
  test::ServeurImpressionLocal serveur;
  ASSERT_NE(serveur.Port(), 0);
  const QByteArray avant = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur.Adresse()));
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString choisi = dossier.filePath(QStringLiteral("choisi.pdf"));
  QString entree, fichier, derniere;
  QTimer regard;
  QObject::connect(&regard, &QTimer::timeout, [&] {
    auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialogue == nullptr || !dialogue->isVisible()) return;
    QApplication::processEvents();
    if (const auto* liste = dialogue->findChild<QComboBox*>(QStringLiteral("printers"))) {
      entree = liste->currentText();
      derniere = liste->itemText(liste->count() - 1);
    }
    if (const auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"))) fichier = nom->text();
    dialogue->reject();
  });
  regard.start(0);
  {
    Imprimante imprimante;
    imprimante.ImiterConfigurationFichierPdf(choisi.toStdString());
    EXPECT_FALSE(imprimante.ParametrerImpression(nullptr));
    EXPECT_EQ(imprimante.ImprimanteSysteme()->outputFileName(), choisi);
  }
  regard.stop();
  EXPECT_FALSE(entree.isEmpty());
  EXPECT_EQ(entree, derniere) << "the file's entry, the last of the list";
  EXPECT_EQ(fichier, choisi);
  AttendreFinInterrogations();
  if (avant.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", avant);
}

// Without any printer, the print set-up offers only a PDF file: the print after its OK goes into the
// file it named, without a question; the next one asks for its own.
TEST(ImprimanteConfiguration, WithoutAPrinterTheFileTheSetUpNamedTakesTheNextPrint) {
  test::ServeurImpressionLocal serveur;
  ASSERT_NE(serveur.Port(), 0);
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur.Adresse()));
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString choisi = dossier.filePath(QStringLiteral("choisi.pdf"));
  {
    Imprimante imprimante;
    int questions = 0;
    imprimante.DefinirChoixFichierPdf([&questions](const std::string&) {
      ++questions;
      return std::string();
    });
    imprimante.DefinirDialogueConfiguration([&choisi](QPrinter& copie) {
      copie.setOutputFileName(choisi);
      return true;
    });
    ASSERT_TRUE(imprimante.ParametrerImpression(nullptr));
    ASSERT_TRUE(ImprimerEntreprises(imprimante, "Rapport", 2));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(imprimante.FichierSortie(), choisi.toStdString());
    EXPECT_EQ(TexteDuPdf(choisi).count(QStringLiteral("Rapport entreprise 2")), 2);
    EXPECT_FALSE(ImprimerEntreprises(imprimante, "Synthese", 1));
    EXPECT_EQ(questions, 1);
  }
  AttendreFinInterrogations();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

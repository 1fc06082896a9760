// The documents of a game: the captions of a scenario's documents, the plain scenario names that
// may become folders, and the files each edition's entries open.

#include "shell/Documentation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Bureau.h"
#include "platform/Dossiers.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(Documentation, ScenarioCaptionsTakeTheNameBetweenItsLastHashAndItsLastDot) {
  EXPECT_EQ(LegendeDocumentScenario("Notice[P]#Fiche_eleve.pdf"), "    Fiche eleve");
  EXPECT_EQ(LegendeDocumentScenario("Guide[A]#Corrige_du_test.pdf"), "    Corrige du test");
  EXPECT_EQ(LegendeDocumentScenario("Lisez_moi.v2.txt"), "    Lisez moi.v2");
  EXPECT_EQ(LegendeDocumentScenario("SansPoint"), "    ");
}

TEST(Documentation, OnlyAPlainScenarioNameBecomesAFolder) {
  EXPECT_TRUE(NomScenarioUtilisable("Premiers_pas"));
  for (const char* nom : {"", ".", "..", "../doc", "a/b", "a\\b"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(NomScenarioUtilisable(nom));
  }
}

TEST(Documentation, ScenarioDocumentsGoToTheirGroupInNameOrder) {
  QTemporaryDir dossier;
  for (const char* nom :
       {"Notice[P]#Fiche_eleve.pdf", "Guide[A]#Corrige_du_test.pdf", "Aide[P]#Tour_1.pdf"}) {
    QFile f(QDir(dossier.path()).filePath(QString::fromUtf8(nom)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier"));
  const std::vector<DocumentMenu> documents = DocumentsScenario(dossier.path().toStdString() + "/");
  const std::vector<DocumentMenu> attendus = {
      {"    Tour 1", "Aide[P]#Tour_1.pdf", true, true},
      {"    Corrige du test", "Guide[A]#Corrige_du_test.pdf", false, true},
      {"    Fiche eleve", "Notice[P]#Fiche_eleve.pdf", true, true},
  };
  EXPECT_EQ(documents, attendus);
  EXPECT_TRUE(DocumentsScenario(dossier.path().toStdString() + "/absent/").empty());
}

// A scenario folder may hold its documents in English beside the French ones: an English session
// lists those, under their English titles, and a French session never does; a folder with none in
// English shows its documents to every session.
TEST(Documentation, AnEnglishSessionListsTheScenariosEnglishDocumentsByTheirTitles) {
  QTemporaryDir avecAnglais;
  for (const char* nom : {"Pr\u00e9sentation_du_sc\u00e9nario.pdf", "Scenario_overview_EN.pdf",
                          "Notice[P]#Fiche_eleve.pdf", "Notice[P]#Student_sheet_EN.pdf"}) {
    QFile f(QDir(avecAnglais.path()).filePath(QString::fromUtf8(nom)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const std::string dossier = avecAnglais.path().toStdString() + "/";
  const std::vector<DocumentMenu> francais = {
      {"    Fiche eleve", "Notice[P]#Fiche_eleve.pdf", true, true},
      {"    Pr\u00e9sentation du sc\u00e9nario", "Pr\u00e9sentation_du_sc\u00e9nario.pdf", false, true}};
  const std::vector<DocumentMenu> anglais = {
      {"    Student sheet", "Notice[P]#Student_sheet_EN.pdf", true, true},
      {"    Scenario overview", "Scenario_overview_EN.pdf", false, true}};
  EXPECT_EQ(DocumentsScenario(dossier), francais);
  EXPECT_EQ(DocumentsScenario(dossier, "00"), francais);
  EXPECT_EQ(DocumentsScenario(dossier, "01"), anglais);

  QTemporaryDir sansAnglais;
  QFile f(QDir(sansAnglais.path()).filePath(QStringLiteral("Guide.pdf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const std::vector<DocumentMenu> seul = {{"    Guide", "Guide.pdf", false, true}};
  EXPECT_EQ(DocumentsScenario(sansAnglais.path().toStdString() + "/", "01"), seul);
}

TEST(Documentation, EachEditionColumnOpensItsOwnFiles) {
  EXPECT_EQ(FichierDocumentFixe(DocumentFixe::ManuelUtilisation, 3, 0), "TNMelisk17_ManuelDUtilisation.pdf");
  EXPECT_EQ(FichierDocumentFixe(DocumentFixe::NoticeParticipants, 3, 0), "");
  EXPECT_EQ(FichierDocumentFixe(DocumentFixe::Descriptifduscenario, 5, 2),
            "TNFenwar17Zavovo-Description_du_scenario.pdf");
  EXPECT_EQ(FichierDocumentFixe(DocumentFixe::Diaporama, 7, 0), "TNIslade15_DiaposDeCours.ppt");
  EXPECT_EQ(FichierDocumentFixe(DocumentFixe::ManuelUtilisation, 8, 0), "");
  EXPECT_EQ(ManuelEdition(8), "TNYostre17_ManuelDutilisation.pdf");
  EXPECT_EQ(ManuelEdition(2), "");
  EXPECT_EQ(DocumentsAjoutesEdition(9, 0).size(), 12u);
  EXPECT_EQ(DocumentsAjoutesEdition(5, 0).size(), 9u);
  EXPECT_TRUE(DocumentsAjoutesEdition(3, 0).empty());
  EXPECT_TRUE(DocumentsAjoutesEdition(5, 1).empty());
}

// The pages of a PDF file: its page objects.
int PagesPdf(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
}

// Every file the build's edition names is shipped beside the program, in French and in English,
// and holds more than its title page.
TEST(Documentation, EveryDocumentOfThisEditionIsInstalledInBothLanguages) {
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  std::vector<std::string> fichiers = {ManuelEdition(3)};
  for (int d = 0; d <= static_cast<int>(DocumentFixe::Diaporama); ++d) {
    const std::string fichier = FichierDocumentFixe(static_cast<DocumentFixe>(d), 3, 0);
    if (!fichier.empty()) fichiers.push_back(fichier);
  }
  EXPECT_EQ(fichiers.size(), 7u);
  for (const std::string& fichier : fichiers)
    for (const char* langue : {"00", "01"}) {
      const std::string chemin = DocumentDansLaLangue(DossierDocumentation() + fichier, langue);
      SCOPED_TRACE(chemin);
      EXPECT_EQ(chemin.find("_EN.pdf") != std::string::npos, std::string(langue) == "01");
      EXPECT_GT(PagesPdf(QString::fromStdString(chemin)), 1);
    }
  DefinirDossierProgramme("");
}

// Each sample scenario's presentation is installed in its folder and tells more than a title.
TEST(Documentation, EverySampleScenarioHasItsPresentation) {
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  for (const char* scenario : {"Premiers_pas", "First_steps"}) {
    SCOPED_TRACE(scenario);
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(langue);
      const std::vector<DocumentMenu> documents =
          DocumentsScenario(DossierDocumentsScenario(scenario), langue);
      ASSERT_EQ(documents.size(), 1u);
      EXPECT_GT(PagesPdf(QString::fromStdString(DossierDocumentsScenario(scenario) + documents[0].fichier)),
                1);
      // An English session reads an English title whatever the scenario's language.
      if (std::string(langue) == "01") {
        EXPECT_EQ(documents[0].legende, "    Scenario overview");
      }
    }
  }
  DefinirDossierProgramme("");
}

// An English session opens the English version beside the French document, and the French one when
// no English version exists; a French session always the French one.
TEST(Documentation, AnEnglishSessionOpensTheEnglishVersionWhenThereIsOne) {
  QTemporaryDir dossier;
  const std::string racine = dossier.path().toStdString() + "/";
  for (const char* nom : {"Manuel.pdf", "Manuel_EN.pdf", "Fiches.pdf"}) {
    QFile f(QString::fromStdString(racine + nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  std::vector<std::string> ouverts;
  DefinirOuvreurBureau([&](const std::string& cible, bool) {
    ouverts.push_back(cible);
    return true;
  });
  struct Cas {
    const char* langue;
    const char* demande;
    const char* ouvert;
  };
  for (const Cas& cas : {Cas{"01", "Manuel.pdf", "Manuel_EN.pdf"}, Cas{"01", "Fiches.pdf", "Fiches.pdf"},
                         Cas{"00", "Manuel.pdf", "Manuel.pdf"}}) {
    SCOPED_TRACE(std::string(cas.langue) + " " + cas.demande);
    test::ServicesDeTest services(cas.langue);
    ouverts.clear();
    EXPECT_TRUE(OuvrirDocumentProgramme(racine + cas.demande, false));
    EXPECT_EQ(ouverts, std::vector<std::string>{racine + cas.ouvert});
  }
  DefinirOuvreurBureau({});
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

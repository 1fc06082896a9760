// The documents of a game: the captions of a scenario's documents, the plain scenario names that
// may become folders, and the files each edition's entries open.

#include "shell/Documentation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Dossiers.h"

namespace tn {
namespace {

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

// Every file the build's edition names is shipped beside the program.
TEST(Documentation, EveryDocumentOfThisEditionIsInstalled) {
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  for (int d = 0; d <= static_cast<int>(DocumentFixe::Diaporama); ++d) {
    const std::string fichier = FichierDocumentFixe(static_cast<DocumentFixe>(d), 3, 0);
    if (fichier.empty()) continue;
    SCOPED_TRACE(fichier);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(DossierDocumentation() + fichier)));
  }
  EXPECT_TRUE(QFile::exists(QString::fromStdString(DossierDocumentation() + ManuelEdition(3))));
  DefinirDossierProgramme("");
}

}  // namespace
}  // namespace tn

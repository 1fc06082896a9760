// A file that could not be written is named as it is on disk, with the cause the system gave: a
// printout into a PDF file involves no printer, and a protected file is no protected folder.

#include "services/EchecEcriture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Imprimante.h"
#include "services/Document.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "tests/support/DocumentBlocs.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

namespace fs = std::filesystem;

// A PDF file that cannot be written: the message names the file and the cause, in each language,
// never the printer.
TEST(EchecEcriture, APdfThatCannotBeWrittenNamesItsFileAndTheCause) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const fs::path protege = fs::path(dossier.path().toStdString()) / "synthese.pdf";
  { std::ofstream(protege) << "ancienne"; }
  fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read);
  const fs::path sansDossier = fs::path(dossier.path().toStdString()) / "absent" / "synthese.pdf";
  struct Cas {
    const char* langue;
    fs::path fichier;
    const char* cause;
  };
  const Cas cas[] = {{"00", protege, "Ecriture_FichierProtege"},
                     {"01", protege, "Ecriture_FichierProtege"},
                     {"00", sansDossier, "Ecriture_DossierAbsent"},
                     {"01", sansDossier, "Ecriture_DossierAbsent"}};
  const test::DroitsOrdinaires droits;  // root too meets the file's rights
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.langue) + " " + c.fichier.string());
    const test::ServicesDeTest services{std::string(c.langue)};
    test::FauxDialogues dialogues;
    Printer().ForcerSortiePdf(300);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return c.fichier.string(); });
    test::DocumentBlocs document("Synthèse", {10});
    EXPECT_FALSE(ImprimerDocument(document, Printer()));
    Printer().DefinirChoixFichierPdf({});
    SignalerEchecImpression(Printer(), "Synthèse non imprimée", "Synthese_EchecImpression",
                            "Synthese_EchecImpression_Title", dialogues);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const std::string& texte = dialogues.demandes[0].texte;
    EXPECT_EQ(texte, MessageEchecEcriture(c.fichier, SonderEcriture(c.fichier)));
    EXPECT_NE(texte.find(c.fichier.string()), std::string::npos) << texte;
    EXPECT_NE(texte.find(Msg(c.cause)), std::string::npos) << texte;
    EXPECT_EQ(texte.find(Msg("Synthese_EchecImpression")), std::string::npos) << "no printer is blamed";
  }
  fs::permissions(protege, fs::perms::owner_all);
}

// A PDF file the disk cannot take whole (a path that leads to /dev/full, which refuses every write
// as a full disk does) or that a protected folder refuses: the print is not done, the path keeps
// what stood there (the link to the device, which is written directly and never taken away), and
// the one message names the file and the cause the system gave while writing.
TEST(EchecEcriture, APdfTheSystemDoesNotTakeWholeIsRemovedAndNamed) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const fs::path racine = dossier.path().toStdString();
  const fs::path plein = racine / "plein.pdf";
  std::error_code sansLien;
  fs::create_symlink("/dev/full", plein, sansLien);
  const bool lien = !sansLien && fs::exists("/dev/full");
  fs::remove(plein, sansLien);
  const fs::path protege = racine / "protege";
  fs::create_directories(protege);
  fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec);
  const test::DroitsOrdinaires droits;  // root too meets the folder's rights
  struct Cas {
    fs::path fichier;
    const char* cause;
    bool possible;
  };
  const Cas cas[] = {{plein, "Ecriture_DisquePlein", lien},
                     {protege / "synthese.pdf", "Ecriture_DossierProtege", true}};
  for (const char* langue : {"00", "01"})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(langue) + " " + c.fichier.string());
      if (!c.possible) continue;
      if (c.fichier == plein && !fs::exists(fs::symlink_status(plein)))
        fs::create_symlink("/dev/full", plein);
      const test::ServicesDeTest services{std::string(langue)};
      test::FauxDialogues dialogues;
      Printer().ForcerSortiePdf(300);
      Printer().DefinirChoixFichierPdf([&](const std::string&) { return c.fichier.string(); });
      test::DocumentBlocs document("Synthèse", {10, 20, 30});
      EXPECT_FALSE(ImprimerDocument(document, Printer()));
      Printer().DefinirChoixFichierPdf({});
      EXPECT_EQ(fs::exists(fs::symlink_status(c.fichier)), c.fichier == plein);
      EXPECT_EQ(std::distance(fs::directory_iterator(c.fichier.parent_path()), fs::directory_iterator()),
                c.fichier == plein ? 2 : 0)
          << "no temporary file is left";
      SignalerEchecImpression(Printer(), "Synthèse non imprimée", "Synthese_EchecImpression",
                              "Synthese_EchecImpression_Title", dialogues);
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_EQ(dialogues.demandes[0].texte,
                Composer(Msg("Ecriture_EchecFichier"), {c.fichier.string(), Msg(c.cause)}));
      EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
    }
  fs::permissions(protege, fs::perms::owner_all);
}

// A printer whose PDF file the system refused with `erreur`.
class SortieRefusee final : public test::ImprimanteEnregistreuse {
 public:
  SortieRefusee(std::string fichier_, std::error_code erreur_)
      : fichier(std::move(fichier_)), erreur(erreur_) {}
  std::string FichierSortie() const override { return fichier; }
  std::error_code ErreurFichier() const override { return erreur; }

 private:
  std::string fichier;
  std::error_code erreur;
};

// Refused rights over a PDF file that stands at the path blame the file only when the file itself
// may not be written: a writable file in a protected folder cannot be replaced because of the
// folder (whoever runs the test: the system's answer is given, the file's marks are real).
TEST(EchecEcriture, RefusedRightsOverAWritableFileNameTheFolder) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const fs::path ouvert = fs::path(dossier.path().toStdString()) / "ouvert.pdf";
  const fs::path protege = fs::path(dossier.path().toStdString()) / "protege.pdf";
  { std::ofstream(ouvert) << "ancienne"; }
  { std::ofstream(protege) << "ancienne"; }
  fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read);
  const test::ServicesDeTest services{std::string("00")};
  const struct {
    fs::path fichier;
    const char* cause;
  } cas[] = {{ouvert, "Ecriture_DossierProtege"}, {protege, "Ecriture_FichierProtege"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier.string());
    test::FauxDialogues dialogues;
    const SortieRefusee sortie(c.fichier.string(), std::make_error_code(std::errc::permission_denied));
    SignalerEchecImpression(sortie, "Synthèse non imprimée", "Synthese_EchecImpression",
                            "Synthese_EchecImpression_Title", dialogues);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte,
              Composer(Msg("Ecriture_EchecFichier"), {c.fichier.string(), Msg(c.cause)}));
  }
  fs::permissions(protege, fs::perms::owner_all);
}

// Each cause the system can give reads as its own words, in both languages.
TEST(EchecEcriture, EachCauseHasItsOwnWords) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    const test::ServicesDeTest services{std::string(langue)};
    std::set<std::string> textes;
    for (const CauseEchecEcriture cause :
         {CauseEchecEcriture::FichierProtege, CauseEchecEcriture::DossierProtege,
          CauseEchecEcriture::DossierAbsent, CauseEchecEcriture::DisquePlein, CauseEchecEcriture::Autre}) {
      const std::string texte = MessageEchecEcriture("/tmp/Alpha.Stn", cause);
      EXPECT_NE(texte.find("/tmp/Alpha.Stn"), std::string::npos) << texte;
      textes.insert(texte);
    }
    EXPECT_EQ(textes.size(), 5u);
    // Nothing refused it: no cause is claimed.
    EXPECT_EQ(MessageEchecEcriture("/tmp/Alpha.Stn", CauseEchecEcriture::Aucune)
                  .find(TexteCauseEcriture(CauseEchecEcriture::Autre)),
              std::string::npos);
  }
}

}  // namespace
}  // namespace tn

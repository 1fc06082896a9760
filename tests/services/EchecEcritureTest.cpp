// A file that could not be written is named as it is on disk, with the cause the system gave: a
// printout into a PDF file involves no printer, and a protected file is no protected folder.

#include "services/EchecEcriture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "reports/ExportCsv.h"
#include "services/Document.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/DocumentBlocs.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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

// A PDF file the system stops taking while it is written (the process's file size limit, which the
// system enforces as a full disk) or that a protected folder refuses: the print is not done, nothing
// is left at the path, and the one message names the file and the cause the system gave while
// writing, not what a probe afterwards would find.
TEST(EchecEcriture, APdfTheSystemDoesNotTakeWholeIsRemovedAndNamed) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const fs::path racine = dossier.path().toStdString();
  const fs::path limite = racine / "limite" / "synthese.pdf";
  fs::create_directories(limite.parent_path());
  const fs::path protege = racine / "protege";
  fs::create_directories(protege);
  fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec);
  const test::DroitsOrdinaires droits;  // root too meets the folder's rights
  struct Cas {
    fs::path fichier;
    CauseEchecEcriture cause;
  };
  const Cas cas[] = {{limite, CauseDeLErreur(std::error_code(EFBIG, std::generic_category()))},
                     {protege / "synthese.pdf", CauseEchecEcriture::DossierProtege}};
  for (const char* langue : {"00", "01"})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(langue) + " " + c.fichier.string());
      const test::ServicesDeTest services{std::string(langue)};
      test::FauxDialogues dialogues;
      Printer().ForcerSortiePdf(300);
      Printer().DefinirChoixFichierPdf([&](const std::string&) { return c.fichier.string(); });
      test::DocumentBlocs document("Synthèse", {10, 20, 30});
      {
        std::optional<test::DisquePlein> plein;
        if (c.fichier == limite) {
          plein.emplace();
          ASSERT_TRUE(plein->Actif());
        }
        EXPECT_FALSE(ImprimerDocument(document, Printer()));
      }
      Printer().DefinirChoixFichierPdf({});
      EXPECT_EQ(std::distance(fs::directory_iterator(c.fichier.parent_path()), fs::directory_iterator()), 0)
          << "no file, temporary or not, is left";
      SignalerEchecImpression(Printer(), "Synthèse non imprimée", "Synthese_EchecImpression",
                              "Synthese_EchecImpression_Title", dialogues);
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_EQ(dialogues.demandes[0].texte,
                Composer(Msg("Ecriture_EchecFichier"), {c.fichier.string(), TexteCauseEcriture(c.cause)}));
      EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
    }
  fs::permissions(protege, fs::perms::owner_all);
}

// Every file is written by one rule, the printer's PDF files as the file code's (games, CSV
// exports): through a symbolic link to the file it leads to, the link kept; links that loop and
// paths that lead to a folder or a device refused alike, with one message that names the path
// chosen, what it is and where it leads.
TEST(EchecEcriture, APdfAndAFileOfTheFileCodeGoThroughALinkAlike) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const fs::path racine = dossier.path().toStdString();
  const test::ServicesDeTest services{std::string("00")};
  struct Cas {
    const char* nom;
    std::function<void(const fs::path& lien)> poser;
    const char* ecrit;  // the file that takes the bytes, from the folder; empty: refused
    CauseEchecEcriture refus;
    std::string cible;  // named in the message of a refusal
  };
  const Cas cas[] = {
      {"link to a file", [&](const fs::path& l) { fs::create_symlink("cibles/a.pdf", l); }, "cibles/a.pdf",
       CauseEchecEcriture::Aucune, ""},
      {"chain of links",
       [&](const fs::path& l) {
         fs::create_symlink("cibles/a.pdf", racine / "premier.pdf");
         fs::create_symlink("premier.pdf", l);
       },
       "cibles/a.pdf", CauseEchecEcriture::Aucune, ""},
      {"link to no file yet", [&](const fs::path& l) { fs::create_symlink("cibles/nouveau.pdf", l); },
       "cibles/nouveau.pdf", CauseEchecEcriture::Aucune, ""},
      {"link loop",
       [&](const fs::path& l) {
         fs::create_symlink("autre.pdf", l);
         fs::create_symlink(l.filename(), racine / "autre.pdf");
       },
       "", CauseEchecEcriture::BoucleLiens, ""},
      {"link to a folder", [&](const fs::path& l) { fs::create_symlink("cibles", l); }, "",
       CauseEchecEcriture::PasUnFichier, (racine / "cibles").string()},
      {"link to /dev/null", [&](const fs::path& l) { fs::create_symlink("/dev/null", l); }, "",
       CauseEchecEcriture::PasUnFichier, "/dev/null"},
  };
  const auto vider = [&] {
    for (const auto& entree : fs::directory_iterator(racine)) fs::remove_all(entree.path());
    fs::create_directories(racine / "cibles");
    std::ofstream(racine / "cibles" / "a.pdf") << "ancien";
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path lien = racine / "choisi.pdf";
    struct Issue {
      bool ecrit = false;
      std::set<std::string> fichiers;  // every name under the folder, links and temporary files too
      std::string message;
    };
    const auto issue = [&](bool ecrit, const std::string& message) {
      Issue i{ecrit, {}, message};
      // Links listed, never followed: some loop.
      for (const auto& entree : fs::directory_iterator(racine)) {
        i.fichiers.insert(entree.path().filename().string());
        if (fs::is_directory(entree.symlink_status()))
          for (const auto& dedans : fs::directory_iterator(entree.path()))
            i.fichiers.insert(fs::relative(dedans.path(), racine).string());
      }
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(lien)));
      return i;
    };

    vider();
    c.poser(lien);
    const fs::path avant = fs::read_symlink(lien);
    CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
    const bool ecritFichier = EcrireEnRemplacant(
        lien, [](std::ostream& flux) { flux << "%PDF texte"; }, &cause);
    const Issue parFichier = issue(ecritFichier, ecritFichier ? "" : MessageEchecEcriture(lien, cause));
    EXPECT_EQ(fs::read_symlink(lien), avant);
    EXPECT_EQ(cause, c.refus);
    if (*c.ecrit != '\0') {
      std::ifstream lu(racine / c.ecrit);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "%PDF texte");
    }

    vider();
    c.poser(lien);
    test::FauxDialogues dialogues;
    Printer().ForcerSortiePdf(300);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return lien.string(); });
    test::DocumentBlocs document("Synthèse", {10});
    const bool imprime = ImprimerDocument(document, Printer());
    Printer().DefinirChoixFichierPdf({});
    if (!imprime)
      SignalerEchecImpression(Printer(), "Synthèse non imprimée", "Synthese_EchecImpression",
                              "Synthese_EchecImpression_Title", dialogues);
    const Issue parImprimante = issue(imprime, dialogues.demandes.empty() ? "" : dialogues.demandes[0].texte);
    EXPECT_EQ(fs::read_symlink(lien), avant);
    if (*c.ecrit != '\0') {
      std::ifstream lu(racine / c.ecrit);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}).rfind("%PDF", 0), 0u);
    }

    EXPECT_EQ(parImprimante.ecrit, *c.ecrit != '\0');
    EXPECT_EQ(parImprimante.ecrit, parFichier.ecrit);
    EXPECT_EQ(parImprimante.fichiers, parFichier.fichiers);
    EXPECT_EQ(parImprimante.message, parFichier.message);
    if (!parFichier.ecrit) {
      EXPECT_NE(parFichier.message.find(lien.string()), std::string::npos) << parFichier.message;
      EXPECT_EQ(parFichier.message.find(Msg("Ecriture_Autre")), std::string::npos) << parFichier.message;
      if (!c.cible.empty()) {
        EXPECT_NE(parFichier.message.find(c.cible), std::string::npos) << parFichier.message;
      }
    }
  }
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
          CauseEchecEcriture::DossierAbsent, CauseEchecEcriture::DisquePlein, CauseEchecEcriture::BoucleLiens,
          CauseEchecEcriture::PasUnFichier, CauseEchecEcriture::Autre}) {
      const std::string texte = MessageEchecEcriture("/tmp/Alpha.Stn", cause);
      EXPECT_NE(texte.find("/tmp/Alpha.Stn"), std::string::npos) << texte;
      textes.insert(texte);
    }
    EXPECT_EQ(textes.size(), 7u);
    // Nothing refused it: no cause is claimed.
    EXPECT_EQ(MessageEchecEcriture("/tmp/Alpha.Stn", CauseEchecEcriture::Aucune)
                  .find(TexteCauseEcriture(CauseEchecEcriture::Autre)),
              std::string::npos);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

namespace tn {
namespace {
namespace TN_FICHIER {

// The rule of every writer is what the user running the program may write, asked of the system
// (never the owner's mark alone): the save, the CSV export and the PDF printout alike. A folder
// that may be written but not read (mode 333) takes the new file, which is then said written; a
// file of another user in a folder everyone may write keeps its content, and the refusal names the
// file and the cause.
class DroitsDesEcrivains : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(racine.isValid());
    NombreEntreprises = 2;
    NombreAnnees = 1;
    AnneeCourante = 1;
  }
  void TearDown() override {
    Persistence::Liberer();
    GameFixture::TearDown();
  }
  QTemporaryDir racine;
  test::ServicesDeTest services{std::string("00")};
};

TEST_F(DroitsDesEcrivains, EveryWriterMeetsTheRightsOfTheUserRunningIt) {
  struct Ecrivain {
    const char* nom;
    const char* fichier;
    // Writes `fichier` in `dossier`: the message of its failure, or nothing when it wrote.
    std::function<std::optional<std::string>(const fs::path& dossier, const fs::path& fichier)> ecrire;
  };
  const Ecrivain ecrivains[] = {
      {"save", "partie.STN",
       [](const fs::path& dossier, const fs::path& f) -> std::optional<std::string> {
         NomFichierPartie = (dossier / "partie").string();
         Persistence& p = Persistence::Instance();
         if (p.SauvegarderPartie() == 1) return std::nullopt;
         return MessageEchecEcriture(f, p.echecSauvegarde);
       }},
      {"CSV", "x.csv",
       [](const fs::path&, const fs::path& f) -> std::optional<std::string> {
         const ResultatExport resultat = ExporterResultats(f.string(), OptionsExport{}, nullptr);
         if (resultat.echecs.empty()) return std::nullopt;
         return MessageExportTermine(resultat).texte;
       }},
      {"PDF", "x.pdf",
       [](const fs::path&, const fs::path& f) -> std::optional<std::string> {
         test::FauxDialogues dialogues;
         Printer().ForcerSortiePdf(300);
         Printer().DefinirChoixFichierPdf([f](const std::string&) { return f.string(); });
         test::DocumentBlocs document("Synthèse", {10});
         const bool imprime = ImprimerDocument(document, Printer());
         Printer().DefinirChoixFichierPdf({});
         if (imprime) return std::nullopt;
         SignalerEchecImpression(Printer(), "Synthèse non imprimée", "Synthese_EchecImpression",
                                 "Synthese_EchecImpression_Title", dialogues);
         return dialogues.demandes.empty() ? std::string() : dialogues.demandes[0].texte;
       }},
  };
  struct Cas {
    const char* nom;
    fs::perms dossier;
    bool autreUtilisateur;  // the file belongs to another user
    bool ecrit;
  };
  const Cas cas[] = {
      {"a folder that may be written but not read", static_cast<fs::perms>(0333), false, true},
      {"another user's file in a shared folder", static_cast<fs::perms>(0777), true, false},
  };
  int n = 0;
  for (const Cas& c : cas) {
    for (const Ecrivain& e : ecrivains) {
      SCOPED_TRACE(std::string(c.nom) + ", " + e.nom);
      const fs::path dossier = fs::path(racine.path().toStdString()) / std::to_string(++n);
      fs::create_directories(dossier);
      const fs::path fichier = dossier / e.fichier;
      { std::ofstream(fichier) << "ancien"; }
      fs::permissions(fichier, static_cast<fs::perms>(0644));
      // Only root makes a file another user's: elsewhere the row has no file to stand on.
      if (c.autreUtilisateur && ::chown(fichier.c_str(), 65534, 65534) != 0) continue;
      fs::permissions(dossier, c.dossier);
      std::optional<std::string> echec;
      {
        const test::DroitsOrdinaires droits;
        echec = e.ecrire(dossier, fichier);
      }
      fs::permissions(dossier, fs::perms::owner_all);
      std::ifstream lu(fichier, std::ios::binary);
      const std::string contenu(std::istreambuf_iterator<char>(lu), {});
      if (c.ecrit) {
        EXPECT_FALSE(echec) << *echec;
        EXPECT_NE(contenu, "ancien");
      } else {
        ASSERT_TRUE(echec);
        EXPECT_EQ(contenu, "ancien");
        EXPECT_NE(echec->find(fichier.string()), std::string::npos) << *echec;
        EXPECT_NE(echec->find(Msg("Ecriture_FichierProtege")), std::string::npos) << *echec;
      }
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

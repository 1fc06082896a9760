// A file's name as the system gives it: bytes that need not be UTF-8. One written in Latin-1 by
// another system is read readably, listed from its folder and named readably by the messages.

#include "files/NomFichierBrut.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "model/Defaults.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

TEST(NomFichierBrut, ANameIsReadAsUtf8WhereItIsAndAsWindows1252ByteByByteElsewhere) {
  struct Cas {
    const char* nom;
    std::string octets;
    bool valide;
    std::string lisible;
  };
  const Cas cas[] = {
      {"plain", "partie.STN", true, "partie.STN"},
      {"UTF-8", "\xC3\x89quipe \xC3\xA9t\xC3\xA9.STN", true, "\u00c9quipe \u00e9t\u00e9.STN"},
      {"Latin-1", "\xC9quipe \xE9t\xE9.STN", false, "\u00c9quipe \u00e9t\u00e9.STN"},
      {"both in one name", "\xC3\x89quipe \xE9t\xC3\xA9.STN", false, "\u00c9quipe \u00e9t\u00e9.STN"},
      {"Windows-1252's own letters", "\x80 \x9C\x8A.itn", false, "\u20ac \u0153\u0160.itn"},
      {"a sequence cut short", "a\xE2\x82", false, "a\u00e2\u201a"},
      {"an overlong slash", "\xC0\xAF", false, "\u00c0\u00af"},
      {"a surrogate", "\xED\xA0\x80", false, "\u00ed\u00a0\u20ac"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, "\u00f4\u0090\u20ac\u20ac"},
      {"the last code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Utf8Valide(c.octets), c.valide);
    EXPECT_EQ(NomLisible(c.octets), c.lisible);
    EXPECT_TRUE(Utf8Valide(NomLisible(c.octets)));
  }
}

class DossierNomsBruts : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("tn-noms-bruts-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override { fs::remove_all(dossier); }
  void Ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
  }
  fs::path dossier;
};

// Only what Qt's listing passes over: names that are not UTF-8, files (a link to one too), hidden
// ones when asked.
TEST_F(DossierNomsBruts, TheFolderListsTheFilesWhoseNamesAreNotUtf8) {
  Ecrire("\xC9quipe \xE9.STN", "12345");
  Ecrire("\xC3\x89quipe \xC3\xA9.STN", "valid");
  Ecrire("\xC3\x89quipe \xE9.itn", "ab");
  Ecrire(".cach\xE9.STN", "");
  fs::create_directory(dossier / "dossier \xE9t\xE9");
  fs::create_symlink("\xC9quipe \xE9.STN", dossier / "lien \xE9.STN");
  const auto noms = [](const std::vector<FichierNomBrut>& fichiers) {
    std::vector<std::string> n;
    for (const FichierNomBrut& f : fichiers) n.push_back(f.nomLisible);
    return n;
  };
  const std::vector<FichierNomBrut> fichiers = FichiersNomsNonUtf8(dossier, false);
  EXPECT_EQ(noms(fichiers), (std::vector<std::string>{"lien \u00e9.STN", "\u00c9quipe \u00e9.STN",
                                                      "\u00c9quipe \u00e9.itn"}));
  ASSERT_EQ(fichiers.size(), 3u);
  EXPECT_EQ(fichiers[1].nom, "\xC9quipe \xE9.STN");
  EXPECT_EQ(fichiers[1].taille, 5u);
  EXPECT_EQ(fichiers[0].taille, 5u) << "a link is followed to its file";
  EXPECT_EQ(noms(FichiersNomsNonUtf8(dossier, true)).front(), ".cach\u00e9.STN");
  EXPECT_TRUE(FichiersNomsNonUtf8(dossier / "absent", false).empty());
}

// A file that does not open is named as the animator reads its name, not by a sign in place of
// each letter the system's bytes do not spell in UTF-8.
TEST_F(DossierNomsBruts, AFileThatDoesNotOpenIsNamedReadably) {
  DefinirSourceTextes([](const std::string& cle) { return cle == "Fichier_NonOuvert" ? "%s|%s" : cle; });
  const std::string chemin = (dossier / "\xC9quipe \xE9.STN").string();
  const std::string texte = TexteNonOuvert(chemin, CauseEchecLecture::Absent);
  DefinirSourceTextes({});
  EXPECT_EQ(texte.substr(0, texte.find('|')), NomLisible(chemin));
  EXPECT_NE(texte.find("\u00c9quipe \u00e9.STN"), std::string::npos) << texte;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

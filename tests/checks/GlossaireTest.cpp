// The glossary explains names that exist: every name it gives in backquotes, in a row's name or
// meaning, is found in the sources as a whole name, and every source file a row points to is there.
// A renamed table or a moved file fails here until its row follows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/LireOctets.h"
#include "tests/support/Regex.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

bool CaractereDeNom(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// True when `nom` occurs in `texte` not glued to a longer name: QPA is not found in QPAX.
bool ContientLeNom(const std::string& texte, const std::string& nom) {
  for (std::size_t p = texte.find(nom); p != std::string::npos; p = texte.find(nom, p + 1)) {
    const bool avant = p > 0 && CaractereDeNom(texte[p - 1]);
    const bool apres = p + nom.size() < texte.size() && CaractereDeNom(texte[p + nom.size()]);
    if (!avant && !apres) return true;
  }
  return false;
}

// The cells of a table row "| a | b | c |".
std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> cellules;
  std::size_t debut = ligne.find('|');
  while (debut != std::string::npos) {
    const std::size_t fin = ligne.find('|', debut + 1);
    if (fin == std::string::npos) break;
    cellules.push_back(ligne.substr(debut + 1, fin - debut - 1));
    debut = fin;
  }
  return cellules;
}

TEST(Glossaire, NamesEveryNameAndFileAsTheSourcesHaveThem) {
  const fs::path racine = TN_SOURCE_DIR;
  std::vector<std::string> sources;
  for (const char* dossier : {"model", "files", "platform", "services", "shell", "setup", "orders", "reports",
                              "views", "web", "tools", "tests", "bench"}) {
    for (const auto& entree : fs::recursive_directory_iterator(racine / dossier)) {
      const std::string extension = entree.path().extension().string();
      // This file names a few of the names in its own cases: it cannot stand for the code.
      if (entree.path().filename() == "GlossaireTest.cpp") continue;
      if (entree.is_regular_file() && (extension == ".cpp" || extension == ".h" || extension == ".def"))
        sources.push_back(test::LireOctets(entree.path()));
    }
  }
  ASSERT_FALSE(sources.empty());

  std::ifstream glossaire(racine / "GLOSSARY.md");
  ASSERT_TRUE(glossaire) << "GLOSSARY.md is missing";
  const std::regex nomEntreGuillemets("`([^`]+)`");
  const std::regex identifiant("[A-Za-z_][A-Za-z0-9_]*");
  const std::regex fichierSource(R"([A-Za-z0-9_/]+\.(cpp|h|def))");
  std::string ligne;
  int noms = 0;
  for (int numero = 1; std::getline(glossaire, ligne); ++numero) {
    const std::vector<std::string> cellules = Cellules(ligne);
    if (cellules.size() != 4 || cellules[0].find('`') == std::string::npos) continue;
    SCOPED_TRACE("GLOSSARY.md:" + std::to_string(numero));
    // The row's own name, whatever it looks like, then the names its meaning refers to.
    std::vector<std::string> aTrouver;
    for (std::size_t colonne : {0u, 2u}) {
      for (std::sregex_iterator m(cellules[colonne].begin(), cellules[colonne].end(), nomEntreGuillemets),
           fin;
           m != fin; ++m) {
        const std::string nom = (*m)[1];
        if (colonne == 0 || std::regex_match(nom, identifiant)) aTrouver.push_back(nom);
      }
    }
    for (const std::string& nom : aTrouver) {
      ++noms;
      bool trouve = false;
      for (const std::string& source : sources) trouve = trouve || ContientLeNom(source, nom);
      EXPECT_TRUE(trouve) << "the glossary names " << nom << ", which no source holds any more";
    }
    for (std::sregex_iterator m(cellules[3].begin(), cellules[3].end(), fichierSource), fin; m != fin; ++m)
      EXPECT_TRUE(fs::is_regular_file(racine / m->str()))
          << "the glossary points to " << m->str() << ", which does not exist";
  }
  EXPECT_GT(noms, 0) << "no name found in GLOSSARY.md's tables";
}

TEST(Glossaire, FindsANameOnlyWhole) {
  struct Cas {
    const char* texte;
    const char* nom;
    bool trouve;
  };
  const Cas cas[] = {
      {"X(QPA[i][a])", "QPA", true},
      {"QPAX[i]", "QPA", false},
      {"TN_QPA", "QPA", false},
      {"\"reg.tn\";", "reg.tn", true},
      {"the \".STN\" file", "STN", true},
      {"STNScenario", "STN", false},
      {"QPA", "QPA", true},
      {"", "QPA", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.texte) + " / " + c.nom);
    EXPECT_EQ(ContientLeNom(c.texte, c.nom), c.trouve);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// French typography of the catalogue: every French text binds its high punctuation, percent signs
// and quotation marks to their words with no-break spaces and writes "…" for three points, while
// its keys, "&" mnemonics and placeholders stay as the sources give them.

#include "services/Typographie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "services/LigneCatalogue.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

TEST(Typographie, BindsSignsAndQuotesToTheirWords) {
  const struct {
    const char* source;
    const char* attendu;
  } cas[] = {
      {"Prix : 14 ; marge ? Oui !", "Prix\u00a0: 14\u202f; marge\u202f? Oui\u202f!"},
      {"le bouton « Imprimer » ouvre", "le bouton \u00ab\u00a0Imprimer\u00a0\u00bb ouvre"},
      {"12 % de hausse, 3 %)", "12\u202f% de hausse, 3\u202f%)"},
      {"Enregistrer...", "Enregistrer\u2026"},
      {"Entreprise n° 3", "Entreprise n°\u00a03"},
      // Placeholders of Composer stay placeholders; "%%" is a percent sign.
      {"de %s à %d, %.1f %ls", "de %s à %d, %.1f %ls"},
      {"%s : %s %%", "%s\u00a0: %s\u202f%%"},
      {"taux de 5 %.", "taux de 5\u202f%."},
      // A sign glued to its word is no French punctuation: file filters, addresses, times.
      {"Parties (*.STN);;Tous les fichiers (*)", "Parties (*.STN);;Tous les fichiers (*)"},
      {"http://exemple 12:30", "http://exemple 12:30"},
      {"&Fichier", "&Fichier"},
      {"", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(TypographieFrancaise(c.source), c.attendu);
    EXPECT_EQ(SansTypographie(TypographieFrancaise(c.source)), c.source);
  }
}

// The catalogue applies the typography once, to French alone: English keeps its own.
TEST(Typographie, TheCatalogueAppliesItToFrenchOnly) {
  test::ServicesDeTest services{"00"};
  EXPECT_EQ(Msg("Langue_DeuxPoints"), "\u00a0: ");
  // A text is set at its first look-up, once: the next ones give it as it was then.
  EXPECT_EQ(Msg("Langue_DeuxPoints"), "\u00a0: ");
  // One given by hand, after the load, is kept as given.
  services.catalogue.DefinirTexte("Essai_Taux", "Taux :");
  EXPECT_EQ(Msg("Essai_Taux"), "Taux :");
  EXPECT_EQ(LibelleDeuxPoints("Unité"), "Unité\u00a0:");
  EXPECT_EQ(Pourcentage("12"), "12\u202f%");
  services.catalogue.ChangerLangue("01");
  EXPECT_EQ(LibelleDeuxPoints("Unit"), "Unit:");
  EXPECT_EQ(Pourcentage("12"), "12%");
}

// A language's sources, key by key, as the build stores them.
std::map<std::string, std::string> Sources(const std::string& suffixe) {
  std::map<std::string, std::string> textes;
  for (const auto& e : fs::directory_iterator(fs::path(TN_SOURCE_DIR) / "data" / "lang")) {
    if (!e.path().filename().string().ends_with("." + suffixe + ".txt")) continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      const LigneAnalysee l = AnalyserLigne(ligne, true);
      if (!l.commentaire && l.guillemets == 4) textes[l.cle] = l.texte;
    }
  }
  return textes;
}

// No ordinary space before ":", ";", "!", "?", a percent sign or "»", nor after "«"; no "...".
std::string FauteTypographique(const std::string& texte) {
  for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] != ' ') continue;
    const std::string_view apres = std::string_view(texte).substr(i + 1);
    if (apres.front() == ':' || apres.front() == ';' || apres.front() == '!' || apres.front() == '?')
      return "a breakable space before " + std::string(1, apres.front());
    if (apres.starts_with("\u00bb")) return "a breakable space before \u00bb";
    if (apres.front() == '%') {
      const std::vector<std::string> emplacements = Emplacements(apres);
      if (emplacements.empty() || !apres.starts_with(emplacements.front()))
        return "a breakable space before %";
    }
  }
  if (texte.find("\u00ab ") != std::string::npos) return "a breakable space after \u00ab";
  if (texte.find("...") != std::string::npos) return "\"...\"";
  return {};
}

TEST(Typographie, EveryFrenchTextOfTheCatalogueIsSetByTheBook) {
  test::ServicesDeTest services{"00"};
  const std::map<std::string, std::string> sources = Sources("fr");
  ASSERT_GT(sources.size(), 1000u);
  int changes = 0;
  for (const auto& [cle, source] : sources) {
    SCOPED_TRACE(cle);
    const std::string texte = Msg(cle);
    EXPECT_EQ(FauteTypographique(texte), "") << texte;
    // Only blanks and points change: what parses a text reads the source's.
    EXPECT_EQ(SansTypographie(texte), SansTypographie(source));
    EXPECT_EQ(Emplacements(texte), Emplacements(source));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '&'), std::count(source.begin(), source.end(), '&'));
    if (texte != source) ++changes;
  }
  // The sources are typed with plain spaces: the loader, not the sources, sets the typography.
  EXPECT_GT(changes, 200);
}

TEST(Typographie, EnglishTextsAreLoadedAsTyped) {
  test::ServicesDeTest services{"01"};
  for (const auto& [cle, source] : Sources("en")) {
    SCOPED_TRACE(cle);
    EXPECT_EQ(Msg(cle), source);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

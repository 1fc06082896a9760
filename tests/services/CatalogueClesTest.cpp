// The language sources against the program: every key that the code asks for exists in every
// language, no language gives a key twice, and a text that receives values has the same
// placeholders in every language. Keys the code builds at run time are listed in the
// data/lang/*.keys.txt files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/LigneCatalogue.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Typographie.h"
#include "tests/support/LireOctets.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

const fs::path kRacine = TN_SOURCE_DIR;
const fs::path kLangues = kRacine / "data" / "lang";

// The languages of the program: code in "m.bin", suffix of their source files.
const std::pair<const char*, const char*> kLanguesProgramme[] = {{"00", "fr"}, {"01", "en"}};

// The folders of the program's code (the tests use keys of their own).
const char* const kDossiersCode[] = {"model", "files",  "services", "platform", "shell",
                                     "setup", "orders", "reports",  "views",    "web"};

struct Texte {
  std::string texte;
  std::string origine;
};

std::vector<std::string> Lignes(const std::string& contenu) {
  std::vector<std::string> lignes;
  std::string::size_type debut = 0;
  while (debut <= contenu.size()) {
    auto fin = contenu.find('\n', debut);
    if (fin == std::string::npos) fin = contenu.size();
    std::string ligne = contenu.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    debut = fin + 1;
  }
  return lignes;
}

std::vector<fs::path> Fichiers(const fs::path& dossier, const std::string& fin) {
  std::vector<fs::path> liste;
  if (!fs::is_directory(dossier)) return liste;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (e.is_regular_file() && nom.size() > fin.size() && nom.ends_with(fin)) liste.push_back(e.path());
  }
  std::sort(liste.begin(), liste.end());
  return liste;
}

// Every *.<suffixe>.txt of data/lang/ as one language; faults go to `fautes`.
std::map<std::string, Texte> LireLangue(const std::string& suffixe, std::vector<std::string>& fautes) {
  std::map<std::string, Texte> langue;
  for (const fs::path& chemin : Fichiers(kLangues, "." + suffixe + ".txt")) {
    int numero = 0;
    for (const std::string& ligne : Lignes(test::LireOctets(chemin))) {
      ++numero;
      const std::string origine = chemin.filename().string() + ":" + std::to_string(numero);
      if (Rogner(ligne).empty()) continue;
      const LigneAnalysee l = AnalyserLigne(ligne, true);
      if (l.commentaire) continue;
      if (l.guillemets != 4 || Rogner(l.cle).empty()) {
        fautes.push_back(origine + ": malformed line");
        continue;
      }
      const auto [it, nouvelle] = langue.emplace(l.cle, Texte{l.texte, origine});
      if (!nouvelle)
        fautes.push_back(origine + ": key \"" + l.cle + "\" already given at " + it->second.origine);
    }
  }
  return langue;
}

bool Identifiant(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Keys written whole in the code: a string literal that is the one argument of Msg or Message.
void ClesDuCode(const std::string& code, const std::string& nom, std::map<std::string, std::string>& cles) {
  for (const std::string fonction : {"Msg", "Message"}) {
    for (auto p = code.find(fonction); p != std::string::npos; p = code.find(fonction, p + 1)) {
      if (p > 0 && Identifiant(code[p - 1])) continue;
      auto q = p + fonction.size();
      auto blancs = [&] {
        while (q < code.size() && (code[q] == ' ' || code[q] == '\n' || code[q] == '\t')) ++q;
      };
      blancs();
      if (q >= code.size() || code[q] != '(') continue;
      ++q;
      blancs();
      if (q >= code.size() || code[q] != '"') continue;
      const auto fin = code.find('"', q + 1);
      if (fin == std::string::npos) continue;
      const std::string cle = code.substr(q + 1, fin - q - 1);
      q = fin + 1;
      blancs();
      if (q < code.size() && code[q] == ')' && cle.find('\\') == std::string::npos) cles.emplace(cle, nom);
    }
  }
}

// Every key the program asks for, with where it was found.
std::map<std::string, std::string> ClesDemandees() {
  std::map<std::string, std::string> cles;
  for (const char* dossier : kDossiersCode) {
    const fs::path racine = kRacine / dossier;
    if (!fs::is_directory(racine)) continue;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
        ClesDuCode(test::LireOctets(e.path()), fs::relative(e.path(), kRacine).string(), cles);
    }
  }
  for (const fs::path& liste : Fichiers(kLangues, ".keys.txt")) {
    for (const std::string& ligne : Lignes(test::LireOctets(liste))) {
      const std::string cle = Rogner(ligne);
      if (!cle.empty() && cle.front() != '/') cles.emplace(cle, liste.filename().string());
    }
  }
  return cles;
}

TEST(CatalogueCles, SourcesAreWellFormedWithoutRepeatedKeys) {
  for (const auto& [code, suffixe] : kLanguesProgramme) {
    SCOPED_TRACE(suffixe);
    std::vector<std::string> fautes;
    const auto langue = LireLangue(suffixe, fautes);
    EXPECT_FALSE(langue.empty());
    for (const std::string& f : fautes) ADD_FAILURE() << f;
  }
}

TEST(CatalogueCles, EveryKeyInEveryLanguageWithTheSamePlaceholders) {
  std::vector<std::string> fautes;
  std::map<std::string, std::map<std::string, Texte>> langues;
  for (const auto& [code, suffixe] : kLanguesProgramme) langues[suffixe] = LireLangue(suffixe, fautes);

  // Asked for by the code, or written in any language.
  std::map<std::string, std::string> cles = ClesDemandees();
  ASSERT_TRUE(cles.count("calculs_image-3") == 1) << "the lists of keys built at run time were not read";
  for (const auto& [suffixe, langue] : langues)
    for (const auto& [cle, texte] : langue) cles.emplace(cle, texte.origine);

  const auto& base = langues.at("fr");
  for (const auto& [cle, origine] : cles) {
    for (const auto& [suffixe, langue] : langues) {
      const auto it = langue.find(cle);
      if (it == langue.end()) {
        ADD_FAILURE() << "key \"" << cle << "\" (" << origine << ") has no text in the language " << suffixe;
        continue;
      }
      const auto b = base.find(cle);
      if (b != base.end() && Emplacements(it->second.texte) != Emplacements(b->second.texte))
        ADD_FAILURE() << it->second.origine << ": the placeholders differ from " << b->second.origine;
    }
  }
}

// A command that several windows offer reads the same in all of them, in each language: only
// the shortcut mark "&" may differ, since it depends on the other items of its menu.
TEST(CatalogueCles, ACommandOfSeveralWindowsHasOneWording) {
  const std::vector<std::vector<const char*>> commandes = {
      {"Graphique_menuConfigurationImpression", "Nuage_menuConfigurationImpression",
       "Ordre_MenuConfigurerImpression", "TableauCritere_MenuConfigurer", "Rapports_MenuConfigurerImpression",
       "EcranPrincipal_ParametrageImprimante", "Synthese_ConfigurerImpression",
       "Classements_MenuConfigurerImpression"},
      {"Graphique_menuQuitter", "Nuage_menuQuitter", "Ordre_MenuRetourMenuPrincipal",
       "Rapports_MenuRetourAuMenuPrincipal", "Synthese_RetourMenuPrincipal",
       "Classements_MenuRetourMenuPrincipal"},
  };
  const auto sansMarque = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    return t;
  };
  for (const auto& [code, suffixe] : kLanguesProgramme) {
    std::vector<std::string> fautes;
    const auto langue = LireLangue(suffixe, fautes);
    for (const auto& cles : commandes) {
      const auto premier = langue.find(cles.front());
      ASSERT_NE(premier, langue.end()) << cles.front();
      for (const char* cle : cles) {
        const auto it = langue.find(cle);
        ASSERT_NE(it, langue.end()) << cle;
        EXPECT_EQ(sansMarque(it->second.texte), sansMarque(premier->second.texte))
            << it->second.origine << " against " << premier->second.origine;
      }
    }
  }
}

// The files the build writes beside the program read back without a single report, and give
// every key the code asks for.
TEST(CatalogueCles, ProgramLanguageFilesGiveEveryKey) {
  std::vector<std::string> boites;
  TNMessages catalogue(TN_PROGRAM_DIR);
  catalogue.DefinirAfficheurDebug(
      [&](const std::string& t, const std::string& ti) { boites.push_back(ti + " " + t); });
  catalogue.ChargerReferenceLangues();
  EXPECT_TRUE(catalogue.plusieursLangues);
  EXPECT_EQ(catalogue.nomsLangues[0], "Français");
  EXPECT_EQ(catalogue.nomsLangues[1], "English");

  const auto cles = ClesDemandees();
  for (const auto& [code, suffixe] : kLanguesProgramme) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(catalogue.LangueConnue(code));
    catalogue.ChangerLangue(code);
    ASSERT_EQ(catalogue.LangueCourante(), code);
    std::vector<std::string> fautes;
    for (const auto& [cle, texte] : LireLangue(suffixe, fautes))
      // French is set by the rules of French printing as it loads; other languages as typed.
      EXPECT_EQ(catalogue.Message(cle),
                std::string(suffixe) == "fr" ? TypographieFrancaise(texte.texte) : texte.texte);
    for (const auto& [cle, origine] : cles)
      EXPECT_EQ(catalogue.Message(cle).find("!msg!!"), std::string::npos) << cle << " (" << origine << ")";
  }
  EXPECT_TRUE(boites.empty()) << boites.front();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

// The layers hold in the #include lines of the sources: the model and the file-format code use the
// standard library only, the plain logic of the window areas includes no widget, only windows (and
// the entry point) include a window's header, and every include runs down the layers: a window
// area reaches its own files and the areas under it, the shared layers reach no window area, and
// among the shared layers services stand over files, files over platform, platform over model. The
// build's tools include nothing of the tests, the benchmarks only the tests' support.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Regex.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

// The window areas from the top down: the shell opens every window, set-up shows the results' scales
// and the web settings, the results' views print report figures, the reports print order sheets,
// the order form talks to the web service.
const std::vector<std::string> kZonesFenetres = {"shell", "setup", "views", "reports", "orders", "web"};
// The shared layers under them, from the top down: the services read saved games and draw through
// the platform; the file code reads and writes the model's tables; the platform's canvas takes the
// model's colours.
const std::vector<std::string> kCouchesCommunes = {"services", "files", "platform", "model"};

// A folder's height among the layers (the shell highest, the model lowest); -1 for a folder outside
// them (tests, benchmarks, system headers).
int Hauteur(const std::string& zone) {
  std::vector<std::string> couches = kZonesFenetres;
  couches.insert(couches.end(), kCouchesCommunes.begin(), kCouchesCommunes.end());
  const auto it = std::find(couches.begin(), couches.end(), zone);
  return it == couches.end() ? -1 : static_cast<int>(couches.end() - it);
}

// The header names of Qt Widgets and Qt Charts (<QPushButton>, <QChartView>, ...).
const std::set<std::string>& EntetesWidgets() {
  static const std::set<std::string> noms = [] {
    std::set<std::string> n;
    const std::string dossiers = TN_DOSSIERS_WIDGETS;  // separated by "|"
    std::size_t debut = 0;
    while (debut <= dossiers.size()) {
      const std::size_t fin = std::min(dossiers.find('|', debut), dossiers.size());
      const fs::path dossier = dossiers.substr(debut, fin - debut);
      std::error_code erreur;
      for (const auto& entree : fs::directory_iterator(dossier, erreur))
        n.insert(entree.path().filename().string());
      n.insert(dossier.filename().string());  // <QtWidgets> itself
      debut = fin + 1;
    }
    return n;
  }();
  return noms;
}

// `fichier` relative to the source root ("orders/ui/ImportConfirmDialog.cpp"); `entete` as written
// between the brackets or quotes; `systeme` for <...>. Returns the broken rule, or "" when none is.
std::string RegleEnfreinte(const std::string& fichier, const std::string& entete, bool systeme) {
  const std::string zone = fichier.substr(0, fichier.find('/'));
  const bool dansUi = fichier.find("/ui/") != std::string::npos;
  const bool qt = systeme && entete.size() > 1 && entete[0] == 'Q';
  const bool widget = systeme && (EntetesWidgets().count(entete.substr(0, entete.find('/'))) > 0 ||
                                  EntetesWidgets().count(entete) > 0);
  if (qt && (zone == "model" || zone == "files")) return "Qt in the model or the file-format code";
  const bool zoneFenetres =
      std::find(kZonesFenetres.begin(), kZonesFenetres.end(), zone) != kZonesFenetres.end();
  // The build's tools make the program's files, its documents among them: they rest on nothing of
  // the tests. A benchmark times the program's code on the games and stand-in services of the
  // tests' support, and nothing else of the tests. Both stand over the program, its windows included.
  if (!systeme && entete.starts_with("tests/")) {
    if (zone == "tools") return "a build tool that includes a test's file";
    if (zone == "bench" && !entete.starts_with("tests/support/")) return "a benchmark that includes a test";
  }
  if (zone == "tools" || zone == "bench") return "";
  const bool pointEntree = fichier == "shell/main.cpp";
  if (widget && zoneFenetres && !dansUi && !pointEntree) return "a widget in a window area's plain logic";
  if (!systeme && entete.find("/ui/") != std::string::npos && !dansUi && !pointEntree)
    return "a window's header outside the windows";
  if (!systeme && entete.find('/') != std::string::npos) {
    const int cible = Hauteur(entete.substr(0, entete.find('/')));
    if (cible >= 0 && cible > Hauteur(zone)) return "an include that reaches up the layers";
  }
  return "";
}

TEST(IncludeLayers, RulesOnExamples) {
  struct Cas {
    const char* fichier;
    const char* entete;
    bool systeme;
    bool enfreinte;
  };
  const Cas cas[] = {
      {"model/Engine.cpp", "QString", true, true},
      {"model/Engine.cpp", "vector", true, false},
      {"files/Persistence.cpp", "QFile", true, true},
      {"files/ui/ImportConfirmDialog.cpp", "QLabel", true, true},
      {"orders/ui/ImportConfirmDialog.cpp", "QLabel", true, false},
      {"platform/Canvas.cpp", "QPainter", true, false},
      {"reports/PagesBilan.cpp", "QPushButton", true, true},
      {"reports/PagesBilan.cpp", "QtWidgets/QLabel", true, true},
      {"views/SerieCourbes.cpp", "QChartView", true, true},
      {"reports/PagesBilan.cpp", "QString", true, false},
      {"reports/ui/Bilan.cpp", "QPushButton", true, false},
      {"shell/main.cpp", "QApplication", true, false},
      {"shell/main.cpp", "shell/ui/MainWindow.h", false, false},
      {"services/Toolbox.cpp", "services/ui/PrintPreview.h", false, true},
      {"orders/FeuilleOrdres.cpp", "orders/ui/SaisieOrdres.h", false, true},
      {"orders/ui/SaisieOrdres.cpp", "services/ui/PrintPreview.h", false, false},
      {"files/ui/Charger.cpp", "shell/ui/WaitDialog.h", false, true},
      {"files/ui/Charger.cpp", "web/WebModule.h", false, true},
      {"orders/ui/Ordre.cpp", "shell/CommandesWeb.h", false, true},
      {"web/ui/CreationWebModule.cpp", "setup/ui/ParametrageWeb.h", false, true},
      {"services/Toolbox.cpp", "views/Echelles.h", false, true},
      {"reports/Rapport.cpp", "views/Synthese.h", false, true},
      {"shell/ui/Charger.cpp", "web/WebModule.h", false, false},
      {"orders/ui/Ordre.cpp", "web/CommandesWeb.h", false, false},
      {"setup/CourbeParametrable.cpp", "services/Echelles.h", false, false},
      {"views/Synthese.cpp", "reports/FormatNombres.h", false, false},
      {"reports/ui/Rapports.cpp", "reports/Rapport.h", false, false},
      {"model/Engine.cpp", "platform/Canvas.h", false, true},
      {"platform/Canvas.h", "model/GameTypes.h", false, false},
      {"platform/Canvas.h", "files/Cp1252.h", false, true},
      {"files/Persistence.cpp", "services/Messages.h", false, true},
      {"services/Toolbox.cpp", "files/Persistence.h", false, false},
      {"services/Toolbox.cpp", "platform/Canvas.h", false, false},
      {"platform/Imprimante.cpp", "services/Logger.h", false, true},
      {"tools/docgen/Captures.cpp", "tests/support/qt/ServeurWebTest.h", false, true},
      {"tools/docgen/Captures.cpp", "orders/ui/Ordre.h", false, false},
      {"tools/langc/main.cpp", "services/LigneCatalogue.h", false, false},
      {"bench/EngineBench.cpp", "tests/support/VariedGame.h", false, false},
      {"bench/qt/RapportsBench.cpp", "tests/reports/RapportFixture.h", false, true},
      {"bench/qt/RapportsBench.cpp", "reports/ui/Rapports.h", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fichier) + " " + c.entete);
    EXPECT_EQ(!RegleEnfreinte(c.fichier, c.entete, c.systeme).empty(), c.enfreinte);
  }
}

TEST(IncludeLayers, HoldInEverySource) {
  const fs::path racine = TN_SOURCE_DIR;
  std::vector<std::string> dossiers = kCouchesCommunes;
  dossiers.insert(dossiers.end(), kZonesFenetres.begin(), kZonesFenetres.end());
  dossiers.insert(dossiers.end(), {"tools", "bench"});
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  int lus = 0;
  for (const std::string& d : dossiers) {
    if (!fs::exists(racine / d)) continue;
    for (const auto& entree : fs::recursive_directory_iterator(racine / d)) {
      const std::string extension = entree.path().extension().string();
      if (!entree.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string fichier = fs::relative(entree.path(), racine).generic_string();
      std::ifstream flux(entree.path());
      std::string ligne;
      for (int numero = 1; std::getline(flux, ligne); ++numero) {
        std::smatch m;
        if (!std::regex_search(ligne, m, include)) continue;
        const std::string regle = RegleEnfreinte(fichier, m[2], m[1] == "<");
        EXPECT_EQ(regle, "") << fichier << ":" << numero << ": " << ligne;
      }
      ++lus;
    }
  }
  EXPECT_GT(lus, 20) << "the sources were not found under " << racine;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

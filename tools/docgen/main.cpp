// Writes the program's documents (user manual, animator's memo, decision aids, course sheets,
// scenario presentations) as PDF from their text sources (tools/docgen/Documents.h).
//
// A source is Markdown (GitHub's tables included). Its first level-1 heading and its summary head
// the first page, the text follows them and the later chapters follow on (tools/docgen/Pagination.h);
// a French one gets its typography (tools/docgen/Typographie.h). A line "{{>name}}" takes in the shared part
// <sources>/parties/name.
// "{{name}}" puts in a figure of the sample game computed by the engine (tools/docgen/ValeursExemple.h):
// French sources take it from the French sample scenario, English ones from the English one;
// "{{@key}}" puts in the program's own text of a catalogue key. An unknown name, a failed check or
// a "{{" left open fails the build; a "{{" left open is reported against the file and line it
// stands on, a shared part's own.
//
// The manual's pictures, "![caption](ecran-principal.png)", are the program's windows drawn offscreen
// on the sample game in the document's language (tools/docgen/Captures.h); a window that cannot be
// drawn, or a picture missing, fails. The scenario documents are written first: the main window
// lists them, and its picture must not depend on what an earlier run left.
//
// Every PDF carries the same creation date at every run (tools/docgen/DatePdf.h).
//
// Usage: docgen <output folder> <sources folder> <French scenario> <English scenario> <pictures folder>
//               <language files folder>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "tools/docgen/Captures.h"
#include "tools/docgen/DatePdf.h"
#include "tools/docgen/Documents.h"
#include "tools/docgen/Typographie.h"
#include "tools/docgen/ValeursExemple.h"

namespace {
namespace TN_FICHIER {

std::string Lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Names on the error stream each "{{" that `fichier` leaves open, against its own line; false
// when there is one.
bool AccoladesFermees(const std::filesystem::path& fichier) {
  const std::vector<tn::docgen::AccoladeOuverte> ouvertes = tn::docgen::AccoladesOuvertes(Lire(fichier));
  for (const tn::docgen::AccoladeOuverte& o : ouvertes)
    std::cerr << fichier.string() << ":" << o.ligne << ": no closing braces after " << o.debut << "\n";
  return ouvertes.empty();
}

}  // namespace TN_FICHIER
}  // namespace

int main(int argc, char** argv) {
  const auto debut = std::chrono::steady_clock::now();
  if (argc != 7) {
    std::cerr << "usage: docgen <output folder> <sources folder> <French scenario> <English scenario> "
                 "<pictures folder> <language files folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The PDF writer lists the fonts in the order of a hash table, which each run seeds at random:
  // one seed for every run, so that the fonts come out in the same order.
  QHashSeed::setDeterministicGlobalSeed();
  // Without a runtime folder (a build outside a login session, CI), Qt would make one of its own in
  // the temporary folder and leave it there after every build: the run holds one instead, private
  // as a runtime folder must be, and removes it at its end.
  std::optional<QTemporaryDir> execution;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    execution.emplace(QDir::tempPath() + QStringLiteral("/tn-docgen-XXXXXX"));
    if (!execution->isValid()) {
      std::cerr << "cannot create a runtime folder: " << execution->errorString().toStdString() << "\n";
      return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution->path()));
  }
  QApplication application(argc, argv);
  const std::filesystem::path sortie = std::filesystem::u8path(argv[1]);
  const std::string programme = argv[6];
  // The windows read the program's folder (its pictures, the scenario documents the main window
  // lists) and the user's documents folder: the given one, and one of the tool's own, so that the
  // pictures never depend on the machine's user.
  tn::DefinirDossierProgramme(programme);
  const std::string dossierImages = argv[5];
  std::error_code erreurDossier;
  std::filesystem::remove_all(std::filesystem::u8path(dossierImages), erreurDossier);
  std::filesystem::create_directories(std::filesystem::u8path(dossierImages + "/utilisateur"), erreurDossier);
  tn::DefinirDossierDocumentsUtilisateur(dossierImages + "/utilisateur");
  const QDateTime date = tn::docgen::DateDesDocuments();
  const std::u8string dossierScenarioAnglais = tn::docgen::DossierScenario(std::filesystem::u8path(argv[4]));
  const std::vector<tn::docgen::Source> sources =
      tn::docgen::Sources(std::filesystem::u8path(argv[2]), sortie, dossierScenarioAnglais);
  const std::string parties = std::string(argv[2]) + "/parties";
  // A shared part's braces left open are its own fault, told once against its own lines; every
  // document that takes it in then fails without repeating it.
  bool partiesFermees = true;
  if (std::filesystem::is_directory(std::filesystem::u8path(parties)))
    for (const std::filesystem::directory_entry& f :
         std::filesystem::directory_iterator(std::filesystem::u8path(parties)))
      if (f.is_regular_file()) partiesFermees = TN_FICHIER::AccoladesFermees(f.path()) && partiesFermees;
  int echecs = partiesFermees ? 0 : 1;
  for (const bool scenario : {true, false})
    for (const tn::docgen::LangueDocument langue :
         {tn::docgen::LangueDocument::Francais, tn::docgen::LangueDocument::Anglais}) {
      const bool francais = langue == tn::docgen::LangueDocument::Francais;
      const std::string scenarioExemple = francais ? argv[3] : argv[4];
      std::string erreur;
      const std::unique_ptr<tn::TNMessages> catalogue =
          tn::docgen::ChargerCatalogue(programme, francais ? "00" : "01", erreur);
      if (!catalogue) {
        std::cerr << erreur << "\n";
        return 1;
      }
      // The game takes some of its texts from the catalogue: the catalogue comes first.
      tn::DefinirCatalogue(catalogue.get());
      // The game as the teacher opens it, named after its scenario. A window may change the game
      // in memory: each picture, and the documents after them, start from the sample game anew.
      const auto preparer = [&] {
        if (!tn::docgen::PreparerPartieExemple(scenarioExemple, erreur)) return false;
        const std::u8string nom = tn::docgen::DossierScenario(std::filesystem::u8path(scenarioExemple));
        // As the program holds a game's name: its path in the games' folder, without ".STN".
        tn::NomFichierPartie = tn::DossierParties() + std::string(nom.begin(), nom.end());
        return true;
      };
      if (!preparer()) {
        std::cerr << scenarioExemple << ": the sample scenario does not load: " << erreur << "\n";
        tn::DefinirCatalogue(nullptr);
        return 1;
      }
      const std::string images = dossierImages + "/" + (francais ? "00" : "01");
      if (!scenario) {
        const std::vector<std::string> manquees = tn::docgen::CapturerFenetres(images, preparer);
        for (const std::string& echec : manquees) std::cerr << echec << ": the window could not be drawn\n";
        if (!manquees.empty() || !preparer()) {
          tn::DefinirCatalogue(nullptr);
          return 1;
        }
      }
      for (const tn::docgen::Source& s : sources) {
        if (s.langue != langue || s.scenario != scenario) continue;
        const bool fermee = TN_FICHIER::AccoladesFermees(s.chemin);
        std::vector<std::string> inconnus;
        const std::string source = tn::docgen::InclureParties(TN_FICHIER::Lire(s.chemin), parties, inconnus);
        std::string texte = tn::docgen::RemplirValeurs(source, langue, inconnus);
        if (francais) texte = tn::docgen::TypographieFrancaise(texte);
        for (const std::string& nom : inconnus)
          if (nom.starts_with("{{")) {
            // Told above against the line it stands on, in the source or its shared part.
            if (fermee && partiesFermees)
              std::cerr << s.chemin.string() << ": no closing braces after " << nom << "\n";
          } else if (nom.find('=') != std::string::npos) {
            std::cerr << s.chemin.string() << ": the sample game does not hold {{" << nom << "}}\n";
          } else {
            std::cerr << s.chemin.string() << ": unknown figure or part {{" << nom << "}}\n";
          }
        if (!inconnus.empty() ||
            !tn::docgen::EcrireDocument(s, texte, QString::fromStdString(images + "/"), date)) {
          if (inconnus.empty()) std::cerr << s.sortie.string() << ": cannot be written\n";
          ++echecs;
        }
      }
      tn::DefinirCatalogue(nullptr);
    }
  const auto duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::cout << "docgen: " << sources.size() << " documents in " << duree << " s\n";
  return echecs == 0 ? 0 : 1;
}

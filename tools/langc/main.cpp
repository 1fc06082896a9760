// Writes the program's language files from the readable sources of data/lang/:
//   m.bin           the list of languages, plain text
//   m00.bin, m01.bin  every <subject>.fr.txt, resp. <subject>.en.txt, scrambled line by line
// A source line is `"key" "text"`; empty lines and lines starting with "/" are left out. The tool
// refuses what the catalogue would misread: a malformed line, a key given twice in a language, a
// line over 499 bytes, control characters, text that is not UTF-8.
//
// Usage: langc <output folder> <sources folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "files/FichierTexte.h"
#include "model/Utf8.h"
#include "services/LigneCatalogue.h"

namespace {
namespace TN_FICHIER {

struct Langue {
  const char* code;
  const char* nom;
  const char* suffixe;  // sources: <subject>.<suffixe>.txt
};

// The first language is the base language: the program's fixed texts are French.
const Langue kLangues[] = {{"00", "Français", "fr"}, {"01", "English", "en"}};

// The catalogue promises lines of at most 499 bytes.
constexpr std::size_t kLongueurMax = 499;

struct Entree {
  std::string cle;
  std::string texte;
  std::string origine;  // file:line
};

bool LireFichier(const std::filesystem::path& chemin, std::string& contenu) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  contenu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

// Checks one source line and returns the entry it holds, or an error text.
std::string AnalyserSource(const std::string& ligne, Entree& entree) {
  for (const char c : ligne) {
    const auto o = static_cast<unsigned char>(c);
    if (o < 0x20 || o == 0x7F) return "control character in the line";
  }
  if (!tn::utf8::Valide(ligne)) return "the line is not UTF-8 text";
  const std::string rognee = tn::Rogner(ligne);
  if (std::count(rognee.begin(), rognee.end(), '"') != 4 || rognee.front() != '"' || rognee.back() != '"')
    return "expected \"key\" \"text\" (two quoted fields, no quote inside a field)";
  const tn::LigneAnalysee l = tn::AnalyserLigne(rognee, true);
  const auto milieu = rognee.substr(l.cle.size() + 2, rognee.size() - l.cle.size() - l.texte.size() - 4);
  if (milieu.empty() || milieu.find_first_not_of(' ') != std::string::npos)
    return "the two fields must be separated by blanks only";
  if (l.cle.empty() || l.cle != tn::Rogner(l.cle)) return "the key is empty or has blanks at its ends";
  if (l.cle == "v") return "the key \"v\" is written by this tool";
  if (tn::Rogner(l.texte).empty()) return "the text is empty";
  // A key without a prefix ("Erreur", "Retour") may be its own French text; any other key
  // standing as its text is a placeholder left in place of a real text.
  if (l.texte == l.cle && l.cle.find('_') != std::string::npos) return "the text repeats its key";
  entree.cle = l.cle;
  entree.texte = l.texte;
  if (("\"" + entree.cle + "\" \"" + entree.texte + "\"").size() > kLongueurMax)
    return "the line would exceed 499 bytes";
  return {};
}

std::string LigneFichier(const std::string& premier, const std::string& second) {
  return "\"" + premier + "\" \"" + second + "\"";
}

// Replaces the file only when its content changes, through a temporary file beside it.
bool Ecrire(const std::filesystem::path& chemin, const std::string& contenu) {
  std::string existant;
  if (LireFichier(chemin, existant) && existant == contenu) return true;
  if (!tn::EcrireEnRemplacant(chemin, [&](std::ostream& f) { f << contenu; })) {
    std::cerr << "langc: cannot write " << chemin << '\n';
    return false;
  }
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: langc <output folder> <sources folder>\n";
    return 2;
  }
  const std::filesystem::path sortie = argv[1];
  const std::filesystem::path sources = argv[2];

  std::vector<std::filesystem::path> fichiers;
  std::error_code erreur;
  for (const auto& e : std::filesystem::directory_iterator(sources, erreur))
    if (e.is_regular_file()) fichiers.push_back(e.path());
  if (erreur) {
    std::cerr << "langc: cannot list " << sources << ": " << erreur.message() << '\n';
    return 1;
  }
  std::sort(fichiers.begin(), fichiers.end());

  bool correct = true;
  std::map<std::string, std::string> contenus;
  std::string reference;
  for (const TN_FICHIER::Langue& langue : TN_FICHIER::kLangues) {
    reference += TN_FICHIER::LigneFichier(langue.code, langue.nom) + "\n";
    const std::string fin = std::string(".") + langue.suffixe + ".txt";
    std::map<std::string, std::string> origines;
    std::vector<TN_FICHIER::Entree> entrees;
    for (const std::filesystem::path& chemin : fichiers) {
      const std::string nom = chemin.filename().string();
      if (nom.size() <= fin.size() || nom.compare(nom.size() - fin.size(), fin.size(), fin) != 0) continue;
      std::string contenu;
      if (!TN_FICHIER::LireFichier(chemin, contenu)) {
        std::cerr << chemin.string() << ": cannot be read\n";
        correct = false;
        continue;
      }
      std::size_t debut = 0;
      for (int numero = 1; debut <= contenu.size(); ++numero) {
        auto finLigne = contenu.find('\n', debut);
        if (finLigne == std::string::npos) finLigne = contenu.size();
        std::string ligne = contenu.substr(debut, finLigne - debut);
        debut = finLigne + 1;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (tn::Rogner(ligne).empty() || ligne.front() == '/') continue;
        TN_FICHIER::Entree entree;
        entree.origine = chemin.string() + ":" + std::to_string(numero);
        const std::string faute = TN_FICHIER::AnalyserSource(ligne, entree);
        if (!faute.empty()) {
          std::cerr << entree.origine << ": " << faute << '\n';
          correct = false;
          continue;
        }
        const auto [it, nouvelle] = origines.emplace(entree.cle, entree.origine);
        if (!nouvelle) {
          std::cerr << entree.origine << ": the key \"" << entree.cle << "\" is already given at "
                    << it->second << '\n';
          correct = false;
          continue;
        }
        entrees.push_back(std::move(entree));
      }
    }
    // Each file names its own language under the key "v", which the catalogue checks.
    std::string fichier;
    std::string ligne = TN_FICHIER::LigneFichier("v", langue.code);
    tn::EncoderLigne(ligne);
    fichier += ligne + "\n";
    for (const TN_FICHIER::Entree& e : entrees) {
      ligne = TN_FICHIER::LigneFichier(e.cle, e.texte);
      tn::EncoderLigne(ligne);
      fichier += ligne + "\n";
    }
    contenus[std::string("m") + langue.code + ".bin"] = std::move(fichier);
  }
  if (!correct) {
    std::cerr << "langc: the language files were not written\n";
    return 1;
  }

  std::filesystem::create_directories(sortie, erreur);
  if (!TN_FICHIER::Ecrire(sortie / "m.bin", reference)) return 1;
  for (const auto& [nom, contenu] : contenus)
    if (!TN_FICHIER::Ecrire(sortie / nom, contenu)) return 1;
  return 0;
}

#pragma once
// A game-file object whose outside services are recorded: the currency manager holds three
// currencies, and every message box the readers ask for is kept instead of shown. The file code's
// own texts come from the program's French sources, as a French session reads them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "tests/support/GameFixture.h"

namespace tn::test {

struct MessageRecu {
  std::string texte;
  std::string titre;
};

inline std::string LireFichierTest(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichier), {});
}

inline std::filesystem::path DonneesTest(const std::string& nom) {
  return std::filesystem::path(TN_TEST_DATA) / nom;
}

// A named pipe in a folder of its own, named like a file the readers take: opening it to read
// would wait for a writer that never comes. Its watchdog stands for that writer: the moment a
// reader opens the pipe (a blocked open lets a writer in), the test fails, naming the pipe, and
// the pipe is closed at once, so that the reader reads an empty file and the test goes on instead
// of hanging until CTest kills it without a word.
class TubeNomme {
 public:
  explicit TubeNomme(const std::string& nom)
      : dossier_(std::filesystem::temp_directory_path() /
                 ("tn-tube-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dossier_);
    EXPECT_EQ(::mkfifo(Chemin(nom).c_str(), 0600), 0) << Chemin(nom);
    nom_ = nom;
    garde_ = std::thread([this] { Garder(); });
  }
  ~TubeNomme() {
    {
      const std::lock_guard<std::mutex> verrou(mutex_);
      fin_ = true;
    }
    reveil_.notify_all();
    garde_.join();
    std::error_code ignore;
    std::filesystem::remove_all(dossier_, ignore);
  }
  TubeNomme(const TubeNomme&) = delete;
  TubeNomme& operator=(const TubeNomme&) = delete;

  std::string Chemin() const { return Chemin(nom_).string(); }

 private:
  void Garder() {
    const std::string chemin = Chemin();
    bool signale = false;
    std::unique_lock<std::mutex> verrou(mutex_);
    while (!reveil_.wait_for(verrou, std::chrono::milliseconds(20), [this] { return fin_; })) {
      // Without a reader, a writer that will not wait is refused (ENXIO): nothing to see.
      const int ecrivain = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (ecrivain < 0) continue;
      ::close(ecrivain);
      // Told once: the reader keeps the pipe open a while after its wait has been ended.
      if (!signale)
        ADD_FAILURE() << "a reader opened the named pipe " << chemin
                      << " and waited for a writer: a loader must never open a pipe (the wait was ended "
                         "by the test's watchdog)";
      signale = true;
    }
  }

  std::filesystem::path Chemin(const std::string& nom) const { return dossier_ / nom; }
  std::filesystem::path dossier_;
  std::string nom_;
  std::mutex mutex_;
  std::condition_variable reveil_;
  bool fin_ = false;
  std::thread garde_;
};
// The texts of the file code in `langue` ("fr", "en"), read from data/lang/files.<langue>.txt, the
// order form's (orders.<langue>.txt) and the parameter editor's (setup.<langue>.txt), whose names of
// the fields and parameters the refusals give, and the language's decimal separator
// (core.<langue>.txt), with which they write numbers; any other key reads as itself, as without a
// catalogue.
inline SourceTextes TextesFichiers(const std::string& langue) {
  std::map<std::string, std::string> textes;
  for (const char* fichier : {"files.", "orders.", "setup.", "core."}) {
    std::ifstream source(std::filesystem::path(TN_SOURCE_DIR) / "data" / "lang" /
                         (fichier + langue + ".txt"));
    for (std::string ligne; std::getline(source, ligne);) {
      if (ligne.empty() || ligne[0] != '"') continue;
      if (fichier == std::string("core.") && ligne.rfind("\"Langue_SeparateurDecimal\"", 0) != 0) continue;
      const std::size_t finCle = ligne.find('"', 1);
      const std::size_t debut = ligne.find('"', finCle + 1);
      const std::size_t fin = ligne.rfind('"');
      if (finCle == std::string::npos || debut == std::string::npos || fin <= debut) continue;
      textes[ligne.substr(1, finCle - 1)] = ligne.substr(debut + 1, fin - debut - 1);
    }
  }
  return [textes](const std::string& cle) {
    const auto it = textes.find(cle);
    return it != textes.end() ? it->second : cle;
  };
}

class PersistenceFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSourceTextes(TextesFichiers("fr"));
    Persistence::Liberer();
    InitialiserParametresPartie();
    SiteVersion = "1.0.0";
    Persistence& p = Persistence::Instance();
    p.services.NombreMonnaies = [this] { return nombreMonnaies; };
    p.services.GetMonnaieCourante = [this] { return monnaieCourante; };
    p.services.GetMonnaieReference = [this] { return monnaieReference; };
    p.services.SetMonnaieCourante = [this](int i) {
      monnaieCourante = i;
      ++changementsMonnaie;
    };
    p.services.SetMonnaieReference = [this](int i) {
      monnaieReference = i;
      ++changementsMonnaie;
    };
    p.services.Message = [this](const std::string& texte, const std::string& titre) {
      messages.push_back({texte, titre});
    };
  }

  void TearDown() override {
    Persistence::Liberer();
    DefinirSourceTextes({});
    GameFixture::TearDown();
  }

  static Persistence& P() { return Persistence::Instance(); }

  int ChargerTexte(const std::string& octets, bool partiel = false) {
    std::istringstream flux(octets);
    return P().ChargerPartie(flux, partiel);
  }

  static std::string Ecrire() {
    std::ostringstream flux;
    P().EcrirePartie(flux);
    return flux.str();
  }

  int nombreMonnaies = 3;
  int monnaieCourante = 0;
  int monnaieReference = 0;
  int changementsMonnaie = 0;
  std::vector<MessageRecu> messages;
};

// The lines of a file, each without its CR LF, and back.
inline std::vector<std::string> LignesCRLF(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(octets.substr(debut, fin - debut));
  return lignes;
}
inline std::string JoindreCRLF(const std::vector<std::string>& lignes) {
  std::string octets;
  for (const std::string& ligne : lignes) octets += ligne + "\r\n";
  return octets;
}

}  // namespace tn::test

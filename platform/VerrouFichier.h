#pragma once
// The mark that a running copy of the program has a file open: a lock file beside it (the file's
// name followed by ".lock") naming the copy's process. Another copy finds the mark and leaves the
// file alone; a mark whose copy is no longer running (ended without removing it) is taken over.

#include <memory>
#include <string>

class QLockFile;

namespace tn {

class VerrouFichier {
 public:
  // `fichier` is the path (UTF-8) of the file to mark; nothing is taken yet.
  explicit VerrouFichier(std::string fichier);
  ~VerrouFichier();
  VerrouFichier(const VerrouFichier&) = delete;
  VerrouFichier& operator=(const VerrouFichier&) = delete;

  // Takes the mark without waiting. False only when another running program holds it: where no
  // mark can be written (a folder the user may only read), no copy can mark the file and none is
  // refused it.
  bool Prendre();
  void Liberer();
  bool Pris() const;
  const std::string& Fichier() const { return fichier; }

 private:
  std::string fichier;
  std::unique_ptr<QLockFile> verrou;
};

// The run's game file: `fichier` marked for this run and the previous one released; true. False
// when another running program holds `fichier`: the run keeps the file it had. An empty name
// releases the run's file.
bool GarderFichierPartie(const std::string& fichier);

// True when another running program holds `fichier`; the run's own game file is not.
bool FichierPartieOuvertAilleurs(const std::string& fichier);

}  // namespace tn

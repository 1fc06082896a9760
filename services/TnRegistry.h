#pragma once
// The settings store: a handful of named texts that outlive the run ("Langue", "Monnaie",
// "webLogin", "webClient"), kept in the file reg.tn of the working folder. There is no shared
// instance: create one, read or write a value or two, delete it. Values written reach the file
// when the instance is deleted; an instance only read leaves the file as it was, or missing.
//
// reg.tn holds pairs of lines, the key then its value, in byte order of the keys, each line ended
// by CR LF; reading also accepts a lone LF. A key is kept once: the first one read wins.

#include <map>
#include <string>

namespace tn {

class TNRegistry {
 public:
  TNRegistry();
  // Writes every pair back once a value was written. When the file cannot be written the user is told and the
  // log gets an error line, and the program goes on without the values of this instance.
  ~TNRegistry();
  TNRegistry(const TNRegistry&) = delete;
  TNRegistry& operator=(const TNRegistry&) = delete;

  void ajouter(const std::string& cle, const std::string& valeur);
  // The value stored under `cle`, or an empty text.
  std::string lire(const std::string& cle) const;

 private:
  void chargerFichier();

  // Keys in plain byte order, so capitals come before small letters.
  std::map<std::string, std::string> valeurs;
  bool modifie = false;
};

// Name of the settings file in the working folder.
inline constexpr const char* NOM_FICHIER_REGISTRE = "reg.tn";

}  // namespace tn

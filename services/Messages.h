#pragma once
// The translation catalogue: every caption and message of the program is fetched from it by key.

#include <map>
#include <string>

namespace tn {

class TNMessages {
 public:
  TNMessages();
  ~TNMessages();

  // The text of a key in the current language; a missing key gives "!msg!!" + key + "!!!".
  std::string Message(const std::string& cle) const;
  std::string Chercher(const std::string& cle) const;

  // Test seam and building block of the language-file loader: stores one text.
  void DefinirTexte(const std::string& cle, const std::string& texte);

 protected:
  std::map<std::string, std::string> textes;
  std::string marqueurAbsent = "!msg!!";
};

// The one catalogue of the run, created by the main window (null before).
extern TNMessages* catalogueMessages;

// The text of a key from the run's catalogue; the missing-key form when there is no catalogue yet.
std::string Msg(const std::string& cle);

}  // namespace tn

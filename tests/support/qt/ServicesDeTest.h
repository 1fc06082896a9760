#pragma once
// The services of the run as a test installs them: one object in place of the start-up of the
// services (services/Services.h), so that no test points the accessors at its own instances by
// hand.

#include <memory>
#include <optional>
#include <string>

#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"

namespace tn {
class Logger;
}

namespace tn::test {

// For its lifetime the catalogue and the currency manager in use are `catalogue` and `monnaies`,
// and the log in use is the one OuvrirJournal opened, if any. On destruction every accessor gets
// its stand-in back.
class ServicesDeTest {
 public:
  // Without a language: an empty catalogue, into which the test puts its own texts. With one: the
  // program's language files, the reference list read and `langue` loaded ("00" French, "01"
  // English; an empty code loads none).
  explicit ServicesDeTest(std::optional<std::string> langue = std::nullopt);
  ~ServicesDeTest();
  ServicesDeTest(const ServicesDeTest&) = delete;
  ServicesDeTest& operator=(const ServicesDeTest&) = delete;

  // Adds the start-up currency to `monnaies`, as the start-up does, named from the catalogue.
  void AjouterMonnaieDemarrage();

  // A log in the working folder, as the start-up opens it; an open one is closed first.
  Logger& OuvrirJournal();
  // Closes the log: the log in use drops every line again.
  void FermerJournal();
  // The lines of the log file of the working folder that hold `texte`.
  static int LignesDuJournal(const std::string& texte);

  TNMessages catalogue;
  GestionnaireMonnaie monnaies;

 private:
  std::unique_ptr<Logger> journal;
};

}  // namespace tn::test

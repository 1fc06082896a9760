#include "tests/support/qt/ServicesDeTest.h"

#include "services/Logger.h"
#include "services/Services.h"

namespace tn::test {

ServicesDeTest::ServicesDeTest(std::optional<std::string> langue) {
  if (langue) {
    catalogue.DefinirDossier(TN_PROGRAM_DIR);
    catalogue.ChargerReferenceLangues();
    catalogue.ChangerLangue(*langue);
  }
  DefinirCatalogue(&catalogue);
  DefinirMonnaies(&monnaies);
}

ServicesDeTest::~ServicesDeTest() {
  FermerJournal();
  DefinirMonnaies(nullptr);
  DefinirCatalogue(nullptr);
}

void ServicesDeTest::AjouterMonnaieDemarrage() {
  tn::AjouterMonnaieDemarrage(monnaies);
}

Logger& ServicesDeTest::OuvrirJournal() {
  FermerJournal();
  journal = std::make_unique<Logger>();
  DefinirJournal(journal.get());
  return *journal;
}

void ServicesDeTest::FermerJournal() {
  DefinirJournal(nullptr);
  journal.reset();
}

}  // namespace tn::test

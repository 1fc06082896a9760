/*
 * Points the program's shared catalogue, currency and log accessors at this object's members, and
 * detaches them before those members are destroyed.
 */
#include "tests/support/qt/ServicesDeTest.h"

#include <fstream>

#include "files/FichierTexte.h"
#include "services/DossierTravail.h"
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
  // Qualified because the bare name would find this member, which takes no argument.
  tn::AjouterMonnaieDemarrage(monnaies);
}

Logger& ServicesDeTest::OuvrirJournal() {
  FermerJournal();
  journal = std::make_unique<Logger>();
  DefinirJournal(journal.get());
  return *journal;
}

void ServicesDeTest::FermerJournal() {
  // Detached before the reset, so the accessor never points at a destroyed Logger.
  DefinirJournal(nullptr);
  journal.reset();
}

int ServicesDeTest::LignesDuJournal(const std::string& texte) {
  std::ifstream fichier(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG));
  int n = 0;
  // A line counts once however often it holds the text; a file that cannot be opened gives 0.
  for (std::string ligne; std::getline(fichier, ligne);) n += ligne.find(texte) != std::string::npos;
  return n;
}

}  // namespace tn::test

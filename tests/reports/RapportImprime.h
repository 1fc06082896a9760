#pragma once
// A report of a computed game printed through the run's printer to a PDF file, for the tests that
// read a section back from real pages.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "tests/support/VariedGame.h"

namespace tn::test {

// The sections of one firm printed into `fichier` at 300 dots an inch; false when nothing was
// written.
inline bool ImprimerEnPdf(Rapport& rapport, int entreprise, std::vector<ConstructeurSection> sections,
                          const QString& fichier) {
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  DocumentRapport document(rapport, entreprise, std::move(sections), "Rapport");
  const bool imprime = ImprimerDocument(document, Printer());
  Printer().DefinirChoixFichierPdf({});
  return imprime;
}

}  // namespace tn::test

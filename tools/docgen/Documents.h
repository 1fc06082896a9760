#pragma once
// Which sources give which documents, and the writing of one document: its Markdown read by Qt's
// own reader, laid out and printed by Qt's PDF writer, so that the documents need nothing beyond
// the program's own libraries.
//
//   <sources>/<name>.fr.md                -> <output>/doc/<name>.pdf
//   <sources>/<name>.en.md                -> <output>/doc/<name>_EN.pdf
//   <sources>/scenario/<folder>/<name>.md -> <output>/scenario/<folder>/<name>.pdf

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/docgen/ValeursExemple.h"

namespace tn::docgen {

struct Source {
  std::filesystem::path chemin;
  std::filesystem::path sortie;
  LangueDocument langue = LangueDocument::Francais;
  bool scenario = false;
};

// The documents of the folder `dossierSources` and of its scenarios' folders. They are French
// unless named otherwise; a scenario's documents are in the language of the scenario, so those of
// the English sample scenario's folder, `dossierScenarioAnglais`, are English.
std::vector<Source> Sources(const std::filesystem::path& dossierSources,
                            const std::filesystem::path& dossierSortie,
                            const std::u8string& dossierScenarioAnglais);

// The folder of a scenario's documents: the scenario file's name after its last "#", without
// its extension.
std::u8string DossierScenario(const std::filesystem::path& scenario);

// Writes `texte`, the source of `s` with its parts and figures put in, as the PDF `s.sortie`, with
// the pictures of `dossierImages` (ending with "/") and the creation date `date`. A failed run
// leaves the document of the last good one; false when it fails.
bool EcrireDocument(const Source& s, const std::string& texte, const QString& dossierImages,
                    const QDateTime& date);

}  // namespace tn::docgen

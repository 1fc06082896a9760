#pragma once
// The pictures of a document: the windows drawn for its language, placed as wide as the text at
// most, with their captions under them.

#include <QString>
#include <filesystem>

class QTextDocument;

namespace tn::docgen {

// Puts the pictures `document` names from `dossierImages` (ending with "/"), their proportions
// kept, each caption in italics under its picture. False, with each missing one named on the error
// stream against `source`, when a picture is not there: a window that can no longer be drawn must
// not leave a hole in the manual.
bool PlacerImages(QTextDocument& document, const QString& dossierImages, const std::filesystem::path& source);

}  // namespace tn::docgen

#pragma once
// The creation date a PDF carries: the same at every run, so that the same sources give the same
// files.

#include <QByteArray>
#include <QDateTime>

namespace tn::docgen {

// The writer stamps each file with the time it was made. Puts `date` in its place, the same
// number of bytes, so that the offsets of the file's index stay true; false when the file holds
// no stamp of the expected form.
bool FixerDateCreation(QByteArray& pdf, const QDateTime& date);

// SOURCE_DATE_EPOCH where the build sets it; a fixed day otherwise.
QDateTime DateDesDocuments();

}  // namespace tn::docgen

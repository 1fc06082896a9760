/*
 * Rewrites the displayed text of the size and date columns through QLocale() and leaves the other
 * cells and roles to the source model.
 */
#include "platform/ColonnesFichiersLangue.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace tn {

QVariant ColonnesFichiersLangue::data(const QModelIndex& index, int role) const {
  // The columns of Qt's file model: name, size, type, date.
  constexpr int kTaille = 1;
  constexpr int kDate = 3;
  if (role != Qt::DisplayRole || (index.column() != kTaille && index.column() != kDate))
    return QIdentityProxyModel::data(index, role);
  const QFileInfo fichier(QIdentityProxyModel::data(index, QFileSystemModel::FilePathRole).toString());
  // A file deleted since the model listed it has no size or date to read, so the source model's
  // text stays.
  if (fichier.filePath().isEmpty() || !fichier.exists()) return QIdentityProxyModel::data(index, role);
  if (index.column() == kTaille)
    return fichier.isDir() ? QIdentityProxyModel::data(index, role)
                           : QVariant(QLocale().formattedDataSize(fichier.size()));
  return QLocale().toString(fichier.lastModified(), QLocale::ShortFormat);
}

}  // namespace tn

#pragma once
// The columns of a file dialog's list as the interface's language writes them. Qt's file model
// writes a file's size and date in the system's language ("48.09 KiB", "12/15/26 3:04 PM") whatever
// the program's; here they follow QLocale(), which is the interface's language once one is chosen
// (InstallerTraductionQt), as the type column already does. The files are read through the source
// model's path role.

#include <QIdentityProxyModel>

class QFileDialog;

namespace tn {

class ColonnesFichiersLangue : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

// TaillerDialogueFichier (platform/Controles.h) for a dialog whose list is a model of this kind of
// its own, `colonnes`: the list is set once, where a plain one would be made and then replaced.
void TaillerDialogueFichier(QFileDialog& dialogue, ColonnesFichiersLangue* colonnes);

}  // namespace tn

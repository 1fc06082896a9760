#pragma once
// The file dialog of the commands that open an existing file the animator may have brought from
// elsewhere (a saved game to resume, a team's order file to import). Qt's listing of a folder
// passes over a name that is not valid UTF-8 (written in Latin-1 or Windows-1252 by another
// system), though the loader opens its path: this dialog lists such files too, among the folder's
// own, by a readable name (files/NomFichierBrut.h), and gives their paths back as their bytes.
// Every other name, and every other behaviour of the dialog, is Qt's own.

#include <QFileDialog>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <string>
#include <vector>

#include "files/NomFichierBrut.h"
#include "platform/ColonnesFichiersLangue.h"

class QFileSystemModel;

namespace tn {

// The dialog's list: Qt's file model, with the files of a shown folder that it passes over added
// among its own rows, in the order the list is sorted by, as Qt would place them. Those rows have
// no place in Qt's model; their path role holds a path of their own bytes (no file Qt would find,
// and never the path of a file whose name reads as theirs), which CheminBrut turns back into bytes.
class ListeFichiersBruts : public ColonnesFichiersLangue {
 public:
  using ColonnesFichiersLangue::ColonnesFichiersLangue;

  void setSourceModel(QAbstractItemModel* source) override;
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                        Qt::MatchFlags flags) const override;

  // Whether the row is one of the added files.
  bool Ajoute(const QModelIndex& index) const;
  // The bytes of an added file's path from its path role, or from a path typed by its readable
  // name when only one added file reads so; empty for any other path.
  std::string CheminBrut(const QString& chemin) const;

  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  QItemSelection mapSelectionToSource(const QItemSelection& selection) const override;
  QItemSelection mapSelectionFromSource(const QItemSelection& selection) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  QFileSystemModel* Fichiers() const;

 private:
  // Whether `parent` is the folder the dialog shows, the one whose files are added.
  bool EstDossierMontre(const QModelIndex& parent) const;
  int LignesSource(const QModelIndex& parent) const;
  bool PasseFiltres(const FichierNomBrut& fichier, const QFileSystemModel& modele) const;
  // Reads the shown folder again, and adds or takes away rows where it changed.
  void Actualiser();

  // The shown folder's rows are Qt's in its order then the added ones ("plain"), or, once sorted
  // among each other, ordre_: for each row, Qt's row (>= 0) or the added file ~n (< 0). Qt's model
  // and the identity proxy under this one count rows the plain way: the rows go back to it before
  // Qt's model changes its rows, and are sorted again after.
  int Element(int ligne) const;
  std::vector<int> OrdreTrie() const;
  void Placer(std::vector<int> ordre);
  void Deplier() { Placer({}); }
  void Trier() { Placer(OrdreTrie()); }

  QString dossier_;
  QPersistentModelIndex racine_;  // the shown folder in Qt's model
  std::vector<FichierNomBrut> fichiers_;
  std::vector<QString> types_;
  std::vector<int> ordre_;  // empty: plain
  std::vector<int> place_;  // the row of each of Qt's rows, with ordre_
  int colonneTri_ = 0;      // Qt's model's own first order
  Qt::SortOrder sensTri_ = Qt::AscendingOrder;
};

class DialogueFichierBrut : public QFileDialog {
 public:
  DialogueFichierBrut(QWidget* parent, const QString& titre, const QString& dossier = {},
                      const QString& filtre = {});

  // The chosen files' paths, as bytes: an added file's as the system names it.
  std::vector<std::string> CheminsChoisis() const;

  void accept() override;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The bytes of the added file `chemin` chooses; empty when it chooses none.
  std::string CheminAjoute(const QString& chemin) const;
  bool Ajoute(const QString& chemin) const;
  bool AvecAjoutes(const QStringList& choisis) const;
  // Whether every path is an added file or a file of Qt's own.
  bool TousOuvrables(const QStringList& choisis) const;
  // Qt's line and Open button know nothing of the added rows: chosen, they are written in the line
  // as Qt writes its own, and the button let open them.
  void SelectionChangee();
  void ActualiserBouton();

  ListeFichiersBruts* liste_;
};

}  // namespace tn

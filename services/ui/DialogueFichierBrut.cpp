#include "services/ui/DialogueFichierBrut.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/Controles.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Qt's file model's columns: name, size, type, date.
constexpr int kNom = 0;
constexpr int kTaille = 1;
constexpr int kType = 2;
constexpr int kDate = 3;
constexpr int kColonnesFichier = 4;

std::string DossierBrut(const QString& dossier) {
  std::string octets = dossier.toStdString();
  if (octets.empty() || octets.back() != '/') octets += '/';
  return octets;
}

// The type Qt's column would give the file, from its name and its first bytes as Qt reads them.
QString TypeFichier(const std::string& chemin, const QString& nom) {
  std::ifstream fichier(std::filesystem::path(chemin), std::ios::binary);
  QByteArray debut(4096, '\0');
  fichier.read(debut.data(), debut.size());
  debut.resize(static_cast<qsizetype>(std::max<std::streamsize>(fichier.gcount(), 0)));
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(nom, debut);
  return type.comment().isEmpty() ? type.name() : type.comment();
}

// The name of an added row as its path role holds it: its bytes, each byte outside a UTF-8
// sequence as a character of the private use area. The readable name would be another file's
// name where a name in UTF-8 reads the same ("coll-é.STN" beside "coll-\xE9.STN"), and two added
// names may read alike ("\xE9\xFF" and "\xC3\xA9\xFF" both read "éÿ"): this one is the row's own,
// and names no file Qt would find.
constexpr char16_t kOctetHorsUtf8 = 0xF700;

QString NomCle(const std::string& octets) {
  QString cle;
  for (std::size_t i = 0; i < octets.size();) {
    std::size_t longueur = 0;
    for (std::size_t l = 1; l <= 4 && i + l <= octets.size() && longueur == 0; ++l)
      if (Utf8Valide(std::string_view(octets).substr(i, l))) longueur = l;
    if (longueur > 0) {
      cle += QString::fromUtf8(octets.data() + i, static_cast<qsizetype>(longueur));
      i += longueur;
    } else {
      cle += QChar(static_cast<char16_t>(kOctetHorsUtf8 + static_cast<unsigned char>(octets[i])));
      ++i;
    }
  }
  return cle;
}

}  // namespace TN_FICHIER
}  // namespace

void ListeFichiersBruts::setSourceModel(QAbstractItemModel* source) {
  ColonnesFichiersLangue::setSourceModel(source);
  dossier_.clear();
  fichiers_.clear();
  types_.clear();
  auto* fichiers = qobject_cast<QFileSystemModel*>(source);
  if (fichiers == nullptr) return;
  // Connected after the proxy's own forwarding: the rows added follow Qt's, whatever it changed.
  const auto actualiser = [this] { Actualiser(); };
  connect(fichiers, &QFileSystemModel::rootPathChanged, this, actualiser);
  connect(fichiers, &QFileSystemModel::directoryLoaded, this, actualiser);
  connect(fichiers, &QAbstractItemModel::layoutChanged, this, actualiser);
  connect(fichiers, &QAbstractItemModel::rowsInserted, this, actualiser);
  connect(fichiers, &QAbstractItemModel::rowsRemoved, this, actualiser);
  connect(fichiers, &QAbstractItemModel::modelReset, this, actualiser);
  Actualiser();
}

QFileSystemModel* ListeFichiersBruts::Fichiers() const {
  return qobject_cast<QFileSystemModel*>(sourceModel());
}

bool ListeFichiersBruts::Ajoute(const QModelIndex& index) const {
  return index.isValid() && index.model() == this && index.internalPointer() == &fichiers_;
}

bool ListeFichiersBruts::EstDossierMontre(const QModelIndex& parent) const {
  return !dossier_.isEmpty() && parent.isValid() && parent.column() == 0 && !Ajoute(parent) &&
         racine_.isValid() && mapToSource(parent) == QModelIndex(racine_);
}

int ListeFichiersBruts::LignesSource(const QModelIndex& parent) const {
  return sourceModel() != nullptr ? sourceModel()->rowCount(mapToSource(parent)) : 0;
}

QModelIndex ListeFichiersBruts::index(int row, int column, const QModelIndex& parent) const {
  if (EstDossierMontre(parent)) {
    const int depuis = LignesSource(parent);
    if (row >= depuis && row < depuis + static_cast<int>(fichiers_.size()) && column >= 0 &&
        column < TN_FICHIER::kColonnesFichier)
      return createIndex(row, column, const_cast<std::vector<FichierNomBrut>*>(&fichiers_));
  }
  if (Ajoute(parent)) return {};
  return ColonnesFichiersLangue::index(row, column, parent);
}

QModelIndex ListeFichiersBruts::parent(const QModelIndex& child) const {
  if (Ajoute(child)) return mapFromSource(racine_);
  return ColonnesFichiersLangue::parent(child);
}

QModelIndex ListeFichiersBruts::sibling(int row, int column, const QModelIndex& idx) const {
  return index(row, column, parent(idx));
}

int ListeFichiersBruts::rowCount(const QModelIndex& parent) const {
  if (Ajoute(parent)) return 0;
  const int lignes = ColonnesFichiersLangue::rowCount(parent);
  return EstDossierMontre(parent) ? lignes + static_cast<int>(fichiers_.size()) : lignes;
}

int ListeFichiersBruts::columnCount(const QModelIndex& parent) const {
  return Ajoute(parent) ? 0 : ColonnesFichiersLangue::columnCount(parent);
}

bool ListeFichiersBruts::hasChildren(const QModelIndex& parent) const {
  if (Ajoute(parent)) return false;
  return (EstDossierMontre(parent) && !fichiers_.empty()) || ColonnesFichiersLangue::hasChildren(parent);
}

bool ListeFichiersBruts::canFetchMore(const QModelIndex& parent) const {
  return !Ajoute(parent) && ColonnesFichiersLangue::canFetchMore(parent);
}

void ListeFichiersBruts::fetchMore(const QModelIndex& parent) {
  if (!Ajoute(parent)) ColonnesFichiersLangue::fetchMore(parent);
}

QModelIndex ListeFichiersBruts::mapToSource(const QModelIndex& proxyIndex) const {
  return Ajoute(proxyIndex) ? QModelIndex() : ColonnesFichiersLangue::mapToSource(proxyIndex);
}

Qt::ItemFlags ListeFichiersBruts::flags(const QModelIndex& index) const {
  if (Ajoute(index)) return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  return ColonnesFichiersLangue::flags(index);
}

QModelIndexList ListeFichiersBruts::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                          Qt::MatchFlags flags) const {
  // Qt's file model has no search of its own: the generic one, which walks this list's rows, finds
  // a name typed over the list among the added files too.
  return QAbstractItemModel::match(start, role, value, hits, flags);
}

QVariant ListeFichiersBruts::data(const QModelIndex& index, int role) const {
  if (!Ajoute(index)) return ColonnesFichiersLangue::data(index, role);
  const std::size_t ligne = static_cast<std::size_t>(index.row() - LignesSource(parent(index)));
  if (ligne >= fichiers_.size()) return {};
  const FichierNomBrut& fichier = fichiers_[ligne];
  const QString nom = Qt8(fichier.nomLisible);
  switch (role) {
    case QFileSystemModel::FilePathRole:
      return QDir(dossier_).filePath(TN_FICHIER::NomCle(fichier.nom));
    case QFileSystemModel::FileNameRole:
      return nom;
    case Qt::DecorationRole:
      if (index.column() == TN_FICHIER::kNom && Fichiers() != nullptr &&
          Fichiers()->iconProvider() != nullptr)
        return Fichiers()->iconProvider()->icon(QAbstractFileIconProvider::File);
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == TN_FICHIER::kTaille) return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
      return {};
    case Qt::DisplayRole:
    case Qt::EditRole:
      break;
    default:
      return {};
  }
  switch (index.column()) {
    case TN_FICHIER::kNom:
      return nom;
    case TN_FICHIER::kTaille:
      return QLocale().formattedDataSize(static_cast<qint64>(fichier.taille));
    case TN_FICHIER::kType:
      return types_[ligne];
    case TN_FICHIER::kDate: {
      const auto date = std::chrono::file_clock::to_sys(fichier.date);
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
      return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
    }
    default:
      return {};
  }
}

std::string ListeFichiersBruts::CheminBrut(const QString& chemin) const {
  const QDir dossier(dossier_);
  for (const FichierNomBrut& fichier : fichiers_)
    if (dossier.filePath(TN_FICHIER::NomCle(fichier.nom)) == chemin)
      return TN_FICHIER::DossierBrut(dossier_) + fichier.nom;
  // A name typed in the line: the one added file it reads as, none when two read alike.
  std::string trouve;
  for (const FichierNomBrut& fichier : fichiers_)
    if (dossier.filePath(Qt8(fichier.nomLisible)) == chemin) {
      if (!trouve.empty()) return {};
      trouve = TN_FICHIER::DossierBrut(dossier_) + fichier.nom;
    }
  return trouve;
}

bool ListeFichiersBruts::PasseFiltres(const FichierNomBrut& fichier, const QFileSystemModel& modele) const {
  const QStringList filtres = modele.nameFilters();
  if (filtres.isEmpty()) return true;
  // As Qt's model filters a name on this system: its wildcards, letter case counting.
  const QString nom = Qt8(fichier.nomLisible);
  return std::any_of(filtres.begin(), filtres.end(), [&nom](const QString& filtre) {
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(filtre)).match(nom).hasMatch();
  });
}

void ListeFichiersBruts::Actualiser() {
  QFileSystemModel* modele = Fichiers();
  if (modele == nullptr) return;
  const QString dossier = modele->rootPath();
  const bool caches = modele->filter().testFlag(QDir::Hidden);
  std::vector<FichierNomBrut> lus;
  if (!dossier.isEmpty() && modele->filter().testFlag(QDir::Files)) {
    for (FichierNomBrut& f : FichiersNomsNonUtf8(std::filesystem::path(dossier.toStdString()), caches))
      if (PasseFiltres(f, *modele)) lus.push_back(std::move(f));
  }
  const auto memes = [](const FichierNomBrut& a, const FichierNomBrut& b) {
    return a.nom == b.nom && a.taille == b.taille && a.date == b.date;
  };
  if (dossier == dossier_ && std::equal(lus.begin(), lus.end(), fichiers_.begin(), fichiers_.end(), memes))
    return;
  const QModelIndex avant = EstDossierMontre(mapFromSource(racine_)) ? mapFromSource(racine_) : QModelIndex();
  if (avant.isValid() && !fichiers_.empty()) {
    const int depuis = LignesSource(avant);
    beginRemoveRows(avant, depuis, depuis + static_cast<int>(fichiers_.size()) - 1);
    fichiers_.clear();
    types_.clear();
    endRemoveRows();
  }
  fichiers_.clear();
  types_.clear();
  dossier_ = dossier;
  racine_ = dossier.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(modele->index(dossier));
  const QModelIndex apres = mapFromSource(racine_);
  if (lus.empty() || !apres.isValid()) return;
  const int depuis = LignesSource(apres);
  beginInsertRows(apres, depuis, depuis + static_cast<int>(lus.size()) - 1);
  const std::string brut = TN_FICHIER::DossierBrut(dossier_);
  for (const FichierNomBrut& f : lus)
    types_.push_back(TN_FICHIER::TypeFichier(brut + f.nom, Qt8(f.nomLisible)));
  fichiers_ = std::move(lus);
  endInsertRows();
}

DialogueFichierBrut::DialogueFichierBrut(QWidget* parent, const QString& titre, const QString& dossier,
                                         const QString& filtre)
    : QFileDialog(parent, titre, dossier, filtre), liste_(new ListeFichiersBruts(this)) {
  TaillerDialogueFichier(*this, liste_);
  for (const char* nom : {"listView", "treeView"}) {
    if (auto* vue = findChild<QAbstractItemView*>(QLatin1String(nom))) {
      vue->installEventFilter(this);
      vue->viewport()->installEventFilter(this);
    }
  }
  // After Qt's own handlers of the same signals, which these complete.
  if (auto* vue = findChild<QAbstractItemView*>(QStringLiteral("listView"))) {
    connect(vue->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogueFichierBrut::SelectionChangee);
    connect(vue->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DialogueFichierBrut::ActualiserBouton);
  }
  if (auto* ligne = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    connect(ligne, &QLineEdit::textChanged, this, &DialogueFichierBrut::ActualiserBouton);
}

std::string DialogueFichierBrut::CheminAjoute(const QString& chemin) const {
  if (QFileInfo::exists(chemin)) return {};
  std::string brut = liste_->CheminBrut(chemin);
  // A name typed without its extension, completed as Qt completes the names of its own files: a
  // name with a dot of its own too, which reads as no file of Qt's either.
  if (brut.empty() && !defaultSuffix().isEmpty() && !QFileInfo(chemin).isDir()) {
    const QString complet = chemin + QLatin1Char('.') + defaultSuffix();
    if (!QFileInfo::exists(complet)) brut = liste_->CheminBrut(complet);
  }
  return brut;
}

bool DialogueFichierBrut::Ajoute(const QString& chemin) const {
  return !CheminAjoute(chemin).empty();
}

std::vector<std::string> DialogueFichierBrut::CheminsChoisis() const {
  std::vector<std::string> chemins;
  for (const QString& chemin : selectedFiles()) {
    std::string brut = CheminAjoute(chemin);
    chemins.push_back(brut.empty() ? chemin.toStdString() : std::move(brut));
  }
  return chemins;
}

bool DialogueFichierBrut::AvecAjoutes(const QStringList& choisis) const {
  return std::any_of(choisis.begin(), choisis.end(),
                     [this](const QString& chemin) { return Ajoute(chemin); });
}

bool DialogueFichierBrut::TousOuvrables(const QStringList& choisis) const {
  return std::all_of(choisis.begin(), choisis.end(),
                     [this](const QString& chemin) { return Ajoute(chemin) || QFileInfo(chemin).isFile(); });
}

void DialogueFichierBrut::accept() {
  const QStringList choisis = selectedFiles();
  // A choice among Qt's own files, or one Qt has something to say about (a name not found, a
  // folder to open), is Qt's.
  if (!AvecAjoutes(choisis) || !TousOuvrables(choisis) ||
      (fileMode() != ExistingFiles && choisis.size() > 1)) {
    QFileDialog::accept();
    return;
  }
  QDialog::accept();
}

bool DialogueFichierBrut::eventFilter(QObject* objet, QEvent* evenement) {
  // An added row opened from the list (a double click, Enter) is chosen, as Qt chooses its own
  // files; Qt would take it for a folder it cannot find.
  const auto* vue = qobject_cast<QAbstractItemView*>(objet);
  if (vue == nullptr && objet->parent() != nullptr) vue = qobject_cast<QAbstractItemView*>(objet->parent());
  if (vue != nullptr) {
    if (evenement->type() == QEvent::MouseButtonDblClick && objet == vue->viewport()) {
      const auto* clic = static_cast<QMouseEvent*>(evenement);
      if (clic->button() == Qt::LeftButton && liste_->Ajoute(vue->indexAt(clic->position().toPoint()))) {
        accept();
        return true;
      }
    } else if (evenement->type() == QEvent::KeyPress && objet == vue) {
      const int touche = static_cast<QKeyEvent*>(evenement)->key();
      if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && liste_->Ajoute(vue->currentIndex())) {
        accept();
        return true;
      }
    }
  }
  return QFileDialog::eventFilter(objet, evenement);
}

void DialogueFichierBrut::SelectionChangee() {
  const auto* vue = findChild<QAbstractItemView*>(QStringLiteral("listView"));
  auto* ligne = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (vue == nullptr || ligne == nullptr) return;
  const QModelIndexList lignes = vue->selectionModel()->selectedRows();
  if (std::none_of(lignes.begin(), lignes.end(), [this](const QModelIndex& i) { return liste_->Ajoute(i); }))
    return;
  // The names as Qt writes its own chosen files in the line: folders left out, each name between
  // quotes when there are several.
  QStringList noms;
  for (const QModelIndex& i : lignes) {
    if (!liste_->Ajoute(i) && liste_->Fichiers() != nullptr &&
        liste_->Fichiers()->isDir(liste_->mapToSource(i)))
      continue;
    noms.append(i.data().toString());
  }
  if (noms.size() > 1)
    for (QString& nom : noms) nom = QLatin1Char('"') + nom + QLatin1Char('"');
  if (!ligne->hasFocus() && ligne->isVisible()) {
    // Qt would read the line back as names typed, and select the file of Qt's own that an added
    // name reads as ("coll-é.STN" in UTF-8 for the Latin-1 row): the rows chosen are the choice.
    const QSignalBlocker silence(ligne);
    ligne->setText(noms.join(QLatin1Char(' ')));
  }
  ActualiserBouton();
}

void DialogueFichierBrut::ActualiserBouton() {
  auto* boutons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* ouvrir = boutons != nullptr ? boutons->button(QDialogButtonBox::Open) : nullptr;
  if (ouvrir == nullptr) return;
  const QStringList choisis = selectedFiles();
  if (AvecAjoutes(choisis)) ouvrir->setEnabled(TousOuvrables(choisis));
}

}  // namespace tn

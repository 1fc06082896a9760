#include "services/ui/DialogueFichierBrut.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QCollator>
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
#include <climits>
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
  Deplier();
  auto* fichiers = qobject_cast<QFileSystemModel*>(source);
  if (fichiers != nullptr) {
    // Connected before the proxy's own forwarding, which counts Qt's rows the plain way.
    const auto deplier = [this] { Deplier(); };
    connect(fichiers, &QAbstractItemModel::rowsAboutToBeInserted, this, deplier);
    connect(fichiers, &QAbstractItemModel::rowsAboutToBeRemoved, this, deplier);
    connect(fichiers, &QAbstractItemModel::rowsAboutToBeMoved, this, deplier);
    connect(fichiers, &QAbstractItemModel::layoutAboutToBeChanged, this, deplier);
    connect(fichiers, &QAbstractItemModel::modelAboutToBeReset, this, deplier);
  }
  ColonnesFichiersLangue::setSourceModel(source);
  dossier_.clear();
  fichiers_.clear();
  types_.clear();
  if (fichiers == nullptr) return;
  // Connected after the proxy's own forwarding: the rows added follow Qt's, whatever it changed.
  const auto actualiser = [this] { Actualiser(); };
  connect(fichiers, &QFileSystemModel::rootPathChanged, this, actualiser);
  connect(fichiers, &QFileSystemModel::directoryLoaded, this, actualiser);
  connect(fichiers, &QAbstractItemModel::layoutChanged, this, actualiser);
  connect(fichiers, &QAbstractItemModel::rowsInserted, this, actualiser);
  connect(fichiers, &QAbstractItemModel::rowsRemoved, this, actualiser);
  connect(fichiers, &QAbstractItemModel::rowsMoved, this, actualiser);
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

int ListeFichiersBruts::Element(int ligne) const {
  if (!ordre_.empty())
    return ligne >= 0 && static_cast<std::size_t>(ligne) < ordre_.size()
               ? ordre_[static_cast<std::size_t>(ligne)]
               : INT_MIN;
  const int depuis = LignesSource(mapFromSource(racine_));
  return ligne < depuis ? ligne : ~(ligne - depuis);
}

QModelIndex ListeFichiersBruts::index(int row, int column, const QModelIndex& parent) const {
  if (EstDossierMontre(parent)) {
    if (row < 0 || row >= rowCount(parent) || column < 0 || column >= TN_FICHIER::kColonnesFichier) return {};
    // Qt's rows, once sorted among the added ones, are told apart by the row alone.
    if (Element(row) < 0)
      return createIndex(row, column, const_cast<std::vector<FichierNomBrut>*>(&fichiers_));
    if (!ordre_.empty()) return createIndex(row, column, const_cast<std::vector<int>*>(&ordre_));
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
  if (Ajoute(proxyIndex)) return {};
  if (proxyIndex.isValid() && proxyIndex.model() == this && proxyIndex.internalPointer() == &ordre_) {
    const auto ligne = static_cast<std::size_t>(proxyIndex.row());
    if (ligne >= ordre_.size() || ordre_[ligne] < 0 || Fichiers() == nullptr) return {};
    return Fichiers()->index(ordre_[ligne], proxyIndex.column(), racine_);
  }
  return ColonnesFichiersLangue::mapToSource(proxyIndex);
}

QModelIndex ListeFichiersBruts::mapFromSource(const QModelIndex& sourceIndex) const {
  if (!ordre_.empty() && sourceIndex.isValid() && sourceIndex.parent() == racine_) {
    const auto ligne = static_cast<std::size_t>(sourceIndex.row());
    if (ligne < place_.size())
      return createIndex(place_[ligne], sourceIndex.column(), const_cast<std::vector<int>*>(&ordre_));
  }
  return ColonnesFichiersLangue::mapFromSource(sourceIndex);
}

// The identity proxy's own maps a range of rows to the same range.
QItemSelection ListeFichiersBruts::mapSelectionToSource(const QItemSelection& selection) const {
  return QAbstractProxyModel::mapSelectionToSource(selection);
}

QItemSelection ListeFichiersBruts::mapSelectionFromSource(const QItemSelection& selection) const {
  return QAbstractProxyModel::mapSelectionFromSource(selection);
}

void ListeFichiersBruts::sort(int column, Qt::SortOrder order) {
  colonneTri_ = column;
  sensTri_ = order;
  // Qt's model sorts its rows (its layout's change goes through Deplier and Actualiser), and the
  // added ones take their places among them, even where Qt's were already in that order.
  ColonnesFichiersLangue::sort(column, order);
  Trier();
}

std::vector<int> ListeFichiersBruts::OrdreTrie() const {
  const QFileSystemModel* modele = Fichiers();
  const QModelIndex racine = racine_;
  if (fichiers_.empty() || modele == nullptr || !racine.isValid() || !mapFromSource(racine).isValid())
    return {};
  // The keys Qt's model sorts its rows by: folders first by name or by size, the name in natural
  // order, letter case aside, as its own sorting compares them.
  struct Cle {
    bool dossier = false;
    qint64 taille = 0;
    QString type;
    qint64 date = 0;
    QString nom;
  };
  const int colonne = colonneTri_;
  QCollator naturel;
  naturel.setNumericMode(true);
  naturel.setCaseSensitivity(Qt::CaseInsensitive);
  const auto avant = [&](const Cle& a, const Cle& b) {
    switch (colonne) {
      case TN_FICHIER::kNom:
        if (a.dossier != b.dossier) return a.dossier;
        break;
      case TN_FICHIER::kTaille:
        if (a.dossier != b.dossier) return a.dossier;
        if (a.taille != b.taille) return a.taille < b.taille;
        break;
      case TN_FICHIER::kType:
        if (const int c = QString::localeAwareCompare(a.type, b.type); c != 0) return c < 0;
        break;
      case TN_FICHIER::kDate:
        if (a.date != b.date) return a.date < b.date;
        break;
      default:
        return false;
    }
    return naturel.compare(a.nom, b.nom) < 0;
  };
  const int lignes = modele->rowCount(racine);
  std::vector<Cle> qt(static_cast<std::size_t>(lignes));
  for (int r = 0; r < lignes; ++r) {
    const QModelIndex i = modele->index(r, 0, racine);
    Cle& cle = qt[static_cast<std::size_t>(r)];
    cle.dossier = modele->isDir(i);
    cle.nom = modele->fileName(i);
    if (colonne == TN_FICHIER::kTaille) cle.taille = modele->size(i);
    if (colonne == TN_FICHIER::kType) cle.type = modele->type(i);
    if (colonne == TN_FICHIER::kDate) cle.date = modele->lastModified(i).toMSecsSinceEpoch();
  }
  std::vector<Cle> ajoutes(fichiers_.size());
  for (std::size_t a = 0; a < fichiers_.size(); ++a) {
    ajoutes[a].taille = static_cast<qint64>(fichiers_[a].taille);
    ajoutes[a].type = types_[a];
    ajoutes[a].date = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::file_clock::to_sys(fichiers_[a].date).time_since_epoch())
                          .count();
    ajoutes[a].nom = Qt8(fichiers_[a].nomLisible);
  }
  // Descending is ascending backwards, as in Qt's model.
  const bool montant = sensTri_ == Qt::AscendingOrder;
  const auto precede = [&](const Cle& a, const Cle& b) { return montant ? avant(a, b) : avant(b, a); };
  std::vector<int> suite(fichiers_.size());
  for (std::size_t a = 0; a < suite.size(); ++a) suite[a] = static_cast<int>(a);
  std::stable_sort(suite.begin(), suite.end(), [&](int a, int b) {
    return precede(ajoutes[static_cast<std::size_t>(a)], ajoutes[static_cast<std::size_t>(b)]);
  });
  // Qt's rows stand in its order (sorted, or new ones at its end until it sorts them again).
  std::vector<int> ordre;
  ordre.reserve(qt.size() + suite.size());
  std::size_t a = 0;
  for (int r = 0; r < lignes; ++r) {
    for (; a < suite.size() &&
           precede(ajoutes[static_cast<std::size_t>(suite[a])], qt[static_cast<std::size_t>(r)]);
         ++a)
      ordre.push_back(~suite[a]);
    ordre.push_back(r);
  }
  for (; a < suite.size(); ++a) ordre.push_back(~suite[a]);
  // Plain when the added rows come last in the order they were read.
  bool plain = true;
  for (std::size_t i = 0; i < ordre.size() && plain; ++i)
    plain = ordre[i] == (i < qt.size() ? static_cast<int>(i) : ~static_cast<int>(i - qt.size()));
  if (plain) return {};
  return ordre;
}

void ListeFichiersBruts::Placer(std::vector<int> ordre) {
  if (ordre == ordre_) return;
  const QModelIndex racine = mapFromSource(racine_);
  if (!racine.isValid() || !EstDossierMontre(racine)) {
    ordre_.clear();
    place_.clear();
    return;
  }
  emit layoutAboutToBeChanged();
  // Each persistent row of the shown folder follows its file.
  const QModelIndexList anciens = persistentIndexList();
  std::vector<int> elements(static_cast<std::size_t>(anciens.size()), INT_MIN);
  for (qsizetype i = 0; i < anciens.size(); ++i)
    if (anciens[i].parent() == racine) elements[static_cast<std::size_t>(i)] = Element(anciens[i].row());
  ordre_ = std::move(ordre);
  place_.assign(ordre_.empty() ? 0 : static_cast<std::size_t>(LignesSource(racine)), 0);
  std::vector<int> placeAjoutes(fichiers_.size(), 0);
  for (std::size_t ligne = 0; ligne < ordre_.size(); ++ligne) {
    const int e = ordre_[ligne];
    if (e >= 0)
      place_[static_cast<std::size_t>(e)] = static_cast<int>(ligne);
    else
      placeAjoutes[static_cast<std::size_t>(~e)] = static_cast<int>(ligne);
  }
  QModelIndexList nouveaux = anciens;
  const int lignesQt = LignesSource(racine);
  for (qsizetype i = 0; i < anciens.size(); ++i) {
    const int e = elements[static_cast<std::size_t>(i)];
    if (e == INT_MIN || (e < 0 && static_cast<std::size_t>(~e) >= fichiers_.size()) ||
        (e >= 0 && !ordre_.empty() && static_cast<std::size_t>(e) >= place_.size()))
      continue;
    int ligne = 0;
    if (ordre_.empty())
      ligne = e >= 0 ? e : lignesQt + ~e;
    else
      ligne = e >= 0 ? place_[static_cast<std::size_t>(e)] : placeAjoutes[static_cast<std::size_t>(~e)];
    nouveaux[i] = index(ligne, anciens[i].column(), racine);
  }
  changePersistentIndexList(anciens, nouveaux);
  emit layoutChanged();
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
  const auto ligne = static_cast<std::size_t>(~Element(index.row()));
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
  if (dossier == dossier_ && std::equal(lus.begin(), lus.end(), fichiers_.begin(), fichiers_.end(), memes)) {
    Trier();
    return;
  }
  // The rows taken away and added below are counted the plain way.
  Deplier();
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
  Trier();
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

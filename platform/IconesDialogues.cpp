#include "platform/IconesDialogues.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tn {

namespace {

QIcon IconeProgramme(const char* nom) {
  return QIcon(QStringLiteral(":/icones/dialogues/%1.svg").arg(QLatin1String(nom)));
}

// The style's pictures the file dialogs and file lists draw, as the program's icons; made once, in
// the thread that installs the style.
struct IconesStyle {
  QIcon precedent = IconeProgramme("precedent");
  QIcon suivant = IconeProgramme("suivant");
  QIcon parent = IconeProgramme("parent");
  QIcon nouveauDossier = IconeProgramme("nouveau-dossier");
  QIcon vueListe = IconeProgramme("vue-liste");
  QIcon vueDetails = IconeProgramme("vue-details");
  QIcon dossier = IconeProgramme("dossier");
  QIcon dossierOuvert = IconeProgramme("dossier-ouvert");
  QIcon fichier = IconeProgramme("fichier");
  QIcon disque = IconeProgramme("disque");
  QIcon ordinateur = IconeProgramme("ordinateur");

  // The program's icon for `image`, null for a picture the style keeps.
  QIcon Pour(QStyle::StandardPixmap image, bool droiteAGauche) const {
    switch (image) {
      case QStyle::SP_ArrowBack:
      case QStyle::SP_FileDialogBack:
        return droiteAGauche ? suivant : precedent;
      case QStyle::SP_ArrowForward:
        return droiteAGauche ? precedent : suivant;
      case QStyle::SP_FileDialogToParent:
        return parent;
      case QStyle::SP_FileDialogNewFolder:
        return nouveauDossier;
      case QStyle::SP_FileDialogListView:
        return vueListe;
      case QStyle::SP_FileDialogDetailedView:
        return vueDetails;
      case QStyle::SP_DirIcon:
      case QStyle::SP_DirClosedIcon:
      case QStyle::SP_DirLinkIcon:
      case QStyle::SP_DirHomeIcon:
        return dossier;
      case QStyle::SP_DirOpenIcon:
      case QStyle::SP_DirLinkOpenIcon:
        return dossierOuvert;
      case QStyle::SP_FileIcon:
      case QStyle::SP_FileLinkIcon:
        return fichier;
      case QStyle::SP_DriveHDIcon:
      case QStyle::SP_DriveFDIcon:
      case QStyle::SP_DriveCDIcon:
      case QStyle::SP_DriveDVDIcon:
      case QStyle::SP_DriveNetIcon:
        return disque;
      case QStyle::SP_ComputerIcon:
      case QStyle::SP_DesktopIcon:
        return ordinateur;
      default:
        return {};
    }
  }
};

const IconesStyle& IconesDuStyle() {
  static const IconesStyle icones;
  return icones;
}

class StyleIcones : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const override {
    const Qt::LayoutDirection sens = option != nullptr   ? option->direction
                                     : widget != nullptr ? widget->layoutDirection()
                                                         : QGuiApplication::layoutDirection();
    QIcon icone = IconesDuStyle().Pour(image, sens == Qt::RightToLeft);
    if (!icone.isNull()) return icone;
    // The style reads its picture files for every icon it makes: each of its icons is made once
    // (for each direction, which an arrow follows).
    const int cle = static_cast<int>(image) * 2 + (sens == Qt::RightToLeft ? 1 : 0);
    auto deja = iconesFaites.constFind(cle);
    if (deja == iconesFaites.cend())
      deja = iconesFaites.insert(cle, QProxyStyle::standardIcon(image, option, widget));
    return deja.value();
  }

 private:
  mutable QHash<int, QIcon> iconesFaites;
};

}  // namespace

IconesFichiers::IconesFichiers(bool avecTypes_)
    : avecTypes(avecTypes_),
      dossier(IconesDuStyle().dossier),
      fichier(IconesDuStyle().fichier),
      disque(IconesDuStyle().disque),
      ordinateur(IconesDuStyle().ordinateur) {
  setOptions(DontUseCustomDirectoryIcons);
}

QIcon IconesFichiers::icon(IconType genre) const {
  switch (genre) {
    case Computer:
    case Desktop:
      return ordinateur;
    case Drive:
    case Network:
      return disque;
    case File:
      return fichier;
    case Folder:
    case Trashcan:
      break;
  }
  return dossier;
}

QIcon IconesFichiers::icon(const QFileInfo& info) const {
  if (info.isRoot()) return disque;
  return info.isDir() ? dossier : fichier;
}

QString IconesFichiers::type(const QFileInfo& info) const {
  return avecTypes ? QAbstractFileIconProvider::type(info) : QString();
}

IconesFichiers& IconesFichiersProgramme() {
  static IconesFichiers icones;
  return icones;
}

IconesFichiers& IconesFichiersSansTypes() {
  static IconesFichiers icones(false);
  return icones;
}

void InstallerIconesDialogues() {
  // No icon is ever looked up in the desktop's theme: a theme of no picture, found in the program's
  // own resources, so that a look-up reads no folder. The style then falls back on its built-in
  // pictures, the same on every desktop; the program's own are drawn by the program.
  QIcon::setThemeSearchPaths({QString::fromLatin1(THEME_VIDE)});
  QIcon::setFallbackSearchPaths({QString::fromLatin1(THEME_VIDE)});
  QIcon::setThemeName(QStringLiteral("tarnelio-sans-theme"));
  QIcon::setFallbackThemeName(QStringLiteral("tarnelio-sans-theme"));
  (void)IconesDuStyle();
  (void)IconesFichiersProgramme();
  (void)IconesFichiersSansTypes();
  if (dynamic_cast<const StyleIcones*>(QApplication::style()) != nullptr) return;
  // A style of the same name as the application's, which the proxy owns.
  QApplication::setStyle(new StyleIcones(QStyleFactory::create(QApplication::style()->name())));
}

void IconesFixes(QWidget& fenetre) {
  if (auto* dialogue = qobject_cast<QFileDialog*>(&fenetre)) {
    dialogue->setIconProvider(&IconesFichiersProgramme());
    dialogue->setOption(QFileDialog::DontUseCustomDirectoryIcons);
  }
  // The file lists the dialog holds beside its own (the completion of a file name typed in a box).
  for (QFileSystemModel* liste : fenetre.findChildren<QFileSystemModel*>()) {
    if (liste->iconProvider() != &IconesFichiersProgramme())
      liste->setIconProvider(&IconesFichiersSansTypes());
    liste->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
  }
}

}  // namespace tn

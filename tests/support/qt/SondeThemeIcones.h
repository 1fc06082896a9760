#pragma once
// A desktop icon theme that tells when it is read: a theme folder of its own, made the desktop's
// theme (as a desktop session names one), watched by the system for every file or folder opened in
// it. The program's start (InstallerIconesDialogues) is then applied over it, as the real program's
// start is over the desktop's: whatever the windows built next look up in the theme shows here.

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/IconesDialogues.h"

namespace tn::test {

class SondeThemeIcones {
 public:
  SondeThemeIcones() {
    const QString theme = dossier.filePath(QStringLiteral("sonde"));
    // The usual names of a theme's folders, each watched: a look-up opens the folders of the size
    // it wants.
    const QStringList sousDossiers = {QStringLiteral("16x16/actions"), QStringLiteral("22x22/actions"),
                                      QStringLiteral("scalable/actions"), QStringLiteral("16x16/places")};
    for (const QString& sous : sousDossiers) QDir(theme).mkpath(sous);
    QFile index(theme + QStringLiteral("/index.theme"));
    if (index.open(QIODevice::WriteOnly)) {
      QByteArray texte = "[Icon Theme]\nName=sonde\nDirectories=" + sousDossiers.join(',').toUtf8() + "\n";
      for (const QString& sous : sousDossiers)
        texte += "\n[" + sous.toUtf8() + "]\nSize=16\nType=Scalable\nMinSize=8\nMaxSize=64\n";
      index.write(texte);
    }
    surveillance = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const auto surveiller = [this](const QString& chemin) {
      ::inotify_add_watch(surveillance, QFile::encodeName(chemin).constData(), IN_OPEN | IN_ACCESS);
    };
    surveiller(theme);
    for (const QString& sous : sousDossiers) surveiller(theme + QLatin1Char('/') + sous);
    avant = {QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths(), QIcon::themeName(),
             QIcon::fallbackThemeName()};
    QIcon::setThemeSearchPaths({dossier.path()});
    QIcon::setThemeName(QStringLiteral("sonde"));
    QIcon::setFallbackThemeName(QStringLiteral("sonde"));
    // Read once here, as a desktop session's first look-up does: the probe then sees every later one.
    (void)QIcon::fromTheme(QStringLiteral("document-open"));
    Lectures();
    InstallerIconesDialogues();
  }
  ~SondeThemeIcones() {
    if (surveillance >= 0) ::close(surveillance);
    QIcon::setThemeSearchPaths(avant.chemins);
    QIcon::setFallbackSearchPaths(avant.secours);
    QIcon::setThemeName(avant.nom);
    QIcon::setFallbackThemeName(avant.nomSecours);
  }
  SondeThemeIcones(const SondeThemeIcones&) = delete;
  SondeThemeIcones& operator=(const SondeThemeIcones&) = delete;

  // True when the probe works here: the system watches the theme's folders.
  bool Active() const { return surveillance >= 0; }

  // The theme's files and folders opened or read since the last call (a name a look-up).
  int Lectures() {
    int n = 0;
    alignas(inotify_event) char tampon[4096];
    for (;;) {
      const ssize_t lu = ::read(surveillance, tampon, sizeof tampon);
      if (lu <= 0) break;
      for (ssize_t k = 0; k < lu;) {
        const auto* evenement = reinterpret_cast<const inotify_event*>(tampon + k);
        ++n;
        k += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
      }
    }
    return n;
  }

 private:
  QTemporaryDir dossier;
  int surveillance = -1;
  struct {
    QStringList chemins, secours;
    QString nom, nomSecours;
  } avant;
};

}  // namespace tn::test

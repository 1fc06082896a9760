#pragma once
// The icons of the file dialogs and file lists: the program's own, fixed ones. Qt's own dialog would
// otherwise ask the desktop's icon theme for each file it lists (through the file's type) and decode
// each of its buttons' pictures at three sizes, every time it opens: most of its opening, which
// grows with the icon themes a machine holds.

#include <QAbstractFileIconProvider>
#include <QIcon>

class QFileDialog;
class QWidget;

namespace tn {

// One icon per kind of entry (folder, file, drive, computer), never looked up for a file: no theme,
// no folder's custom icon. The file's type, in the list's "Type" column, stays Qt's; a list that
// shows no type (the names a box completes) gets none, which would cost reading each file.
class IconesFichiers : public QAbstractFileIconProvider {
 public:
  explicit IconesFichiers(bool avecTypes = true);
  QIcon icon(IconType genre) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  bool avecTypes;
  // The style's own (one set for the whole program), taken in the thread that makes the provider:
  // the file lists ask for them from the thread that reads their folder.
  QIcon dossier, fichier, disque, ordinateur;
};

// The provider every file dialog and file list of the program shares; made with the first call.
IconesFichiers& IconesFichiersProgramme();
// The same icons without the files' types, for the lists a dialog holds beside its own.
IconesFichiers& IconesFichiersSansTypes();

// Where the program's icons are looked up instead of the desktop's icon theme: a resource path
// that holds nothing, so that a look-up reads no folder of the disk.
inline constexpr const char* THEME_VIDE = ":/tarnelio/sans-theme";

// The application's style, its own kept, with the program's icons in place of the style's for the
// file dialogs' buttons and places (back, forward, parent folder, new folder, list and detail
// views, folder, file, drive, computer) and for the dialogs' OK, Cancel, Open and Save buttons,
// and no icon ever looked up in the desktop's icon theme (the other buttons of a box, the menu
// bar's arrow: the style's built-in pictures). It is the program's one style: a push button reached
// by the keyboard shows it, default button or not (a dotted frame inside its edge). Once, with the
// application object made. The icons themselves are made with their first use, in the thread of the windows,
// or by PreparerIconesDialogues.
void InstallerIconesDialogues();

// Makes the program's icons of the dialogs now (reading their pictures), in the thread of the
// windows: a start that has shown its first window makes them then, before any dialog needs them.
// Safe to call more than once.
void PreparerIconesDialogues();

// The program's providers for the file lists of `fenetre` (a file dialog, or a dialog that completes
// file names), made just now: no icon of theirs is looked up in the desktop's theme, and the lists
// beside a file dialog's own (the print dialog's completion of an output file, from the home
// folder) read no file's type.
void IconesFixes(QWidget& fenetre);

}  // namespace tn

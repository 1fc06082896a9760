#pragma once
// The line of a window that gives the news of the command just carried out (the main window's
// status line) is heard as the news comes, wherever the keyboard is. The desktop's bridge passes no
// alert on to a screen reader; what a reader does say at once, wherever the keyboard is, is a
// notification that shows. The line is read as a text holding one notification, told shown at each
// news. The line's own showing and hiding (a status bar hides it under a command's hint and shows
// it again) is no news: the line itself is no notification, so that only a news is said.
//
// A window whose command changes what it shows while the keyboard stays in a list (a ranking made
// from a list of criteria) is heard the same way: the window holds a notification of its own.
//
// A news is handed to the reader once the program is idle again and the window is the active one:
// a news sent amid the refresh a command ends with, or before the keyboard comes back to the window
// from a dialog just closed, is dropped by a running reader among the hundreds of notices of the
// refresh, or cut by its saying where the keyboard went.

class QLabel;
class QString;
class QWidget;

namespace tn {

// Shows `nouvelle` in `ligne` and tells a screen reader of it as a notification, when the line is
// on screen; an empty one clears the line and tells the notification gone. The same news again
// tells nothing.
void AnnoncerNouvelle(QLabel& ligne, const QString& nouvelle);

// Gives `fenetre` (a dialog, or a window of its own) a notification among its children, for
// AnnoncerDansFenetre. Called as the window is built, before any reader asks for it.
void PreparerAnnonces(QWidget& fenetre);

// Tells a screen reader `annonce` as a notification of `fenetre`, wherever the keyboard is in it,
// the keyboard left where it is; the same words again are told again (a command done twice).
// Nothing is told while the window is off screen.
void AnnoncerDansFenetre(QWidget& fenetre, const QString& annonce);

}  // namespace tn

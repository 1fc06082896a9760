#pragma once
// The line of a window that gives the news of the command just carried out (the main window's
// status line) is heard as the news comes, wherever the keyboard is. The desktop's bridge passes no
// alert on to a screen reader; what a reader does say at once, wherever the keyboard is, is a
// notification that shows. The line is read as a text holding one notification, told shown at each
// news. The line's own showing and hiding (a status bar hides it under a command's hint and shows
// it again) is no news: the line itself is no notification, so that only a news is said.

class QLabel;
class QString;

namespace tn {

// Shows `nouvelle` in `ligne` and tells a screen reader of it as a notification, when the line is
// on screen; an empty one clears the line and tells the notification gone. The same news again
// tells nothing.
void AnnoncerNouvelle(QLabel& ligne, const QString& nouvelle);

}  // namespace tn

#pragma once
// The menu bar every result view (charts, scatter plot, rankings) opens with: a File menu that goes
// back to the main menu, the printer set-up and the print command, with the same shortcuts in every
// view (Ctrl+R, Ctrl+C, Ctrl+I). Each view names the items and their captions as its design does;
// the bar is built, connected and captioned here once.

#include <QDialog>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace tn {

// The object names and caption keys of a view's items.
struct NomsMenuVue {
  const char* fichier;
  const char* cleFichier;
  const char* quitter;
  const char* cleQuitter;
  // The print menu; with none, the set-up and the print command stand in File, before the way back.
  const char* impression;
  const char* cleImpression;
  const char* configuration;
  const char* cleConfiguration;
  const char* imprimer;
  const char* cleImprimer;
};

class MenuVue {
 public:
  // The bar on `fenetre`: the way back accepts the window, the set-up opens the run's print dialog,
  // the print command calls `imprimer`.
  MenuVue(QDialog* fenetre, const NomsMenuVue& noms, std::function<void()> imprimer);

  // Every caption from the translation catalogue.
  void DefinirTextes();
  // The height the bar takes at the window's top, and its place across the window's width.
  int Hauteur() const;
  void Disposer(int largeur);

  QMenuBar* barre;
  QMenu* fichier;
  QAction* quitter;
  QMenu* impression;  // null when the print items stand in File
  QAction* configuration;
  QAction* imprimer;

 private:
  NomsMenuVue noms;
};

// The printer set-up of every view: the run's print dialog, whose choices the next printouts take.
void ConfigurerImpressionVue(QWidget* fenetre);

}  // namespace tn

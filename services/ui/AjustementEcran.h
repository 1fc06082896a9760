#pragma once
// Every window within the screen's work area. On a school laptop or a classroom projector
// (1280 x 720 with a taskbar) a window taller or wider than the work area, with its title bar,
// keeps its face at the designed size and scrolls it; on a larger screen nothing changes. A window
// opens inside the work area.

class QRect;
class QSize;
class QWidget;

namespace tn {

// What a window manager adds around a window: its title bar above, a thin frame on the other sides.
constexpr int HAUTEUR_TITRE_FENETRE = 32;
constexpr int BORD_FENETRE = 4;

// The largest client size a window may take in `zone`, the screen's available geometry.
QSize PlaceDansZone(const QRect& zone);

// A window laid out by coordinates that can lay itself out lower where the work area is too low
// for its designed height: its picture smaller and what lies under the picture moved up, so that
// everything shows without scrolling. AjusterALaZone asks it before scrolling its face.
class FenetreCompactable {
 public:
  // Lays the window out at most `hauteur` pixels high, or as near as its least height allows.
  virtual void Compacter(int hauteur) = 0;

 protected:
  ~FenetreCompactable() = default;
};

// Marks `rangee`, a child of a window laid out by coordinates that runs along its foot, as the row
// of the window's commands: where the window's face scrolls, the row stays under the scrolled part,
// always in view, as the menu bar stays above it. A command that ends the window's work is then
// never below the fold of a low screen.
void GarderEnBas(QWidget* rangee);

// Moves the children of `page`, a page laid out by coordinates (a tab's), onto a face of the size
// they take that scrolls within the page, the page keeping its place and whatever size it is given:
// a window made lower scrolls a page's content alone, its tabs and its commands staying in view.
// The field reached by the keyboard comes into view; the walk of the keyboard is unchanged.
void DefilerPage(QWidget* page);

// Fits the top-level window `fenetre` into `zone`: a FenetreCompactable too high lays itself out
// lower, its face scrolls where the window would still not fit (the menu bar stays on top, the row
// of commands at the foot), then the window moves inside the zone. Done once per window.
void AjusterALaZone(QWidget* fenetre, const QRect& zone);

// The same fit of its size, before the window `fenetre` shows, into the work area of the screen it
// opens on: a face that scrolls is then shown once, in its scroll area, where a fit as it shows
// would show every control a second time. The window still moves inside the zone as it shows.
void AjusterAvantAffichage(QWidget* fenetre);

// Puts the window `fenetre`, not shown yet, in the middle of the work area of the screen it opens
// on (the main screen when it has none yet).
void CentrerSurEcran(QWidget* fenetre);

// Fits every top-level window of the run to its screen's work area as it is first shown, until
// RetirerAjustementEcran.
void InstallerAjustementEcran();

// Ends that fit: a window shown afterwards keeps the size and place it is given.
void RetirerAjustementEcran();

}  // namespace tn

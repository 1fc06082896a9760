#pragma once
// What the curve editor window decides: its chart and its configuration, the lock while a game has
// computed years, the mouse's effect and cursor, and the write-back of the curves followed by the
// recomputation of every year. The window (setup/ui/CourbeParametre.h) only shows this state and
// passes its events on.

#include <functional>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "setup/CourbeParametrable.h"

namespace tn {

class BoitesDialogue;

enum class Curseur { Defaut, Main, Interdit };

// The window's size counted as the layout counts it: the client area under the menu bar plus the
// title bar, the menu bar and the borders.
constexpr int HORS_CLIENT_LARGEUR = 8;
constexpr int HORS_CLIENT_HAUTEUR = 50;

// The plot's top and left margins in the window, on screen and on paper.
constexpr int MARGE_HAUT_COURBE = 85;
constexpr int MARGE_GAUCHE_COURBE = 50;

class EditionCourbe {
 public:
  // One year's computation of the game (year AnneeCourante); the engine's by default.
  using CalculAnnee = std::function<void()>;

  explicit EditionCourbe(CalculAnnee calculerAnnee = {});

  // Configuration by the window's creator, Vider first (it resets the years and the first year's
  // label, so their setters come after it).
  void Vider() { courbe.Vider(); }
  void AjouterCourbe(float* cible, int nombre, const std::string& libelle) {
    courbe.AjouterCourbe(cible, nombre, libelle);
  }
  void SetNombreAnnees(int n) { courbe.nombreAnnees = n; }
  void SetAnneeInitiale(int a) { courbe.anneeInitiale = a; }
  void SetPremiereAnnee(int a) { courbe.premiereAnnee = a; }
  void SetPourcentage(bool b) { courbe.pourcentage = b; }
  void SetEntier(bool b) { courbe.entier = b; }
  void SetDeuxDecimales(bool b) { courbe.deuxDecimales = b; }
  void SetValeurMaxFixe(bool b) { courbe.valeurMaxFixe = b; }
  void SetLibellePremiereAnnee(const std::string& t) { courbe.libellePremiereAnnee = t; }
  void SetModifiable() { courbe.SetModifiable(); }
  void SetValeurMax(float v) { courbe.SetValeurMax(v); }
  void SetTitre(const std::string& t) { titre = t; }
  // The window's caption: the name of the set of curves.
  void SetLegende(const std::string& t) { legende = t; }

  // On showing: editable while no year has been computed or once the animator agreed that every
  // year be computed again (recalculAccepte), locked otherwise.
  void Afficher();
  // The title line: the title, followed by the locked mark while locked.
  std::string TitreAffiche() const;

  // The mouse, in the chart's logical coordinates. Each answers the cursor to show, nothing when
  // it stays as it is.
  std::optional<Curseur> SourisEnfoncee(int x, int y);
  // `redessiner` becomes true when a point moved: the window repaints at once.
  std::optional<Curseur> SourisDeplacee(int x, int y, bool& redessiner);
  Curseur SourisRelachee(int x, int y);

  // OK: the curves written back and every year recomputed, even without a change or while locked.
  void OK() { AppliquerEtRecalculer(); }
  // Apply: the same, then the window locks again while the game has computed years, unless the
  // animator agreed beforehand.
  void Appliquer();
  // Unlocks after the animator confirms; true when unlocked.
  bool Deverrouiller(BoitesDialogue& dialogues);

  // The curves into the game's arrays, then years 1 to 10 recomputed in turn whatever the game's
  // length, and the current year restored. Nothing is marked as unsaved.
  void AppliquerEtRecalculer();

  // Draws the chart in a window of outer size largeurFenetre × hauteurFenetre, scaled by the units;
  // its values and names stand under `hautTextes`, a canvas ordinate, when given.
  void DessinerCourbe(Canvas& canvas, int uniteX, int uniteY, int largeurFenetre, int hauteurFenetre,
                      std::optional<int> hautTextes = std::nullopt);

  CourbeParametrable courbe;
  std::string titre;
  std::string legende;
  bool lectureSeule = false;
  bool recalculAccepte = false;
  bool appliquerActif = false;
  bool modifierVisible = false;
  bool modifierActif = false;

 private:
  CalculAnnee calculerAnnee;
};

}  // namespace tn

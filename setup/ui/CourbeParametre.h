#pragma once
// The curve editor: one set of per-year parameter curves dragged with the mouse, printed on a
// landscape page, written back into the game with every year recomputed on OK or Apply. Its
// decisions live in EditionCourbe (setup/EditionCourbe.h); the window shows them and passes its
// events on.

#include <QDialog>
#include <string>

#include "services/ChangementLangue.h"
#include "setup/BoutonsCourbes.h"
#include "setup/EditionCourbe.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tn {

class ZoneCourbe;

class TFCourbeParametre : public QDialog {
  Q_OBJECT

 public:
  // calculerAnnee: one year's computation; the engine's unless a test gives its own.
  explicit TFCourbeParametre(QWidget* proprietaire, EditionCourbe::CalculAnnee calculerAnnee = {});
  ~TFCourbeParametre() override;

  // Configuration by the creator before showing, Vider first.
  void Vider() { edition.Vider(); }
  void AjouterCourbe(float* cible, int nombre, const std::string& libelle) {
    edition.AjouterCourbe(cible, nombre, libelle);
  }
  void SetNombreAnnees(int n) { edition.SetNombreAnnees(n); }
  void SetAnneeInitiale(int a) { edition.SetAnneeInitiale(a); }
  void SetPremiereAnnee(int a) { edition.SetPremiereAnnee(a); }
  void SetPourcentage(bool b) { edition.SetPourcentage(b); }
  void SetEntier(bool b) { edition.SetEntier(b); }
  void SetDeuxDecimales(bool b) { edition.SetDeuxDecimales(b); }
  void SetValeurMaxFixe(bool b) { edition.SetValeurMaxFixe(b); }
  void SetLibellePremiereAnnee(const std::string& t) { edition.SetLibellePremiereAnnee(t); }
  void SetModifiable() { edition.SetModifiable(); }
  void SetValeurMax(float v) { edition.SetValeurMax(v); }
  void SetTitre(const std::string& t);
  // The window's caption: the name of the set of curves.
  void SetLegende(const std::string& t);

  EditionCourbe& Edition() { return edition; }

  // Every caption from the translation catalogue.
  void DefinirTextes();

  void FormShow();
  void FormResize();
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  void FormMouseUp(int x, int y);
  void BOKClick();
  void BoutonAppliquerClick();
  void BoutonModifierClick();
  void BoutonImprimerClick();
  void MenuRetourauxParamtragesClick();

  // The window's size as the layout and the printed page count it: the client area under the menu
  // bar with the title bar, the menu bar and the borders.
  int LargeurFenetre() const;
  int HauteurFenetre() const;

  QMenuBar* MainMenu1;
  QMenu* MenuFichier;
  QAction* MenuRetourauxParamtrages;
  QWidget* Zone;  // the client area, ZoneCourbe: the chart and the controls over it
  QLabel* LTitre;
  QPushButton* BOK;
  QPushButton* BoutonImprimer;
  QPushButton* BAnnuler;
  QPushButton* BoutonAppliquer;
  QPushButton* BoutonModifier;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  friend class ZoneCourbe;
  // Draws the chart on the client area, through an off-screen picture copied in one operation.
  void FormPaint();
  // The controls from the editor's state.
  void Rafraichir();
  void DefinirCurseur(Curseur curseur);

  EditionCourbe edition;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// What a curve button of the parameter editor does: opens the editor on the button's curves,
// shows it modally, destroys it and completes what the button writes back. The parameter editor
// then refreshes its previews. The default context reads the currency manager in use.
void OuvrirCourbe(QWidget* parent, BoutonCourbe bouton, const ContexteBoutonCourbe& contexte);
void OuvrirCourbe(QWidget* parent, BoutonCourbe bouton, const std::string& texteMultiplicateurDemande = {});

}  // namespace tn

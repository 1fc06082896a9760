#pragma once
// The game-parameter editor: eight tabs of parameters laid out from the table of
// setup/ControlesParametre.h, the twelve curve previews with their buttons, and the row of
// buttons below. Its decisions live in Parametre (setup/Parametre.h); the window shows that
// state and passes its events on.

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/ChangementLangue.h"
#include "services/ui/AjustementEcran.h"
#include "setup/ApercusParametre.h"
#include "setup/BoutonsCourbes.h"
#include "setup/ControlesParametre.h"
#include "setup/Parametre.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tn {

class TFParametre : public QDialog, public FenetreCompactable {
  Q_OBJECT

 public:
  // calculerAnnee: one year's computation; the engine's unless a test gives its own.
  explicit TFParametre(QWidget* proprietaire, Parametre::CalculAnnee calculerAnnee = {});

  // The printed parameter pages: the page of the tab shown, printed or previewed. They start as
  // the ones given to DefinirPagesParametres; until some are given, the print and preview buttons
  // are not shown.
  using PageParametres = std::function<void(TFParametre&)>;
  PageParametres imprimerPage;
  PageParametres previsualiserPage;

  // Every caption from the translation catalogue.
  void DefinirTextes();

  void FormShow();
  void MettreAJourEtatControles(bool verrouille);
  void RafraichirCourbes();
  // Apply: false when a value was refused (the animator was told why).
  bool AppliquerParametres();
  void BOKClick();
  void BoutonAppliquerClick();
  void BoutonModifierClick();
  // Escape and the close box leave values typed and not applied only after the animator's « Oui »;
  // « Annuler » says it already.
  void reject() override;
  void ComboBoxConjonctureAnneeOldChange();
  void OnChangeOnglet(int onglet);
  void OuvrirCourbe(BoutonCourbe bouton);
  // Prints the page of the tab shown (the print button, and the preview's print button).
  void BoutonImpressionDesParametresClick();

  // An apply or the curve editor changed a parameter or a curve while the editor was open: an
  // apply that wrote every value as it was changes nothing.
  bool Modifie() const { return !modele.Modifies().empty(); }
  bool ImpactWeb() const { return modele.ImpactWeb(); }
  Parametre& Modele() { return modele; }
  ApercusParametre& Apercus() { return apercus; }

  // A control of the editor by its design name (nullptr when none).
  QWidget* Controle(std::string_view nom) const;

  // A screen too low for the editor (a laptop at the desktop's 150 %): the tabs grow lower and
  // each tab's page scrolls within them, the tabs and the row of buttons under them staying in view.
  void Compacter(int hauteur) override;

  QTabWidget* PC;
  QPushButton* BoutonModifier;
  QPushButton* BoutonPrintPreview;
  QPushButton* BoutonImpressionDesParametres;
  QPushButton* BOK;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonAppliquer;
  QListWidget* ComboBoxConjonctureAnnee;
  QPlainTextEdit* MemoConjoncture;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Construire();
  // A field's text changed: the model takes it and the labels that follow it are written again.
  void TexteChange(const std::string& nom, const QString& texte);
  void CaseCliquee(const std::string& nom, bool coche);
  // The fields and boxes from the model, without their change handlers.
  void AfficherValeurs();
  void AfficherDependants();
  // The texts that follow the game rather than the catalogue: the title's unit and the rates.
  void DefinirTextesPartie();
  void AfficherConjoncture();
  void DisposerProduits();
  // A length of the design, in pixels for the font the window is given.
  int Echelle(int longueur) const;
  // Read while locked: a field read-only, a box that keeps its state, every value reached by Tab.
  void Verrouiller(QWidget* controle, bool verrouille);
  // The captions that take their text's size on `onglet` (or under the tabs, OngletParametre::Bas)
  // made to their texts' size, once after their texts are set: a tab's are measured when it is
  // first shown, so that the window's opening measures only the tab it opens on.
  void MesurerLegendes(OngletParametre onglet);
  // The face of the tab `onglet` made to hold its controls as they lie.
  void AjusterFace(std::size_t onglet);

  // The design's lengths are for the 8-point font at 96 dots per inch; a larger font (the
  // desktop's large-text setting) lays the window out larger by the same ratio.
  double echelle = 1.0;
  bool verrouille = false;
  // Whether each page is made to scroll as it is first shown (the editor compacted on a low screen).
  bool pagesDefilantes = false;
  bool abandonDemande = false;  // « Annuler » was pressed: the typing goes without a question
  // The tabs, and the controls under them last, whose captions wait to be measured.
  std::array<bool, NB_ONGLETS + 1> legendesAMesurer{};
  // Each tab's face, which its controls lie on.
  std::array<QWidget*, NB_ONGLETS> faces{};
  Parametre modele;
  ApercusParametre apercus;
  std::map<std::string, QWidget*, std::less<>> controles;
  std::map<QObject*, std::string> nomsChamps;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The printing and the preview of the page of the tab shown, for every editor made afterwards
// (the printed parameter pages plug in here).
void DefinirPagesParametres(TFParametre::PageParametres imprimer, TFParametre::PageParametres previsualiser);

// Shows the game-parameter editor modally over `parent`. Returns true when the animator applied
// parameters (OK or Apply) or changed curves: every year slot was computed again and the
// current year counts as not stored. `impactWeb`, when given, tells whether the parameters of a
// web game were applied (ParametresWebModifies is then set for the next save); `modifies`, when
// given, receives what changed (Parametre::Modifies), curves changed included.
bool AfficherParametres(QWidget* parent, bool* impactWeb = nullptr,
                        std::vector<ChangementParametre>* modifies = nullptr);

}  // namespace tn

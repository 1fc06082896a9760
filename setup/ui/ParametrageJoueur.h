#pragma once
// The firms' personalisation dialog: one tab per firm in play, one set of editing controls moved to
// the tab shown, the colour swatches and the style panels. It shows the state of its working copy
// (setup/ParametrageJoueur.h) and hands it every change; OK writes the copy into the game data,
// Cancel or closing the window drops it.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "services/ChangementLangue.h"
#include "setup/ParametrageJoueur.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tn {

class TStylePanel;

// A colour swatch: its colour, and the short label of the firm in play that holds it.
class TPanelCouleur : public QWidget {
 public:
  TPanelCouleur(QWidget* proprietaire, Couleur couleur);

  Couleur couleur;
  int tag = 0;          // the number, from 1, of the firm whose colour it is; 0 for none
  bool marque = false;  // the shown firm's colour: raised inside a wide border
  bool gras = false;    // the label is the shown firm's
  std::string legende;
  std::function<void()> surClic;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
};

class TFParametrageJoueur : public QDialog {
  Q_OBJECT

 public:
  explicit TFParametrageJoueur(QWidget* proprietaire);

  // Every caption from the translation catalogue.
  void DefinirTextes();

  // Moves the editing controls to firm e's tab and shows that firm.
  void TabSheetEntrepriseShow(int e);
  void EditNomChange();
  void Memo1Change();
  void CouleurClick(int k);
  void StyleClick(int k);
  void BOKClick();

  // Something in the game data changed when the dialog was accepted.
  bool Modifie() const { return modifie; }
  const ParametrageJoueur& Parametrage() const { return parametrage; }

  QTabWidget* PC;
  QPushButton* BOK;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonImpression;
  std::vector<QWidget*> TabSheetEntreprise;
  QWidget* PanelConteneur;
  QLabel* LabelNomEntreprise;
  QLineEdit* EditNom;
  QLabel* LabelCouleur;
  std::vector<TPanelCouleur*> PanelCouleur;
  QFrame* BevelCouleur;
  QLabel* LabelStyle;
  std::vector<TStylePanel*> PanelStyle;
  QFrame* BevelStyle;
  QLabel* LabelInformations;
  QPlainTextEdit* Memo1;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void RafraichirCouleurs();
  void RafraichirStyles();

  ParametrageJoueur parametrage;
  bool modifie = false;
  AbonnementTraduction traduction;
};

// Shows the personalisation of the firms in play modally; true when OK changed the game data.
bool AfficherParametrageJoueur(QWidget* parent);

}  // namespace tn

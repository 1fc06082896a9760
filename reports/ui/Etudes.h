#pragma once
// The market-studies viewer: the sales-forecast study and the consumer-motivation study of the
// year shown, each on its tab, drawn for no firm (no invoice line). The motivation tab is offered
// only when the edition has the market-study module.

#include <QDialog>

#include "platform/AccessibiliteDessin.h"
#include "reports/Rapport.h"
#include "services/ChangementLangue.h"

class QPushButton;
class QScrollArea;
class QTabWidget;

namespace tn {

// A tab's white paint box: draws its study at every paint, from line 1, in the window's font
// units; grows to the height of the study, never below its designed height. Its texts are its lines
// for a screen reader, taken when it is measured.
class TPaintBoxEtude : public QWidget, public DessinLisible {
 public:
  using Etude = float (*)(Rapport&, Canvas&, float, int, int, int, bool, int);
  TPaintBoxEtude(QWidget* parent, Rapport& rapport, Etude etude);

  // The height the study needs at the given font height, in pixels: its last line times the
  // line pitch, the designed 546 at least.
  int HauteurEtude(int hauteurPolice);

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  Rapport& rapport;
  Etude etude;
};

class TFEtudes : public QDialog {
  Q_OBJECT

 public:
  explicit TFEtudes(QWidget* proprietaire);

  void FormShow();

  QTabWidget* PageC;
  QWidget* TS1;
  QScrollArea* ScrollBox1;
  TPaintBoxEtude* PBVente;
  QWidget* TS2;
  QScrollArea* ScrollBox;
  TPaintBoxEtude* PBMotivation;
  QPushButton* BoutonRetour;

  // The window font's height in pixels: the studies' column unit.
  int HauteurPolice() const;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void AppliquerTextes();
  // Each study's box sized to the study, its lines taken for a screen reader.
  void MesurerEtudes();

  Rapport rapport;
  AbonnementTraduction traduction;
};

// Shows the viewer, modal over `proprietaire`, until the user goes back.
void AfficherEtudes(QWidget* proprietaire);

}  // namespace tn

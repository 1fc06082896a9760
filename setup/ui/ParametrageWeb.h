#pragma once
// The web settings dialog: the entity, the login and the password of the web service, the web
// game's identifier and the service's address under a fold. It shows the state of
// ParametrageWeb (setup/ParametrageWeb.h); OK makes its texts the settings of the run. The
// password is masked and never leaves memory.

#include <QDialog>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "setup/ParametrageWeb.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class WebModule;

class TFParametrageWeb : public QDialog {
  Q_OBJECT

 public:
  TFParametrageWeb(QWidget* proprietaire, WebModule* module);

  // Every caption from the translation catalogue.
  void DefinirTextes();
  void FormShow();
  void BoutonOKClick();
  void BoutonParametresAvancesClick();

  const ParametrageWeb& Parametrage() const { return parametrage; }

  QLabel* ImageWeb;
  QFrame* Bevel2;
  QLabel* LabelClient;
  QLineEdit* EditClient;
  QLabel* LabelLogin;
  QLineEdit* EditLogin;
  QLabel* LabelPassword;
  QLineEdit* EditPassword;
  QGroupBox* GBParam;
  QLabel* labelId;
  QLineEdit* EditId;
  QLabel* LabelUrl;
  QLineEdit* EditSite;
  QPushButton* BoutonParametresAvances;
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  // Sets the client height, in the design's pixels, and keeps OK and Cancel on the bottom edge.
  void DefinirHauteur(int hauteur);

  ParametrageWeb parametrage;
  // The design's lengths for the dialog's font (platform/Controles.h), and its height among them.
  EchelleDessin echelle;
  int hauteurDessin = HAUTEUR_PARAMETRAGE_WEB;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Shows the web settings over `parent`, on the web client `module` (null when web games are not
// offered). True when closed with OK: the credentials and the address of the run are then the
// ones typed, and the login and the entity are kept for the next runs. Cancel or the close box
// change nothing, except that the next request logs in again.
bool AfficherParametrageWeb(QWidget* parent, WebModule* module);

}  // namespace tn

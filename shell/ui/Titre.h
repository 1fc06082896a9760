#pragma once
// The title screen, through which every game is opened: a new game, a saved game resumed, the
// edition's user manual and the maker's web page. It decides nothing about the game: it closes with
// OK once a game stands in memory, and by its close box without one.

#include <QDialog>
#include <functional>

#include "services/ChangementLangue.h"
#include "services/ui/AjustementEcran.h"
#include "setup/NouvellePartie.h"
#include "shell/Chargement.h"

class QLabel;
class QPushButton;

namespace tn {

class TFTitre : public QDialog, public FenetreCompactable {
  Q_OBJECT

 public:
  // `creation` goes to the new-game dialog, `chargement` to the load dialog.
  explicit TFTitre(QWidget* proprietaire, ServicesCreation creation = {},
                   Chargement::Services chargement = {});

  void FormShow();
  void BoutonNouvellePartieClick();
  void BoutonReprisePartieClick();
  void ButtonNoticeClick();
  void LabelWebClick();
  void LabelWebMouseMove();
  void FormMouseMove();

  // Opens a document of the "doc" folder beside the program.
  void OuvrirDocument(const std::string& fichier);

  // On a low screen (a laptop at 150 %) the picture is lower and the web link follows its foot.
  void Compacter(int hauteur) override;

  QLabel* LabelTitrePrincipal;
  QLabel* LabelTitrePrincipal2;
  QLabel* LabelTitre;
  QLabel* Image;
  QPushButton* ButtonNPartie;
  QPushButton* ButtonRPartie;
  QPushButton* ButtonNotice;
  QLabel* LabelWeb;
  QLabel* LabelWeb2;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;

 private:
  void CouleurLien(const char* couleur);
  // The picture scaled once from its source to the screen's pixels in `boite`.
  void MontrerImage(QSize boite);

  ServicesCreation creation_;
  Chargement::Services chargement_;
  AbonnementTraduction traduction_;
  bool preparationLancee_ = false;
};

// Shows the title screen modally. True when a game was opened there (created or loaded); false when
// it was closed without one.
bool AfficherTitre(QWidget* proprietaire, const ServicesCreation& creation = {},
                   const Chargement::Services& chargement = {});

// Test seam: while set, `animateur` plays the animator on every title screen once it is shown (it
// clicks a button, or closes the screen); an empty function leaves the screen to the user.
void DefinirAnimateurTitre(std::function<void(TFTitre&)> animateur);

}  // namespace tn

#pragma once
// The About box: the edition's title, the program's pictures, the maker's contact line and web
// page, and the credits. It plays the start-up sound each time it is shown; a double click on
// the picture or on the credits tells when the program was built.

#include <QDialog>

#include "platform/PreparationFenetres.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tn {

// The maker's web page and contact address.
inline constexpr const char* PAGE_WEB_EDITEUR = "https://www.tarnelio.example/";
inline constexpr const char* CONTACT_EDITEUR = "contact@tarnelio.example";

class TFAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFAbout(QWidget* proprietaire);

  void FormShow();
  void ImageDblClick();
  void LabelPageWebClick();

  QLabel* LabelVersion;
  QFrame* Bevel1;
  QLabel* Image1;
  QFrame* Bevel4;
  QLabel* LabelPourInformation;
  QLabel* LabelConceptionProgrammation;
  QLabel* Label1;
  QLabel* LabelPageWeb;
  QPushButton* BoutonOK;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;

 private:
  void CouleurLien(const char* couleur);
};

void AfficherAbout(QWidget* proprietaire);

// The box's pictures scaled to the screen's pixels ahead of its first opening, which otherwise
// decodes and scales them (most of that opening's work at a high density), as a preparation in
// slices for the program's idle time (AjouterPreparation).
Tranche PreparerAbout();

}  // namespace tn

#pragma once
// The dialog that names a new ranking profile: it proposes a name, lets the animator change it and
// refuses a name that a profile already bears, so that the rankings window stores the profile only
// under a free name.

#include <QDialog>
#include <optional>
#include <string>

#include "services/ChangementLangue.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class TFNomProfil : public QDialog {
  Q_OBJECT

 public:
  explicit TFNomProfil(QWidget* proprietaire);

  void DefinirTextes();
  void FormShow();
  // Closes with OK only when no profile bears exactly the name typed; otherwise says so and stays
  // open with the text as typed.
  void BoutonOKClick();

  QFrame* Bevel1;
  QLabel* LabelNomProfil;
  QLineEdit* EditNomProfil;
  QPushButton* BoutonOK;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Asks a profile's name, `propose` written in the box; nothing when the animator cancels.
std::optional<std::string> AfficherNomProfil(QWidget* parent, const std::string& propose);

}  // namespace tn

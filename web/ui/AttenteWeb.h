#pragma once
// The one-line panel laid over a window while a request to the web service blocks it: across
// the lower part of the window, or at the top of the wait dialog, white and flat like a line of
// the dialog's own text.

#include <string>

#include "web/WebModule.h"

namespace tn {

class AttenteWeb final : public PanneauxAttente {
 public:
  static constexpr int GAUCHE = 20;
  static constexpr int MARGES = 40;  // the panel is this much narrower than its window
  static constexpr int HAUTEUR = 30;
  static constexpr int HAUT_FENETRE = 460 - HAUTEUR / 2;
  static constexpr int HAUT_DIALOGUE = 10;

  QWidget* Afficher(QWidget* parent, const std::string& legende, bool dansDialogue) override;
  void Fermer(QWidget* panneau) override;
};

}  // namespace tn

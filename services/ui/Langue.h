#pragma once
// The choice of the interface language among the languages of "m.bin". A choice takes effect at
// once: it is kept in the settings store under "Langue", the catalogue loads the language's texts
// and the help file becomes that language's.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "services/ChangementLangue.h"
#include "services/Messages.h"

class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tn {

// The slots of the reference table that the list shows, in order: every name but "0" and the
// names made of blanks alone.
std::vector<int> LanguesListees(const std::array<std::string, NB_LANGUES_MAX>& noms);

class TFLangue : public QDialog {
  Q_OBJECT

 public:
  explicit TFLangue(QWidget* proprietaire);

  // Fills the list; ends the program when there is no language to offer.
  void FormShow();
  // Applies the language of the selected line, or else of the current one, and closes the dialog;
  // nothing without either (OK is then greyed).
  void BitBtn1Click();
  // The form the language menu shows: a language being loaded by then, its caption, its sentence
  // and its buttons in that language.
  void TextesLangueEnCours();

  QPlainTextEdit* Texte;
  QFrame* Bevel1;
  QListWidget* Liste;
  QPushButton* BitBtn2;  // Cancel
  QPushButton* BitBtn1;  // OK

  // For each line of Liste, the slot of the reference table it shows.
  std::array<int, NB_LANGUES_MAX> indicesLangues{};
  // Read by the caller once the dialog is closed: a language was applied.
  bool langueChoisie = false;

 protected:
  void showEvent(QShowEvent* evenement) override;
};

// Shows the language choice modally and destroys it; `langueEnCours` writes its texts in the
// language in use, as the language menu does. True when a language was applied.
bool AfficherLangue(QWidget* proprietaire, bool langueEnCours);

}  // namespace tn

#pragma once
// The question asked for each block of a team order file: import it, skip it, stop, or import it
// and every later block of the file. Its caption and buttons are the fixed texts the animators
// know, not catalogue texts.

#include <QDialog>
#include <functional>
#include <string>

#include "files/ConfirmationImport.h"
#include "platform/Controles.h"

class QLabel;
class QPushButton;

namespace tn {

class TFImportConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFImportConfirmDialog(QWidget* owner);

  // The question, shown as given: each line break starts a new line, nothing wraps.
  void DefinirMessage(const std::string& question);

  // A question about a block that replaces what the animator typed: Skip, which keeps it, is the
  // default button and has the focus.
  void PasserParDefaut();

  // The button pressed; closing the window any other way is Annuler.
  ReponseImport Reponse() const { return reponse_; }

  QLabel* Msg = nullptr;
  QPushButton* BoutonYes = nullptr;
  QPushButton* BoutonSkip = nullptr;
  QPushButton* boutonCancel = nullptr;
  QPushButton* BoutonYesAll = nullptr;

 private:
  void DefinirTextes();
  void Repondre(ReponseImport reponse);

  ReponseImport reponse_ = ReponseImport::Annuler;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
};

// Creates the dialog over `owner`, asks `question` modally, destroys it and returns the answer;
// with `passerParDefaut`, Skip is the default button (PasserParDefaut); without `ouiPourTous`, the
// question is about the file's last block and « Oui à tout » is not offered.
ReponseImport DemanderConfirmationImport(QWidget* owner, const std::string& question,
                                         bool passerParDefaut = false, bool ouiPourTous = true);

// Test seam: while set, DemanderConfirmationImport answers through `repondeur` and shows nothing;
// an empty function restores the dialog. `passerParDefaut` says which default the dialog had.
void DefinirRepondeurImport(std::function<ReponseImport(const std::string& question)> repondeur);
void DefinirRepondeurImportDefaut(
    std::function<ReponseImport(const std::string& question, bool passerParDefaut)> repondeur);

// What the order form hands to the import: the dialog over the form for each block, and the
// failure in a message box under the program's title.
class ConfirmationImportFenetre final : public ConfirmationImport {
 public:
  explicit ConfirmationImportFenetre(QWidget* owner) : owner_(owner) {}
  void AutresBlocsAVenir(bool autres) override { autresBlocs_ = autres; }
  ReponseImport Confirmer(const std::string& question) override;
  ReponseImport ConfirmerRemplacement(const std::string& question) override;
  void SignalerEchec(const std::string& texte) override;
  void SignalerBilan(const std::string& texte) override;

 private:
  QWidget* owner_;
  bool autresBlocs_ = true;
};

}  // namespace tn

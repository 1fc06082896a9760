#pragma once
// What the import of a team order file asks of the animator: whether to import each block, and
// the message that tells a file could not be imported. The order form hands in the window version
// (orders/ui/ImportConfirmDialog.h); tests answer in the animator's place.

#include <string>

namespace tn {

enum class ReponseImport {
  Oui,          // import this block
  Passer,       // read over this block, keep nothing of it
  Annuler,      // stop reading this file
  OuiPourTous,  // import this block and every later block of this file without asking
};

class ConfirmationImport {
 public:
  virtual ~ConfirmationImport() = default;

  // Told before each question whether the file holds blocks after this one: without any, the
  // question offers no OuiPourTous.
  virtual void AutresBlocsAVenir(bool autres) { (void)autres; }

  // The question about one block; closing the question without an answer is Annuler.
  virtual ReponseImport Confirmer(const std::string& question) = 0;

  // The question about a block that would replace what the animator typed: its default answer is
  // Passer, which keeps it. Asked even after OuiPourTous.
  virtual ReponseImport ConfirmerRemplacement(const std::string& question) { return Confirmer(question); }

  // The fixed message that the file could not be imported, with an OK button.
  virtual void SignalerEchec(const std::string& texte) = 0;

  // What an import of several files brought in, with an OK button, once the last file is done.
  virtual void SignalerBilan(const std::string& texte) { (void)texte; }
};

}  // namespace tn

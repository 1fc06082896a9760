#pragma once
// Stand-ins for the user and the desktop in tests: a message-box interface that records what was
// asked and answers from a script, an end of the process that throws instead of exiting, and a
// documents folder in a temporary folder.

#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogues.h"

namespace tn::test {

// Installed for its lifetime in place of the real boxes.
class FauxDialogues final : public BoitesDialogue {
 public:
  struct Demande {
    bool question = false;  // false: a plain message
    std::string texte;
    std::string titre;
    Boutons boutons = Boutons::Ok;
    Reponse parDefaut = Reponse::Ok;
    Reponse sansEffet = Reponse::Ok;  // what Escape and the close box give
    Icone icone = Icone::Aucune;
    bool fermee = false;  // closed without a choice, by Escape or the close box
  };

  FauxDialogues();
  ~FauxDialogues() override;
  FauxDialogues(const FauxDialogues&) = delete;
  FauxDialogues& operator=(const FauxDialogues&) = delete;

  // The answers of the next questions, in order; once they run out, a question gets its default
  // button, or is closed when `fermerLesAutres` is set.
  void Repondre(std::initializer_list<Reponse> reponses);
  // The next `questions` questions are closed without a choice (Escape or the close box): each
  // gives the answer that its caller named as changing nothing.
  void Fermer(int questions = 1);
  bool fermerLesAutres = false;
  // How a question is closed without a choice: at once with the answer its caller named as
  // changing nothing (Directe), or as the user closes it, on the real box built as the program
  // shows it, by Escape or by its close box; the question then gives what that box gives.
  enum class Fermeture { Directe, Echap, CaseFermeture };
  Fermeture fermeture = Fermeture::Directe;

  void Message(const std::string& texte, const std::string& titre, Icone icone) override;
  Reponse Question(const std::string& texte, const std::string& titre, Boutons boutons, Reponse parDefaut,
                   Reponse sansEffet, Icone icone) override;

  std::vector<Demande> demandes;

 private:
  Reponse FermerBoite(const std::string& texte, const std::string& titre, Boutons boutons, Reponse parDefaut,
                      Reponse sansEffet, Icone icone);

  std::deque<std::optional<Reponse>> script;  // nullopt: closed without a choice
};

// Thrown in place of ending the process.
struct SortieDemandee {
  int statut;
};

// For its lifetime a fatal end throws SortieDemandee instead of ending the test program.
class SortieInterceptee {
 public:
  SortieInterceptee();
  ~SortieInterceptee();
  SortieInterceptee(const SortieInterceptee&) = delete;
  SortieInterceptee& operator=(const SortieInterceptee&) = delete;
};

// For its lifetime the user's documents folder is a fresh temporary folder (never the real one).
class DocumentsTemporaires {
 public:
  DocumentsTemporaires();
  ~DocumentsTemporaires();
  DocumentsTemporaires(const DocumentsTemporaires&) = delete;
  DocumentsTemporaires& operator=(const DocumentsTemporaires&) = delete;

  // The temporary documents folder, without a trailing separator.
  std::string Chemin() const;

 private:
  QTemporaryDir dossier;
};

}  // namespace tn::test

#pragma once
// Message boxes and questions. Every window and service asks the user through this one interface,
// so that tests can answer in the user's place (tests/support/qt/FakePlatform.h); the program
// always runs on the Qt implementation. Texts and titles are UTF-8 and come from the caller as
// they are to be shown (translated, or one of the few fixed texts).

#include <functional>
#include <memory>
#include <string>

class QMessageBox;

namespace tn {

enum class Icone { Aucune, Information, Avertissement, Erreur, Question };
// EnregistrerSousAnnuler: the question before a write that would lose someone's work, whose way
// out is to save under another name.
enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler, EnregistrerSousAnnuler };
enum class Reponse { Ok, Annuler, Oui, Non, EnregistrerSous };

class BoitesDialogue {
 public:
  virtual ~BoitesDialogue() = default;

  // A modal message with an OK button.
  virtual void Message(const std::string& texte, const std::string& titre, Icone icone) = 0;

  // A modal question. `parDefaut` is the button that Enter presses (it must be one of
  // `boutons`). Closing the box without choosing answers Annuler when the box has a Cancel
  // button, Non for a Yes/No box and Ok for a lone OK button.
  virtual Reponse Question(const std::string& texte, const std::string& titre, Boutons boutons,
                           Reponse parDefaut, Icone icone) = 0;
};

// The interface in use: the Qt one, unless a test has installed its own.
BoitesDialogue& Dialogues();

// Test seam: installs `dialogues` (not owned) in place of the Qt one; nullptr restores it.
void DefinirDialogues(BoitesDialogue* dialogues);

// Shorthands for the common messages.
inline void Information(const std::string& texte, const std::string& titre) {
  Dialogues().Message(texte, titre, Icone::Information);
}
inline void Avertissement(const std::string& texte, const std::string& titre) {
  Dialogues().Message(texte, titre, Icone::Avertissement);
}
inline void Erreur(const std::string& texte, const std::string& titre) {
  Dialogues().Message(texte, titre, Icone::Erreur);
}

// The captions of the boxes' buttons in the interface language (the platform's own are English);
// an empty text keeps the platform's caption.
struct TextesBoutons {
  std::string ok, annuler, oui, non, enregistrerSous;
};
void DefinirTextesBoutons(const TextesBoutons& textes);

// The Qt box that the real interface shows, built but not yet run, so that tests can look at it.
std::unique_ptr<QMessageBox> ConstruireBoite(const std::string& texte, const std::string& titre,
                                             Boutons boutons, Reponse parDefaut, Icone icone);

// Fatal failure: shows `texte` under `titre` with an OK button and no icon, then ends the process
// at once with `statut` (non-zero: the run did not end normally). Nothing is saved.
[[noreturn]] void FinFatale(const std::string& texte, const std::string& titre, int statut = 1);

// Test seam: `sortie` replaces the end of the process in FinFatale. It must not return (a test
// throws from it); should it return, the process is aborted. An empty function restores std::exit.
void DefinirSortie(std::function<void(int)> sortie);

}  // namespace tn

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

  // A modal question. `parDefaut` is the button that Enter presses; `sansEffet` is the answer that
  // Escape and the close box give, the one that changes nothing: a box closed without a choice
  // never computes, stores or removes anything. Both must be among `boutons`. A caller takes only
  // the answer that accepts what it asks as acceptance, never "anything but the refusal".
  virtual Reponse Question(const std::string& texte, const std::string& titre, Boutons boutons,
                           Reponse parDefaut, Reponse sansEffet, Icone icone) = 0;
};

// Whether a box with `boutons` has the button that gives `reponse`.
bool BoutonPropose(Boutons boutons, Reponse reponse);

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
                                             Boutons boutons, Reponse parDefaut, Reponse sansEffet,
                                             Icone icone);

// The answer a box built by ConstruireBoite gave once run (the result of its exec()): the button
// chosen, or `sansEffet` when it was closed without a choice.
Reponse ReponseDeBoite(int resultat, Reponse sansEffet);

// Fatal failure: shows `texte` under `titre` with an OK button and no icon, then ends the process
// at once with `statut` (non-zero: the run did not end normally). Nothing is saved.
[[noreturn]] void FinFatale(const std::string& texte, const std::string& titre, int statut = 1);

// Test seam: `sortie` replaces the end of the process in FinFatale. It must not return (a test
// throws from it); should it return, the process is aborted. An empty function restores std::exit.
void DefinirSortie(std::function<void(int)> sortie);

}  // namespace tn

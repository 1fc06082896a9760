/*
 * Asks the user through a replaceable interface whose default implementation builds a QMessageBox,
 * runs it and turns the button pressed back into the program's own answer. ConstruireBoite settles
 * the buttons, captions, default and escape before exec() is called. The interface installed, the
 * captions and the exit function are process-wide variables read at the moment of use, so they
 * must be set before the box or the exit they are meant for. A fatal end shows its message through
 * the same interface before it leaves.
 */
#include "platform/Dialogues.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace tn {

namespace {
namespace TN_FICHIER {

// The inverse of ReponseDeBoite: an answer added here needs its case there too, or pressing its
// button would come back as `sansEffet`.
QMessageBox::StandardButton BoutonQt(Reponse reponse) {
  switch (reponse) {
    case Reponse::Ok:
      return QMessageBox::Ok;
    case Reponse::Annuler:
      return QMessageBox::Cancel;
    case Reponse::Oui:
      return QMessageBox::Yes;
    case Reponse::Non:
      return QMessageBox::No;
    case Reponse::EnregistrerSous:
      return QMessageBox::Save;
  }
  return QMessageBox::Ok;
}

}  // namespace TN_FICHIER
}  // namespace

Reponse ReponseDeBoite(int bouton, Reponse sansEffet) {
  switch (bouton) {
    case QMessageBox::Ok:
      return Reponse::Ok;
    case QMessageBox::Cancel:
      return Reponse::Annuler;
    case QMessageBox::Yes:
      return Reponse::Oui;
    case QMessageBox::No:
      return Reponse::Non;
    case QMessageBox::Save:
      return Reponse::EnregistrerSous;
    // Any other result, such as that of a box closed without a button, falls to the answer without
    // effect.
    default:
      break;
  }
  return sansEffet;
}

// These sets must match the buttons ConstruireBoite gives for the same `boutons`; otherwise an
// answer could be reported as offered when the box has no button for it.
bool BoutonPropose(Boutons boutons, Reponse reponse) {
  switch (boutons) {
    case Boutons::Ok:
      return reponse == Reponse::Ok;
    case Boutons::OkAnnuler:
      return reponse == Reponse::Ok || reponse == Reponse::Annuler;
    case Boutons::OuiNon:
      return reponse == Reponse::Oui || reponse == Reponse::Non;
    case Boutons::OuiNonAnnuler:
      return reponse == Reponse::Oui || reponse == Reponse::Non || reponse == Reponse::Annuler;
    case Boutons::EnregistrerSousAnnuler:
      return reponse == Reponse::EnregistrerSous || reponse == Reponse::Annuler;
  }
  return false;
}

namespace {
namespace TN_FICHIER {

QMessageBox::Icon IconeQt(Icone icone) {
  switch (icone) {
    case Icone::Aucune:
      return QMessageBox::NoIcon;
    case Icone::Information:
      return QMessageBox::Information;
    case Icone::Avertissement:
      return QMessageBox::Warning;
    case Icone::Erreur:
      return QMessageBox::Critical;
    case Icone::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

class DialoguesQt final : public BoitesDialogue {
 public:
  void Message(const std::string& texte, const std::string& titre, Icone icone) override {
    // The temporary pointer lives until the end of the full expression, so the box exists
    // throughout exec() and is destroyed right after it.
    ConstruireBoite(texte, titre, Boutons::Ok, Reponse::Ok, Reponse::Ok, icone)->exec();
  }

  Reponse Question(const std::string& texte, const std::string& titre, Boutons boutons, Reponse parDefaut,
                   Reponse sansEffet, Icone icone) override {
    return ReponseDeBoite(ConstruireBoite(texte, titre, boutons, parDefaut, sansEffet, icone)->exec(),
                          sansEffet);
  }
};

// Holds no widget, so it can be constructed before the application object exists; a box is made
// only when a message or question is asked.
DialoguesQt dialoguesQt;
BoitesDialogue* dialoguesInstalles = nullptr;
std::function<void(int)> sortieImposee;

}  // namespace TN_FICHIER
}  // namespace

BoitesDialogue& Dialogues() {
  return TN_FICHIER::dialoguesInstalles != nullptr ? *TN_FICHIER::dialoguesInstalles
                                                   : TN_FICHIER::dialoguesQt;
}

void DefinirDialogues(BoitesDialogue* dialogues) {
  TN_FICHIER::dialoguesInstalles = dialogues;
}

namespace {
namespace TN_FICHIER {
TextesBoutons textesBoutons;
}  // namespace TN_FICHIER
}  // namespace

void DefinirTextesBoutons(const TextesBoutons& textes) {
  // Captions are copied into a box when it is built, so a box already built keeps its old ones.
  TN_FICHIER::textesBoutons = textes;
}

std::unique_ptr<QMessageBox> ConstruireBoite(const std::string& texte, const std::string& titre,
                                             Boutons boutons, Reponse parDefaut, Reponse sansEffet,
                                             Icone icone) {
  auto boite = std::make_unique<QMessageBox>();
  boite->setIcon(TN_FICHIER::IconeQt(icone));
  boite->setWindowTitle(QString::fromStdString(titre));
  boite->setText(QString::fromStdString(texte));
  // Qt would otherwise guess the format, and a text containing something like "<b>" could be read
  // as markup instead of being shown as written.
  boite->setTextFormat(Qt::PlainText);
  QMessageBox::StandardButtons standard;
  switch (boutons) {
    case Boutons::Ok:
      standard = QMessageBox::Ok;
      break;
    case Boutons::OkAnnuler:
      standard = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case Boutons::OuiNon:
      standard = QMessageBox::Yes | QMessageBox::No;
      break;
    case Boutons::OuiNonAnnuler:
      standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case Boutons::EnregistrerSousAnnuler:
      standard = QMessageBox::Save | QMessageBox::Cancel;
      break;
  }
  // The buttons have to exist before the steps below: button() returns null for one the box does
  // not have, and a default or escape button that is absent is not set.
  boite->setStandardButtons(standard);
  // Inside this loop `texte` is a pointer to a caption and hides the message parameter of the same
  // name. Captions for buttons this box lacks are skipped.
  for (const auto& [bouton, texte] :
       {std::pair{QMessageBox::Ok, &TN_FICHIER::textesBoutons.ok},
        std::pair{QMessageBox::Cancel, &TN_FICHIER::textesBoutons.annuler},
        std::pair{QMessageBox::Yes, &TN_FICHIER::textesBoutons.oui},
        std::pair{QMessageBox::No, &TN_FICHIER::textesBoutons.non},
        std::pair{QMessageBox::Save, &TN_FICHIER::textesBoutons.enregistrerSous}}) {
    if (QAbstractButton* b = boite->button(bouton); b != nullptr && !texte->empty())
      b->setText(QString::fromStdString(*texte));
  }
  boite->setDefaultButton(TN_FICHIER::BoutonQt(parDefaut));
  // Escape and the close box give the answer that changes nothing, the one Question promises.
  boite->setEscapeButton(TN_FICHIER::BoutonQt(sansEffet));
  return boite;
}

void FinFatale(const std::string& texte, const std::string& titre, int statut) {
  Dialogues().Message(texte, titre, Icone::Aucune);
  if (TN_FICHIER::sortieImposee) {
    TN_FICHIER::sortieImposee(statut);
    // The function is declared [[noreturn]], so coming back to the caller would be undefined
    // behaviour; abort() closes that path.
    std::abort();
  }
  // Static objects are destroyed and atexit functions run, but the stack is not unwound: the
  // callers' local objects never reach their destructors.
  std::exit(statut);
}

void DefinirSortie(std::function<void(int)> sortie) {
  TN_FICHIER::sortieImposee = std::move(sortie);
}

}  // namespace tn

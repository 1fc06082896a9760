#include "platform/Dialogues.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace tn {

namespace {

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
    default:
      break;
  }
  return sansEffet;
}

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
    ConstruireBoite(texte, titre, Boutons::Ok, Reponse::Ok, Reponse::Ok, icone)->exec();
  }

  Reponse Question(const std::string& texte, const std::string& titre, Boutons boutons, Reponse parDefaut,
                   Reponse sansEffet, Icone icone) override {
    return ReponseDeBoite(ConstruireBoite(texte, titre, boutons, parDefaut, sansEffet, icone)->exec(),
                          sansEffet);
  }
};

DialoguesQt dialoguesQt;
BoitesDialogue* dialoguesInstalles = nullptr;
std::function<void(int)> sortieImposee;

}  // namespace

BoitesDialogue& Dialogues() {
  return dialoguesInstalles != nullptr ? *dialoguesInstalles : dialoguesQt;
}

void DefinirDialogues(BoitesDialogue* dialogues) {
  dialoguesInstalles = dialogues;
}

namespace {
TextesBoutons textesBoutons;
}

void DefinirTextesBoutons(const TextesBoutons& textes) {
  textesBoutons = textes;
}

std::unique_ptr<QMessageBox> ConstruireBoite(const std::string& texte, const std::string& titre,
                                             Boutons boutons, Reponse parDefaut, Reponse sansEffet,
                                             Icone icone) {
  auto boite = std::make_unique<QMessageBox>();
  boite->setIcon(IconeQt(icone));
  boite->setWindowTitle(QString::fromStdString(titre));
  boite->setText(QString::fromStdString(texte));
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
  boite->setStandardButtons(standard);
  for (const auto& [bouton, texte] :
       {std::pair{QMessageBox::Ok, &textesBoutons.ok}, std::pair{QMessageBox::Cancel, &textesBoutons.annuler},
        std::pair{QMessageBox::Yes, &textesBoutons.oui}, std::pair{QMessageBox::No, &textesBoutons.non},
        std::pair{QMessageBox::Save, &textesBoutons.enregistrerSous}}) {
    if (QAbstractButton* b = boite->button(bouton); b != nullptr && !texte->empty())
      b->setText(QString::fromStdString(*texte));
  }
  boite->setDefaultButton(BoutonQt(parDefaut));
  // Escape and the close box give the answer that changes nothing, the one Question promises.
  boite->setEscapeButton(BoutonQt(sansEffet));
  return boite;
}

void FinFatale(const std::string& texte, const std::string& titre, int statut) {
  Dialogues().Message(texte, titre, Icone::Aucune);
  if (sortieImposee) {
    sortieImposee(statut);
    std::abort();
  }
  std::exit(statut);
}

void DefinirSortie(std::function<void(int)> sortie) {
  sortieImposee = std::move(sortie);
}

}  // namespace tn

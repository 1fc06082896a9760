#include "orders/ui/PCExceptionnels.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "orders/PCExceptionnels.h"
#include "orders/PlageChamp.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/ui/ChampEntier.h"

namespace tn {

TFPCExceptionnels::TFPCExceptionnels(QWidget* proprietaire, const GestionnaireMonnaie& monnaie_)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      monnaie(monnaie_) {
  setObjectName("TFPCExceptionnels");
  PoliceDialogue(this);
  setFixedSize(423, 287);
  Cadre(this, "Bevel1", 32, 32, 353, 33);
  Cadre(this, "Bevel2", 40, 72, 329, 49);
  Cadre(this, "Bevel3", 64, 144, 273, 73);
  Label1 = Placer<QLabel>(this, "Label1", 48, 40);
  Label2 = Placer<QLabel>(this, "Label2", 56, 80);
  Label3 = Placer<QLabel>(this, "Label3", 64, 96);
  Label4 = Placer<QLabel>(this, "Label4", 95, 154);
  Label5 = Placer<QLabel>(this, "Label5", 105, 189);
  EditCE = Placer<QLineEdit>(this, "EditCE", 216, 152, 89, 21);
  EditPE = Placer<QLineEdit>(this, "EditPE", 216, 184, 89, 21);
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", 256, 248, 75, 25);
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", 336, 248, 75, 25);
  // Digits only, up to the engine's bound: no sign, separator or blank can be typed, nor an amount
  // that would be read as another.
  for (QLineEdit* e : {EditCE, EditPE}) {
    LimiterChampNombre(e, SaisieChiffresPossible);
    ChampAvecPlafond(e, PlafondChiffres());
  }
  setTabOrder(EditCE, EditPE);
  setTabOrder(EditPE, BoutonAnnuler);
  setTabOrder(BoutonAnnuler, BoutonOK);
  BoutonOK->setDefault(true);
  connect(BoutonOK, &QPushButton::clicked, this, &TFPCExceptionnels::BoutonOKClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  DefinirTextes();
}

void TFPCExceptionnels::DefinirTextes() {
  setWindowTitle(Qt8(Msg("PCExceptionels_Titre")));
  Label1->setText(Qt8(Msg("PCExceptionels_pénaliserourécompenser")));
  Label2->setText(Qt8(Msg("PCExceptionels_Saisissezunmontant1")));
  Label3->setText(Qt8(Msg("PCExceptionels_Saisissezunmontant2")));
  Label4->setText(Qt8(LibelleDeuxPoints(Msg("PCExceptionels_Chargeexceptionnelle"))));
  Label5->setText(Qt8(LibelleDeuxPoints(Msg("PCExceptionels_Produitexceptionnel"))));
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) l->adjustSize();
  // The two captions end at the fields.
  AlignerAvant(Label4, EditCE);
  AlignerAvant(Label5, EditPE);
  BoutonAnnuler->setText(Qt8(Msg("PCExceptionels_BoutonAnnuler")));
  BoutonOK->setText(Qt8(Msg("PCExceptionels_BoutonOK")));
}

void TFPCExceptionnels::FormShow() {
  DefinirTextes();
  EditCE->setText(Qt8(TexteChargeAnimateur(entreprise, monnaie)));
  EditPE->setText(Qt8(TexteProduitAnimateur(entreprise, monnaie)));
}

void TFPCExceptionnels::BoutonOKClick() {
  if (EnregistrerExceptionnels(entreprise, EditCE->text().toStdString(), EditPE->text().toStdString(),
                               monnaie, Dialogues()))
    accept();
}

void AfficherPCExceptionnels(QWidget* proprietaire, int entreprise, const GestionnaireMonnaie& monnaie) {
  TFPCExceptionnels dialogue(proprietaire, monnaie);
  dialogue.entreprise = entreprise;
  dialogue.FormShow();
  dialogue.exec();
}

}  // namespace tn

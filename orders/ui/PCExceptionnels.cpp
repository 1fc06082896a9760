/*
 * Runs a modal dialog that takes two amounts for one firm, an exceptional charge and an
 * exceptional income. AfficherPCExceptionnels sets the firm, has FormShow load the amounts already
 * held, then blocks in exec. OK hands both texts to EnregistrerExceptionnels, and Cancel closes
 * without calling it. The currency manager is kept by reference, so it must outlive the dialog.
 */
#include "orders/ui/PCExceptionnels.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "orders/BoitesNombreOrdres.h"
#include "orders/PCExceptionnels.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/ui/BoiteNombre.h"

namespace tn {

TFPCExceptionnels::TFPCExceptionnels(QWidget* proprietaire, const GestionnaireMonnaie& monnaie_)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      monnaie(monnaie_) {
  setObjectName("TFPCExceptionnels");
  PoliceDialogue(this);
  // The scale is taken from the dialog once its font is set, and the lengths below go through it,
  // so these steps keep this order.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  setFixedSize(e(423), e(287));
  Cadre(this, "Bevel1", e(32), e(32), e(353), e(33));
  Cadre(this, "Bevel2", e(40), e(72), e(329), e(49));
  Cadre(this, "Bevel3", e(64), e(144), e(273), e(73));
  Label1 = Placer<QLabel>(this, "Label1", e(48), e(40));
  Label2 = Placer<QLabel>(this, "Label2", e(56), e(80));
  Label3 = Placer<QLabel>(this, "Label3", e(64), e(96));
  Label4 = Placer<QLabel>(this, "Label4", e(95), e(154));
  Label5 = Placer<QLabel>(this, "Label5", e(105), e(189));
  EditCE = Placer<TBoiteNombre>(this, "EditCE", e(216), e(152), e(89), e(21));
  EditPE = Placer<TBoiteNombre>(this, "EditPE", e(216), e(184), e(89), e(21));
  // The labels name the fields for a screen reader.
  Label4->setBuddy(EditCE);
  Label5->setBuddy(EditPE);
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(256), e(248), e(75), e(25));
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(336), e(248), e(75), e(25));
  // Digits only, up to the engine's bound, in the display currency: no sign, separator or blank can be
  // typed, nor an amount that would be read or kept as another.
  for (TBoiteNombre* e : {EditCE, EditPE})
    e->Decrire(BoiteNombreOrdres("TFPCExceptionnels", e->objectName().toStdString()), &monnaie);
  // Tab goes from the charge to the income, then to Cancel before OK, which differs from the order
  // the buttons are created in.
  setTabOrder(EditCE, EditPE);
  setTabOrder(EditPE, BoutonAnnuler);
  setTabOrder(BoutonAnnuler, BoutonOK);
  BoutonOK->setDefault(true);
  connect(BoutonOK, &QPushButton::clicked, this, &TFPCExceptionnels::BoutonOKClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it writes to the labels, fields and buttons placed above.
  DefinirTextes();
}

void TFPCExceptionnels::DefinirTextes() {
  setWindowTitle(Qt8(Msg("PCExceptionels_Titre")));
  Label1->setText(Qt8(Msg("PCExceptionels_pénaliserourécompenser")));
  Label2->setText(Qt8(Msg("PCExceptionels_Saisissezunmontant1")));
  Label3->setText(Qt8(Msg("PCExceptionels_Saisissezunmontant2")));
  Label4->setText(Qt8(LibelleDeuxPoints(Msg("PCExceptionels_Chargeexceptionnelle"))));
  Label5->setText(Qt8(LibelleDeuxPoints(Msg("PCExceptionels_Produitexceptionnel"))));
  // Labels take the size of their new text first, since the alignment below has to place their
  // right edges.
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) l->adjustSize();
  // The two captions end at the fields.
  AlignerAvant(Label4, EditCE, echelle(6));
  AlignerAvant(Label5, EditPE, echelle(6));
  BoutonAnnuler->setText(Qt8(Msg("PCExceptionels_BoutonAnnuler")));
  BoutonOK->setText(Qt8(Msg("PCExceptionels_BoutonOK")));
}

// A plain method, not a Qt event: the caller sets `entreprise` before calling it, or the amounts
// of firm 0 are loaded.
void TFPCExceptionnels::FormShow() {
  DefinirTextes();
  EditCE->Afficher(Qt8(TexteChargeAnimateur(entreprise, monnaie)), true);
  EditPE->Afficher(Qt8(TexteProduitAnimateur(entreprise, monnaie)), true);
}

void TFPCExceptionnels::BoutonOKClick() {
  // The texts go over as shown, in the display currency. When the call returns false, the dialog
  // stays open with the entries in place.
  if (EnregistrerExceptionnels(entreprise, EditCE->TexteMontre().toStdString(),
                               EditPE->TexteMontre().toStdString(), monnaie, Dialogues()))
    accept();
}

void AfficherPCExceptionnels(QWidget* proprietaire, int entreprise, const GestionnaireMonnaie& monnaie) {
  TFPCExceptionnels dialogue(proprietaire, monnaie);
  dialogue.entreprise = entreprise;
  dialogue.FormShow();
  // The result of exec is dropped, so the caller isn't told whether OK or Cancel closed the
  // dialog.
  dialogue.exec();
}

}  // namespace tn

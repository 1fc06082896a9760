/*
 * Builds the dialog, lays it out in one of two heights and turns its buttons into calls on the
 * controller. The result travels through the controller's nomNonAccepte: showing the dialog sets
 * it to 1, saving submits the typed text to Accepter, and AfficherSauveNomDifferent reads it once
 * the dialog has closed. Browsing only fills the name field, so nothing is accepted before the
 * save button is used.
 */
#include "shell/ui/SauveNomDifferent.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

TFSauveDifferentNom::TFSauveDifferentNom(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("FSauveDifferentNom"));
  // The font comes before the scale, which is taken for that font and sizes everything placed
  // below.
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  FondBlanc(this);

  // Made before the labels, the frame lies beneath these siblings instead of covering them.
  CadreAvertissement = Cadre(this, "CadreAvertissement", e(10), e(10), e(520), e(104));
  Label1 = Placer<QLabel>(this, "Label1", e(20), e(16), e(500), e(22));
  Label2 = Placer<QLabel>(this, "Label2", e(20), e(38), e(500), e(22));
  Label3 = Placer<QLabel>(this, "Label3", e(20), e(60), e(500), e(22));
  Label4 = Placer<QLabel>(this, "Label4", e(20), e(84), e(500), e(22));
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);
  LabelChoisissez = Placer<QLabel>(this, "LabelChoisissez", e(10), e(12), e(520), e(40));
  LabelChoisissez->setWordWrap(true);
  LabelChoisissez->hide();
  LabelNom = Placer<QLabel>(this, "LabelNom", e(10), e(128), e(520), e(16));
  Edit = Placer<QLineEdit>(this, "Edit", e(10), e(146), e(420), e(23));
  // The label names the field for a screen reader.
  LabelNom->setBuddy(Edit);
  boutonParcourir = Placer<QPushButton>(this, "boutonParcourir", e(436), e(145), e(94), e(25));
  boutonSauver = Placer<QPushButton>(this, "boutonSauver", e(340), e(178), e(92), e(25));
  boutonAnnuler = Placer<QPushButton>(this, "boutonAnnuler", e(438), e(178), e(92), e(25));
  boutonSauver->setDefault(true);
  setFixedSize(e(540), e(212));

  connect(boutonParcourir, &QPushButton::clicked, this, &TFSauveDifferentNom::boutonParcourirClick);
  connect(boutonSauver, &QPushButton::clicked, this, &TFSauveDifferentNom::boutonSauverClick);
  connect(boutonAnnuler, &QPushButton::clicked, this, &TFSauveDifferentNom::boutonAnnulerClick);

  DefinirTextes();
  // Filled here and not in DefinirTextes, so that a change of language leaves a typed name alone.
  // A game named "jeux/a" shows as "jeux/a.STN"; without a name the field stays empty.
  Edit->setText(Qt8(NomFichierPartie.empty() ? std::string() : NomFichierPartie + ".STN"));
}

void TFSauveDifferentNom::MontrerAvertissement(bool avertissement) {
  for (QWidget* w :
       {static_cast<QWidget*>(CadreAvertissement), static_cast<QWidget*>(Label1),
        static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)})
    w->setVisible(avertissement);
  LabelChoisissez->setVisible(!avertissement);
  // The one-line invitation takes less room than the warning: the name and the buttons move up.
  const EchelleDessin& e = echelle;
  // With 128 the rows return to the constructor's places: field at 146, buttons at 178, height
  // 212. With 58 they are 76, 108 and 142.
  const int haut = avertissement ? 128 : 58;
  LabelNom->move(e(10), e(haut));
  Edit->move(e(10), e(haut + 18));
  boutonParcourir->move(e(436), e(haut + 17));
  boutonSauver->move(e(340), e(haut + 50));
  boutonAnnuler->move(e(438), e(haut + 50));
  setFixedSize(e(540), e(haut + 84));
}

void TFSauveDifferentNom::DefinirTextes() {
  setWindowTitle(Qt8(Msg("SauveNomDifferent_Titre")));
  Label1->setText(Qt8(Msg("SauveNomDifferent_L1")));
  Label2->setText(Qt8(Msg("SauveNomDifferent_L2")));
  Label3->setText(Qt8(Msg("SauveNomDifferent_L3")));
  Label4->setText(Qt8(Msg("SauveNomDifferent_L4")));
  LabelChoisissez->setText(Qt8(Msg("SauveNomDifferent_Choisissez")));
  LabelNom->setText(Qt8(Msg("SauveNomDifferent_Nom")));
  boutonParcourir->setText(Qt8(Msg("SauveNomDifferent_Parcourir")));
  boutonSauver->setText(Qt8(Msg("SauveNomDifferent_Sauver")));
  boutonAnnuler->setText(Qt8(Msg("SauveNomDifferent_Annuler")));
}

void TFSauveDifferentNom::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // A spontaneous show comes from the window system, as when a minimised window is restored; it
  // must not reset the answer.
  if (!evenement->spontaneous()) FormShow();
}

void TFSauveDifferentNom::FormShow() {
  // Refused until proven otherwise: Escape and the close box reject the dialog without passing
  // through boutonAnnulerClick, and must still count as no name.
  controleur.nomNonAccepte = 1;
  DefinirTextes();
}

std::string TFSauveDifferentNom::Dossier() const {
  // Either separator counts: "C:/jeux/a" gives "C:/jeux", without the final separator, and a bare
  // "a" gives an empty folder.
  const auto separateur = NomFichierPartie.find_last_of("/\\");
  return separateur == std::string::npos ? std::string() : NomFichierPartie.substr(0, separateur);
}

void TFSauveDifferentNom::boutonParcourirClick() {
  // The file dialog is Qt's own: it never changes the program's working folder, and the
  // question about an existing file is asked once, by the dialog's own check.
  QFileDialog dialogue(this, Qt8(Msg("SauveNomDifferent_Titre")),
                       Edit->text().isEmpty() ? Qt8(Dossier()) : Edit->text(),
                       Qt8(Msg("SauveNomDifferent_Filter")));
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setFileMode(QFileDialog::AnyFile);
  dialogue.setOption(QFileDialog::DontConfirmOverwrite);
  TaillerDialogueFichier(dialogue);
  // The test for an empty selection also protects constFirst, which needs at least one element.
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  Edit->setText(dialogue.selectedFiles().constFirst());
}

void TFSauveDifferentNom::boutonSauverClick() {
  // A refused name leaves the dialog open with its text, ready to be corrected.
  if (controleur.Accepter(Edit->text().toStdString(), Dossier())) accept();
}

void TFSauveDifferentNom::boutonAnnulerClick() {
  controleur.nomNonAccepte = 1;
  reject();
}

bool AfficherSauveNomDifferent(QWidget* parent, bool avertissement) {
  TFSauveDifferentNom dialogue(parent);
  // Chosen before exec, so the dialog first appears at its final height.
  dialogue.MontrerAvertissement(avertissement);
  dialogue.exec();
  return dialogue.nomNonAccepte() == 0;
}

}  // namespace tn

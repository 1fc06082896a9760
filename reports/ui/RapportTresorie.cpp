#include "reports/ui/RapportTresorie.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Controles.h"
#include "reports/ExplicationTresorerie.h"
#include "services/Messages.h"

namespace tn {

namespace {

QLineEdit* Champ(QWidget* parent, const char* nom, int gauche, int haut, int largeur) {
  auto* champ = Placer<QLineEdit>(parent, nom, gauche, haut, largeur, 21);
  champ->setReadOnly(true);
  champ->setAlignment(Qt::AlignRight);
  return champ;
}

// A heading centred over the field it names, at its designed height, whatever its length.
void CentrerTresorerie(QLabel* label, const QWidget* champ, int haut) {
  label->adjustSize();
  label->move(champ->x() + (champ->width() - label->width()) / 2, haut);
}

// A row heading that ends just before its first field, level with it.
void Devant(QLabel* label, const QWidget* champ) {
  label->adjustSize();
  label->move(champ->x() - 8 - label->width(), champ->y() + (champ->height() - label->height()) / 2);
}

}  // namespace

TFRapportTresorie::TFRapportTresorie(QWidget* proprietaire, const Rapport& rapport_)
    : QDialog(proprietaire), rapport(rapport_), traduction([this] { DefinirTextes(); }) {
  setObjectName(QStringLiteral("FRapportTresorie"));
  PoliceDialogue(this);
  // Wide enough for the two group boxes, which the design cut at the right.
  setFixedSize(609, 297);

  GroupBoxTresorie = Placer<QGroupBox>(this, "GroupBoxTresorie", 16, 8, 577, 121);
  Label1 = Placer<QLabel>(GroupBoxTresorie, "Label1", 32, 24);
  Label2 = Placer<QLabel>(GroupBoxTresorie, "Label2", 32, 40);
  Label6 = Placer<QLabel>(GroupBoxTresorie, "Label6", 32, 56);
  Label3 = Placer<QLabel>(GroupBoxTresorie, "Label3", 176, 56);
  Label4 = Placer<QLabel>(GroupBoxTresorie, "Label4", 296, 56);
  Label5 = Placer<QLabel>(GroupBoxTresorie, "Label5", 416, 56);
  EditTreso11 = Champ(GroupBoxTresorie, "EditTreso11", 56, 76, 81);
  EditTreso3112 = Champ(GroupBoxTresorie, "EditTreso3112", 200, 76, 65);
  EditDecouvertMoyen = Champ(GroupBoxTresorie, "EditDecouvertMoyen", 312, 76, 65);
  EditInteretsBancaires = Champ(GroupBoxTresorie, "EditInteretsBancaires", 432, 76, 65);

  GroupBoxPrevisions = Placer<QGroupBox>(this, "GroupBoxPrevisions", 16, 136, 577, 121);
  LabelPrevu = Placer<QLabel>(GroupBoxPrevisions, "LabelPrevu", 200, 20);
  LabelRealise = Placer<QLabel>(GroupBoxPrevisions, "LabelRealise", 312, 20);
  LabelScore = Placer<QLabel>(GroupBoxPrevisions, "LabelScore", 400, 20);
  LabelCA = Placer<QLabel>(GroupBoxPrevisions, "LabelCA", 101, 44);
  LabelResultat = Placer<QLabel>(GroupBoxPrevisions, "LabelResultat", 136, 72);
  EditCAPrevu = Champ(GroupBoxPrevisions, "EditCAPrevu", 200, 40, 65);
  EditCARealise = Champ(GroupBoxPrevisions, "EditCARealise", 312, 40, 65);
  EditCAScore = Champ(GroupBoxPrevisions, "EditCAScore", 432, 40, 65);
  EditResultatPrevu = Champ(GroupBoxPrevisions, "EditResultatPrevu", 200, 68, 65);
  EditResultatRealise = Champ(GroupBoxPrevisions, "EditResultatRealise", 312, 68, 65);
  EditResultatScore = Champ(GroupBoxPrevisions, "EditResultatScore", 432, 68, 65);

  BitBtn1 = Placer<QPushButton>(this, "BitBtn1", 259, 264, 91, 25);
  BitBtn1->setDefault(true);
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  DefinirTextes();
  Remplir();
}

void TFRapportTresorie::SetEntreprise(int e) {
  entreprise = e;
  Remplir();
}

void TFRapportTresorie::DefinirTextes() {
  setWindowTitle(Qt8(Msg("RapportTresorie_Titre")));
  BitBtn1->setText(Qt8(Msg("RapportTresorie_OK")));
  GroupBoxTresorie->setTitle(Qt8(Msg("RapportTresorie_GroupBoxTresorie")));
  Label1->setText(Qt8(Msg("RapportTresorie_Label1")));
  Label2->setText(Qt8(Msg("RapportTresorie_Label2")));
  Label6->setText(Qt8(Msg("RapportTresorie_Label6")));
  Label3->setText(Qt8(Msg("RapportTresorie_Label3")));
  Label4->setText(Qt8(Msg("RapportTresorie_Label4")));
  Label5->setText(Qt8(Msg("RapportTresorie_Label5")));
  GroupBoxPrevisions->setTitle(Qt8(Msg("RapportTresorie_GroupBoxPrevisions")));
  LabelPrevu->setText(Qt8(Msg("RapportTresorie_LabelPrevu")));
  LabelRealise->setText(Qt8(Msg("RapportTresorie_LabelRealise")));
  LabelScore->setText(Qt8(Msg("RapportTresorie_LabelScore")));
  LabelCA->setText(Qt8(Msg("RapportTresorie_LabelCA")));
  LabelResultat->setText(Qt8(Msg("RapportTresorie_LabelResultat")));
  PlacerLegendes();
}

void TFRapportTresorie::PlacerLegendes() {
  // The three lines over the treasury on 1 January read as one heading.
  CentrerTresorerie(Label1, EditTreso11, 24);
  CentrerTresorerie(Label2, EditTreso11, 40);
  CentrerTresorerie(Label6, EditTreso11, 56);
  CentrerTresorerie(Label3, EditTreso3112, 56);
  CentrerTresorerie(Label4, EditDecouvertMoyen, 56);
  CentrerTresorerie(Label5, EditInteretsBancaires, 56);
  CentrerTresorerie(LabelPrevu, EditCAPrevu, 20);
  CentrerTresorerie(LabelRealise, EditCARealise, 20);
  CentrerTresorerie(LabelScore, EditCAScore, 20);
  Devant(LabelCA, EditCAPrevu);
  Devant(LabelResultat, EditResultatPrevu);
}

void TFRapportTresorie::Remplir() {
  const TextesTresorerie t = LireTresorerie(entreprise, rapport);
  EditTreso11->setText(Qt8(t.treso11));
  EditTreso3112->setText(Qt8(t.treso3112));
  EditDecouvertMoyen->setText(Qt8(t.decouvertMoyen));
  EditInteretsBancaires->setText(Qt8(t.interetsBancaires));
  EditCAPrevu->setText(Qt8(t.caPrevu));
  EditCARealise->setText(Qt8(t.caRealise));
  EditCAScore->setText(Qt8(t.caScore));
  EditResultatPrevu->setText(Qt8(t.resultatPrevu));
  EditResultatRealise->setText(Qt8(t.resultatRealise));
  EditResultatScore->setText(Qt8(t.resultatScore));
}

void AfficherRapportTresorie(QWidget* parent, int entreprise, const Rapport& rapport) {
  TFRapportTresorie dialogue(parent, rapport);
  dialogue.SetEntreprise(entreprise);
  dialogue.exec();
}

}  // namespace tn

/*
 * Shows one firm's treasury figures and its forecasts in read-only fields of a fixed-size modal
 * dialog. The constructor builds the controls at lengths scaled to the font, then runs two
 * separate passes: DefinirTextes for the captions, which ends by placing them against their
 * fields, and Remplir for the amounts. A change of language repeats the first pass, a change of
 * firm the second. The report is held by reference and must outlive the dialog.
 */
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
namespace TN_FICHIER {

// Read-only rather than disabled, so that a figure can still be selected and copied; aligned
// right, as amounts are in a column.
QLineEdit* Champ(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur) {
  auto* champ = Placer<QLineEdit>(parent, nom, gauche, haut, largeur, hauteur);
  champ->setReadOnly(true);
  champ->setAlignment(Qt::AlignRight);
  return champ;
}

// A heading centred over the field it names, at its designed height, whatever its length.
void CentrerTresorerie(QLabel* label, const QWidget* champ, int haut) {
  // The label must take its new text's size first, since the centring uses its width. Over a field
  // at 56, 81 wide, a label of 61 goes to 56 + 20 / 2 = 66; one of 101 goes to 46 and overhangs by
  // 10 on each side.
  label->adjustSize();
  label->move(champ->x() + (champ->width() - label->width()) / 2, haut);
}

// A row heading that ends `ecart` pixels before its first field, level with it.
void Devant(QLabel* label, const QWidget* champ, int ecart) {
  label->adjustSize();
  // Before a field at 200, 40 and 21 high, with a gap of 8, a label 91 wide and 13 high goes to
  // 200 - 8 - 91 = 101 and 40 + 8 / 2 = 44.
  label->move(champ->x() - ecart - label->width(), champ->y() + (champ->height() - label->height()) / 2);
}

}  // namespace TN_FICHIER
}  // namespace

TFRapportTresorie::TFRapportTresorie(QWidget* proprietaire, const Rapport& rapport_)
    : QDialog(proprietaire), rapport(rapport_), traduction([this] { DefinirTextes(); }) {
  setObjectName(QStringLiteral("FRapportTresorie"));
  PoliceDialogue(this);
  // Taken once the dialog has its font, because the scale depends on it, and kept in a member
  // because PlacerLegendes needs the same scale at each change of language.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  // Wide enough for the two group boxes, which the design cut at the right.
  setFixedSize(e(609), e(297));

  GroupBoxTresorie = Placer<QGroupBox>(this, "GroupBoxTresorie", e(16), e(8), e(577), e(121));
  // The positions given to the labels here are provisional: PlacerLegendes moves each of them once
  // its text is known. Those of the fields are final, and the labels are placed from them.
  Label1 = Placer<QLabel>(GroupBoxTresorie, "Label1", e(32), e(24));
  Label2 = Placer<QLabel>(GroupBoxTresorie, "Label2", e(32), e(40));
  Label6 = Placer<QLabel>(GroupBoxTresorie, "Label6", e(32), e(56));
  Label3 = Placer<QLabel>(GroupBoxTresorie, "Label3", e(176), e(56));
  Label4 = Placer<QLabel>(GroupBoxTresorie, "Label4", e(296), e(56));
  Label5 = Placer<QLabel>(GroupBoxTresorie, "Label5", e(416), e(56));
  EditTreso11 = TN_FICHIER::Champ(GroupBoxTresorie, "EditTreso11", e(56), e(76), e(81), e(21));
  EditTreso3112 = TN_FICHIER::Champ(GroupBoxTresorie, "EditTreso3112", e(200), e(76), e(65), e(21));
  EditDecouvertMoyen = TN_FICHIER::Champ(GroupBoxTresorie, "EditDecouvertMoyen", e(312), e(76), e(65), e(21));
  EditInteretsBancaires =
      TN_FICHIER::Champ(GroupBoxTresorie, "EditInteretsBancaires", e(432), e(76), e(65), e(21));

  GroupBoxPrevisions = Placer<QGroupBox>(this, "GroupBoxPrevisions", e(16), e(136), e(577), e(121));
  LabelPrevu = Placer<QLabel>(GroupBoxPrevisions, "LabelPrevu", e(200), e(20));
  LabelRealise = Placer<QLabel>(GroupBoxPrevisions, "LabelRealise", e(312), e(20));
  LabelScore = Placer<QLabel>(GroupBoxPrevisions, "LabelScore", e(400), e(20));
  LabelCA = Placer<QLabel>(GroupBoxPrevisions, "LabelCA", e(101), e(44));
  LabelResultat = Placer<QLabel>(GroupBoxPrevisions, "LabelResultat", e(136), e(72));
  // The two rows of fields share their lefts and widths, 200, 312 and 432 by 65, so that one
  // heading serves both fields of a column.
  EditCAPrevu = TN_FICHIER::Champ(GroupBoxPrevisions, "EditCAPrevu", e(200), e(40), e(65), e(21));
  EditCARealise = TN_FICHIER::Champ(GroupBoxPrevisions, "EditCARealise", e(312), e(40), e(65), e(21));
  EditCAScore = TN_FICHIER::Champ(GroupBoxPrevisions, "EditCAScore", e(432), e(40), e(65), e(21));
  EditResultatPrevu = TN_FICHIER::Champ(GroupBoxPrevisions, "EditResultatPrevu", e(200), e(68), e(65), e(21));
  EditResultatRealise =
      TN_FICHIER::Champ(GroupBoxPrevisions, "EditResultatRealise", e(312), e(68), e(65), e(21));
  EditResultatScore = TN_FICHIER::Champ(GroupBoxPrevisions, "EditResultatScore", e(432), e(68), e(65), e(21));

  BitBtn1 = Placer<QPushButton>(this, "BitBtn1", e(259), e(264), e(91), e(25));
  BitBtn1->setDefault(true);
  // Without this the first field in the tab order would take the focus on opening, although
  // nothing can be typed there.
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // Must come after the controls are all created, since it writes to the labels and reads the
  // fields' geometry.
  DefinirTextes();
  // Fills the fields for firm 0, the initial index, until SetEntreprise names another.
  Remplir();
}

void TFRapportTresorie::SetEntreprise(int e) {
  entreprise = e;
  // The fields are refilled at once, so the firm can be changed before or after the dialog is
  // shown.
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
  // Has to follow the last setText: the labels are in no layout, so a new text alone would neither
  // resize nor recentre them.
  PlacerLegendes();
}

void TFRapportTresorie::PlacerLegendes() {
  const EchelleDessin& e = echelle;
  // The three lines over the treasury on 1 January read as one heading.
  TN_FICHIER::CentrerTresorerie(Label1, EditTreso11, e(24));
  TN_FICHIER::CentrerTresorerie(Label2, EditTreso11, e(40));
  TN_FICHIER::CentrerTresorerie(Label6, EditTreso11, e(56));
  TN_FICHIER::CentrerTresorerie(Label3, EditTreso3112, e(56));
  TN_FICHIER::CentrerTresorerie(Label4, EditDecouvertMoyen, e(56));
  TN_FICHIER::CentrerTresorerie(Label5, EditInteretsBancaires, e(56));
  // Centred on the first row's fields only, the second row's standing right under them.
  TN_FICHIER::CentrerTresorerie(LabelPrevu, EditCAPrevu, e(20));
  TN_FICHIER::CentrerTresorerie(LabelRealise, EditCARealise, e(20));
  TN_FICHIER::CentrerTresorerie(LabelScore, EditCAScore, e(20));
  TN_FICHIER::Devant(LabelCA, EditCAPrevu, e(8));
  TN_FICHIER::Devant(LabelResultat, EditResultatPrevu, e(8));
}

void TFRapportTresorie::Remplir() {
  // The amounts arrive as finished texts, so nothing is computed or formatted here; the report is
  // passed along for its display currency.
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
  // The dialog lives on the stack and exec returns only once it is closed, so the caller's report
  // stays valid for as long as the dialog refers to it.
  TFRapportTresorie dialogue(parent, rapport);
  dialogue.SetEntreprise(entreprise);
  dialogue.exec();
}

}  // namespace tn

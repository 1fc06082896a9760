/*
 * Builds and runs a dialog for the web credentials, the service address and an identifier that is
 * shown but not editable. Each opening goes through FormShow, which fills the fields from
 * `parametrage` and folds the advanced group; OK copies the typed texts back before accepting.
 * Lengths are written in design pixels and scaled by `echelle`, and `hauteurDessin` keeps the
 * current height unscaled from one fold to the next.
 */
#include "setup/ui/ParametrageWeb.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::string Std(const QLineEdit* edit) {
  return edit->text().toStdString();
}

// A label stands level with the field beside it.
void AlignerParametrageWeb(QLabel* label, const QWidget* champ) {
  // Sized first, because the centring uses the label's height.
  label->adjustSize();
  label->move(label->x(), champ->y() + (champ->height() - label->height()) / 2);
}

}  // namespace TN_FICHIER
}  // namespace

TFParametrageWeb::TFParametrageWeb(QWidget* proprietaire, WebModule* module)
    : QDialog(proprietaire), parametrage(module) {
  setObjectName(QStringLiteral("FParametrageWeb"));
  PoliceDialogue(this);
  // Taken after PoliceDialogue, as the scale depends on the dialog's font.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;

  ImageWeb = Placer<QLabel>(this, "ImageWeb", e(8), e(8), e(70), e(70));
  ImageWeb->setPixmap(QPixmap::fromImage(ImageProgramme("ImageWeb")));
  Bevel2 = Cadre(this, "Bevel2", e(84), e(9), e(263), e(70));
  LabelClient = Placer<QLabel>(this, "LabelClient", e(103), e(18));
  EditClient = Placer<QLineEdit>(this, "EditClient", e(200), e(15), e(134), e(20));
  LabelLogin = Placer<QLabel>(this, "LabelLogin", e(103), e(38));
  EditLogin = Placer<QLineEdit>(this, "EditLogin", e(200), e(35), e(134), e(20));
  LabelPassword = Placer<QLabel>(this, "LabelPassword", e(103), e(57));
  EditPassword = Placer<QLineEdit>(this, "EditPassword", e(200), e(55), e(134), e(20));
  // The labels name the fields for a screen reader.
  LabelClient->setBuddy(EditClient);
  LabelLogin->setBuddy(EditLogin);
  LabelPassword->setBuddy(EditPassword);
  EditPassword->setEchoMode(QLineEdit::Password);

  // Below the credentials' frame, its title clear of it.
  GBParam = Placer<QGroupBox>(this, "GBParam", e(2), e(86), e(345), e(HAUTEUR_GROUPE_AVANCE + 3));
  labelId = Placer<QLabel>(GBParam, "labelId", e(20), e(20));
  EditId = Placer<QLineEdit>(GBParam, "EditId", e(94), e(17), e(57), e(21));
  // For display only: BoutonOKClick does not read it back.
  EditId->setEnabled(false);
  LabelUrl = Placer<QLabel>(GBParam, "LabelUrl", e(12), e(47));
  EditSite = Placer<QLineEdit>(GBParam, "EditSite", e(94), e(44), e(238), e(21));

  // A child of the dialog, not of the group it overlaps, so that it stays visible when the group
  // is hidden.
  BoutonParametresAvances = Placer<QPushButton>(this, "BoutonParametresAvances", e(261), e(91), e(75), e(25));
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(197), e(170), e(75), e(25));
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(280), e(170), e(75), e(25));
  BoutonOK->setDefault(true);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  resize(e(LARGEUR_PARAMETRAGE_WEB), e(HAUTEUR_PARAMETRAGE_WEB));

  connect(BoutonOK, &QPushButton::clicked, this, &TFParametrageWeb::BoutonOKClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BoutonParametresAvances, &QPushButton::clicked, this,
          &TFParametrageWeb::BoutonParametresAvancesClick);

  DefinirTextes();
}

// Runs again after each fold and at each change of language. It writes no edit field, so what the
// user has typed survives.
void TFParametrageWeb::DefinirTextes() {
  setWindowTitle(Qt8(Msg("ParametrageWeb_Titre")));
  LabelClient->setText(Qt8(Msg("ParametrageWeb_Entite")));
  LabelLogin->setText(Qt8(Msg("ParametrageWeb_Identifiant")));
  LabelPassword->setText(Qt8(Msg("ParametrageWeb_Password")));
  GBParam->setTitle(Qt8(Msg("ParametrageWeb_Avances")));
  labelId->setText(Qt8(Msg("ParametrageWeb_IdPartieWeb")));
  LabelUrl->setText(Qt8(Msg("ParametrageWeb_UrlWeb")));
  BoutonOK->setText(Qt8(Msg("ParametrageWeb_OK")));
  BoutonAnnuler->setText(Qt8(Msg("ParametrageWeb_Annuler")));
  BoutonParametresAvances->setToolTip(Qt8(Msg("ParametrageWeb_ParametresAvances")));
  // A reader says what the arrows open, not ">>".
  BoutonParametresAvances->setAccessibleName(Qt8(Msg("ParametrageWeb_ParametresAvances")));
  // This caption depends on the fold, so the fold state has to be updated before this method is
  // called.
  BoutonParametresAvances->setText(
      Qt8(Msg(parametrage.parametresAvancesAffiches ? "ParametrageWeb_Replier" : "ParametrageWeb_Deplier")));
  TN_FICHIER::AlignerParametrageWeb(LabelClient, EditClient);
  TN_FICHIER::AlignerParametrageWeb(LabelLogin, EditLogin);
  TN_FICHIER::AlignerParametrageWeb(LabelPassword, EditPassword);
  TN_FICHIER::AlignerParametrageWeb(labelId, EditId);
  TN_FICHIER::AlignerParametrageWeb(LabelUrl, EditSite);
}

void TFParametrageWeb::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // A spontaneous event comes from the window system, as when a minimised window is restored.
  // Loading again then would overwrite the typing and close the fold.
  if (!evenement->spontaneous()) FormShow();
}

void TFParametrageWeb::FormShow() {
  // Comes first: the captions, texts, visibility and focus below are all read from the state it
  // leaves.
  parametrage.Afficher();
  DefinirTextes();
  labelId->setVisible(parametrage.IdVisible());
  EditId->setVisible(parametrage.IdVisible());
  EditId->setText(Qt8(parametrage.TexteId()));
  EditLogin->setText(Qt8(parametrage.login));
  EditPassword->setText(Qt8(parametrage.motDePasse));
  EditClient->setText(Qt8(parametrage.client));
  EditSite->setText(Qt8(parametrage.site));
  // setText leaves the cursor at the end, which would show only the tail of a long address.
  EditSite->setCursorPosition(0);
  // The model names the field to start in; Aucun leaves the focus to Qt.
  switch (parametrage.champFocus) {
    case ParametrageWeb::Champ::Client:
      EditClient->setFocus();
      break;
    case ParametrageWeb::Champ::Login:
      EditLogin->setFocus();
      break;
    case ParametrageWeb::Champ::MotDePasse:
      EditPassword->setFocus();
      break;
    case ParametrageWeb::Champ::Aucun:
      break;
  }
  GBParam->hide();
  // Also sets hauteurDessin, the height from which the first unfolding starts.
  DefinirHauteur(ParametrageWeb::HauteurRepliee());
}

void TFParametrageWeb::DefinirHauteur(int hauteur) {
  // Kept in design pixels, so repeated folding does not pile up rounding from the scale.
  hauteurDessin = hauteur;
  // Resized rather than fixed: the height changes while the dialog is shown.
  resize(echelle(LARGEUR_PARAMETRAGE_WEB), echelle(hauteur));
  // For a height of 202 the buttons go to 202 - 32 = 170; being 25 high, they leave 7 below them.
  BoutonOK->move(BoutonOK->x(), echelle(hauteur - 32));
  BoutonAnnuler->move(BoutonAnnuler->x(), echelle(hauteur - 32));
}

void TFParametrageWeb::BoutonParametresAvancesClick() {
  // Goes first, since the group's visibility and the button's caption below read the fold state it
  // leaves.
  DefinirHauteur(parametrage.BasculerParametresAvances(hauteurDessin));
  GBParam->setVisible(parametrage.parametresAvancesAffiches);
  // The group starts at 86 and the button at 91, inside its area; raising the button keeps it on
  // top.
  BoutonParametresAvances->raise();
  DefinirTextes();
}

void TFParametrageWeb::BoutonOKClick() {
  parametrage.client = TN_FICHIER::Std(EditClient);
  parametrage.login = TN_FICHIER::Std(EditLogin);
  parametrage.motDePasse = TN_FICHIER::Std(EditPassword);
  // A hidden field keeps its text, so the address is copied even when the group is folded.
  parametrage.site = TN_FICHIER::Std(EditSite);
  // Called once the four texts are in place, as it works on the fields of `parametrage`.
  parametrage.Accepter();
  accept();
}

bool AfficherParametrageWeb(QWidget* parent, WebModule* module) {
  TFParametrageWeb dialogue(parent, module);
  // Only BoutonOKClick accepts; Cancel, Escape and the close box all give false.
  return dialogue.exec() == QDialog::Accepted;
}

}  // namespace tn

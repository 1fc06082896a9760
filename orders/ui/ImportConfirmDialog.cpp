/*
 * Asks whether to import a block of orders and returns one of four answers.
 * DemanderConfirmationImport consults the installed responder first; failing that it builds the
 * dialog, fits it to the question, sets the default button and runs it. A pressed button stores
 * its answer in reponse_ before closing, and that member, not the code from exec, is what gets
 * returned. ConfirmationImportFenetre is the adapter through which the import reaches this dialog
 * and the plain message boxes.
 */
#include "orders/ui/ImportConfirmDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Client area and button row, in the design's pixels (platform/Controles.h).
constexpr int LARGEUR_IMPORT = 656;
constexpr int HAUTEUR_IMPORT = 122;
// The window ends 122 - 88 = 34 under this line, which holds a 25-pixel button and a margin of 9.
// DefinirMessage keeps that distance when the row moves.
constexpr int HAUT_BOUTONS_IMPORT = 88;
constexpr int LARGEUR_BOUTON = 75;
constexpr int HAUTEUR_BOUTON = 25;

// One slot serves both setters below, so the last one called wins.
std::function<ReponseImport(const std::string&, bool)>& RepondeurImport() {
  static std::function<ReponseImport(const std::string&, bool)> repondeur;
  return repondeur;
}

}  // namespace TN_FICHIER
}  // namespace

TFImportConfirmDialog::TFImportConfirmDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName("TFImportConfirmDialog");
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  Msg = Placer<QLabel>(this, "Msg", e(10), e(14));
  const auto bouton = [this, &e](const char* nom, int gauche) {
    return Placer<QPushButton>(this, nom, e(gauche), e(TN_FICHIER::HAUT_BOUTONS_IMPORT),
                               e(TN_FICHIER::LARGEUR_BOUTON), e(TN_FICHIER::HAUTEUR_BOUTON));
  };
  // The buttons stand 88 apart, 75 wide with a gap of 13; the last ends at 573 + 75 = 648, leaving
  // 8 to the window's edge.
  BoutonYes = bouton("BoutonYes", 309);
  BoutonSkip = bouton("BoutonSkip", 397);
  boutonCancel = bouton("boutonCancel", 485);
  BoutonYesAll = bouton("BoutonYesAll", 573);
  setModal(true);
  setFixedSize(e(TN_FICHIER::LARGEUR_IMPORT), e(TN_FICHIER::HAUTEUR_IMPORT));
  // Plain text, so that a question containing markup characters is shown literally instead of
  // being read as rich text.
  Msg->setTextFormat(Qt::PlainText);
  Msg->setWordWrap(true);
  BoutonYes->setDefault(true);
  BoutonYes->setFocus();

  connect(BoutonYes, &QPushButton::clicked, this, [this] { Repondre(ReponseImport::Oui); });
  connect(BoutonSkip, &QPushButton::clicked, this, [this] { Repondre(ReponseImport::Passer); });
  connect(boutonCancel, &QPushButton::clicked, this, [this] { Repondre(ReponseImport::Annuler); });
  connect(BoutonYesAll, &QPushButton::clicked, this, [this] { Repondre(ReponseImport::OuiPourTous); });

  DefinirTextes();
}

// Called from the constructor alone: the captions keep the language in force when the dialog was
// built.
void TFImportConfirmDialog::DefinirTextes() {
  // The member label `Msg` hides the catalogue's function here.
  setWindowTitle(Qt8(tn::Msg("ImportConfirm_Titre")));
  BoutonYes->setText(Qt8(tn::Msg("ImportConfirm_Oui")));
  BoutonSkip->setText(Qt8(tn::Msg("ImportConfirm_Passer")));
  boutonCancel->setText(Qt8(tn::Msg("ImportConfirm_Annuler")));
  BoutonYesAll->setText(Qt8(tn::Msg("ImportConfirm_OuiPourTous")));
}

// At scale 1 the label is 656 - 2 * 10 = 636 wide. A question 60 high needs 14 + 60 + 12 = 86, so
// the buttons stay at 88; one 90 high puts them at 116 and makes the window 150 high.
void TFImportConfirmDialog::DefinirMessage(const std::string& question) {
  Msg->setText(Qt8(question));
  // The question keeps the design's width and takes the lines it needs; the buttons stand under
  // its last paragraph and the window grows to hold them.
  const EchelleDessin& e = echelle;
  const int largeur = e(TN_FICHIER::LARGEUR_IMPORT) - 2 * Msg->x();
  Msg->resize(largeur, Msg->heightForWidth(largeur));
  const int hautBoutons = std::max(e(TN_FICHIER::HAUT_BOUTONS_IMPORT), Msg->y() + Msg->height() + e(12));
  for (QPushButton* bouton : {BoutonYes, BoutonSkip, boutonCancel, BoutonYesAll})
    bouton->move(bouton->x(), hautBoutons);
  setFixedSize(e(TN_FICHIER::LARGEUR_IMPORT),
               hautBoutons + e(TN_FICHIER::HAUTEUR_IMPORT - TN_FICHIER::HAUT_BOUTONS_IMPORT));
}

// Reverses the default and focus set by the constructor; what each button answers does not change.
void TFImportConfirmDialog::PasserParDefaut() {
  BoutonYes->setDefault(false);
  BoutonSkip->setDefault(true);
  BoutonSkip->setFocus();
}

// Closing by Escape or the title bar does not come through here, so reponse_ keeps its initial
// Annuler.
void TFImportConfirmDialog::Repondre(ReponseImport reponse) {
  reponse_ = reponse;
  if (reponse == ReponseImport::Annuler)
    reject();
  else
    accept();
}

ReponseImport DemanderConfirmationImport(QWidget* owner, const std::string& question, bool passerParDefaut,
                                         bool ouiPourTous) {
  // The responder is not told about `ouiPourTous`, so it can answer OuiPourTous even where the
  // dialog would hide that button.
  if (TN_FICHIER::RepondeurImport()) return TN_FICHIER::RepondeurImport()(question, passerParDefaut);
  const auto dialogue = std::make_unique<TFImportConfirmDialog>(owner);
  dialogue->DefinirMessage(question);
  if (passerParDefaut) dialogue->PasserParDefaut();
  dialogue->BoutonYesAll->setVisible(ouiPourTous);
  // Centred after DefinirMessage, which may have changed the window's height.
  CentrerSurEcran(dialogue.get());
  dialogue->exec();
  return dialogue->Reponse();
}

void DefinirRepondeurImport(std::function<ReponseImport(const std::string&)> repondeur) {
  // An empty function must be caught here: wrapped in the lambda below it would make the slot look
  // set, and calling it would throw std::bad_function_call.
  if (!repondeur) {
    TN_FICHIER::RepondeurImport() = {};
    return;
  }
  TN_FICHIER::RepondeurImport() = [repondeur = std::move(repondeur)](const std::string& question, bool) {
    return repondeur(question);
  };
}

// No wrapping is needed, so an empty function leaves the slot empty and the dialog comes back.
void DefinirRepondeurImportDefaut(std::function<ReponseImport(const std::string&, bool)> repondeur) {
  TN_FICHIER::RepondeurImport() = std::move(repondeur);
}

// Yes is the default here, Skip in ConfirmerRemplacement. Both offer "yes to all" according to the
// last AutresBlocsAVenir, or by default if it was never called.
ReponseImport ConfirmationImportFenetre::Confirmer(const std::string& question) {
  return DemanderConfirmationImport(owner_, question, false, autresBlocs_);
}

ReponseImport ConfirmationImportFenetre::ConfirmerRemplacement(const std::string& question) {
  return DemanderConfirmationImport(owner_, question, true, autresBlocs_);
}

// Goes through Dialogues() rather than this dialog, so the import responder does not intercept it.
// The same holds for SignalerBilan, which differs by its information icon.
void ConfirmationImportFenetre::SignalerEchec(const std::string& texte) {
  Dialogues().Message(texte, TitreEdition, Icone::Aucune);
}

void ConfirmationImportFenetre::SignalerBilan(const std::string& texte) {
  Dialogues().Message(texte, TitreEdition, Icone::Information);
}

}  // namespace tn

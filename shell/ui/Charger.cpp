#include "shell/ui/Charger.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <memory>
#include <vector>

#include "files/NomFichierBrut.h"
#include "files/SavedGameFormat.h"
#include "platform/Controles.h"
#include "platform/ImageJpeg.h"
#include "platform/PreparationFenetres.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/DialogueFichierBrut.h"
#include "shell/ui/WaitDialog.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_CHARGER = 540;
constexpr int HAUTEUR_CHARGER = 392;

std::unique_ptr<DialogueFichierBrut> NouveauDialogueCharger(QWidget* proprietaire,
                                                            const std::string& dossier) {
  auto dialogue = std::make_unique<DialogueFichierBrut>(proprietaire, Qt8(Msg("Charger_OpenDialogTitre")),
                                                        Qt8(dossier), Qt8(Msg("Charger_OpenDialogFilter")));
  // The dialog's own mode, any name, is kept: the controller's rule completes a name typed without
  // ".STN", and the loader names the true cause of a path that does not open (a link that loops, a
  // missing file), where a dialog for existing files only would answer that it is not found. The
  // dialog completes it as well, where only it can: a name it lists from bytes that are not UTF-8.
  dialogue->setDefaultSuffix(Qt8(std::string(stn::EXTENSION.substr(1))));
  return dialogue;
}

// The file dialog built ahead for an owner, and what it was built with: it serves only a request
// from the same owner, for the same folder, in the same language.
struct DialogueAvance {
  QPointer<DialogueFichierBrut> dialogue;
  std::string dossier;
  std::string titre;
  bool pret = false;
};

DialogueAvance& Avance() {
  static DialogueAvance avance;
  return avance;
}

// The dialog built ahead when it fits the request, else a new one: each dialog serves one request.
std::unique_ptr<DialogueFichierBrut> DialogueCharger(QWidget* proprietaire, const std::string& dossier) {
  DialogueAvance& avance = Avance();
  std::unique_ptr<DialogueFichierBrut> pret(avance.dialogue.data());
  avance.dialogue = nullptr;
  if (pret && pret->parentWidget() == proprietaire && avance.dossier == dossier &&
      avance.titre == Msg("Charger_OpenDialogTitre"))
    return pret;
  pret.reset();
  return NouveauDialogueCharger(proprietaire, dossier);
}

std::optional<std::string> DemanderFichierCharger(QWidget* proprietaire, const std::string& dossier) {
  const std::unique_ptr<DialogueFichierBrut> dialogue = DialogueCharger(proprietaire, dossier);
  if (dialogue->exec() != QDialog::Accepted) return std::nullopt;
  const std::vector<std::string> chemins = dialogue->CheminsChoisis();
  if (chemins.empty()) return std::nullopt;
  return chemins.front();
}

Chargement::Services AvecFenetre(QWidget* fenetre, Chargement::Services services) {
  if (!services.choisirFichier)
    services.choisirFichier = [fenetre](const std::string& dossier) {
      return DemanderFichierCharger(fenetre, dossier);
    };
  if (!services.etatPartieWeb)
    services.etatPartieWeb = [fenetre] {
      WebModule* module = ClientWeb();
      if (module == nullptr) return 0;  // no web games offered: the file opens as it is
      TFWaitDialog attente(fenetre);
      attente.show();
      attente.ProgressBar->setValue(20);
      attente.repaint();
      module->attenteDansDialogue = true;
      const int etat = module->getInfoEtatPartie(fenetre);
      module->attenteDansDialogue = false;
      attente.ProgressBar->setValue(100);
      return etat;
    };
  return services;
}

}  // namespace TN_FICHIER
}  // namespace

TFCharger::TFCharger(QWidget* proprietaire, Chargement::Services services)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      controleur_(TN_FICHIER::AvecFenetre(this, std::move(services))),
      traduction_([this] { FormShow(); }) {
  setObjectName(QStringLiteral("FCharger"));
  setModal(true);
  PoliceDialogue(this);
  const EchelleDessin e(this);
  setFixedSize(e(TN_FICHIER::LARGEUR_CHARGER), e(TN_FICHIER::HAUTEUR_CHARGER));
  FondBlanc(this);

  Image2 = Placer<QLabel>(this, "Image2", e(16), e(16), e(120), e(139));
  Image2->setScaledContents(true);
  Image2->setPixmap(QPixmap::fromImage(ImageJpegProgramme("About_Image")));

  QFont gras = font();
  gras.setBold(true);
  LabelQuelleAnneeReprendre1 =
      Placer<QLabel>(this, "LabelQuelleAnneeReprendre1", e(152), e(16), e(372), e(18));
  LabelQuelleAnneeReprendre2 =
      Placer<QLabel>(this, "LabelQuelleAnneeReprendre2", e(152), e(34), e(372), e(18));
  LabelQuelleAnneeReprendre3 =
      Placer<QLabel>(this, "LabelQuelleAnneeReprendre3", e(152), e(52), e(372), e(18));
  LabelQuelleAnneeReprendre1->setFont(gras);
  ListeAnnee = Placer<QListWidget>(this, "ListeAnnee", e(152), e(78), e(372), e(168));

  LabelPartieSelectionnee = Placer<QLabel>(this, "LabelPartieSelectionnee", e(16), e(258), e(508), e(18));
  EditNomFichier = Placer<QLineEdit>(this, "EditNomFichier", e(16), e(278), e(508), e(22));
  EditNomFichier->setReadOnly(true);
  EditNomFichier->setEnabled(false);

  LabelRemarque1 = Placer<QLabel>(this, "LabelRemarque1", e(16), e(310), e(508), e(16));
  LabelRemarque2 = Placer<QLabel>(this, "LabelRemarque2", e(16), e(326), e(508), e(16));
  LabelRemarque3 = Placer<QLabel>(this, "LabelRemarque3", e(16), e(342), e(508), e(16));
  for (QLabel* l : {LabelRemarque1, LabelRemarque2, LabelRemarque3})
    l->setStyleSheet(QStringLiteral("color: #44556b;"));

  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(340), e(360), e(88), e(26));
  BoutonAnnuler->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(436), e(360), e(88), e(26));
  BoutonOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BoutonOK->setDefault(true);

  connect(BoutonOK, &QPushButton::clicked, this, &TFCharger::ListeAnneeClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &TFCharger::RetourClick);
  connect(ListeAnnee, &QListWidget::itemDoubleClicked, this, &TFCharger::ListeAnneeClick);

  FormShow();
}

void TFCharger::FormShow() {
  setWindowTitle(Qt8(Msg("Charger_Titre")));
  LabelQuelleAnneeReprendre1->setText(Qt8(Msg("Charger_QuelleAnneeReprendre1")));
  LabelQuelleAnneeReprendre2->setText(Qt8(Msg("Charger_QuelleAnneeReprendre2")));
  LabelQuelleAnneeReprendre3->setText(Qt8(Msg("Charger_QuelleAnneeReprendre3")));
  // The list is named by the question over it, its three lines one sentence.
  ListeAnnee->setAccessibleName(QStringList{LabelQuelleAnneeReprendre1->text(),
                                            LabelQuelleAnneeReprendre2->text(),
                                            LabelQuelleAnneeReprendre3->text()}
                                    .join(QLatin1Char(' '))
                                    .simplified());
  LabelPartieSelectionnee->setText(Qt8(Msg("Charger_PartieSelectionnee")));
  LabelRemarque1->setText(Qt8(Msg("Charger_Remarque1")));
  LabelRemarque2->setText(Qt8(Msg("Charger_Remarque2")));
  LabelRemarque3->setText(Qt8(Msg("Charger_Remarque3")));
  BoutonAnnuler->setText(Qt8(Msg("Charger_Annuler")));
  BoutonOK->setText(Qt8(Msg("Charger_OK")));
  RemplirListe();
}

void TFCharger::RemplirListe() {
  const int choisie = ListeAnnee->currentRow();
  ListeAnnee->clear();
  for (const LigneAnnee& ligne : controleur_.liste.lignes)
    ListeAnnee->addItem(Qt8(controleur_.TexteLigne(ligne)));
  if (choisie >= 0 && choisie < ListeAnnee->count()) ListeAnnee->setCurrentRow(choisie);
}

void TFCharger::OuvrirPartie() {
  controleur_.OuvrirPartie();
  if (controleur_.annulee != 0) return;
  EditNomFichier->setText(Qt8(NomLisible(controleur_.nom)));
  RemplirListe();
}

bool TFCharger::ChargerAnnee(int annee) {
  if (!controleur_.ChargerAnnee(annee)) return false;
  if (isVisible()) accept();
  return true;
}

void TFCharger::ListeAnneeClick() {
  const int ligne = ListeAnnee->currentRow();
  if (ligne < 0 || ligne >= static_cast<int>(controleur_.liste.lignes.size())) return;
  ChargerAnnee(controleur_.liste.lignes[static_cast<std::size_t>(ligne)].annee);
}

void TFCharger::RetourClick() {
  reject();
}

void TFCharger::reject() {
  // Cancel, Escape and the close box alike.
  controleur_.Abandonner();
  QDialog::reject();
}

void TFCharger::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

bool TFCharger::Executer() {
  OuvrirPartie();
  if (annulee() != 0) return false;
  CentrerSurEcran(this);
  return exec() == QDialog::Accepted;
}

Tranche PreparerDialogueCharger(QWidget* proprietaire) {
  QPointer<QWidget> garde(proprietaire);
  return EnTranches([garde] {
    const auto construire = [garde] {
      // Not once a window over it has been opened meanwhile (the resume's own dialog among them).
      if (!garde || QApplication::activeModalWidget() != garde) return;
      TN_FICHIER::DialogueAvance& avance = TN_FICHIER::Avance();
      delete avance.dialogue.data();
      avance.dossier = Chargement::DossierInitial();
      avance.titre = Msg("Charger_OpenDialogTitre");
      avance.dialogue = TN_FICHIER::NouveauDialogueCharger(garde, avance.dossier).release();
      avance.pret = false;
    };
    // Drawn once off screen, never shown: its first paint on the screen then finds the style's
    // pictures and the letters made.
    const auto dessiner = [] {
      TN_FICHIER::DialogueAvance& avance = TN_FICHIER::Avance();
      if (avance.dialogue) (void)avance.dialogue->grab();
      avance.pret = !avance.dialogue.isNull();
    };
    return std::vector<std::function<void()>>{construire, dessiner};
  });
}

bool DialogueChargerPrepare() {
  return TN_FICHIER::Avance().pret && !TN_FICHIER::Avance().dialogue.isNull();
}

bool ReprendrePartie(QWidget* proprietaire, const Chargement::Services& services) {
  // The list of years is never shown here: the controller alone, whose file dialog then opens
  // without waiting for a window (its picture, its icons) that nobody would see.
  Chargement chargement(TN_FICHIER::AvecFenetre(proprietaire, services));
  chargement.OuvrirPartie();
  if (chargement.annulee != 0) return false;
  // A web game opens on this year too when its server's turn cannot be read.
  if (!chargement.ChargerAnnee(chargement.derniereAnneeProposee)) {
    chargement.Abandonner();
    return false;
  }
  return true;
}

}  // namespace tn

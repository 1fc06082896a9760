#include "setup/ui/NouvPartie.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/ImageJpeg.h"
#include "platform/TexteGris.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "setup/InitialiserPartie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Client area, and the description's two heights: a scenario's text, or the import's instruction
// above the panel of another game.
constexpr int LARGEUR_NOUVELLE_PARTIE = 676;
constexpr int HAUTEUR_NOUVELLE_PARTIE = 426;
constexpr int HAUT_DESCRIPTION = 170;
constexpr int HAUTEUR_DESCRIPTION_SCENARIO = 160;
constexpr int HAUTEUR_DESCRIPTION_IMPORT = 45;

// A folder of the folder list: its path in the item's data.
constexpr int ROLE_CHEMIN = Qt::UserRole;

NouvellePartie::DemandeFichier& DemandeDeTest() {
  static NouvellePartie::DemandeFichier demande;
  return demande;
}

std::string Utf8(const QString& texte) {
  return texte.toStdString();
}

// The file dialog of a new game. Replacing an existing file is asked by the new game itself, with
// its own rule for web games.
std::unique_ptr<QFileDialog> NouveauDialogueNouvellePartie(QWidget* proprietaire,
                                                           const std::string& dossier) {
  auto dialogue = std::make_unique<QFileDialog>(proprietaire, Qt8(Msg("NouvellePartie_SaveDialogTitle")),
                                                Qt8(dossier), Qt8(Msg("NouvellePartie_SaveDialogFilter")));
  dialogue->setAcceptMode(QFileDialog::AcceptSave);
  dialogue->setFileMode(QFileDialog::AnyFile);
  dialogue->setOption(QFileDialog::DontConfirmOverwrite);
  TaillerDialogueFichier(*dialogue);
  return dialogue;
}

// The file dialog built ahead from a window, and what it was built with: it serves only a new game
// asked from a dialog of that window, for the same folder, in the same language.
struct DialogueNouvellePartieAvance {
  QPointer<QFileDialog> dialogue;
  std::string dossier;
  std::string titre;
  bool pret = false;
};

DialogueNouvellePartieAvance& AvanceNouvellePartie() {
  static DialogueNouvellePartieAvance avance;
  return avance;
}

// The dialog built ahead when it fits the request, handed to the new game's dialog as its own;
// else a new one: each dialog serves one request.
std::unique_ptr<QFileDialog> DialogueNouvellePartie(QWidget* proprietaire, const std::string& dossier) {
  DialogueNouvellePartieAvance& avance = AvanceNouvellePartie();
  std::unique_ptr<QFileDialog> pret(avance.dialogue.data());
  avance.dialogue = nullptr;
  avance.pret = false;
  if (pret && proprietaire != nullptr && pret->parentWidget() == proprietaire->parentWidget() &&
      avance.dossier == dossier && avance.titre == Msg("NouvellePartie_SaveDialogTitle")) {
    pret->setParent(proprietaire, pret->windowFlags());
    return pret;
  }
  pret.reset();
  return NouveauDialogueNouvellePartie(proprietaire, dossier);
}

std::optional<std::string> DemanderFichierNouvellePartie(QWidget* proprietaire, const std::string& dossier,
                                                         const std::string& propose) {
  const std::unique_ptr<QFileDialog> dialogue = DialogueNouvellePartie(proprietaire, dossier);
  dialogue->selectFile(Qt8(propose));
  if (dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty()) return std::nullopt;
  return Utf8(dialogue->selectedFiles().constFirst());
}

}  // namespace TN_FICHIER
}  // namespace

TFNouvPartie::TFNouvPartie(QWidget* proprietaire, ServicesCreation services)
    : TFNouvPartie(proprietaire, std::move(services), false) {}

TFNouvPartie::TFNouvPartie(QWidget* proprietaire, ServicesCreation services, bool differee)
    : QDialog(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      controleur_(std::make_unique<NouvellePartie>(services.dialogues != nullptr ? *services.dialogues
                                                                                 : Dialogues())),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("FNouvPartie"));
  setModal(true);
  PoliceDialogue(this);
  // The design's lengths grow with the font, so that a large font (the desktop's large text) gets
  // a window as much larger, every caption whole in it.
  const EchelleDessin e(this);
  setFixedSize(e(TN_FICHIER::LARGEUR_NOUVELLE_PARTIE), e(TN_FICHIER::HAUTEUR_NOUVELLE_PARTIE));
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
  setAutoFillBackground(true);
  if (!differee) ConstruireControles();
}

void TFNouvPartie::ConstruireControles() {
  if (LabelNomDeLaPartie != nullptr) return;
  const EchelleDessin e(this);
  LabelNomDeLaPartie = Placer<QLabel>(this, "LabelNomDeLaPartie", e(16), e(14), e(420), e(18));
  EditNomFichier = Placer<QLineEdit>(this, "EditNomFichier", e(16), e(34), e(524), e(22));
  EditNomFichier->setReadOnly(true);
  EditNomFichier->setEnabled(false);
  // The path is read, never typed: the desktop's disabled grey would leave it too pale to read.
  PaletteValeurFermee(EditNomFichier);

  LabelNombreEntreprise = Placer<QLabel>(this, "LabelNombreEntreprise", e(16), e(66), e(160), e(18));
  BoxNbEntreprise = Placer<QComboBox>(this, "BoxNbEntreprise", e(16), e(86), e(72), e(22));
  for (int n = 2; n <= NB_ENTREPRISES_MAX; ++n) BoxNbEntreprise->addItem(QString::number(n));

  LabelWeb = Placer<QLabel>(this, "LabelWeb", e(190), e(66), e(150), e(18));
  ComboBoxWeb = Placer<QComboBox>(this, "ComboBoxWeb", e(190), e(86), e(90), e(22));
  LabelAttentionWeb = Placer<QLabel>(this, "LabelAttentionWeb", e(292), e(80), e(248), e(34));
  LabelAttentionWeb->setWordWrap(true);
  QFont gras = font();
  gras.setBold(true);
  LabelAttentionWeb->setFont(gras);

  LabelScenario = Placer<QLabel>(this, "LabelScenario", e(16), e(118), e(420), e(18));
  CBScenario = Placer<QComboBox>(this, "CBScenario", e(16), e(138), e(524), e(22));
  CBScenarioFileName = Placer<QComboBox>(this, "CBScenarioFileName", e(16), e(138), e(524), e(22));
  CBScenarioFileName->setVisible(false);
  LabelNomDeLaPartie->setBuddy(EditNomFichier);
  LabelNombreEntreprise->setBuddy(BoxNbEntreprise);
  LabelWeb->setBuddy(ComboBoxWeb);
  LabelScenario->setBuddy(CBScenario);

  description = Placer<QPlainTextEdit>(this, "description", e(16), e(TN_FICHIER::HAUT_DESCRIPTION), e(644),
                                       e(TN_FICHIER::HAUTEUR_DESCRIPTION_SCENARIO));
  description->setReadOnly(true);
  description->setFocusPolicy(Qt::NoFocus);
  description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  PanelCharger = Placer<QWidget>(this, "PanelCharger", e(16), e(221), e(644), e(157));
  DriveComboBox = Placer<QComboBox>(PanelCharger, "DriveComboBox", 0, 0, e(268), e(22));
  DirectoryListBox = Placer<QTreeWidget>(PanelCharger, "DirectoryListBox", 0, e(27), e(268), e(130));
  DirectoryListBox->setHeaderHidden(true);
  DirectoryListBox->setRootIsDecorated(false);
  DirectoryListBox->setItemsExpandable(false);
  DirectoryListBox->setIndentation(10);
  // The path is always shown whole: nothing here folds.
  DirectoryListBox->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
  FileListBox = Placer<QListWidget>(PanelCharger, "FileListBox", e(278), 0, e(226), e(157));
  LabelNombreAnneeHistorique =
      Placer<QLabel>(PanelCharger, "LabelNombreAnneeHistorique", e(516), 0, e(128), e(34));
  LabelNombreAnneeHistorique->setWordWrap(true);
  LabelNombreAnneeHistorique->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  BoxNbAnneesHisto = Placer<QComboBox>(PanelCharger, "BoxNbAnneesHisto", e(516), e(38), e(60), e(22));
  for (int h = 0; h <= ANNEES_HISTORIQUE_MAX; ++h) BoxNbAnneesHisto->addItem(QString::number(h));
  LabelNombreAnneeHistorique->setBuddy(BoxNbAnneesHisto);
  PanelCharger->setVisible(false);

  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(476), e(388), e(88), e(28));
  BoutonAnnuler->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(572), e(388), e(88), e(28));
  BoutonOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BoutonOK->setDefault(true);
  BoutonOK->setAutoDefault(true);

  Image = Placer<QLabel>(this, "Image", e(560), e(10), e(100), e(116));
  Image->setScaledContents(true);
  // Its picture is decoded as the window first shows (showEvent): a window made before its file
  // dialog is never shown when that dialog is cancelled.

  // Only the animator's own choices count: filling the lists does not.
  connect(BoxNbEntreprise, &QComboBox::activated, this, &TFNouvPartie::BoxNbEntrepriseChange);
  connect(ComboBoxWeb, &QComboBox::activated, this, &TFNouvPartie::ComboBoxWebChange);
  connect(CBScenario, &QComboBox::activated, this, &TFNouvPartie::CBScenarioChange);
  connect(FileListBox, &QListWidget::itemSelectionChanged, this, &TFNouvPartie::FileListBoxChange);
  connect(DirectoryListBox, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* element, int) { DirectoryListBoxActivated(element); });
  connect(DriveComboBox, &QComboBox::activated, this,
          [this](int index) { OuvrirDossier(TN_FICHIER::Utf8(DriveComboBox->itemData(index).toString())); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, &TFNouvPartie::BouttonRetourClick);
  connect(BoutonOK, &QPushButton::clicked, this, &TFNouvPartie::BouttonSuiteClick);

  DefinirTextes();
  RemplirLecteurs();
  OuvrirDossier(DossierParties());
}

TFNouvPartie::~TFNouvPartie() = default;

void TFNouvPartie::DefinirTextes() {
  setWindowTitle(Qt8(Msg("NouvellePartie_Titre")));
  LabelNomDeLaPartie->setText(Qt8(Msg("NouvellePartie_NomDeLaPartie")));
  LabelNombreEntreprise->setText(Qt8(Msg("NouvellePartie_NombreEntreprise")));
  BoutonAnnuler->setText(Qt8(Msg("NouvellePartie_Annuler")));
  BoutonOK->setText(Qt8(Msg("NouvellePartie_OK")));
  LabelScenario->setText(Qt8(Msg("NouvellePartie_ChoixScenario")));
  LabelNombreAnneeHistorique->setText(Qt8(Msg("NouvellePartie_NombreAnneeHisto")));
  LabelWeb->setText(Qt8(Msg("NouvellePartie_PartieWeb")));
  LabelAttentionWeb->setText(Qt8(Msg("NouvellePartie_AttentionWeb")));
  // A list is read by what it chooses, as its label says, then by its value.
  const std::pair<QWidget*, const char*> nommes[] = {
      {EditNomFichier, "NouvellePartie_NomDeLaPartie"},
      {BoxNbEntreprise, "NouvellePartie_NombreEntreprise"},
      {ComboBoxWeb, "NouvellePartie_PartieWeb"},
      {CBScenario, "NouvellePartie_ChoixScenario"},
      {BoxNbAnneesHisto, "NouvellePartie_NombreAnneeHisto"},
  };
  for (const auto& [controle, cle] : nommes)
    controle->setAccessibleName(Qt8(LibelleSansDeuxPoints(Msg(cle))));
  const int web = ComboBoxWeb->currentIndex();
  ComboBoxWeb->clear();
  ComboBoxWeb->addItem(Qt8(Msg("NouvellePartie_PartieWebNon")));
  ComboBoxWeb->addItem(Qt8(Msg("NouvellePartie_PartieWebOui")));
  ComboBoxWeb->setCurrentIndex(web < 0 ? 0 : web);
  // The instruction for another game is a text of the language too.
  if (controleur_->AutrePartieChoisie()) {
    controleur_->ChoisirEntree(controleur_->EntreeChoisie());
    Rafraichir();
  }
}

void TFNouvPartie::showEvent(QShowEvent* evenement) {
  if (Image->pixmap().isNull()) Image->setPixmap(QPixmap::fromImage(ImageJpegProgramme("About_Image")));
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFNouvPartie::FormShow() {
  DefinirTextes();
  ComboBoxWeb->setCurrentIndex(0);
  controleur_->ChoisirWeb(false);
  description->setVisible(true);
  BoxNbEntrepriseChange();
  // A web game needs the web service's creation; without it only local games are offered.
  const bool web = ModuleWeb != 0 && static_cast<bool>(services_.creationWeb);
  LabelWeb->setVisible(web);
  ComboBoxWeb->setVisible(web);
  LabelAttentionWeb->setVisible(false);
}

NouvellePartie::Preparation TFNouvPartie::Executer(const DateJour& aujourdhui) {
  Annule = 0;
  const NouvellePartie::DemandeFichier demande =
      TN_FICHIER::DemandeDeTest()
          ? TN_FICHIER::DemandeDeTest()
          : [this](const std::string& dossier, const std::string& propose) {
              return TN_FICHIER::DemanderFichierNouvellePartie(this, dossier, propose);
            };
  const NouvellePartie::Preparation preparation = controleur_->Executer(demande, aujourdhui);
  switch (preparation) {
    case NouvellePartie::Preparation::Annulee:
      Annule = 1;
      break;
    case NouvellePartie::Preparation::Refusee:
      setResult(QDialog::Rejected);
      break;
    case NouvellePartie::Preparation::Prete:
      ConstruireControles();
      EditNomFichier->setText(Qt8(controleur_->NomPartie()));
      // The files stay with the controller: listed, even in a hidden list, a screen reader would
      // read them for the scenarios' names.
      CBScenario->clear();
      for (const EntreeScenario& entree : controleur_->Entrees()) CBScenario->addItem(Qt8(entree.nom));
      CBScenario->setCurrentIndex(controleur_->EntreeChoisie());
      Rafraichir();
      break;
  }
  return preparation;
}

void TFNouvPartie::Rafraichir() {
  const bool autre = controleur_->AutrePartieChoisie();
  description->setPlainText(Qt8(controleur_->Description()));
  const EchelleDessin e(this);
  description->setGeometry(
      e(16), e(TN_FICHIER::HAUT_DESCRIPTION), e(644),
      e(autre ? TN_FICHIER::HAUTEUR_DESCRIPTION_IMPORT : TN_FICHIER::HAUTEUR_DESCRIPTION_SCENARIO));
  description->moveCursor(QTextCursor::Start);
  description->ensureCursorVisible();
  PanelCharger->setVisible(autre);
  LabelNombreEntreprise->setVisible(controleur_->NombreEntreprisesVisible());
  BoxNbEntreprise->setVisible(controleur_->NombreEntreprisesVisible());
  BoutonOK->setEnabled(controleur_->OKActif());
}

void TFNouvPartie::BoxNbEntrepriseChange() {
  controleur_->ChoisirNombreEntreprises(TN_FICHIER::Utf8(BoxNbEntreprise->currentText()));
}

void TFNouvPartie::ComboBoxWebChange() {
  const bool web = ComboBoxWeb->currentIndex() == 1;
  controleur_->ChoisirWeb(web);
  LabelAttentionWeb->setVisible(web);
}

void TFNouvPartie::CBScenarioChange() {
  controleur_->ChoisirEntree(CBScenario->currentIndex());
  Rafraichir();
}

void TFNouvPartie::FileListBoxChange() {
  const QListWidgetItem* choisi = FileListBox->currentItem();
  if (choisi == nullptr || !choisi->isSelected()) return;
  controleur_->ChoisirAutrePartie(dossier_ + TN_FICHIER::Utf8(choisi->text()));
  Rafraichir();
}

void TFNouvPartie::BouttonRetourClick() {
  controleur_->Annuler();
  QDialog::reject();
}

void TFNouvPartie::reject() {
  BouttonRetourClick();
}

void TFNouvPartie::BouttonSuiteClick() {
  controleur_->ChoisirNombreEntreprises(TN_FICHIER::Utf8(BoxNbEntreprise->currentText()));
  controleur_->ChoisirAnneesHistorique(TN_FICHIER::Utf8(BoxNbAnneesHisto->currentText()));
  if (!controleur_->Creer(services_)) {
    // Another game may have been refused after its firm count was shown.
    BoxNbEntreprise->setCurrentText(QString::number(NombreEntreprises));
    return;
  }
  accept();
}

void TFNouvPartie::RemplirLecteurs() {
  DriveComboBox->clear();
  const auto ajouter = [this](const QString& chemin, const QString& nom) {
    if (DriveComboBox->findData(chemin) < 0) DriveComboBox->addItem(nom, chemin);
  };
  // The games folder first, named from the home folder as the animator knows it.
  QString parties = QDir::toNativeSeparators(Qt8(DossierParties()));
  const QString maison = QDir::toNativeSeparators(QDir::homePath());
  if (parties.startsWith(maison + QDir::separator()))
    parties = QStringLiteral("~") + parties.mid(maison.size());
  ajouter(Qt8(DossierParties()), parties);
  ajouter(QDir::rootPath(), QDir::rootPath());
  // Removable and mounted disks, as the animator brings games on them.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString racine = volume.rootPath();
    if (!volume.isValid() || !volume.isReady()) continue;
    if (racine.startsWith(QStringLiteral("/media/")) || racine.startsWith(QStringLiteral("/mnt/")) ||
        racine.startsWith(QStringLiteral("/run/media/")))
      ajouter(racine + QLatin1Char('/'), volume.displayName());
  }
}

void TFNouvPartie::OuvrirDossier(const std::string& dossier) {
  std::string chemin = dossier;
  if (chemin.empty() || chemin.back() != '/') chemin += '/';
  dossier_ = chemin;

  // The folder's path from the root, each level inside the one before, then its sub-folders.
  DirectoryListBox->clear();
  const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon ferme = style()->standardIcon(QStyle::SP_DirIcon);
  std::filesystem::path courant = CheminUtf8(chemin).lexically_normal();
  if (!courant.has_filename() && courant != courant.root_path()) courant = courant.parent_path();
  std::filesystem::path cumul;
  QTreeWidgetItem* parent = nullptr;
  for (const auto& partie : courant) {
    cumul /= partie;
    const QString nom = QString::fromStdString(partie.string());
    if (nom.isEmpty()) continue;
    auto* element = parent == nullptr ? new QTreeWidgetItem(DirectoryListBox) : new QTreeWidgetItem(parent);
    element->setIcon(0, ouvert);
    element->setText(0, nom);
    element->setData(0, TN_FICHIER::ROLE_CHEMIN, QString::fromStdString(cumul.string()));
    element->setExpanded(true);
    parent = element;
  }
  for (const std::string& sous : ListerSousDossiers(chemin)) {
    auto* element = parent == nullptr ? new QTreeWidgetItem(DirectoryListBox) : new QTreeWidgetItem(parent);
    element->setIcon(0, ferme);
    element->setText(0, Qt8(sous));
    element->setData(0, TN_FICHIER::ROLE_CHEMIN, Qt8(chemin + sous));
  }
  if (parent != nullptr) DirectoryListBox->setCurrentItem(parent);
  DirectoryListBox->setToolTip(Qt8(chemin));

  FileListBox->clear();
  for (const std::string& partie : ListerParties(chemin)) FileListBox->addItem(Qt8(partie));
  controleur_->ChoisirAutrePartie({});
  Rafraichir();
}

void TFNouvPartie::DirectoryListBoxActivated(QTreeWidgetItem* element) {
  if (element != nullptr)
    OuvrirDossier(TN_FICHIER::Utf8(element->data(0, TN_FICHIER::ROLE_CHEMIN).toString()));
}

bool AfficherNouvellePartie(QWidget* parent, const ServicesCreation& services) {
  // Its controls are made once a file is chosen: a cancelled file dialog shows no window.
  TFNouvPartie dialogue(parent, services, true);
  if (dialogue.Executer() != NouvellePartie::Preparation::Prete || dialogue.Annule == 1) return false;
  CentrerSurEcran(&dialogue);
  return dialogue.exec() == QDialog::Accepted && NouvellePartieCreee != 0;
}

Tranche PreparerDialogueNouvellePartie(QWidget* proprietaire) {
  QPointer<QWidget> garde(proprietaire);
  return EnTranches([garde] {
    const auto construire = [garde] {
      // Not once a window over it has been opened meanwhile (the new game's own dialog among
      // them), nor on a folder the new game will have to make first.
      if (!garde || QApplication::activeModalWidget() != garde) return;
      const std::string dossier = DossierParties();
      std::error_code erreur;
      if (!std::filesystem::is_directory(CheminUtf8(dossier), erreur)) return;
      TN_FICHIER::DialogueNouvellePartieAvance& avance = TN_FICHIER::AvanceNouvellePartie();
      delete avance.dialogue.data();
      avance.dossier = dossier;
      avance.titre = Msg("NouvellePartie_SaveDialogTitle");
      avance.dialogue = TN_FICHIER::NouveauDialogueNouvellePartie(garde, dossier).release();
      avance.pret = false;
    };
    // Drawn once off screen, never shown: its first paint on the screen then finds the style's
    // pictures and the letters made.
    const auto dessiner = [] {
      TN_FICHIER::DialogueNouvellePartieAvance& avance = TN_FICHIER::AvanceNouvellePartie();
      if (avance.dialogue) (void)avance.dialogue->grab();
      avance.pret = !avance.dialogue.isNull();
    };
    return std::vector<std::function<void()>>{construire, dessiner};
  });
}

bool DialogueNouvellePartiePrepare() {
  return TN_FICHIER::AvanceNouvellePartie().pret && !TN_FICHIER::AvanceNouvellePartie().dialogue.isNull();
}

void DefinirDemandeFichierNouvellePartie(NouvellePartie::DemandeFichier demande) {
  TN_FICHIER::DemandeDeTest() = std::move(demande);
}

}  // namespace tn

#include "shell/ui/MenuPrinc.h"

#include "services/PartieOuverteAilleurs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/ImpressionOrdre.h"
#include "orders/ui/Ordre.h"
#include "platform/AccessibiliteAnnonce.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/ImageJpeg.h"
#include "platform/Imprimante.h"
#include "platform/VerrouFichier.h"
#include "reports/ImpressionRapport.h"
#include "reports/ui/Etudes.h"
#include "reports/ui/Rapports.h"
#include "services/EcriturePartie.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Langue.h"
#include "services/ui/ParametreMonnaie.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/ParametrageJoueur.h"
#include "setup/ui/ParametrageWeb.h"
#include "setup/ui/Parametre.h"
#include "shell/Demarrage.h"
#include "shell/EchangesWeb.h"
#include "shell/ProgressPanel.h"
#include "shell/ui/About.h"
#include "shell/ui/Charger.h"
#include "shell/ui/ProgressPanel.h"
#include "shell/ui/SauveNomDifferent.h"
#include "shell/ui/Titre.h"
#include "shell/ui/WaitDialog.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "views/ui/Nuage.h"
#include "views/ui/Synthese.h"
#include "web/CommandesWeb.h"
#include "web/PagesSite.h"
#include "web/WebModule.h"
#include "web/ui/TestWeb.h"
#include "web/ui/WebNouvellePartieInfo.h"
#include "web/ui/WebOrdre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The look of the command buttons: raised tiles that light up under the mouse and fade when off.
constexpr const char* kStyleBoutons = R"(
QToolButton {
  border: 1px solid #9fb0c4; border-radius: 5px; padding: 2px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e2e9f2);
  color: #1c2b3d;
}
QToolButton:hover {
  border-color: #3d7fd6;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7fbff, stop:1 #d6e6fa);
}
QToolButton:pressed { background: #c3d8f3; }
QToolButton:focus { border: 2px solid #1f5fbf; padding: 1px; }
QToolButton:disabled { color: #a0a6ad; border-color: #d3d8de; background: #f4f6f8; }
QFrame#CadreBoutons {
  border: 1px solid #b9c6d4; border-radius: 6px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef3f8);
}
QFrame#PanelOrdres, QFrame#PanelSauvegarde, QFrame#PanelRougeAnneeSuivante {
  background: #d81b1b; border: none; border-radius: 6px;
}
)";

QIcon IconeProgramme(const char* nom) {
  return QIcon(QPixmap::fromImage(ImageProgramme(nom)));
}

QToolButton* Bouton(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur,
                    const char* icone, int tailleIcone) {
  QToolButton* b = Placer<QToolButton>(parent, nom, gauche, haut, largeur, hauteur);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setIcon(IconeProgramme(icone));
  b->setIconSize(QSize(tailleIcone, tailleIcone));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLabel* ImageFixe(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur,
                  const char* image) {
  QLabel* l = Placer<QLabel>(parent, nom, gauche, haut, largeur, hauteur);
  l->setPixmap(QPixmap::fromImage(ImageProgramme(image)));
  l->setScaledContents(true);
  return l;
}

// The style a command was designed with, kept before a large font changes it.
constexpr const char* kStyleDessine = "tnStyleDessine";

// A command's label whole in the font the window has: on one line where it fits, else on two lines
// broken at the blank nearest its middle, and without its picture where the picture and two lines
// would not fit the button. At the designed font every label fits on one line.
void LibelleEntier(QToolButton* bouton, const QString& texte) {
  if (!bouton->property(kStyleDessine).isValid())
    bouton->setProperty(kStyleDessine, static_cast<int>(bouton->toolButtonStyle()));
  const auto style = static_cast<Qt::ToolButtonStyle>(bouton->property(kStyleDessine).toInt());
  // The style elides a line wider than the button's room for text; the picture and the lines must
  // fit its height.
  const auto tient = [bouton] {
    const QFontMetrics mesure = bouton->fontMetrics();
    const QStringList lignes = bouton->text().split(QLatin1Char('\n'));
    int large = 0;
    for (const QString& ligne : lignes) large = std::max(large, mesure.horizontalAdvance(ligne));
    QStyleOptionToolButton option;
    option.initFrom(bouton);
    option.toolButtonStyle = bouton->toolButtonStyle();
    const QSize besoin =
        bouton->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(large, 0), bouton);
    const bool image = bouton->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    const int haut =
        (image ? bouton->iconSize().height() : 0) + static_cast<int>(lignes.size()) * mesure.height();
    return besoin.width() <= bouton->width() && haut + 4 <= bouton->height();
  };
  bouton->setToolButtonStyle(style);
  bouton->setText(texte);
  // Read on one line, however it is shown.
  bouton->setAccessibleName(QString());
  if (tient()) return;
  bouton->setAccessibleName(QString(texte).remove(QLatin1Char('&')));
  int coupure = -1;
  for (int i = 0; i < texte.size(); ++i)
    if (texte[i] == QLatin1Char(' ') &&
        (coupure < 0 || std::abs(i - texte.size() / 2) < std::abs(coupure - texte.size() / 2)))
      coupure = i;
  if (coupure >= 0) {
    QString deuxLignes = texte;
    deuxLignes[coupure] = QLatin1Char('\n');
    bouton->setText(deuxLignes);
    if (tient()) return;
  }
  bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// The year's picture, 3:2, whose foot lies at BAS_IMAGE_FACE once the window shows: the titles sit
// beside it, the progress strip and the commands under it. On a low screen the picture may lose up
// to GAIN_MAX_FACE of its height, and the titles still end above its foot.
constexpr int LARGEUR_IMAGE_FACE = 360;
constexpr int BAS_IMAGE_FACE = 242;
constexpr int GAIN_MAX_FACE = 110;

// Lower still (a 768-pixel laptop at 150 %), the commands lie in two rows under the progress
// strip: the year's steps with the reports, then the other views, « Quitter » at the rows' right.
// The picture, beside the titles, takes the height left, never less than the titles need.
constexpr int HAUTEUR_TITRES_FACE = 119;    // from the top of the main title to the game's name
constexpr int HAUT_TITRES_FACE = 65;        // the main title's top in the designed face
constexpr int LARGEUR_BOUTON_RANGEE = 120;  // five buttons and their red frames in 648 pixels
constexpr int PAS_BOUTON_RANGEE = LARGEUR_BOUTON_RANGEE + 8;
// Between the rows, room for the red frame round a step's button.
constexpr int ECART_RANGEES = 12;
constexpr int HAUTEUR_CADRE_RANGEES = 9 + 75 + ECART_RANGEES + 50 + 9;
// The face around the picture: its top, the strip under it (80 pixels, whose last line the frame
// of commands shares), the frame and a margin at the foot.
constexpr int FACE_HORS_IMAGE_RANGEES = 2 + 2 + 79 + HAUTEUR_CADRE_RANGEES + 8;

QFrame* CadreRouge(QWidget* parent, const char* nom, int gauche, int haut) {
  return Placer<QFrame>(parent, nom, gauche, haut, 133, 89);
}

// The wait dialog of a multi-step web exchange, shown without waiting for as long as the exchange
// runs; the web module's panels sit compact at its top meanwhile.
class AttenteDialogue {
 public:
  explicit AttenteDialogue(QWidget* proprietaire) : dialogue(new TFWaitDialog(proprietaire)) {
    dialogue->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogue->show();
    dialogue->repaint();
  }
  ~AttenteDialogue() { delete dialogue; }
  AttenteDialogue(const AttenteDialogue&) = delete;
  AttenteDialogue& operator=(const AttenteDialogue&) = delete;

  QWidget* Fenetre() const { return dialogue; }
  void Avancer(int position, int maximum = 100) {
    dialogue->ProgressBar->setRange(0, maximum);
    dialogue->ProgressBar->setValue(position);
    dialogue->ProgressBar->repaint();
  }

 private:
  TFWaitDialog* dialogue;
};

}  // namespace TN_FICHIER
}  // namespace

TFMenuPrinc::TFMenuPrinc(QWidget* parent)
    : QMainWindow(parent), traduction([this] { AppliquerChangementLangue(); }) {
  setObjectName(QStringLiteral("FMenuPrinc"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  PoliceDialogue(this);
  // The order form's letters, in this font and in its bold (which this window does not use): the
  // bold's face loaded from its file and each glyph drawn, which the form's first opening, clicked
  // as soon as this window shows, would wait for. Drawn once a run, here unless the title screen
  // has drawn them from its idle time; Qt keeps them for the form.
  PreparerLettresFeuilleOrdre(font());
  setWindowTitle(Qt8(TitreEdition));
  ConstruireFace();
  ConstruireMenus();
  statusBar()->setObjectName(QStringLiteral("Bar"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->setFixedHeight(19);
  // Fixed before the window exists on screen: the face has the designed size, the menu bar
  // and the status line add theirs.
  setFixedSize(layout()->totalSizeHint());

  etat.services.SaisirOrdres = [this] { return AfficherOrdre(this); };
  etat.services.CalculerAnnee = [] { CalculerAnnee(); };
  etat.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  etat.services.ChoisirNom = [this](bool avertissement) {
    return AfficherSauveNomDifferent(this, avertissement);
  };
  // The way out of the question before a write that would wipe another copy's work.
  DefinirChoixAutreNom([this] { return AfficherSauveNomDifferent(this, false); });
  etat.services.ChangerTourWeb = [this](int annee) {
    WebModule* module = ClientWeb();
    return module != nullptr ? ChangerTourWeb(*module, this, annee) : IssueCommandeWeb::Abandonnee;
  };
  etat.services.EchangeWebSauvegarde = [this](const std::string& message, bool sousAutreNom) {
    WebModule* module = ClientWeb();
    return module != nullptr
               ? EchangeWebSauvegarde(*module, this, etat.services.SauvegarderPartie, message, sousAutreNom)
               : IssueEchangeWeb{};
  };
  etat.services.ConvertirEnPartieWeb = [this](const std::function<int()>& ecrire) {
    WebModule* module = ClientWeb();
    return module != nullptr && tn::ConvertirEnPartieWeb(*module, this, ecrire);
  };
  etat.services.OuvrirPartieWeb = [this] {
    WebModule* module = ClientWeb();
    if (module == nullptr) return OuvertureWeb{};
    TN_FICHIER::AttenteDialogue attente(this);
    return OuvrirPartieWeb(*module, attente.Fenetre(),
                           [&attente](int position) { attente.Avancer(position); });
  };
}

TFMenuPrinc::~TFMenuPrinc() {
  DefinirChoixAutreNom({});
}

void TFMenuPrinc::Compacter(int hauteur) {
  if (height() - hauteur > TN_FICHIER::GAIN_MAX_FACE) {
    DisposerEnRangees(face->height() - (height() - hauteur));
    return;
  }
  const int gain = std::clamp(height() - hauteur, 0, TN_FICHIER::GAIN_MAX_FACE);
  if (gain == 0) return;
  for (QWidget* enfant : face->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (enfant == Image || enfant->isWindow()) continue;
    // The web marks, hidden at the corner until the progress strip places them, follow the strip.
    if (enfant->y() >= TN_FICHIER::BAS_IMAGE_FACE)
      enfant->move(enfant->x(), enfant->y() - gain);
    else if (enfant->y() > 0)
      enfant->move(enfant->x(), enfant->y() - gain / 2);
  }
  // The picture keeps its proportions, at its left edge.
  const int hauteurImage = TN_FICHIER::LARGEUR_IMAGE_FACE * 2 / 3 - gain;
  Image->resize(hauteurImage * 3 / 2, hauteurImage);
  face->setFixedHeight(face->height() - gain);
  setFixedSize(width(), height() - gain);
  PlacerMarquesWeb();
}

void TFMenuPrinc::DisposerEnRangees(int hauteurFace) {
  const int hauteurImage =
      std::clamp(hauteurFace - TN_FICHIER::FACE_HORS_IMAGE_RANGEES, TN_FICHIER::HAUTEUR_TITRES_FACE,
                 TN_FICHIER::LARGEUR_IMAGE_FACE * 2 / 3);
  Image->setGeometry(20, 2, hauteurImage * 3 / 2, hauteurImage);
  // The titles keep their spacing, in the middle of the picture's height.
  const int decalage =
      2 + (hauteurImage - TN_FICHIER::HAUTEUR_TITRES_FACE) / 2 - TN_FICHIER::HAUT_TITRES_FACE;
  for (QLabel* titre : {LabelTitrePrincipal, LabelTitrePrincipal2, LabelTitre, LNomFichier})
    titre->move(titre->x(), titre->y() + decalage);
  const int hautCadre = 2 + hauteurImage + 2 + 79;
  CadreBoutons->setGeometry(10, hautCadre, 18 + 5 * TN_FICHIER::PAS_BOUTON_RANGEE - 8,
                            TN_FICHIER::HAUTEUR_CADRE_RANGEES);
  const auto ranger = [&](std::initializer_list<QToolButton*> rangee, int haut, int hauteurBouton) {
    int gauche = 18;
    for (QToolButton* bouton : rangee) {
      bouton->setGeometry(gauche, haut, TN_FICHIER::LARGEUR_BOUTON_RANGEE, hauteurBouton);
      gauche += TN_FICHIER::PAS_BOUTON_RANGEE;
    }
  };
  ranger({BoutonPrecedent, BoutonFeuilleOrdres, BoutonSauvegarde, BoutonRapports, BoutonAnneeSuivante},
         hautCadre + 9, 75);
  ranger({BoutonNuage, BoutonSynthese, BoutonCourbes, BoutonClassements, BoutonEtudes},
         hautCadre + 9 + 75 + TN_FICHIER::ECART_RANGEES, 50);
  BoutonRapports->setIconSize(QSize(32, 32));
  for (const auto& [cadre, bouton] :
       {std::pair{PanelOrdres, BoutonFeuilleOrdres}, std::pair{PanelSauvegarde, BoutonSauvegarde},
        std::pair{PanelRougeAnneeSuivante, BoutonAnneeSuivante}})
    cadre->setGeometry(bouton->x() - 4, bouton->y() - 7, bouton->width() + 8, 89);
  const int droite = CadreBoutons->geometry().right() + 12;
  BoutonQuitter->move(droite, CadreBoutons->geometry().bottom() + 1 - BoutonQuitter->height());
  ImageWeb->move(droite + (BoutonQuitter->width() - ImageWeb->width()) / 2, hautCadre + 15);
  const int gain = face->height() - (hautCadre + TN_FICHIER::HAUTEUR_CADRE_RANGEES + 8);
  face->setFixedHeight(face->height() - gain);
  setFixedSize(width(), height() - gain);
  // The captions are fitted again to the buttons' new widths.
  AppliquerTextes();
  PlacerMarquesWeb();
}

void TFMenuPrinc::ConstruireFace() {
  face = new QWidget(this);
  face->setObjectName(QStringLiteral("Face"));
  face->setFixedSize(811, 716 - 19);
  QPalette blanc = face->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  face->setPalette(blanc);
  face->setAutoFillBackground(true);
  face->setStyleSheet(QString::fromLatin1(TN_FICHIER::kStyleBoutons));
  setCentralWidget(face);

  Image = Placer<QLabel>(face, "Image", 10, 20, TN_FICHIER::LARGEUR_IMAGE_FACE,
                         TN_FICHIER::LARGEUR_IMAGE_FACE * 2 / 3);
  Image->setScaledContents(true);
  // Its picture is the year's, set before the window shows (ChargerImageTour).
  Image->setFrameShape(QFrame::NoFrame);

  LabelTitrePrincipal = Placer<QLabel>(face, "LabelTitrePrincipal", 370, 65, 440, 45);
  LabelTitrePrincipal->setAlignment(Qt::AlignCenter);
  QFont grand(FamillePolice("Arial"), 20, QFont::Bold);
  LabelTitrePrincipal->setFont(grand);
  LabelTitrePrincipal->setStyleSheet(QStringLiteral("color: #1d3b66;"));
  LabelTitrePrincipal2 = Placer<QLabel>(face, "LabelTitrePrincipal2", 371, 110, 440, 20);
  LabelTitrePrincipal2->setAlignment(Qt::AlignCenter);
  QFont italique(FamillePolice("Arial"), 11);
  italique.setItalic(true);
  LabelTitrePrincipal2->setFont(italique);
  LabelTitrePrincipal2->setStyleSheet(QStringLiteral("color: #2f4f7a;"));
  LabelTitre = Placer<QLabel>(face, "LabelTitre", 374, 143, 440, 20);
  LabelTitre->setAlignment(Qt::AlignCenter);
  LabelTitre->setFont(QFont(FamillePolice("Arial"), 10));
  LabelTitre->setStyleSheet(QStringLiteral("color: #33475e;"));
  LNomFichier = Placer<QLabel>(face, "LNomFichier", 370, 169, 440, 15);
  LNomFichier->setAlignment(Qt::AlignCenter);
  LNomFichier->setStyleSheet(QStringLiteral("color: #c00000;"));
  for (QLabel* ligne : {LabelTitre, LNomFichier}) HauteurDeLigne(ligne);

  CadreBoutons = Placer<QFrame>(face, "CadreBoutons", 10, 323, 782, 306);

  // The red frames lie behind their buttons, so they are made first. The column's buttons and
  // the reports' are wide enough for their longest labels ("Études de marché") in full.
  PanelOrdres = TN_FICHIER::CadreRouge(face, "PanelOrdres", 147, 425);
  PanelSauvegarde = TN_FICHIER::CadreRouge(face, "PanelSauvegarde", 280, 425);
  PanelRougeAnneeSuivante = TN_FICHIER::CadreRouge(face, "PanelRougeAnneeSuivante", 656, 422);

  BoutonPrecedent = TN_FICHIER::Bouton(face, "BoutonPrecedent", 18, 432, 125, 75, "Bouton_Precedent", 32);
  BoutonFeuilleOrdres =
      TN_FICHIER::Bouton(face, "BoutonFeuilleOrdres", 151, 432, 125, 75, "Bouton_Ordres", 32);
  BoutonSauvegarde = TN_FICHIER::Bouton(face, "BoutonSauvegarde", 284, 432, 125, 75, "Bouton_Sauvegarde", 32);
  BoutonRapports = TN_FICHIER::Bouton(face, "BoutonRapports", 416, 405, 116, 129, "Bouton_Rapports", 56);
  BoutonNuage = TN_FICHIER::Bouton(face, "BoutonNuage", 537, 332, 118, 50, "Bouton_Nuage", 22);
  BoutonSynthese = TN_FICHIER::Bouton(face, "BoutonSynthese", 537, 388, 118, 50, "Bouton_Synthese", 22);
  BoutonCourbes = TN_FICHIER::Bouton(face, "BoutonCourbes", 537, 444, 118, 50, "Bouton_Courbes", 22);
  BoutonClassements =
      TN_FICHIER::Bouton(face, "BoutonClassements", 537, 500, 118, 50, "Bouton_Classements", 22);
  BoutonEtudes = TN_FICHIER::Bouton(face, "BoutonEtudes", 537, 556, 118, 50, "Bouton_Etudes", 22);
  BoutonAnneeSuivante =
      TN_FICHIER::Bouton(face, "BoutonAnneeSuivante", 660, 432, 125, 75, "Bouton_Suivante", 32);
  BoutonQuitter = TN_FICHIER::Bouton(face, "BoutonQuitter", 660, 639, 125, 50, "Bouton_Quitter", 20);
  BoutonQuitter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  ImageWeb = TN_FICHIER::ImageFixe(face, "ImageWeb", 184, 520, 70, 70, "ImageWeb");
  ImageAnneeWeb = TN_FICHIER::ImageFixe(face, "ImageAnneeWeb", 0, 0, 20, 20, "ImageAnneeWeb");
  ImageLock = TN_FICHIER::ImageFixe(face, "ImageLock", 0, 0, 30, 30, "ImageLock");
  ImageUnlock = TN_FICHIER::ImageFixe(face, "ImageUnlock", 0, 0, 40, 43, "ImageUnlock");
  ImageAnneeWeb->hide();
  ImageLock->hide();
  ImageUnlock->hide();
  for (QLabel* image : {ImageAnneeWeb, ImageLock, ImageUnlock}) {
    image->setCursor(Qt::PointingHandCursor);
    image->installEventFilter(this);
  }

  ProgressPanel = new TProgressPanel(face);
  ProgressPanel->hide();

  connect(BoutonPrecedent, &QToolButton::clicked, this, &TFMenuPrinc::BoutonPrecedentClick);
  connect(BoutonFeuilleOrdres, &QToolButton::clicked, this, &TFMenuPrinc::ButtonOrdreClick);
  connect(BoutonSauvegarde, &QToolButton::clicked, this, &TFMenuPrinc::ButtonSauvegardeClick);
  connect(BoutonRapports, &QToolButton::clicked, this, &TFMenuPrinc::ButtonRapportsClick);
  connect(BoutonNuage, &QToolButton::clicked, this, &TFMenuPrinc::BoutonNuageClick);
  connect(BoutonSynthese, &QToolButton::clicked, this, &TFMenuPrinc::BoutonSyntheseClick);
  connect(BoutonCourbes, &QToolButton::clicked, this, &TFMenuPrinc::BoutonCourbesClick);
  connect(BoutonClassements, &QToolButton::clicked, this, &TFMenuPrinc::ButtonClassementsClick);
  connect(BoutonEtudes, &QToolButton::clicked, this, &TFMenuPrinc::BoutonEtudesClick);
  connect(BoutonAnneeSuivante, &QToolButton::clicked, this, &TFMenuPrinc::ButtonSuivanteClick);
  connect(BoutonQuitter, &QToolButton::clicked, this, &TFMenuPrinc::QuitterClick);

  libelles.insert(
      libelles.end(),
      {{LabelTitre, "EcranPrincipal_Titre", nullptr, false},
       {BoutonPrecedent, "EcranPrincipal_BoutonAnneePrecedente", "EcranPrincipal_BoutonAnneePrecedenteHint",
        false},
       {BoutonFeuilleOrdres, "EcranPrincipal_BoutonFeuilleOrdre", "EcranPrincipal_BoutonFeuilleOrdreHint",
        false},
       {BoutonSauvegarde, "EcranPrincipal_BoutonSauvegarde", "EcranPrincipal_BoutonSauvegardeHint", false},
       {BoutonRapports, "EcranPrincipal_BoutonRapports", "EcranPrincipal_BoutonRapportsHint", false},
       {BoutonNuage, "EcranPrincipal_BoutonCorrelations", "EcranPrincipal_BoutonCorrelationsHint", false},
       {BoutonSynthese, "EcranPrincipal_BoutonSynthèse", "EcranPrincipal_BoutonSynthèseHint", false},
       {BoutonCourbes, "EcranPrincipal_BoutonCourbes", "EcranPrincipal_BoutonCourbesHint", false},
       {BoutonClassements, "EcranPrincipal_BoutonClassements", "EcranPrincipal_BoutonClassementsHint", false},
       {BoutonEtudes, "EcranPrincipal_BoutonEtudes", "EcranPrincipal_BoutonEtudesHint", false},
       {BoutonAnneeSuivante, "EcranPrincipal_BoutonAnneeSuivante", "EcranPrincipal_BoutonAnneeSuivanteHint",
        false},
       {BoutonQuitter, "EcranPrincipal_BoutonQuitter", "EcranPrincipal_BoutonQuitterHint", false},
       {ImageWeb, nullptr, "EcranPrincipal_Image_Web_Hint", false}});
}

QAction* TFMenuPrinc::Action(QMenu* menu, const char* nom, const char* cle, bool indente) {
  QAction* action = ActionNommee(menu, nom);
  libelles.push_back({action, cle, nullptr, indente});
  return action;
}

void TFMenuPrinc::ConstruireMenus() {
  QMenuBar* barre = menuBar();
  barre->setObjectName(QStringLiteral("MainMenu"));
  auto menu = [&](const char* nom, const char* cle) {
    QMenu* m = MenuNomme(barre, nom);
    libelles.push_back({m, cle, nullptr, false});
    return m;
  };

  MenuFichier = menu("MenuFichier", "EcranPrincipal_MenuFichier");
  MenuNouvellepartie = Action(MenuFichier, "MenuNouvellepartie", "EcranPrincipal_MenuNouvellepartie");
  MenuNouvellepartie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  MenuCharger = Action(MenuFichier, "MenuCharger", "EcranPrincipal_MenuCharger");
  MenuCharger->setVisible(false);  // saved games open from the title screen
  MenuSauver = Action(MenuFichier, "MenuSauver", "EcranPrincipal_MenuSauver");
  MenuSauver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuSauverSous = Action(MenuFichier, "MenuSauverSous", "EcranPrincipal_MenuSauverSous");
  MenuFichier->addSeparator()->setObjectName(QStringLiteral("N1"));
  MenuQuitter = Action(MenuFichier, "MenuQuitter", "EcranPrincipal_MenuQuitter");
  MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  MenuAction = menu("MenuAction", "EcranPrincipal_MenuAction");
  MenuAnneePrecedente = Action(MenuAction, "MenuAnneePrecedente", "EcranPrincipal_MenuAnneePrecedente");
  MenuFeuilledOrdre = Action(MenuAction, "MenuFeuilledOrdre", "EcranPrincipal_MenuFeuilledOrdre");
  MenuNuage = Action(MenuAction, "MenuNuage", "EcranPrincipal_MenuNuage");
  EtudesMenu = Action(MenuAction, "EtudesMenu", "EcranPrincipal_EtudesMenu");
  MenuSynthese = Action(MenuAction, "MenuSynthese", "EcranPrincipal_MenuSynthese");
  MenuRapports = Action(MenuAction, "MenuRapports", "EcranPrincipal_MenuRapports");
  MenuCourbes = Action(MenuAction, "MenuCourbes", "EcranPrincipal_MenuCourbes");
  MenuClassements = Action(MenuAction, "MenuClassements", "EcranPrincipal_MenuClassements");
  MenuSauvegarde = Action(MenuAction, "MenuSauvegarde", "EcranPrincipal_MenuSauvegarde");
  MenuAnneeSuivante = Action(MenuAction, "MenuAnneeSuivante", "EcranPrincipal_MenuAnneeSuivante");

  MenuImpressions = menu("MenuImpressions", "EcranPrincipal_MenuImpressions");
  MenuImprimerLesOrdres =
      Action(MenuImpressions, "MenuImprimerLesOrdres", "EcranPrincipal_MenuImprimerLesOrdres");
  MenuImpressionRapports =
      Action(MenuImpressions, "MenuImpressionRapports", "EcranPrincipal_MenuImpressionRapports");
  MenuImpressionSynthese =
      Action(MenuImpressions, "MenuImpressionSynthese", "EcranPrincipal_MenuImpressionSynthese");
  MenuImpressionFeuillesOrdresVierges = Action(MenuImpressions, "MenuImpressionFeuillesOrdresVierges",
                                               "EcranPrincipal_MenuImpressionFeuillesOrdresVierges");
  MenuImprimerSousTraitance =
      Action(MenuImpressions, "MenuImprimerSousTraitance", "EcranPrincipal_MenuImprimerSousTraitance");
  MenuImpressions->addSeparator()->setObjectName(QStringLiteral("N3"));
  MenuImpressionParametrageImprimante =
      Action(MenuImpressions, "MenuImpressionParametrageImprimante", "EcranPrincipal_ParametrageImprimante");

  MenuParametrages = menu("MenuParametrages", "EcranPrincipal_MenuParametrages");
  MenuParametresDeLaPartie =
      Action(MenuParametrages, "MenuParametresDeLaPartie", "EcranPrincipal_MenuParametresDeLaPartie");
  MenuPersonnalisationDesEntreprises = Action(MenuParametrages, "MenuPersonnalisationDesEntreprises",
                                              "EcranPrincipal_MenuPersonnalisationDesEntreprises");
  MenuParametrageDesMonnaies =
      Action(MenuParametrages, "MenuParametrageDesMonnaies", "EcranPrincipal_MenuParametrageDesMonnaies");
  Partieweb = MenuNomme(MenuParametrages, "Partieweb");
  libelles.push_back({Partieweb, "EcranPrincipal_Parametrages_PartieWeb", nullptr, false});
  ParamtrageWeb = Action(Partieweb, "ParamtrageWeb", "EcranPrincipal_Parametrages_ParametrageWeb");
  TransfoWebEnNormal =
      Action(Partieweb, "TransfoWebEnNormal", "EcranPrincipal_Parametrages_TransfoWebEnNormale");
  ConvertirEnPartieWeb =
      Action(Partieweb, "ConvertirEnPartieWeb", "EcranPrincipal_Parametrages_ConvertirEnPartieWeb");
  MenuLangue = Action(MenuParametrages, "MenuLangue", "EcranPrincipal_MenuLangue");

  MenuAnimation = menu("MenuAnimation", "EcranPrincipal_MenuDocAnimation");
  MenuAnimationParticipants =
      Action(MenuAnimation, "MenuAnimationParticipants", "EcranPrincipal_MenuAnimationParticipants");
  MenuAnimationNoticeParticipants = Action(MenuAnimation, "MenuAnimationNoticeParticipants",
                                           "EcranPrincipal_Animation_NoticeParticipants", true);
  MenuAnimationAideALaDecision =
      Action(MenuAnimation, "MenuAnimationAideALaDecision", "EcranPrincipal_Animation_AideALaDecision", true);
  MenuAnimationAideALaDecisionSimplifie =
      Action(MenuAnimation, "MenuAnimationAideALaDecisionSimplifie",
             "EcranPrincipal_MenuAnimationAideALaDecisionSimplifie", true);
  MenuAnimationAideALaDecisionStandard = Action(MenuAnimation, "MenuAnimationAideALaDecisionStandard",
                                                "EcranPrincipal_MenuAnimationAideALaDecisionStandard", true);
  MenuAnimationAideALaDecisionDeveloppe =
      Action(MenuAnimation, "MenuAnimationAideALaDecisionDeveloppe",
             "EcranPrincipal_MenuAnimationAideALaDecisionDeveloppe", true);
  MenuAnimation->addSeparator()->setObjectName(QStringLiteral("N2"));
  MenuAnimationAnimateur =
      Action(MenuAnimation, "MenuAnimationAnimateur", "EcranPrincipal_MenuAnimationAnimateur");
  AideMemoireAnimateur = Action(MenuAnimation, "AideMemoireAnimateur", "AideMemoireAnimateur", true);
  MenuAnimationManuelUtilisation = Action(MenuAnimation, "MenuAnimationManuelUtilisation",
                                          "EcranPrincipal_Animation_ManuelUtilisation", true);
  Descriptifduscenario =
      Action(MenuAnimation, "Descriptifduscenario", "EcranPrincipal_Animation_Descriptifduscenario", true);
  MenuAnimationFichesDeCours =
      Action(MenuAnimation, "MenuAnimationFichesDeCours", "EcranPrincipal_Animation_FicheDeCours", true);
  MenuAnimationQCM = Action(MenuAnimation, "MenuAnimationQCM", "EcranPrincipal_Animation_QCM", true);
  MenuAnimationCorrige =
      Action(MenuAnimation, "MenuAnimationCorrige", "EcranPrincipal_Animation_Corrige", true);
  MenuAnimationDiaporama =
      Action(MenuAnimation, "MenuAnimationDiaporama", "EcranPrincipal_Animation_Diaporama", true);
  // The two headings name the groups below them; they run no command.
  QFont titre = font();
  titre.setBold(true);
  MenuAnimationParticipants->setFont(titre);
  MenuAnimationAnimateur->setFont(titre);

  MenuSiteWeb = menu("MenuSiteWeb", "EcranPrincipal_MenuSiteWeb");
  MenuWebOrdres = Action(MenuSiteWeb, "MenuWebOrdres", "EcranPrincipal_MenuWebOrdres");
  MenuWebEquipes = Action(MenuSiteWeb, "MenuWebEquipes", "EcranPrincipal_MenuWebEquipes");
  MenuWebRevenirSaisieWebPrecedent = Action(MenuSiteWeb, "MenuWebRevenirSaisieWebPrecedent",
                                            "EcranPrincipal_MenuWebRevenirSaisieWebPrecedent");

  // Developer commands: the menu is never shown; tests call its handlers.
  Dev = menu("Dev", "EcranPrincipal_MenuDev");
  Dev->menuAction()->setVisible(false);
  ImportWeb1 = Action(Dev, "ImportWeb1", "EcranPrincipal_DevImportWeb");
  ResynchroGlobale = Action(Dev, "ResynchroGlobale", "EcranPrincipal_DevResynchroGlobale");
  estconnexionweb1 = Action(Dev, "estconnexionweb1", "EcranPrincipal_DevTestConnexionWeb");

  MenuAPropos = ActionNommee(barre, "MenuAPropos");
  libelles.push_back({MenuAPropos, "EcranPrincipal_MenuAPropos", nullptr, false});

  connect(MenuNouvellepartie, &QAction::triggered, this, &TFMenuPrinc::MenuNouvellepartieClick);
  connect(MenuCharger, &QAction::triggered, this, &TFMenuPrinc::ButtonChargerClick);
  connect(MenuSauver, &QAction::triggered, this, &TFMenuPrinc::ButtonSauvegardeClick);
  connect(MenuSauverSous, &QAction::triggered, this, &TFMenuPrinc::MenuSauverSousClick);
  connect(MenuQuitter, &QAction::triggered, this, &TFMenuPrinc::QuitterClick);
  connect(MenuAnneePrecedente, &QAction::triggered, this, &TFMenuPrinc::BoutonPrecedentClick);
  connect(MenuFeuilledOrdre, &QAction::triggered, this, &TFMenuPrinc::ButtonOrdreClick);
  connect(MenuNuage, &QAction::triggered, this, &TFMenuPrinc::BoutonNuageClick);
  connect(EtudesMenu, &QAction::triggered, this, &TFMenuPrinc::BoutonEtudesClick);
  connect(MenuSynthese, &QAction::triggered, this, &TFMenuPrinc::BoutonSyntheseClick);
  connect(MenuRapports, &QAction::triggered, this, &TFMenuPrinc::ButtonRapportsClick);
  connect(MenuImpressionRapports, &QAction::triggered, this, [] {
    Rapport rapport;
    ImprimerToutesEntreprises(rapport, false, Printer(), "EcranPrincipal_EnvoiImprimante");
  });
  // The synthesis printed without showing its window.
  connect(MenuImpressionSynthese, &QAction::triggered, this,
          [this] { Lancer([] { ImprimerSyntheseSansFenetre(); }, false); });
  connect(MenuCourbes, &QAction::triggered, this, &TFMenuPrinc::BoutonCourbesClick);
  connect(MenuClassements, &QAction::triggered, this, &TFMenuPrinc::ButtonClassementsClick);
  connect(MenuSauvegarde, &QAction::triggered, this, &TFMenuPrinc::ButtonSauvegardeClick);
  connect(MenuAnneeSuivante, &QAction::triggered, this, &TFMenuPrinc::ButtonSuivanteClick);
  connect(MenuImprimerLesOrdres, &QAction::triggered, this, &TFMenuPrinc::MenuImprimerLesOrdresClick);
  connect(MenuImpressionFeuillesOrdresVierges, &QAction::triggered, this,
          &TFMenuPrinc::MenuImpressionFeuillesOrdresViergesClick);
  connect(MenuImprimerSousTraitance, &QAction::triggered, this, &TFMenuPrinc::MenuImprimerSousTraitanceClick);
  connect(MenuImpressionParametrageImprimante, &QAction::triggered, this,
          &TFMenuPrinc::MenuImpressionParametrageImprimanteClick);
  connect(MenuParametresDeLaPartie, &QAction::triggered, this, &TFMenuPrinc::ButtonParametresClick);
  connect(MenuPersonnalisationDesEntreprises, &QAction::triggered, this,
          &TFMenuPrinc::MenuPersonnalisationDesEntreprisesClick);
  connect(MenuParametrageDesMonnaies, &QAction::triggered, this,
          &TFMenuPrinc::MenuParametrageDesMonnaiesClick);
  connect(MenuLangue, &QAction::triggered, this, &TFMenuPrinc::MenuLangueClick);
  connect(MenuAPropos, &QAction::triggered, this, &TFMenuPrinc::MenuAProposClick);
  connect(ParamtrageWeb, &QAction::triggered, this, &TFMenuPrinc::BoutonParametrageWebClick);
  connect(TransfoWebEnNormal, &QAction::triggered, this, &TFMenuPrinc::MenuWebTransfoNormaleClick);
  connect(ConvertirEnPartieWeb, &QAction::triggered, this, &TFMenuPrinc::ConvertirEnPartieWebClick);
  connect(ImportWeb1, &QAction::triggered, this, &TFMenuPrinc::BoutonImportInternetClick);
  connect(ResynchroGlobale, &QAction::triggered, this, &TFMenuPrinc::ResynchroGlobaleClick);
  connect(estconnexionweb1, &QAction::triggered, this, &TFMenuPrinc::TestConnexionWeb);
  connect(MenuWebOrdres, &QAction::triggered, this, &TFMenuPrinc::MenuWebOrdresClick);
  connect(MenuWebEquipes, &QAction::triggered, this, &TFMenuPrinc::MenuWebEquipesClick);
  connect(MenuWebRevenirSaisieWebPrecedent, &QAction::triggered, this,
          &TFMenuPrinc::MenuWebRevenirSaisieWebPrecedentClick);

  const std::pair<QAction*, void (TFMenuPrinc::*)()> documents[] = {
      {MenuAnimationNoticeParticipants, &TFMenuPrinc::MenuAnimationNoticeParticipantsClick},
      {MenuAnimationAideALaDecision, &TFMenuPrinc::MenuAnimationAideALaDecisionClick},
      {MenuAnimationAideALaDecisionSimplifie, &TFMenuPrinc::MenuAnimationAideALaDecisionSimplifieClick},
      {MenuAnimationAideALaDecisionStandard, &TFMenuPrinc::MenuAnimationAideALaDecisionStandardClick},
      {MenuAnimationAideALaDecisionDeveloppe, &TFMenuPrinc::MenuAnimationAideALaDecisionDeveloppeClick},
      {AideMemoireAnimateur, &TFMenuPrinc::AideMemoireAnimateurClick},
      {MenuAnimationManuelUtilisation, &TFMenuPrinc::MenuAnimationManuelUtilisationClick},
      {Descriptifduscenario, &TFMenuPrinc::DescriptifduscenarioClick},
      {MenuAnimationFichesDeCours, &TFMenuPrinc::MenuAnimationFichesDeCoursClick},
      {MenuAnimationQCM, &TFMenuPrinc::MenuAnimationQCMClick},
      {MenuAnimationCorrige, &TFMenuPrinc::MenuAnimationCorrigeClick},
      {MenuAnimationDiaporama, &TFMenuPrinc::MenuAnimationDiaporamaClick}};
  for (const auto& [action, gestionnaire] : documents)
    connect(action, &QAction::triggered, this, gestionnaire);
}

void TFMenuPrinc::AppliquerTextes() {
  for (const Libelle& l : libelles) {
    if (l.cle != nullptr) {
      QString texte = Qt8(Msg(l.cle));
      if (l.indente) texte = QStringLiteral("    ") + texte;
      if (auto* action = qobject_cast<QAction*>(l.cible))
        action->setText(texte);
      else if (auto* menu = qobject_cast<QMenu*>(l.cible))
        menu->setTitle(texte);
      else if (auto* bouton = qobject_cast<QToolButton*>(l.cible))
        TN_FICHIER::LibelleEntier(bouton, texte);
      else if (auto* label = qobject_cast<QLabel*>(l.cible))
        label->setText(texte);
    }
    if (l.cleBulle != nullptr) {
      if (auto* w = qobject_cast<QWidget*>(l.cible)) w->setStatusTip(Qt8(Msg(l.cleBulle)));
    }
  }
}

void TFMenuPrinc::Rafraichir() {
  etat.Rafraichir(Catalogue().plusieursLangues);

  ProgressPanel->NombreAnnees = NombreAnnees;
  ProgressPanel->AnneeCourante = AnneeCourante;
  ProgressPanel->AnneeInitiale = AnneeInitiale;
  const QRect cadre = CadreBoutons->geometry();
  ProgressPanel->setGeometry(cadre.left(), cadre.top() - 80 + 1, cadre.width(), 80);
  ProgressPanel->show();
  ProgressPanel->raise();
  ProgressPanel->setAccessibleName(Qt8(Msg("EcranPrincipal_Progression")));
  ProgressPanel->setAccessibleDescription(
      Qt8(DescriptionProgression({NombreAnnees, AnneeCourante, AnneeInitiale})));
  Image->move(20, 2);

  LNomFichier->setText(Qt8(Msg("EcranPrincipal_Partie") + NomPartieAffiche(NomFichierPartie)));
  AppliquerTextes();

  LabelTitrePrincipal->setText(Qt8(TitreEdition));
  LabelTitrePrincipal2->setText(Qt8(TitreScenario));
  if (!etat.visibilites.titreScenario) {
    // The subtitle takes the empty place of the scenario's title.
    LabelTitre->move(LabelTitre->x(), LabelTitrePrincipal2->y());
    LabelTitrePrincipal2->hide();
  }

  AppliquerEtat();
  ChargerImageTour();
  ProgressPanel->update();
  // The frame moved (orders entered, the year saved, the next year reached): the keyboard follows it.
  if (CommandeAuFocus(etat.actions) != commandeAuClavier) PlacerClavier();
}

void TFMenuPrinc::AppliquerEtat() {
  const Visibilites& v = etat.visibilites;
  MenuLangue->setVisible(v.menuLangue);
  BoutonEtudes->setVisible(v.etudes);
  EtudesMenu->setVisible(v.etudes);
  ParamtrageWeb->setVisible(v.parametrageWeb);
  ImageWeb->setVisible(v.imageWeb);
  Partieweb->menuAction()->setVisible(v.partieWeb);
  ConvertirEnPartieWeb->setVisible(v.convertirEnPartieWeb);
  TransfoWebEnNormal->setVisible(v.transfoWebEnNormal);
  MenuSiteWeb->menuAction()->setVisible(v.menuSiteWeb);
  MenuImprimerSousTraitance->setVisible(v.imprimerSousTraitance);
  MenuParametrageDesMonnaies->setVisible(v.parametrageDesMonnaies);
  MenuAnimation->menuAction()->setVisible(v.menuAnimation);
  MenuAnimationNoticeParticipants->setVisible(v.noticeParticipants);
  MenuAnimationAideALaDecision->setVisible(v.aideALaDecision);
  for (QAction* a : {MenuAnimationAideALaDecisionSimplifie, MenuAnimationAideALaDecisionStandard,
                     MenuAnimationAideALaDecisionDeveloppe})
    a->setVisible(v.aideALaDecisionParNiveau);
  AideMemoireAnimateur->setVisible(v.aideMemoireAnimateur);
  MenuAnimationManuelUtilisation->setVisible(v.manuelUtilisation);
  Descriptifduscenario->setVisible(v.descriptifScenario);
  MenuAnimationFichesDeCours->setVisible(v.fichesDeCours);
  for (QAction* a : {MenuAnimationQCM, MenuAnimationCorrige, MenuAnimationDiaporama})
    a->setVisible(v.documentsFacultatifs);

  const EtatActions& e = etat.actions;
  for (QWidget* w : {static_cast<QWidget*>(BoutonClassements), static_cast<QWidget*>(BoutonCourbes),
                     static_cast<QWidget*>(BoutonNuage), static_cast<QWidget*>(BoutonRapports),
                     static_cast<QWidget*>(BoutonSynthese), static_cast<QWidget*>(BoutonEtudes)})
    w->setEnabled(e.visualisations);
  for (QAction* a : {MenuClassements, MenuCourbes, MenuNuage, MenuRapports, MenuSynthese, EtudesMenu})
    a->setEnabled(e.visualisations);
  BoutonSauvegarde->setEnabled(e.sauvegarde);
  MenuSauvegarde->setEnabled(e.sauvegarde);
  BoutonAnneeSuivante->setEnabled(e.anneeSuivante);
  MenuAnneeSuivante->setEnabled(e.anneeSuivante);
  BoutonPrecedent->setEnabled(e.anneePrecedente);
  MenuAnneePrecedente->setEnabled(e.anneePrecedente);
  PanelOrdres->setVisible(e.cadreOrdres);
  PanelSauvegarde->setVisible(e.cadreSauvegarde);
  PanelRougeAnneeSuivante->setVisible(e.cadreAnneeSuivante);
  // The red frame is told in words to the accessibility layer, on the button it frames; the
  // status line's news of the last command stays until the frame moves on.
  const CommandeAttendue attendue = CommandeAuFocus(e);
  if (!annonce.isEmpty() && attendue != commandeAnnoncee) annonce.clear();
  AfficherAnnonce();
  const QString etape = Qt8(Msg("EcranPrincipal_EtapeSuivante"));
  const auto description = [&](bool cadre, CommandeAttendue commande) {
    if (!cadre) return QString();
    return annonce.isEmpty() || commande != attendue ? etape : annonce + QLatin1Char(' ') + etape;
  };
  BoutonFeuilleOrdres->setAccessibleDescription(description(e.cadreOrdres, CommandeAttendue::FeuilleOrdres));
  BoutonSauvegarde->setAccessibleDescription(description(e.cadreSauvegarde, CommandeAttendue::Sauvegarde));
  BoutonAnneeSuivante->setAccessibleDescription(
      description(e.cadreAnneeSuivante, CommandeAttendue::AnneeSuivante));
  MenuImprimerLesOrdres->setEnabled(e.impressionOrdres);
  MenuImpressionRapports->setEnabled(e.impressionRapports);
  MenuImpressionSynthese->setEnabled(e.impressionSynthese);
  MenuImpressionFeuillesOrdresVierges->setEnabled(e.impressionFeuillesVierges);
  MenuWebRevenirSaisieWebPrecedent->setEnabled(e.revenirTourWebPrecedent);
  ImportWeb1->setEnabled(e.importOrdresWeb);

  PlacerMarquesWeb();
}

void TFMenuPrinc::AfficherAnnonce() {
  if (LabelAnnonce == nullptr) {
    if (annonce.isEmpty()) return;
    // Made at the first news: until then the status line gives only the commands' hints.
    LabelAnnonce = new QLabel(statusBar());
    LabelAnnonce->setObjectName(QStringLiteral("LabelAnnonce"));
    statusBar()->addWidget(LabelAnnonce, 1);
  }
  if (LabelAnnonce->text() == annonce) return;
  LabelAnnonce->setAccessibleName(annonce);
  if (!annonce.isEmpty()) {
    // One text at a time in the status line: the news of the command just carried out takes the
    // place of the hint the pointer left there, which the next command the pointer reaches gives
    // again.
    statusBar()->clearMessage();
    LabelAnnonce->show();
  }
  // Told as it comes to a screen reader, wherever the keyboard is.
  AnnoncerNouvelle(*LabelAnnonce, annonce);
}

void TFMenuPrinc::PlacerMarquesWeb() {
  const QRect p = ProgressPanel->geometry();
  const MarquesWeb m = MenuPrinc::PlacerMarquesWeb(p.left(), p.top(), p.width(), ProgressPanel->NombreAnnees);
  ImageAnneeWeb->move(m.anneeWebX, m.anneeWebY);
  ImageLock->move(m.lockX, m.lockY);
  ImageUnlock->move(m.unlockX, m.unlockY);
  ImageLock->setVisible(m.lock);
  ImageUnlock->setVisible(m.unlock);
  ImageAnneeWeb->setVisible(m.anneeWeb);
  if (m.anneeWeb) ImageAnneeWeb->raise();
}

void TFMenuPrinc::ChargerImageTour() {
  // Every refresh lands here (each command, each return from a view, each activation): the file
  // is decoded again only when another year's file, or another file at that place, is to be shown.
  const std::string chemin = CheminImageTour(EditionCode, AnneeCourante);
  const QFileInfo fichier(QString::fromStdString(chemin));
  const ImageLue lue{chemin, fichier.exists() ? fichier.lastModified().toMSecsSinceEpoch() : -1,
                     fichier.exists() ? fichier.size() : -1};
  if (lue == imageTour) return;
  imageTour = lue;
  const QImage image = LireImageJpeg(chemin);
  if (!image.isNull())
    Image->setPixmap(QPixmap::fromImage(image));
  else if (Image->pixmap().isNull())
    // No year's picture shown yet: the program's own, decoded only then.
    Image->setPixmap(QPixmap::fromImage(ImageJpegProgramme("MenuPrinc_Image")));
}

void TFMenuPrinc::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  Rafraichir();
  // Every showing is a way back to this window (the start, a new game, a view closed): the keyboard
  // is where the red frame points, never where the previous game or view left it.
  PlacerClavier();
}

void TFMenuPrinc::PlacerClavier() {
  commandeAuClavier = CommandeAuFocus(etat.actions);
  switch (commandeAuClavier) {
    case CommandeAttendue::FeuilleOrdres:
      BoutonFeuilleOrdres->setFocus(Qt::OtherFocusReason);
      break;
    case CommandeAttendue::Sauvegarde:
      BoutonSauvegarde->setFocus(Qt::OtherFocusReason);
      break;
    case CommandeAttendue::AnneeSuivante:
      BoutonAnneeSuivante->setFocus(Qt::OtherFocusReason);
      break;
  }
}

void TFMenuPrinc::changeEvent(QEvent* evenement) {
  QMainWindow::changeEvent(evenement);
  if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) {
    // A copy that takes the game over is named by its mark only while it has the game open: seen
    // now, it can be named when this window is asked to save.
    if (!NomFichierPartie.empty()) FichierPartieRepris(NomFichierPartie + ".STN");
    Rafraichir();
  }
}

void TFMenuPrinc::closeEvent(QCloseEvent* evenement) {
  if (fermetureSansQuestion) {
    FermerPartie();
    evenement->accept();
    return;
  }
  // The question is asked once the close event is over: while one is being delivered, Qt takes any
  // further close request of this window (the close box again, the desktop's close) as granted and
  // hides the window, under the question and whatever its answer.
  evenement->ignore();
  if (questionQuitterOuverte || QApplication::activeModalWidget() != nullptr)
    MontrerFenetreOuverte();
  else
    QMetaObject::invokeMethod(this, &TFMenuPrinc::QuitterClick, Qt::QueuedConnection);
}

void TFMenuPrinc::keyPressEvent(QKeyEvent* evenement) {
  // Enter presses the command that has the keyboard, as in the title screen and every dialog: a
  // command button of this window takes only Space by itself, and passes Enter on to here.
  // The keypad's Enter carries the keypad's flag, no modifier of the user's.
  const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
  const bool sansModificateur = (evenement->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  auto* bouton = qobject_cast<QAbstractButton*>(focusWidget());
  if (entree && sansModificateur && bouton != nullptr && bouton->isEnabled() && bouton->isVisible()) {
    bouton->click();
    return;
  }
  QMainWindow::keyPressEvent(evenement);
}

bool TFMenuPrinc::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonRelease) {
    if (objet == ImageLock) {
      ImageLockClick();
      return true;
    }
    if (objet == ImageUnlock) {
      ImageUnlockClick();
      return true;
    }
    if (objet == ImageAnneeWeb) {
      LabelLienWebClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void TFMenuPrinc::BoutonParametrageWebClick() {
  AfficherParametrageWeb(this, ClientWeb());
  Rafraichir();
}

void TFMenuPrinc::MenuWebTransfoNormaleClick() {
  if (TransformerEnPartieLocale(etat.services.SauvegarderPartie)) {
    etat.ApresChangementTourWeb();
    Rafraichir();
  }
}

void TFMenuPrinc::MenuWebOrdresClick() {
  if (WebModule* module = ClientWeb()) OuvrirPageSite(*module, this, PageSite::Ordres);
}

void TFMenuPrinc::MenuWebEquipesClick() {
  if (WebModule* module = ClientWeb()) OuvrirPageSite(*module, this, PageSite::Equipes);
}

void TFMenuPrinc::LabelLienWebClick() {
  MenuWebOrdresClick();
}

void TFMenuPrinc::MenuWebRevenirSaisieWebPrecedentClick() {
  WebModule* module = ClientWeb();
  if (module == nullptr) return;
  SuivreCommandeWeb(RevenirTourWebPrecedent(*module, this));
}

void TFMenuPrinc::ImageLockClick() {
  if (WebModule* module = ClientWeb()) SuivreCommandeWeb(BasculerVerrouTourWeb(*module, this, false));
}

void TFMenuPrinc::ImageUnlockClick() {
  if (WebModule* module = ClientWeb()) SuivreCommandeWeb(BasculerVerrouTourWeb(*module, this, true));
}

void TFMenuPrinc::SuivreCommandeWeb(IssueCommandeWeb issue) {
  switch (issue) {
    case IssueCommandeWeb::Abandonnee:
      return;
    case IssueCommandeWeb::Faite:
      etat.ApresChangementTourWeb();
      break;
    case IssueCommandeWeb::ServiceAilleurs:
      etat.RouvrirSurTourService();
      break;
  }
  Rafraichir();
}

void TFMenuPrinc::ConvertirEnPartieWebClick() {
  if (WebModule* module = ClientWeb()) {
    const bool convertie = etat.ConvertirEnPartieWeb();
    Rafraichir();
    // The teams have no account on the site yet: what is left to do there, as after a new web game.
    if (convertie) AfficherWebNouvellePartieInfo(this, *module, true);
  }
  Rafraichir();
}

void TFMenuPrinc::BoutonImportInternetClick() {
  if (ClientWeb() == nullptr) return;
  etat.ImporterOrdresWeb([this] { return AfficherWebOrdre(this); });
  Rafraichir();
}

void TFMenuPrinc::ResynchroGlobaleClick() {
  WebModule* module = ClientWeb();
  if (module == nullptr) return;
  {
    TN_FICHIER::AttenteDialogue attente(this);
    module->attenteDansDialogue = true;
    ResynchroniserAnnees(
        etat, *module, attente.Fenetre(),
        [&attente](int position, int maximum) { attente.Avancer(position, maximum); },
        [] { CalculerAnnee(); });
    module->attenteDansDialogue = false;
  }
  Rafraichir();
}

void TFMenuPrinc::TestConnexionWeb() {
  // Each use opens another window, which runs on its own beside the main window.
  if (WebModule* module = ClientWeb()) AfficherTestWeb(this, module);
}

void TFMenuPrinc::Lancer(const std::function<void()>& ouvrir, bool cacher) {
  // Brings the main window back on every way out, a failing window included: hidden, it would
  // leave the animator with no window at all.
  struct Retour {
    TFMenuPrinc* fenetre;
    bool cacher;
    ~Retour() {
      if (cacher) fenetre->show();
      fenetre->Rafraichir();
      fenetre->PlacerClavier();
    }
  } retour{this, cacher};
  if (cacher) hide();
  try {
    ouvrir();
  } catch (const std::exception& e) {
    LogErreur(std::string("Fenetre en echec : ") + e.what());
    Erreur(Composer(Msg("EcranPrincipal_ErreurFenetre"), {std::string(e.what())}),
           Msg("EcranPrincipal_ErreurFenetre_Title"));
  }
}

void TFMenuPrinc::ButtonOrdreClick() {
  etat.ButtonOrdreClick();
  // Set before the refresh: the command the keyboard goes to says it too, so that a screen reader,
  // which reads the command that takes the keyboard, tells what happened with the next step.
  annonce = Qt8(etat.annonce);
  commandeAnnoncee = CommandeAuFocus(etat.actions);
  Rafraichir();
  PlacerClavier();
}

void TFMenuPrinc::ButtonSuivanteClick() {
  etat.ButtonSuivanteClick();
  Rafraichir();
  repaint();
}

void TFMenuPrinc::BoutonPrecedentClick() {
  etat.BoutonPrecedentClick();
  Rafraichir();
  repaint();
}

void TFMenuPrinc::ButtonSauvegardeClick() {
  etat.ButtonSauvegardeClick();
  Rafraichir();
}

void TFMenuPrinc::MenuSauverSousClick() {
  etat.MenuSauverSousClick();
  Rafraichir();
}

void TFMenuPrinc::ButtonRapportsClick() {
  Lancer([this] { AfficherRapports(this); });
}

// The views of the other areas plug in here through Lancer as they come.
void TFMenuPrinc::BoutonNuageClick() {
  Lancer([this] { AfficherNuage(this); });
}
void TFMenuPrinc::BoutonSyntheseClick() {
  Lancer([this] { AfficherSynthese(this); });
}
void TFMenuPrinc::BoutonCourbesClick() {
  Lancer([this] { AfficherGraphique(this); });
}
void TFMenuPrinc::ButtonClassementsClick() {
  Lancer([this] { AfficherClassements(this); });
}
void TFMenuPrinc::BoutonEtudesClick() {
  Lancer([this] { AfficherEtudes(this); });
}
void TFMenuPrinc::ButtonParametresClick() {
  // Applied parameters recompute every year: the game must then be saved again.
  Lancer(
      [this] {
        bool parametresWebAppliques = false;
        std::vector<ChangementParametre> modifies;
        const bool appliques = AfficherParametres(this, &parametresWebAppliques, &modifies);
        etat.ApresParametres(appliques || parametresWebAppliques, modifies);
      },
      false);
}

void TFMenuPrinc::MenuPersonnalisationDesEntreprisesClick() {
  Lancer([this] {
    if (AfficherParametrageJoueur(this)) etat.EntreprisesPersonnalisees();
  });
}

void TFMenuPrinc::MenuParametrageDesMonnaiesClick() {
  Lancer([this] { AfficherParametreMonnaie(this); }, false);
}

bool TFMenuPrinc::QuitterClick() {
  if (!FinDeSession(true)) return false;
  close();
  return true;
}

bool TFMenuPrinc::FinDeSession(bool questionPermise) {
  // A second request while the question is open, or one that meets another window or question, is
  // not another question: what is open is answered first, and it is shown.
  if (questionQuitterOuverte || QApplication::activeModalWidget() != nullptr) {
    MontrerFenetreOuverte();
    return false;
  }
  if (questionPermise) {
    questionQuitterOuverte = true;
    const bool oui = etat.ConfirmerQuitter();
    questionQuitterOuverte = false;
    if (!oui) return false;
  } else if (etat.TravailNonSauve()) {
    // Nothing unsaved is dropped without the animator's answer.
    return false;
  }
  fermetureSansQuestion = true;
  FermerPartie();
  return true;
}

void TFMenuPrinc::MontrerFenetreOuverte() {
  QWidget* ouverte = QApplication::activeModalWidget();
  if (ouverte == nullptr) return;
  ouverte->raise();
  ouverte->activateWindow();
}

void TFMenuPrinc::MenuLangueClick() {
  // An accepted language reaches this window through its subscription.
  AfficherLangue(this, true);
}

void TFMenuPrinc::AppliquerChangementLangue() {
  setWindowTitle(Qt8(TitreEdition));
  TraduireGestionnaireMonnaie();
  Controleur().TraduireDocumentation();
  ConstruireDocuments();
  Rafraichir();
}

bool OuvrirPartieParTitre(QWidget* proprietaire) {
  PreparerEcranTitre(Monnaies());
  ServicesCreation creation;
  if (ClientWeb() != nullptr) {
    creation.creationWeb = [proprietaire] {
      WebModule* module = ClientWeb();
      if (module == nullptr) return false;
      // The wait dialog belongs to the new-game dialog, which is the window waiting for it.
      QWidget* modale = QApplication::activeModalWidget();
      TN_FICHIER::AttenteDialogue attente(modale != nullptr ? modale : proprietaire);
      return CreerPartieWeb(
          *module, attente.Fenetre(), [] { return Persistence::Instance().SauvegarderPartie(); },
          [&attente](int position) { attente.Avancer(position); });
    };
  }
  if (!AfficherTitre(proprietaire, creation)) {
    AucunePartieDuTitre();
    return false;
  }
  return true;
}

bool TFMenuPrinc::initialise() {
  if (!OuvrirPartieParTitre(this)) return false;
  PartieOuverte();
  return true;
}

void TFMenuPrinc::GarderPartieOuverte() {
  // The opening refused a file another running copy holds: only a copy started meanwhile can have
  // taken it. The game was just read: a take-over of it before no longer stands.
  if (!NomFichierPartie.empty() && !GarderFichierPartie(NomFichierPartie + ".STN", true))
    LogErreur("Partie ouverte aussi par un autre programme : " + NomFichierPartie + ".STN");
  // A game without its lock can be opened by a second copy: the animator is told once, and why.
  else if (!NomFichierPartie.empty())
    SignalerPartieSansVerrou(SansVerrouFichierPartie());
}

void TFMenuPrinc::PartieOuverte() {
  GarderPartieOuverte();
  etat.OuvrirPartie();
  ConstruireDocuments();
  // A game just created on the web site: what is left to do there, once.
  if (NouvellePartieCreee != 0 && etat.PartieWeb() && ClientWeb() != nullptr)
    AfficherWebNouvellePartieInfo(this, *ClientWeb());
}

void TFMenuPrinc::FermerPartie() {
  GarderFichierPartie("");
}

void TFMenuPrinc::MenuNouvellepartieClick() {
  if (!etat.ConfirmerNouvellePartie()) return;
  // The game is closed from here on, whatever the title screen opens next, or if it opens none.
  FermerPartie();
  hide();
  if (!initialise()) {
    // No game any more: the program ends, with nothing left to ask.
    fermetureSansQuestion = true;
    close();
    QCoreApplication::quit();
    return;
  }
  show();
  Rafraichir();
}

void TFMenuPrinc::ButtonChargerClick() {
  if (!etat.ConfirmerChargement()) return;
  // Made at the first load, which few runs ask for: not with the window, which would wait for its
  // controls and its picture.
  if (Charger == nullptr) Charger = new TFCharger(this);
  if (!Charger->Executer()) return;
  // The game that was open is closed, even should the one loaded not be marked as this run's.
  FermerPartie();
  // A loaded game opens by the title screen's rule.
  GarderPartieOuverte();
  etat.OuvrirPartie();
  ConstruireDocuments();
  Rafraichir();
  PlacerClavier();
  Dialogues().Message(
      Msg("EcranPrincipal_Partie") + NomPartieAffiche(NomFichierPartie) + Msg("EcranPrincipal_Charge"),
      Msg("EcranPrincipal_Charge_Title"), Icone::Aucune);
}

void TFMenuPrinc::ConstruireDocuments() {
  for (QAction* a : documentsAjoutes) {
    MenuAnimation->removeAction(a);
    a->deleteLater();
  }
  documentsAjoutes.clear();
  scenarioParticipants = 0;
  for (const DocumentMenu& d : etat.documents) AjouterMenuDocument(d);
  AppliquerEtat();
}

void TFMenuPrinc::AjouterMenuDocument(const DocumentMenu& document) {
  auto* element = new QAction(Qt8(document.legende), MenuAnimation);
  element->setStatusTip(Qt8(document.fichier));
  element->setProperty("tag", 1);
  const QList<QAction*> actions = MenuAnimation->actions();
  if (document.participants && document.scenario) {
    // Right under the heading, after the scenario's participants' items already there.
    const qsizetype position = actions.indexOf(MenuAnimationParticipants) + 1 + scenarioParticipants++;
    MenuAnimation->insertAction(actions.value(position, nullptr), element);
  } else if (document.participants) {
    // At the end of the participants' group: before the separator above the animator's heading.
    const qsizetype animateur = actions.indexOf(MenuAnimationAnimateur);
    MenuAnimation->insertAction(actions.value(animateur - 1, nullptr), element);
  } else {
    MenuAnimation->addAction(element);
  }
  if (document.scenario)
    connect(element, &QAction::triggered, this, [this, element] { ScenarioDocClick(element); });
  else
    connect(element, &QAction::triggered, this, [this, element] { openDocClick(element); });
  documentsAjoutes.push_back(element);
}

void TFMenuPrinc::OuvrirDocument(const std::string& fichier) {
  OuvrirDocumentProgramme(DossierDocumentation() + fichier, true);
}

void TFMenuPrinc::openDocClick(QAction* element) {
  OuvrirDocumentProgramme(DossierDocumentation() + element->statusTip().toStdString(), false);
}

void TFMenuPrinc::ScenarioDocClick(QAction* element) {
  if (!NomScenarioUtilisable(scenario)) return;
  OuvrirDocumentProgramme(DossierDocumentsScenario(scenario) + element->statusTip().toStdString(), false);
}

void TFMenuPrinc::OuvrirDocumentFixe(DocumentFixe document) {
  const std::string fichier = FichierDocumentFixe(document, EditionCode, VarianteScenario);
  if (!fichier.empty()) OuvrirDocument(fichier);
}

// clang-format off
void TFMenuPrinc::MenuAnimationNoticeParticipantsClick() { OuvrirDocumentFixe(DocumentFixe::NoticeParticipants); }
void TFMenuPrinc::MenuAnimationAideALaDecisionClick() { OuvrirDocumentFixe(DocumentFixe::AideALaDecision); }
void TFMenuPrinc::MenuAnimationAideALaDecisionSimplifieClick() { OuvrirDocumentFixe(DocumentFixe::AideALaDecisionSimplifie); }
void TFMenuPrinc::MenuAnimationAideALaDecisionStandardClick() { OuvrirDocumentFixe(DocumentFixe::AideALaDecisionStandard); }
void TFMenuPrinc::MenuAnimationAideALaDecisionDeveloppeClick() { OuvrirDocumentFixe(DocumentFixe::AideALaDecisionDeveloppe); }
void TFMenuPrinc::AideMemoireAnimateurClick() { OuvrirDocumentFixe(DocumentFixe::AideMemoireAnimateur); }
void TFMenuPrinc::MenuAnimationManuelUtilisationClick() { OuvrirDocumentFixe(DocumentFixe::ManuelUtilisation); }
void TFMenuPrinc::DescriptifduscenarioClick() { OuvrirDocumentFixe(DocumentFixe::Descriptifduscenario); }
void TFMenuPrinc::MenuAnimationFichesDeCoursClick() { OuvrirDocumentFixe(DocumentFixe::FichesDeCours); }
void TFMenuPrinc::MenuAnimationQCMClick() { OuvrirDocumentFixe(DocumentFixe::QCM); }
void TFMenuPrinc::MenuAnimationCorrigeClick() { OuvrirDocumentFixe(DocumentFixe::Corrige); }
void TFMenuPrinc::MenuAnimationDiaporamaClick() { OuvrirDocumentFixe(DocumentFixe::Diaporama); }
// clang-format on

void TFMenuPrinc::MenuAProposClick() {
  AfficherAbout(this);
}

// The order sheets are printed by order entry, which draws them; nothing here changes the game.
void TFMenuPrinc::MenuImprimerLesOrdresClick() {
  tn::MenuImprimerLesOrdres(this);
}

void TFMenuPrinc::MenuImpressionFeuillesOrdresViergesClick() {
  tn::MenuImpressionFeuillesOrdresVierges(this);
}

void TFMenuPrinc::MenuImprimerSousTraitanceClick() {
  tn::MenuImprimerSousTraitance(this);
}

void TFMenuPrinc::MenuImpressionParametrageImprimanteClick() {
  Printer().ParametrerImpression(this);
}

void AfficherMenuPrinc(TFMenuPrinc* fenetre) {
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->ensurePolished();
  fenetre->adjustSize();
  CentrerSurEcran(fenetre);
  fenetre->show();
}

}  // namespace tn

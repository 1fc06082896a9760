#include "shell/ui/Titre.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Bureau.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/ImageAuPixel.h"
#include "platform/ImageJpeg.h"
#include "platform/PreparationFenetres.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "setup/ui/NouvPartie.h"
#include "shell/Documentation.h"
#include "shell/ui/About.h"
#include "shell/ui/Charger.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::function<void(TFTitre&)>& AnimateurDeTestTitre() {
  static std::function<void(TFTitre&)> animateur;
  return animateur;
}

constexpr int LARGEUR_TITRE = 875;
constexpr int HAUTEUR_TITRE = 725;
// The picture's box, and how much lower it may become on a low screen: the buttons beside it stay
// where they are, well above its foot.
constexpr QSize BOITE_IMAGE(578, 665);
constexpr int GAIN_MAX_TITRE = 250;
// The rest after the screen's first paint, or after the animator's last input, before the title
// screen prepares what its buttons open.
constexpr std::chrono::milliseconds REPOS_AVANT_PREPARATION(500);

QFont PolicePixels(int pixels, bool gras, bool italique = false) {
  QFont police(FamillePolice("Arial"));
  police.setPixelSize(pixels);
  police.setBold(gras);
  police.setItalic(italique);
  return police;
}

QLabel* Titre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur,
              const QFont& police) {
  QLabel* l = Placer<QLabel>(parent, nom, gauche, haut, largeur, hauteur);
  l->setAlignment(Qt::AlignCenter);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setFont(police);
  return l;
}

QPushButton* BoutonTitre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur) {
  QPushButton* b = Placer<QPushButton>(parent, nom, gauche, haut, largeur, hauteur);
  b->setFont(PolicePixels(16, true));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// The picture's label. Above one pixel a point the label's painter scales by the density, and Qt
// then draws the picture through its scaling routine even where it holds it at the screen's own
// pixels, one source pixel a screen pixel: 4.4 M instructions at 1.5 pixels a point. Where it does,
// the pixels are copied at the same place as they are.
class ImageTitre final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* evenement) override {
    const QPixmap image = pixmap();
    const qreal densite = image.devicePixelRatio();
    // Placed as the label places it (QStyle::drawItemPixmap), whole within its box.
    const QRect boite = contentsRect();
    const QRect placee = QStyle::alignedRect(layoutDirection(), alignment(), image.size() / densite, boite);
    if (image.isNull() || densite <= 1.0 || densite != devicePixelRatioF() || !isEnabled() ||
        hasScaledContents() || frameWidth() != 0 || !boite.contains(placee)) {
      QLabel::paintEvent(evenement);
      return;
    }
    QPainter peintre(this);
    peintre.translate(placee.topLeft());
    DessinerAuPixel(peintre, image);
  }
};

// The maker's address as the link shows it: without its scheme and final "/".
QString AdresseAffichee() {
  QString adresse = QString::fromLatin1(PAGE_WEB_EDITEUR);
  adresse.remove(QStringLiteral("https://"));
  if (adresse.endsWith(QLatin1Char('/'))) adresse.chop(1);
  return adresse;
}

// The link's colour while it has the keyboard: a red deep enough for its small text on the white
// ground (6.5:1), where pure red reads at 4:1 only.
constexpr const char* kRougeClavier = "#c00000";

constexpr const char* kStyle = R"(
QPushButton {
  border: 1px solid #9fb0c4; border-radius: 6px; color: #1c2b3d;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e2e9f2);
}
QPushButton:hover {
  border-color: #3d7fd6;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7fbff, stop:1 #d6e6fa);
}
QPushButton:pressed { background: #c3d8f3; }
QPushButton:focus { border: 2px solid #3d7fd6; }
)";

}  // namespace TN_FICHIER
}  // namespace

TFTitre::TFTitre(QWidget* proprietaire, ServicesCreation creation, Chargement::Services chargement)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      creation_(std::move(creation)),
      chargement_(std::move(chargement)),
      traduction_([this] { FormShow(); }) {
  setObjectName(QStringLiteral("FTitre"));
  setModal(true);
  setFixedSize(TN_FICHIER::LARGEUR_TITRE, TN_FICHIER::HAUTEUR_TITRE);
  PoliceDialogue(this);
  FondBlanc(this);
  setMouseTracking(true);
  setStyleSheet(QString::fromLatin1(TN_FICHIER::kStyle));

  // The picture lies under the titles, so it is made first.
  Image = Placer<TN_FICHIER::ImageTitre>(this, "Image", 17, 51, TN_FICHIER::BOITE_IMAGE.width(),
                                         TN_FICHIER::BOITE_IMAGE.height());
  Image->setAlignment(Qt::AlignCenter);
  MontrerImage(TN_FICHIER::BOITE_IMAGE);
  Image->setMouseTracking(true);

  LabelTitrePrincipal =
      TN_FICHIER::Titre(this, "LabelTitrePrincipal", 22, 0, 841, 45, TN_FICHIER::PolicePixels(32, true));
  LabelTitrePrincipal->setStyleSheet(QStringLiteral("color: #1d3b66;"));
  LabelTitrePrincipal2 = TN_FICHIER::Titre(this, "LabelTitrePrincipal2", 16, 40, 853, 20,
                                           TN_FICHIER::PolicePixels(16, false, true));
  LabelTitrePrincipal2->setStyleSheet(QStringLiteral("color: #2f4f7a;"));
  LabelTitre = TN_FICHIER::Titre(this, "LabelTitre", 8, 67, 853, 20, TN_FICHIER::PolicePixels(16, false));
  LabelTitre->setStyleSheet(QStringLiteral("color: #33475e;"));

  ButtonNPartie = TN_FICHIER::BoutonTitre(this, "ButtonNPartie", 642, 175, 200, 81);
  ButtonRPartie = TN_FICHIER::BoutonTitre(this, "ButtonRPartie", 642, 262, 200, 81);
  ButtonNotice = TN_FICHIER::BoutonTitre(this, "ButtonNotice", 642, 379, 200, 42);

  LabelWeb = Placer<QLabel>(this, "LabelWeb", 32, 698, 262, 19);
  LabelWeb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelWeb->setMouseTracking(true);
  LabelWeb2 = Placer<QLabel>(this, "LabelWeb2", 300, 698, 153, 19);
  LabelWeb2->setAlignment(Qt::AlignCenter);
  QFont lien = font();
  lien.setBold(true);
  lien.setUnderline(true);
  LabelWeb2->setFont(lien);
  LabelWeb2->setMouseTracking(true);
  LabelWeb2->installEventFilter(this);
  // The link is a stop of the Tab walk, lit while it has the keyboard and opened by Enter or Space;
  // a reader hears it with the words before it.
  LabelWeb2->setFocusPolicy(Qt::StrongFocus);
  LabelWeb->setBuddy(LabelWeb2);
  CouleurLien("blue");

  connect(ButtonNPartie, &QPushButton::clicked, this, &TFTitre::BoutonNouvellePartieClick);
  connect(ButtonRPartie, &QPushButton::clicked, this, &TFTitre::BoutonReprisePartieClick);
  connect(ButtonNotice, &QPushButton::clicked, this, &TFTitre::ButtonNoticeClick);

  FormShow();
}

void TFTitre::MontrerImage(QSize boite) {
  // Scaled once from the source to the screen's pixels: at 200 % a picture scaled to its box at 1x
  // and stretched again came out blurred. At 1x and 1.5x the program holds it scaled already:
  // decoding and scaling it were most of the start's own work before the title is painted.
  const qreal densite = std::max<qreal>(1.0, Image->devicePixelRatioF());
  QImage montree = ImagePrepareeProgramme("MenuPrinc_Image", boite, densite);
  if (montree.isNull()) {
    const QImage image = ImageJpegProgramme("MenuPrinc_Image");
    if (!image.isNull()) montree = ImageDansBoite(image, boite, densite);
  }
  if (!montree.isNull()) Image->setPixmap(QPixmap::fromImage(montree));
}

void TFTitre::Compacter(int hauteur) {
  const int gain = std::clamp(height() - hauteur, 0, TN_FICHIER::GAIN_MAX_TITRE);
  if (gain == 0) return;
  // The picture, wider than its box, is fitted to the box's width, which stays: the box, even at its
  // shortest, still holds the picture's height, so fitting it again would give the same pixels, for
  // a decoding and a scaling (26 M instructions at 1.5 pixels a point).
  Image->resize(TN_FICHIER::BOITE_IMAGE.width(), TN_FICHIER::BOITE_IMAGE.height() - gain);
  for (QLabel* lien : {LabelWeb, LabelWeb2}) lien->move(lien->x(), lien->y() - gain);
  setFixedSize(width(), height() - gain);
}

void TFTitre::FormShow() {
  ButtonNPartie->setText(Qt8(Msg("Titre_NouvellePartie")));
  ButtonRPartie->setText(Qt8(Msg("Titre_ReprendrePartie")));
  ButtonNotice->setText(Qt8(Msg("Titre_Manuel_utilisation")));
  setWindowTitle(Qt8(TitreEdition));
  Image->setVisible(true);
  LabelWeb->setText(Qt8(Msg("Titre_VisitezSiteWeb")));
  LabelWeb2->setText(TN_FICHIER::AdresseAffichee());
  // The address whole: centred in its designed box while it fits there, wider where the font is larger.
  const int adresse = LabelWeb2->fontMetrics().horizontalAdvance(LabelWeb2->text());
  LabelWeb2->resize(adresse > 153 ? adresse + 8 : 153, LabelWeb2->height());
  LabelTitre->setText(Qt8(Msg("EcranPrincipal_Titre")));
  LabelTitrePrincipal->setText(Qt8(TitreEdition));
  LabelTitrePrincipal2->setText(Qt8(TitreScenario));
  const bool avecScenario = !TitreScenario.empty();
  LabelTitrePrincipal2->setVisible(avecScenario);
  // Without a scenario's title the subtitle takes its place.
  LabelTitre->move(LabelTitre->x(), avecScenario ? 67 : 40);
}

void TFTitre::BoutonNouvellePartieClick() {
  Image->setVisible(true);
  if (AfficherNouvellePartie(this, creation_)) accept();
}

void TFTitre::BoutonReprisePartieClick() {
  if (ReprendrePartie(this, chargement_)) accept();
}

void TFTitre::ButtonNoticeClick() {
  const std::string manuel = ManuelEdition(EditionCode);
  if (!manuel.empty()) OuvrirDocument(manuel);
}

void TFTitre::OuvrirDocument(const std::string& fichier) {
  OuvrirDocumentProgramme(DossierDocumentation() + fichier, true);
}

void TFTitre::LabelWebClick() {
  OuvrirAdresseWeb(PAGE_WEB_EDITEUR);
}

void TFTitre::LabelWebMouseMove() {
  CouleurLien("red");
  LabelWeb2->setCursor(Qt::PointingHandCursor);
}

void TFTitre::FormMouseMove() {
  CouleurLien(LabelWeb2->hasFocus() ? TN_FICHIER::kRougeClavier : "blue");
}

void TFTitre::CouleurLien(const char* couleur) {
  CouleurTexte(LabelWeb2, couleur);
}

void TFTitre::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

bool TFTitre::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == LabelWeb2) {
    if (evenement->type() == QEvent::MouseMove || evenement->type() == QEvent::Enter) LabelWebMouseMove();
    if (evenement->type() == QEvent::MouseButtonRelease) LabelWebClick();
    if (evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut)
      CouleurLien(evenement->type() == QEvent::FocusIn ? TN_FICHIER::kRougeClavier : "blue");
    if (evenement->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(evenement)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
        LabelWebClick();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

void TFTitre::paintEvent(QPaintEvent* evenement) {
  QDialog::paintEvent(evenement);
  // Once the screen is up and the animator has left it alone a while, the resume's file dialog is
  // built ahead, then the new game's, then the order form's letters are drawn (which the main
  // window would draw before its first paint otherwise), in slices that give way to any input. A
  // choice of file given by the caller needs no dialog.
  if (preparationLancee_ || chargement_.choisirFichier || ChoixFichierChargementDeTest()) return;
  preparationLancee_ = true;
  QTimer::singleShot(TN_FICHIER::REPOS_AVANT_PREPARATION, this, [this] {
    Tranche tranches = EnSuite({[this] { return PreparerDialogueCharger(this); },
                                [this] { return PreparerDialogueNouvellePartie(this); },
                                &PreparerLettresFeuilleOrdreAuRepos});
    new PreparationAuRepos(std::move(tranches), TN_FICHIER::REPOS_AVANT_PREPARATION, this);
  });
}

void TFTitre::mouseMoveEvent(QMouseEvent* evenement) {
  FormMouseMove();
  QDialog::mouseMoveEvent(evenement);
}

bool AfficherTitre(QWidget* proprietaire, const ServicesCreation& creation,
                   const Chargement::Services& chargement) {
  TFTitre titre(proprietaire, creation, chargement);
  CentrerSurEcran(&titre);
  if (TN_FICHIER::AnimateurDeTestTitre()) {
    const std::function<void(TFTitre&)> animateur = TN_FICHIER::AnimateurDeTestTitre();
    QTimer::singleShot(0, &titre, [&titre, animateur] {
      animateur(titre);
      // An animator that opened nothing leaves as a user would: by the close box.
      if (titre.isVisible()) titre.reject();
    });
  }
  return titre.exec() == QDialog::Accepted;
}

void DefinirAnimateurTitre(std::function<void(TFTitre&)> animateur) {
  TN_FICHIER::AnimateurDeTestTitre() = std::move(animateur);
}

}  // namespace tn

/*
 * Builds a fixed-size modal box whose widgets are laid out once in the constructor, while their
 * texts are filled in on each showing. The constructor installs the dialog as event filter on
 * three labels, so double clicks on the picture or credits and the hover and release on the link
 * all arrive in eventFilter. The link's colour is shared between two handlers: eventFilter turns
 * it red and mouseMoveEvent turns it back to blue. PreparerAbout asks for the same two pictures at
 * the same sizes as the constructor, so the names and sizes in both places must stay in step.
 */
#include "shell/ui/About.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/Bureau.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/ImageAuPixel.h"
#include "platform/ImageJpeg.h"
#include "platform/PreparationFenetres.h"
#include "platform/Son.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "shell/Demarrage.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The pictures' boxes, which they fill: the body's background and the picture beside the credits.
constexpr QSize TAILLE_FOND(925, 524);
constexpr QSize TAILLE_IMAGE(269, 313);

// The density the box's pictures are drawn at: the screen's the box shows on, which a window that
// has not been shown takes from its parent's screen.
qreal Densite(const QWidget& widget) {
  return widget.devicePixelRatioF();
}

}  // namespace TN_FICHIER
}  // namespace

// Creation order matters here: Image1 and Bevel4 are siblings of Bevel1 that lie within its
// rectangle, and Qt stacks later siblings on top. Created before Bevel1, they would be hidden
// behind the background picture.
TFAbout::TFAbout(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("FAbout"));
  setFixedSize(967, 724);
  PoliceDialogue(this);
  FondBlanc(this);
  // Without tracking, Qt sends move events only while a button is held, and the link would stay
  // red after a plain hover.
  setMouseTracking(true);

  LabelVersion = Placer<QLabel>(this, "LabelVersion", 18, 16, 927, 27);
  LabelVersion->setAlignment(Qt::AlignCenter);
  LabelVersion->setFont(QFont(FamillePolice("Arial"), 16, QFont::Bold));
  LabelVersion->setStyleSheet(QStringLiteral("color: #1d3b66;"));

  // The frame of the body carries the box's designed picture as its background.
  Bevel1 = Placer<QFrame>(this, "Bevel1", 18, 49, 927, 526);
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setStyleSheet(QStringLiteral("QFrame#Bevel1 { border: 1px solid #b9c6d4; }"));
  auto* fond = new QLabel(Bevel1);
  fond->setObjectName(QStringLiteral("FondAbout"));
  // The offset of 1 leaves the frame's border visible: the picture is 925 by 524 in a frame of 927
  // by 526, one pixel free on each side.
  fond->setGeometry(QRect(QPoint(1, 1), TN_FICHIER::TAILLE_FOND));
  fond->setScaledContents(true);
  fond->setPixmap(ImageProgrammeEtiree("About_Fond", TN_FICHIER::TAILLE_FOND, TN_FICHIER::Densite(*fond)));
  ImageAuPixel(fond);

  Image1 = Placer<QLabel>(this, "Image1", 672, 143, TN_FICHIER::TAILLE_IMAGE.width(),
                          TN_FICHIER::TAILLE_IMAGE.height());
  Image1->setScaledContents(true);
  Image1->setPixmap(
      ImageProgrammeEtiree("About_Image", TN_FICHIER::TAILLE_IMAGE, TN_FICHIER::Densite(*Image1)));
  ImageAuPixel(Image1);
  // A QLabel has no double-click signal, so the dialog watches the label's events instead.
  Image1->installEventFilter(this);

  Bevel4 = Placer<QFrame>(this, "Bevel4", 265, 509, 496, 57);
  Bevel4->setStyleSheet(
      QStringLiteral("QFrame#Bevel4 { border: 1px solid #b9c6d4; border-radius: 4px; background: white; }"));
  LabelPourInformation = Placer<QLabel>(Bevel4, "LabelPourInformation", 4, 0, 488, 57);
  LabelPourInformation->setAlignment(Qt::AlignCenter);
  LabelPourInformation->setFont(QFont(FamillePolice("Arial"), 10));

  LabelConceptionProgrammation = Placer<QLabel>(this, "LabelConceptionProgrammation", 18, 584, 927, 20);
  LabelConceptionProgrammation->setAlignment(Qt::AlignCenter);
  QFont gras = font();
  gras.setBold(true);
  LabelConceptionProgrammation->setFont(gras);
  LabelConceptionProgrammation->installEventFilter(this);

  Label1 = Placer<QLabel>(this, "Label1", 38, 642, 451, 16);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelPageWeb = Placer<QLabel>(this, "LabelPageWeb", 495, 642, 322, 16);
  // Copied from the bold font above, so the link is both bold and underlined.
  QFont lien = gras;
  lien.setUnderline(true);
  LabelPageWeb->setFont(lien);
  LabelPageWeb->setCursor(Qt::PointingHandCursor);
  LabelPageWeb->installEventFilter(this);
  // Needs LabelPageWeb to exist already, since CouleurLien works on that label.
  CouleurLien("blue");
  for (QLabel* ligne : {LabelVersion, Label1, LabelPageWeb}) HauteurDeLigne(ligne);

  BoutonOK = Placer<QPushButton>(this, "BoutonOK", 444, 672, 80, 33);
  BoutonOK->setDefault(true);
  connect(BoutonOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAbout::CouleurLien(const char* couleur) {
  CouleurTexte(LabelPageWeb, couleur);
}

// Runs from showEvent before the base class handles the event, so the messages are looked up again
// at each showing.
void TFAbout::FormShow() {
  LabelVersion->setText(Qt8(TitreEdition));
  setWindowTitle(Qt8(Msg("About_Titre")));
  LabelPourInformation->setText(Qt8(Msg("About_PourInformation") + " " + CONTACT_EDITEUR));
  LabelPageWeb->setText(QString::fromLatin1(PAGE_WEB_EDITEUR));
  // Each language puts its own punctuation after the headings ("Conception :", "Design:").
  LabelConceptionProgrammation->setText(Qt8(Msg("About_Conception") + " " + Msg("About_Concepteur") + " - " +
                                            Msg("About_Programmation") + " " + Msg("About_Programmeur")));
  Label1->setText(Qt8(Msg("About_VisitezPageWeb")));
  BoutonOK->setText(Qt8(Msg("About_OK")));
  JouerSon(CheminSonDemarrage());
}

void TFAbout::ImageDblClick() {
  Information(TitreEdition + " (" + DateConstruction() + ")", TitreEdition);
}

void TFAbout::LabelPageWebClick() {
  OuvrirAdresseWeb(PAGE_WEB_EDITEUR);
}

void TFAbout::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

// A handled double click returns true and stops there. The link's events are only observed: they
// go on to the base class, so the label still receives them unless that filter stops them.
bool TFAbout::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonDblClick &&
      (objet == Image1 || objet == LabelConceptionProgrammation)) {
    ImageDblClick();
    return true;
  }
  if (objet == LabelPageWeb) {
    if (evenement->type() == QEvent::Enter) CouleurLien("red");
    if (evenement->type() == QEvent::MouseButtonRelease) LabelPageWebClick();
  }
  return QDialog::eventFilter(objet, evenement);
}

void TFAbout::mouseMoveEvent(QMouseEvent* evenement) {
  // The link turns blue again only over the box's own background, as the design wants.
  CouleurLien("blue");
  QDialog::mouseMoveEvent(evenement);
}

// Gives one step per picture, so the two can be drawn in separate slices.
Tranche PreparerAbout() {
  return EnTranches([] {
    std::vector<std::function<void()>> dessins;
    for (const auto& [nom, taille] : {std::pair{"About_Fond", TN_FICHIER::TAILLE_FOND},
                                      std::pair{"About_Image", TN_FICHIER::TAILLE_IMAGE}})
      dessins.push_back([nom = nom, taille = taille] {
        // Looked up when the step runs, not when it is queued. No dialog exists yet to give a
        // density, so the primary screen's stands in, or 1.0 without a screen.
        const QScreen* ecran = QGuiApplication::primaryScreen();
        ImageProgrammeEtiree(nom, taille, ecran != nullptr ? ecran->devicePixelRatio() : 1.0);
      });
    return dessins;
  });
}

// The dialog lives on the stack: exec blocks until it closes, and its child widgets are then
// destroyed with it.
void AfficherAbout(QWidget* proprietaire) {
  TFAbout about(proprietaire);
  about.exec();
}

}  // namespace tn

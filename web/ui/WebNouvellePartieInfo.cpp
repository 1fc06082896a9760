/*
 * Lays out a fixed-size dialog of clickable steps and opens the matching site page for the step
 * clicked. The constructor makes the controls; FormShow runs at every show and picks the texts,
 * the visible steps and their places from the conversion flag and the global
 * NouvellePartieAvecHistorique. The steps are plain labels, so the dialog filters their events to
 * colour them under the mouse and to turn a button release into a click.
 */
#include "web/ui/WebNouvellePartieInfo.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "services/Messages.h"
#include "web/PagesSite.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Where the step lines start and how far apart they are.
constexpr int kHautPremiereEtape = 75;
constexpr int kHautSecondeEtape = 107;

// Makes a label that looks like a link. WA_Hover makes Qt send it the hover events that
// eventFilter uses for the colour; black is the colour it returns to when the mouse leaves.
QLabel* Lien(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur) {
  QLabel* l = Placer<QLabel>(parent, nom, gauche, haut, largeur, hauteur);
  l->setCursor(Qt::PointingHandCursor);
  l->setAttribute(Qt::WA_Hover);
  CouleurTexte(l, "black");
  return l;
}

}  // namespace TN_FICHIER
}  // namespace

TFWebNouvellePartieInfo::TFWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module, bool conversion)
    : QDialog(proprietaire), module(module), conversion(conversion) {
  setObjectName(QStringLiteral("FWebNouvellePartieInfo"));
  PoliceDialogue(this);
  // The dialog's font is set before the scale is made from the dialog, and the lengths below go
  // through that scale. A length passed without it would not follow the font.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  setFixedSize(e(640), e(182));
  FondBlanc(this);

  LabelSubTitle = Placer<QLabel>(this, "LabelSubTitle", e(24), e(14), e(600), e(16));
  QFont gras = font();
  gras.setBold(true);
  LabelSubTitle->setFont(gras);
  LabelSubTitle->setText(Qt8(Msg("NouvellePartieInfo_SousTitre")));

  Bevel1 = Placer<QFrame>(this, "Bevel1", e(14), e(37), e(618), e(102));
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setStyleSheet(QStringLiteral("QFrame#Bevel1 { border: 1px solid #b9c6d4; }"));

  LabelEtapesTitre = Placer<QLabel>(this, "LabelEtapesTitre", e(24), e(48), e(600), e(16));
  QFont souligne = font();
  souligne.setUnderline(true);
  LabelEtapesTitre->setFont(souligne);

  // The links lie over the frame, so they are made after it.
  LabelHistoOrdre =
      TN_FICHIER::Lien(this, "LabelHistoOrdre", e(52), e(TN_FICHIER::kHautPremiereEtape), e(570), e(16));
  LabelPrepaEquipe =
      TN_FICHIER::Lien(this, "LabelPrepaEquipe", e(52), e(TN_FICHIER::kHautSecondeEtape), e(570), e(16));
  // QLabel has no clicked signal, so the clicks reach the dialog through this filter.
  LabelHistoOrdre->installEventFilter(this);
  LabelPrepaEquipe->installEventFilter(this);

  BitBtn1 = Placer<QPushButton>(this, "BitBtn1", e(557), e(149), e(75), e(25));
  BitBtn1->setDefault(true);
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFWebNouvellePartieInfo::FormShow() {
  setWindowTitle(Qt8(Msg("NouvellePartieInfo_Titre")));
  BitBtn1->setText(Qt8(Msg("NouvellePartieInfo_OK")));
  // Both steps are shown for a new game without history. A conversion takes the other branch
  // whatever NouvellePartieAvecHistorique says.
  if (!conversion && !NouvellePartieAvecHistorique) {
    LabelEtapesTitre->setText(Qt8(Msg("NouvellePartieInfo_EtapesSansHisto")));
    LabelHistoOrdre->setText(Qt8(Msg("NouvellePartieInfo_EtapesOrdre")));
    LabelHistoOrdre->show();
    // The teams step is put back on the second line because an earlier show may have moved it to
    // the first: 75 or 107 in design units, before scaling.
    LabelPrepaEquipe->move(LabelPrepaEquipe->x(), echelle(TN_FICHIER::kHautSecondeEtape));
    LabelPrepaEquipe->setText(Qt8(Msg("NouvellePartieInfo_PrepareEquipeSansHisto")));
    LabelSubTitle->setText(Qt8(Msg("NouvellePartieInfo_SousTitre")));
  } else {
    // The history is there already: one step left, in the first line's place.
    LabelEtapesTitre->setText(Qt8(Msg("NouvellePartieInfo_Etapes")));
    LabelHistoOrdre->hide();
    LabelPrepaEquipe->move(LabelPrepaEquipe->x(), echelle(TN_FICHIER::kHautPremiereEtape));
    LabelPrepaEquipe->setText(Qt8(Msg("NouvellePartieInfo_PrepareEquipe")));
    LabelSubTitle->setText(
        Qt8(Msg(conversion ? "NouvellePartieInfo_Conversion" : "NouvellePartieInfo_NouvellePartieWeb")));
  }
}

void TFWebNouvellePartieInfo::LabelHistoOrdreClick() {
  OuvrirPageSite(module, this, PageSite::Ordres);
}

void TFWebNouvellePartieInfo::LabelPrepaEquipeClick() {
  OuvrirPageSite(module, this, PageSite::Equipes);
}

void TFWebNouvellePartieInfo::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

bool TFWebNouvellePartieInfo::eventFilter(QObject* objet, QEvent* evenement) {
  auto* lien = qobject_cast<QLabel*>(objet);
  if (lien == LabelHistoOrdre || lien == LabelPrepaEquipe) {
    switch (evenement->type()) {
      case QEvent::Enter:
      case QEvent::HoverMove:
        CouleurTexte(lien, "blue");
        break;
      case QEvent::Leave:
        CouleurTexte(lien, "black");
        break;
      // The release is consumed here and does not reach the label. The colour cases leave the
      // switch instead, so the label still gets its own enter, hover and leave events.
      case QEvent::MouseButtonRelease:
        if (lien == LabelHistoOrdre)
          LabelHistoOrdreClick();
        else
          LabelPrepaEquipeClick();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

void AfficherWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module, bool conversion) {
  // The window lives on the stack and exec returns when it closes, so its reference to the module
  // is needed no longer than this call.
  TFWebNouvellePartieInfo fenetre(proprietaire, module, conversion);
  fenetre.exec();
}

}  // namespace tn

#include "reports/ui/Etudes.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>

#include <algorithm>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/LectureDessin.h"
#include "reports/DocumentRapport.h"
#include "reports/EtudesMarche.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_BOITE_ETUDE = 783;
constexpr int HAUTEUR_BOITE_ETUDE = 546;

// The line pitch of the studies: one and a half font heights.
int Interligne(int hauteurPolice) {
  return hauteurPolice * 3 / 2;
}

// Draws a study for no firm on `canvas` and answers the line it reached.
float DessinerEtude(Rapport& rapport, TPaintBoxEtude::Etude etude, Canvas& canvas, int hauteurPolice) {
  canvas.police = PoliceRapport();
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  return etude(rapport, canvas, 1, hauteurPolice, Interligne(hauteurPolice), -1, false, 1);
}

}  // namespace TN_FICHIER
}  // namespace

TPaintBoxEtude::TPaintBoxEtude(QWidget* parent, Rapport& rapport_, Etude etude_)
    : QWidget(parent), rapport(rapport_), etude(etude_) {
  FondBlanc(this);
}

int TPaintBoxEtude::HauteurEtude(int hauteurPolice) {
  // Measured on a strip of the box's width: only the line reached matters.
  QImage bande(std::max(width(), 1), 1, QImage::Format_RGB32);
  bande.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  bande.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  QPainter peintre(&bande);
  CanvasQt surface(peintre);
  // Its texts, taken on the way, are the study's lines for a screen reader.
  CanvasLecteur canvas(&surface);
  const float ligne = TN_FICHIER::DessinerEtude(rapport, etude, canvas, hauteurPolice);
  DefinirLignesLues(*this, canvas.Lignes());
  const int hauteur = TronquerEntier(X(ligne) * X(TN_FICHIER::Interligne(hauteurPolice)));
  return std::max(TN_FICHIER::HAUTEUR_BOITE_ETUDE, hauteur);
}

void TPaintBoxEtude::paintEvent(QPaintEvent* evenement) {
  QPainter peintre(this);
  CanvasQt canvas(peintre);
  const QRect zone = evenement->rect();
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  canvas.RemplirRectangle({zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1});
  const auto* fenetre = qobject_cast<const TFEtudes*>(window());
  TN_FICHIER::DessinerEtude(rapport, etude, canvas, fenetre != nullptr ? fenetre->HauteurPolice() : 11);
}

TFEtudes::TFEtudes(QWidget* proprietaire) : QDialog(proprietaire), traduction([this] { AppliquerTextes(); }) {
  setObjectName(QStringLiteral("FEtudes"));
  setFixedSize(820, 644);
  PoliceDialogue(this);
  setAutoFillBackground(true);

  PageC = Placer<QTabWidget>(this, "PageC", 8, 24, 809, 586);
  const auto onglet = [&](const char* nomOnglet, const char* nomDefilement, const char* nomBoite,
                          int gaucheBoite, TPaintBoxEtude::Etude etude, QScrollArea*& defilement,
                          TPaintBoxEtude*& boite) {
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(nomOnglet));
    PageC->addTab(tab, QString());
    defilement = Placer<QScrollArea>(tab, nomDefilement, 7, 3, 791, 551);
    defilement->setWidgetResizable(false);
    FondBlanc(defilement);
    FondBlanc(defilement->viewport());
    auto* fond = new QWidget;
    FondBlanc(fond);
    boite = new TPaintBoxEtude(fond, rapport, etude);
    boite->setObjectName(QString::fromLatin1(nomBoite));
    boite->setGeometry(gaucheBoite, 0, TN_FICHIER::LARGEUR_BOITE_ETUDE - (gaucheBoite - 3),
                       TN_FICHIER::HAUTEUR_BOITE_ETUDE);
    fond->resize(gaucheBoite + boite->width(), TN_FICHIER::HAUTEUR_BOITE_ETUDE);
    defilement->setWidget(fond);
    return tab;
  };
  TS1 = onglet("TS1", "ScrollBox1", "PBVente", 3, DessinerEtudeVentes, ScrollBox1, PBVente);
  TS2 = onglet("TS2", "ScrollBox", "PBMotivation", 4, DessinerEtudeMotivation, ScrollBox, PBMotivation);

  BoutonRetour = Placer<QPushButton>(this, "BoutonRetour", 727, 616, 85, 25);
  BoutonRetour->setDefault(true);
  connect(BoutonRetour, &QPushButton::clicked, this, &QDialog::accept);
  AppliquerTextes();
}

int TFEtudes::HauteurPolice() const {
  return QFontInfo(font()).pixelSize();
}

void TFEtudes::AppliquerTextes() {
  setWindowTitle(Qt8(Msg("Etudes_Titre")));
  BoutonRetour->setText(Qt8(Msg("Etudes_Retour")));
  PageC->setTabText(0, Qt8(Msg("Etudes_OngletVente")));
  PageC->setTabText(1, Qt8(Msg("Etudes_OngletMotivation")));
  // A study's scrolling area, which the keyboard reaches to scroll the study, is named by its tab.
  ScrollBox1->setAccessibleName(PageC->tabText(0));
  ScrollBox->setAccessibleName(PageC->tabText(1));
  // The studies are texts in the language too: on screen, measured again, so that their height
  // and the lines a screen reader reads follow the new words.
  if (isVisible()) MesurerEtudes();
  update();
}

void TFEtudes::MesurerEtudes() {
  // A study taller than its box makes the box grow, so that the scroll box reaches its end.
  for (TPaintBoxEtude* boite : {PBVente, PBMotivation}) {
    boite->resize(boite->width(), boite->HauteurEtude(HauteurPolice()));
    boite->parentWidget()->resize(boite->parentWidget()->width(), boite->height());
  }
}

void TFEtudes::FormShow() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, CouleurQt(CouleurInterface));
  setPalette(palette);
  PageC->setCurrentWidget(TS1);
  AppliquerTextes();
  PageC->setTabVisible(PageC->indexOf(TS2), ModuleEtudesMarche != 0);
  MesurerEtudes();
}

void TFEtudes::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void AfficherEtudes(QWidget* proprietaire) {
  TFEtudes etudes(proprietaire);
  etudes.exec();
}

}  // namespace tn

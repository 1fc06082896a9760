#include "setup/ui/PrintPreviewParametre.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>

#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "setup/PagesParametre.h"
#include "setup/ui/Parametre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The page of the tab shown; none when the shown tab has no page.
std::optional<PageParametre> PageAffichee(TFParametre& editeur) {
  const QWidget* onglet = editeur.PC->currentWidget();
  if (onglet == nullptr) return std::nullopt;
  return PageDeLOnglet(onglet->objectName().toStdString());
}

// The economic situation being typed belongs to the page too: it is kept for its year first.
void GarderConjonctureSaisie(TFParametre& editeur) {
  if (editeur.ComboBoxConjonctureAnnee->currentRow() >= 0) editeur.ComboBoxConjonctureAnneeOldChange();
}

}  // namespace TN_FICHIER
}  // namespace

TFPrintPreviewParametre::TFPrintPreviewParametre(TFParametre* Owner)
    : TFPrintPreview(Owner), formParametre(Owner) {
  setObjectName(QStringLiteral("FPrintPreviewParametre"));
  ScrollBox->viewport()->installEventFilter(this);
  // Wide enough for the page's 720 pixels beside the vertical scroll bar: no sideways scrolling.
  const int largeur = LARGEUR_APERCU + 14 + 2 * ScrollBox->frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox) + 2;
  resize(std::max(751, largeur), 532);
}

void TFPrintPreviewParametre::FormShow() {
  TFPrintPreview::FormShow();
  // The economic situation's long texts may need more than the usual height: none is cut off.
  int hauteur = HAUTEUR_APERCU;
  if (formParametre != nullptr && nomPage == NomPage(PageParametre::Conjoncture))
    hauteur = std::max(hauteur, 2 * (BasPageConjoncture(formParametre->Modele()) + 10));
  Preview->resize(LARGEUR_APERCU, hauteur);
  setWindowTitle(QString::fromStdString(Msg("PrintPreviewParametre_Titre")));
  BoutonOK->setText(QString::fromStdString(Msg("Retour")));
}

void TFPrintPreviewParametre::PreviewPaint(Canvas& canvas) {
  if (formParametre == nullptr) return;
  for (const DescriptionPageParametre& d : PAGES_PARAMETRE) {
    if (d.nom != nomPage) continue;
    DessinerPage(d.page, canvas, 1, 2, formParametre->Modele(), formParametre->Apercus());
    return;
  }
}

void TFPrintPreviewParametre::BoutonImprimerClick() {
  if (formParametre != nullptr) formParametre->BoutonImpressionDesParametresClick();
}

bool TFPrintPreviewParametre::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet != ScrollBox->viewport() || evenement->type() != QEvent::Wheel)
    return TFPrintPreview::eventFilter(objet, evenement);
  // The page is read line by line: a turn of the wheel moves it a few pixels, within the bar's range.
  const int sens = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
  if (sens != 0) {
    QScrollBar* barre = ScrollBox->verticalScrollBar();
    barre->setValue(barre->value() + (sens < 0 ? PIXELS_PAR_CRAN : -PIXELS_PAR_CRAN));
  }
  return true;
}

void AfficherPrintPreviewParametre(TFParametre& editeur) {
  TN_FICHIER::GarderConjonctureSaisie(editeur);
  TFPrintPreviewParametre apercu(&editeur);
  if (const auto page = TN_FICHIER::PageAffichee(editeur)) apercu.nomPage = std::string(NomPage(*page));
  apercu.exec();
}

void ImprimerPageEditeur(TFParametre& editeur) {
  const auto page = TN_FICHIER::PageAffichee(editeur);
  if (!page) return;
  TN_FICHIER::GarderConjonctureSaisie(editeur);
  ImprimerPageParametres(*page, editeur.Modele(), editeur.Apercus(), editeur.frameGeometry().height(),
                         Printer(), Dialogues());
}

void InstallerPagesParametres() {
  DefinirPagesParametres(ImprimerPageEditeur, AfficherPrintPreviewParametre);
}

}  // namespace tn

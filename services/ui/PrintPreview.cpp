#include "services/ui/PrintPreview.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScrollArea>
#include <QtMath>

#include "platform/CanvasQt.h"
#include "platform/CanvasRelais.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "platform/LectureDessin.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The frame of the designed window: outer 753 by 570 around a client area of 745 by 536.
constexpr int CADRE_LARGEUR = 753 - 745;
constexpr int CADRE_HAUTEUR = 570 - 536;

QString Texte(const char* cle) {
  return QString::fromStdString(Msg(cle));
}

}  // namespace TN_FICHIER
}  // namespace

TPaintBox::TPaintBox(TFPrintPreview* fenetre_, QWidget* parent) : QWidget(parent), fenetre(fenetre_) {
  // The words are worked out only for a reader: a reader starting late has the pages painted again.
  QuandLecteurEcranActif(this, [this] { update(); });
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter peintre(this);
  // A document is laid out in page units, as on the printer, so that its texts measure alike.
  CanvasQt canvas(peintre, fenetre->DocumentAffiche() != nullptr ? UNITES_PAGE_PAR_POUCE : 0);
  canvas.police.nom = "MS Sans Serif";
  canvas.police.taille = 8;
  // Only the pages in the part to paint are drawn: the scroll box shows a page or two at a time.
  const double unites = static_cast<double>(UNITES_PAGE_PAR_POUCE) / std::max(1, logicalDpiY());
  fenetre->hautVisible = qFloor((event->rect().top() - 1) * unites);
  fenetre->basVisible = qCeil((event->rect().bottom() + 1) * unites);
  fenetre->PreviewPaint(canvas);
  fenetre->hautVisible = std::numeric_limits<int>::min();
  fenetre->basVisible = std::numeric_limits<int>::max();
  if (LecteurEcranActif()) Relire();
}

void TPaintBox::Relire() {
  // Every page's texts, measured as the screen's paint measures them, on a picture of its
  // resolution, and placed in the box's pixels.
  const bool pages = fenetre->DocumentAffiche() != nullptr;
  QImage point(1, 1, QImage::Format_RGB32);
  point.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  point.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  std::vector<LigneLue> lignes;
  {
    QPainter peintre(&point);
    CanvasQt canvas(peintre, pages ? UNITES_PAGE_PAR_POUCE : 0);
    CanvasLecteur mesure(&canvas);
    mesure.dessiner = false;
    for (Canvas* c : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(&mesure)}) {
      c->police.nom = "MS Sans Serif";
      c->police.taille = 8;
    }
    fenetre->PreviewPaint(mesure);
    lignes = mesure.Lignes();
  }
  if (pages) {
    const auto pixels = [](int unites, int ppp) { return unites * ppp / UNITES_PAGE_PAR_POUCE; };
    for (LigneLue& l : lignes)
      l.zone = {pixels(l.zone.gauche, logicalDpiX()), pixels(l.zone.haut, logicalDpiY()),
                pixels(l.zone.droite, logicalDpiX()), pixels(l.zone.bas, logicalDpiY())};
  }
  DefinirLignesLues(*this, std::move(lignes));
}

TFPrintPreview::TFPrintPreview(QWidget* Owner) : QDialog(Owner) {
  setObjectName(QStringLiteral("FPrintPreview"));
  setFont(QFont(FamillePolice("MS Sans Serif"), 8));
  setSizeGripEnabled(true);

  BoutonOK = new QPushButton(this);
  BoutonOK->setObjectName(QStringLiteral("BoutonOK"));
  BoutonOK->setGeometry(639, 502, 74, 25);
  BoutonOK->setDefault(true);

  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setGeometry(7, 8, 751, 489);
  ScrollBox->setBackgroundRole(QPalette::Base);
  QPalette fond = ScrollBox->palette();
  fond.setColor(QPalette::Base, Qt::white);
  fond.setColor(QPalette::Window, Qt::white);
  ScrollBox->setPalette(fond);
  ScrollBox->setWidgetResizable(false);

  Preview = new TPaintBox(this, ScrollBox);
  Preview->setObjectName(QStringLiteral("Preview"));
  Preview->setGeometry(0, 0, 725, 481);
  ScrollBox->setWidget(Preview);

  BoutonImprimer = new QPushButton(this);
  BoutonImprimer->setObjectName(QStringLiteral("BoutonImprimer"));
  BoutonImprimer->setGeometry(553, 502, 75, 25);

  setTabOrder(BoutonOK, ScrollBox);
  setTabOrder(ScrollBox, BoutonImprimer);

  connect(BoutonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] { BoutonImprimerClick(); });

  resize(745, 536);
  setWindowTitle(TN_FICHIER::Texte("PrintPreview_Titre"));
  DefinirTextes();
  FormResize();
}

TFPrintPreview::~TFPrintPreview() = default;

QSize TFPrintPreview::TailleExterieure() const {
  return QSize(width() + TN_FICHIER::CADRE_LARGEUR, height() + TN_FICHIER::CADRE_HAUTEUR);
}

void TFPrintPreview::FormResize() {
  const QSize taille = TailleExterieure();
  BoutonImprimer->move(taille.width() - 190, taille.height() - 65);
  BoutonOK->move(taille.width() - 100, taille.height() - 65);
  // The scroll box follows the window on its four sides, down to just above the buttons.
  ScrollBox->setGeometry(7, 8, std::max(0, width() - 14), std::max(0, taille.height() - 65 - 5 - 8));
}

void TFPrintPreview::DefinirTextes() {
  BoutonImprimer->setText(TN_FICHIER::Texte("PreviewPrint_BoutonImprimer"));
  BoutonOK->setText(TN_FICHIER::Texte("Retour"));
}

void TFPrintPreview::FormShow() {
  DefinirTextes();
  // The document's texts follow the language, and its pages with them.
  if (langueMiseEnPage != Catalogue().LangueCourante()) MettreEnPage();
}

SortieImpression& TFPrintPreview::ImprimanteDocument() const {
  return imprimante != nullptr ? *imprimante : Printer();
}

void TFPrintPreview::DefinirDocument(Document* document_, SortieImpression* imprimante_) {
  document = document_;
  imprimante = imprimante_;
  pages = 0;
  if (document != nullptr) setWindowTitle(QString::fromStdString(document->Titre()));
  MettreEnPage();
}

namespace {
namespace TN_FICHIER {

// The page size of the document on that printer, whatever orientation the printer is left in.
QSize TaillePage(const Document& document, const SortieImpression& imprimante) {
  const int largeur = imprimante.LargeurPage();
  const int hauteur = imprimante.HauteurPage();
  return document.Orientation() == imprimante.GetOrientation() ? QSize(largeur, hauteur)
                                                               : QSize(hauteur, largeur);
}

}  // namespace TN_FICHIER
}  // namespace

void TFPrintPreview::MettreEnPage() {
  if (document == nullptr) return;
  langueMiseEnPage = Catalogue().LangueCourante();
  const QSize page = TN_FICHIER::TaillePage(*document, ImprimanteDocument());
  pages = document->PagesSansMiseEnPage();
  if (pages <= 0) {
    // Counted by drawing nothing on a page-unit canvas that measures as the paint box's.
    QPicture rebut;
    QPainter peintre(&rebut);
    CanvasQt mesure(peintre, UNITES_PAGE_PAR_POUCE);
    CanvasRelais compte(&mesure);
    compte.dessiner = false;
    pages = DessinerApercuDocument(*document, compte, page.width(), page.height(), INTERVALLE_PAGES);
  }
  const double echelle = static_cast<double>(Preview->logicalDpiY()) / UNITES_PAGE_PAR_POUCE;
  const int hauteur = pages * page.height() + std::max(0, pages - 1) * INTERVALLE_PAGES;
  Preview->resize(qCeil(page.width() * echelle), qCeil(hauteur * echelle));
  Preview->update();
}

void TFPrintPreview::PreviewPaint(Canvas& canvas) {
  if (document == nullptr) return;
  const QSize page = TN_FICHIER::TaillePage(*document, ImprimanteDocument());
  // The pages are counted (MettreEnPage): a paint lays out no page under the part it paints.
  DessinerApercuEnVue(*document, canvas, page.width(), page.height(), INTERVALLE_PAGES, hautVisible,
                      basVisible);
}

void TFPrintPreview::BoutonImprimerClick() {
  if (document != nullptr) ImprimerDocument(*document, ImprimanteDocument());
}

void TFPrintPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TFPrintPreview::showEvent(QShowEvent* event) {
  FormShow();
  // The page a screen reader scrolls is named by what it previews.
  ScrollBox->setAccessibleName(windowTitle());
  QDialog::showEvent(event);
}

}  // namespace tn

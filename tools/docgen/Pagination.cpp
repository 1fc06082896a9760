#include "tools/docgen/Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace tn::docgen {

// What comes before the second level-1 heading, the title and its summary, stands centred at the
// head of the first page, and the text follows it on that page: a page of its own would hold a
// few lines. The chapters follow on, each set well apart from what comes before it (Paginer moves
// one that would start low on a page to the next); every heading stands apart.
void MettreEnPage(QTextDocument& document) {
  int titres = 0;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
    const int niveau = bloc.blockFormat().headingLevel();
    if (niveau == 1) ++titres;
    QTextCursor curseur(bloc);
    QTextBlockFormat format = bloc.blockFormat();
    if (titres == 1) {
      format.setAlignment(Qt::AlignHCenter);
      format.setTopMargin(niveau == 1 ? 0 : 8);
    } else if (niveau == 1 && titres == 2) {
      format.setTopMargin(40);
      format.setBottomMargin(6);
    } else if (niveau == 1) {
      format.setTopMargin(30);
      format.setBottomMargin(6);
    } else if (niveau > 1) {
      format.setTopMargin(14);
      format.setBottomMargin(4);
    } else {
      format.setBottomMargin(5);
    }
    curseur.setBlockFormat(format);
  }
  // Tables as the reports draw them: every cell ruled, with some room around the text; a table
  // that runs onto the next page takes its header row along.
  for (QTextFrame* cadre : document.rootFrame()->childFrames())
    if (QTextTable* table = qobject_cast<QTextTable*>(cadre)) {
      QTextTableFormat format = table->format();
      format.setBorder(0.6);
      format.setBorderBrush(QBrush(Qt::darkGray));
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setBorderCollapse(false);
      format.setCellSpacing(0);
      format.setCellPadding(4);
      format.setTopMargin(4);
      format.setBottomMargin(8);
      format.setHeaderRowCount(1);
      table->setFormat(format);
    }
}

namespace {
namespace TN_FICHIER {

// The document is laid out at the screen's resolution, in which its formats' lengths are given, and
// drawn scaled to the writer's.
double Echelle(const QPdfWriter& pdf) {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return pdf.resolution() / (ecran != nullptr ? ecran->logicalDotsPerInchY() : 96.0);
}

// Lays the whole document out again. A change of a block's format lays the document out again
// from that block on, lazily, and the positions and the drawing that follow may take blocks left
// behind for empty: after every change of the breaks the layout starts afresh.
void Relayer(QTextDocument& document) {
  document.markContentsDirty(0, document.characterCount());
}

// One element of the text's flow: a paragraph or heading, or a table.
struct Element {
  QTextBlock bloc;
  QTextFrame* cadre = nullptr;
};

QTextFormat::PageBreakFlags Saut(const Element& e) {
  return e.cadre != nullptr ? e.cadre->frameFormat().pageBreakPolicy()
                            : e.bloc.blockFormat().pageBreakPolicy();
}

void DefinirSaut(const Element& e, QTextFormat::PageBreakFlags saut) {
  if (e.cadre != nullptr) {
    QTextFrameFormat f = e.cadre->frameFormat();
    f.setPageBreakPolicy(saut);
    e.cadre->setFrameFormat(f);
  } else {
    QTextBlockFormat f = e.bloc.blockFormat();
    f.setPageBreakPolicy(saut);
    QTextCursor(e.bloc).setBlockFormat(f);
  }
}

// A last page filled to a third at most reads as a leftover: the end of the page before goes over
// with it, from the latest place a page may break (before a heading, a paragraph or a table that
// neither a heading nor a line announcing it precedes) that fills the last page beyond a third
// and adds no page. The breaks chosen after that place have no more cause: they are dropped.
void RemplirDernierePage(QTextDocument& document, double hauteurPage) {
  QAbstractTextDocumentLayout* mise = document.documentLayout();
  const int pages = document.pageCount();
  const auto remplie = [&] {
    return mise->blockBoundingRect(document.lastBlock()).bottom() - (pages - 1) * hauteurPage >
           0.35 * hauteurPage;
  };
  if (pages < 2 || remplie()) return;
  std::vector<Element> elements;
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it)
    elements.push_back({it.currentBlock(), it.currentFrame()});
  const auto haut = [&](const Element& e) {
    return e.cadre != nullptr ? mise->frameBoundingRect(e.cadre).top()
                              : mise->blockBoundingRect(e.bloc).top();
  };
  for (std::size_t k = elements.size() - 1; k > 0; --k) {
    const int debut = static_cast<int>(haut(elements[k]) / hauteurPage);
    if (debut < pages - 2) break;
    const Element& avant = elements[k - 1];
    if (debut == pages - 1 || (avant.cadre == nullptr && (avant.bloc.blockFormat().headingLevel() > 0 ||
                                                          avant.bloc.text().trimmed().endsWith(u':'))))
      continue;
    std::vector<QTextFormat::PageBreakFlags> sauts;
    for (std::size_t j = k; j < elements.size(); ++j) {
      sauts.push_back(Saut(elements[j]));
      DefinirSaut(elements[j], j == k ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    }
    Relayer(document);
    if (document.pageCount() == pages && remplie()) return;
    for (std::size_t j = k; j < elements.size(); ++j) DefinirSaut(elements[j], sauts[j - k]);
    Relayer(document);
  }
}

// Lays the document out on the PDF writer's pages, 2 cm inside its margins: the page breaks are
// then known before printing, and chosen so that a page never ends on a heading or on the line
// that introduces a list or a table, neither a table that fits on one page nor a paragraph of a
// few lines is cut, and the last page is not a leftover of a few lines.
void Paginer(QTextDocument& document, const QPdfWriter& pdf) {
  const double echelle = Echelle(pdf);
  const double dpiEcran = pdf.resolution() / echelle;
  document.setPageSize(QSizeF(pdf.width() / echelle, pdf.height() / echelle));
  QTextFrameFormat racine = document.rootFrame()->frameFormat();
  racine.setMargin(2 / 2.54 * dpiEcran);
  document.rootFrame()->setFrameFormat(racine);

  const double hauteurPage = document.pageSize().height();
  QAbstractTextDocumentLayout* mise = document.documentLayout();
  const auto page = [&](double y) { return static_cast<int>(y / hauteurPage); };
  // Each pass moves the first element left alone at the foot of a page to the next one; the
  // layout follows, and the next pass looks again.
  for (int passe = 0; passe < 200; ++passe) {
    Relayer(document);
    bool deplace = false;
    QTextBlock precedent;  // the last block met, when nothing came between it and the element
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd() && !deplace; ++it) {
      int debut = 0;
      if (QTextFrame* cadre = it.currentFrame()) {
        const QRectF r = mise->frameBoundingRect(cadre);
        debut = page(r.top());
        QTextTable* table = qobject_cast<QTextTable*>(cadre);
        const bool coupee = page(r.bottom() - 1) != debut && r.height() < 0.8 * hauteurPage;
        if (table && coupee &&
            cadre->frameFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          QTextFrameFormat f = cadre->frameFormat();
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          cadre->setFrameFormat(f);
          deplace = true;
        }
      } else {
        // A paragraph of a few lines is not cut either, and a chapter does not start in the last
        // quarter of a page.
        const QTextBlock bloc = it.currentBlock();
        const QRectF r = mise->blockBoundingRect(bloc);
        debut = page(r.top());
        QTextBlockFormat f = bloc.blockFormat();
        const bool chapitreBas = f.headingLevel() == 1 && r.top() - debut * hauteurPage > 0.75 * hauteurPage;
        if (((page(r.bottom() - 1) != debut && bloc.lineCount() <= 4) || chapitreBas) &&
            f.pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          QTextCursor(bloc).setBlockFormat(f);
          deplace = true;
        }
      }
      if (!deplace && precedent.isValid() && page(mise->blockBoundingRect(precedent).top()) < debut) {
        const QString texte = precedent.text().trimmed();
        const bool annonce = precedent.blockFormat().headingLevel() > 0 || texte.endsWith(u':');
        QTextBlockFormat f = precedent.blockFormat();
        if (annonce && f.pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          QTextCursor(precedent).setBlockFormat(f);
          // What it announces follows it onto the new page: a break of its own, from an earlier
          // pass, would part them again.
          if (QTextFrame* cadre = it.currentFrame()) {
            QTextFrameFormat suite = cadre->frameFormat();
            suite.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            cadre->setFrameFormat(suite);
          } else if (it.currentBlock().blockFormat().headingLevel() != 1) {
            QTextBlockFormat suite = it.currentBlock().blockFormat();
            suite.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextCursor(it.currentBlock()).setBlockFormat(suite);
          }
          deplace = true;
        }
      }
      precedent = it.currentFrame() == nullptr ? it.currentBlock() : QTextBlock();
    }
    if (!deplace) break;
  }
  Relayer(document);
  RemplirDernierePage(document, hauteurPage);
}

}  // namespace TN_FICHIER
}  // namespace

// Prints the laid-out pages, each with its number at the foot, right, as Qt's own printing does.
void Imprimer(QTextDocument& document, QPdfWriter& pdf) {
  TN_FICHIER::Paginer(document, pdf);
  const QSizeF page = document.pageSize();
  const double echelle = TN_FICHIER::Echelle(pdf);
  const double marge = 2 / 2.54 * pdf.resolution();
  QPainter peintre(&pdf);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) pdf.newPage();
    peintre.save();
    peintre.scale(echelle, echelle);
    const QRectF vue(0, i * page.height(), page.width(), page.height());
    peintre.translate(0, -vue.top());
    peintre.setClipRect(vue);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = vue;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&peintre, contexte);
    peintre.restore();
    peintre.setFont(document.defaultFont());
    const QString numero = QString::number(i + 1);
    peintre.drawText(
        QPointF(pdf.width() - marge - peintre.fontMetrics().horizontalAdvance(numero),
                pdf.height() - marge + peintre.fontMetrics().ascent() + 5 * pdf.resolution() / 72.0),
        numero);
  }
}

}  // namespace tn::docgen

#pragma once
// The window in which a page is shown on screen as it will be printed: a white paint box in a
// scroll box, a print button and a return button. Given a Document, it shows the document's pages
// one under the other, drawn as the printer draws them, and its print button prints the document:
// a printout needs no preview of its own. Otherwise it draws nothing itself: a derived preview
// draws its page in PreviewPaint with the routine that prints it, and gives the print button its
// action in BoutonImprimerClick.

#include <QDialog>
#include <QWidget>
#include <limits>
#include <string>

#include "platform/AccessibiliteDessin.h"
#include "platform/Canvas.h"
#include "platform/SortieImpression.h"
#include "services/Document.h"

class QPushButton;
class QScrollArea;

namespace tn {

class TFPrintPreview;

// The paint box: white, painted by its preview window. While a screen reader reads, the texts of
// the pages are its lines, as a report's page gives them.
class TPaintBox : public QWidget, public DessinLisible {
  Q_OBJECT
 public:
  TPaintBox(TFPrintPreview* fenetre, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relire();

  TFPrintPreview* fenetre;
};

class TFPrintPreview : public QDialog {
  Q_OBJECT
 public:
  explicit TFPrintPreview(QWidget* Owner = nullptr);
  ~TFPrintPreview() override;

  QPushButton* BoutonOK;
  QScrollArea* ScrollBox;
  TPaintBox* Preview;
  QPushButton* BoutonImprimer;

  // Keeps both buttons 65 pixels above the window's lower outer edge, the print button 190 and the
  // return button 100 pixels left of its right outer edge. A derived preview that redraws on a
  // resize runs this first.
  virtual void FormResize();
  // Reads the buttons' captions again from the catalogue, so that a change of language shows; the
  // window's caption is the derived preview's. A derived preview with texts of its own runs this
  // first, then sets them.
  virtual void FormShow();
  void DefinirTextes();

  // The window's outer size: its client area and the frame of the designed window around it, so
  // that the buttons keep their places whatever frame the desktop draws.
  QSize TailleExterieure() const;

  // Shows the document (not owned; null: none) and prints it from the print button on `imprimante`
  // (not owned; null: the run's printer), whose page size lays the pages out. The caption becomes
  // the document's title. The paint box is sized to hold every page.
  void DefinirDocument(Document* document, SortieImpression* imprimante = nullptr);
  Document* DocumentAffiche() const { return document; }
  int NombrePages() const { return pages; }

  // The gap between two pages shown one under the other, in page units.
  static constexpr int INTERVALLE_PAGES = UNITES_PAGE_PAR_POUCE / 4;

  // Draws the page on the paint box's canvas: the document's pages when there is one (the canvas
  // being then in page units), else nothing and the page stays white.
  virtual void PreviewPaint(Canvas& canvas);
  // The print button's action: prints the document when there is one, else does nothing.
  virtual void BoutonImprimerClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  SortieImpression& ImprimanteDocument() const;
  // Counts the document's pages again and sizes the paint box to hold them.
  void MettreEnPage();

  Document* document = nullptr;
  SortieImpression* imprimante = nullptr;
  int pages = 0;
  // The language the pages were last laid out in: showing the window lays them out again only
  // when it has changed since.
  std::string langueMiseEnPage;
  // The part of the paint box being painted, in page units; a call from elsewhere draws it all.
  int hautVisible = std::numeric_limits<int>::min();
  int basVisible = std::numeric_limits<int>::max();

  friend class TPaintBox;
};

}  // namespace tn

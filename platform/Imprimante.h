#pragma once
// The one printer of the run. Every print command draws its pages on its canvas between the
// beginning and the end of a document; the print set-up dialog chooses the printer of every later
// job. When the system has no printer the document goes to a PDF file that the user chooses, so
// that printing always works.
//
// Page sizes and positions are in page units (UNITES_PAGE_PAR_POUCE per inch), whatever the
// printer's resolution: a page breaks at the same line on every printer.

#include <functional>
#include <memory>
#include <string>

#include "platform/Canvas.h"

class QPrinter;
class QWidget;

namespace tn {

constexpr int UNITES_PAGE_PAR_POUCE = 600;

enum class OrientationPage { Portrait, Paysage };

class Imprimante {
 public:
  // Answers the PDF file to write a document to, from a proposed path; empty: the user declined.
  using ChoixFichier = std::function<std::string(const std::string& proposition)>;

  Imprimante();
  ~Imprimante();
  Imprimante(const Imprimante&) = delete;
  Imprimante& operator=(const Imprimante&) = delete;

  void SetOrientation(OrientationPage orientation);
  OrientationPage GetOrientation() const;
  // The document's name in the print queue (and the proposed PDF file name).
  void SetTitre(const std::string& titre);
  std::string GetTitre() const;

  // Begins a document on its first page. False when the user declined the PDF file or the printer
  // refused the job: the pages are then drawn on a canvas that keeps nothing, so a print routine
  // runs to its end either way.
  bool DebutDocument();
  void NouvellePage();
  void FinDocument();
  // Ends the document at once; a printer discards what it has, a PDF file is still closed.
  void AbandonnerDocument();
  bool Imprime() const;    // between the beginning and the end of a document
  int NumeroPage() const;  // from 1 in a document, 0 outside

  // The printable area of a page in page units, for the current paper and orientation.
  int LargeurPage() const;
  int HauteurPage() const;

  // The canvas of the current page, in page units. The same object for the whole run: its font,
  // pen and brush live on from page to page and from document to document.
  Canvas& CanvasImprimante();

  // The print set-up dialog on this printer; true when the user accepted it.
  bool ParametrerImpression(QWidget* parent);

  // True when the documents go to a PDF file (no printer installed).
  bool SortiePdf() const;
  void DefinirChoixFichierPdf(ChoixFichier choix);
  void DefinirTitreChoixPdf(const std::string& titre);
  // The path of the last PDF file written or being written.
  std::string FichierPdf() const;

  // For tests: send every document to a PDF file, at a given device resolution (dots per inch).
  void ForcerSortiePdf(int resolutionPeripherique);

  QPrinter& Peripherique();

 private:
  struct Etat;
  std::unique_ptr<Etat> etat;
};

// The printer of the run, created on first use (after the application object) and freed with
// the application object.
Imprimante& Printer();

}  // namespace tn

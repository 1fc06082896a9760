#pragma once
// Where a printout's pages go: the run's printer (platform/Imprimante.h), or in tests a printer
// that records each page. A printout knows only this interface, so the same drawing gives the
// paper pages, the PDF file and the pages a test checks.
//
// Page sizes and positions are in page units (UNITES_PAGE_PAR_POUCE per inch), whatever the
// device's resolution: a page breaks at the same line on every printer.

#include <string>
#include <system_error>

#include "platform/Canvas.h"

namespace tn {

constexpr int UNITES_PAGE_PAR_POUCE = 600;

enum class OrientationPage { Portrait, Paysage };

class SortieImpression {
 public:
  virtual ~SortieImpression() = default;

  // False when the device refuses the orientation; it keeps the one it had.
  virtual bool SetOrientation(OrientationPage orientation) = 0;
  virtual OrientationPage GetOrientation() const = 0;
  // The document's name in the print queue.
  virtual void SetTitre(const std::string& titre) = 0;
  virtual std::string GetTitre() const = 0;
  // The name proposed for the PDF file of the next document, without folder nor extension.
  virtual void ProposerNomFichier(const std::string& nom) { (void)nom; }

  // Begins a document on its first page. False when the job was declined or refused: the pages are
  // then drawn on a canvas that keeps nothing, so that a print routine may still run to its end.
  virtual bool DebutDocument() = 0;
  virtual void NouvellePage() = 0;
  // Ends the document; false when its pages could not all be handed to the device.
  virtual bool FinDocument() = 0;
  // Ends the document at once, discarding what the device can still discard.
  virtual void AbandonnerDocument() = 0;
  virtual bool Imprime() const = 0;    // between the beginning and the end of a document
  virtual int NumeroPage() const = 0;  // from 1 in a document, 0 outside

  // The printable area of a page in page units, for the current paper and orientation.
  virtual int LargeurPage() const = 0;
  virtual int HauteurPage() const = 0;

  // True when the last document did not begin because the user declined its PDF file: his choice,
  // which a print command passes over in silence, not a failure.
  virtual bool FichierDecline() const { return false; }
  // The PDF file the last document went to; empty when it went to a printer.
  virtual std::string FichierSortie() const { return {}; }
  // The pages the last print command (or the last document outside a command) handed to a
  // printer, and that printer's name; empty when they went to a file.
  virtual int PagesEnvoyees() const { return 0; }
  virtual std::string ImprimanteEnvoi() const { return {}; }
  // What the system answered when that file could not be created, written, put on the disk or
  // closed (the file is then gone); no error when it refused nothing.
  virtual std::error_code ErreurFichier() const { return {}; }

  // The documents of one print command, between these two calls, go into one PDF file, asked once
  // under the name given, page after page; a printer takes each as a job of its own. A command
  // begun within another one joins it. FinCommande is false when the file could not be written.
  // `titre` names the whole file (every firm's reports, not the first one's); empty, the file
  // takes its first document's title.
  virtual void DebutCommande(const std::string& nomFichier, const std::string& titre) {
    (void)nomFichier;
    (void)titre;
  }
  virtual bool FinCommande() { return true; }

  // The canvas of the current page, in page units. The same object for the whole document: its
  // font, pen and brush live on from page to page.
  virtual Canvas& CanvasImprimante() = 0;
};

// One print command on an output, from its construction to Terminer() or its destruction.
class CommandeImpression {
 public:
  CommandeImpression(SortieImpression& sortie_, const std::string& nomFichier, const std::string& titre = {})
      : sortie(sortie_) {
    sortie.DebutCommande(nomFichier, titre);
  }
  ~CommandeImpression() { Terminer(); }
  CommandeImpression(const CommandeImpression&) = delete;
  CommandeImpression& operator=(const CommandeImpression&) = delete;

  // Ends the command (closes its PDF file); false when the file could not be written whole.
  bool Terminer() {
    if (terminee) return true;
    terminee = true;
    return sortie.FinCommande();
  }

 private:
  SortieImpression& sortie;
  bool terminee = false;
};

}  // namespace tn

#pragma once
// The one printer of the run. Every print command draws its pages on its canvas between the
// beginning and the end of a document; the print set-up dialog chooses the printer of every later
// job. When the system has no printer the document goes to a PDF file that the user chooses, so
// that printing always works. Printouts reach it through the interface of platform/SortieImpression.h.
//
// The print system is asked for its printers only when a document begins or the print set-up
// opens, in a thread of its own, and waited for a few seconds at most: a print server that
// accepts and never answers must hold neither a window nor the end of the run. Until it has
// answered, the pages are laid out on the A4 page of a PDF file; when it does not answer, the
// user is offered the PDF file in one question.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/SortieImpression.h"

class QPrinter;
class QWidget;

namespace tn {

class Imprimante : public SortieImpression {
 public:
  // Answers the PDF file to write a document to, from a proposed path; empty: the user declined.
  using ChoixFichier = std::function<std::string(const std::string& proposition)>;

  Imprimante();
  ~Imprimante() override;
  Imprimante(const Imprimante&) = delete;
  Imprimante& operator=(const Imprimante&) = delete;

  bool SetOrientation(OrientationPage orientation) override;
  OrientationPage GetOrientation() const override;
  void SetTitre(const std::string& titre) override;
  std::string GetTitre() const override;
  void ProposerNomFichier(const std::string& nom) override;

  // False when the user declined the PDF file or the printer refused the job.
  bool DebutDocument() override;
  void NouvellePage() override;
  // False when the job was refused or the device reported an error while taking the pages.
  bool FinDocument() override;
  // A printer discards what it has; a PDF file is closed and removed.
  void AbandonnerDocument() override;
  bool Imprime() const override;
  int NumeroPage() const override;
  bool FichierDecline() const override;
  std::string FichierSortie() const override;
  int PagesEnvoyees() const override;
  std::string ImprimanteEnvoi() const override;
  std::error_code ErreurFichier() const override;
  void DebutCommande(const std::string& nomFichier, const std::string& titre) override;
  bool FinCommande() override;

  int LargeurPage() const override;
  int HauteurPage() const override;

  // The same object for the whole run: its font, pen and brush live on from document to document.
  Canvas& CanvasImprimante() override;

  // The print set-up dialog, on a copy of this printer's settings that become the printer's only
  // when the user accepts them; true then. A print system that does not answer is told in a message
  // instead.
  bool ParametrerImpression(QWidget* parent);
  // For tests: `dialogue` in place of the print dialog, given the copy it would be given; true
  // stands for its OK. Empty: the print dialog again.
  void DefinirDialogueConfiguration(std::function<bool(QPrinter& copie)> dialogue);
  // For tests: the system's printer as it stands (null before the print system answered).
  QPrinter* ImprimanteSysteme();

  void DefinirChoixFichierPdf(ChoixFichier choix);
  void DefinirTitreChoixPdf(const std::string& titre);
  // The texts that tell that no printer answers: the question offering the PDF file to a print
  // command, the message of the print set-up, and their title.
  void DefinirTextesSansReponse(const std::string& question, const std::string& message,
                                const std::string& titre);
  // The print set-up dialog's title and the caption of its accepting button, in place of the
  // print dialog's own, which speak of printing.
  void DefinirTextesConfiguration(const std::string& titre, const std::string& bouton);
  // Shows (true) and hides (false) the wait panel while the print system is waited for.
  void DefinirAttente(std::function<void(bool montrer)> attente);
  // Puts the question to the print system now, in its own thread, unless it was put already: the
  // first print command or print set-up then finds its answer ready instead of waiting for it.
  void InterrogerSysteme();
  // How long a print command waits for the print system before it offers the PDF file.
  void DefinirDelaiReponse(std::chrono::milliseconds delai);

  // For tests: send every document to a PDF file, at a given device resolution (dots per inch).
  void ForcerSortiePdf(int resolutionPeripherique);
  // For tests: a system with printers whose print set-up chose to print into the PDF file
  // `fichier`, as its dialog leaves the system's printer.
  void ImiterConfigurationFichierPdf(const std::string& fichier);

 private:
  struct Etat;
  std::unique_ptr<Etat> etat;
};

// The printer of the run, created on first use (after the application object) and freed with
// the application object.
Imprimante& Printer();

// The questions to the print system whose thread is still under way: waiting for the system, or
// freeing what it made for a printer that gave the question up.
int InterrogationsImpressionEnCours();

// The end of the process, once the program is done and before its application object goes. A
// question to the print system still under way cannot be stopped in its call, and what that call
// uses goes with the application object: the process then ends at once with `code`, its memory
// given back whole, so that the exit neither waits for the print system nor destroys anything under
// the question. With no question under way, returns `code` for the usual end.
int TerminerProcessus(int code);

}  // namespace tn

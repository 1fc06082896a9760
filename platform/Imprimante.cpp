#include "platform/Imprimante.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/CanvasQt.h"
#include "platform/CanvasRelais.h"
#include "platform/Controles.h"
#include "platform/Dossiers.h"

namespace tn {

namespace {

std::string ChoixParDialogue(const std::string& titre, const std::string& proposition) {
  QFileDialog dialogue(nullptr, QString::fromStdString(titre), QString::fromStdString(proposition),
                       QStringLiteral("PDF (*.pdf)"));
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setFileMode(QFileDialog::AnyFile);
  TaillerDialogueFichier(dialogue);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
  return dialogue.selectedFiles().constFirst().toStdString();
}

}  // namespace

struct Imprimante::Etat {
  QPrinter printer{QPrinter::HighResolution};
  bool sortiePdf = false;
  ChoixFichier choix;
  std::string titreChoix;
  std::string fichierPdf;

  // The surface drawn on: the printer during a document, a picture that nobody keeps otherwise.
  QPicture rebut;
  std::unique_ptr<QPainter> peintre;
  std::unique_ptr<CanvasQt> surface;
  CanvasRelais relais;
  bool imprime = false;
  bool accepte = false;
  bool decline = false;
  int page = 0;
  std::string nomPropose;
  std::string titre;

  // The print command under way (depth of nesting) and its one PDF file: open while the painter
  // stays on it from job to job; lost when it was declined, refused or abandoned, so that the
  // command's later jobs go nowhere without asking again.
  int commandes = 0;
  std::string nomCommande;
  bool fichierCommande = false;
  bool commandePerdue = false;
  bool commandeDeclinee = false;

  void Surface(QPaintDevice* device) {
    surface.reset();
    peintre = std::make_unique<QPainter>();
    if (device == nullptr || !peintre->begin(device)) {
      rebut = QPicture();
      peintre->begin(&rebut);
    }
    NouvelleSurface();
  }

  // A fresh canvas on the painter as it stands: a new document's page units on the same device.
  void NouvelleSurface() {
    surface.reset();
    surface = std::make_unique<CanvasQt>(*peintre, UNITES_PAGE_PAR_POUCE);
    relais.cible = surface.get();
  }

  // False when the painter could not hand its last page to the device.
  bool FermerSurface() {
    surface.reset();
    bool termine = true;
    if (peintre && peintre->isActive()) termine = peintre->end();
    peintre.reset();
    return termine;
  }

  bool VersPdf() const { return sortiePdf || printer.outputFormat() == QPrinter::PdfFormat; }
  bool Groupe() const { return commandes > 0 && VersPdf(); }

  // Asks the file of a PDF output (unless the print set-up named one) and gives it to the printer;
  // false when the user declined it.
  bool ChoisirFichier() {
    if (!sortiePdf && !printer.outputFileName().isEmpty()) {
      fichierPdf = printer.outputFileName().toStdString();
      return true;
    }
    QString proposition = printer.outputFileName();
    if (proposition.isEmpty()) {
      QString nom = QString::fromStdString(commandes > 0 && !nomCommande.empty() ? nomCommande : nomPropose);
      if (nom.isEmpty()) nom = QString::fromStdString(titre);
      for (QChar& c : nom)
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
      if (nom.isEmpty()) nom = QStringLiteral("Tarnelio");
      const QString dossier = QString::fromStdString(DossierDocumentsUtilisateur());
      proposition =
          (dossier.isEmpty() ? QString() : dossier + QLatin1Char('/')) + nom + QStringLiteral(".pdf");
    }
    const std::string fichier =
        choix ? choix(proposition.toStdString()) : ChoixParDialogue(titreChoix, proposition.toStdString());
    if (fichier.empty()) {
      decline = true;
      return false;
    }
    QString chemin = QString::fromStdString(fichier);
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".pdf");
    printer.setOutputFileName(chemin);
    fichierPdf = chemin.toStdString();
    return true;
  }

  void PreparerPdf() {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The margins a desk printer cannot print in, so that a PDF page holds what a paper page holds.
    printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
  }
};

Imprimante::Imprimante() : etat(std::make_unique<Etat>()) {
  etat->sortiePdf = QPrinterInfo::availablePrinterNames().isEmpty();
  if (etat->sortiePdf) etat->PreparerPdf();
  etat->Surface(nullptr);
}

Imprimante::~Imprimante() {
  etat->FermerSurface();
}

bool Imprimante::SetOrientation(OrientationPage orientation) {
  return etat->printer.setPageOrientation(orientation == OrientationPage::Paysage ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
}

OrientationPage Imprimante::GetOrientation() const {
  return etat->printer.pageLayout().orientation() == QPageLayout::Landscape ? OrientationPage::Paysage
                                                                            : OrientationPage::Portrait;
}

void Imprimante::SetTitre(const std::string& titre) {
  etat->titre = titre;
  // A command's PDF file already open keeps the name it was begun with.
  if (etat->printer.printerState() != QPrinter::Active)
    etat->printer.setDocName(QString::fromStdString(titre));
}

void Imprimante::ProposerNomFichier(const std::string& nom) {
  etat->nomPropose = nom;
}
std::string Imprimante::GetTitre() const {
  return etat->titre;
}

bool Imprimante::DebutDocument() {
  if (etat->imprime) FinDocument();
  etat->decline = false;
  bool accepte = true;
  if (etat->Groupe() && etat->fichierCommande) {
    // The command's file stays open: the document starts on a new page of it, in the orientation
    // just given.
    etat->printer.newPage();
    etat->NouvelleSurface();
  } else if (etat->Groupe() && etat->commandePerdue) {
    accepte = false;
    etat->decline = etat->commandeDeclinee;
    etat->FermerSurface();
    etat->Surface(nullptr);
  } else {
    if (etat->VersPdf())
      accepte = etat->ChoisirFichier();
    else
      etat->fichierPdf.clear();
    etat->FermerSurface();
    if (accepte) {
      etat->Surface(&etat->printer);
      // A printer that refuses the job leaves the painter on the discarded picture.
      accepte = etat->peintre->device() == &etat->printer;
    } else {
      etat->Surface(nullptr);
    }
    if (etat->Groupe()) {
      etat->fichierCommande = accepte;
      etat->commandePerdue = !accepte;
      etat->commandeDeclinee = etat->decline;
    }
  }
  etat->imprime = true;
  etat->accepte = accepte;
  etat->page = 1;
  return accepte;
}

void Imprimante::NouvellePage() {
  if (!etat->imprime) return;
  if (etat->accepte) etat->printer.newPage();
  ++etat->page;
}

bool Imprimante::FinDocument() {
  if (!etat->imprime) return false;
  if (etat->Groupe() && etat->fichierCommande) {
    // The file stays open for the command's next document.
    etat->imprime = false;
    etat->accepte = false;
    etat->page = 0;
    return etat->printer.printerState() != QPrinter::Error;
  }
  const bool termine =
      etat->FermerSurface() && etat->accepte && etat->printer.printerState() != QPrinter::Error;
  etat->Surface(nullptr);
  etat->imprime = false;
  etat->accepte = false;
  etat->page = 0;
  // The next document asks for its file again.
  if (etat->sortiePdf && etat->commandes == 0) etat->printer.setOutputFileName(QString());
  return termine;
}

void Imprimante::AbandonnerDocument() {
  if (!etat->imprime) return;
  const bool accepte = etat->accepte;
  const bool pdf = etat->printer.outputFormat() == QPrinter::PdfFormat;
  const std::string fichier = etat->fichierPdf;
  if (etat->Groupe() && etat->fichierCommande) {
    // A command's file is one printout: a failed part of it takes the whole file away.
    etat->fichierCommande = false;
    etat->commandePerdue = true;
    etat->commandeDeclinee = false;
    etat->FermerSurface();
    etat->Surface(nullptr);
    etat->imprime = false;
    etat->accepte = false;
    etat->page = 0;
  } else {
    if (accepte && !pdf) etat->printer.abort();
    FinDocument();
  }
  // A half-written file is no printout: it goes with the job.
  if (accepte && pdf && !fichier.empty()) QFile::remove(QString::fromStdString(fichier));
}

bool Imprimante::Imprime() const {
  return etat->imprime;
}
int Imprimante::NumeroPage() const {
  return etat->page;
}

bool Imprimante::FichierDecline() const {
  return etat->decline;
}

std::string Imprimante::FichierSortie() const {
  return etat->VersPdf() ? etat->fichierPdf : std::string();
}

void Imprimante::DebutCommande(const std::string& nomFichier) {
  if (etat->commandes++ > 0) return;
  etat->nomCommande = nomFichier;
  etat->fichierCommande = false;
  etat->commandePerdue = false;
  etat->commandeDeclinee = false;
}

bool Imprimante::FinCommande() {
  if (etat->commandes == 0) return false;
  if (--etat->commandes > 0) return true;
  if (etat->imprime) FinDocument();
  bool termine = true;
  if (etat->fichierCommande) {
    termine = etat->FermerSurface() && etat->printer.printerState() != QPrinter::Error;
    etat->Surface(nullptr);
  }
  etat->fichierCommande = false;
  etat->commandePerdue = false;
  etat->nomCommande.clear();
  if (etat->sortiePdf) etat->printer.setOutputFileName(QString());
  return termine;
}

int Imprimante::LargeurPage() const {
  return static_cast<int>(etat->printer.pageLayout().paintRect(QPageLayout::Inch).width() *
                          UNITES_PAGE_PAR_POUCE);
}

int Imprimante::HauteurPage() const {
  return static_cast<int>(etat->printer.pageLayout().paintRect(QPageLayout::Inch).height() *
                          UNITES_PAGE_PAR_POUCE);
}

Canvas& Imprimante::CanvasImprimante() {
  return etat->relais;
}

bool Imprimante::ParametrerImpression(QWidget* parent) {
  QPrintDialog dialogue(&etat->printer, parent);
  return dialogue.exec() == QDialog::Accepted;
}

bool Imprimante::SortiePdf() const {
  return etat->sortiePdf;
}
void Imprimante::DefinirChoixFichierPdf(ChoixFichier choix) {
  etat->choix = std::move(choix);
}
void Imprimante::DefinirTitreChoixPdf(const std::string& titre) {
  etat->titreChoix = titre;
}
std::string Imprimante::FichierPdf() const {
  return etat->fichierPdf;
}

void Imprimante::ForcerSortiePdf(int resolutionPeripherique) {
  if (etat->imprime) FinDocument();
  etat->sortiePdf = true;
  etat->PreparerPdf();
  etat->printer.setResolution(resolutionPeripherique);
}

QPrinter& Imprimante::Peripherique() {
  return etat->printer;
}

Imprimante& Printer() {
  static Imprimante* imprimante = nullptr;
  if (imprimante == nullptr) {
    imprimante = new Imprimante();
    // Freed with the application object, while the printing system is still there.
    qAddPostRoutine([] {
      delete imprimante;
      imprimante = nullptr;
    });
  }
  return *imprimante;
}

}  // namespace tn

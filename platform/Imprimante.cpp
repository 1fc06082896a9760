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
#include <QStandardPaths>

#include "platform/CanvasQt.h"
#include "platform/CanvasRelais.h"
#include "platform/Controles.h"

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
  int page = 0;

  void Surface(QPaintDevice* device) {
    surface.reset();
    peintre = std::make_unique<QPainter>();
    if (device == nullptr || !peintre->begin(device)) {
      rebut = QPicture();
      peintre->begin(&rebut);
    }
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
  etat->printer.setDocName(QString::fromStdString(titre));
}
std::string Imprimante::GetTitre() const {
  return etat->printer.docName().toStdString();
}

bool Imprimante::DebutDocument() {
  if (etat->imprime) FinDocument();
  bool pdf = etat->sortiePdf || etat->printer.outputFormat() == QPrinter::PdfFormat;
  bool accepte = true;
  if (pdf && (etat->sortiePdf || etat->printer.outputFileName().isEmpty())) {
    QString proposition = etat->printer.outputFileName();
    if (proposition.isEmpty()) {
      QString nom = etat->printer.docName();
      for (QChar& c : nom)
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
      if (nom.isEmpty()) nom = QStringLiteral("Tarnelio");
      proposition = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
                    nom + QStringLiteral(".pdf");
    }
    std::string fichier = etat->choix ? etat->choix(proposition.toStdString())
                                      : ChoixParDialogue(etat->titreChoix, proposition.toStdString());
    if (fichier.empty()) {
      accepte = false;
    } else {
      QString chemin = QString::fromStdString(fichier);
      if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".pdf");
      etat->printer.setOutputFileName(chemin);
      etat->fichierPdf = chemin.toStdString();
    }
  } else if (pdf) {
    etat->fichierPdf = etat->printer.outputFileName().toStdString();
  }
  etat->FermerSurface();
  if (accepte) {
    etat->Surface(&etat->printer);
    // A printer that refuses the job leaves the painter on the discarded picture.
    accepte = etat->peintre->device() == &etat->printer;
  } else {
    etat->Surface(nullptr);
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
  const bool termine =
      etat->FermerSurface() && etat->accepte && etat->printer.printerState() != QPrinter::Error;
  etat->Surface(nullptr);
  etat->imprime = false;
  etat->accepte = false;
  etat->page = 0;
  // The next document asks for its file again.
  if (etat->sortiePdf) etat->printer.setOutputFileName(QString());
  return termine;
}

void Imprimante::AbandonnerDocument() {
  if (!etat->imprime) return;
  const bool accepte = etat->accepte;
  const bool pdf = etat->printer.outputFormat() == QPrinter::PdfFormat;
  const std::string fichier = etat->fichierPdf;
  if (accepte && !pdf) etat->printer.abort();
  FinDocument();
  // A half-written file is no printout: it goes with the job.
  if (accepte && pdf && !fichier.empty()) QFile::remove(QString::fromStdString(fichier));
}

bool Imprimante::Imprime() const {
  return etat->imprime;
}
int Imprimante::NumeroPage() const {
  return etat->page;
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

#include "platform/Imprimante.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSizeF>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CanvasQt.h"
#include "platform/CanvasRelais.h"
#include "platform/CibleEcriture.h"
#include "platform/CompressionPdf.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/IconesDialogues.h"
#include "platform/IndexGlyphesPdf.h"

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

// The print system's answer, made in a thread of its own: building a printer asks the print
// system for its default printer, and a server that accepts and never answers holds that call
// for as long as it keeps the connection.
struct Interrogation {
  std::mutex verrou;
  std::condition_variable fin;
  bool repondu = false;
  bool abandonnee = false;  // the run's printer went first: nobody takes the answer any more
  QPrinter* imprimante = nullptr;
  bool aucune = true;  // the system has no printer
};

// The questions whose thread has not yet let go of everything it holds.
std::atomic<int> interrogationsEnCours{0};

std::shared_ptr<Interrogation> Interroger() {
  auto interrogation = std::make_shared<Interrogation>();
  ++interrogationsEnCours;
  std::thread([partagee = interrogation]() mutable {
    {
      const std::shared_ptr<Interrogation> interrogation = std::move(partagee);
      // The printer stays the thread's until its answer is taken: given up meanwhile, it is freed
      // here, once the call that held it returns. An answer given up asks nothing more.
      const auto abandonnee = [&interrogation] {
        const std::lock_guard<std::mutex> garde(interrogation->verrou);
        return interrogation->abandonnee;
      };
      auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
      if (!abandonnee()) {
        const bool aucune = QPrinterInfo::availablePrinterNames().isEmpty();
        const std::lock_guard<std::mutex> garde(interrogation->verrou);
        if (!interrogation->abandonnee) {
          interrogation->imprimante = imprimante.release();
          interrogation->aucune = aucune;
          interrogation->repondu = true;
          interrogation->fin.notify_all();
        }
      }
    }
    --interrogationsEnCours;
  }).detach();
  return interrogation;
}

// The job options the print server's own properties dialog (its "Advanced" tab) chose, which the
// print engine keeps under a key of its own.
constexpr auto OPTIONS_SERVEUR = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// Gives `copie` every setting of `source` that the print dialog shows or changes: the printer or the
// file, the paper and its margins, the copies, both sides, colour, order, range and the server's
// job options. The printer's name goes before the file name, which makes a PDF file of a printer.
void CopierReglages(const QPrinter& source, QPrinter& copie) {
  copie.setOutputFormat(source.outputFormat());
  if (source.outputFormat() == QPrinter::NativeFormat) copie.setPrinterName(source.printerName());
  copie.setOutputFileName(source.outputFileName());
  copie.setPageLayout(source.pageLayout());
  copie.setFullPage(source.fullPage());
  copie.setCopyCount(source.copyCount());
  copie.setCollateCopies(source.collateCopies());
  copie.setDuplex(source.duplex());
  copie.setColorMode(source.colorMode());
  copie.setPageOrder(source.pageOrder());
  copie.setPaperSource(source.paperSource());
  copie.setPrintRange(source.printRange());
  copie.setFromTo(source.fromPage(), source.toPage());
  copie.setDocName(source.docName());
  copie.setCreator(source.creator());
  if (source.printEngine() != nullptr && copie.printEngine() != nullptr) {
    const QVariant options = source.printEngine()->property(OPTIONS_SERVEUR);
    if (options.isValid()) copie.printEngine()->setProperty(OPTIONS_SERVEUR, options);
  }
}

// How long the print system is waited for before the wait panel shows.
constexpr std::chrono::milliseconds DELAI_PANNEAU{150};

// Where a document goes.
enum class Route { Imprimante, FichierImprimante, Pdf, Refus };

// Where a printout's file is written before it is whole. The path chosen is written by the rule of
// every file the program writes (platform/CibleEcriture.h): through its symbolic links to the file
// they lead to, the links kept; refused when they loop, when they lead to anything but a plain file
// (a folder, a device, a pipe), or when that file is marked read-only. A file that stands there is
// replaced only once the new one is complete, so that a failed print leaves the previous one as it
// was: the printout goes into a new file of a name of its own beside it, renamed onto it at the end.
class CibleFichier {
 public:
  explicit CibleFichier(std::string chemin_) : chemin(std::move(chemin_)) {}
  ~CibleFichier() {
    Retirer();
    Liberer();
  }
  CibleFichier(const CibleFichier&) = delete;
  CibleFichier& operator=(const CibleFichier&) = delete;

  // The descriptor of the file to write, or -1 with the system's cause in `erreur`; 0 there when
  // the rule refused the path, which the system did not (the file code's SonderEcriture then says
  // why).
  int Creer(int& erreur) {
    const CibleEcriture regle = CibleDEcriture(
        std::filesystem::path(QFile::encodeName(QString::fromStdString(chemin)).toStdString()));
    if (regle.refus != CauseEchecEcriture::Aucune) {
      erreur = 0;
      return -1;
    }
    cible = QByteArray(regle.fichier.c_str());
    existe = regle.existe;
    // Rights the file's marks alone do not show (an access list) keep its content too. The rights
    // asked are those the writes meet, the effective user's (access() asks for the real user's).
    if (existe && ::faccessat(AT_FDCWD, cible.constData(), W_OK, AT_EACCESS) != 0) {
      erreur = errno;
      return -1;
    }
    mode = static_cast<mode_t>(regle.permissions) & 07777;
    const int barre = cible.lastIndexOf('/');
    const QByteArray dossier = barre < 0 ? QByteArray(".") : cible.left(std::max(barre, 1));
    static constexpr char CARACTERES[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Drawn afresh in every run: two runs printing into one folder must not take turns at the
    // same names.
    static std::mt19937_64 hasard{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> tirage(0, sizeof CARACTERES - 2);
    for (int essai = 0; essai < 100; ++essai) {
      QByteArray nom = dossier + "/.tn-pdf-";
      for (int k = 0; k < 8; ++k) nom += CARACTERES[tirage(hasard)];
      const int descripteur =
          ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
      if (descripteur >= 0) {
        // Held until the file is renamed or taken away, whoever writes it meanwhile (the print
        // system writes its own file by its name).
        verrou = ::dup(descripteur);
        if (verrou >= 0) MarquerEcritureEnCours(verrou);
        temporaire = nom;
        return descripteur;
      }
      if (errno != EEXIST && errno != EINTR) break;
    }
    erreur = errno;
    return -1;
  }

  // The path the printer writes: the new file beside the one it will replace.
  QByteArray Ecrit() const { return temporaire; }

  // Puts the whole new file in the place of the file the chosen path leads to: false, with the
  // cause, when the system refuses.
  bool Remplacer(int& erreur) {
    if (temporaire.isEmpty()) return true;
    if (existe) ::chmod(temporaire.constData(), mode);
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
      erreur = errno;
      return false;
    }
    temporaire.clear();
    Liberer();
    // The rename lives in the folder, which reaches the disk too.
    const int barre = cible.lastIndexOf('/');
    const QByteArray dossier = barre < 0 ? QByteArray(".") : cible.left(std::max(barre, 1));
    const int descripteur = ::open(dossier.constData(), O_RDONLY | O_CLOEXEC);
    if (descripteur >= 0) {
      ::fsync(descripteur);
      ::close(descripteur);
    }
    // What earlier prints stopped before their rename left in this folder goes with this one.
    RetirerRestesEcriture(std::filesystem::path(dossier.toStdString()));
    return true;
  }

  // Takes away the new file that is not whole; the chosen path keeps what it held.
  void Retirer() {
    if (temporaire.isEmpty()) return;
    ::unlink(temporaire.constData());
    temporaire.clear();
    Liberer();
  }

 private:
  void Liberer() {
    if (verrou >= 0) ::close(verrou);
    verrou = -1;
  }

  std::string chemin;  // as chosen, UTF-8
  QByteArray cible;    // the file written, once Creer found it
  QByteArray temporaire;
  bool existe = false;
  mode_t mode = 0;
  int verrou = -1;  // the new file's lock while it is written (MarquerEcritureEnCours)
};

// The text map of a font the writer embeds (the character each glyph stands for, which copying
// and searching read), written whole in one write, uncompressed.
bool EstTableTexte(const char* donnees, std::size_t taille) {
  static constexpr std::string_view entete = "/CIDInit /ProcSet findresource begin";
  return taille > entete.size() && std::string_view(donnees, entete.size()) == entete;
}

// The writer finds the character of a glyph by asking the face for each character in turn, and the
// face gives a tab the glyph of the space, which comes first: every space of the pages would be
// read as a tab, which a search for a word gap does not find. A glyph drawn for a tab is the
// space's too, so each tab the map gives (a range's or a glyph's character, never the glyph codes
// that open its lines) is read as the space it draws; the text keeps its length, and so every
// offset of the file.
void BlancsEnEspaces(char* table, std::size_t taille) {
  static constexpr std::string_view tab = "<0009>";
  const std::string_view texte(table, taille);
  int codes = 0;  // the glyph codes that open a line of the section: 2 for a range, 1 for a glyph
  for (std::size_t ligne = 0; ligne < taille;) {
    std::size_t fin = texte.find('\n', ligne);
    if (fin == std::string_view::npos) fin = taille;
    const std::string_view contenu = texte.substr(ligne, fin - ligne);
    if (contenu.find("beginbfrange") != std::string_view::npos) {
      codes = 2;
    } else if (contenu.find("beginbfchar") != std::string_view::npos) {
      codes = 1;
    } else if (contenu.find("endbf") != std::string_view::npos) {
      codes = 0;
    } else if (codes > 0) {
      int jeton = 0;
      for (std::size_t i = contenu.find('<'); i != std::string_view::npos;
           i = contenu.find('<', i + 1), ++jeton)
        if (jeton >= codes && contenu.substr(i, tab.size()) == tab)
          std::copy_n("<0020>", tab.size(), table + ligne + i);
    }
    ligne = fin + 1;
  }
}

// The PDF file of a document as the system takes it: the writer's writes, a few dozen bytes each,
// are gathered and handed to the system a buffer at a time, and the first write the system refuses
// is kept with its cause, so that a full disk is known, named, and never taken for a finished file.
class FichierPdf final : public QIODevice {
 public:
  explicit FichierPdf(const std::string& chemin) : cible(chemin) {}
  ~FichierPdf() override { Fermer(); }
  FichierPdf(const FichierPdf&) = delete;
  FichierPdf& operator=(const FichierPdf&) = delete;

  // False, with the cause, when the system refuses to create the file.
  bool Ouvrir() {
    descripteur = cible.Creer(erreur);
    if (descripteur < 0) return false;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  // Puts every byte on the disk and closes the file: false, with the cause, when the system refused
  // any write, the sync or the close.
  bool Fermer() {
    if (descripteur < 0) return erreur == 0;
    if (erreur == 0) Vider();
    // A device that keeps nothing to sync (a special file) has nothing more to put on the disk.
    if (erreur == 0 && ::fsync(descripteur) != 0 && errno != EINVAL && errno != EROFS) erreur = errno;
    if (::close(descripteur) != 0 && erreur == 0 && errno != EINTR) erreur = errno;
    descripteur = -1;
    QIODevice::close();
    return erreur == 0;
  }

  // Puts the whole file at the chosen path; false, with the cause, when the system refuses.
  bool Remplacer() { return cible.Remplacer(erreur); }

  // Takes away what was written of a file that is not whole.
  void Retirer() { cible.Retirer(); }

  int Erreur() const { return erreur; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* donnees, qint64 taille) override {
    if (erreur != 0 || descripteur < 0) return -1;
    const auto n = static_cast<std::size_t>(taille);
    if (tampon.size() + n > TAILLE_TAMPON && !Vider()) return -1;
    const bool table = EstTableTexte(donnees, n);
    if (n >= TAILLE_TAMPON && !table) return Ecrire(donnees, n) ? taille : -1;
    const std::size_t debut = tampon.size();
    tampon.insert(tampon.end(), donnees, donnees + n);
    if (table) BlancsEnEspaces(tampon.data() + debut, n);
    return taille;
  }

 private:
  static constexpr std::size_t TAILLE_TAMPON = 64 * 1024;

  bool Vider() {
    const bool ecrit = Ecrire(tampon.data(), tampon.size());
    tampon.clear();
    return ecrit;
  }

  bool Ecrire(const char* donnees, std::size_t taille) {
    std::size_t ecrit = 0;
    while (ecrit < taille) {
      const ssize_t n = ::write(descripteur, donnees + ecrit, taille - ecrit);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        erreur = n < 0 ? errno : EIO;
        return false;
      }
      ecrit += static_cast<std::size_t>(n);
    }
    return true;
  }

  CibleFichier cible;
  int descripteur = -1;
  int erreur = 0;
  std::vector<char> tampon;  // written, not yet handed to the system
};

// Whether the print system's own PDF file ends as a finished PDF file does; it reports no write
// it could not make.
bool PdfTermine(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly) || fichier.size() <= 0) return false;
  const qint64 queue = std::min<qint64>(fichier.size(), 1024);
  if (!fichier.seek(fichier.size() - queue)) return false;
  return fichier.read(queue).contains("%%EOF");
}

}  // namespace

struct Imprimante::Etat {
  // The system's printer, once the print system has answered; none before.
  std::unique_ptr<QPrinter> systeme;
  bool aucuneImprimante = false;
  std::shared_ptr<Interrogation> interrogation;
  bool attenteFaite = false;
  std::chrono::milliseconds delai{4000};
  std::function<void(bool)> attente;
  std::string questionSansReponse, messageSansReponse, titreSansReponse;
  std::string titreConfiguration, boutonConfiguration;

  // The PDF file of a document that goes to no printer: an A4 page with the margins a desk printer
  // cannot print in, so that a PDF page holds what a paper page holds.
  bool forcePdf = false;
  int resolutionPdf = 1200;
  std::unique_ptr<QPdfWriter> pdf;
  // The file under the PDF writer; the print system's own file when the print set-up chose one.
  std::unique_ptr<FichierPdf> fichier;
  QString fichierSysteme;
  std::unique_ptr<CibleFichier> cibleSysteme;
  // The file the print set-up chose, in place while the print system writes its new file beside
  // it: the next print command and the next print set-up find the user's choice, never that file.
  QString fichierConfigure;
  // The file the print set-up chose took a print: the next print asks for its own file, so that it
  // never replaces the last one unasked. A new set-up accepted offers its file again.
  bool fichierConfigureServi = false;
  bool versFichierConfigure = false;  // the document or command under way writes that file
  // The pages the last print command (or document outside a command) handed to a printer, and the
  // printer's name; empty when it went to a file.
  int pagesEnvoyees = 0;
  std::string imprimanteEnvoi;
  // The dialog in place of Qt's print dialog, for tests: it is given the copy Qt's would be.
  std::function<bool(QPrinter&)> dialogue;
  // A document given up: its file is not kept.
  bool abandon = false;
  // What the system said of the last document's file; 0 when it said nothing against it.
  int erreurFichier = 0;
  OrientationPage orientation = OrientationPage::Portrait;

  ChoixFichier choix;
  std::string titreChoix;
  std::string fichierPdf;

  // The surface drawn on: the device during a document, a picture that nobody keeps otherwise.
  QPicture rebut;
  std::unique_ptr<QPainter> peintre;
  std::unique_ptr<CanvasQt> surface;
  CanvasRelais relais;
  bool imprime = false;
  bool accepte = false;
  bool decline = false;
  bool versFichier = false;  // the current or last document went to a file
  int page = 0;
  std::string nomPropose;
  std::string titre;

  // The print command under way (depth of nesting) and its one file: open while the painter
  // stays on it from job to job; lost when it was declined, refused or abandoned, so that the
  // command's later jobs go nowhere without asking again.
  int commandes = 0;
  std::string nomCommande;
  std::string titreCommande;
  bool fichierCommande = false;
  bool commandePerdue = false;
  bool commandeDeclinee = false;

  ~Etat() {
    if (interrogation == nullptr) return;
    const std::lock_guard<std::mutex> garde(interrogation->verrou);
    interrogation->abandonnee = true;
    delete interrogation->imprimante;  // answered but never taken
    interrogation->imprimante = nullptr;
  }

  bool UtiliseSysteme() const { return !forcePdf && systeme != nullptr && !aucuneImprimante; }

  QPageLayout MiseEnPagePdf() const {
    return QPageLayout(
        QPageSize(QPageSize::A4),
        orientation == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
  }

  QPageLayout MiseEnPage() const { return UtiliseSysteme() ? systeme->pageLayout() : MiseEnPagePdf(); }

  // The area pages are laid out in, in inches: the device's printable area, no larger than the PDF
  // file's (A4 less a desk printer's margins) in the same orientation, so that a printout breaks its
  // pages alike whatever the road: a printer, the print system's file or the program's own. Only a
  // smaller paper lays it out smaller.
  QSizeF ZoneMiseEnPage() const {
    const QSizeF appareil = MiseEnPage().paintRect(QPageLayout::Inch).size();
    if (!UtiliseSysteme()) return appareil;
    QPageLayout reference = MiseEnPagePdf();
    reference.setOrientation(systeme->pageLayout().orientation());
    const QSizeF plafond = reference.paintRect(QPageLayout::Inch).size();
    return {std::min(appareil.width(), plafond.width()), std::min(appareil.height(), plafond.height())};
  }

  QPagedPaintDevice* Peripherique() const {
    if (pdf != nullptr) return pdf.get();
    return systeme.get();
  }

  bool EnErreur() const {
    return pdf == nullptr && systeme != nullptr && systeme->printerState() == QPrinter::Error;
  }

  // Takes the print system's answer when it has come.
  bool Recevoir() {
    if (systeme != nullptr || aucuneImprimante) return true;
    if (interrogation == nullptr) return false;
    const std::lock_guard<std::mutex> garde(interrogation->verrou);
    if (!interrogation->repondu) return false;
    systeme.reset(interrogation->imprimante);
    interrogation->imprimante = nullptr;
    aucuneImprimante = interrogation->aucune;
    if (aucuneImprimante) {
      systeme->setOutputFormat(QPrinter::PdfFormat);
      systeme->setPageLayout(MiseEnPagePdf());
    } else {
      // The orientation asked before the system answered; a printer that refuses keeps its own,
      // which the next print command's orientation then reports.
      systeme->setPageOrientation(orientation == OrientationPage::Paysage ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    }
    return true;
  }

  // Asks the print system and waits for it, a few seconds at most and only once in the run, the
  // window painted meanwhile and, once the wait is long enough to be seen, the wait panel shown.
  // False when it has not answered.
  bool Attendre() {
    if (interrogation == nullptr) interrogation = Interroger();
    if (Recevoir()) return true;
    if (attenteFaite) return false;
    attenteFaite = true;
    const auto debut = std::chrono::steady_clock::now();
    const auto limite = debut + delai;
    bool panneau = false;
    while (!Recevoir() && std::chrono::steady_clock::now() < limite) {
      // An answer that comes within a blink is taken without a panel that would only flash.
      if (!panneau && attente && std::chrono::steady_clock::now() - debut >= DELAI_PANNEAU) {
        attente(true);
        panneau = true;
      }
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
      std::unique_lock<std::mutex> verrou(interrogation->verrou);
      interrogation->fin.wait_for(verrou, std::chrono::milliseconds(20),
                                  [this] { return interrogation->repondu; });
    }
    if (panneau) attente(false);
    return Recevoir();
  }

  Route ChoisirRoute() {
    if (forcePdf) return Route::Pdf;
    if (!Attendre()) {
      const Reponse reponse = Dialogues().Question(questionSansReponse, titreSansReponse, Boutons::OuiNon,
                                                   Reponse::Oui, Reponse::Non, Icone::Question);
      return reponse == Reponse::Oui ? Route::Pdf : Route::Refus;
    }
    if (aucuneImprimante) return Route::Pdf;
    // A printer given a file name writes that file and sends no job, whatever its format says.
    const bool fichier =
        systeme->outputFormat() == QPrinter::PdfFormat || !systeme->outputFileName().isEmpty();
    return fichier ? Route::FichierImprimante : Route::Imprimante;
  }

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

  // False when the painter could not hand its last page to the device. A PDF file is done only
  // once the writer, every write, the sync and the close went through; it then takes the place of
  // the chosen path, and otherwise (or when `garder` is false) what was written of it is taken
  // away, the file that stood there kept. Either way it is closed once this has run.
  bool FermerSurface(bool garder) {
    surface.reset();
    bool termine = true;
    if (peintre && peintre->isActive()) {
      // The writer deflates the last page, the fonts and their text maps as it ends, and maps each
      // font's glyphs back to their characters.
      const CompressionPdfRapide compression;
      const IndexGlyphesParTable index;
      termine = peintre->end();
    }
    peintre.reset();
    pdf.reset();
    if (fichier != nullptr) {
      if (!fichier->Fermer()) {
        termine = false;
        erreurFichier = fichier->Erreur();
      }
      if (termine && garder && !fichier->Remplacer()) {
        termine = false;
        erreurFichier = fichier->Erreur();
      }
      if (!termine || !garder) fichier->Retirer();
      fichier.reset();
    }
    if (!fichierSysteme.isEmpty()) {
      if (termine && (systeme == nullptr || systeme->printerState() != QPrinter::Error) &&
          !PdfTermine(fichierSysteme))
        termine = false;
      int erreur = 0;
      if (termine && garder && cibleSysteme != nullptr && !cibleSysteme->Remplacer(erreur)) {
        termine = false;
        erreurFichier = erreur;
      }
      fichierSysteme.clear();
    }
    if (termine && garder && versFichierConfigure) fichierConfigureServi = true;
    versFichierConfigure = false;
    RendreFichierConfigure();
    cibleSysteme.reset();
    return termine;
  }

  // The settings of an accepted print set-up, whole: the file it names takes the next print.
  void Adopter(std::unique_ptr<QPrinter> reglee) {
    systeme = std::move(reglee);
    fichierConfigureServi = false;
    if (!UtiliseSysteme()) return;
    orientation = systeme->pageLayout().orientation() == QPageLayout::Landscape ? OrientationPage::Paysage
                                                                                : OrientationPage::Portrait;
  }

  void RendreFichierConfigure() {
    if (systeme != nullptr && cibleSysteme != nullptr) systeme->setOutputFileName(fichierConfigure);
  }

  bool Groupe() const { return commandes > 0 && versFichier; }

  // A command's file is named by the command, a document of its own by the document.
  std::string TitreFichier() const { return commandes > 0 && !titreCommande.empty() ? titreCommande : titre; }

  // The file of a document that goes to a file: the one the print set-up named, or the one the
  // user chooses. Empty when he declined it.
  std::string ChoisirFichier(Route route) {
    // Without a printer, the print set-up still names the PDF file of the next print.
    const bool reglee =
        route == Route::FichierImprimante || (route == Route::Pdf && aucuneImprimante && systeme != nullptr);
    const QString configure = reglee ? systeme->outputFileName() : QString();
    if (!configure.isEmpty() && !fichierConfigureServi) {
      versFichierConfigure = true;
      return configure.toStdString();
    }
    QString nom = QString::fromStdString(commandes > 0 && !nomCommande.empty() ? nomCommande : nomPropose);
    if (nom.isEmpty()) nom = QString::fromStdString(titre);
    for (QChar& c : nom)
      if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
    if (nom.isEmpty()) nom = QStringLiteral("Tarnelio");
    // Beside the file the print set-up chose, where the user keeps his printouts.
    const QString dossier = configure.isEmpty() ? QString::fromStdString(DossierDocumentsUtilisateur())
                                                : QFileInfo(configure).absolutePath();
    const QString proposition =
        (dossier.isEmpty() ? QString() : dossier + QLatin1Char('/')) + nom + QStringLiteral(".pdf");
    const std::string fichier =
        choix ? choix(proposition.toStdString()) : ChoixParDialogue(titreChoix, proposition.toStdString());
    if (fichier.empty()) return {};
    QString chemin = QString::fromStdString(fichier);
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".pdf");
    return chemin.toStdString();
  }

  // Begins a document on its device; false when it was declined or refused.
  bool Ouvrir() {
    const Route route = ChoisirRoute();
    versFichier = route == Route::Pdf || route == Route::FichierImprimante;
    fichierPdf.clear();
    imprimanteEnvoi.clear();
    FermerSurface(false);
    erreurFichier = 0;
    if (route == Route::Refus) {
      decline = true;
      Surface(nullptr);
      return false;
    }
    if (versFichier) {
      fichierPdf = ChoisirFichier(route);
      if (fichierPdf.empty()) {
        decline = true;
        Surface(nullptr);
        return false;
      }
    }
    QPagedPaintDevice* device = nullptr;
    if (route == Route::Pdf) {
      fichier = std::make_unique<FichierPdf>(fichierPdf);
      if (!fichier->Ouvrir()) {
        erreurFichier = fichier->Erreur();
        fichier.reset();
        Surface(nullptr);
        return false;
      }
      pdf = std::make_unique<QPdfWriter>(fichier.get());
      pdf->setResolution(resolutionPdf);
      pdf->setPageLayout(MiseEnPagePdf());
      pdf->setTitle(QString::fromStdString(TitreFichier()));
      pdf->setCreator(QCoreApplication::applicationName());
      device = pdf.get();
    } else {
      if (route == Route::FichierImprimante) {
        cibleSysteme = std::make_unique<CibleFichier>(fichierPdf);
        const int descripteur = cibleSysteme->Creer(erreurFichier);
        if (descripteur < 0) {
          cibleSysteme.reset();
          Surface(nullptr);
          return false;
        }
        ::close(descripteur);
        fichierConfigure = systeme->outputFileName();
        fichierSysteme = QFile::decodeName(cibleSysteme->Ecrit());
        systeme->setOutputFileName(fichierSysteme);
      }
      systeme->setDocName(QString::fromStdString(TitreFichier()));
      if (route == Route::Imprimante) imprimanteEnvoi = systeme->printerName().toStdString();
      device = systeme.get();
    }
    Surface(device);
    // A device that refuses the job leaves the painter on the discarded picture.
    const bool accepte = peintre->device() == device;
    if (!accepte) {
      pdf.reset();
      if (fichier != nullptr) {
        fichier->Fermer();
        fichier->Retirer();
        fichier.reset();
      }
      fichierSysteme.clear();
      RendreFichierConfigure();
      cibleSysteme.reset();
    }
    return accepte;
  }

  // The next document of a command whose file stays open: a new page in the orientation just given.
  void PageSuivanteDuFichier() {
    surface->PoserTextes();
    const CompressionPdfRapide compression;  // the page that ends is deflated now
    if (pdf != nullptr) {
      pdf->setPageLayout(MiseEnPagePdf());
      pdf->newPage();
    } else if (systeme != nullptr) {
      systeme->newPage();
    }
    NouvelleSurface();
  }
};

Imprimante::Imprimante() : etat(std::make_unique<Etat>()) {
  etat->Surface(nullptr);
}

Imprimante::~Imprimante() {
  etat->FermerSurface(false);
}

bool Imprimante::SetOrientation(OrientationPage orientation) {
  if (!etat->UtiliseSysteme()) {
    // The PDF file's next page takes it; the page being drawn keeps its own.
    etat->orientation = orientation;
    return true;
  }
  const bool pris = etat->systeme->setPageOrientation(
      orientation == OrientationPage::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
  etat->orientation = GetOrientation();
  return pris;
}

OrientationPage Imprimante::GetOrientation() const {
  if (!etat->UtiliseSysteme()) return etat->orientation;
  return etat->systeme->pageLayout().orientation() == QPageLayout::Landscape ? OrientationPage::Paysage
                                                                             : OrientationPage::Portrait;
}

void Imprimante::SetTitre(const std::string& titre) {
  etat->titre = titre;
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
  if (etat->commandes == 0) etat->pagesEnvoyees = 0;
  bool accepte = true;
  if (etat->Groupe() && etat->fichierCommande) {
    // The command's file stays open: the document starts on a new page of it.
    etat->PageSuivanteDuFichier();
  } else if (etat->Groupe() && etat->commandePerdue) {
    accepte = false;
    etat->decline = etat->commandeDeclinee;
    etat->FermerSurface(false);
    etat->Surface(nullptr);
  } else {
    accepte = etat->Ouvrir();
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
  // The texts the canvas holds belong to the page that ends.
  etat->surface->PoserTextes();
  if (etat->accepte) {
    const CompressionPdfRapide compression;  // the page that ends is deflated now
    etat->Peripherique()->newPage();
  }
  ++etat->page;
}

bool Imprimante::FinDocument() {
  if (!etat->imprime) return false;
  if (etat->accepte && !etat->abandon) etat->pagesEnvoyees += etat->page;
  if (etat->Groupe() && etat->fichierCommande) {
    // The file stays open for the command's next document.
    etat->imprime = false;
    etat->accepte = false;
    etat->page = 0;
    return !etat->EnErreur();
  }
  const bool enErreur = etat->EnErreur();
  const bool termine = etat->FermerSurface(!etat->abandon) && etat->accepte && !enErreur;
  etat->Surface(nullptr);
  etat->imprime = false;
  etat->accepte = false;
  etat->page = 0;
  return termine;
}

void Imprimante::AbandonnerDocument() {
  if (!etat->imprime) return;
  const bool accepte = etat->accepte;
  const bool fichier = etat->versFichier;
  if (etat->Groupe() && etat->fichierCommande) {
    // A command's file is one printout: a failed part of it takes the whole file away.
    etat->fichierCommande = false;
    etat->commandePerdue = true;
    etat->commandeDeclinee = false;
    etat->FermerSurface(false);
    etat->Surface(nullptr);
    etat->imprime = false;
    etat->accepte = false;
    etat->page = 0;
  } else {
    if (accepte && !fichier && etat->systeme != nullptr) etat->systeme->abort();
    // A half-written file is no printout: it goes with the job, the file that stood there kept.
    etat->abandon = true;
    FinDocument();
    etat->abandon = false;
  }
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
  return etat->versFichier ? etat->fichierPdf : std::string();
}

int Imprimante::PagesEnvoyees() const {
  return etat->pagesEnvoyees;
}

std::string Imprimante::ImprimanteEnvoi() const {
  return etat->versFichier ? std::string() : etat->imprimanteEnvoi;
}

std::error_code Imprimante::ErreurFichier() const {
  if (!etat->versFichier || etat->erreurFichier == 0) return {};
  return {etat->erreurFichier, std::generic_category()};
}

void Imprimante::DebutCommande(const std::string& nomFichier, const std::string& titre) {
  if (etat->commandes++ > 0) return;
  etat->nomCommande = nomFichier;
  etat->titreCommande = titre;
  etat->pagesEnvoyees = 0;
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
    const bool enErreur = etat->EnErreur();
    termine = etat->FermerSurface(true) && !enErreur;
    etat->Surface(nullptr);
  }
  etat->fichierCommande = false;
  etat->commandePerdue = false;
  etat->nomCommande.clear();
  etat->titreCommande.clear();
  return termine;
}

int Imprimante::LargeurPage() const {
  return static_cast<int>(etat->ZoneMiseEnPage().width() * UNITES_PAGE_PAR_POUCE);
}

int Imprimante::HauteurPage() const {
  return static_cast<int>(etat->ZoneMiseEnPage().height() * UNITES_PAGE_PAR_POUCE);
}

Canvas& Imprimante::CanvasImprimante() {
  return etat->relais;
}

bool Imprimante::ParametrerImpression(QWidget* parent) {
  if (!etat->Attendre()) {
    Dialogues().Message(etat->messageSansReponse, etat->titreSansReponse, Icone::Information);
    return false;
  }
  // The dialog changes the printer it is given as the user goes (another printer chosen in its list
  // becomes that printer at once): it is given a copy, which takes the place of the run's printer
  // only when the user accepts it. Cancelled, the next print goes where the last accepted set-up said.
  auto copie = std::make_unique<QPrinter>(QPrinter::HighResolution);
  CopierReglages(*etat->systeme, *copie);
  if (etat->dialogue) {
    if (!etat->dialogue(*copie)) return false;
    etat->Adopter(std::move(copie));
    return true;
  }
  QPrintDialog dialogue(copie.get(), parent);
  // As its list of printers is built, the dialog makes the system's default printer that of the
  // printer it is given: a set-up that prints into a file is given back whole, so that the dialog
  // opens on its file, as it chooses the file's entry for a printer that writes one.
  if (etat->systeme->outputFormat() == QPrinter::PdfFormat && !etat->systeme->outputFileName().isEmpty()) {
    CopierReglages(*etat->systeme, *copie);
    if (auto* fichier = dialogue.findChild<QLineEdit*>(QStringLiteral("filename")))
      fichier->setText(copie->outputFileName());
  }
  // Its box for a file name completes from the home folder's entries, which it never shows with
  // their icons.
  IconesFixes(dialogue);
  // The dialog sets the printing up and prints nothing: its title and its button say so.
  if (!etat->titreConfiguration.empty())
    dialogue.setWindowTitle(QString::fromStdString(etat->titreConfiguration));
  if (!etat->boutonConfiguration.empty())
    for (QDialogButtonBox* boutons : dialogue.findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok))
        ok->setText(QString::fromStdString(etat->boutonConfiguration));
  if (dialogue.exec() != QDialog::Accepted) return false;
  etat->Adopter(std::move(copie));
  return true;
}

void Imprimante::DefinirDialogueConfiguration(std::function<bool(QPrinter& copie)> dialogue) {
  etat->dialogue = std::move(dialogue);
}

void Imprimante::DefinirChoixFichierPdf(ChoixFichier choix) {
  etat->choix = std::move(choix);
}
void Imprimante::DefinirTitreChoixPdf(const std::string& titre) {
  etat->titreChoix = titre;
}

void Imprimante::DefinirTextesSansReponse(const std::string& question, const std::string& message,
                                          const std::string& titre) {
  etat->questionSansReponse = question;
  etat->messageSansReponse = message;
  etat->titreSansReponse = titre;
}

void Imprimante::DefinirTextesConfiguration(const std::string& titre, const std::string& bouton) {
  etat->titreConfiguration = titre;
  etat->boutonConfiguration = bouton;
}

void Imprimante::DefinirAttente(std::function<void(bool montrer)> attente) {
  etat->attente = std::move(attente);
}

void Imprimante::InterrogerSysteme() {
  if (etat->forcePdf || etat->interrogation != nullptr || etat->systeme != nullptr) return;
  etat->interrogation = Interroger();
}

void Imprimante::DefinirDelaiReponse(std::chrono::milliseconds delai) {
  etat->delai = delai;
}

void Imprimante::ForcerSortiePdf(int resolutionPeripherique) {
  if (etat->imprime) FinDocument();
  etat->forcePdf = true;
  etat->resolutionPdf = resolutionPeripherique;
}

void Imprimante::ImiterConfigurationFichierPdf(const std::string& fichier) {
  if (etat->imprime) FinDocument();
  etat->forcePdf = false;
  if (etat->systeme == nullptr) etat->systeme = std::make_unique<QPrinter>(QPrinter::HighResolution);
  etat->aucuneImprimante = false;
  etat->systeme->setOutputFormat(QPrinter::PdfFormat);
  etat->systeme->setOutputFileName(QString::fromStdString(fichier));
  etat->fichierConfigureServi = false;
}

QPrinter* Imprimante::ImprimanteSysteme() {
  return etat->systeme.get();
}

int InterrogationsImpressionEnCours() {
  return interrogationsEnCours;
}

int TerminerProcessus(int code) {
  if (interrogationsEnCours == 0) return code;
  std::fflush(nullptr);
  std::_Exit(code);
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

/*
 * Shows the orders that the WebOrdre model reads from the web service, and passes imports and lock
 * requests back to that model. BoutonConnexionClick is the hub: the first display, the import
 * button and the lock commands go through it, so that what is shown comes from a new read.
 * ConstruireAffichage replaces the whole scroll area and keeps pointers to its hidden ticks in
 * CBImport. Those ticks choose the firms of an import, so they must be read before the next fetch
 * destroys them.
 */
#include "web/ui/WebOrdre.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "services/Messages.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_ORDRE_WEB = 883;
constexpr int HAUTEUR_ORDRE_WEB = 513;
constexpr int HAUT_PANEL_ORDRE = 53;
constexpr int HAUTEUR_PANEL_ORDRE = 400;
constexpr int HAUT_PANEL1 = HAUT_PANEL_ORDRE + HAUTEUR_PANEL_ORDRE;
constexpr int HAUTEUR_PANEL1 = 41;
constexpr int HAUTEUR_BAR = 19;
// A refused value and its firm's label; a value the game keeps smaller.
const QColor COULEUR_REFUS(255, 150, 150);
const QColor COULEUR_REFUS_TEXTE(190, 0, 0);
const QColor COULEUR_PLAFOND(255, 205, 130);

// Ends a fetch whatever way it leaves: the read button back, the progress bar hidden.
class FinRecuperation {
 public:
  explicit FinRecuperation(std::function<void()> fin) : fin(std::move(fin)) {}
  ~FinRecuperation() { fin(); }
  // A copy would run the closing steps a second time from its own destructor.
  FinRecuperation(const FinRecuperation&) = delete;
  FinRecuperation& operator=(const FinRecuperation&) = delete;

 private:
  std::function<void()> fin;
};

}  // namespace TN_FICHIER
}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// A panel must therefore stay declared before the controls placed on it, or they would be given an
// unset parent.
TFWebOrdre::TFWebOrdre(QWidget* proprietaire, WebModule* module)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      Status(Placer<QLabel>(this, "Status", 0, 0, 40, 13)),
      Panel3(Placer<QFrame>(this, "Panel3", 0, 0, TN_FICHIER::LARGEUR_ORDRE_WEB, 52)),
      Label1(Placer<QLabel>(Panel3, "Label1", 440, 8, 100, 13)),
      EditIdentifiantPartie(Placer<QLineEdit>(Panel3, "EditIdentifiantPartie", 540, 4, 121, 21)),
      PB(Placer<QProgressBar>(Panel3, "PB", 24, 33, 394, 12)),
      BoutonConnexion(Placer<QPushButton>(Panel3, "BoutonConnexion", 26, 4, 392, 25)),
      PanelOrdre(Placer<QFrame>(this, "PanelOrdre", 0, TN_FICHIER::HAUT_PANEL_ORDRE,
                                TN_FICHIER::LARGEUR_ORDRE_WEB, TN_FICHIER::HAUTEUR_PANEL_ORDRE)),
      PC(Placer<QTabWidget>(PanelOrdre, "PC", 0, 0, TN_FICHIER::LARGEUR_ORDRE_WEB,
                            TN_FICHIER::HAUTEUR_PANEL_ORDRE)),
      Panel1(Placer<QFrame>(this, "Panel1", 0, TN_FICHIER::HAUT_PANEL1, TN_FICHIER::LARGEUR_ORDRE_WEB,
                            TN_FICHIER::HAUTEUR_PANEL1)),
      REdit(Placer<QPlainTextEdit>(Panel1, "REdit", 8, 1, 337, 40)),
      BoutonImporter(Placer<QPushButton>(Panel1, "BoutonImporter", 440, 8, 256, 25)),
      BoutonRetour(Placer<QPushButton>(Panel1, "BoutonRetour", 702, 8, 91, 25)),
      Bar(Placer<QStatusBar>(this, "Bar", 0, TN_FICHIER::HAUTEUR_ORDRE_WEB - TN_FICHIER::HAUTEUR_BAR,
                             TN_FICHIER::LARGEUR_ORDRE_WEB, TN_FICHIER::HAUTEUR_BAR)),
      module(module) {
  setObjectName("TFWebOrdre");
  PoliceDialogue(this);
  setFixedSize(TN_FICHIER::LARGEUR_ORDRE_WEB, TN_FICHIER::HAUTEUR_ORDRE_WEB);
  Status->lower();
  Panel3->setFrameShape(QFrame::StyledPanel);
  Panel1->setFrameShape(QFrame::StyledPanel);
  Label1->hide();
  EditIdentifiantPartie->hide();
  PB->setTextVisible(false);
  PB->hide();
  for (int i = 1; i <= 15; ++i) {
    auto* page = new QWidget(PC);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
    PC->addTab(page, QString());
  }
  // The tab widget covers the same panel as the orders, which are laid out in ScrollBox, so it
  // stays hidden.
  PC->hide();
  LabelEchec = Placer<QLabel>(PanelOrdre, "LabelEchec", 40, 40, TN_FICHIER::LARGEUR_ORDRE_WEB - 80, 60);
  LabelEchec->setWordWrap(true);
  LabelEchec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelEchec->hide();
  REdit->setReadOnly(true);
  // Tab goes on to the next control rather than into the text, which the keyboard only reads.
  REdit->setTabChangesFocus(true);
  REdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Bar->setSizeGripEnabled(false);

  BoutonConnexion->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  BoutonImporter->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BoutonImporter->setDefault(true);
  BoutonRetour->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  BoutonRetour->setAutoDefault(false);
  BoutonConnexion->setAutoDefault(false);

  // Both callbacks capture the window. The model is a member of it, so they are destroyed along
  // with it.
  modele.ligne = [this](const std::string& texte) { AjouterLigne(texte); };
  modele.progression = [this](int position, int maximum) {
    // The maximum is kept at 1 or more because QProgressBar shows a busy animation when its
    // minimum and maximum are both 0. It is set before the value, since a value outside the range
    // is ignored.
    PB->setMaximum(std::max(maximum, 1));
    PB->setValue(position);
  };
  connect(BoutonConnexion, &QPushButton::clicked, this, [this] { BoutonConnexionClick(); });
  connect(BoutonImporter, &QPushButton::clicked, this, [this] {
    // The import reads the ticks and fetches again before the window closes. Both this button and
    // the close button end in accept, so the dialog's result code does not tell whether orders
    // changed; OrdresModifies does.
    ImporterClick();
    accept();
  });
  connect(BoutonRetour, &QPushButton::clicked, this, &QDialog::accept);
  DefinirTextes();
}

void TFWebOrdre::DefinirTextes() {
  setWindowTitle(Qt8(Msg("WebOrdre_Titre")));
  REdit->setAccessibleName(windowTitle());
  BoutonConnexion->setText(Qt8(Msg("WebOrdre_Lecture")));
  BoutonImporter->setText(Qt8(Msg("WebOrdre_Importer")));
  BoutonRetour->setText(Qt8(Msg("WebOrdre_Fermer")));
  LabelEchec->setText(Qt8(Msg("WebOrdre_EchecLecture")));
}

// The result can be null, and the two callers test it before they make a request.
WebModule* TFWebOrdre::Module() const {
  return module ? module : ClientWeb();
}

void TFWebOrdre::AjouterLigne(const std::string& texte) {
  REdit->appendPlainText(Qt8(texte));
}

void TFWebOrdre::FormShow() {
  PC->hide();
  PB->hide();
  // The log goes on collecting lines while it is hidden.
  REdit->hide();
  BoutonConnexionClick();
  DefinirTextes();
}

// Runs one fetch from start to end: the button is disabled, the log restarted, the model filled,
// then either the rows or the failure label is shown. The import button is enabled after a
// successful read and disabled after a failed one.
void TFWebOrdre::BoutonConnexionClick() {
  BoutonConnexion->setEnabled(false);
  PB->setVisible(true);
  REdit->clear();
  AjouterLigne(LIGNE_SEPARATION_WEB_ORDRE);
  // Declared before the first return, so that its destructor restores the controls on the paths
  // without a client, with a failed read and with a successful one. On success it runs after
  // ConstruireAffichage, so the progress bar is hidden once the rows are in place.
  TN_FICHIER::FinRecuperation fin([this] {
    BoutonConnexion->setEnabled(true);
    PB->hide();
    AjouterLigne(LIGNE_SEPARATION_WEB_ORDRE);
  });
  WebModule* client = Module();
  if (client == nullptr) return;
  // The window shows a failure in place of the teams: the request's own text goes to the log.
  EtapeWeb etape("EtapeWeb_Ordres");
  const bool lu = modele.Recuperer(*client, this);
  LabelEchec->setVisible(!lu);
  BoutonImporter->setEnabled(lu);
  if (lu) {
    ConstruireAffichage();
    return;
  }
  // Rows of an earlier fetch would pass for what the site holds now.
  for (auto& ligneCases : CBImport) ligneCases.fill(nullptr);
  delete ScrollBox;
  // Null also tells the language handler that there is no display to rebuild; a dangling pointer
  // here would make it delete the area twice.
  ScrollBox = nullptr;
}

QLabel* TFWebOrdre::CreerLabel(QWidget* parent, int gauche, int haut, int largeur, const std::string& texte) {
  auto* label = new QLabel(Qt8(texte), parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(gauche + 3, haut, largeur - 6, 16);
  return label;
}

QGroupBox* TFWebOrdre::CreerGroupBox(QWidget* parent, int gauche, int haut, int largeur, int hauteur,
                                     const std::string& legende) {
  auto* groupe = new QGroupBox(Qt8(legende), parent);
  groupe->setGeometry(gauche, haut, largeur, hauteur);
  // The caption sits on the frame's top line, as in the design, so that the column headings at 15
  // pixels stand inside the frame instead of across its line.
  // The style sheet names the window's font, which it would otherwise replace by the platform's.
  groupe->setStyleSheet(
      QStringLiteral("QGroupBox, QLabel { font-family: '%1'; font-size: %2pt; } "
                     "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; } "
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
          .arg(font().family())
          .arg(font().pointSize()));
  return groupe;
}

// Builds the display from what the model already holds, without a request, which is why a change
// of language can call it too. The old area goes with all its children, and the texts are looked
// up again for the new one.
void TFWebOrdre::ConstruireAffichage() {
  // The ticks point into the display about to be destroyed.
  for (auto& ligneCases : CBImport) ligneCases.fill(nullptr);
  delete ScrollBox;

  const int a = AnneeCourante;
  // The same value goes to the headings and to the rows; with two different values the cells would
  // no longer stand under their headings.
  const bool prime = autorisePrimeAnnuelle != 0;
  // CBImport has NB_ENTREPRISES_MAX rows, so the count is clamped before it serves as a loop
  // bound. A negative count gives no row.
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);

  ScrollBox = new QScrollArea(PanelOrdre);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->hide();
  ScrollBox->setGeometry(PanelOrdre->rect());
  ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Made without a parent: setWidget hands it to the scroll area at the end, and deleting
  // ScrollBox then deletes the headings, cells and ticks.
  auto* zone = new QWidget;
  zone->setObjectName("ZoneOrdres");

  auto* equipe = new QLabel(Qt8(Msg("WebOrdre_Equipe")), zone);
  equipe->move(5, 10);
  equipe->adjustSize();

  // Ends as the right edge of the last block, which sets the width of the zone. This counts on
  // Entetes giving the blocks from left to right.
  int droite = WebOrdre::GAUCHE_COLONNES;
  for (const BlocEntete& bloc : WebOrdre::Entetes(prime)) {
    // A block without a group has its one heading placed straight on the zone at 25. In a group
    // the box starts at 10 and its headings at 15 inside it, and 10 + 15 = 25 puts all headings on
    // one line.
    if (bloc.groupe == GroupeColonneWeb::Aucun) {
      CreerLabel(zone, bloc.gauche, 25, WebOrdre::LARGEUR_COLONNE,
                 Msg(std::string(bloc.colonnes[0].colonne->cleEntete)));
    } else {
      QGroupBox* groupe =
          CreerGroupBox(zone, bloc.gauche, 10, bloc.largeur, 35, WebOrdre::LegendeGroupe(bloc.groupe));
      for (std::size_t j = 0; j < bloc.colonnes.size(); ++j) {
        CreerLabel(groupe, 1 + WebOrdre::LARGEUR_COLONNE * static_cast<int>(j), 15, WebOrdre::LARGEUR_COLONNE,
                   Msg(std::string(bloc.colonnes[j].colonne->cleEntete)));
      }
    }
    droite = bloc.gauche + bloc.largeur;
  }

  QFont gras = font();
  gras.setBold(true);
  for (int e = 0; e < entreprises; ++e) {
    const LigneOrdreWeb ligne = modele.Ligne(e, a, prime);
    auto* libelle = new QLabel(Qt8(ligne.libelle), zone);
    libelle->setGeometry(50, ligne.haut, 64, 20);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (ligne.refusee) {
      // A sheet the import leaves out: the firm's label says so in red, with the reason.
      libelle->setObjectName(QStringLiteral("Refus%1").arg(e + 1));
      libelle->setFont(gras);
      QPalette rouge = libelle->palette();
      rouge.setColor(QPalette::WindowText, TN_FICHIER::COULEUR_REFUS_TEXTE);
      libelle->setPalette(rouge);
      libelle->setToolTip(Qt8(ligne.motifRefus));
    }
    if (ligne.verrouillee) {
      // A mark rather than a control: no click is connected to it and it takes no focus. It fits
      // between the label, which ends at 50 + 64 = 114, and the tick at 138.
      auto* verrou = new QPushButton(zone);
      verrou->setObjectName(QStringLiteral("Verrou%1").arg(e + 1));
      verrou->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
      verrou->setGeometry(116, ligne.haut, 20, 25);
      verrou->setAutoDefault(false);
      verrou->setFocusPolicy(Qt::NoFocus);
    }
    // The tick is made before the test for an entered sheet, so that a firm without one still has
    // a tick, left off, and an import by ticks passes it over.
    auto* coche = new QCheckBox(zone);
    coche->setObjectName(QStringLiteral("CBImport%1").arg(e + 1));
    coche->setGeometry(138, ligne.haut, 12, 20);
    coche->setChecked(false);
    coche->setVisible(false);
    // A firm's row holds 20 years, so indices 0 to 19 are stored. For a year outside them no
    // pointer is kept and Cochee answers false.
    if (a >= 0 && a < static_cast<int>(CBImport[e].size())) CBImport[e][a] = coche;
    if (!ligne.saisie) {
      auto* aucune = new QLabel(Qt8(Msg("WebOrdre_AucuneDonneeSaisie")), zone);
      aucune->setFont(gras);
      aucune->setGeometry(200, ligne.haut, 180, 20);
      aucune->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      continue;
    }
    for (const CelluleOrdreWeb& cellule : ligne.cellules) {
      auto* champ = new QLineEdit(Qt8(cellule.texte), zone);
      champ->setReadOnly(true);
      champ->setGeometry(cellule.gauche, ligne.haut, 69, 20);
      // QLineEdit puts the cursor after the text it is given; back at 0, a text too long for the
      // 69 pixels shows its beginning.
      champ->setCursorPosition(0);
      // One colour has to stand for several states, and the first match wins: refused, then
      // different, then capped. A cell both different and capped is yellow. The tooltip is set
      // apart from this choice. An invalid colour means that the normal background stays.
      const QColor fond = cellule.refusee      ? TN_FICHIER::COULEUR_REFUS
                          : cellule.differente ? QColor(255, 255, 0)
                          : cellule.plafonnee  ? TN_FICHIER::COULEUR_PLAFOND
                                               : QColor();
      if (fond.isValid()) {
        QPalette palette = champ->palette();
        palette.setColor(QPalette::Base, fond);
        champ->setPalette(palette);
      }
      if (!cellule.bulle.empty()) champ->setToolTip(Qt8(cellule.bulle));
    }
    coche->setChecked(ligne.aImporter);
  }
  // The scroll area does not resize its widget by default, so the zone needs its full size here:
  // up to the last column and the last row, with 10 pixels to spare. Otherwise the rows beyond it
  // would be cut off.
  zone->resize(droite + 10, WebOrdre::HAUT_PREMIERE_LIGNE + WebOrdre::HAUTEUR_LIGNE * entreprises + 10);
  ScrollBox->setWidget(zone);
  // The area was hidden while it was filled, and a child added to a visible window stays hidden
  // until it is shown.
  ScrollBox->show();
}

bool TFWebOrdre::ImporterOrdres(int annee, bool toutesEquipes, bool verifierSeulement) {
  // The model asks for ticks by firm, and the year is fixed here. For a year other than the
  // displayed one CBImport holds null pointers, so no firm counts as ticked.
  return modele.ImporterOrdres(annee, toutesEquipes, verifierSeulement,
                               [this, annee](int e) { return Cochee(e, annee); });
}

// The firm is checked before CBImport[e] is used for the year's bound, so the order of the tests
// matters. A null pointer, as after a failed fetch, counts as not ticked.
bool TFWebOrdre::Cochee(int e, int annee) const {
  if (e < 0 || e >= NB_ENTREPRISES_MAX || annee < 0 || annee >= static_cast<int>(CBImport[e].size()))
    return false;
  const QCheckBox* coche = CBImport[e][annee];
  return coche && coche->isChecked();
}

void TFWebOrdre::ImporterClick() {
  const int annee = AnneeCourante;
  modele.Importer([this, annee](int e) { return Cochee(e, annee); });
  // The fetch comes after the import because it destroys the ticks the import reads. The new rows
  // are then compared with the game as the import left it.
  BoutonConnexionClick();
}

// Stays at Abandonnee when there is no client. The fetch follows whatever the outcome, and the
// value returned is that of the lock request, not of the fetch.
IssueCommandeWeb TFWebOrdre::VerrouillerTour(bool lock) {
  IssueCommandeWeb issue = IssueCommandeWeb::Abandonnee;
  if (WebModule* client = Module()) issue = modele.VerrouillerTour(*client, this, lock);
  BoutonConnexionClick();
  return issue;
}

void TFWebOrdre::LockEtImporterClick() {
  // Nothing was sent (the service is on another turn, or was not read): the sheets are not final.
  if (VerrouillerTour(true) != IssueCommandeWeb::Faite) return;
  // VerrouillerTour has fetched again by now, so the import follows a read made after the lock.
  // The fetch below then shows the result.
  modele.ImporterToutes();
  BoutonConnexionClick();
}

void TFWebOrdre::LockClick() {
  VerrouillerTour(true);
}

void TFWebOrdre::UnlockClick() {
  VerrouillerTour(false);
}

namespace {
namespace TN_FICHIER {

// The function-local static is built at the first call and starts empty, which means no animator.
std::function<void(TFWebOrdre&)>& AnimateurDeTestOrdreWeb() {
  static std::function<void(TFWebOrdre&)> animateur;
  return animateur;
}

}  // namespace TN_FICHIER
}  // namespace

bool AfficherWebOrdre(QWidget* parent) {
  TFWebOrdre fenetre(parent);
  // The fetch may take the whole time-out: it runs once the window is on screen, so that its wait
  // panel shows over it instead of over a window still hidden.
  const std::function<void(TFWebOrdre&)> animateur = TN_FICHIER::AnimateurDeTestOrdreWeb();
  // The queued call waits for the event loop that exec starts. With the window as its context
  // object, Qt drops the call if the window is destroyed first, so the captured reference is not
  // used after its end.
  QMetaObject::invokeMethod(
      &fenetre,
      [&fenetre, animateur] {
        fenetre.FormShow();
        if (animateur) animateur(fenetre);
      },
      Qt::QueuedConnection);
  fenetre.exec();
  // Read from the model's flag while the window still exists; it goes out of scope on return.
  return fenetre.OrdresModifies();
}

void DefinirAnimateurWebOrdre(std::function<void(TFWebOrdre&)> animateur) {
  TN_FICHIER::AnimateurDeTestOrdreWeb() = std::move(animateur);
}

}  // namespace tn

#include "orders/ui/Ordre.h"
#include "orders/ui/DuplicationOrdre.h"
#include "orders/ui/ParcMachines.h"

#include "orders/BoitesNombreOrdres.h"
#include "orders/CasesFeuilleOrdre.h"
#include "orders/FinDeSaisie.h"
#include "orders/ValiderSaisie.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/NomsLusOrdre.h"
#include "platform/BoiteANombreLue.h"
#include "platform/LecteurEcran.h"
#include "platform/TexteGris.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

#include "model/GameData.h"
#include "orders/ui/ImpressionOrdre.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "platform/PreparationFenetres.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Bip.h"
#include "services/ui/BoiteNombre.h"
#include "services/ui/ChampTexte.h"
#include "web/CommandesWeb.h"
#include "web/WebModule.h"
#include "web/ui/WebOrdre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int HAUTEUR_MENU = 22;
constexpr int HAUTEUR_PANNEAU = 41;
constexpr int HAUTEUR_ONGLETS_ORDRE = 578;
constexpr int LARGEUR_NOM_ENTREPRISE = 28;  // what the name field takes when typed
constexpr int LARGEUR_CONTENU_ST = 868;     // a sub-contracting page beside its scroll bar
// Whether the form's letters have been drawn ahead in this run (PreparerLettresFeuilleOrdre).
bool lettresFeuillePretes = false;
// The add buttons of the sub-contracting pages of the products A, B, C.
constexpr const char* kBoutonsPlusST[3] = {"BoutonPlusSousTraitanceA", "BoutonPlusSousTraitanceB",
                                           "BoutonPlusSousTraitanceC"};

QColor CouleurQtOrdre(Couleur c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

void Peindre(QWidget* w, Couleur couleur) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, CouleurQtOrdre(couleur));
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

// The values of the research box, written in labels: read by Tab as the reminders are.
constexpr std::string_view kValeursRD[] = {"LabelRDMax", "LabelRDB", "LabelRDC"};

// A value the sheet shows and nobody types: a stop of Tab, never of Enter.
bool ValeurLue(const ControleOrdre& c) {
  return c.genre == GenreControle::Lecture ||
         std::find(std::begin(kValeursRD), std::end(kValeursRD), c.nom) != std::end(kValeursRD);
}

bool ValeurLue(const QWidget* w) {
  const ControleOrdre* c = w != nullptr ? ControleNomme(w->objectName().toStdString()) : nullptr;
  return c != nullptr && ValeurLue(*c);
}

QFrame* Panneau(QWidget* parent, const char* nom, int x, int y, int l, int h) {
  QFrame* panneau = Placer<QFrame>(parent, nom, x, y, l, h);
  panneau->setFrameShape(QFrame::NoFrame);
  return panneau;
}

// Set on a label of a caption once it has been fitted to its text.
constexpr const char* kLegendeMesuree = "tnLegendeMesuree";

// A caption's label fitted to its text, as QLabel::adjustSize fits it. A label measures its text
// three times for its size (as laid out, on one line, at its narrowest), which for a plain line
// that does not wrap are the same measure: it is taken once. A label of another kind is left to
// QLabel.
void AjusterLegende(QLabel* label) {
  if (label->wordWrap() || label->textFormat() != Qt::PlainText || label->frameWidth() != 0 ||
      label->margin() != 0 || label->indent() >= 0 || label->contentsMargins() != QMargins() ||
      label->minimumSize() != QSize(0, 0)) {
    label->adjustSize();
    return;
  }
  label->ensurePolished();
  const Qt::Alignment alignement = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  const int drapeaux =
      static_cast<int>(alignement & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
  label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, drapeaux, label->text()).size());
}

QWidget* Page(QTabWidget* onglets, const char* nom) {
  QWidget* page = new QWidget(onglets);
  page->setObjectName(QString::fromLatin1(nom));
  onglets->addTab(page, QString());
  return page;
}

}  // namespace TN_FICHIER
}  // namespace

// ---------------------------------------------------------------------------------------------

FlechesHautBas::FlechesHautBas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void FlechesHautBas::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Dessiner(peintre);
}

void FlechesHautBas::Dessiner(QPainter& peintre, QStyle::State enPlus) const {
  QStyleOptionButton bouton;
  bouton.initFrom(this);
  bouton.state |= enPlus;
  const int moitie = height() / 2;
  for (int k = 0; k < 2; ++k) {
    bouton.rect = QRect(0, k * moitie, width(), k == 0 ? moitie : height() - moitie);
    style()->drawControl(QStyle::CE_PushButtonBevel, &bouton, &peintre, this);
    QStyleOption fleche = bouton;
    fleche.rect = bouton.rect.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(k == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &fleche,
                           &peintre, this);
  }
}

void FlechesHautBas::mousePressEvent(QMouseEvent* evenement) {
  // The step waits for the button's release: a bound's tooltip shown at the press would go with the
  // release, which hides every tooltip.
  evenement->setAccepted(evenement->button() == Qt::LeftButton && isEnabled());
}

void FlechesHautBas::mouseReleaseEvent(QMouseEvent* evenement) {
  // A press taken back by leaving the arrows steps nothing.
  if (evenement->button() != Qt::LeftButton || !isEnabled() ||
      !rect().contains(evenement->position().toPoint()))
    return;
  emit Pas(evenement->position().y() < height() / 2.0 ? 1 : -1);
}

// ---------------------------------------------------------------------------------------------

TFFOrdre::TFFOrdre(QWidget* proprietaire, GestionnaireMonnaie& monnaie)
    : TFFOrdre(proprietaire, monnaie, Printer()) {}

TFFOrdre::TFFOrdre(QWidget* proprietaire, GestionnaireMonnaie& monnaie, SortieImpression& imprimante)
    : QDialog(proprietaire),
      monnaie(monnaie),
      imprimante(imprimante),
      feuille(std::make_unique<FeuilleOrdre>(monnaie)),
      sousTraitance(std::make_unique<SousTraitanceOrdre>(monnaie)) {
  setObjectName(QStringLiteral("FFOrdre"));
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  setFixedSize(Echelle(LARGEUR_FORMULAIRE), Echelle(TN_FICHIER::HAUTEUR_MENU) +
                                                2 * Echelle(TN_FICHIER::HAUTEUR_PANNEAU) +
                                                Echelle(TN_FICHIER::HAUTEUR_ONGLETS_ORDRE));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // After the screen's own scrolling, which shows the field and may leave the header above it. A
  // field in view before it, as one the keyboard comes back to after a question, moves nothing:
  // made before the form is fitted to the screen, this connection is told before that scrolling.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
    if (nouveau == nullptr || ChampEnVue(nouveau)) return;
    QMetaObject::invokeMethod(
        this, [this, champ = QPointer<QWidget>(nouveau)] { GarderEnteteVisible(champ); },
        Qt::QueuedConnection);
  });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
    if (auto* edit = qobject_cast<QLineEdit*>(nouveau);
        edit != nullptr && !edit->isReadOnly() && isAncestorOf(edit))
      dernierChamp = edit;
  });
  feuille->horsLimite = [this](std::string_view champ, const std::string& message) {
    Bip();
    if (QWidget* w = Controle(champ))
      QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), Qt8(message), w);
  };
  // Said once the sheet is shown, the box showing the value kept.
  feuille->plafondApplique = [this](const std::string& message) {
    QMetaObject::invokeMethod(
        this, [this, message] { Dialogues().Message(message, Msg("Ordre_Titre"), Icone::Information); },
        Qt::QueuedConnection);
  };
  feuille->validerSaisie = [this, &monnaie] {
    const InterlocuteurSaisie avec{
        Dialogues(),
        [this](const std::string& message, const std::string& titre) {
          return DemanderAlerteSaisie(this, message, titre);
        },
        [this](std::string_view onglet, std::string_view champ) { MontrerChamp(onglet, champ); }};
    return ValiderSaisie(*feuille, monnaie, avec);
  };
  // A contract line half filled in or that does not read: its product's page, the message, the
  // focus on the part to correct.
  sousTraitance->refuserChamp = [this](const LigneSousTraitance& ligne, ChampLigne partie,
                                       const std::string& message, const std::string& titre) {
    const int p = ligne.Produit();
    PageControl->setCurrentWidget(TabST);
    PageControlST->setCurrentWidget(p == 0 ? TabSTProduitA : p == 1 ? TabSTProduitB : TabSTProduitC);
    Dialogues().Message(message, titre, Icone::Avertissement);
    for (RangeeSousTraitance* rangee : rangees[p])
      if (&rangee->Ligne() == &ligne) {
        QWidget* champ = partie == ChampLigne::Acheteur  ? static_cast<QWidget*>(rangee->CBAcheteur)
                         : partie == ChampLigne::Vendeur ? static_cast<QWidget*>(rangee->CBVendeur)
                         : partie == ChampLigne::Prix    ? static_cast<QWidget*>(rangee->EditPrix)
                                                         : static_cast<QWidget*>(rangee->EditQuantite);
        ScrollST[p]->ensureWidgetVisible(champ);
        champ->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(champ)) edit->selectAll();
        champACorriger = true;
      }
  };
  DupliquerOdresMenuClick = &tn::DupliquerOdresMenuClick;
  BoutonImporterClick = &tn::BoutonImporterClick;
  ButtonMachinesClick = &tn::ButtonMachinesClick;
  BoutonImprimerClick = MenuImprimerOrdreCourantClick = &tn::Imprimer1Click;
  MenuImprimerTouslesOrdresClick = &tn::ImprimerTouslesOrdres1Click;
  // A web game: the teams' orders fetched from the site, and the lock of the server's turn,
  // which follows what the service took.
  BoutonWebClick = [](TFFOrdre& fenetre) {
    if (ClientWeb() == nullptr) return;
    fenetre.Feuille().ApresImportWeb(AfficherWebOrdre(&fenetre));
    fenetre.Rafraichir();
  };
  feuille->verrouillerTour = [this](bool verrouiller, int) {
    // A service found elsewhere gets nothing; the main window reopens the game on its turn once
    // the form is closed.
    if (WebModule* module = ClientWeb()) BasculerVerrouTourWeb(*module, this, verrouiller);
  };
  // The colours before the controls, which take them as they are made instead of all at once after.
  TN_FICHIER::Peindre(this, CouleurInterface);
  Construire();
  AppliquerAjustements();
  BarreMenuALaPolice(this, MainMenu);
  DefinirTextes();
  Rafraichir();
  // A screen reader started after the form's refresh: the names it skipped, from the labels now.
  QuandLecteurEcranActif(this, [this] {
    const auto controle = [this](std::string_view nom) { return Controle(nom); };
    NommerChampsOrdre(controle);
    nomsChampsAJour = true;
    MarquerEntrepriseOrdre(controle, feuille->entrepriseCourante, true);
  });
}

TFFOrdre::~TFFOrdre() {
  // Hidden while the sheet is still there: hiding moves the keyboard out of the field that has it,
  // whose check of its text reads the sheet, which the base class's own hiding would come too late
  // for.
  hide();
}

int TFFOrdre::Echelle(int longueur) const {
  return echelle(longueur);
}

QWidget* TFFOrdre::Parent(Zone zone) const {
  switch (zone) {
    case Zone::Panel1:
      return Panel1;
    case Zone::PEntreprise:
      return PEntreprise;
    case Zone::Tab1:
      return Tab1;
    case Zone::Animateur:
      return TabVariablesAnimateur;
    case Zone::STProduitA:
      return ContenuST[0];
    case Zone::STProduitB:
      return ContenuST[1];
    case Zone::STProduitC:
      return ContenuST[2];
    case Zone::Bas:
      return PanelBoutonsBas;
  }
  return nullptr;
}

void TFFOrdre::Construire() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  const int largeur = Echelle(LARGEUR_FORMULAIRE);
  const int menu = Echelle(TN_FICHIER::HAUTEUR_MENU);
  const int panneau = Echelle(TN_FICHIER::HAUTEUR_PANNEAU);
  const int onglets = Echelle(TN_FICHIER::HAUTEUR_ONGLETS_ORDRE);
  MainMenu->setGeometry(0, 0, largeur, menu);
  ConstruireMenu();

  PanelHaut = TN_FICHIER::Panneau(this, "PanelHaut", 0, menu, largeur, panneau);
  Panel1 = TN_FICHIER::Panneau(PanelHaut, "Panel1", 0, 0, Echelle(451), panneau);
  PEntreprise =
      TN_FICHIER::Panneau(PanelHaut, "PEntreprise", Echelle(455), 0, largeur - Echelle(455), panneau);
  PEntreprise->setFrameShape(QFrame::Panel);
  PEntreprise->setFrameShadow(QFrame::Raised);
  for (QWidget* w : {static_cast<QWidget*>(PanelHaut), static_cast<QWidget*>(Panel1)})
    TN_FICHIER::Peindre(w, CouleurInterface);

  PageControl = Placer<QTabWidget>(this, "PageControl", 0, menu + panneau, largeur, onglets);
  Tab1 = TN_FICHIER::Page(PageControl, "Tab1");
  TabVariablesAnimateur = TN_FICHIER::Page(PageControl, "TabVariablesAnimateur");
  TabST = TN_FICHIER::Page(PageControl, "TabST");
  PageControlST =
      Placer<QTabWidget>(TabST, "PageControlST", 0, 0, largeur - Echelle(6), onglets - Echelle(30));
  TabSTProduitA = TN_FICHIER::Page(PageControlST, "TabSTProduitA");
  TabSTProduitB = TN_FICHIER::Page(PageControlST, "TabSTProduitB");
  TabSTProduitC = TN_FICHIER::Page(PageControlST, "TabSTProduitC");
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    QWidget* page = PageControl->currentWidget();
    if (page == TabST) {
      ConstruireRangees();
      return;
    }
    // The keyboard brought along to a tab (Ctrl+Tab) lands on the page's first box, never on the
    // box last used there, which may have been another firm's sheet.
    if (QWidget* clavier = focusWidget();
        clavier != nullptr && page != nullptr && page->isAncestorOf(clavier))
      PremiereCaseOnglet(page);
  });
  const char* const scrolls[3] = {"ScrollSTProduitA", "ScrollSTProduitB", "ScrollSTProduitC"};
  const char* const contenus[3] = {"ContenuSTProduitA", "ContenuSTProduitB", "ContenuSTProduitC"};
  QWidget* const pages[3] = {TabSTProduitA, TabSTProduitB, TabSTProduitC};
  for (int p = 0; p < 3; ++p) {
    auto* disposition = new QVBoxLayout(pages[p]);
    disposition->setContentsMargins(0, 0, 0, 0);
    ScrollST[p] = new QScrollArea(pages[p]);
    ScrollST[p]->setObjectName(QString::fromLatin1(scrolls[p]));
    ScrollST[p]->setFrameShape(QFrame::NoFrame);
    ScrollST[p]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollST[p]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollST[p]->setWidgetResizable(false);
    disposition->addWidget(ScrollST[p]);
    ContenuST[p] = new QWidget;
    ContenuST[p]->setObjectName(QString::fromLatin1(contenus[p]));
    ContenuST[p]->resize(Echelle(TN_FICHIER::LARGEUR_CONTENU_ST), onglets - Echelle(60));
    ScrollST[p]->setWidget(ContenuST[p]);
  }

  PanelBoutonsBas =
      TN_FICHIER::Panneau(this, "PanelBoutonsBas", 0, menu + panneau + onglets, largeur, panneau);
  // "Fin de saisie" and its neighbours stay in view on a screen too low for the form.
  GarderEnBas(PanelBoutonsBas);
  TN_FICHIER::Peindre(PanelBoutonsBas, CouleurInterface);

  // One loop lays out every control of the table.
  for (const ControleOrdre& c : ControlesOrdre()) {
    QWidget* parent = Parent(c.zone);
    const std::string nom(c.nom);
    QWidget* w = nullptr;
    switch (c.genre) {
      case GenreControle::Etiquette: {
        auto* label = new QLabel(parent);
        if (c.hauteur > 20) label->setWordWrap(true);
        if (c.gras) {
          QFont police = label->font();
          police.setBold(true);
          label->setFont(police);
        }
        w = label;
        break;
      }
      case GenreControle::Saisie:
      case GenreControle::Lecture: {
        const bool nombre = c.genre == GenreControle::Saisie &&
                            (c.filtre == Filtre::EntierPositif || c.filtre == Filtre::Entier);
        QLineEdit* edit = nombre ? new TBoiteNombre(parent) : new QLineEdit(parent);
        if (c.genre == GenreControle::Lecture) {
          // A reminder, a maximum or a total is read by Tab as the eye reads it beside its box; Enter,
          // which walks the boxes typed from the paper sheet, passes it by.
          edit->setReadOnly(true);
          edit->setFocusPolicy(Qt::StrongFocus);
        } else if (c.zone == Zone::Animateur && c.filtre == Filtre::Aucun) {
          edit->setMaxLength(static_cast<int>(CAPACITE_TEXTE_LIBRE));
        } else if (auto* boite = qobject_cast<TBoiteNombre*>(edit)) {
          boite->Decrire(BoiteNombreOrdres("TFFOrdre", c.nom), &monnaie);
          // The range asked at each input: a change of display currency changes a price's decimals.
          boite->DefinirSaisie([this, nom = std::string(c.nom)](std::string_view texte) {
            return feuille->SaisiePossible(nom, texte);
          });
          boite->DefinirAllerRetour([this, nom = std::string(c.nom)](long double tape) {
            return feuille->MontreApresStockage(nom, tape);
          });
          boite->DefinirPlusGrand([this, nom = std::string(c.nom)] { return feuille->PlusGrandMontre(nom); });
        }
        if (c.format != Format::Aucun || c.filtre != Filtre::Aucun) edit->setAlignment(Qt::AlignRight);
        if (c.genre == GenreControle::Saisie && c.filtre == Filtre::Aucun) ChampTexteJeu(edit);
        edit->installEventFilter(this);
        w = edit;
        break;
      }
      case GenreControle::Case:
        w = new QCheckBox(parent);
        w->installEventFilter(this);
        break;
      case GenreControle::Bouton:
        w = new QPushButton(parent);
        break;
      case GenreControle::Cadre: {
        QFrame* cadre =
            Cadre(parent, nom.c_str(), Echelle(c.x), Echelle(c.y), Echelle(c.largeur), Echelle(c.hauteur));
        if (c.largeur <= 2) cadre->setFrameShape(QFrame::VLine);
        w = cadre;
        break;
      }
      case GenreControle::HautBas:
        w = new FlechesHautBas(parent);
        break;
      case GenreControle::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ChampTexteJeu(memo, static_cast<int>(CAPACITE_TEXTE_LIBRE));
        memo->installEventFilter(this);
        w = memo;
        break;
      }
      case GenreControle::Panneau:
        w = new QFrame(parent);
        break;
    }
    w->setObjectName(QString::fromStdString(nom));
    if (c.largeur > 0)
      w->setGeometry(Echelle(c.x), Echelle(c.y), Echelle(c.largeur), Echelle(c.hauteur));
    else
      w->move(Echelle(c.x), Echelle(c.y));
    controles.emplace(nom, w);
    Connecter(c, w);
  }
  // A box with arrows beside it steps a number, by its arrows or by Up and Down: a screen reader
  // hears it as a spin box.
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.genre == GenreControle::HautBas)
      if (auto* boite = qobject_cast<TBoiteNombre*>(Controle(c.associe))) {
        LireCommeBoiteANombre(*boite, {0.0, static_cast<double>(c.maximum), 1.0},
                              [boite] { return boite->Valeur(); });
        boite->DefinirPas([this, nom = std::string(c.nom)](int pas) { Fleche(nom, pas); });
      }
  // Enter confirms a number and moves on (keyPressEvent): no button is the default, since a
  // default end of entry computed the year on a confirmed field.
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.genre == GenreControle::Bouton) qobject_cast<QPushButton*>(Controle(c.nom))->setAutoDefault(false);
  for (const char* nom : {"BoutonParcDesMachines", "BoutonOrdi"}) Controle(nom)->setFocusPolicy(Qt::NoFocus);
  for (std::string_view nom : TN_FICHIER::kValeursRD) {
    auto* label = qobject_cast<QLabel*>(Controle(nom));
    // Its caret shows where the keyboard is; its text is what a reader says.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
  }
  // Enter and Tab walk the boxes in the order the printed sheet is read; the boxes the game does
  // not have are hidden, and the walk passes them by.
  // The values only read (reminders, maxima, totals, the research thresholds) stand in that walk
  // where the sheet's reading order puts them: before the first box on their row or below it.
  std::vector<const ControleOrdre*> lus;
  for (const ControleOrdre& c : ControlesOrdre())
    if (TN_FICHIER::ValeurLue(c)) lus.push_back(&c);
  const auto avant = [](const ControleOrdre& a, const ControleOrdre& b) {
    if (a.zone != b.zone) return false;
    if (std::abs(a.y - b.y) >= 12) return a.y < b.y;
    return a.x < b.x;
  };
  std::stable_sort(lus.begin(), lus.end(), [](const ControleOrdre* a, const ControleOrdre* b) {
    return std::abs(a->y - b->y) >= 12 ? a->y < b->y : a->x < b->x;
  });
  std::vector<QWidget*> parcours;
  for (const CaseFeuilleOrdre& c : CasesFeuilleOrdre()) {
    const ControleOrdre* caseFeuille = ControleNomme(c.champ);
    for (auto it = lus.begin(); caseFeuille != nullptr && it != lus.end();) {
      if (avant(**it, *caseFeuille)) {
        parcours.push_back(Controle((*it)->nom));
        it = lus.erase(it);
      } else {
        ++it;
      }
    }
    parcours.push_back(Controle(c.champ));
  }
  for (const ControleOrdre* c : lus) parcours.push_back(Controle(c->nom));
  for (std::size_t k = 1; k < parcours.size(); ++k) setTabOrder(parcours[k - 1], parcours[k]);
}

void TFFOrdre::ConstruireMenu() {
  const auto action = [&](QMenu* menu, const char* nom, QKeySequence raccourci = {}) {
    QAction* a = ActionNommee(menu, nom, raccourci);
    actions.emplace(nom, a);
    return a;
  };
  QMenu* fichier = MenuNomme(MainMenu, "MenuFichier");
  actions.emplace("MenuFichier", fichier->menuAction());
  // F10 and Alt+F highlight the first entry, which an Enter meant for a field runs: there, the
  // import's file dialog, which stores nothing unless a file is chosen. Leaving the form comes last.
  connect(action(fichier, "ImporterTni"), &QAction::triggered, this, [this] {
    if (BoutonImporterClick) BoutonImporterClick(*this);
  });
  connect(action(fichier, "DupliquerOdresMenu"), &QAction::triggered, this, [this] {
    if (DupliquerOdresMenuClick) DupliquerOdresMenuClick(*this);
  });
  fichier->addSeparator();
  // Leaving by the menu, which a slip may open, is the close box's road: typing not stored is asked
  // about, Cancel first. "Fin de saisie" is the act of ending the entry.
  connect(action(fichier, "MenuRetourMenuPrincipal"), &QAction::triggered, this, [this] { reject(); });
  QMenu* impression = MenuNomme(MainMenu, "MenuImpression");
  actions.emplace("MenuImpression", impression->menuAction());
  connect(action(impression, "MenuConfigurerImpression", QKeySequence(Qt::CTRL | Qt::Key_C)),
          &QAction::triggered, this, &TFFOrdre::MenuConfigurerImpressionClick);
  connect(action(impression, "MenuImprimerOrdreCourant", QKeySequence(Qt::CTRL | Qt::Key_I)),
          &QAction::triggered, this, [this] {
            if (MenuImprimerOrdreCourantClick) MenuImprimerOrdreCourantClick(*this);
          });
  QAction* tous = action(impression, "MenuImprimerTouslesOrdres", QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(tous, &QAction::triggered, this, [this] {
    if (MenuImprimerTouslesOrdresClick) MenuImprimerTouslesOrdresClick(*this);
  });
  // The entry is never shown, and a hidden entry's shortcut does not fire: the form keeps Ctrl+T.
  connect(new QShortcut(tous->shortcut(), this), &QShortcut::activated, tous, &QAction::trigger);

  // The next and previous firm by the keyboard, stored as a click on their buttons stores them.
  EntrepriseSuivante = new QAction(fichier);
  EntrepriseSuivante->setObjectName(QStringLiteral("MenuEntrepriseSuivante"));
  EntrepriseSuivante->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  EntreprisePrecedente = new QAction(fichier);
  EntreprisePrecedente->setObjectName(QStringLiteral("MenuEntreprisePrecedente"));
  EntreprisePrecedente->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  fichier->insertActions(fichier->actions().value(2), {EntrepriseSuivante, EntreprisePrecedente});
  fichier->insertSeparator(EntrepriseSuivante);
  connect(EntrepriseSuivante, &QAction::triggered, this, &TFFOrdre::BouttonSuiteClick);
  connect(EntreprisePrecedente, &QAction::triggered, this, &TFFOrdre::BouttonPrecedentClick);
  // The end of entry has its own keys, Enter only confirming a field.
  FinDeSaisie = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  connect(FinDeSaisie, &QShortcut::activated, this, &TFFOrdre::BouttonFinClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this), &QShortcut::activated, this,
          &TFFOrdre::BouttonFinClick);
}

void TFFOrdre::Connecter(const ControleOrdre& c, QWidget* w) {
  const std::string nom(c.nom);
  if (auto* boite = qobject_cast<TBoiteNombre*>(w)) {
    connect(boite, &TBoiteNombre::Edite, this, [this, nom](const QString& texte) {
      feuille->Saisir(nom, texte.toStdString());
      Rafraichir();
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (c.genre == GenreControle::Saisie)
      connect(edit, &QLineEdit::textEdited, this, [this, nom](const QString& texte) {
        feuille->Saisir(nom, texte.toStdString());
        Rafraichir();
      });
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    connect(memo, &QPlainTextEdit::textChanged, this, [this, nom, memo] {
      // The text rule holds the comment to what the file keeps.
      if (rafraichissement) return;
      feuille->Saisir(nom, memo->toPlainText().toStdString());
    });
  } else if (auto* boite = qobject_cast<QCheckBox*>(w)) {
    connect(boite, &QCheckBox::clicked, this, [this, nom](bool coche) {
      feuille->Cocher(nom, coche);
      Rafraichir();
    });
  } else if (auto* fleches = qobject_cast<FlechesHautBas*>(w)) {
    connect(fleches, &FlechesHautBas::Pas, this, [this, nom](int pas) { Fleche(nom, pas); });
  } else if (auto* bouton = qobject_cast<QPushButton*>(w)) {
    std::function<void()> clic;
    if (nom.rfind("ButtonE", 0) == 0) {
      const int e = std::stoi(nom.substr(7)) - 1;
      clic = [this, e] { ChoisirEntreprise(e); };
    } else if (nom == "BouttonSuite") {
      clic = [this] { BouttonSuiteClick(); };
    } else if (nom == "BouttonPrecedent") {
      clic = [this] { BouttonPrecedentClick(); };
    } else if (nom == "BoutonFin") {
      clic = [this] { BouttonFinClick(); };
    } else if (nom == "BoutonLock") {
      clic = [this] {
        BoutonLockClick();
        RevenirAuChamp();
      };
    } else if (nom == "BoutonWeb") {
      clic = [this] {
        if (BoutonWebClick) BoutonWebClick(*this);
        RevenirAuChamp();
      };
    } else if (nom == "BoutonImprimer") {
      clic = [this] {
        if (BoutonImprimerClick) BoutonImprimerClick(*this);
        RevenirAuChamp();
      };
    } else if (nom == "BoutonParcDesMachines") {
      clic = [this] {
        if (ButtonMachinesClick) ButtonMachinesClick(*this);
      };
    } else if (nom.rfind("BoutonPlusSousTraitance", 0) == 0) {
      const int produit = nom.back() - 'A';
      clic = [this, produit] { BoutonPlusSousTraitanceClick(produit); };
    }
    if (clic) connect(bouton, &QPushButton::clicked, this, clic);
  }
}

QWidget* TFFOrdre::Controle(std::string_view nom) const {
  const auto it = controles.find(nom);
  return it == controles.end() ? nullptr : it->second;
}

void TFFOrdre::AppliquerAjustements() {
  const auto geometrie = [&](const char* nom) { return Controle(nom)->geometry(); };
  const auto hauteur = [&](const char* nom, int h) {
    QRect g = geometrie(nom);
    g.setHeight(h);
    Controle(nom)->setGeometry(g);
  };
  const auto haut = [&](const char* nom, int y) { Controle(nom)->move(Controle(nom)->x(), y); };
  for (Ajustement a : feuille->Ajustements()) {
    switch (a) {
      case Ajustement::Aucun:
        break;
      case Ajustement::ProductionDeuxLignes:
        hauteur("BevelProduction",
                geometrie("EditQPB").bottom() + Echelle(8) - geometrie("BevelProduction").top());
        break;
      case Ajustement::ProductionUneLigne:
        hauteur("BevelProduction",
                geometrie("EditQPA").bottom() + Echelle(8) - geometrie("BevelProduction").top());
        break;
      case Ajustement::SansRecherche:
        haut("EditINVCAPFI", geometrie("EditINVRD").top());
        haut("LabelCapaciteMaxDeFinancement", geometrie("LabelRechEtDevCumules").top());
        haut("LabelInvestissementTotal", geometrie("LabelRechEtDevCumules").top() + Echelle(6));
        haut("EditRCAPFI", geometrie("EditRRED").top());
        hauteur("BevelInvestissement",
                geometrie("EditINVRD").bottom() + Echelle(8) - geometrie("BevelInvestissement").top());
        break;
      case Ajustement::RappelsJusquAuxPrevisions:
        hauteur("BevelRappels", geometrie("BevelPrevisions").bottom() + 1 - geometrie("BevelRappels").top());
        break;
      case Ajustement::EtudeVentePremiere:
        haut("CBEtudeVente", geometrie("CBEtudeMotivation").top());
        break;
      case Ajustement::MachinesSansModernes:
        hauteur("BevelMachines",
                geometrie("BoutonParcDesMachines").bottom() + Echelle(8) - geometrie("BevelMachines").top());
        break;
    }
  }
}

std::vector<std::string> TFFOrdre::TextesADefinir() const {
  std::vector<std::string> textes{feuille->TitreFenetre()};
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.legende != Legende::Aucune) textes.push_back(feuille->Texte(c.nom));
  for (const auto& [nom, action] : actions) textes.push_back(feuille->Texte(nom));
  for (const char* nom :
       {"Tab1", "TabVariablesAnimateur", "TabST", "TabSTProduitA", "TabSTProduitB", "TabSTProduitC"})
    textes.push_back(feuille->Texte(nom));
  for (const char* cle :
       {"Ordre_AvecRaccourci", "Ordre_EntrepriseSuivante", "Ordre_EntreprisePrecedente",
        "Ordre_EntrepriseSuivante_Bulle", "Ordre_EntreprisePrecedente_Bulle", "Ordre_NomLu"})
    textes.push_back(Msg(cle));
  for (const char* label : {"LabelRDMax", "LabelRDB", "LabelRDC"})
    textes.emplace_back(feuille->Visible(label) ? "1" : "0");
  return textes;
}

void TFFOrdre::DefinirTextes() {
  feuille->DefinirLegendes();
  textesDefinis = TextesADefinir();
  nomsChampsAJour = false;
  setWindowTitle(QtLigne(feuille->TitreFenetreEntreprise()));
  rafraichissement = true;
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.legende == Legende::Aucune) continue;
    QWidget* w = Controle(c.nom);
    const std::string texte = feuille->Texte(c.nom);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // "&" is a character of the captions, not a shortcut mark.
      label->setTextFormat(Qt::PlainText);
      const QString legende = Qt8(texte);
      // A label fitted to its text keeps its size while its text stays: showing the form sets the
      // same captions again, in the font the window has had since it was built.
      const bool aMesurer = c.largeur == 0 && (!label->property(TN_FICHIER::kLegendeMesuree).toBool() ||
                                               label->text() != legende);
      label->setText(legende);
      if (aMesurer) {
        TN_FICHIER::AjusterLegende(label);
        label->setProperty(TN_FICHIER::kLegendeMesuree, true);
      }
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
      // A caption of the catalogue keeps its Alt letter; a name the animator typed shows as typed.
      const bool catalogue = c.legende == Legende::Cle || c.legende == Legende::CleImprimer;
      bouton->setText(catalogue ? Qt8(texte) : Qt8Litteral(texte));
    }
  }
  rafraichissement = false;
  for (const auto& [nom, action] : actions) action->setText(Qt8(feuille->Texte(nom)));
  // The keys of the end of entry and of the firms, where the animator sees them.
  const auto raccourci = [](const QKeySequence& touches) {
    return touches.toString(QKeySequence::NativeText).toStdString();
  };
  auto* fin = qobject_cast<QPushButton*>(Controle("BoutonFin"));
  fin->setText(Qt8(
      Composer(Msg("Ordre_AvecRaccourci"), {feuille->Texte("BoutonFin"), raccourci(FinDeSaisie->key())})));
  // Its right edge where designed, wide enough for its caption in the font it has (large text).
  const ControleOrdre& dessinFin = *ControleNomme("BoutonFin");
  const int largeurFin = std::max(Echelle(dessinFin.largeur), fin->sizeHint().width());
  fin->setGeometry(Echelle(dessinFin.x + dessinFin.largeur) - largeurFin, fin->y(), largeurFin,
                   fin->height());
  EntrepriseSuivante->setText(Qt8(Msg("Ordre_EntrepriseSuivante")));
  EntreprisePrecedente->setText(Qt8(Msg("Ordre_EntreprisePrecedente")));
  Controle("BouttonSuite")
      ->setToolTip(Qt8(Composer(Msg("Ordre_AvecRaccourci"), {Msg("Ordre_EntrepriseSuivante_Bulle"),
                                                             raccourci(EntrepriseSuivante->shortcut())})));
  Controle("BouttonPrecedent")
      ->setToolTip(Qt8(Composer(Msg("Ordre_AvecRaccourci"), {Msg("Ordre_EntreprisePrecedente_Bulle"),
                                                             raccourci(EntreprisePrecedente->shortcut())})));
  // A reader says what the arrows do, not "<<" and ">>".
  Controle("BouttonSuite")->setAccessibleName(Qt8(Msg("Ordre_EntrepriseSuivante_Bulle")));
  Controle("BouttonPrecedent")->setAccessibleName(Qt8(Msg("Ordre_EntreprisePrecedente_Bulle")));
  PageControl->setTabText(0, Qt8(feuille->Texte("Tab1")));
  PageControl->setTabText(1, Qt8(feuille->Texte("TabVariablesAnimateur")));
  PageControl->setTabText(2, Qt8(feuille->Texte("TabST")));
  // The products' names as the animator typed them.
  PageControlST->setTabText(0, Qt8Litteral(feuille->Texte("TabSTProduitA")));
  PageControlST->setTabText(1, Qt8Litteral(feuille->Texte("TabSTProduitB")));
  PageControlST->setTabText(2, Qt8Litteral(feuille->Texte("TabSTProduitC")));
  for (int p = 0; p < 3; ++p)
    ScrollST[p]->setAccessibleName(
        Qt8(Composer(Msg("Ordre_NomLu"), {feuille->Texte("TabST"),
                                          feuille->Texte(std::string("TabSTProduit") + char('A' + p))})));
  for (const auto& liste : rangees)
    for (RangeeSousTraitance* rangee : liste) rangee->DefinirTextes();

  // The firm's number and the year sit just behind their labels.
  const auto derriere = [&](const char* valeur, const char* label) {
    QWidget* l = Controle(label);
    Controle(valeur)->move(l->x() + l->width() + Echelle(6), Controle(valeur)->y());
  };
  derriere("LEntreprise", "LabelEntreprise");
  derriere("LAnnee", "LabelOrdresPourLAnnee");
  QWidget* nom = Controle("ENomEntreprise");
  const int gaucheNom = std::max(nom->x(), Controle("LEntreprise")->geometry().right() + Echelle(8));
  nom->setGeometry(gaucheNom, nom->y(), PEntreprise->width() - gaucheNom - Echelle(8), nom->height());
  AjusterCadreRecherche();
}

void TFFOrdre::AjusterCadreRecherche() {
  // The research frame holds the widest of its thresholds, within its page as laid out now.
  QWidget* cadre = Controle("BRDB");
  int largeur = 0;
  for (const char* label : {"LabelRDMax", "LabelRDB", "LabelRDC"})
    if (feuille->Visible(label)) largeur = std::max(largeur, Controle(label)->width());
  cadre->resize(std::min(largeur + Echelle(15), Tab1->width() - cadre->x() - Echelle(4)), cadre->height());
}

void TFFOrdre::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFFOrdre::FormShow() {
  // A printer that cannot be reached only leaves the orientation as it was.
  OrienterImprimante(imprimante, OrientationPage::Portrait);
  feuille->FormShow();
  // The captions were set when the form was built: again only where showing changed them.
  if (TextesADefinir() != textesDefinis)
    DefinirTextes();
  else
    AjusterCadreRecherche();
  PageControlST->setCurrentIndex(0);
  PageControl->setCurrentWidget(Tab1);
  Rafraichir();
  PremierChampProduit();
  InitialiserSousTraitance();
}

void TFFOrdre::InitialiserSousTraitance() {
  // The lines are built once, when the form is first shown; their controls, on a tab the form does
  // not open on, once the tab shows.
  for (int p = 0; p < 3; ++p)
    if (sousTraitance->Existe(p)) return;
  sousTraitance->Construire();
  rangeesAFaire.enAttente = true;
  rangeesAFaire.parties = PartiesSousTraitance();
  rangeesAFaire.decimalesPrix = monnaie.AutreMonnaieAffichee();
  // A web game's past turn shows its contracts without letting them change.
  for (int p = 0; p < 3; ++p) rangeesAFaire.actif[p] = feuille->Actif(TN_FICHIER::kBoutonsPlusST[p]);
  if (PageControl->currentWidget() == TabST) ConstruireRangees();
}

void TFFOrdre::ConstruireRangees() {
  if (!rangeesAFaire.enAttente) return;
  rangeesAFaire.enAttente = false;
  for (int p = 0; p < 3; ++p) {
    for (const auto& ligne : sousTraitance->Lignes(p))
      AjouterRangee(ligne.get(), rangeesAFaire.parties, rangeesAFaire.decimalesPrix, rangeesAFaire.actif[p]);
    PlacerBoutonST(p);
  }
}

void TFFOrdre::ReconstruireSousTraitance() {
  rangeesAFaire.enAttente = false;
  for (auto& liste : rangees) {
    for (RangeeSousTraitance* rangee : liste) delete rangee;
    liste.clear();
  }
  sousTraitance->Vider();
  InitialiserSousTraitance();
}

void TFFOrdre::AjouterRangee(LigneSousTraitance* ligne, const std::vector<std::string>& parties,
                             bool decimalesPrix, bool actif) {
  const int p = ligne->Produit();
  auto* rangee =
      new RangeeSousTraitance(ContenuST[p], *ligne, parties, decimalesPrix ? &monnaie : nullptr, echelle);
  rangee->Activer(actif);
  for (QWidget* w :
       std::initializer_list<QWidget*>{rangee->CBAcheteur, rangee->CBVendeur, rangee->EditQuantite,
                                       rangee->EditPrix, rangee->BoutonSupprimer})
    w->show();
  rangees[p].push_back(rangee);
}

void TFFOrdre::PlacerBoutonST(int p) {
  const int n = static_cast<int>(sousTraitance->Lignes(p).size());
  const char* const cadres[3] = {"BevelProduitA", "BevelProduitB", "BevelProduitC"};
  QWidget* bouton = Controle(TN_FICHIER::kBoutonsPlusST[p]);
  QWidget* cadre = Controle(cadres[p]);
  bouton->move(bouton->x(), Echelle(SousTraitanceOrdre::HautBouton(n)));
  cadre->resize(cadre->width(), Echelle(SousTraitanceOrdre::HauteurCadre(n)));
  const int bas = std::max(bouton->geometry().bottom(), cadre->geometry().bottom()) + Echelle(10);
  ContenuST[p]->resize(Echelle(TN_FICHIER::LARGEUR_CONTENU_ST),
                       std::max(bas, ScrollST[p]->viewport()->height()));
}

void TFFOrdre::BoutonPlusSousTraitanceClick(int produit) {
  ConstruireRangees();
  LigneSousTraitance* ligne = sousTraitance->BoutonPlusSousTraitanceClick(produit);
  if (ligne == nullptr) return;
  AjouterRangee(ligne, PartiesSousTraitance(), monnaie.AutreMonnaieAffichee(),
                feuille->Actif(TN_FICHIER::kBoutonsPlusST[produit]));
  PlacerBoutonST(produit);
  ScrollST[produit]->ensureWidgetVisible(Controle(produit == 0   ? "BoutonPlusSousTraitanceA"
                                                  : produit == 1 ? "BoutonPlusSousTraitanceB"
                                                                 : "BoutonPlusSousTraitanceC"));
  // The line added is the one to fill: the keyboard goes to its first box, wherever it was (the
  // next figure typed would otherwise go on at the end of the box left).
  QWidget* premiere = rangees[produit].back()->CBAcheteur;
  if (premiere->isEnabled()) {
    ScrollST[produit]->ensureWidgetVisible(premiere);
    premiere->setFocus(Qt::TabFocusReason);
  }
}

void TFFOrdre::MontrerChamp(std::string_view onglet, std::string_view champ) {
  // The corrections the checks wrote must be on screen before the focus lands on them.
  Rafraichir();
  if (onglet == "TabVariablesAnimateur")
    PageControl->setCurrentWidget(TabVariablesAnimateur);
  else
    PageControl->setCurrentWidget(Tab1);
  QWidget* w = Controle(champ);
  if (w == nullptr) return;
  w->setFocus();
  // Typed over, as a field reached by Tab: the old value is never prefixed to the correction.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  champACorriger = true;
}

namespace {
namespace TN_FICHIER {

// Set on a box of the sheet that the form closes for the sheet shown: it stays in the walk, grey,
// and takes no key, so that Enter alone passes it as the team's empty box on paper.
constexpr const char* kCaseFermee = "tnCaseFermee";
// The palette a field had before the form changed its look (a closed box, a tick box with the focus).
constexpr const char* kPaletteOuverte = "tnPaletteOuverte";

// A field the animator can type into: shown, enabled and not read-only.
bool Saisissable(const QWidget* w) {
  if (w == nullptr || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
  return false;
}

// A stop of the walk through the sheet's boxes: a field that takes typing, or a closed box.
bool Arret(const QWidget* w) {
  return Saisissable(w) || (w != nullptr && w->isVisible() && w->property(kCaseFermee).toBool());
}

}  // namespace TN_FICHIER
}  // namespace

void TFFOrdre::PremiereCaseOnglet(QWidget* page) {
  if (page == Tab1) {
    PremierChampProduit();
    return;
  }
  // The first the walk of Tab meets on the page.
  for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    const bool caseACocher = qobject_cast<QCheckBox*>(w) != nullptr && w->isVisible() && w->isEnabled();
    if (!TN_FICHIER::Arret(w) && !caseACocher) continue;
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    return;
  }
}

QWidget* TFFOrdre::BoutDuParcours(bool avant) const {
  std::vector<QWidget*> arrets;
  for (const CaseFeuilleOrdre& c : CasesFeuilleOrdre()) {
    QWidget* w = Controle(c.champ);
    if (TN_FICHIER::Arret(w) || (qobject_cast<QCheckBox*>(w) != nullptr && w->isVisible() && w->isEnabled()))
      arrets.push_back(w);
  }
  if (arrets.size() < 2) return nullptr;
  if (avant && focusWidget() == arrets.back()) return arrets.front();
  if (!avant && focusWidget() == arrets.front()) return arrets.back();
  return nullptr;
}

bool TFFOrdre::ChampEnVue(const QWidget* champ) const {
  const auto* defilement = findChild<const QScrollArea*>(QStringLiteral("DefilementEcran"));
  if (defilement == nullptr || defilement->widget() == nullptr || !defilement->widget()->isAncestorOf(champ))
    return true;
  const QRect place(champ->mapTo(defilement->viewport(), QPoint(0, 0)), champ->size());
  return defilement->viewport()->rect().contains(place);
}

void TFFOrdre::GarderEnteteVisible(QWidget* champ) {
  // On a screen too low for the form its face scrolls: only as far as the field needs, so that the
  // firm's number, name, colour and year stay above the sheet being typed.
  auto* defilement = findChild<QScrollArea*>(QStringLiteral("DefilementEcran"));
  if (defilement == nullptr || defilement->widget() == nullptr || champ == nullptr ||
      !defilement->widget()->isAncestorOf(champ))
    return;
  const int bas = champ->mapTo(defilement->widget(), QPoint(0, champ->height())).y() + Echelle(8);
  defilement->verticalScrollBar()->setValue(std::max(0, bas - defilement->viewport()->height()));
}

void TFFOrdre::PremierChampProduit() {
  // The production quantities open the sheet, the first box of the printed sheet even where it is
  // closed; where a web game leaves them to the teams, the first field the animator can type, in
  // the sheet's order.
  QWidget* premier = nullptr;
  for (const char* nom : {"EditQPA", "EditQPB", "EditQPC"})
    if (TN_FICHIER::Arret(Controle(nom))) {
      premier = Controle(nom);
      break;
    }
  for (QWidget* w = nextInFocusChain(); premier == nullptr && w != nullptr && w != this;
       w = w->nextInFocusChain())
    if (TN_FICHIER::Saisissable(w)) premier = w;
  if (premier == nullptr) return;
  premier->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(premier)) edit->selectAll();
}

void TFFOrdre::Rafraichir() {
  rafraichissement = true;
  // Another firm's sheet in the same boxes: nothing typed for the firm before comes back by an undo.
  const bool autreEntreprise = feuille->entrepriseCourante != entrepriseAffichee;
  entrepriseAffichee = feuille->entrepriseCourante;
  for (const ControleOrdre& c : ControlesOrdre()) {
    QWidget* w = Controle(c.nom);
    const FeuilleOrdre::Etat& etat = feuille->Controle(c.nom);
    if (w->isVisibleTo(w->parentWidget()) != etat.visible) w->setVisible(etat.visible);
    // A box of the printed sheet that the form closes keeps its place in the walk: enabled, read
    // only and grey.
    const bool fermee =
        !etat.actif && !etat.lectureSeule && c.genre == GenreControle::Saisie && CaseImprimee(c.nom);
    w->setEnabled(etat.actif || fermee);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const QString texte = Qt8(etat.texte);
      if (c.nom == "ENomEntreprise")
        LongueurMaxTexteJeu(edit,
                            std::max(TN_FICHIER::LARGEUR_NOM_ENTREPRISE, static_cast<int>(texte.size())));
      if (auto* boite = qobject_cast<TBoiteNombre*>(edit))
        boite->Afficher(texte, autreEntreprise);
      else if (edit->text() != texte)
        edit->setText(texte);
      edit->setReadOnly(etat.lectureSeule || fermee);
      if (fermee != (casesFermees.count(edit) != 0)) {
        if (fermee) {
          edit->setProperty(TN_FICHIER::kPaletteOuverte, QVariant::fromValue(edit->palette()));
          PaletteValeurFermee(edit);
        } else {
          edit->setPalette(edit->property(TN_FICHIER::kPaletteOuverte).value<QPalette>());
        }
        edit->setProperty(TN_FICHIER::kCaseFermee, fermee);
        if (fermee)
          casesFermees.insert(edit);
        else
          casesFermees.erase(edit);
      }
      if (etat.lectureSeule && c.genre == GenreControle::Saisie) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        edit->setPalette(palette);
      }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      const QString texte = Qt8(etat.texte);
      if (memo->toPlainText() != texte) memo->setPlainText(texte);
      memo->setReadOnly(etat.lectureSeule);
    } else if (auto* boite = qobject_cast<QCheckBox*>(w)) {
      boite->setChecked(etat.coche);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (c.legende == Legende::Aucune) {
        const QString texte = Qt8(etat.texte);
        if (label->text() != texte) {
          label->setText(texte);
          if (LabelNommeChamps(c.nom)) labelsChanges.push_back(c.nom);
        }
      }
    } else if (c.nom == "BoutonLock") {
      qobject_cast<QPushButton*>(w)->setText(Qt8(etat.texte));
    }
  }
  PageControl->setTabVisible(1, feuille->Visible("TabVariablesAnimateur"));
  PageControl->setTabVisible(2, feuille->Visible("TabST"));
  PageControlST->setTabVisible(0, feuille->Visible("TabSTProduitA"));
  PageControlST->setTabVisible(1, feuille->Visible("TabSTProduitB"));
  PageControlST->setTabVisible(2, feuille->Visible("TabSTProduitC"));
  for (const auto& [nom, action] : actions) action->setVisible(feuille->Visible(nom));

  // The firm's colour on its panel and on its number in the bar; the other numbers in black.
  const int e = feuille->entrepriseCourante;
  TN_FICHIER::Peindre(PEntreprise, CouleurEntreprise[e]);
  {
    QPalette palette = PEntreprise->palette();
    palette.setColor(QPalette::WindowText, TN_FICHIER::CouleurQtOrdre(CouleurTexteSur(CouleurEntreprise[e])));
    PEntreprise->setPalette(palette);
  }
  if (e != entrepriseColoree) {
    for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k)
      CouleurTexteBouton(Controle("ButtonE" + std::to_string(k)),
                         k - 1 == e ? CouleurEntreprise[e] : COULEUR_NOIR);
    entrepriseColoree = e;
  }
  const auto controle = [this](std::string_view nom) { return Controle(nom); };
  // The fields' names read the labels: they change with a label's text only. Without a screen
  // reader they wait for one to start (the constructor asks to be told).
  if (!LecteurEcranActif()) {
    nomsChampsAJour = false;
  } else if (!nomsChampsAJour) {
    NommerChampsOrdre(controle);
    nomsChampsAJour = true;
  } else if (!labelsChanges.empty()) {
    NommerChampsOrdre(controle, labelsChanges);
  }
  labelsChanges.clear();
  setWindowTitle(QtLigne(feuille->TitreFenetreEntreprise()));
  MarquerEntrepriseOrdre(controle, e, LecteurEcranActif());
  rafraichissement = false;
}

void TFFOrdre::Fleche(const std::string& upDown, int pas) {
  if (feuille->Pas(upDown, pas)) {
    Rafraichir();
    return;
  }
  // No step that way: the number stays, and the box says why.
  Bip();
  const ControleOrdre* c = ControleNomme(upDown);
  if (c == nullptr) return;
  if (QWidget* w = Controle(c->associe))
    QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())),
                       Qt8(Composer(Msg("Ordre_FlecheHorsPlage"),
                                    {GrouperChiffres(FormaterValeur(static_cast<long double>(c->maximum), 0)),
                                     feuille->Texte(c->associe)})),
                       w);
}

bool TFFOrdre::eventFilter(QObject* objet, QEvent* evenement) {
  // A tick box without a caption has no focus frame to show: its ground takes the selection's
  // colour while it has the keyboard, so that a sheet walked by Enter shows where the next key goes.
  if (evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut) {
    if (auto* boite = qobject_cast<QCheckBox*>(objet); boite != nullptr && boite->text().isEmpty()) {
      // The style draws the box's rim from the ground's colour: the box gets its own back.
      const bool focus = evenement->type() == QEvent::FocusIn;
      if (focus) {
        boite->setProperty(TN_FICHIER::kPaletteOuverte, QVariant::fromValue(boite->palette()));
        QPalette palette = boite->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        boite->setPalette(palette);
      } else if (boite->property(TN_FICHIER::kPaletteOuverte).isValid()) {
        boite->setPalette(boite->property(TN_FICHIER::kPaletteOuverte).value<QPalette>());
      }
      boite->setAutoFillBackground(focus);
    }
    return QDialog::eventFilter(objet, evenement);
  }
  if (evenement->type() != QEvent::KeyPress || rafraichissement)
    return QDialog::eventFilter(objet, evenement);
  auto* touche = static_cast<QKeyEvent*>(evenement);
  const ControleOrdre* c = ControleNomme(objet->objectName().toStdString());
  if (c == nullptr) return QDialog::eventFilter(objet, evenement);
  // A character that a tick box or a closed box cannot take sounds and changes nothing: a digit
  // typed from the paper must never vanish in silence, nor the walk move on.
  const auto* lecture = qobject_cast<QLineEdit*>(objet);
  if (c->genre == GenreControle::Case || (lecture != nullptr && lecture->isReadOnly())) {
    const QString texte = touche->text();
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (texte.isEmpty() || !texte.front().isPrint() || (c->genre == GenreControle::Case && texte == u" "))
      return false;
    Bip();
    return true;
  }
  if (c->filtre == Filtre::Memo) {
    // The comment stays one paragraph: Enter moves on, as in every field of the sheet.
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) return false;
    if (!(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      focusNextPrevChild(!(touche->modifiers() & Qt::ShiftModifier));
    return true;
  }
  // A number box takes or refuses its keys itself.
  return QDialog::eventFilter(objet, evenement);
}

void TFFOrdre::keyPressEvent(QKeyEvent* evenement) {
  // Enter confirms a field and moves to the next one in the sheet's order, as Tab does; the end
  // of entry takes its own button or keys.
  const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
  const bool modifiee = evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (entree && !modifiee) {
    // Past the last box of the sheet the walk starts again at its first, where the keyboard shows,
    // rather than on the buttons below.
    const bool avant = !(evenement->modifiers() & Qt::ShiftModifier);
    if (QWidget* suivant = BoutDuParcours(avant)) {
      suivant->setFocus(avant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    } else {
      focusNextPrevChild(avant);
      for (int k = 0; k < 32 && TN_FICHIER::ValeurLue(QApplication::focusWidget()); ++k)
        focusNextPrevChild(avant);
    }
    evenement->accept();
    return;
  }
  // A character typed where no number goes (a button, a tab) would vanish: it sounds.
  const QString texte = evenement->text();
  if (!modifiee && !texte.isEmpty() && texte.front().isPrint() && texte != u" ") {
    evenement->accept();
    Bip();
    return;
  }
  // Escape closes a form that has nothing to store, drop or compute; otherwise it leaves the sheet
  // and its field as they are: a slip while typing from a paper sheet ends nothing.
  if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
    evenement->accept();
    if (FermetureSansEffet(*feuille, *sousTraitance))
      QDialog::reject();
    else
      QApplication::beep();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

void TFFOrdre::SelectionnerChampActif() {
  // Back from a question, the field that had the keyboard keeps its text with the caret after it:
  // a number typed half before the question ends after it. Only a field a check sends the animator
  // to correct is typed over.
  if (champACorriger) return;
  RevenirAuChamp();
  if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
    edit->deselect();
    edit->end(false);
  }
}

void TFFOrdre::RevenirAuChamp() {
  if (champACorriger || !isVisible() || dernierChamp == nullptr || !dernierChamp->isVisible()) return;
  // Only from a button: a box the action itself gave the keyboard to keeps it.
  if (qobject_cast<QAbstractButton*>(focusWidget()) == nullptr && focusWidget() != nullptr) return;
  dernierChamp->setFocus(Qt::OtherFocusReason);
  dernierChamp->deselect();
  dernierChamp->end(false);
}

void TFFOrdre::ApresDeplacement(bool deplace) {
  if (!deplace) {
    Rafraichir();
    return;
  }
  PageControl->setCurrentWidget(Tab1);
  Rafraichir();
  PremierChampProduit();
}

void TFFOrdre::BouttonSuiteClick() {
  // The key of the next firm on the last one answers, as a Qt list does at its end.
  if (feuille->entrepriseCourante >= NombreEntreprises - 1) return Bip();
  ApresDeplacement(feuille->BouttonSuiteClick());
}

void TFFOrdre::BouttonPrecedentClick() {
  if (feuille->entrepriseCourante <= 0) return Bip();
  ApresDeplacement(feuille->BouttonPrecedentClick());
}

void TFFOrdre::ChoisirEntreprise(int e) {
  ApresDeplacement(feuille->ChoisirEntreprise(e));
}

void TFFOrdre::BouttonFinClick() {
  champACorriger = false;
  const DemandeAlerte alerte = [this](const std::string& message, const std::string& titre) {
    return DemanderAlerteSaisie(this, message, titre);
  };
  if (tn::BouttonFinClick(*feuille, *sousTraitance, alerte)) {
    accept();
  } else {
    Rafraichir();
    SelectionnerChampActif();
  }
}

void TFFOrdre::reject() {
  champACorriger = false;
  const DemandeAlerte alerte = [this](const std::string& message, const std::string& titre) {
    return DemanderAlerteSaisie(this, message, titre);
  };
  if (FermerSaisie(*feuille, *sousTraitance, Dialogues(), alerte)) {
    QDialog::reject();
  } else {
    Rafraichir();
    SelectionnerChampActif();
  }
}

void TFFOrdre::MenuConfigurerImpressionClick() {
  Printer().ParametrerImpression(this);
}

void TFFOrdre::BoutonLockClick() {
  feuille->BoutonLockClick();
  Rafraichir();
}

Tranche PreparerFeuilleOrdre() {
  return EnTranches([] {
    auto modele = std::make_shared<QDialog>();
    PoliceDialogue(modele.get());
    TN_FICHIER::Peindre(modele.get(), CouleurInterface);
    std::vector<std::function<void()>> dessins;
    std::set<std::tuple<GenreControle, int, int>> faits;
    for (const ControleOrdre& c : ControlesOrdre()) {
      if (c.largeur <= 0 || !faits.emplace(c.genre, c.largeur, c.hauteur).second) continue;
      switch (c.genre) {
        case GenreControle::Saisie:
        case GenreControle::Lecture: {
          auto* edit = new QLineEdit(modele.get());
          edit->setReadOnly(c.genre == GenreControle::Lecture);
          edit->setGeometry(0, 0, c.largeur, c.hauteur);
          dessins.push_back([modele, edit] { PreparerCadreOuBouton(*edit); });
          break;
        }
        case GenreControle::Bouton: {
          auto* bouton = new QPushButton(modele.get());
          bouton->setAutoDefault(false);
          bouton->setGeometry(0, 0, c.largeur, c.hauteur);
          dessins.push_back([modele, bouton] { PreparerCadreOuBouton(*bouton); });
          break;
        }
        case GenreControle::HautBas: {
          auto* fleches = new FlechesHautBas(modele.get());
          fleches->setGeometry(0, 0, c.largeur, c.hauteur);
          dessins.push_back([modele, fleches] {
            QPixmap toile(1, 1);
            toile.setDevicePixelRatio(fleches->devicePixelRatioF());
            QPainter peintre(&toile);
            for (const QStyle::State active : {QStyle::State_Active, QStyle::State_None})
              fleches->Dessiner(peintre, active);
          });
          break;
        }
        default:
          break;
      }
    }
    return dessins;
  });
}

std::vector<std::pair<QFont, QString>> LettresFeuilleOrdre(const QFont& police) {
  FeuilleOrdre feuille(Monnaies());
  feuille.DefinirLegendes();
  QString normales;
  QString grasses;
  // What its first paint shows: the directors' page, the panels around it, the tabs and the menus.
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.zone == Zone::Panel1 || c.zone == Zone::PEntreprise || c.zone == Zone::Tab1 || c.zone == Zone::Bas)
      (c.gras ? grasses : normales) += Qt8(feuille.Texte(c.nom));
  for (const char* nom : {"Tab1", "TabVariablesAnimateur", "TabST", "MenuFichier", "MenuImpression"})
    normales += Qt8(feuille.Texte(nom));
  // The values: whole amounts and decimals, below zero too; the bold captions stand over values.
  const QString chiffres =
      Qt8(FormaterMontant(-1234567.0f) + FormaterGeneral(-89.5f)) + QStringLiteral("0123456789%");
  normales += chiffres;
  grasses += chiffres;
  QFont gras = police;
  gras.setBold(true);
  return {{police, normales}, {gras, grasses}};
}

void PreparerLettresFeuilleOrdre(const QFont& police) {
  if (TN_FICHIER::lettresFeuillePretes) return;
  PreparerLettres(LettresFeuilleOrdre(police));
  TN_FICHIER::lettresFeuillePretes = true;
}

bool LettresFeuilleOrdrePretes() {
  return TN_FICHIER::lettresFeuillePretes;
}

Tranche PreparerLettresFeuilleOrdreAuRepos() {
  const Tranche tranches = EnTranchesLettres([] {
    // The design's font as the main window will have it.
    QWidget fenetre;
    PoliceDialogue(&fenetre);
    return LettresFeuilleOrdre(fenetre.font());
  });
  return [tranches] {
    if (tranches()) return true;
    TN_FICHIER::lettresFeuillePretes = true;
    return false;
  };
}

IssueSaisie AfficherOrdre(QWidget* parent, GestionnaireMonnaie& monnaie) {
  const QPointer<QWidget> clavier = QApplication::focusWidget();
  IssueSaisie issue;
  {
    TFFOrdre fenetre(parent, monnaie);
    AjusterAvantAffichage(&fenetre);
    const bool fin = fenetre.exec() == QDialog::Accepted;
    issue = {fin, fenetre.OrdresModifies(), fenetre.Feuille().NomsModifies};
  }
  // A question box that closes together with the form (the close box's, the empty sheets') leaves
  // some window managers with no window active: the window that opened the form takes the keyboard
  // back, on the command that had it.
  if (parent != nullptr) {
    QWidget* fenetre = parent->window();
    fenetre->activateWindow();
    if (clavier != nullptr && clavier->window() == fenetre && clavier->isVisible() && clavier->isEnabled())
      clavier->setFocus(Qt::ActiveWindowFocusReason);
  }
  return issue;
}

IssueSaisie AfficherOrdre(QWidget* parent) {
  return AfficherOrdre(parent, Monnaies());
}

}  // namespace tn

#include "views/ui/Classements.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/AccessibiliteAnnonce.h"
#include "platform/AccessibiliteDessin.h"
#include "platform/BoiteANombreLue.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "platform/TexteUneLigne.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TronquerNom.h"
#include "services/ui/BoiteNombre.h"
#include "views/Indice.h"
#include "views/TailleVue.h"
#include "views/ui/NomProfil.h"
#include "views/ui/PrintPreviewClassements.h"
#include "views/ui/TableauCritere.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The client area of the design, under the menu bar, and the least outer size.
constexpr int LARGEUR_CLIENT_CLASSEMENTS = 784;
constexpr int HAUTEUR_CLIENT_CLASSEMENTS = 554;
constexpr int LARGEUR_MIN_CLASSEMENTS = 657;
constexpr int HAUTEUR_MIN_CLASSEMENTS = 587;

// The slot rows inside the slot box, 24 pixels apart, and their labels' tops.
constexpr int HautLigneSlot(int k) {
  return 2 + 24 * k;
}
constexpr std::array<int, NB_SLOTS_CLASSEMENT> kHautLabelCritere = {8,   33,  57,  81,  105,
                                                                    129, 153, 177, 201, 226};
constexpr int GAUCHE_BOITE_CRITERE = 56;
constexpr int LARGEUR_BOITE_CRITERE = 249;
// Right of the tree and of the chart frame, kept as the window widens.
constexpr int MARGE_DROITE_ARBRE = 7;
constexpr int MARGE_DROITE_GRAPHIQUE = 4;

QFont PoliceTitreClassements(const QFont& base, const EchelleDessin& e) {
  QFont titre(base);
  titre.setBold(true);
  titre.setPixelSize(e(16));
  return titre;
}

ChoixFichierProfils& ChoixProfils() {
  static ChoixFichierProfils choix;
  return choix;
}

// The profile file chosen in Qt's own dialog, which never changes the program's working folder.
std::string ChoisirFichierProfils(QWidget* parent, bool sauver) {
  std::string dossier = DossierDocuments();
  if (dossier.empty()) dossier = DossierDocumentsUtilisateur();
  if (ChoixProfils()) return ChoixProfils()(sauver, dossier);
  QFileDialog choix(parent);
  choix.setOption(QFileDialog::DontUseNativeDialog);
  choix.setAcceptMode(sauver ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  choix.setFileMode(sauver ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  choix.setWindowTitle(Qt8(Msg(sauver ? "Classements_TitreSauveProfils" : "Classements_TitreChargeProfils")));
  choix.setNameFilter(Qt8(Msg("Classements_FiltreProfils")));
  choix.setDefaultSuffix(QStringLiteral("PTN"));
  choix.setDirectory(Qt8(dossier));
  if (sauver) choix.selectFile(QStringLiteral("profils_de_classement.PTN"));
  TaillerDialogueFichier(choix);
  if (choix.exec() != QDialog::Accepted || choix.selectedFiles().isEmpty()) return {};
  return choix.selectedFiles().first().toStdString();
}

}  // namespace TN_FICHIER
}  // namespace

void DefinirChoixFichierProfils(ChoixFichierProfils choix) {
  TN_FICHIER::ChoixProfils() = std::move(choix);
}

CadreGraphique::CadreGraphique(QWidget* parent, const Classements& classements_)
    : QFrame(parent), classements(classements_) {
  setFrameShape(QFrame::NoFrame);
  setFrameShadow(QFrame::Sunken);
  // The words are worked out only for a reader: a reader starting late has the chart painted again.
  QuandLecteurEcranActif(this, [this] { update(); });
}

void CadreGraphique::Tracer(bool trace_) {
  if (trace_ == trace) return;
  trace = trace_;
  setFrameShape(trace ? QFrame::Box : QFrame::NoFrame);
  update();
}

void CadreGraphique::paintEvent(QPaintEvent* evenement) {
  if (!trace) {
    etiquettes.clear();
    if (LecteurEcranActif()) DefinirLignesLues(*this, {});
    return;
  }
  {
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The chart's left edge, where the rank labels stand, begins inside the frame's border.
    peintre.translate(frameWidth(), frameWidth());
    CanvasQt canvas(peintre);
    canvas.police.nom = "MS Sans Serif";
    canvas.police.taille = 8;
    // The circles are filled on the screen, hollow on paper.
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
    etiquettes.clear();
    // The margins that hold the labels grow with the font the labels are written in.
    const EchelleDessin e(this);
    DessinerGraphique(canvas, classements, 1, 1, e(MARGE_GRAPHIQUE), e(MARGE_GRAPHIQUE),
                      width() - e(RETRAIT_LARGEUR_GRAPHIQUE), height() - e(RETRAIT_HAUTEUR_GRAPHIQUE),
                      &etiquettes);
  }
  QFrame::paintEvent(evenement);
  if (LecteurEcranActif()) {
    const QRect dedans = contentsRect();
    DefinirLignesLues(*this,
                      LignesEnBandes(LectureGraphique(classements),
                                     {dedans.left(), dedans.top(), dedans.right() + 1, dedans.bottom() + 1}));
  }
}

std::string CadreGraphique::NomSous(int x, int y) const {
  // The chart is drawn inside the frame's border.
  const int cx = x - frameWidth();
  const int cy = y - frameWidth();
  for (const EtiquetteGraphique& e : etiquettes)
    if (e.coupee && cx >= e.zone.gauche && cx < e.zone.droite && cy >= e.zone.haut && cy < e.zone.bas)
      return e.nom;
  return {};
}

bool CadreGraphique::event(QEvent* evenement) {
  if (evenement->type() == QEvent::ToolTip) {
    const auto* aide = static_cast<QHelpEvent*>(evenement);
    const std::string nom = NomSous(aide->pos().x(), aide->pos().y());
    if (nom.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(aide->globalPos(), QtLigne(nom), this);
    return true;
  }
  return QFrame::event(evenement);
}

BoiteCritere::BoiteCritere(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAcceptDrops(true);
}

void BoiteCritere::dragEnterEvent(QDragEnterEvent* evenement) {
  if (accepterDepot && accepterDepot(evenement->source()))
    evenement->acceptProposedAction();
  else
    evenement->ignore();
}

void BoiteCritere::dragMoveEvent(QDragMoveEvent* evenement) {
  if (accepterDepot && accepterDepot(evenement->source()))
    evenement->acceptProposedAction();
  else
    evenement->ignore();
}

void BoiteCritere::dropEvent(QDropEvent* evenement) {
  if (!accepterDepot || !accepterDepot(evenement->source())) {
    evenement->ignore();
    return;
  }
  evenement->acceptProposedAction();
  if (deposer) deposer();
}

void BoiteCritere::keyPressEvent(QKeyEvent* evenement) {
  // Every key that types a character reaches the slot, Backspace included; the others (Tab,
  // arrows, copy, Alt and a letter that no button of the row holds now) keep their usual meaning
  // in a read-only box.
  int code = 0;
  if (evenement->key() == Qt::Key_Backspace)
    code = TOUCHE_EFFACEMENT;
  else if (!evenement->text().isEmpty() &&
           !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    code = evenement->text().at(0).unicode();
  if (code != 0 && touche) {
    touche(code);
    evenement->accept();
    return;
  }
  QLineEdit::keyPressEvent(evenement);
}

BoitePonderation::BoitePonderation(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
}

void BoitePonderation::keyPressEvent(QKeyEvent* evenement) {
  // The keypad with Num Lock off gives arrows where a digit was meant: the weight stays, and the
  // box says why, as every number box does.
  if (SignalerVerrNum(*this, *evenement)) {
    evenement->accept();
    return;
  }
  const int touche = evenement->key();
  const Qt::KeyboardModifiers modificateurs =
      evenement->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modificateurs == Qt::NoModifier) {
    if (touche == Qt::Key_Up && monter) {
      monter();
      evenement->accept();
      return;
    }
    if (touche == Qt::Key_Down && descendre) {
      descendre();
      evenement->accept();
      return;
    }
    // The digit of the key typed, whatever the keyboard needs for it (Shift on a French one).
    const QString texte = evenement->text();
    if (texte.size() == 1 && texte.at(0).isDigit() && chiffre) {
      chiffre(texte.at(0).digitValue());
      evenement->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(evenement);
}

BoutonsHautBas::BoutonsHautBas(QWidget* parent) : QWidget(parent) {}

void BoutonsHautBas::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const int milieu = height() / 2;
  const QRect moities[2] = {QRect(0, 0, width(), milieu), QRect(0, milieu, width(), height() - milieu)};
  for (int m = 0; m < 2; ++m) {
    QStyleOptionButton bouton;
    bouton.initFrom(this);
    bouton.rect = moities[m];
    bouton.state |= (enfonce == (m == 0 ? 1 : -1)) ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bouton, &peintre, this);
    QStyleOption fleche;
    fleche.initFrom(this);
    fleche.rect = moities[m].adjusted(3, 2, -3, -2);
    style()->drawPrimitive(m == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &fleche,
                           &peintre, this);
  }
}

void BoutonsHautBas::mousePressEvent(QMouseEvent* evenement) {
  if (evenement->button() != Qt::LeftButton) return;
  enfonce = evenement->position().y() < height() / 2 ? 1 : -1;
  update();
  if (enfonce == 1 && monter) monter();
  if (enfonce == -1 && descendre) descendre();
}

void BoutonsHautBas::mouseReleaseEvent(QMouseEvent*) {
  enfonce = 0;
  update();
}

GrilleClassement::GrilleClassement(QWidget* parent,
                                   std::function<void(QPainter&, int, int, const QRect&)> dessinerCellule_,
                                   std::function<QString(int, int)> texteCellule_)
    : QWidget(parent), dessinerCellule(std::move(dessinerCellule_)), texteCellule(std::move(texteCellule_)) {
  QuandLecteurEcranActif(this, [this] { update(); });
}

void GrilleClassement::SetRowCount(int n) {
  lignes = n;
  update();
}

QString GrilleClassement::TexteLigne(int ligne) const {
  // A tied firm's rank cell is empty: its firm's number must not be heard in the rank's place.
  QStringList cellules;
  bool vide = true;
  for (int c = 0; c < COLONNES_CLASSEMENT; ++c) {
    const QString texte = texteCellule(c, ligne).simplified();
    vide = vide && texte.isEmpty();
    cellules << (texte.isEmpty() ? Qt8(Msg("Classements_CelluleVide")) : texte);
  }
  return vide ? QString() : cellules.join(QString::fromLatin1(SEPARATEUR_CELLULES));
}

void GrilleClassement::Relire() {
  std::vector<LigneLue> lues;
  for (int l = 0; l < lignes; ++l) {
    const QString texte = TexteLigne(l);
    if (texte.isEmpty()) continue;
    const QRect premiere = CellRect(0, l);
    const QRect derniere = CellRect(COLONNES_CLASSEMENT - 1, l);
    lues.push_back({texte.toStdString(),
                    {premiere.left(), premiere.top(), derniere.right() + 1, derniere.bottom() + 1}});
  }
  DefinirLignesLues(*this, std::move(lues));
}

void GrilleClassement::DefinirEchelle(const EchelleDessin& echelle) {
  for (int c = 0; c < COLONNES_CLASSEMENT; ++c) largeurs[Indice(c)] = echelle(kLargeurs[Indice(c)]);
  // The text stands at the cell's top: a line of the font and a little room under it.
  hauteurLigne = std::max(kHauteurLigne, QFontMetrics(font()).height() + 4);
  update();
}

QRect GrilleClassement::CellRect(int colonne, int ligne) const {
  // A one-pixel border, then cells with a one-pixel line between them.
  int x = 1;
  for (int c = 0; c < colonne; ++c) x += largeurs[Indice(c)] + 1;
  return QRect(x, 1 + ligne * (hauteurLigne + 1), largeurs[Indice(colonne)], hauteurLigne);
}

void GrilleClassement::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The rows take what they need of the height the layout gives the grid: the frame closes
  // under the last row.
  const QRect derniere = CellRect(COLONNES_CLASSEMENT - 1, lignes - 1);
  const QRect grille(0, 0, derniere.right() + 2, derniere.bottom() + 2);
  // The lines between the cells show through the one-pixel gaps.
  peintre.fillRect(grille, palette().color(QPalette::Mid));
  for (int l = 0; l < lignes; ++l) {
    for (int c = 0; c < COLONNES_CLASSEMENT; ++c) {
      peintre.save();
      dessinerCellule(peintre, c, l, CellRect(c, l));
      peintre.restore();
    }
  }
  peintre.setPen(palette().color(QPalette::Dark));
  peintre.drawRect(grille.adjusted(0, 0, -1, -1));
  if (LecteurEcranActif()) Relire();
}

TFClassements::TFClassements(QWidget* proprietaire) : TFClassements(proprietaire, Printer()) {}

// The design keeps the print items in File, before the way back.
namespace {
namespace TN_FICHIER {

const NomsMenuVue kMenusClassements = {"menuFichier",
                                       "Classements_MenuFichier",
                                       "menuRetourMenuPrincipal",
                                       "Classements_MenuRetourMenuPrincipal",
                                       nullptr,
                                       nullptr,
                                       "menuConfigurerImpression",
                                       "Classements_MenuConfigurerImpression",
                                       "menuImprimer",
                                       "Classements_MenuImprimer"};

}  // namespace TN_FICHIER
}  // namespace

TFClassements::TFClassements(QWidget* proprietaire, SortieImpression& imprimante_)
    : QDialog(proprietaire),
      menus(this, TN_FICHIER::kMenusClassements, [this] { ImprimerClick(); }),
      imprimante(imprimante_) {
  setObjectName(QStringLiteral("FClassements"));
  PreparerAnnonces(*this);
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;

  menuProfils = MenuNomme(menus.barre, "menuProfils");
  menuCharger = ActionNommee(menuProfils, "menuCharger");
  menuSauve = ActionNommee(menuProfils, "menuSauve");

  Zone = new QWidget(this);
  Zone->setObjectName(QStringLiteral("Zone"));
  // The edition's interface colour behind the controls.
  QPalette fond = Zone->palette();
  fond.setColor(QPalette::Window, CouleurQt(CouleurInterface));
  Zone->setPalette(fond);
  Zone->setAutoFillBackground(true);

  PlacerTitreEtProfils();
  PlacerCriteres();
  PlacerClassement();
  Connecter();

  DefinirTextes();
  const int menu = menus.Hauteur();
  const TailleVue minimum =
      TailleClientVue(TN_FICHIER::LARGEUR_MIN_CLASSEMENTS, TN_FICHIER::HAUTEUR_MIN_CLASSEMENTS);
  // At a larger font the least height is what the buttons, the grid of every firm and one slot row
  // of the box need: the lengths grown with the font would outgrow a low screen.
  Classement->SetRowCount(classements.NombreLignesGrille());
  const int hauteurMin = std::max(minimum.hauteur, e(50) + Classement->HauteurLignes() + e(65) +
                                                       ScrollBox->y() + e(TN_FICHIER::HautLigneSlot(1) + 10));
  setMinimumSize(e(minimum.largeur), hauteurMin + menu);
  resize(e(TN_FICHIER::LARGEUR_CLIENT_CLASSEMENTS), e(TN_FICHIER::HAUTEUR_CLIENT_CLASSEMENTS) + menu);
  Rafraichir();
  FormResize();
  QuandLecteurEcranActif(this, [this] { NommerPourLecteur(); });
}

// The year, the number of years averaged and the profiles' controls.
void TFClassements::PlacerTitreEtProfils() {
  const EchelleDessin& e = echelle;
  LabelDecembre = Placer<QLabel>(Zone, "LabelDecembre", e(16), e(0));
  LabelDecembre->setFont(TN_FICHIER::PoliceTitreClassements(font(), e));
  Annee = Placer<QLabel>(Zone, "Annee", e(112), e(0));
  Annee->setFont(TN_FICHIER::PoliceTitreClassements(font(), e));

  BevelMoyenne = Cadre(Zone, "BevelMoyenne", e(8), e(24), e(185), e(57));
  LabelClassementSurUneMoyenne = Placer<QLabel>(Zone, "LabelClassementSurUneMoyenne", e(24), e(32));
  LabelDe = Placer<QLabel>(Zone, "LabelDe", e(11), e(52), e(32), e(13));
  LabelDe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  HauteurDeLigne(LabelDe);
  NombreAnnees = Placer<QComboBox>(Zone, "NombreAnnees", e(48), e(48), e(41), e(21));
  LabelAnnees = Placer<QLabel>(Zone, "LabelAnnees", e(96), e(52));

  LabelProfils = Placer<QLabel>(Zone, "LabelProfils", e(300), e(32));
  // The profile buttons show their sign and their letter, before the label.
  ButtonAdd = Placer<QPushButton>(Zone, "ButtonAdd", e(224), e(18), e(35), e(25));
  ButtonSupprimerProfil = Placer<QPushButton>(Zone, "ButtonSupprimerProfil", e(260), e(18), e(35), e(25));
  BoutonCharger = Placer<QToolButton>(Zone, "BoutonCharger", e(341), e(17), e(25), e(25));
  BoutonCharger->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  BoutonSauvegarde = Placer<QToolButton>(Zone, "BoutonSauvegarde", e(368), e(17), e(25), e(25));
  BoutonSauvegarde->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  ComboBoxProfil = Placer<QComboBox>(Zone, "ComboBoxProfil", e(200), e(48), e(241), e(21));
  // The labels name the lists for a screen reader.
  LabelClassementSurUneMoyenne->setBuddy(NombreAnnees);
  LabelProfils->setBuddy(ComboBoxProfil);
}

// The slots of the criteria, each with its weight, its buttons and its drop box.
void TFClassements::PlacerCriteres() {
  const EchelleDessin& e = echelle;
  Bevel = Cadre(Zone, "Bevel", e(12), e(86), e(433), e(147));
  LabelCriteres = Placer<QLabel>(Zone, "LabelCriteres", e(174), e(89));
  LabelPonderations = Placer<QLabel>(Zone, "LabelPonderations", e(334), e(90));
  ScrollBox = Placer<QScrollArea>(Zone, "ScrollBox", e(16), e(104), e(425), e(124));
  ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox->verticalScrollBar()->setSingleStep(10);
  ScrollBox->setFrameShape(QFrame::NoFrame);
  // The slots' controls are the stops: the box itself is no stop of its own.
  ScrollBox->setFocusPolicy(Qt::NoFocus);
  ScrollBox->setWidgetResizable(false);
  ScrollBox->viewport()->setAutoFillBackground(false);
  ContenuScrollBox = new QWidget;
  ContenuScrollBox->setObjectName(QStringLiteral("ContenuScrollBox"));
  ContenuScrollBox->resize(e(405), e(TN_FICHIER::HautLigneSlot(NB_SLOTS_CLASSEMENT - 1) + 24));

  // The style reads its picture files for every icon it makes: the ten buttons share one.
  const QIcon iconeTableau = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    const int r = e(TN_FICHIER::HautLigneSlot(k));
    const std::string n = std::to_string(k + 1);
    LabelsCritere[Indice(k)] = Placer<QLabel>(ContenuScrollBox, ("LabelCritere" + n).c_str(), 1,
                                              e(TN_FICHIER::kHautLabelCritere[Indice(k)]));
    EditsCritere[Indice(k)] =
        Placer<BoiteCritere>(ContenuScrollBox, ("EC" + n).c_str(), e(TN_FICHIER::GAUCHE_BOITE_CRITERE), r,
                             e(TN_FICHIER::LARGEUR_BOITE_CRITERE), e(21));
    LabelsCritere[Indice(k)]->setBuddy(EditsCritere[Indice(k)]);
    BoutonsTableau[Indice(k)] =
        Placer<QToolButton>(ContenuScrollBox, ("BTableau" + n).c_str(), e(308), r - e(1), e(22), e(24));
    BoutonsTableau[Indice(k)]->setIcon(iconeTableau);
    EditsPonderation[Indice(k)] =
        Placer<BoitePonderation>(ContenuScrollBox, ("ECO" + n).c_str(), e(333), r, e(25), e(21));
    EditsPonderation[Indice(k)]->setAlignment(Qt::AlignCenter);
    EditsPonderation[Indice(k)]->setText(QStringLiteral("1"));
    // Read as the number that the arrows step it is.
    LireCommeBoiteANombre(*EditsPonderation[Indice(k)], {PONDERATION_MIN, PONDERATION_MAX, 1},
                          [poids = EditsPonderation[Indice(k)]]() -> std::optional<double> {
                            bool nombre = false;
                            const int v = poids->text().toInt(&nombre);
                            return nombre ? std::optional<double>(v) : std::nullopt;
                          });
    UpDownsPonderation[Indice(k)] =
        Placer<BoutonsHautBas>(ContenuScrollBox, ("UpDown" + n).c_str(), e(358), r, e(15), e(21));
    // Wide enough for the sign and its letter.
    BoutonsSelection[Indice(k)] =
        Placer<QToolButton>(ContenuScrollBox, ("BS" + n).c_str(), e(376), k == 0 ? e(3) : r, e(29), e(21));
    BoutonsEffacer[Indice(k)] =
        Placer<QToolButton>(ContenuScrollBox, ("Clear" + n).c_str(), e(376), r, e(29), e(21));
    BoutonsEffacer[Indice(k)]->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditsCritere[Indice(k)], BoutonsTableau[Indice(k)], EditsPonderation[Indice(k)],
             BoutonsSelection[Indice(k)], BoutonsEffacer[Indice(k)]}) {
      for (auto [lettres, bouton] : {std::pair{&LettresSelection[Indice(k)], BoutonsSelection[Indice(k)]},
                                     std::pair{&LettresEffacer[Indice(k)], BoutonsEffacer[Indice(k)]}}) {
        auto* lettre = new QShortcut(w);
        lettre->setContext(Qt::WidgetShortcut);
        connect(lettre, &QShortcut::activated, bouton, &QToolButton::click);
        lettres->push_back(lettre);
      }
    }

    BoiteCritere* boite = EditsCritere[Indice(k)];
    boite->accepterDepot = [this](QObject* source) { return EC1DragOver(source); };
    boite->deposer = [this, k] { ECDragDrop(k); };
    boite->touche = [this, k](int touche) { ECKeyPress(k, touche); };
    UpDownsPonderation[Indice(k)]->monter = [this, k] { UpDownClick(k, true); };
    UpDownsPonderation[Indice(k)]->descendre = [this, k] { UpDownClick(k, false); };
    BoitePonderation* poids = EditsPonderation[Indice(k)];
    poids->monter = [this, k] { UpDownClick(k, true); };
    poids->descendre = [this, k] { UpDownClick(k, false); };
    poids->chiffre = [this, k](int chiffre) { ECOKeyPress(k, chiffre); };
    connect(BoutonsSelection[Indice(k)], &QToolButton::clicked, this, [this, k] { BSClick(k); });
    connect(BoutonsEffacer[Indice(k)], &QToolButton::clicked, this, [this, k] { ClearClick(k); });
  }
  ScrollBox->setWidget(ContenuScrollBox);
}

// The criteria's tree, the ranking's grid, its chart and the buttons under them.
void TFClassements::PlacerClassement() {
  const EchelleDessin& e = echelle;
  LabelListeDesCriteres = Placer<QLabel>(Zone, "LabelListeDesCriteres", e(548), e(0));
  Arbre = Placer<QTreeWidget>(Zone, "Arbre", e(448), e(16), e(329), e(241));
  Arbre->setHeaderHidden(true);
  LabelListeDesCriteres->setBuddy(Arbre);
  Arbre->installEventFilter(this);
  Arbre->setIndentation(e(19));
  Arbre->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Arbre->setSelectionMode(QAbstractItemView::SingleSelection);
  Arbre->setDragEnabled(true);
  Arbre->setDragDropMode(QAbstractItemView::DragOnly);
  // The chosen criterion stays marked while the animator works on the slots.
  QPalette arbre = Arbre->palette();
  arbre.setColor(QPalette::Inactive, QPalette::Highlight, arbre.color(QPalette::Active, QPalette::Highlight));
  arbre.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 arbre.color(QPalette::Active, QPalette::HighlightedText));
  Arbre->setPalette(arbre);

  LabelClassement = Placer<QLabel>(Zone, "LabelClassement", e(174), e(238));
  Classement = new GrilleClassement(
      Zone, [this](QPainter& p, int c, int l, const QRect& r) { ClassementDrawCell(p, c, l, r); },
      [this](int c, int l) { return Qt8(classements.grille[Indice(l)][Indice(c)]); });
  Classement->setObjectName(QStringLiteral("Classement"));
  Classement->setGeometry(1, e(264), e(472), e(211));
  Classement->DefinirEchelle(e);
  G = new CadreGraphique(Zone, classements);
  G->setObjectName(QStringLiteral("G"));
  G->setGeometry(e(477), e(264), e(311), e(212));

  Preview = Placer<QPushButton>(Zone, "Preview", e(16), e(487), e(121), e(30));
  BImprimer = Placer<QPushButton>(Zone, "BImprimer", e(144), e(487), e(89), e(30));
  BRetour = Placer<QPushButton>(Zone, "BRetour", e(696), e(487), e(82), e(30));
  BRetour->setDefault(true);
  LA = Placer<QLabel>(Zone, "LA", e(56), e(52));
  LNomFichier = Placer<QLabel>(Zone, "LNomFichier", e(129), e(482));
  LA->hide();
  LNomFichier->hide();
}

// Every control to its handler.
void TFClassements::Connecter() {
  connect(BRetour, &QPushButton::clicked, this, &QDialog::accept);
  connect(BImprimer, &QPushButton::clicked, this, &TFClassements::ImprimerClick);
  connect(Preview, &QPushButton::clicked, this, &TFClassements::PreviewClick);
  connect(ButtonAdd, &QPushButton::clicked, this, &TFClassements::ButtonAddClick);
  connect(ButtonSupprimerProfil, &QPushButton::clicked, this, &TFClassements::ButtonSupprimerProfilClick);
  connect(BoutonCharger, &QToolButton::clicked, this, &TFClassements::BoutonChargerClick);
  connect(menuCharger, &QAction::triggered, this, &TFClassements::BoutonChargerClick);
  connect(BoutonSauvegarde, &QToolButton::clicked, this, &TFClassements::BoutonSauvegardeClick);
  connect(menuSauve, &QAction::triggered, this, &TFClassements::BoutonSauvegardeClick);
  // Only a choice by the animator applies a profile: a selection made in code does not.
  connect(ComboBoxProfil, &QComboBox::activated, this, [this] { ComboBoxProfilChange(); });
  ComboBoxProfil->installEventFilter(this);
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k)
    connect(BoutonsTableau[Indice(k)], &QToolButton::clicked, this, [this, k] { BTableauClick(k); });
  connect(NombreAnnees, &QComboBox::currentIndexChanged, this, [this] { NombreAnneesChange(); });
  // The number of years is chosen from the list: typed characters do nothing.
  NombreAnnees->installEventFilter(this);
  NombreAnnees->view()->installEventFilter(this);
}

TFClassements::~TFClassements() = default;

void TFClassements::DefinirTextes() {
  setWindowTitle(Qt8(Msg("Classements_Titre")));
  LabelClassementSurUneMoyenne->setText(Qt8(Msg("Classements_ClassementSurUneMoyenne")));
  LabelDe->setText(Qt8(Msg("Classements_De")));
  LabelAnnees->setText(Qt8(Msg("Classements_Annees")));
  LabelDecembre->setText(Qt8(Msg("Classements_Decembre")));
  LabelCriteres->setText(Qt8(Msg("Classements_Criteres")));
  LabelPonderations->setText(Qt8(Msg("Classements_Ponderations")));
  LabelListeDesCriteres->setText(Qt8(Msg("Classements_ListeDesCriteres")));
  LabelClassement->setText(Qt8(Msg("Classements_CLASSEMENT_TITLE")));
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    LabelsCritere[Indice(k)]->setText(Qt8(Composer(Msg("Classements_CritereNumero"), {k + 1})));
    // Every row shows the letters of its "<<" and ">>", which act on the row whose control has the
    // keyboard: the rows' buttons never share one shortcut of the window.
    for (auto [bouton, lettres, texte, aide] :
         {std::tuple{BoutonsSelection[Indice(k)], &LettresSelection[Indice(k)], "Classements_Selectionner",
                     "Classements_SelectionnerAide"},
          std::tuple{BoutonsEffacer[Indice(k)], &LettresEffacer[Indice(k)], "Classements_Effacer",
                     "Classements_EffacerAide"}}) {
      bouton->setText(Qt8(Msg(texte)));
      bouton->setShortcut(QKeySequence());
      const QKeySequence lettre = QKeySequence::mnemonic(bouton->text());
      for (QShortcut* l : *lettres) l->setKey(lettre);
      bouton->setToolTip(Qt8(Msg(aide)));
    }
    BoutonsTableau[Indice(k)]->setToolTip(Qt8(Msg("Classements_TableauAide")));
  }
  if (LecteurEcranActif()) NommerPourLecteur();
  menus.DefinirTextes();
  Preview->setText(Qt8(Msg("Classements_Preview")));
  BImprimer->setText(Qt8(Msg("Classements_Imprimer")));
  BRetour->setText(Qt8(Msg("Classements_Retour")));
  LabelProfils->setText(Qt8(Msg("Classements_Profils")));
  menuProfils->setTitle(Qt8(Msg("Classements_MenuProfils")));
  menuCharger->setText(Qt8(Msg("Classements_MenuProfilsCharger")));
  menuSauve->setText(Qt8(Msg("Classements_MenuProfilsSauver")));
  // The menu items' captions, without the letter marks a tool tip (a reader's description) would show.
  BoutonCharger->setToolTip(Qt8(Msg("Classements_MenuProfilsCharger")).remove(QLatin1Char('&')));
  BoutonSauvegarde->setToolTip(Qt8(Msg("Classements_MenuProfilsSauver")).remove(QLatin1Char('&')));
  ButtonAdd->setText(Qt8(Msg("Classements_AjouterProfilBouton")));
  ButtonAdd->setToolTip(Qt8(Msg("Classements_AddProfil")));
  ButtonAdd->setAccessibleName(Qt8(Msg("Classements_AddProfil")));
  ButtonSupprimerProfil->setText(Qt8(Msg("Classements_SupprimerProfilBouton")));
  ButtonSupprimerProfil->setToolTip(Qt8(Msg("Classements_SupprimerProfil")));
  ButtonSupprimerProfil->setAccessibleName(Qt8(Msg("Classements_SupprimerProfil")));

  for (QLabel* l : {LabelDecembre, LabelClassementSurUneMoyenne, LabelAnnees, LabelProfils, LabelCriteres,
                    LabelPonderations, LabelListeDesCriteres, LabelClassement})
    l->adjustSize();
  // The calendar year follows the month, whatever the month's length in the language.
  const EchelleDessin& e = echelle;
  Annee->move(std::max(e(112), LabelDecembre->x() + LabelDecembre->width() + e(6)), Annee->y());
  // The open and save icons after the profiles' caption, whatever its length in the language.
  const int icones = std::max(e(341), LabelProfils->x() + LabelProfils->width() + e(4));
  BoutonCharger->move(icones, BoutonCharger->y());
  BoutonSauvegarde->move(icones + e(27), BoutonSauvegarde->y());
  AlignerLignesSlots();
  Classement->update();
}

void TFClassements::NommerPourLecteur() {
  // The rows' controls share their captions: each is named with its row's number.
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    const auto nommer = [k](QWidget* w, const char* cle) {
      w->setAccessibleName(Qt8(Composer(Msg(cle), {k + 1})));
    };
    nommer(BoutonsSelection[Indice(k)], "Classements_SelectionnerAideNumero");
    nommer(BoutonsEffacer[Indice(k)], "Classements_EffacerAideNumero");
    nommer(BoutonsTableau[Indice(k)], "Classements_TableauAideNumero");
    nommer(EditsPonderation[Indice(k)], "Classements_PonderationNumero");
    nommer(UpDownsPonderation[Indice(k)], "Classements_PonderationNumero");
  }
  BoutonCharger->setAccessibleName(Qt8(Msg("Classements_MenuProfilsCharger")).remove(QLatin1Char('&')));
  BoutonSauvegarde->setAccessibleName(Qt8(Msg("Classements_MenuProfilsSauver")).remove(QLatin1Char('&')));
  Classement->setAccessibleName(Qt8(Msg("Classements_CLASSEMENT_TITLE")));
  Arbre->setAccessibleName(LabelListeDesCriteres->text());
  G->setAccessibleName(Qt8(Msg("Classements_GraphiqueLu")));
}

void TFClassements::AlignerLignesSlots() {
  int largeur = 0;
  for (QLabel* l : LabelsCritere) {
    l->adjustSize();
    largeur = std::max(largeur, l->width());
  }
  const EchelleDessin& e = echelle;
  const int gauche = std::max(e(TN_FICHIER::GAUCHE_BOITE_CRITERE), 1 + largeur + e(4));
  for (BoiteCritere* boite : EditsCritere)
    boite->setGeometry(gauche, boite->y(),
                       e(TN_FICHIER::LARGEUR_BOITE_CRITERE) - (gauche - e(TN_FICHIER::GAUCHE_BOITE_CRITERE)),
                       boite->height());
}

void TFClassements::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFClassements::FormShow() {
  DefinirTextes();
  G->Tracer(false);
  OrienterImprimante(imprimante, OrientationPage::Portrait);
  LA->hide();
  LNomFichier->hide();
  NombreAnnees->show();
  Annee->setText(QString::number(AnneeCalendaire(AnneeCourante)));
  Annee->adjustSize();
  {
    const QSignalBlocker bloque(NombreAnnees);
    NombreAnnees->clear();
    for (const std::string& n : classements.AnneesProposees()) NombreAnnees->addItem(Qt8(n));
  }
  classements.Afficher();
  RemplirComboProfils();
  RemplirArbreCriteres();
  Rafraichir();
  DisposerControles();
}

void TFClassements::RemplirArbreCriteres() {
  Arbre->clear();
  for (const RubriqueArbre& rubrique : classements.catalogue.Arbre()) {
    auto* tete = new QTreeWidgetItem(Arbre, QStringList(Qt8(rubrique.texte)));
    for (const std::string& critere : rubrique.criteres) new QTreeWidgetItem(tete, QStringList(Qt8(critere)));
    tete->setExpanded(true);
  }
}

int TFClassements::LargeurFenetre() const {
  return TailleExterieureVue(Zone->width(), Zone->height()).largeur;
}

int TFClassements::HauteurFenetre() const {
  return TailleExterieureVue(Zone->width(), Zone->height()).hauteur;
}

void TFClassements::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  FormResize();
}

void TFClassements::FormResize() {
  const int menu = menus.Hauteur();
  menus.Disposer(width());
  Zone->setGeometry(0, menu, width(), height() - menu);
  DisposerControles();
}

void TFClassements::DisposerControles() {
  const QWidget* dernier = EditsCritere[NB_SLOTS_CLASSEMENT - 1];
  const int basDernier = dernier->mapTo(ScrollBox->viewport(), QPoint(0, 0)).y() + dernier->height();
  const EchelleDessin& e = echelle;
  const DispositionClassements d =
      tn::DisposerControles(LargeurFenetre(), HauteurFenetre(), Classement->height(), ScrollBox->y(),
                            basDernier, G->y(), e.Facteur());
  Preview->move(Preview->x(), d.hautBoutons);
  BImprimer->move(BImprimer->x(), d.hautBoutons);
  BRetour->move(d.gaucheRetour, d.hautBoutons);
  ScrollBox->resize(ScrollBox->width(), d.hauteurBoite);
  Classement->move(Classement->x(), d.hautGrille);
  LabelClassement->move(LabelClassement->x(), d.hautTitreGrille);
  Bevel->resize(Bevel->width(), d.hauteurCadreSlots);
  // The chart frame starts level with the grid, higher where a low window moves the grid up.
  const int hautG = std::min(e(264), d.hautGrille);
  G->setGeometry(G->x(), hautG, Zone->width() - G->x() - e(TN_FICHIER::MARGE_DROITE_GRAPHIQUE),
                 d.hauteurGraphique + (G->y() - hautG));
  // The tree, whose foot reaches over the grid's right end, ends above the grid where a low window
  // moves the grid up.
  Arbre->resize(Zone->width() - Arbre->x() - e(TN_FICHIER::MARGE_DROITE_ARBRE),
                std::min(e(241), d.hautGrille - e(4) - Arbre->y()));
}

void TFClassements::Compacter(int hauteur) {
  resize(width(), std::max(minimumHeight(), hauteur));
}

void TFClassements::Rafraichir() {
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    EditsCritere[Indice(k)]->setText(Qt8(classements.TexteSlot(k)));
    EditsCritere[Indice(k)]->setCursorPosition(0);
    BoutonsSelection[Indice(k)]->setVisible(!classements.effacerVisible[Indice(k)]);
    BoutonsEffacer[Indice(k)]->setVisible(classements.effacerVisible[Indice(k)]);
    for (QShortcut* l : LettresSelection[Indice(k)]) l->setEnabled(!classements.effacerVisible[Indice(k)]);
    for (QShortcut* l : LettresEffacer[Indice(k)]) l->setEnabled(classements.effacerVisible[Indice(k)]);
    EditsPonderation[Indice(k)]->setText(QString::number(classements.ponderations[Indice(k)]));
  }
  {
    const QSignalBlocker bloque(NombreAnnees);
    NombreAnnees->setCurrentIndex(NombreAnnees->count() > 0 ? classements.NombreAnneesLu() - 1 : -1);
  }
  {
    const QSignalBlocker bloque(ComboBoxProfil);
    ComboBoxProfil->setCurrentIndex(classements.profilSelectionne);
  }
  Classement->SetRowCount(classements.NombreLignesGrille());
  Classement->resize(Classement->width(), Classement->HauteurLignes());
  // The chart frame shows while a slot holds a criterion.
  G->Tracer(classements.SlotRempli());
  // The whole client area is repainted, the rankings chart with it.
  Zone->update();
}

void TFClassements::Classer() {
  Rafraichir();
  // Told with its first line, the keyboard left where it is: a reader says a notification
  // whatever has the keyboard, where a description it hears only on the control it stands on.
  if (classements.SlotRempli() && LecteurEcranActif())
    AnnoncerDansFenetre(*this, Qt8(Composer(Msg("Classements_AnnonceClassement"),
                                            {Classement->TexteLigne(1).toStdString()})));
}

bool TFClassements::SelectionEstUnCritere() const {
  const QList<QTreeWidgetItem*> choix = Arbre->selectedItems();
  return !choix.isEmpty() && choix.front()->parent() != nullptr;
}

int TFClassements::EntreeSelectionnee() const {
  if (!SelectionEstUnCritere()) return -1;
  QTreeWidgetItem* noeud = Arbre->selectedItems().front();
  QTreeWidgetItem* rubrique = noeud->parent();
  return classements.catalogue.EntreeDuNoeud(Arbre->indexOfTopLevelItem(rubrique),
                                             rubrique->indexOfChild(noeud));
}

bool TFClassements::EC1DragOver(QObject* source) const {
  return source == Arbre && SelectionEstUnCritere();
}

void TFClassements::ECDragDrop(int k) {
  DeposerCritere(k);
}

void TFClassements::DeposerCritere(int k) {
  if (classements.DeposerCritere(k, EntreeSelectionnee())) Classer();
}

void TFClassements::BSClick(int k) {
  if (SelectionEstUnCritere()) DeposerCritere(k);
}

void TFClassements::ClearClick(int k) {
  classements.EffacerCritere(k);
  Classer();
}

void TFClassements::ECKeyPress(int k, int touche) {
  classements.EffacerCritereParTouche(touche, k);
  // Another key typed in the slot ranks the same criteria again: nothing new to tell.
  if (touche == TOUCHE_EFFACEMENT)
    Classer();
  else
    Rafraichir();
}

void TFClassements::UpDownClick(int k, bool haut) {
  if (haut ? classements.MonterPonderation(k) : classements.DescendrePonderation(k)) Classer();
}

void TFClassements::ECOKeyPress(int k, int chiffre) {
  if (classements.TaperPonderation(k, chiffre))
    Classer();
  else if (classements.ponderations[Indice(k)] != chiffre)
    QApplication::beep();  // a weight outside 1 .. 5
}

void TFClassements::NombreAnneesChange() {
  classements.ChoisirNombreAnnees(NombreAnnees->currentIndex() + 1);
  Classer();
}

void TFClassements::RemplirComboProfils() {
  const std::vector<std::string> items = classements.RemplirComboProfils();
  const QSignalBlocker bloque(ComboBoxProfil);
  ComboBoxProfil->clear();
  for (const std::string& titre : items) ComboBoxProfil->addItem(QtLigne(titre));
  ComboBoxProfil->setCurrentIndex(-1);
}

void TFClassements::DeselectionnerProfil() {
  classements.DeselectionnerProfil();
  const QSignalBlocker bloque(ComboBoxProfil);
  ComboBoxProfil->setCurrentIndex(0);
}

void TFClassements::ButtonAddClick() {
  const std::optional<std::string> titre = AfficherNomProfil(this, classements.NomProfilPropose());
  if (!titre) return;
  classements.AjouterProfil(*titre);
  const int nouveau = classements.profilSelectionne;
  RemplirComboProfils();
  classements.profilSelectionne = nouveau;
  Rafraichir();
}

void TFClassements::ComboBoxProfilChange() {
  const int item = ComboBoxProfil->currentIndex();
  // The empty item applies nothing; it only says that no profile is chosen.
  if (classements.AppliquerProfil(item)) {
    Classer();
    return;
  }
  classements.profilSelectionne = item;
  Rafraichir();
}

void TFClassements::ComboBoxProfilKeyPress(int touche) {
  if (touche == TOUCHE_EFFACEMENT) SupprimerProfil();
}

void TFClassements::ButtonSupprimerProfilClick() {
  SupprimerProfil();
}

void TFClassements::SupprimerProfil() {
  classements.profilSelectionne = ComboBoxProfil->currentIndex();
  if (classements.SupprimerProfil()) RemplirComboProfils();
}

void TFClassements::BoutonChargerClick() {
  const std::string fichier = TN_FICHIER::ChoisirFichierProfils(this, false);
  if (fichier.empty()) return;
  if (classements.ChargerProfils(fichier, Persistence::Instance(), Dialogues()) != ChargementProfils::Annule)
    RemplirComboProfils();
}

void TFClassements::BoutonSauvegardeClick() {
  const std::string fichier = TN_FICHIER::ChoisirFichierProfils(this, true);
  if (fichier.empty()) return;
  classements.SauvegarderProfils(fichier, Persistence::Instance(), Dialogues());
}

void TFClassements::BTableauClick(int k) {
  if (classements.CritereSlot[Indice(k)] != -1) TableauCritere(k);
}

void TFClassements::TableauCritere(int k) {
  AfficherTableauCritere(this, classements, k);
}

TailleCadre TFClassements::TailleG() const {
  // In the design's pixels: the page does not change with the screen's font.
  const double e = echelle.Facteur();
  return {static_cast<int>(std::lround(G->width() / e)), static_cast<int>(std::lround(G->height() / e))};
}

void TFClassements::ImprimerClick() {
  ImprimerClassements(classements, TailleG(), imprimante, Dialogues());
}

void TFClassements::PreviewClick() {
  TFPrintPreviewClassements apercu(this);
  apercu.exec();
}

bool TFClassements::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == Arbre && evenement->type() == QEvent::KeyPress) {
    // Enter in the list adds the criterion chosen, never closes the window; on a heading it opens
    // or closes the heading.
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (SelectionEstUnCritere()) {
        if (classements.AjouterCritere(EntreeSelectionnee()))
          Classer();
        else
          QApplication::beep();
      } else if (QTreeWidgetItem* rubrique = Arbre->currentItem()) {
        rubrique->setExpanded(!rubrique->isExpanded());
      }
      return true;
    }
  }
  if (objet == ComboBoxProfil && evenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Backspace) {
    ComboBoxProfilKeyPress(TOUCHE_EFFACEMENT);
    return true;
  }
  if ((objet == NombreAnnees || objet == NombreAnnees->view()) && evenement->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (!touche->text().isEmpty() && touche->text().at(0).isPrint()) return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

QString NomCoupe(const QFont& police, const QString& texte, int largeur) {
  // By the pages' rule: names that differ only at their end still read apart.
  const QFontMetrics mesure(police);
  return QString::fromStdString(TronquerNom(
      [&mesure](const std::string& t) { return mesure.horizontalAdvance(QString::fromStdString(t)); },
      texte.toStdString(), largeur));
}

void DessinerCelluleGrille(QPainter& peintre, const QPalette& palette, const QFont& police, const QRect& rect,
                           bool fixe, const QString& brut, bool nom) {
  // A firm's name as the pages show it: a tab a saved game brought is a blank here too.
  const QString texte = QString::fromStdString(TexteUneLigne(brut.toStdString()));
  QRect zone = rect;
  if (fixe) {
    peintre.fillRect(rect, palette.color(QPalette::Button));
    peintre.setPen(palette.color(QPalette::Light));
    peintre.drawLine(rect.topLeft(), rect.topRight());
    peintre.drawLine(rect.topLeft(), rect.bottomLeft());
    peintre.setPen(palette.color(QPalette::Dark));
    peintre.drawLine(rect.bottomLeft(), rect.bottomRight());
    peintre.drawLine(rect.topRight(), rect.bottomRight());
    zone = rect.adjusted(1, 1, -1, -1);
  } else {
    peintre.fillRect(rect, Qt::white);
  }
  peintre.setClipRect(zone);
  // A heading wider than its cell goes on two lines, in a type small enough for the cell's height.
  QFont lettres(police);
  int options = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  if (nom) {
    // A firm's name, read at the grid's size: cut with a sign, as the printout cuts it.
    peintre.setFont(lettres);
    peintre.setPen(palette.color(QPalette::WindowText));
    peintre.drawText(zone, options, NomCoupe(lettres, texte, zone.width()));
    return;
  }
  if (QFontMetrics(lettres).horizontalAdvance(texte) > zone.width() && texte.trimmed().contains(u' ')) {
    options = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (int taille = QFontInfo(lettres).pixelSize();
         taille > 7 && QFontMetrics(lettres).boundingRect(zone, options, texte).height() > zone.height();)
      lettres.setPixelSize(--taille);
  }
  peintre.setFont(lettres);
  peintre.setPen(palette.color(QPalette::WindowText));
  peintre.drawText(zone, options, texte);
}

void TFClassements::ClassementDrawCell(QPainter& peintre, int colonne, int ligne, const QRect& rect) {
  // The title row and the rank column are fixed cells; the third column holds the firms' names,
  // cut with a sign as the printout cuts them.
  constexpr int colonneNoms = 2;
  DessinerCelluleGrille(peintre, palette(), Classement->font(), rect, ligne == 0 || colonne == 0,
                        Qt8(classements.grille[Indice(ligne)][Indice(colonne)]),
                        colonne == colonneNoms && ligne > 0);
}

void AfficherClassements(QWidget* parent) {
  TFClassements fenetre(parent);
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    QRect cadre = fenetre.frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre.move(cadre.topLeft());
  }
  fenetre.exec();
}

}  // namespace tn

#include "views/ui/Synthese.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "reports/ImpressionRapport.h"
#include "reports/Rapport.h"
#include "services/ChampNombre.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/TronquerNom.h"
#include "services/ui/AjustementEcran.h"
#include "views/ImpressionSynthese.h"
#include "views/Indice.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_CLIENT_SYNTHESE = 748;
constexpr int HAUTEUR_CLIENT_SYNTHESE = 460;
constexpr int HAUTEUR_CELLULE_SYNTHESE = 19;
constexpr int LARGEUR_CELLULE = 56;
// The picture a screen copy is printed from.
constexpr const char* IMAGE_COPIE_ECRAN = "CopieEcranSynthese";

// The blank a line edit keeps inside its contents on each side, besides its text margins.
constexpr int MARGE_LIGNE_QT = 2;
constexpr QMargins MARGES_TEXTE(3, 1, 3, 1);
const QColor kGrisCadre(0x80, 0x80, 0x80);

// The line edit a cell hands over to: flat and white, a thin grey line round it, its text three
// pixels in. Drawn here rather than by a style sheet: a sheet on each of the hundreds of cells made
// every opening parse and polish it hundreds of times, and the first opening start the whole
// style-sheet machinery.
class LigneSynthese final : public QLineEdit {
 public:
  LigneSynthese(const QString& texte, QWidget* parent) : QLineEdit(texte, parent) {
    setFrame(false);
    setTextMargins(MARGES_TEXTE);
  }

 protected:
  void paintEvent(QPaintEvent* evenement) override {
    {
      QPainter fond(this);
      fond.fillRect(rect(), Qt::white);
    }
    QLineEdit::paintEvent(evenement);
    QPainter cadre(this);
    cadre.setPen(kGrisCadre);
    cadre.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // A figure reached by Tab is not selected, as a line edit's text is: a screen reader would say
  // it once as the cell's text, then again as the selection.
  void focusInEvent(QFocusEvent* evenement) override {
    const Qt::FocusReason raison = evenement->reason();
    if (raison != Qt::TabFocusReason && raison != Qt::BacktabFocusReason &&
        raison != Qt::ShortcutFocusReason) {
      QLineEdit::focusInEvent(evenement);
      return;
    }
    QFocusEvent sansSelection(evenement->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&sansSelection);
  }
};

// What a screen reader is told of a cell at rest: what it would be told of its line edit, a
// read-only text, its figure included. Tab onto a cell hands the keyboard to the line edit from
// within the cell's own focus, and Qt tells the cell's focus last: the reader lands on the cell,
// which must read as its line edit does.
class CelluleAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CelluleAccessible(CelluleSynthese* cellule)
      : QAccessibleWidget(cellule, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text quoi) const override {
    // A firm's name cut at the cell's edge is read whole, as its tooltip shows it.
    if (quoi == QAccessible::Value) return Lu();
    // Named when asked, never at the cell's making: the names cost nothing when no reader reads.
    const auto* cellule = static_cast<const CelluleSynthese*>(widget());
    if (quoi == QAccessible::Name && cellule->accessibleName().isEmpty()) return cellule->NomLu();
    return QAccessibleWidget::text(quoi);
  }
  QAccessible::State state() const override {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.readOnly = true;
    return etat;
  }

  // The text, read only, its caret at the start and nothing selected.
  void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int debut, int fin) const override { return Lu().mid(debut, fin - debut); }
  int characterCount() const override { return static_cast<int>(Lu().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* debut, int* fin) const override {
    *debut = 0;
    *fin = characterCount();
    return {};
  }

 private:
  QString Lu() const {
    const auto* cellule = static_cast<const CelluleSynthese*>(widget());
    return cellule->toolTip().isEmpty() ? cellule->Texte() : cellule->toolTip();
  }
};

QAccessibleInterface* AccessibiliteCellule(const QString& classe, QObject* objet) {
  if (classe == QLatin1String(CelluleSynthese::staticMetaObject.className()))
    if (auto* cellule = qobject_cast<CelluleSynthese*>(objet)) return new CelluleAccessible(cellule);
  return nullptr;
}

// A header label of the design: its name and its top.
struct LabelEntete {
  const char* nom;  // null: no label on that line
  int haut;
};

// clang-format off
// The product pages' header labels, the page's letter after each name; line 1, then line 2.
constexpr std::array<std::array<LabelEntete, 2>, NB_COLONNES_PRODUIT> kEntetesProduit = {{
    {{{"LabelStockInitial1", 36},       {"LabelStockInitial2", 53}}},
    {{{nullptr, 0},                     {"LabelProduction", 53}}},
    {{{nullptr, 0},                     {"LabelVentes", 53}}},
    {{{"LabelStockFinal1", 36},         {"LabelStockFinal2", 53}}},
    {{{nullptr, 0},                     {"LabelPrix", 53}}},
    {{{"LabelPublicite1", 37},          {"LabelPublicite2", 53}}},
    {{{"LabelBudgetQualite1", 36},      {"LabelBudgetQualite2", 53}}},
    {{{"LabelNoteQualite1", 36},        {"LabelNoteQualite2", 53}}},
}};
constexpr std::array<std::array<LabelEntete, 2>, NB_COLONNES_AUTRES> kEntetesAutres = {{
    {{{nullptr, 0},                     {"LabelSalaire", 54}}},
    {{{"LabelOuvriers1", 36},           {"LabelOuvriers", 54}}},
    {{{"LabelRendementReel1", 36},      {"LabelRendementReel2", 54}}},
    {{{"LabelMachinesClassiques1", 36}, {"LabelMachinesClassiques2", 54}}},
    {{{"LabelMachinesModernes1", 36},   {"LabelMachinesModernes2", 54}}},
    {{{"LabelRechercheCumulee1", 36},   {"LabelRechercheCumulee2", 54}}},
    {{{"LabelDettesBancaires1", 36},    {"LabelDettesBancaires2", 54}}},
    {{{"LabelReport1", 38},             {"LabelReport2", 54}}},
    {{{"LabelResultat1", 38},           {"LabelResultat2", 54}}},
    {{{"LabelDividendesAVerser1", 36},  {"LabelDividendesAVerser2", 54}}},
}};
// clang-format on

constexpr const char* kLettres[3] = {"A", "B", "C"};

// The workers' column, headed by the game's name for them rather than by a key.
bool ColonneSalaries(int t, int k) {
  return t == PAGE_AUTRES_INFORMATIONS && *ColonnesAutres()[Indice(k - 1)].ligne2 == '\0';
}

// The panels' own colours: blue, pink and red behind the products, the standard panel colour
// behind the other information.
const QColor kCouleursPanneaux[3] = {QColor(128, 128, 255), QColor(255, 128, 192), QColor(255, 128, 128)};

QIcon DessinerCoche() {
  QPixmap image(18, 18);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 140, 20), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7.5, 14), QPointF(15, 4)}));
  return QIcon(image);
}

// Made once a run, as the program's other drawn icons (IconeImprimante).
const QIcon& IconeCoche() {
  static const QIcon icone = DessinerCoche();
  return icone;
}

// Column headers keep a few pixels clear of their column's frame on each side: a column is as wide
// as its header needs, in the window's own font.
constexpr int MARGE_ENTETE = 3;

// The workers' header, the name the animator chose for them, on the header's two lines when it is
// wider than `place` on one: broken at the blank that leaves its wider line the narrowest. A name
// with no blank stays on the second line alone; its column widens for it.
std::array<QString, 2> LignesNomSalarie(const QString& nom, const QFontMetrics& mesure, int place) {
  std::array<QString, 2> lignes{QString(), nom};
  int plusLarge = mesure.horizontalAdvance(nom);
  if (plusLarge <= place) return lignes;
  for (qsizetype i = nom.indexOf(QLatin1Char(' ')); i > 0; i = nom.indexOf(QLatin1Char(' '), i + 1)) {
    const QString debut = nom.left(i).trimmed();
    const QString fin = nom.mid(i + 1).trimmed();
    if (debut.isEmpty() || fin.isEmpty()) continue;
    const int large = std::max(mesure.horizontalAdvance(debut), mesure.horizontalAdvance(fin));
    if (large < plusLarge) {
      plusLarge = large;
      lignes = {debut, fin};
    }
  }
  return lignes;
}

// A printer that cannot be set upright is no reason not to show the figures.
void Portrait(SortieImpression& imprimante) {
  OrienterImprimante(imprimante, OrientationPage::Portrait);
}

}  // namespace TN_FICHIER
}  // namespace

CelluleSynthese::CelluleSynthese(const QString& texte_, QWidget* parent) : QWidget(parent), texte(texte_) {
  static const bool accessible = (QAccessible::installFactory(TN_FICHIER::AccessibiliteCellule), true);
  (void)accessible;
  // Reached by the tab key and by a click, as its line edit is.
  setFocusPolicy(Qt::StrongFocus);
}

QMargins CelluleSynthese::MargesTexte() {
  return TN_FICHIER::MARGES_TEXTE;
}

int CelluleSynthese::PlaceTexte(int largeur) {
  return largeur - TN_FICHIER::MARGES_TEXTE.left() - TN_FICHIER::MARGES_TEXTE.right() -
         2 * TN_FICHIER::MARGE_LIGNE_QT;
}

void CelluleSynthese::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), Qt::white);
  // The text's line placed as a line edit places it: centred in the room inside the margins, two
  // pixels in, its base line where the line edit's layout puts it. The line is as high as the
  // font's, or as the text's ink where it rises or falls further (an accented capital in a name;
  // never a figure's).
  const QRect place = rect().marginsRemoved(TN_FICHIER::MARGES_TEXTE);
  const QFontMetrics mesure = fontMetrics();
  const bool chiffres = std::all_of(texte.begin(), texte.end(), [](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringView(u" +-.,E").contains(c);
  });
  const int hauteur =
      chiffres ? mesure.height() : std::max(mesure.boundingRect(texte).height(), mesure.height());
  const qreal monte = QFontMetricsF(font()).ascent();
  const qreal ligneDeBase =
      place.y() + (place.height() - hauteur + 1) / 2 - qRound(monte) + mesure.ascent() + monte;
  peintre.setClipRect(place);
  peintre.setPen(palette().color(QPalette::Text));
  peintre.drawText(QPointF(place.x() + TN_FICHIER::MARGE_LIGNE_QT, ligneDeBase), texte);
  peintre.setClipping(false);
  // The grey line round the cell, as a one-pixel pen draws it; where a pixel of the cell is one of
  // the device's, in four strokes of paint, which cost a tenth of the pen's.
  if (peintre.deviceTransform().type() <= QTransform::TxTranslate) {
    const int l = width();
    const int h = height();
    peintre.fillRect(0, 0, l, 1, TN_FICHIER::kGrisCadre);
    peintre.fillRect(0, h - 1, l, 1, TN_FICHIER::kGrisCadre);
    peintre.fillRect(0, 1, 1, h - 2, TN_FICHIER::kGrisCadre);
    peintre.fillRect(l - 1, 1, 1, h - 2, TN_FICHIER::kGrisCadre);
  } else {
    peintre.setPen(TN_FICHIER::kGrisCadre);
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

QLineEdit* CelluleSynthese::Ligne() {
  return Ligne(Qt::OtherFocusReason);
}

void CelluleSynthese::Situer(int page_, int ligne_, int colonne_) {
  page = page_;
  rangee = ligne_;
  colonne = colonne_;
}

QString CelluleSynthese::NomLu() const {
  const auto* synthese = qobject_cast<const TFSynthese*>(window());
  if (synthese == nullptr || page < 0) return {};
  return synthese->NomCellule(page, rangee, colonne);
}

QLineEdit* CelluleSynthese::Ligne(Qt::FocusReason raison) {
  if (ligne != nullptr) return ligne;
  // Made with its text: giving it afterwards would lay the line out twice.
  ligne = new TN_FICHIER::LigneSynthese(texte, this);
  ligne->setFont(font());
  ligne->setGeometry(rect());
  ligne->setReadOnly(true);
  ligne->setToolTip(toolTip());
  ligne->setAccessibleName(NomLu());
  ligne->setCursorPosition(0);
  // The line edit takes the cell's place in the tab order, and the focus if the cell had it.
  QWidget::setTabOrder(this, ligne);
  const bool focus = hasFocus();
  setFocusPolicy(Qt::NoFocus);
  ligne->setVisible(true);
  if (focus) ligne->setFocus(raison);
  return ligne;
}

void CelluleSynthese::Transmettre(QEvent* evenement) {
  Ligne(Qt::MouseFocusReason);
  const std::unique_ptr<QEvent> copie(evenement->clone());
  QCoreApplication::sendEvent(ligne, copie.get());
  evenement->setAccepted(copie->isAccepted());
}

void CelluleSynthese::focusInEvent(QFocusEvent* evenement) {
  Ligne(evenement->reason());
}

void CelluleSynthese::enterEvent(QEnterEvent*) {
  Ligne();
}

// Until the line edit stands over the cell, what the mouse does on the cell is the line edit's.
void CelluleSynthese::mousePressEvent(QMouseEvent* evenement) {
  Transmettre(evenement);
}

void CelluleSynthese::mouseMoveEvent(QMouseEvent* evenement) {
  Transmettre(evenement);
}

void CelluleSynthese::mouseReleaseEvent(QMouseEvent* evenement) {
  Transmettre(evenement);
}

void CelluleSynthese::mouseDoubleClickEvent(QMouseEvent* evenement) {
  Transmettre(evenement);
}

void CelluleSynthese::contextMenuEvent(QContextMenuEvent* evenement) {
  Transmettre(evenement);
}

TFSynthese::TFSynthese(QWidget* proprietaire) : TFSynthese(proprietaire, Printer()) {}

TFSynthese::TFSynthese(QWidget* proprietaire, SortieImpression& imprimante_)
    : QDialog(proprietaire), imprimante(imprimante_) {
  setObjectName(QStringLiteral("FSynthese"));
  PoliceDialogue(this);
  // The design's widths grow with the font: at the desktop's large text every cell and header has
  // the room its text needs, at the font's own size.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  // The rows grow no more than their text needs: a row (20 pixels as designed) as high as a line
  // edit of the font needs, and a pixel between two rows. The window then fits a laptop's screen at
  // large text, where the font's whole scale would not.
  constexpr int kPasDessin = 20;
  constexpr int kMargesLigne = 9;
  echelleHauteur = std::clamp(static_cast<double>(fontMetrics().height() + kMargesLigne) / kPasDessin, 1.0,
                              EchellePolice(this));
  const auto h = [this](int longueur) { return Hauteur(longueur); };

  MainMenu5 = new QMenuBar(this);
  MainMenu5->setObjectName(QStringLiteral("MainMenu5"));
  MenuFichier = MenuNomme(MainMenu5, "MenuFichier");
  MenuRetour = ActionNommee(MenuFichier, "MenuRetour", QKeySequence(Qt::CTRL | Qt::Key_R));
  MenuImpression = MenuNomme(MainMenu5, "MenuImpression");
  MenuImprimer = ActionNommee(MenuImpression, "MenuImprimer", QKeySequence(Qt::CTRL | Qt::Key_I));
  MenuImprimerTousLesRapports =
      ActionNommee(MenuImpression, "MenuImprimerTousLesRapports", QKeySequence(Qt::CTRL | Qt::Key_T));
  MenuConfigurerImpression =
      ActionNommee(MenuImpression, "MenuConfigurerImpression", QKeySequence(Qt::CTRL | Qt::Key_C));
  ImprimerCopieEcran = ActionNommee(MenuImpression, "ImprimerCopieEcran");
  ImprimerCopieEcran->setCheckable(true);

  Zone = new QWidget(this);
  Zone->setObjectName(QStringLiteral("Zone"));

  Page = Placer<QTabWidget>(Zone, "Page", e(5), h(13), e(738), h(407));
  for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) {
    const std::string n = std::to_string(t + 1);
    T[Indice(t)] = new QWidget;
    T[Indice(t)]->setObjectName(Qt8("T" + n));
    Page->addTab(T[Indice(t)], QString());
    const bool autres = t == PAGE_AUTRES_INFORMATIONS;
    P[Indice(t)] =
        Placer<QFrame>(T[Indice(t)], ("P" + n).c_str(), e(16), h(24), e(autres ? 711 : 649), h(329));
    P[Indice(t)]->setFrameShape(QFrame::NoFrame);
    QPalette fond = P[Indice(t)]->palette();
    fond.setColor(QPalette::Window, autres ? QGuiApplication::palette().color(QPalette::Window)
                                           : TN_FICHIER::kCouleursPanneaux[t]);
    P[Indice(t)]->setPalette(fond);
    P[Indice(t)]->setAutoFillBackground(true);

    const std::string lettre = autres ? "Autres" : TN_FICHIER::kLettres[t];
    const char* titre = autres ? "LabelAutresInformations" : nullptr;
    const std::string nomTitre = titre ? titre : "LabelProduit" + lettre;
    Titres[Indice(t)] = Placer<QLabel>(P[Indice(t)], nomTitre.c_str(), e(289), h(10));
    LabelsEntreprises[Indice(t)] =
        Placer<QLabel>(P[Indice(t)], ("LabelEntreprises" + lettre).c_str(), e(29), h(autres ? 54 : 52));
    QFont gras = LabelsEntreprises[Indice(t)]->font();
    gras.setBold(true);
    LabelsEntreprises[Indice(t)]->setFont(gras);

    const int colonnes = autres ? NB_COLONNES_AUTRES : NB_COLONNES_PRODUIT;
    for (int k = 1; k <= colonnes; ++k) {
      const std::string nomCadre = "B" + std::to_string(autres ? 40 + k : t == 0 ? k : 10 * (t + 1) + k);
      const int largeurCadre = autres && k == NB_COLONNES_AUTRES ? 66 : 60;
      Cadres[Indice(t)].push_back(Cadre(P[Indice(t)], nomCadre.c_str(), e(GaucheCadreSynthese(k)), h(32),
                                        e(largeurCadre), h(HauteurCadreSynthese(NB_ENTREPRISES_MAX))));
      Entetes[Indice(t)].push_back({});
      // The workers' first line is made only for a name that needs it (DefinirTextes).
      for (int l = TN_FICHIER::ColonneSalaries(t, k) ? 1 : 0; l < 2; ++l) FaireEntete(t, k, l);
    }
  }

  // Designed on the page of other information; every showing opens on product A.
  Page->setCurrentIndex(PAGE_AUTRES_INFORMATIONS);

  BoutonImprimer = Placer<QPushButton>(Zone, "BoutonImprimer", e(32), h(429), e(87), h(25));
  BoutonImprimer->setIcon(IconeImprimante());
  BoutonOK = Placer<QPushButton>(Zone, "BoutonOK", e(637), h(429), e(75), h(25));
  BoutonOK->setIcon(TN_FICHIER::IconeCoche());
  BoutonOK->setDefault(true);

  connect(BoutonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonImprimer, &QPushButton::clicked, this, &TFSynthese::BoutonImprimerClick);
  connect(MenuRetour, &QAction::triggered, this, &QDialog::accept);
  connect(MenuImprimer, &QAction::triggered, this, &TFSynthese::BoutonImprimerClick);
  connect(MenuImprimerTousLesRapports, &QAction::triggered, this,
          &TFSynthese::MenuImprimerTousLesRapportsClick);
  connect(MenuConfigurerImpression, &QAction::triggered, this, &TFSynthese::MenuConfigurerImpressionClick);
  // A checkable action flips its own mark when chosen: ImprimerCopieEcranClick is that flip.
  connect(this, &QDialog::finished, this, &TFSynthese::FormClose);
  connect(Page, &QTabWidget::currentChanged, this, &TFSynthese::FairePageCourante);

  DefinirTextes();
  const int menu = MainMenu5->sizeHint().height();
  MainMenu5->setGeometry(0, 0, e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE), menu);
  Zone->setGeometry(0, menu, e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE), h(TN_FICHIER::HAUTEUR_CLIENT_SYNTHESE));
  setFixedSize(e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE), h(TN_FICHIER::HAUTEUR_CLIENT_SYNTHESE) + menu);
  FormCreate();
}

TFSynthese::~TFSynthese() = default;

void TFSynthese::FaireEntete(int t, int k, int l) {
  const bool autres = t == PAGE_AUTRES_INFORMATIONS;
  const TN_FICHIER::LabelEntete& entete = autres ? TN_FICHIER::kEntetesAutres[Indice(k - 1)][Indice(l)]
                                                 : TN_FICHIER::kEntetesProduit[Indice(k - 1)][Indice(l)];
  if (entete.nom == nullptr) return;
  const std::string nom =
      autres ? std::string(entete.nom) : entete.nom + std::string(TN_FICHIER::kLettres[t]);
  // Centred over the inside of its column's frame; FormCreate widens the column to its header.
  const QRect cadre = Cadres[Indice(t)][Indice(k - 1)]->geometry();
  auto* label =
      Placer<QLabel>(P[Indice(t)], nom.c_str(), cadre.x() + 1, Hauteur(entete.haut), cadre.width() - 2,
                     std::max(Hauteur(13), P[Indice(t)]->fontMetrics().height()));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Entetes[Indice(t)][Indice(k - 1)][Indice(l)] = label;
}

void TFSynthese::FaireCellule(int page, int gauche, int haut, int largeur, const std::string& texte,
                              bool peutDepasser) {
  // A firm's name by the one-line rule, as every page and chart draws it.
  const QString complet = QtLigne(texte);
  // A firm's long name would be cut at the cell's edge with nothing to say so: it is cut by the
  // pages' rule, in its middle with "…", and the whole name shows as the cell's tooltip. A figure's
  // column is as wide as its widest text needs (FormCreate). The cell takes its panel's font.
  const QFontMetrics mesure = P[Indice(page)]->fontMetrics();
  const QString montre = peutDepasser ? QString::fromStdString(TronquerNom(
                                            [&mesure](const std::string& t) {
                                              return mesure.horizontalAdvance(QString::fromStdString(t));
                                            },
                                            complet.toStdString(), CelluleSynthese::PlaceTexte(largeur)))
                                      : complet;
  auto* cellule = new CelluleSynthese(montre, P[Indice(page)]);
  cellulesPages[Indice(page)].push_back(cellule);
  cellule->setGeometry(gauche, haut, largeur, Hauteur(TN_FICHIER::HAUTEUR_CELLULE_SYNTHESE));
  if (montre != complet) cellule->setToolTip(complet);
  cellule->setVisible(true);
}

void TFSynthese::FaireLabelMoyenne(int page, int haut) {
  auto* label = new QLabel(P[Indice(page)]);
  cellulesPages[Indice(page)].push_back(label);
  label->setObjectName(QStringLiteral("LabelMoyenne"));
  label->setGeometry(echelle(35), haut, echelle(80), Hauteur(TN_FICHIER::HAUTEUR_CELLULE_SYNTHESE));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setText(Qt8(Msg("Synthese_Moyenne")));
  label->setVisible(true);
}

void TFSynthese::FormCreate() {
  // The edition's interface colour behind the pages.
  QPalette fond = Zone->palette();
  fond.setColor(QPalette::Window, CouleurQt(CouleurInterface));
  Zone->setPalette(fond);
  Zone->setAutoFillBackground(true);

  cellules.clear();
  for (auto& c : cellulesPages) c.clear();
  const EchelleDessin& e = echelle;
  const int n = NombreEntreprises;
  std::optional<Synthese> synthese;
  if (n > 0) synthese = CalculerSynthese(Monnaies(), AnneeCourante, n, SeparateurDecimal());
  // A figure or a header is never cut: a column takes the width its widest text needs, never less
  // than designed, and the columns after it move right by as much; the window widens to the widest
  // page, and its face scrolls where the screen is narrower (AjusterALaZone). Measured as a cell
  // measures its text: in its panel's font, within its margins, with a pixel for the line edit's
  // cursor; a header in its panel's font too, its margins clear of the frame.
  const QFontMetrics mesure = P[0]->fontMetrics();
  const int margesCellule =
      TN_FICHIER::LARGEUR_CELLULE - CelluleSynthese::PlaceTexte(TN_FICHIER::LARGEUR_CELLULE) + 1;
  // Many figures are alike (the zeros of the firms that do not sell): each text is measured once.
  std::unordered_map<std::string, int> avances;
  const auto Avance = [&](const std::string& texte) {
    auto it = avances.find(texte);
    if (it == avances.end()) it = avances.emplace(texte, mesure.horizontalAdvance(Qt8(texte))).first;
    return it->second;
  };
  std::array<std::vector<int>, NB_PAGES_SYNTHESE> largeursCadres;
  std::array<int, NB_PAGES_SYNTHESE> decalages{};
  int nomLePlusLarge = 0;
  for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) {
    const bool autres = t == PAGE_AUTRES_INFORMATIONS;
    const int colonnes = static_cast<int>(Cadres[Indice(t)].size());
    PageAFaire& aFaire = pagesAFaire[Indice(t)];
    aFaire.largeurs.assign(Indice(colonnes), e(TN_FICHIER::LARGEUR_CELLULE));
    if (synthese) {
      const PageSynthese& page = synthese->pages[Indice(t)];
      for (int k = 1; k <= colonnes; ++k) {
        int& largeur = aFaire.largeurs[Indice(k - 1)];
        const auto elargir = [&](const std::string& texte) {
          largeur = std::max(largeur, Avance(texte) + margesCellule);
        };
        for (int f = 0; f < n; ++f) elargir(page.lignes[Indice(f)][Indice(k)]);
        elargir(page.moyennes[Indice(k - 1)]);
      }
      if (t == 0)
        for (int f = 0; f < n; ++f)
          nomLePlusLarge =
              std::max(nomLePlusLarge, mesure.horizontalAdvance(QtLigne(page.lignes[Indice(f)][0])));
    }
    largeursCadres[Indice(t)].assign(Indice(colonnes), 0);
    for (int k = 1; k <= colonnes; ++k) {
      const int dessin = e(autres && k == NB_COLONNES_AUTRES ? 66 : 60);
      // The frame's blank round its cells, as designed.
      const int bord = dessin - e(TN_FICHIER::LARGEUR_CELLULE);
      int entete = 0;
      for (const QLabel* l : Entetes[Indice(t)][Indice(k - 1)])
        if (l != nullptr && !l->text().isEmpty())
          entete = std::max(entete, mesure.horizontalAdvance(l->text()));
      int& largeur = aFaire.largeurs[Indice(k - 1)];
      const int cadre = std::max({dessin, largeur + bord, entete + 2 + 2 * TN_FICHIER::MARGE_ENTETE});
      largeur = cadre - bord;
      largeursCadres[Indice(t)][Indice(k - 1)] = cadre;
      decalages[Indice(t)] += cadre - dessin;
    }
  }
  const int colonnesElargies = *std::max_element(decalages.begin(), decalages.end());
  // A firm's name stands whole where the screen leaves the window room for it: its column widens up
  // to the screen's width; a name still too wide is cut in its middle (FaireCellule).
  largeurNoms = e(95);
  const int besoinNoms = nomLePlusLarge + margesCellule;
  if (besoinNoms > largeurNoms) {
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int place = ecran == nullptr ? 0
                                       : PlaceDansZone(ecran->availableGeometry()).width() -
                                             e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE) - colonnesElargies;
    largeurNoms += std::clamp(besoinNoms - largeurNoms, 0, std::max(0, place));
  }
  const int plusNoms = largeurNoms - e(95);
  for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) {
    const bool autres = t == PAGE_AUTRES_INFORMATIONS;
    PageAFaire& aFaire = pagesAFaire[Indice(t)];
    const std::vector<int>& cadres = largeursCadres[Indice(t)];
    aFaire.gauches.assign(cadres.size(), 0);
    int gauche = e(GaucheCadreSynthese(1)) + plusNoms;
    for (std::size_t k = 0; k < cadres.size(); ++k) {
      aFaire.gauches[k] = gauche + e(GaucheCelluleSynthese(1) - GaucheCadreSynthese(1));
      Cadres[Indice(t)][k]->setGeometry(gauche, Hauteur(32), cadres[k], Hauteur(HauteurCadreSynthese(n)));
      for (QLabel* entete : Entetes[Indice(t)][k])
        if (entete != nullptr) entete->setGeometry(gauche + 1, entete->y(), cadres[k] - 2, entete->height());
      gauche += cadres[k];
    }
    P[Indice(t)]->resize(e(autres ? 711 : 649) + plusNoms + decalages[Indice(t)], P[Indice(t)]->height());
    // The cells wait for their page to be shown: the window opens on one page of four.
    aFaire.faite = !synthese;
    if (synthese) aFaire.textes = std::move(synthese->pages[Indice(t)]);
  }
  const int elargissement = plusNoms + colonnesElargies;
  const int menu = MainMenu5->height();
  Page->resize(e(738) + elargissement, Page->height());
  BoutonOK->move(e(637) + elargissement, BoutonOK->y());
  MainMenu5->resize(e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE) + elargissement, menu);
  Zone->resize(e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE) + elargissement,
               Hauteur(TN_FICHIER::HAUTEUR_CLIENT_SYNTHESE));
  setFixedSize(e(TN_FICHIER::LARGEUR_CLIENT_SYNTHESE) + elargissement,
               Hauteur(TN_FICHIER::HAUTEUR_CLIENT_SYNTHESE) + menu);
  if (isVisible()) FairePageCourante();
}

void TFSynthese::FairePage(int t) {
  PageAFaire& aFaire = pagesAFaire[Indice(t)];
  if (aFaire.faite) return;
  aFaire.faite = true;
  const PageSynthese& page = aFaire.textes;
  const int n = static_cast<int>(page.lignes.size());
  const int colonnes = static_cast<int>(aFaire.gauches.size());
  std::vector<QWidget*>& faites = cellulesPages[Indice(t)];
  const auto situer = [&](int ligne, int k) {
    if (auto* cellule = qobject_cast<CelluleSynthese*>(faites.back())) cellule->Situer(t, ligne, k);
  };
  for (int e = 0; e < n; ++e) {
    FaireCellule(t, echelle(5), Hauteur(HautLigneSynthese(e)), largeurNoms, page.lignes[Indice(e)][0], true);
    situer(e, 0);
    for (int k = 1; k <= colonnes; ++k) {
      FaireCellule(t, aFaire.gauches[Indice(k - 1)], Hauteur(HautLigneSynthese(e)),
                   aFaire.largeurs[Indice(k - 1)], page.lignes[Indice(e)][Indice(k)], false);
      situer(e, k);
    }
  }
  FaireLabelMoyenne(t, Hauteur(HautMoyenneSynthese(n)));
  for (int k = 1; k <= colonnes; ++k) {
    FaireCellule(t, aFaire.gauches[Indice(k - 1)], Hauteur(HautMoyenneSynthese(n)),
                 aFaire.largeurs[Indice(k - 1)], page.moyennes[Indice(k - 1)], false);
    situer(-1, k);
  }
  cellules.clear();
  for (const auto& c : cellulesPages) cellules.insert(cellules.end(), c.begin(), c.end());
}

QString TFSynthese::NomCellule(int t, int ligne, int colonne) const {
  const PageAFaire& aFaire = pagesAFaire[Indice(t)];
  QString entreprise;
  if (ligne < 0)
    entreprise = Qt8(Msg("Synthese_Moyenne"));
  else if (ligne < static_cast<int>(aFaire.textes.lignes.size()))
    entreprise = Qt8(aFaire.textes.lignes[Indice(ligne)][0]);
  // The heading as it reads on the page: its lines one after the other.
  QStringList entete;
  if (colonne == 0) {
    entete << LabelsEntreprises[Indice(t)]->text();
  } else if (colonne <= static_cast<int>(Entetes[Indice(t)].size())) {
    for (const QLabel* l : Entetes[Indice(t)][Indice(colonne - 1)])
      if (l != nullptr) entete << l->text();
  }
  const QString colonneLue = entete.join(QLatin1Char(' ')).simplified();
  if (colonne == 0) return colonneLue;
  return entreprise.simplified() + QStringLiteral(", ") + colonneLue;
}

void TFSynthese::FairePageCourante() {
  const int t = Page->currentIndex();
  if (t >= 0 && t < NB_PAGES_SYNTHESE) FairePage(t);
}

const std::vector<QWidget*>& TFSynthese::Cellules() {
  for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) FairePage(t);
  return cellules;
}

void TFSynthese::FormClose() {
  for (QWidget* c : cellules) delete c;
  cellules.clear();
  for (auto& c : cellulesPages) c.clear();
  for (PageAFaire& p : pagesAFaire) p.faite = true;
}

void TFSynthese::DefinirTextes() {
  // The amounts are shown in the display currency: the caption names its unit.
  const GestionnaireMonnaie& monnaies = Monnaies();
  setWindowTitle(Qt8(
      Composer(Msg("Synthese_FormTitreUnite"),
               {Msg("Synthese_FormTitre"), monnaies.LibelleUniteCourante() + monnaies.SymboleCourant()})));
  // The products' names as the animator stored them: no translation, no change of case.
  for (int t = 0; t < NB_PAGES_SYNTHESE; ++t) {
    const bool autres = t == PAGE_AUTRES_INFORMATIONS;
    const std::string titre = autres ? Msg("Synthese_AutresInformations") : NomProduit(t);
    Page->setTabText(t, Qt8Litteral(titre));
    Titres[Indice(t)]->setText(QtLigne(titre));
    Titres[Indice(t)]->adjustSize();
    LabelsEntreprises[Indice(t)]->setText(Qt8(Msg("Synthese_Entreprises")));
    LabelsEntreprises[Indice(t)]->adjustSize();
    for (std::size_t k = 0; k < Entetes[Indice(t)].size(); ++k) {
      const ColonneSynthese& c = autres ? ColonnesAutres()[k] : ColonnesProduit()[k];
      const char* cles[2] = {c.ligne1, c.ligne2};
      // The workers' column is headed by the game's own name for them, on two lines if long.
      const bool salaries = TN_FICHIER::ColonneSalaries(t, static_cast<int>(k) + 1);
      std::array<QString, 2> textes;
      if (salaries)
        textes = TN_FICHIER::LignesNomSalarie(Qt8(MajusculeInitiale(NomSalarie)), P[Indice(t)]->fontMetrics(),
                                              echelle(60) - 2 - 2 * TN_FICHIER::MARGE_ENTETE);
      else
        for (int l = 0; l < 2; ++l)
          if (*cles[l] != '\0') textes[Indice(l)] = Qt8(Msg(cles[l]));
      if (salaries && !textes[0].isEmpty() && Entetes[Indice(t)][k][0] == nullptr) {
        FaireEntete(t, static_cast<int>(k) + 1, 0);
        Entetes[Indice(t)][k][0]->setVisible(true);
      }
      for (int l = 0; l < 2; ++l)
        if (QLabel* label = Entetes[Indice(t)][k][Indice(l)]) label->setText(textes[Indice(l)]);
    }
  }
  BoutonImprimer->setText(Qt8(Msg("Synthese_BoutonImprimerCaption")));
  BoutonOK->setText(Qt8(Msg("Synthese_BoutonOKCaption")));
  for (QPushButton* bouton : {BoutonImprimer, BoutonOK})
    bouton->resize(LargeurPourLegende(bouton), bouton->height());
  MenuFichier->setTitle(Qt8(Msg("Synthese_Fichier")));
  MenuRetour->setText(Qt8(Msg("Synthese_RetourMenuPrincipal")));
  MenuImpression->setTitle(Qt8(Msg("Synthese_Impression")));
  MenuImprimer->setText(Qt8(Msg("Synthese_MenuImprimer")));
  MenuImprimerTousLesRapports->setText(Qt8(Msg("Synthese_ImprimerTousLesRapports")));
  MenuConfigurerImpression->setText(Qt8(Msg("Synthese_ConfigurerImpression")));
  ImprimerCopieEcran->setText(Qt8(Msg("Synthese_ImprimerCopieEcran")));
  for (QWidget* c : cellules)
    if (auto* label = qobject_cast<QLabel*>(c)) label->setText(Qt8(Msg("Synthese_Moyenne")));
}

void TFSynthese::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFSynthese::FormShow() {
  DefinirTextes();
  TN_FICHIER::Portrait(imprimante);
  Page->setCurrentIndex(0);
  FairePageCourante();
}

void TFSynthese::ImprimerCopieEcranClick() {
  ImprimerCopieEcran->setChecked(!ImprimerCopieEcran->isChecked());
}

void TFSynthese::BoutonImprimerClick() {
  if (!ImprimerCopieEcran->isChecked()) {
    ImprimerSynthese();
    return;
  }
  const int active = Page->currentIndex();
  ImprimerCopiesEcran(
      NB_PAGES_SYNTHESE,
      [this](int page) {
        Page->setCurrentIndex(page);
        const QImage image = grab().toImage();
        DefinirImageProgramme(TN_FICHIER::IMAGE_COPIE_ECRAN, image);
        return CopieEcran{TN_FICHIER::IMAGE_COPIE_ECRAN, image.width(), image.height()};
      },
      imprimante);
  DefinirImageProgramme(TN_FICHIER::IMAGE_COPIE_ECRAN, QImage());
  Page->setCurrentIndex(active);
}

void TFSynthese::ImprimerSynthese() {
  tn::ImprimerSynthese(Monnaies(), imprimante);
}

void TFSynthese::MenuImprimerTousLesRapportsClick() {
  Rapport rapport;
  ImprimerToutesEntreprises(rapport, false, imprimante);
}

void TFSynthese::MenuConfigurerImpressionClick() {
  Printer().ParametrerImpression(this);
}

void AfficherSynthese(QWidget* parent) {
  TFSynthese fenetre(parent);
  CentrerSurEcran(&fenetre);
  fenetre.exec();
}

void ImprimerSyntheseSansFenetre() {
  // The printout draws from the game and the currencies alone: the window, with its hundreds of
  // cells, would only be built for nothing before the print system or the file's name is asked.
  TN_FICHIER::Portrait(Printer());
  tn::ImprimerSynthese(Monnaies(), Printer());
}

}  // namespace tn

#include "orders/ui/ImpressionOrdre.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "files/LectureNombre.h"
#include "model/GameData.h"
#include "orders/BoitesNombreOrdres.h"
#include "orders/FinDeSaisie.h"
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"
#include "orders/ui/Ordre.h"
#include "orders/ui/PrintPreviewOrdre.h"
#include "platform/BoiteANombreLue.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "services/ui/BoiteNombre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_IMPRESSION = 694;
constexpr int HAUTEUR_IMPRESSION = 477;
// The picture of the sheet, right of the 247-pixel panel of choices.
constexpr int IMAGE_X = 245;
constexpr int IMAGE_Y = 0;
constexpr int IMAGE_COTE = 444;

// Where each zone's box sits over the picture (dialog pixels), in the order of ZoneImpression,
// and where its caption goes.
struct PlaceZone {
  const char* nom;
  int x, y;
  const char* libelles[2];
  int lx, ly;  // the first caption's place; a second one goes under it
};
// clang-format off
constexpr std::array<PlaceZone, NB_ZONES_IMPRESSION> PLACES = {{
    {"imprimeAnneeCourante",       533, 19,  {"LabelAnneeCourante", nullptr},           551, 19},
    {"imprimeNom",                 302, 18,  {"LabelNomEntreprise", nullptr},           268, 36},
    {"imprimeNumero",              425, 30,  {"LabelNumeroDeLEntreprise", nullptr},     380, 48},
    {"imprimeRappel",              266, 239, {"LabelDonneesRap", "LabelDeRappel"},      284, 232},
    {"imprimeSaisie",              459, 87,  {"LabelDonnees", "LabelSaisies"},          477, 80},
    {"imprimeParcMachine",         378, 290, {"LabelParcDesMachines", nullptr},         396, 290},
    {"imprimePrevisionsChiffrees", 582, 403, {"LabelZonePrevisions", nullptr},          556, 380},
    {"imprimeNEN",                 441, 30,  {"LabelNbTotalEntreprise", nullptr},       430, 62},
}};
// clang-format on

// A picture of the order sheet, drawn once: the firm line, the production table, the reminders,
// the machine park and the forecasts, each where its box sits. Coordinates are the dialog's.
QPixmap ImageFeuille(const EchelleDessin& e) {
  QPixmap image(e(IMAGE_COTE), e(IMAGE_COTE));
  image.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&image);
  // Drawn in the design's pixels, grown with the dialog when its font is larger.
  p.scale(static_cast<double>(e(IMAGE_COTE)) / IMAGE_COTE, static_cast<double>(e(IMAGE_COTE)) / IMAGE_COTE);
  p.translate(-IMAGE_X, -IMAGE_Y);
  const QColor trait(0x90, 0x90, 0x90);
  const QColor texte(0xB8, 0xB8, 0xB8);
  // The page.
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
  p.setBrush(Qt::white);
  p.drawRect(254, 6, 426, 432);
  // Lines of text: grey bars.
  const auto lignes = [&](int x, int y, int largeur, int nombre, int pas = 8) {
    p.setPen(Qt::NoPen);
    p.setBrush(texte);
    for (int k = 0; k < nombre; ++k) p.drawRect(x, y + k * pas, largeur - (k % 3) * largeur / 5, 3);
  };
  const auto tableau = [&](int x, int y, int l, int h, int colonnes, int rangees) {
    p.setPen(QPen(trait, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, l, h);
    for (int c = 1; c < colonnes; ++c) p.drawLine(x + c * l / colonnes, y, x + c * l / colonnes, y + h);
    for (int r = 1; r < rangees; ++r) p.drawLine(x, y + r * h / rangees, x + l, y + r * h / rangees);
  };
  // The title and the firm line.
  p.setBrush(QColor(0xD8, 0xD8, 0xD8));
  p.setPen(Qt::NoPen);
  p.drawRect(262, 10, 410, 6);
  lignes(262, 24, 36, 1);
  lignes(322, 24, 96, 1);
  lignes(462, 36, 60, 1);
  lignes(554, 24, 110, 1);
  // The production and commercialisation table, with its column of entered orders.
  lignes(262, 80, 180, 1);
  tableau(262, 116, 410, 104, 5, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xEE, 0xEE, 0xEE));
  p.drawRect(263, 117, 81, 103);
  lignes(266, 120, 70, 12);
  // The reminders column beside workforce and machines, the machine park below.
  tableau(262, 266, 100, 60, 2, 4);
  lignes(266, 270, 40, 7);
  lignes(372, 232, 290, 5, 9);
  tableau(372, 308, 300, 50, 6, 4);
  // Research and financing on the left, the figured forecasts on the right.
  lignes(262, 340, 100, 6);
  tableau(262, 372, 280, 60, 3, 4);
  tableau(552, 396, 120, 36, 2, 3);
  return image;
}

QLabel* LibelleZone(QWidget* parent, const char* nom, int x, int y) {
  auto* l = Placer<QLabel>(parent, nom, x, y);
  QFont police = l->font();
  police.setItalic(true);
  l->setFont(police);
  l->setAutoFillBackground(true);
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  // The design's very light background behind the captions (colour value 16513770).
  palette.setColor(QPalette::Window, QColor(0xEA, 0xFA, 0xFB));
  l->setPalette(palette);
  l->setContentsMargins(2, 0, 2, 0);
  return l;
}

QLineEdit* Edit(QWidget* parent, const char* nom, int x, int y, int largeur, int hauteur, bool lectureSeule) {
  QLineEdit* e = lectureSeule ? Placer<QLineEdit>(parent, nom, x, y, largeur, hauteur)
                              : Placer<TBoiteNombre>(parent, nom, x, y, largeur, hauteur);
  e->setReadOnly(lectureSeule);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// Digits only, up to the engine's bound.
void Chiffres(QLineEdit* edit) {
  static_cast<TBoiteNombre*>(edit)->Decrire(
      BoiteNombreOrdres("TFImpressionOrdre", edit->objectName().toStdString()));
}

FlechesHautBas* Fleches(QWidget* parent, const char* nom, const QLineEdit* edit, int largeur) {
  auto* f = new FlechesHautBas(parent);
  f->setObjectName(QString::fromLatin1(nom));
  f->setGeometry(edit->geometry().right() + 1, edit->y(), largeur, edit->height());
  return f;
}

}  // namespace TN_FICHIER
}  // namespace

TFImpressionOrdre::TFImpressionOrdre(QWidget* proprietaire, int entrepriseDebut, int entrepriseFin,
                                     int entrepriseApercu_, const GestionnaireMonnaie& monnaie_)
    : QDialog(proprietaire),
      choix(entrepriseDebut, entrepriseFin),
      entrepriseApercu(entrepriseApercu_),
      monnaie(monnaie_) {
  setObjectName(QStringLiteral("FImpressionOrdre"));
  PoliceDialogue(this);
  FondBlanc(this);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  const EchelleDessin e(this);
  setFixedSize(e(TN_FICHIER::LARGEUR_IMPRESSION), e(TN_FICHIER::HAUTEUR_IMPRESSION));
  Construire();
  DefinirTextes();
  Rafraichir();
}

void TFImpressionOrdre::Construire() {
  // The design's places, grown with a larger font so that no caption is cut.
  const EchelleDessin e(this);
  GroupBox = Placer<QGroupBox>(this, "GroupBox", e(8), e(6), e(233), e(196));
  BoutonVierge = Placer<QRadioButton>(GroupBox, "BoutonVierge", e(10), e(22), e(218), e(17));
  BoutonAvecOrdre = Placer<QRadioButton>(GroupBox, "BoutonAvecOrdre", e(10), e(50), e(218), e(17));
  BoutonViergeAvecAnnee =
      Placer<QRadioButton>(GroupBox, "BoutonViergeAvecAnnee", e(10), e(78), e(218), e(17));
  BoutonViergeAnneeRappels =
      Placer<QRadioButton>(GroupBox, "BoutonViergeAnneeRappels", e(10), e(106), e(218), e(17));
  LabelB42 = Placer<QLabel>(GroupBox, "LabelB42", e(29), e(123), e(196), e(15));
  BoutonPersonnalise = Placer<QRadioButton>(GroupBox, "BoutonPersonnalise", e(10), e(150), e(218), e(17));
  LabelB52 = Placer<QLabel>(GroupBox, "LabelB52", e(29), e(167), e(196), e(15));
  groupeTypes = new QButtonGroup(this);
  for (QRadioButton* r :
       {BoutonVierge, BoutonAvecOrdre, BoutonViergeAvecAnnee, BoutonViergeAnneeRappels, BoutonPersonnalise})
    groupeTypes->addButton(r);

  GroupBox2 = Placer<QGroupBox>(this, "GroupBox2", e(8), e(208), e(233), e(48));
  RHorizontale = Placer<QRadioButton>(GroupBox2, "RHorizontale", e(10), e(22), e(105), e(17));
  RVerticale = Placer<QRadioButton>(GroupBox2, "RVerticale", e(120), e(22), e(105), e(17));
  groupeOrientation = new QButtonGroup(this);
  groupeOrientation->addButton(RHorizontale);
  groupeOrientation->addButton(RVerticale);
  for (QButtonGroup* groupe : {groupeTypes, groupeOrientation})
    for (QAbstractButton* bouton : groupe->buttons()) bouton->installEventFilter(this);

  LabelNbImpression = Placer<QLabel>(this, "LabelNbImpression", e(12), e(273), e(140), e(15));
  imprimeNombre = TN_FICHIER::Edit(this, "imprimeNombre", e(158), e(270), e(45), e(21), false);
  SelectionnerAuFocus(imprimeNombre);
  // Digits only, up to the engine's bound: a count past it would be read as one copy.
  TN_FICHIER::Chiffres(imprimeNombre);
  UpDown1 = TN_FICHIER::Fleches(this, "UpDown1", imprimeNombre, e(16));

  LabelEntreprise = Placer<QLabel>(this, "LabelEntreprise", e(12), e(304), e(225), e(15));
  LabelDe1 = Placer<QLabel>(this, "LabelDe1", e(24), e(327), e(30), e(15));
  imprimeEntrepriseDebut =
      TN_FICHIER::Edit(this, "imprimeEntrepriseDebut", e(56), e(324), e(45), e(21), false);
  UpDownEntrepriseDebut = TN_FICHIER::Fleches(this, "UpDownEntrepriseDebut", imprimeEntrepriseDebut, e(16));
  LabelA1 = Placer<QLabel>(this, "LabelA1", e(128), e(327), e(28), e(15));
  imprimeEntrepriseFin = TN_FICHIER::Edit(this, "imprimeEntrepriseFin", e(158), e(324), e(45), e(21), false);
  UpDownEntrepriseFin = TN_FICHIER::Fleches(this, "UpDownEntrepriseFin", imprimeEntrepriseFin, e(16));

  LabelAnnee = Placer<QLabel>(this, "LabelAnnee", e(12), e(358), e(225), e(15));
  LabelDe2 = Placer<QLabel>(this, "LabelDe2", e(24), e(381), e(30), e(15));
  imprimeAnneeDebut = TN_FICHIER::Edit(this, "imprimeAnneeDebut", e(56), e(378), e(45), e(21), false);
  UpDownAnneeDebut = TN_FICHIER::Fleches(this, "UpDownAnneeDebut", imprimeAnneeDebut, e(16));
  LabelA2 = Placer<QLabel>(this, "LabelA2", e(128), e(381), e(28), e(15));
  imprimeAnneeFin = TN_FICHIER::Edit(this, "imprimeAnneeFin", e(158), e(378), e(45), e(21), false);
  UpDownAnneeFin = TN_FICHIER::Fleches(this, "UpDownAnneeFin", imprimeAnneeFin, e(16));

  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(12), e(440), e(100), e(27));
  BoutonOK->setDefault(true);
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(124), e(440), e(100), e(27));

  ImageOrdre = Placer<QLabel>(this, "ImageOrdre", e(TN_FICHIER::IMAGE_X), e(TN_FICHIER::IMAGE_Y),
                              e(TN_FICHIER::IMAGE_COTE), e(TN_FICHIER::IMAGE_COTE));
  ImageOrdre->setPixmap(TN_FICHIER::ImageFeuille(e));
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) {
    const TN_FICHIER::PlaceZone& z = TN_FICHIER::PLACES[k];
    Zones[k] = Placer<QCheckBox>(this, z.nom, e(z.x), e(z.y), e(15), e(15));
  }
  // The zones' captions, each beside (or under) its box.
  int n = 0;
  for (const TN_FICHIER::PlaceZone& z : TN_FICHIER::PLACES)
    for (int l = 0; l < 2 && z.libelles[l] != nullptr; ++l)
      libellesZones[n++] = TN_FICHIER::LibelleZone(this, z.libelles[l], e(z.lx), e(z.ly + l * 15));
  for (QCheckBox* c : Zones) c->raise();

  BoutonPreview = Placer<QPushButton>(this, "BoutonPreview", e(566), e(444), e(120), e(30));
  BoutonPreview->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

  const std::pair<QRadioButton*, TypeImpressionOrdre> boutonsType[] = {
      {BoutonVierge, TypeImpressionOrdre::Vierge},
      {BoutonAvecOrdre, TypeImpressionOrdre::AvecOrdre},
      {BoutonViergeAvecAnnee, TypeImpressionOrdre::ViergeAvecAnnee},
      {BoutonViergeAnneeRappels, TypeImpressionOrdre::ViergeAnneeRappels},
      {BoutonPersonnalise, TypeImpressionOrdre::Personnalise}};
  for (auto [bouton, type] : boutonsType)
    connect(bouton, &QRadioButton::clicked, this, [this, type = type] {
      choix.ChoisirType(type);
      Rafraichir();
    });
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k)
    connect(Zones[k], &QCheckBox::clicked, this, [this, k](bool coche) {
      choix.CocherZone(static_cast<ZoneImpression>(k), coche);
      Rafraichir();
    });
  connect(RVerticale, &QRadioButton::toggled, this, [this](bool coche) {
    if (!rafraichissement) choix.vertical = coche;
  });
  connect(imprimeNombre, &QLineEdit::textEdited, this,
          [this](const QString& texte) { choix.SaisirNombre(texte.toStdString()); });
  connect(UpDown1, &FlechesHautBas::Pas, this, [this](int pas) {
    // The arrows count from 1 to 100; typing may go beyond.
    const int n = LireNombreFeuilles(choix.nombre);
    choix.SaisirNombre(std::to_string(std::clamp(n + pas, 1, std::max(100, n))));
    Rafraichir();
  });
  const std::pair<FlechesHautBas*, void (ImpressionOrdre::*)(int)> fleches[] = {
      {UpDownEntrepriseDebut, &ImpressionOrdre::PasEntrepriseDebut},
      {UpDownEntrepriseFin, &ImpressionOrdre::PasEntrepriseFin},
      {UpDownAnneeDebut, &ImpressionOrdre::PasAnneeDebut},
      {UpDownAnneeFin, &ImpressionOrdre::PasAnneeFin}};
  for (auto [f, pas] : fleches)
    connect(f, &FlechesHautBas::Pas, this, [this, pas = pas](int p) {
      (choix.*pas)(p);
      Rafraichir();
    });
  // The bounds are typed as well as stepped: digits only, Up and Down step as the arrows do.
  for (QLineEdit* borne :
       {imprimeEntrepriseDebut, imprimeEntrepriseFin, imprimeAnneeDebut, imprimeAnneeFin}) {
    SelectionnerAuFocus(borne);
    TN_FICHIER::Chiffres(borne);
    borne->installEventFilter(this);
    // Left for the print button, the bounds are read by its click, which then stays on a bound it
    // did not keep as typed.
    connect(borne, &QLineEdit::editingFinished, this, [this] {
      if (QApplication::focusWidget() != BoutonOK) AppliquerBornes();
    });
  }
  // A box with arrows beside it steps a number: a screen reader hears it as a spin box, within the
  // arrows' range (the copies count from 1 to 100 by the arrows, typing may go beyond).
  const std::pair<QLineEdit*, BornesBoiteANombre> lues[] = {
      {imprimeNombre, {1.0, 100.0, 1.0}},
      {imprimeEntrepriseDebut, {1.0, static_cast<double>(std::max(1, NombreEntreprises)), 1.0}},
      {imprimeEntrepriseFin, {1.0, static_cast<double>(std::max(1, NombreEntreprises)), 1.0}},
      {imprimeAnneeDebut,
       {static_cast<double>(choix.AnneeMin()), static_cast<double>(choix.AnneeMax()), 1.0}},
      {imprimeAnneeFin, {static_cast<double>(choix.AnneeMin()), static_cast<double>(choix.AnneeMax()), 1.0}}};
  for (const auto& [champ, bornes] : lues) {
    auto* boite = static_cast<TBoiteNombre*>(champ);
    LireCommeBoiteANombre(*boite, bornes, [boite] { return boite->Valeur(); });
  }
  connect(BoutonOK, &QPushButton::clicked, this, [this] {
    if (!AppliquerBornes()) accept();
  });
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BoutonPreview, &QPushButton::clicked, this, &TFImpressionOrdre::BoutonPreviewClick);
}

QRadioButton* TFImpressionOrdre::Type(TypeImpressionOrdre type) const {
  switch (type) {
    case TypeImpressionOrdre::Vierge:
      return BoutonVierge;
    case TypeImpressionOrdre::AvecOrdre:
      return BoutonAvecOrdre;
    case TypeImpressionOrdre::ViergeAvecAnnee:
      return BoutonViergeAvecAnnee;
    case TypeImpressionOrdre::ViergeAnneeRappels:
      return BoutonViergeAnneeRappels;
    case TypeImpressionOrdre::Personnalise:
      break;
  }
  return BoutonPersonnalise;
}

void TFImpressionOrdre::DefinirTextes() {
  const auto texte = [](const char* cle) { return Qt8(Msg(cle)); };
  setWindowTitle(texte("ImpressionOrdre_Titre"));
  GroupBox->setTitle(texte("ImpressionOrdre_ImpressionFeuilleOrdre"));
  BoutonVierge->setText(texte("ImpressionOrdre_TotalementVierge"));
  BoutonAvecOrdre->setText(texte("ImpressionOrdre_AvecOrdresDéjàSaisis"));
  BoutonViergeAvecAnnee->setText(texte("ImpressionOrdre_ViergeAvecAnneeUniquement"));
  BoutonViergeAnneeRappels->setText(texte("ImpressionOrdre_ViergeAvecAnnéeRappelsNomNumeroEntreprise1"));
  LabelB42->setText(texte("ImpressionOrdre_ViergeAvecAnnéeRappelsNomNumeroEntreprise2"));
  BoutonPersonnalise->setText(texte("ImpressionOrdre_Personalisee1"));
  LabelB52->setText(texte("ImpressionOrdre_Personalisee2"));
  GroupBox2->setTitle(texte("ImpressionOrdre_Orientation"));
  RHorizontale->setText(texte("ImpressionOrdre_Horizontale"));
  RVerticale->setText(texte("ImpressionOrdre_Verticale"));
  LabelNbImpression->setText(texte("ImpressionOrdre_NbreImpression"));
  LabelEntreprise->setText(texte("ImpressionOrdre_Entreprise"));
  LabelAnnee->setText(texte("ImpressionOrdre_Annee"));
  LabelDe1->setText(texte("ImpressionOrdre_de1"));
  LabelA1->setText(texte("ImpressionOrdre_à1"));
  LabelDe2->setText(texte("ImpressionOrdre_de2"));
  LabelA2->setText(texte("ImpressionOrdre_à2"));
  BoutonOK->setText(texte("ImpressionOrdre_OK"));
  BoutonAnnuler->setText(texte("ImpressionOrdre_Annuler"));
  BoutonPreview->setText(texte("ImpressionOrdre_BoutonPrevisualisation"));
  const char* cles[] = {"ImpressionOrdre_AnneeCourante",
                        "ImpressionOrdre_NomDeEntreprise",
                        "ImpressionOrdre_NuméroDeEntreprise",
                        "ImpressionOrdre_DonnéesDeRappel1",
                        "ImpressionOrdre_DonnéesDeRappel2",
                        "ImpressionOrdre_DonnéesSaisies1",
                        "ImpressionOrdre_DonnéesSaisies2",
                        "ImpressionOrdre_ParcDesMachines",
                        "ImpressionOrdre_ZoneDesPrévisionsChiffrées",
                        "ImpressionOrdre_NbTotalEntreprise"};
  for (int k = 0; k < 10; ++k) {
    libellesZones[k]->setText(texte(cles[k]));
    libellesZones[k]->adjustSize();
  }
  // The boxes over the picture, and the numbers, are named by the captions beside them.
  for (const TN_FICHIER::PlaceZone& place : TN_FICHIER::PLACES) {
    QStringList libelles;
    for (const char* nom : place.libelles)
      if (nom != nullptr)
        if (const auto* l = findChild<QLabel*>(QLatin1String(nom))) libelles << l->text();
    if (auto* zone = findChild<QWidget*>(QLatin1String(place.nom)))
      zone->setAccessibleName(libelles.join(QLatin1Char(' ')).simplified());
  }
  const auto nommer = [](QWidget* champ, std::initializer_list<const QLabel*> libelles) {
    QStringList textes;
    for (const QLabel* l : libelles) textes << l->text();
    champ->setAccessibleName(textes.join(QLatin1Char(' ')).simplified());
  };
  nommer(imprimeNombre, {LabelNbImpression});
  nommer(imprimeEntrepriseDebut, {LabelEntreprise, LabelDe1});
  nommer(imprimeEntrepriseFin, {LabelEntreprise, LabelA1});
  nommer(imprimeAnneeDebut, {LabelAnnee, LabelDe2});
  nommer(imprimeAnneeFin, {LabelAnnee, LabelA2});
}

void TFImpressionOrdre::Rafraichir() {
  rafraichissement = true;
  Type(choix.type)->setChecked(true);
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k)
    Zones[k]->setChecked(ZoneDe(choix.zones, static_cast<ZoneImpression>(k)));
  (choix.vertical ? RVerticale : RHorizontale)->setChecked(true);
  if (imprimeNombre->text().toStdString() != choix.nombre) imprimeNombre->setText(Qt8(choix.nombre));
  imprimeEntrepriseDebut->setText(QString::number(choix.entrepriseDebut));
  imprimeEntrepriseFin->setText(QString::number(choix.entrepriseFin));
  imprimeAnneeDebut->setText(QString::number(choix.anneeDebut));
  imprimeAnneeFin->setText(QString::number(choix.anneeFin));
  rafraichissement = false;
}

bool TFImpressionOrdre::AppliquerBornes() {
  if (rafraichissement) return false;
  struct Borne {
    QLineEdit* edit;
    void (ImpressionOrdre::*saisir)(int);
    int ImpressionOrdre::*valeur;
    int minimum, maximum;
  };
  const Borne bornes[] = {{imprimeEntrepriseDebut, &ImpressionOrdre::SaisirEntrepriseDebut,
                           &ImpressionOrdre::entrepriseDebut, 1, std::max(1, NombreEntreprises)},
                          {imprimeEntrepriseFin, &ImpressionOrdre::SaisirEntrepriseFin,
                           &ImpressionOrdre::entrepriseFin, 1, std::max(1, NombreEntreprises)},
                          {imprimeAnneeDebut, &ImpressionOrdre::SaisirAnneeDebut,
                           &ImpressionOrdre::anneeDebut, choix.AnneeMin(), choix.AnneeMax()},
                          {imprimeAnneeFin, &ImpressionOrdre::SaisirAnneeFin, &ImpressionOrdre::anneeFin,
                           choix.AnneeMin(), choix.AnneeMax()}};
  // The bounds the user typed into are read after the others: the other end of a range follows the
  // bound typed, never the reverse (a first firm typed past the last one moves the last one).
  struct Tapee {
    const Borne* borne;
    QString texte;
    std::optional<int> valeur;
  };
  std::vector<Tapee> tapees;
  for (const bool tapee : {false, true})
    for (const Borne& b : bornes) {
      if (b.edit->isModified() != tapee) continue;
      // A bound is a count, read as every count typed in a box is.
      const NombreLu nombre = LireNombreTexte(b.edit->text().toStdString(), GenreNombre::Compte,
                                              RouteNombre::Saisie, LargeurNombre::Entier);
      const bool lu = nombre.Lu();
      const int valeur = lu ? static_cast<int>(nombre.valeur) : 0;
      if (lu) (choix.*b.saisir)(valeur);
      if (tapee) tapees.push_back({&b, b.edit->text(), lu ? std::optional<int>(valeur) : std::nullopt});
    }
  Rafraichir();
  // A bound typed that the range did not keep as typed is said, with the bell, as a refused key is.
  bool dit = false;
  for (const Tapee& t : tapees) {
    const Borne& b = *t.borne;
    const int garde = choix.*b.valeur;
    if (t.valeur == garde) continue;
    dit = true;
    Bip();
    const std::string avis = t.texte.trimmed().isEmpty()
                                 ? Composer(Msg("ImpressionOrdre_BorneVide"), {b.minimum, b.maximum, garde})
                                 : Composer(Msg("ImpressionOrdre_BorneRamenee"),
                                            {b.minimum, b.maximum, t.texte.toStdString(), garde});
    QToolTip::showText(b.edit->mapToGlobal(QPoint(0, b.edit->height())), Qt8(avis), b.edit);
  }
  return dit;
}

void TFImpressionOrdre::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // The keyboard starts on the type ticked, as in any group of choices: Enter prints what is seen.
  if (!evenement->spontaneous()) Type(choix.type)->setFocus(Qt::TabFocusReason);
}

bool TFImpressionOrdre::FlecheDansGroupe(QObject* objet, int touche) {
  const bool arriere = touche == Qt::Key_Up || touche == Qt::Key_Left;
  if (!arriere && touche != Qt::Key_Down && touche != Qt::Key_Right) return false;
  for (QButtonGroup* groupe : {groupeTypes, groupeOrientation}) {
    const QList<QAbstractButton*> boutons = groupe->buttons();
    const auto ici = std::find(boutons.begin(), boutons.end(), objet);
    if (ici == boutons.end()) continue;
    // An arrow ticks the choice it reaches, as a group of choices does; past the end it stays.
    for (qsizetype i = (ici - boutons.begin()) + (arriere ? -1 : 1); i >= 0 && i < boutons.size();
         i += arriere ? -1 : 1) {
      QAbstractButton* bouton = boutons[i];
      if (!bouton->isVisible() || !bouton->isEnabled()) continue;
      bouton->setFocus(arriere ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      if (!bouton->isChecked()) bouton->click();
      break;
    }
    return true;
  }
  return false;
}

bool TFImpressionOrdre::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, evenement);
  const int touche = static_cast<QKeyEvent*>(evenement)->key();
  if (FlecheDansGroupe(objet, touche)) return true;
  // Enter prints, unless a bound typed is not kept as typed: the dialog then stays on it.
  if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && AppliquerBornes()) return true;
  if (touche != Qt::Key_Up && touche != Qt::Key_Down) return QDialog::eventFilter(objet, evenement);
  const std::pair<QObject*, void (ImpressionOrdre::*)(int)> pas[] = {
      {imprimeEntrepriseDebut, &ImpressionOrdre::PasEntrepriseDebut},
      {imprimeEntrepriseFin, &ImpressionOrdre::PasEntrepriseFin},
      {imprimeAnneeDebut, &ImpressionOrdre::PasAnneeDebut},
      {imprimeAnneeFin, &ImpressionOrdre::PasAnneeFin}};
  for (auto [edit, avancer] : pas)
    if (edit == objet) {
      AppliquerBornes();
      (choix.*avancer)(touche == Qt::Key_Up ? 1 : -1);
      Rafraichir();
      static_cast<QLineEdit*>(objet)->selectAll();
      return true;
    }
  return QDialog::eventFilter(objet, evenement);
}

void TFImpressionOrdre::FormShow() {
  DefinirTextes();
  Rafraichir();
}

ReglagesImpressionOrdre TFImpressionOrdre::ReglagesChoisis() const {
  ReglagesImpressionOrdre r;
  choix.Copier(r);
  return r;
}

void TFImpressionOrdre::BoutonPreviewClick() {
  TFPrintPreviewOrdre apercu(this, ReglagesChoisis(), entrepriseApercu, monnaie);
  apercu.exec();
}

// ---------------------------------------------------------------------------------------------

bool AfficherImpressionOrdre(QWidget* parent, ReglagesImpressionOrdre& reglages, int entrepriseApercu,
                             const GestionnaireMonnaie& monnaie) {
  TFImpressionOrdre dialogue(parent, reglages.entrepriseDebutDefaut, reglages.entrepriseFinDefaut,
                             entrepriseApercu, monnaie);
  if (dialogue.exec() != QDialog::Accepted) return false;
  dialogue.Choix().Copier(reglages);
  return true;
}

namespace {
namespace TN_FICHIER {

// The printouts read the tables: what was typed on the sheet shown and on the sub-contracting tab
// goes there first, through the checks a move to another firm makes. A refused sheet stays on
// screen for correction, unprinted. The options cancelled, or no document gone out, the print was
// not carried out: what it stored goes back, and the typing stays on screen to be stored.
void ImprimerSaisie(TFFOrdre& ordre, const std::function<bool()>& imprimer) {
  EnregistrerPourCommande(ordre.Feuille(), ordre.SousTraitance(), [&] {
    // A check may have corrected a field: the options and their preview come over the sheet as stored.
    ordre.Rafraichir();
    return imprimer();
  });
  ordre.Rafraichir();
}

}  // namespace TN_FICHIER
}  // namespace

void Imprimer1Click(TFFOrdre& ordre) {
  TN_FICHIER::ImprimerSaisie(ordre, [&ordre] {
    ReglagesImpressionOrdre& r = ordre.reglagesImpression;
    r.entrepriseDebutDefaut = r.entrepriseFinDefaut = ordre.Feuille().entrepriseCourante + 1;
    const int apercu = ordre.Feuille().entrepriseCourante;
    return ImprimerOrdres(
        r,
        [&](ReglagesImpressionOrdre& reglages) {
          return AfficherImpressionOrdre(&ordre, reglages, apercu, ordre.Monnaie());
        },
        ordre.Imprimante(), ordre.Monnaie());
  });
}

void ImprimerTouslesOrdres1Click(TFFOrdre& ordre) {
  TN_FICHIER::ImprimerSaisie(ordre, [&ordre] {
    ReglagesImpressionOrdre r = ordre.reglagesImpression;
    r.entrepriseDebutDefaut = 1;
    r.entrepriseFinDefaut = NombreEntreprises;
    ReglerImpressionDirecte(r);
    r.imprimeVertical = ordre.reglagesImpression.imprimeVertical;
    return ImprimerOrdres(
        r, [](ReglagesImpressionOrdre&) { return true; }, ordre.Imprimante(), ordre.Monnaie());
  });
}

void MenuImprimerLesOrdres(QWidget* fenetre) {
  ImprimerLesOrdresDeLaPartie(
      [fenetre](ReglagesImpressionOrdre& reglages) {
        return AfficherImpressionOrdre(fenetre, reglages, 0, Monnaies());
      },
      Printer(), Monnaies());
}

void MenuImpressionFeuillesOrdresVierges(QWidget* fenetre) {
  ImprimerFeuillesOrdresVierges(
      [fenetre](const std::string& preset) {
        return AfficherChoixNombreFeuilleOrdre(fenetre, preset, false);
      },
      Printer(), Monnaies());
}

void MenuImprimerSousTraitance(QWidget* fenetre) {
  ImprimerSousTraitanceVierges(
      [fenetre](const std::string& preset) { return AfficherChoixNombreFeuilleOrdre(fenetre, preset, true); },
      Printer());
}

}  // namespace tn

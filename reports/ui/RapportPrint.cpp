#include "reports/ui/RapportPrint.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>

#include "model/GameData.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "platform/NomCoupe.h"
#include "services/Messages.h"
#include "services/ui/ChampTexte.h"

namespace tn {

namespace {
namespace TN_FICHIER {
constexpr int PANEL_HAUT = 144;
constexpr int CADRE_HAUT = 40;
// The design's widths: the window, its two groups, the firms' panel; and its buttons' lefts.
constexpr int LARGEUR_FENETRE = 415;
constexpr int LARGEUR_GROUPE = 393;
constexpr int LARGEUR_PANEL = 337;
constexpr int GAUCHE_OK = 245;
constexpr int GAUCHE_ANNULER = 326;
constexpr int GAUCHE_SIMPLIFIE = 192;
}  // namespace TN_FICHIER
}  // namespace

DispositionRapportPrint DisposerRapportPrint(int n, int ligne, int texte) {
  // A row of a box taller than the design's (a large font) moves every row under it down by as
  // much, and the window grows with them: no box's caption runs over the next one's.
  const int g = std::max(0, ligne - HAUTEUR_LIGNE_RAPPORT_PRINT);
  if (texte <= 0) texte = ligne > HAUTEUR_LIGNE_RAPPORT_PRINT ? ligne - 2 : HAUTEUR_TEXTE_RAPPORT_PRINT;
  const int t = std::max(0, texte - HAUTEUR_TEXTE_RAPPORT_PRINT);
  DispositionRapportPrint d{};
  // The report type's buttons stand under its title as it grew, the group grows with them, and
  // the firms' group moves down by as much; inside it, its rows take back what is left of the 9
  // pixels the design keeps between its own title and its first row.
  d.typeBoutons = 20 + t;
  d.typeHauteur = 40 + t + g;
  d.cadreHaut = TN_FICHIER::CADRE_HAUT + t + g;
  d.cadreRemonte = std::min(t + g, std::max(0, 9 - t));
  d.panelHauteur = (25 + g) * n + 10;
  const int bas = TN_FICHIER::PANEL_HAUT + t + g - d.cadreRemonte + d.panelHauteur;
  d.cadreHauteur = bas + 10 - d.cadreHaut;
  // The order boxes stood 15 pixels apart, two less than their rows: their captions touch once
  // the font outgrows the design, so each then takes its row's whole height.
  const int e = g > 0 ? 2 : 0;
  const int H = bas + 220 + 6 * g + 2 * e;
  // The design leaves 35 pixels under the buttons: a larger font takes a little of them back.
  d.fenetreHauteur = H - std::min(g, 10);
  for (int i = 0; i < n; ++i) d.cases.push_back(10 + (25 + g) * i);
  d.imprimerOrdre = bas + 20;
  d.parcMachines = bas + 35 + g + e;
  d.previsionsChiffrees = bas + 50 + 2 * g + 2 * e;
  // The design's rows, 15 pixels apart, hold their captions' 12-pixel lines: a box as high as a
  // row of another box would run 2 pixels into the next one.
  d.hauteurOrdres = std::min(ligne, d.parcMachines - d.imprimerOrdre);
  d.exporterDistinct = H - 140 - 3 * g;
  d.exporterParametres = H - 120 - 2 * g;
  d.labelSeparation = H - 100;
  d.editSeparation = H - 102;
  d.boutons = H - 60;
  return d;
}

TFRapportPrint::TFRapportPrint(QWidget* owner, bool exportOffert) : QDialog(owner) {
  setObjectName(QStringLiteral("FRapportPrint"));
  PoliceDialogue(this);
  const int n = std::clamp(NombreEntreprises, 0, 10);
  // A box's row is as high as its caption's line, never lower than the design's.
  const int ligne = std::max(HAUTEUR_LIGNE_RAPPORT_PRINT, fontMetrics().height() + 2);
  const DispositionRapportPrint d = DisposerRapportPrint(n, ligne, fontMetrics().height());

  GBTypeRapport = Placer<QGroupBox>(this, "GBTypeRapport", 8, 0, TN_FICHIER::LARGEUR_GROUPE, d.typeHauteur);
  RBTypeStandard = Placer<QRadioButton>(GBTypeRapport, "RBTypeStandard", 34, d.typeBoutons, 113, ligne);
  RBTypeStandard->setChecked(true);
  RBTypeSimplifie = Placer<QRadioButton>(GBTypeRapport, "RBTypeSimplifie", TN_FICHIER::GAUCHE_SIMPLIFIE,
                                         d.typeBoutons - 1, 113, ligne);

  // The choices of firms stand in their group, which a reader says with each of them.
  RGImpressionDe =
      Placer<QGroupBox>(this, "RGImpressionDe", 8, d.cadreHaut, TN_FICHIER::LARGEUR_GROUPE, d.cadreHauteur);
  const int haut = TN_FICHIER::CADRE_HAUT + d.cadreRemonte;
  RadioBoutonToutesLesEntreprises =
      Placer<QRadioButton>(RGImpressionDe, "RadioBoutonToutesLesEntreprises", 29, 67 - haut, 241, ligne);
  RadioBoutonToutesLesEntreprises->setChecked(true);
  RadioBoutonEntrepriseCourante =
      Placer<QRadioButton>(RGImpressionDe, "RadioBoutonEntrepriseCourante", 29, 91 - haut, 233, ligne);
  RadioBoutonCertainesEntreprises =
      Placer<QRadioButton>(RGImpressionDe, "RadioBoutonCertainesEntreprises", 29, 115 - haut, 145, ligne);
  auto* groupe = new QButtonGroup(this);
  for (QRadioButton* r :
       {RadioBoutonToutesLesEntreprises, RadioBoutonEntrepriseCourante, RadioBoutonCertainesEntreprises})
    groupe->addButton(r);
  PanelEntreprise = Placer<QWidget>(RGImpressionDe, "PanelEntreprise", 48, TN_FICHIER::PANEL_HAUT - haut,
                                    TN_FICHIER::LARGEUR_PANEL, d.panelHauteur);
  for (int i = 0; i < n; ++i) {
    CBEntreprise[i] = Placer<QCheckBox>(PanelEntreprise, "", 20, d.cases[i], 300, ligne);
    CBEntreprise[i]->setObjectName(QStringLiteral("CBEntreprise%1").arg(i + 1));
    CBEntreprise[i]->setChecked(true);
  }
  PanelEntreprise->setEnabled(false);

  CBImprimerOrdre = Placer<QCheckBox>(this, "CBImprimerOrdre", 37, d.imprimerOrdre, 370, d.hauteurOrdres);
  CBParcMachines = Placer<QCheckBox>(this, "CBParcMachines", 76, d.parcMachines, 113, d.hauteurOrdres);
  CBPrevisionsChiffrees =
      Placer<QCheckBox>(this, "CBPrevisionsChiffrees", 76, d.previsionsChiffrees, 113, d.hauteurOrdres);
  CBParcMachines->setChecked(true);
  CBPrevisionsChiffrees->setChecked(true);
  const bool anneeSuivante = AnneeCourante < NombreAnnees;
  for (QCheckBox* c : {CBImprimerOrdre, CBParcMachines, CBPrevisionsChiffrees}) c->setVisible(anneeSuivante);

  CBExporterDistinct = Placer<QCheckBox>(this, "CBExporterDistinct", 37, d.exporterDistinct, 273, ligne);
  CBExporterParametres =
      Placer<QCheckBox>(this, "CBExporterParametres", 37, d.exporterParametres, 273, ligne);
  LabelCaractereSeparation = Placer<QLabel>(this, "LabelCaractereSeparation", 40, d.labelSeparation, 119,
                                            std::max(13, fontMetrics().height()));
  EditCaractereSeparation = Placer<QLineEdit>(this, "EditCaractereSeparation", 167, d.editSeparation,
                                              std::max(18, fontMetrics().averageCharWidth() + 10),
                                              std::max(21, fontMetrics().height() + 6));
  EditCaractereSeparation->setMaxLength(1);
  // The label names the box for a screen reader.
  LabelCaractereSeparation->setBuddy(EditCaractereSeparation);
  // The separator goes into the exported file as a text of the game: what is typed or pasted is
  // filtered, then cut to one character, and both said. A double quote as separator would make
  // every exported row unreadable.
  ChampTexteJeu(EditCaractereSeparation, QStringLiteral("\""));
  EditCaractereSeparation->setText(QStringLiteral(","));

  BoutonConfigurer = Placer<QPushButton>(this, "BoutonConfigurer", 8, d.boutons, 89, 25);
  BoutonExporter = Placer<QPushButton>(this, "BoutonExporter", 100, d.boutons, 94, 25);
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", TN_FICHIER::GAUCHE_OK, d.boutons, 75, 25);
  BoutonOK->setDefault(true);
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", TN_FICHIER::GAUCHE_ANNULER, d.boutons, 75, 25);
  // The export comes with the edition that exports, once the report window runs it.
  const bool export_ = EditionCode == 3 && exportOffert;
  for (QWidget* w : std::initializer_list<QWidget*>{BoutonExporter, CBExporterDistinct, CBExporterParametres,
                                                    LabelCaractereSeparation, EditCaractereSeparation})
    w->setVisible(export_);

  setFixedSize(TN_FICHIER::LARGEUR_FENETRE, d.fenetreHauteur);
  ColorerCasesEntreprises(false);

  connect(RadioBoutonCertainesEntreprises, &QRadioButton::toggled, this, [this](bool coche) {
    PanelEntreprise->setEnabled(coche);
    ColorerCasesEntreprises(coche);
  });
  connect(BoutonConfigurer, &QPushButton::clicked, this, [this] { Printer().ParametrerImpression(this); });
  connect(BoutonExporter, &QPushButton::clicked, this, [this] {
    ExportDemande = true;
    done(1);
  });
  connect(BoutonOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { done(2); });
  FormShow();
}

void TFRapportPrint::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

void TFRapportPrint::FormShow() {
  setWindowTitle(Qt8(Msg("RapportPrint_Titre")));
  GBTypeRapport->setTitle(Qt8(Msg("RapportPrint_TypeRapport")));
  RBTypeStandard->setText(Qt8(Msg("RapportPrint_RapportStandard")));
  RBTypeSimplifie->setText(Qt8(Msg("RapportPrint_RapportSimplifie")));
  CBExporterDistinct->setText(Qt8(Msg("RapportPrint_ExporterDistinct")));
  CBExporterParametres->setText(Qt8(Msg("RapportPrint_ExporterParametres")));
  LabelCaractereSeparation->setText(Qt8(Msg("RapportPrint_CaractereSeparation")));
  RGImpressionDe->setTitle(Qt8(Msg("RapportPrint_ImpressionDe")));
  RadioBoutonToutesLesEntreprises->setText(Qt8(Msg("RapportPrint_ToutesLesEntreprises")));
  RadioBoutonCertainesEntreprises->setText(Qt8(Msg("RapportPrint_CertainesEntreprises")));
  BoutonConfigurer->setText(Qt8(Msg("RapportPrint_BoutonConfigurer")));
  BoutonOK->setText(Qt8(Msg("RapportPrint_BoutonOK")));
  BoutonAnnuler->setText(Qt8(Msg("RapportPrint_BoutonAnnuler")));
  CBImprimerOrdre->setText(Qt8(Msg("RapportPrint_ImprimerOrdre")));
  CBParcMachines->setText(Qt8(Msg("RapportPrint_ParcDesMachines")));
  CBPrevisionsChiffrees->setText(Qt8(Msg("RapportPrint_PrevisionsChiffrees")));
  BoutonExporter->setText(Qt8(Msg("RapportPrint_Exporter")));
  // The separator's caption as wide as its text, its box beside it.
  LabelCaractereSeparation->adjustSize();
  EditCaractereSeparation->move(std::max(167, LabelCaractereSeparation->geometry().right() + 9),
                                EditCaractereSeparation->y());
  // The set-up button as wide as its caption needs, the export button moved along beside it.
  BoutonConfigurer->resize(LargeurPourLegende(BoutonConfigurer), BoutonConfigurer->height());
  BoutonExporter->move(std::max(100, BoutonConfigurer->geometry().right() + 4), BoutonExporter->y());
  // The simplified report's button shares its row with the standard one: a longer caption of the
  // first (a large font) moves it along, a gap of two characters after it.
  const QRect standard = RBTypeStandard->geometry();
  RBTypeSimplifie->move(
      std::max(TN_FICHIER::GAUCHE_SIMPLIFIE,
               standard.x() + std::max(standard.width(), RBTypeStandard->sizeHint().width()) +
                   2 * fontMetrics().averageCharWidth()),
      RBTypeSimplifie->y());
  // A caption longer than the design's window allows (a large font) widens the window, its groups
  // and the firms' panel by as much, the buttons at the right moving along.
  const auto largeurDessin = [this](const QWidget* parent) {
    return parent == this              ? TN_FICHIER::LARGEUR_FENETRE
           : parent == PanelEntreprise ? TN_FICHIER::LARGEUR_PANEL
                                       : TN_FICHIER::LARGEUR_GROUPE;
  };
  int ajout = 0;
  for (const QAbstractButton* b : findChildren<QAbstractButton*>())
    if (qobject_cast<const QPushButton*>(b) == nullptr)
      ajout = std::max(ajout, b->x() + b->sizeHint().width() + 4 - largeurDessin(b->parentWidget()));
  setFixedWidth(TN_FICHIER::LARGEUR_FENETRE + ajout);
  GBTypeRapport->resize(TN_FICHIER::LARGEUR_GROUPE + ajout, GBTypeRapport->height());
  RGImpressionDe->resize(TN_FICHIER::LARGEUR_GROUPE + ajout, RGImpressionDe->height());
  PanelEntreprise->resize(TN_FICHIER::LARGEUR_PANEL + ajout, PanelEntreprise->height());
  BoutonOK->move(TN_FICHIER::GAUCHE_OK + ajout, BoutonOK->y());
  BoutonAnnuler->move(TN_FICHIER::GAUCHE_ANNULER + ajout, BoutonAnnuler->y());
  // Some captions are longer than their designed boxes in one language or the other: a box grows
  // to the right, as far as the space its parent leaves, so that its caption is never cut.
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(b) != nullptr) continue;
    const int place = b->parentWidget()->width() - b->x() - 4;
    if (b->width() < b->sizeHint().width()) b->resize(std::min(b->sizeHint().width(), place), b->height());
  }
  // A firm's long name is cut with "…" at the panel's edge.
  for (std::size_t i = 0; i < CBEntreprise.size(); ++i)
    if (QCheckBox* c = CBEntreprise[i])
      LegendeAvecNom(*c, {}, NomEntreprise[i], {}, PanelEntreprise->width() - c->x() - 4);
}

void TFRapportPrint::DefinirEntrepriseCourante(int e) {
  // The firm's name is cut within the dialog, its closing parenthesis kept.
  LegendeAvecNom(*RadioBoutonEntrepriseCourante, Qt8(Msg("RapportPrint_EntrepriseCourante") + " ("),
                 NomEntreprise[e], QStringLiteral(")"),
                 RGImpressionDe->width() - RadioBoutonEntrepriseCourante->x() - 4);
}

std::string TFRapportPrint::LireCaractereSeparation() const {
  return EditCaractereSeparation->text().toStdString();
}

void TFRapportPrint::ColorerCasesEntreprises(bool actif) {
  for (QCheckBox* c : CBEntreprise) {
    if (c == nullptr) continue;
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText,
               palette().color(actif ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    c->setPalette(p);
  }
}

ChoixImpressionRapports TFRapportPrint::ChoixImpression() const {
  ChoixImpressionRapports c;
  c.entreprises = RadioBoutonCertainesEntreprises->isChecked() ? ChoixEntreprises::Certaines
                  : RadioBoutonEntrepriseCourante->isChecked() ? ChoixEntreprises::Courante
                                                               : ChoixEntreprises::Toutes;
  for (int i = 0; i < 10; ++i) c.cochees[i] = CBEntreprise[i] != nullptr && CBEntreprise[i]->isChecked();
  c.simplifie = RBTypeSimplifie->isChecked();
  c.feuillesOrdre = CBImprimerOrdre->isChecked();
  c.parcMachines = CBParcMachines->isChecked();
  c.previsionsChiffrees = CBPrevisionsChiffrees->isChecked();
  return c;
}

}  // namespace tn

#include "setup/ui/Parametre.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/BoiteNombre.h"
#include "services/ui/ChampTexte.h"
#include "setup/ControlesParametre.h"
#include "setup/ui/CourbeParametre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The "%" after three fields, whose text the editor gives them itself.
constexpr std::string_view LABELS_POURCENT[] = {"LabelTauxInteretDeLaDettePourcent",
                                                "LabelTauxDeLImpotPourcent",
                                                "LabelRatioDeVersementDesDividendesPourcent"};

// A curve preview: draws its chart, nothing else.
class TApercuCourbe : public QWidget {
 public:
  TApercuCourbe(QWidget* parent, CourbeParametrable& courbe) : QWidget(parent), courbe(courbe) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    CanvasQt canvas(peintre);
    DessinerApercu(courbe, canvas, width(), height());
  }

 private:
  CourbeParametrable& courbe;
};

// The editor's tab bar. Where the keyboard is shows on the current tab's caption alone: taking or
// leaving the keyboard draws that tab again, not every tab's smoothed outlines.
class TBarreOnglets : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void focusInEvent(QFocusEvent*) override { RedessinerCourant(); }
  void focusOutEvent(QFocusEvent*) override { RedessinerCourant(); }

 private:
  void RedessinerCourant() {
    // The current tab is drawn a little over its neighbours: a few pixels around it are drawn too.
    constexpr int kDebord = 4;
    if (currentIndex() < 0)
      update();
    else
      update(tabRect(currentIndex()).adjusted(-kDebord, -kDebord, kDebord, kDebord));
  }
};

class TOnglets : public QTabWidget {
 public:
  explicit TOnglets(QWidget* parent) : QTabWidget(parent) {
    auto* barre = new TBarreOnglets(this);
    // As the tab widget makes its own bar.
    barre->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    barre->setDrawBase(false);
    setTabBar(barre);
  }
};

constexpr const char* NOMS_ONGLETS[NB_ONGLETS] = {
    "TabSheet1",       "TabSheetProduction",  "TabSheetConsommation", "TabSheetSocial",
    "TabSheetFinance", "TabSheetConjoncture", "TabSheetLogiciel",     "TabSheetOptionsRapports",
};
constexpr const char* CLES_ONGLETS[NB_ONGLETS] = {
    "Parametre_Tab1Titre",        "Parametre_Tab2Titre",
    "Parametre_Tab3Titre",        "Parametre_Tab4Titre",
    "Parametre_TabFinanceTitre",  "Rapports_RAPPORTCONJONCTURE",
    "Parametre_TabLogicielTitre", "Parametre_TabSheetOptionsRapports",
};

struct BoutonDeCourbe {
  const char* nom;
  BoutonCourbe bouton;
};
constexpr BoutonDeCourbe BOUTONS_DE_COURBES[] = {
    {"ButtonECPA", BoutonCourbe::ECPA},
    {"ButtonECPB", BoutonCourbe::ECPB},
    {"ButtonECPC", BoutonCourbe::ECPC},
    {"ButtonDemande", BoutonCourbe::Demande},
    {"ButtonPrix", BoutonCourbe::Prix},
    {"ButtonVieillissement", BoutonCourbe::Vieillissement},
    {"ButtonExperienceOuvrier", BoutonCourbe::ExperienceOuvrier},
    {"ButtonHausseSalaireEsperee", BoutonCourbe::HausseSalaireEsperee},
    {"ButtonSemainesTravailAnnuel", BoutonCourbe::SemainesTravailAnnuel},
    {"ButtonCourbeDelaiPaiementClients", BoutonCourbe::DelaiPaiementClients},
    {"ButtonCourbeDelaiFournisseurs", BoutonCourbe::DelaiPaiementFournisseurs},
    {"ButtonEditionClimatSocial", BoutonCourbe::ClimatSocial},
};

constexpr std::string_view POIDS[] = {
    "EditPondSatisfActionnairesBenef",          "EditPondSatisfActionnairesVariationResultat",
    "EditPondSatisfActionnairesDividende",      "EditPondSatisfActionnairesDividEspere",
    "EditPondSatisfActionnairesVariationDivid",
};

TFParametre::PageParametres& ImpressionParDefaut() {
  static TFParametre::PageParametres page;
  return page;
}

TFParametre::PageParametres& ApercuParDefaut() {
  static TFParametre::PageParametres page;
  return page;
}

Couleur EnCouleur(const QColor& c) {
  return static_cast<Couleur>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::string TexteParametre(const ControleParametre& c) {
  switch (c.legende) {
    case LegendeChamp::Aucune:
      return {};
    case LegendeChamp::Cle:
      return Msg(std::string(c.cle));
    case LegendeChamp::DeuxPoints:
      return LibelleDeuxPoints(Msg(std::string(c.cle)));
    case LegendeChamp::ProduitA:
      return LibelleDeuxPoints(Msg("Parametre_Produit") + " A");
    case LegendeChamp::ProduitB:
      return LibelleDeuxPoints(Msg("Parametre_Produit") + " B");
    case LegendeChamp::ProduitC:
      return LibelleDeuxPoints(Msg("Parametre_Produit") + " C");
    case LegendeChamp::NoteInterets:
      return Msg("Parametre_ModeCalculInteretsMemo") + Msg("Parametre_ModeCalculInteretsMemo2") +
             Msg("Parametre_ModeCalculInteretsMemo3") + Msg("Parametre_ModeCalculInteretsMemo4");
  }
  return {};
}

// A caption's size for its text on one line, as the label gives it (QLabel::sizeHint): one
// measure of its text, where the label measures it three times for its size and its least size.
// A label measured otherwise (a letter for the keyboard, a frame, margins, rich text) says it itself.
QSize TailleLegende(QLabel& label) {
  label.ensurePolished();
  const QString texte = label.text();
  const bool simple = label.textFormat() == Qt::PlainText ||
                      (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(texte));
  if (!simple || label.buddy() != nullptr || label.wordWrap() || label.margin() != 0 || label.indent() >= 0 ||
      label.frameWidth() != 0 || label.contentsMargins() != QMargins() || label.minimumWidth() > 0)
    return label.sizeHint();
  const Qt::LayoutDirection sens = texte.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int alignement = static_cast<int>(QStyle::visualAlignment(sens, label.alignment()) &
                                          ~(Qt::AlignVCenter | Qt::AlignHCenter));
  return label.fontMetrics()
      .boundingRect(0, 0, 2000, 2000, alignement, texte)
      .size()
      .expandedTo(label.minimumSize());
}

}  // namespace TN_FICHIER
}  // namespace

TFParametre::TFParametre(QWidget* proprietaire, Parametre::CalculAnnee calculerAnnee)
    : QDialog(proprietaire),
      imprimerPage(TN_FICHIER::ImpressionParDefaut()),
      previsualiserPage(TN_FICHIER::ApercuParDefaut()),
      modele(std::move(calculerAnnee)) {
  setObjectName(QStringLiteral("FParametre"));
  PoliceDialogue(this);
  echelle = std::max(1.0, logicalDpiY() / 96.0);
  setFixedSize(Echelle(LARGEUR_EDITEUR), Echelle(HAUTEUR_EDITEUR));
  Construire();
  AfficherValeurs();
  DefinirTextes();
}

int TFParametre::Echelle(int longueur) const {
  return static_cast<int>(std::lround(longueur * echelle));
}

void TFParametre::Construire() {
  PC = Placer<TN_FICHIER::TOnglets>(this, "PC", Echelle(5), Echelle(5), Echelle(LARGEUR_ONGLETS),
                                    Echelle(HAUTEUR_ONGLETS));
  std::map<OngletParametre, QWidget*> onglets;
  for (int k = 0; k < NB_ONGLETS; ++k) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(TN_FICHIER::NOMS_ONGLETS[k]));
    PC->addTab(page, QString());
    // The page's controls lie on a face of their own, which a low screen moves whole into the page's
    // scroll area: moving each control there would cost about as much as making it.
    auto* face = new QWidget(page);
    face->setObjectName(QStringLiteral("FaceOnglet"));
    faces[static_cast<std::size_t>(k)] = face;
    onglets[static_cast<OngletParametre>(k)] = face;
    controles[TN_FICHIER::NOMS_ONGLETS[k]] = page;
  }
  onglets[OngletParametre::Bas] = this;

  for (const ControleParametre& c : ControlesParametre()) {
    QWidget* parent = c.parent.empty() ? onglets[c.onglet] : Controle(c.parent);
    const std::string nom(c.nom);
    QWidget* w = nullptr;
    switch (c.genre) {
      case GenreChamp::Etiquette:
      case GenreChamp::Titre: {
        auto* label = new QLabel(parent);
        if (c.genre == GenreChamp::Titre) {
          QFont gras = label->font();
          gras.setBold(true);
          label->setFont(gras);
        }
        if (c.droite) {
          label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
          label->setWordWrap(true);
        } else if (c.largeur > 0) {
          // A column's heading: wrapped within its column, standing on the fields below.
          label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
          label->setWordWrap(true);
        } else if (c.hauteur > 0) {
          label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        w = label;
        break;
      }
      case GenreChamp::Note: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = label;
        break;
      }
      case GenreChamp::Saisie:
      case GenreChamp::Lecture: {
        // A number field's length is its box's rule: QLineEdit would cut a paste to it silently.
        const FiltreChamp filtre = FiltreDe(c);
        const bool nombre =
            filtre == FiltreChamp::Decimal || filtre == FiltreChamp::Poids || filtre == FiltreChamp::Heures;
        auto* boite = nombre && c.genre == GenreChamp::Saisie ? new TBoiteNombre(parent) : nullptr;
        QLineEdit* edit = boite != nullptr ? boite : new QLineEdit(parent);
        if (const int longueur = LongueurMax(c); longueur > 0 && !nombre) edit->setMaxLength(longueur);
        if (boite != nullptr) {
          boite->Decrire(*BoiteNombreParametre(c.nom));
          boite->DefinirSaisie([nom](std::string_view texte) {
            const ControleParametre* champ = ControleParametreNomme(nom);
            return champ == nullptr || SaisieNombrePossible(*champ, texte);
          });
          connect(boite, &TBoiteNombre::Edite, this, [this, nom](const QString& t) { TexteChange(nom, t); });
        }
        if (c.genre == GenreChamp::Lecture) {
          // Shown, never typed, but read by Tab as every value.
          edit->setReadOnly(true);
        } else {
          edit->installEventFilter(this);
          if (boite == nullptr)
            connect(edit, &QLineEdit::textEdited, this,
                    [this, nom](const QString& t) { TexteChange(nom, t); });
        }
        if (AffichageDe(c) != AffichageChamp::Texte)
          edit->setAlignment(Qt::AlignRight);
        else if (c.genre == GenreChamp::Saisie)
          ChampTexteJeu(edit);
        w = edit;
        break;
      }
      case GenreChamp::Case:
      case GenreChamp::Radio: {
        QAbstractButton* bouton = c.genre == GenreChamp::Case
                                      ? static_cast<QAbstractButton*>(new QCheckBox(parent))
                                      : new QRadioButton(parent);
        bouton->installEventFilter(this);
        connect(bouton, &QAbstractButton::clicked, this,
                [this, nom](bool coche) { CaseCliquee(nom, coche); });
        w = bouton;
        break;
      }
      case GenreChamp::Groupe:
        w = new QGroupBox(parent);
        break;
      case GenreChamp::Trait: {
        auto* trait = new QFrame(parent);
        trait->setFrameShape(QFrame::HLine);
        trait->setFrameShadow(QFrame::Sunken);
        w = trait;
        break;
      }
      case GenreChamp::Bouton:
        w = new QPushButton(parent);
        break;
      case GenreChamp::Apercu: {
        int k = 0;
        while (NOMS_APERCUS[k] != c.nom) ++k;
        w = new TN_FICHIER::TApercuCourbe(parent, apercus[k]);
        break;
      }
      case GenreChamp::Liste:
        w = ComboBoxConjonctureAnnee = new QListWidget(parent);
        break;
      case GenreChamp::Memo:
        MemoConjoncture = new QPlainTextEdit(parent);
        MemoConjoncture->setTabChangesFocus(true);
        ChampTexteJeu(MemoConjoncture, LongueurMax(c));
        MemoConjoncture->installEventFilter(this);
        w = MemoConjoncture;
        break;
    }
    w->setObjectName(QString::fromLatin1(c.nom.data(), static_cast<int>(c.nom.size())));
    if (c.largeur > 0)
      w->setGeometry(Echelle(c.x), Echelle(c.y), Echelle(c.largeur), Echelle(c.hauteur));
    else
      w->move(Echelle(c.x), Echelle(c.y));
    controles[nom] = w;
    nomsChamps[w] = nom;
  }

  for (std::size_t k = 0; k < faces.size(); ++k) AjusterFace(k);

  BoutonModifier = static_cast<QPushButton*>(Controle("BoutonModifier"));
  BoutonPrintPreview = static_cast<QPushButton*>(Controle("BoutonPrintPreview"));
  BoutonImpressionDesParametres = static_cast<QPushButton*>(Controle("BoutonImpressionDesParametres"));
  BOK = static_cast<QPushButton*>(Controle("BOK"));
  BoutonAnnuler = static_cast<QPushButton*>(Controle("BoutonAnnuler"));
  BoutonAppliquer = static_cast<QPushButton*>(Controle("BoutonAppliquer"));
  BOK->setDefault(true);
  // Alt and the label's letter reach the game's length.
  static_cast<QLabel*>(Controle("LabelNombreAnneesDeJeu"))->setBuddy(Controle("EditNA"));
  // A dark red, read at more than 4.5:1 on the window's face (pure red is not).
  static_cast<QLabel*>(Controle("LabelErreurSommePonderation"))
      ->setStyleSheet(QStringLiteral("color: #b00000"));
  {
    auto* erreur = static_cast<QLabel*>(Controle("LabelErreurSommePonderation"));
    QFont gras = erreur->font();
    gras.setBold(true);
    erreur->setFont(gras);
  }

  connect(BOK, &QPushButton::clicked, this, &TFParametre::BOKClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] {
    abandonDemande = true;
    reject();
    abandonDemande = false;
  });
  connect(BoutonAppliquer, &QPushButton::clicked, this, &TFParametre::BoutonAppliquerClick);
  connect(BoutonModifier, &QPushButton::clicked, this, &TFParametre::BoutonModifierClick);
  connect(BoutonImpressionDesParametres, &QPushButton::clicked, this,
          &TFParametre::BoutonImpressionDesParametresClick);
  connect(BoutonPrintPreview, &QPushButton::clicked, this, [this] {
    if (previsualiserPage) previsualiserPage(*this);
  });
  connect(ComboBoxConjonctureAnnee, &QListWidget::itemClicked, this,
          [this](QListWidgetItem*) { ComboBoxConjonctureAnneeOldChange(); });
  connect(ComboBoxConjonctureAnnee, &QListWidget::currentRowChanged, this, [this](int) {
    if (ComboBoxConjonctureAnnee->currentRow() != modele.IndexConjoncture())
      ComboBoxConjonctureAnneeOldChange();
  });
  connect(PC, &QTabWidget::currentChanged, this, &TFParametre::OnChangeOnglet);
  for (const TN_FICHIER::BoutonDeCourbe& b : TN_FICHIER::BOUTONS_DE_COURBES) {
    const BoutonCourbe bouton = b.bouton;
    connect(static_cast<QPushButton*>(Controle(b.nom)), &QPushButton::clicked, this,
            [this, bouton] { OuvrirCourbe(bouton); });
  }
}

void TFParametre::Compacter(int hauteur) {
  // The tabs keep room for a few rows of a page at least.
  const int retrait = std::min(height() - hauteur, PC->height() - Echelle(200));
  if (retrait <= 0) return;
  const int basOnglets = PC->geometry().bottom();
  // A page's rightmost fields keep clear of its scroll bar: the tabs widen by as much, and the
  // buttons at the row's right end move along.
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  PC->resize(PC->width() + barre, PC->height() - retrait);
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != PC && !w->isWindow() && w->y() > basOnglets)
      w->move(w->x() + (w->x() > width() / 2 ? barre : 0), w->y() - retrait);
  // The page shown scrolls at once, the others as each is first shown: a page the animator never
  // opens makes no scroll area.
  DefilerPage(PC->currentWidget());
  if (!pagesDefilantes) {
    pagesDefilantes = true;
    connect(PC, &QTabWidget::currentChanged, this, [this](int k) { DefilerPage(PC->widget(k)); });
  }
  setFixedSize(width() + barre, height() - retrait);
}

QWidget* TFParametre::Controle(std::string_view nom) const {
  const auto it = controles.find(nom);
  return it == controles.end() ? nullptr : it->second;
}

void TFParametre::DefinirTextes() {
  for (int k = 0; k < NB_ONGLETS; ++k) PC->setTabText(k, Qt8(Msg(TN_FICHIER::CLES_ONGLETS[k])));
  for (const ControleParametre& c : ControlesParametre()) {
    QWidget* w = Controle(c.nom);
    const QString texte = Qt8(TN_FICHIER::TexteParametre(c));
    if (c.legende == LegendeChamp::Aucune) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(texte);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
      bouton->setText(texte);
    } else if (auto* groupe = qobject_cast<QGroupBox*>(w)) {
      groupe->setTitle(texte);
    }
  }
  // A value is read by a screen reader under the name of the parameter it holds, as its label
  // reads (with its product where the label is a column's heading); a box with a caption of its
  // own is read by it.
  for (const ControleParametre& c : ControlesParametre()) {
    const ParametreJeu* p = ParametreDe(c);
    if (p == nullptr) continue;
    if (qobject_cast<QLineEdit*>(Controle(c.nom)) != nullptr || c.legende == LegendeChamp::Aucune)
      Controle(c.nom)->setAccessibleName(Qt8(NomParametre(*p)));
  }
  MemoConjoncture->setAccessibleName(Qt8(LibelleSansDeuxPoints(Msg("Rapports_RAPPORTCONJONCTURE"))));
  ComboBoxConjonctureAnnee->setAccessibleName(Qt8(LibelleSansDeuxPoints(Msg("Parametre_ConjonctureAnnee"))));
  for (const std::string_view nom : TN_FICHIER::LABELS_POURCENT)
    static_cast<QLabel*>(Controle(nom))->setText(Qt8(Msg("Parametre_Pourcent")));
  DefinirTextesPartie();
  legendesAMesurer.fill(true);
  MesurerLegendes(OngletParametre::Bas);
  MesurerLegendes(static_cast<OngletParametre>(PC->currentIndex()));
}

void TFParametre::DefinirTextesPartie() {
  // Its sums are in the reference currency while the rest of the program shows another: the unit
  // is named once, where every tab shows it, as the printed pages name it at their top.
  setWindowTitle(Qt8(Composer(Msg("Parametre_TitreUnite"), {Msg("Parametre_Titre"), modele.LibelleUnite()})));
  static_cast<QLabel*>(Controle("UniteCalcul"))->setText(Qt8(modele.LibelleUnite()));
  AfficherDependants();
}

void TFParametre::MesurerLegendes(OngletParametre onglet) {
  const auto k = static_cast<std::size_t>(onglet);
  if (k >= legendesAMesurer.size() || !legendesAMesurer[k]) return;
  legendesAMesurer[k] = false;
  for (const ControleParametre& c : ControlesParametre()) {
    if (c.onglet != onglet) continue;
    auto* label = qobject_cast<QLabel*>(Controle(c.nom));
    if (label == nullptr) continue;
    const bool pourcent =
        std::find(std::begin(TN_FICHIER::LABELS_POURCENT), std::end(TN_FICHIER::LABELS_POURCENT), c.nom) !=
        std::end(TN_FICHIER::LABELS_POURCENT);
    if (pourcent) {
      label->resize(TN_FICHIER::TailleLegende(*label).width(), Echelle(21));
    } else if (c.legende != LegendeChamp::Aucune && c.largeur == 0) {
      const QSize taille = TN_FICHIER::TailleLegende(*label);
      label->resize(taille.width(), c.hauteur > 0 ? Echelle(c.hauteur) : taille.height());
    }
  }
  if (k < faces.size()) AjusterFace(k);
}

void TFParametre::AjusterFace(std::size_t onglet) {
  // What the controls take, the margin the design keeps over them kept under them, as a page's
  // scroll area measures its face.
  QRect occupe;
  for (const QWidget* w : faces[onglet]->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    occupe = occupe.united(w->geometry());
  faces[onglet]->setGeometry(0, 0, occupe.right() + 1, occupe.bottom() + 1 + std::max(0, occupe.top()));
}

void TFParametre::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFParametre::FormShow() {
  modele.Afficher();
  // The captions are the catalogue's, set as the editor was made and again at each change of
  // language: only the texts that follow the game are written again.
  DefinirTextesPartie();
  RafraichirCourbes();
  PC->setCurrentIndex(0);
  BoutonAppliquer->setEnabled(false);
  BoutonModifier->setVisible(modele.ModifierVisible());
  BoutonModifier->setEnabled(modele.ModifierActif());
  // Before any year is computed the editor applies or closes: there is nothing to cancel.
  BoutonAnnuler->setVisible(AnneeCourante != 0);
  OnChangeOnglet(PC->currentIndex());
  Controle("LabelErreurSommePonderation")->hide();
  MettreAJourEtatControles(modele.Verrouille());
  DisposerProduits();
  for (const char* nom : {"EditTauxDette", "LabelTauxInteretDeLaDette", "LabelTauxInteretDeLaDettePourcent"})
    Controle(nom)->setVisible(autoriseEmpruntAnnuel != 0);
  AfficherConjoncture();
  AfficherDependants();
}

void TFParametre::DisposerProduits() {
  for (const PlacementControle& p : DispositionProduits(NombreProduits)) {
    QWidget* w = Controle(p.nom);
    w->setVisible(p.visible);
    if (p.haut >= 0) w->move(w->x(), Echelle(p.haut));
  }
  // The modules of the smaller editions.
  Controle("LabelPrixEtude")->setVisible(ModuleEtudes != 0);
  Controle("EditPrixEtude")->setVisible(ModuleEtudes != 0);
  Controle("GBEtudesDeMarche")->setVisible(ModuleEtudes != 0);
  Controle("CBComportementConsommateurs")->setVisible(ModuleEtudes != 0 && ModuleEtudesMarche != 0);
  Controle("CBAutoriseSousTraitance")->setVisible(ModuleSousTraitance != 0);
  for (const char* nom : {"LabelValeurDeRevente1", "LabelValeurDeRevente2", "EditRatioRevente"})
    Controle(nom)->setVisible(moduleVenteDeMachine != 0);
  for (const char* nom : {"LabelModernes", "EditPrixModerne", "EditRendModerne", "EditCapModerne"})
    Controle(nom)->setVisible(moduleAchatMachinesModernes != 0);
}

void TFParametre::MettreAJourEtatControles(bool verrou) {
  // Locked, every value stays readable, reached by Tab and read aloud: nothing is greyed, a field
  // turns read-only and a box keeps its state.
  verrouille = verrou;
  for (const ControleParametre& c : ControlesParametre()) {
    if (c.parametre.empty()) continue;
    if (c.parametre == "PrixEtude" && ModuleEtudes == 0) continue;
    if (c.parametre == "RATIODEREVENTE" && moduleVenteDeMachine == 0) continue;
    Verrouiller(Controle(c.nom),
                verrou || (c.parametre == "NombreAnnees" && !NombreAnneesModifiable(EditionCode)));
  }
  Verrouiller(MemoConjoncture, verrou);
  const bool sig = static_cast<QCheckBox*>(Controle("CBAfficherSIG"))->isChecked();
  Controle("RBToujoursAfficherSIG")->setEnabled(sig);
  Controle("RBAfficherSIGDemande")->setEnabled(sig);
}

void TFParametre::Verrouiller(QWidget* controle, bool lecture) {
  if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
    const ControleParametre* c = ControleParametreNomme(nomsChamps[edit]);
    const bool seulementLu = lecture || (c != nullptr && c->genre == GenreChamp::Lecture);
    edit->setReadOnly(seulementLu);
    // A value read, not typed, stands on the window's face, in the text's own colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, seulementLu ? this->palette().color(QPalette::Window)
                                                 : this->palette().color(QPalette::Base));
    edit->setPalette(palette);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) {
    memo->setReadOnly(lecture);
  }
  // A box's state is kept by the event filter while locked.
}

void TFParametre::RafraichirCourbes() {
  tn::RafraichirCourbes(apercus, TN_FICHIER::EnCouleur(palette().color(QPalette::Button)));
  for (std::string_view nom : NOMS_APERCUS) Controle(nom)->update();
}

void TFParametre::AfficherValeurs() {
  for (const ControleParametre& c : ControlesParametre()) {
    if (c.parametre.empty()) continue;
    QWidget* w = Controle(c.nom);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const QSignalBlocker bloque(edit);
      if (auto* boite = qobject_cast<TBoiteNombre*>(edit))
        boite->Afficher(Qt8(modele.Texte(c.nom)), true);
      else
        edit->setText(Qt8(modele.Texte(c.nom)));
      edit->setCursorPosition(0);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
      const QSignalBlocker bloque(bouton);
      bouton->setChecked(modele.Coche(c.nom));
    }
  }
}

void TFParametre::AfficherDependants() {
  static_cast<QLabel*>(Controle("LabelTauxInteretDecouvertsBancaires"))
      ->setText(Qt8(modele.LibelleDecouverts()));
  static_cast<QLabel*>(Controle("LabelTauxInteretPlacementsTresorerie"))
      ->setText(Qt8(modele.LibellePlacements()));
  static_cast<QLabel*>(Controle("LabelBudgetAnnuelMaximum"))->setText(Qt8(modele.LibelleBudgetRD()));
  Controle("LabelTauxInteretPlacementsTresorerie")
      ->setVisible(static_cast<QCheckBox*>(Controle("CBAutoriserPlacementsTreso"))->isChecked());
}

void TFParametre::AfficherConjoncture() {
  const QSignalBlocker bloqueListe(ComboBoxConjonctureAnnee);
  const QSignalBlocker bloqueMemo(MemoConjoncture);
  const std::vector<std::string> annees = modele.AnneesConjoncture();
  if (ComboBoxConjonctureAnnee->count() != static_cast<int>(annees.size())) {
    ComboBoxConjonctureAnnee->clear();
    for (const std::string& a : annees) ComboBoxConjonctureAnnee->addItem(Qt8(a));
  } else {
    for (int k = 0; k < static_cast<int>(annees.size()); ++k)
      ComboBoxConjonctureAnnee->item(k)->setText(Qt8(annees[k]));
  }
  ComboBoxConjonctureAnnee->setCurrentRow(modele.IndexConjoncture());
  MemoConjoncture->setPlainText(Qt8(modele.TexteConjonctureAffiche()));
}

void TFParametre::TexteChange(const std::string& nom, const QString& texte) {
  modele.DefinirTexte(nom, texte.toStdString());
  modele.ActiverAppliquer();
  BoutonAppliquer->setEnabled(true);
  if (std::find(std::begin(TN_FICHIER::POIDS), std::end(TN_FICHIER::POIDS), nom) !=
      std::end(TN_FICHIER::POIDS)) {
    modele.CalculerSixiemePoids();
    static_cast<QLineEdit*>(Controle("EditPondSatisfActionnairesResMoyen"))
        ->setText(Qt8(modele.Texte("EditPondSatisfActionnairesResMoyen")));
    Controle("LabelErreurSommePonderation")->setVisible(modele.ErreurSommePonderation());
  }
  AfficherDependants();
}

void TFParametre::CaseCliquee(const std::string& nom, bool coche) {
  modele.Cocher(nom, coche);
  BoutonAppliquer->setEnabled(true);
  if (nom == "CBAfficherSIG") {
    Controle("RBToujoursAfficherSIG")->setEnabled(coche);
    Controle("RBAfficherSIGDemande")->setEnabled(coche);
  }
  AfficherDependants();
}

bool TFParametre::eventFilter(QObject* objet, QEvent* evenement) {
  const auto it = nomsChamps.find(objet);
  if (it == nomsChamps.end()) return QDialog::eventFilter(objet, evenement);
  const std::string& nom = it->second;
  const bool bouton = qobject_cast<QAbstractButton*>(objet) != nullptr;
  if (bouton && verrouille) {
    // Locked, a box is read, never changed: by the mouse, the keyboard or its letter.
    switch (evenement->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut:
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const int k = static_cast<QKeyEvent*>(evenement)->key();
        return k == Qt::Key_Space || k == Qt::Key_Select || k == Qt::Key_Up || k == Qt::Key_Down ||
               k == Qt::Key_Left || k == Qt::Key_Right;
      }
      default:
        return false;
    }
  }
  if (evenement->type() != QEvent::KeyPress) return false;
  auto* touche = static_cast<QKeyEvent*>(evenement);
  if (bouton) {
    modele.ActiverAppliquer();
    BoutonAppliquer->setEnabled(true);
    return false;
  }
  // A number box takes or refuses its keys itself; Enter presses OK, as the default button.
  if (qobject_cast<TBoiteNombre*>(objet) != nullptr) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(objet); edit != nullptr && edit->isReadOnly()) return false;
  // Shortcuts (copy, paste, select all) and moves are the edit's own.
  if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  char32_t c = 0;
  if (touche->key() == Qt::Key_Backspace)
    c = 8;
  else if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
    c = U'\r';
  else if (!touche->text().isEmpty() && touche->text().at(0).isPrint())
    c = touche->text().toUcs4().value(0);
  else
    return false;
  QString texte;
  if (auto* edit = qobject_cast<QLineEdit*>(objet)) texte = edit->text();
  const auto admis = modele.Touche(nom, c, texte.toStdString());
  if (!admis) return true;
  BoutonAppliquer->setEnabled(true);
  if (*admis != c) {
    if (auto* edit = qobject_cast<QLineEdit*>(objet)) {
      edit->insert(QString::fromUcs4(&*admis, 1));
      TexteChange(nom, edit->text());
    }
    return true;
  }
  // Enter in a field presses OK, as the default button.
  return false;
}

void TFParametre::ComboBoxConjonctureAnneeOldChange() {
  modele.ChoisirAnneeConjoncture(ComboBoxConjonctureAnnee->currentRow(),
                                 MemoConjoncture->toPlainText().toStdString());
  AfficherConjoncture();
}

void TFParametre::OnChangeOnglet(int onglet) {
  MesurerLegendes(static_cast<OngletParametre>(onglet));
  // The smallest editions print the firms' page only.
  const bool tous = EditionCode != 1 && EditionCode != 5;
  BoutonImpressionDesParametres->setVisible(static_cast<bool>(imprimerPage) && (tous || onglet == 0));
  BoutonPrintPreview->setVisible(static_cast<bool>(previsualiserPage) && (tous || onglet == 0));
}

bool TFParametre::AppliquerParametres() {
  if (!modele.Appliquer(Dialogues(), MemoConjoncture->toPlainText().toStdString())) {
    // Back to the field refused, its text selected to be typed again.
    if (auto* edit = qobject_cast<QLineEdit*>(Controle(modele.ChampRefuse()))) {
      PC->setCurrentIndex(static_cast<int>(ControleParametreNomme(modele.ChampRefuse())->onglet));
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
    return false;
  }
  AfficherValeurs();
  AfficherConjoncture();
  AfficherDependants();
  RafraichirCourbes();
  return true;
}

void TFParametre::BOKClick() {
  if (AppliquerParametres()) accept();
}

void TFParametre::BoutonAppliquerClick() {
  if (!AppliquerParametres()) return;
  BoutonAppliquer->setEnabled(false);
  modele.Reverrouiller();
  if (modele.ModifierVisible()) {
    MettreAJourEtatControles(true);
    BoutonModifier->setEnabled(true);
  }
}

void TFParametre::reject() {
  if (!abandonDemande && modele.AppliquerActif() &&
      Dialogues().Question(Msg("Parametre_AbandonSaisie"), Msg("Parametre_AbandonSaisie_Title"),
                           Boutons::OuiNon, Reponse::Non, Reponse::Non, Icone::Question) != Reponse::Oui)
    return;
  QDialog::reject();
}

void TFParametre::BoutonModifierClick() {
  if (!modele.Deverrouiller(Dialogues())) return;
  MettreAJourEtatControles(false);
  BoutonModifier->setEnabled(false);
}

void TFParametre::OuvrirCourbe(BoutonCourbe bouton) {
  // The curve editor writes the game's curves and computes every year itself, OK or Apply.
  // Unlocked, the editor had the animator's agreement to compute every year again: the curve
  // editor does not ask it a second time.
  const ContexteBoutonCourbe contexte{modele.Texte("EditMULTIPLICATEURDEMANDE"), &Monnaies(),
                                      !modele.Verrouille()};
  const ReleveCourbes avant = ReleverCourbes(bouton, contexte);
  tn::OuvrirCourbe(this, bouton, contexte);
  modele.CourbesEditees(avant, ReleverCourbes(bouton, contexte));
  RafraichirCourbes();
}

void TFParametre::BoutonImpressionDesParametresClick() {
  if (imprimerPage) imprimerPage(*this);
}

void DefinirPagesParametres(TFParametre::PageParametres imprimer, TFParametre::PageParametres previsualiser) {
  TN_FICHIER::ImpressionParDefaut() = std::move(imprimer);
  TN_FICHIER::ApercuParDefaut() = std::move(previsualiser);
}

bool AfficherParametres(QWidget* parent, bool* impactWeb, std::vector<ChangementParametre>* modifies) {
  TFParametre editeur(parent);
  // Fitted to a low screen before it shows: the page it opens on is then shown once, in its scroll
  // area, where a fit as it shows would show that page's controls a second time.
  AjusterAvantAffichage(&editeur);
  editeur.exec();
  if (impactWeb != nullptr) *impactWeb = editeur.ImpactWeb();
  if (modifies != nullptr) *modifies = editeur.Modele().Modifies();
  return editeur.Modifie();
}

}  // namespace tn

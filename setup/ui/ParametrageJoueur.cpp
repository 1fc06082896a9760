/*
 * Builds and runs a modal dialog in which a single panel of controls is moved from tab to tab,
 * while the working copy `parametrage` holds the values of the firms. An edit or a click goes
 * through its handler into `parametrage`, and the two refresh methods then read the display state
 * back from it, so the widgets hold no state of their own that matters. The constructor has to
 * make the widgets first, then set the captions, then show firm 0, because each step uses what the
 * one before it made. Only BOKClick commits the copy and records whether that changed something.
 */
#include "setup/ui/ParametrageJoueur.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <algorithm>

#include "model/GameTypes.h"
#include "model/Utf8.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/ChampTexte.h"
#include "setup/StylePanel.h"
#include "setup/ui/StylePanel.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A label stands level with the field beside it.
void Aligner(QLabel* label, const QWidget* champ) {
  // The size comes first because the height is used for the centring: a label 15 high beside a
  // field at y 20 and 23 high lands at 20 + (23 - 15) / 2 = 24.
  label->adjustSize();
  label->move(label->x(), champ->y() + (champ->height() - label->height()) / 2);
}

}  // namespace TN_FICHIER
}  // namespace

TPanelCouleur::TPanelCouleur(QWidget* proprietaire, Couleur couleur_)
    : QWidget(proprietaire), couleur(couleur_) {
  PastilleAuClavier(*this);
}

void TPanelCouleur::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Rect r{0, 0, width(), height()};
  {
    // The canvas lives in a block of its own, so that it is gone before the painter is used
    // directly for the text.
    CanvasQt canvas(peintre);
    const Couleur lumiere = CouleurLumiereSysteme(*this);
    const Couleur ombre = CouleurOmbreSysteme(*this);
    Cadre3D(canvas, r, lumiere, ombre, 1);
    // The shown firm's swatch gets a band 3 wide in its own colour and a second edge inside it.
    // The same r passes through these calls to the fill, so their order matters.
    if (marque) {
      Cadre3D(canvas, r, couleur, couleur, 3);
      Cadre3D(canvas, r, lumiere, ombre, 1);
    }
    canvas.brosse = {couleur, BROSSE_PLEINE};
    canvas.RemplirRectangle(r);
  }
  DessinerClavierPastille(*this, peintre);
  // The label in black or white by the rule of every text on a firm's colour.
  if (legende.empty()) return;
  peintre.setPen(CouleurQt(CouleurTexteSur(couleur)));
  QFont police = font();
  police.setBold(gras);
  peintre.setFont(police);
  peintre.drawText(rect(), Qt::AlignCenter, Qt8(legende));
}

void TPanelCouleur::keyPressEvent(QKeyEvent* evenement) {
  // A key that PresserPastille does not take goes to the base class, which ignores it and so lets
  // it climb to the dialog; a key such as Escape can work there.
  if (!PresserPastille(*evenement, surClic)) QWidget::keyPressEvent(evenement);
}

void TPanelCouleur::mouseReleaseEvent(QMouseEvent* evenement) {
  // Only a left button released over the swatch counts, so dragging off it before letting go
  // cancels the click. The handler is tested too, as calling an empty std::function throws.
  if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && surClic)
    surClic();
  QWidget::mouseReleaseEvent(evenement);
}

// The callback is registered before the widgets exist, yet DefinirTextes dereferences them: it
// must not run until the body below has made them.
TFParametrageJoueur::TFParametrageJoueur(QWidget* proprietaire)
    : QDialog(proprietaire), traduction([this] { DefinirTextes(); }) {
  setObjectName(QStringLiteral("FParametrageJoueur"));
  setFixedSize(671, 543);
  PoliceDialogue(this);

  PC = Placer<QTabWidget>(this, "PC", 16, 8, 649, 497);
  PC->setUsesScrollButtons(true);
  BoutonImpression = Placer<QPushButton>(this, "BoutonImpression", 16, 513, 75, 25);
  BoutonImpression->hide();  // printing the personalisation is not offered
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", 488, 513, 75, 25);
  BOK = Placer<QPushButton>(this, "BOK", 576, 513, 75, 25);
  BOK->setDefault(true);

  // One tab per firm in play, so that a tab's index is the firm's.
  for (int e = 0; e < parametrage.NombreEntreprises(); ++e) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheetEntreprise"));
    PC->addTab(tab, QString());
    TabSheetEntreprise.push_back(tab);
  }

  // With no firm in play there is no tab to hold the panel, so the dialog itself becomes its
  // parent; the controls then still exist and have an owner.
  PanelConteneur =
      new QWidget(TabSheetEntreprise.empty() ? static_cast<QWidget*>(this) : TabSheetEntreprise[0]);
  PanelConteneur->setObjectName(QStringLiteral("PanelConteneur"));
  PanelConteneur->setGeometry(10, 10, 600, 450);

  LabelNomEntreprise = Placer<QLabel>(PanelConteneur, "LabelNomEntreprise", 20, 20);
  EditNom = Placer<QLineEdit>(PanelConteneur, "EditNom", 90, 20, 220, 23);
  EditNom->setMaxLength(static_cast<int>(LONGUEUR_SAISIE_NOM));

  BevelCouleur = Cadre(PanelConteneur, "BevelCouleur", 90, 70, 210, 210);
  LabelCouleur = Placer<QLabel>(PanelConteneur, "LabelCouleur", 20, 80);
  for (int k = 0; k < NB_COULEURS_PALETTE; ++k) {
    auto* panel = new TPanelCouleur(PanelConteneur, PaletteCouleurs[k]);
    panel->setObjectName(QStringLiteral("PanelCouleur%1").arg(k));
    // Swatches are 40 wide on a pitch of 50, filled row by row: k = 0 stands at (100, 80) and k =
    // COLONNES_PALETTE starts the second row at (100, 130).
    panel->setGeometry(100 + 50 * (k % COLONNES_PALETTE), 80 + 50 * (k / COLONNES_PALETTE), 40, 40);
    panel->surClic = [this, k] { CouleurClick(k); };
    PanelCouleur.push_back(panel);
  }

  BevelStyle = Cadre(PanelConteneur, "BevelStyle", 380, 70, 110, 210);
  LabelStyle = Placer<QLabel>(PanelConteneur, "LabelStyle", 320, 80);
  // Column by column: four samples in the first, three in the second.
  for (int k = 0; k < NB_STYLES_AFFICHES; ++k) {
    auto* panel = new TStylePanel(PanelConteneur);
    panel->setObjectName(QStringLiteral("PanelStyle%1").arg(k));
    // For example k = 5 gives column 5 / 4 = 1 and row 5 % 4 = 1, hence (440, 130).
    panel->setGeometry(390 + 50 * (k / 4), 80 + 50 * (k % 4), 40, 40);
    panel->style = PaletteStyles[k];
    panel->surClic = [this, k] { StyleClick(k); };
    PanelStyle.push_back(panel);
  }

  LabelInformations = Placer<QLabel>(PanelConteneur, "LabelInformations", 90, 300);
  Memo1 = Placer<QPlainTextEdit>(PanelConteneur, "Memo1", 90, 320, 400, 100);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  ChampTexteJeu(EditNom);
  ChampTexteJeu(Memo1, static_cast<int>(CAPACITE_INFO_ENTREPRISE));
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);
  // Alt and the letter of a label reach its field.
  LabelNomEntreprise->setBuddy(EditNom);
  LabelInformations->setBuddy(Memo1);

  // Connected after the tabs are added, since adding the first one emits currentChanged while the
  // panel does not exist yet. Firm 0 is therefore shown by the direct call at the end.
  connect(PC, &QTabWidget::currentChanged, this, &TFParametrageJoueur::TabSheetEntrepriseShow);
  // textEdited is emitted for typing alone, whereas the memo's textChanged also follows
  // setPlainText; code that fills the memo must block its signals.
  connect(EditNom, &QLineEdit::textEdited, this, &TFParametrageJoueur::EditNomChange);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFParametrageJoueur::Memo1Change);
  connect(BOK, &QPushButton::clicked, this, &TFParametrageJoueur::BOKClick);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);

  DefinirTextes();
  TabSheetEntrepriseShow(0);
}

void TFParametrageJoueur::DefinirTextes() {
  setWindowTitle(Qt8(Msg("ParametrageJoueur_Titre")));
  BoutonImpression->setText(Qt8(Msg("ParametrageJoueur_BoutonImpression")));
  BoutonAnnuler->setText(Qt8(Msg("ParametrageJoueur_Annuler")));
  BOK->setText(Qt8(Msg("ParametrageJoueur_OK")));
  // Each call starts again from the full captions, so a change to a language where they fit brings
  // them back.
  for (int e = 0; e < PC->count(); ++e)
    PC->setTabText(e, Qt8(Composer(Msg("ParametrageJoueur_Entreprise"), {e + 1})));
  // Ten firms' full captions do not fit in a row in every language: every tab then takes the
  // firm's short label, which the swatches use too, rather than hiding tabs behind scroll arrows.
  if (PC->tabBar()->sizeHint().width() > PC->width()) {
    for (int e = 0; e < PC->count(); ++e)
      PC->setTabText(e, Qt8(Composer(Msg("ParametrageJoueur_E(ntreprise)"), {e + 1})));
  }
  LabelNomEntreprise->setText(Qt8(Msg("ParametrageJoueur_Nom")));
  LabelCouleur->setText(Qt8(Msg("ParametrageJoueur_Couleur")));
  LabelStyle->setText(Qt8(Msg("ParametrageJoueur_Style")));
  LabelInformations->setText(Qt8(Msg("ParametrageJoueur_InformationsDivers")));
  TN_FICHIER::Aligner(LabelNomEntreprise, EditNom);
  for (QLabel* label : {LabelCouleur, LabelStyle, LabelInformations}) label->adjustSize();
  // The swatches carry translated labels and accessible names, so they are written again with the
  // captions.
  RafraichirCouleurs();
}

// Shows firm e, whether called by the tab widget or directly. An index out of range is ignored,
// which covers the -1 Qt sends when no tab is current and the call with 0 when there is no firm.
// The working copy is told first, because the edit handlers and the refreshes rely on its current
// firm.
void TFParametrageJoueur::TabSheetEntrepriseShow(int e) {
  if (e < 0 || e >= static_cast<int>(TabSheetEntreprise.size())) return;
  parametrage.AfficherEntreprise(e);
  // setParent hides a widget and puts it at (0, 0) of its new parent, so the move and the show
  // have to follow it.
  PanelConteneur->setParent(TabSheetEntreprise[e]);
  PanelConteneur->move(10, 10);
  PanelConteneur->show();
  {
    // Filling the fields is not an edit: without the block on the memo, Memo1Change would write
    // the text straight back to the working copy.
    const QSignalBlocker bloqueNom(EditNom);
    const QSignalBlocker bloqueMemo(Memo1);
    // A longer name read from a game file is shown whole; typing cannot lengthen it.
    const std::string& nom = parametrage.Nom(e);
    // The limit goes before the text, since QLineEdit cuts a text to its maximum length. It counts
    // characters, where nom.size() would count UTF-8 bytes.
    LongueurMaxTexteJeu(EditNom,
                        static_cast<int>(std::max(LONGUEUR_SAISIE_NOM, utf8::NombreCaracteres(nom))));
    EditNom->setText(Qt8(nom));
    Memo1->setPlainText(Qt8(parametrage.Info(e)));
  }
  RafraichirCouleurs();
  RafraichirStyles();
}

void TFParametrageJoueur::EditNomChange() {
  parametrage.ModifierNom(EditNom->text().toStdString());
}

// Hands the text over, then reads it back: if the working copy kept something else, the memo is
// rewritten from it and the cursor put back near where it was.
void TFParametrageJoueur::Memo1Change() {
  const std::string texte = Memo1->toPlainText().toStdString();
  parametrage.ModifierInfo(texte);
  const std::string& garde = parametrage.Info(parametrage.EntrepriseAffichee());
  if (garde == texte) return;
  // A paste brought line breaks or too long a text: the memo shows what will be kept.
  const int position = Memo1->textCursor().position();
  const QString propre = Qt8(garde);
  {
    const QSignalBlocker bloque(Memo1);
    Memo1->setPlainText(propre);
  }
  QTextCursor curseur = Memo1->textCursor();
  // The kept text may be shorter than the old position: 120 in a text cut to 100 becomes 100. Both
  // are counted in UTF-16 units.
  curseur.setPosition(std::min(position, static_cast<int>(propre.size())));
  Memo1->setTextCursor(curseur);
}

// Stops typed line breaks only; those that come with a paste get through and are dealt with in
// Memo1Change.
bool TFParametrageJoueur::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == Memo1 && evenement->type() == QEvent::KeyPress) {
    // The information text is one line in the game file: Enter inserts nothing.
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

// A choice taken refreshes every swatch, as the one the firm held before changes too. A choice not
// taken shows a message only if the working copy gives a reason.
void TFParametrageJoueur::CouleurClick(int k) {
  if (parametrage.ChoisirCouleur(k)) {
    RafraichirCouleurs();
    return;
  }
  const std::string refus = parametrage.RefusCouleur(k);
  if (!refus.empty()) Dialogues().Message(refus, Msg("ParametrageJoueur_Titre"), Icone::Information);
}

void TFParametrageJoueur::StyleClick(int k) {
  parametrage.ChoisirStyle(k);
  RafraichirStyles();
}

void TFParametrageJoueur::RafraichirCouleurs() {
  const std::string court = Msg("ParametrageJoueur_E(ntreprise)");
  const int affichee = parametrage.EntrepriseAffichee();
  for (int k = 0; k < static_cast<int>(PanelCouleur.size()); ++k) {
    TPanelCouleur* panel = PanelCouleur[k];
    panel->tag = parametrage.TagCouleur(k);
    ChoisirPastille(*panel, panel->marque, parametrage.CouleurAffichee(k));
    // Tags count firms from 1 and EntrepriseAffichee from 0, so the shown firm 2 matches tag 3.
    panel->gras = panel->tag == affichee + 1;
    panel->legende = panel->tag == 0 ? std::string() : Composer(court, {panel->tag});
    const std::string nom = Composer(Msg("ParametrageJoueur_CouleurLue"), {k + 1});
    panel->setAccessibleName(
        Qt8(panel->tag == 0 ? nom
                            : Composer(Msg("ParametrageJoueur_CouleurDe"),
                                       {nom, Composer(Msg("ParametrageJoueur_Entreprise"), {panel->tag})})));
    panel->update();
  }
}

void TFParametrageJoueur::RafraichirStyles() {
  const int choisi = parametrage.StyleSelectionne();
  for (int k = 0; k < static_cast<int>(PanelStyle.size()); ++k) {
    // One panel at most is chosen; an index outside the list leaves them all unchosen.
    ChoisirPastille(*PanelStyle[k], PanelStyle[k]->selectionne, k == choisi);
    PanelStyle[k]->setAccessibleName(Qt8(Composer(Msg("ParametrageJoueur_MotifLu"), {k + 1})));
    PanelStyle[k]->update();
  }
}

void TFParametrageJoueur::BOKClick() {
  // The only place that sets modifie, so Cancel or closing the window leaves it false.
  modifie = parametrage.Valider();
  accept();
}

bool AfficherParametrageJoueur(QWidget* parent) {
  TFParametrageJoueur dialogue(parent);
  dialogue.exec();
  // The answer is not exec's code: OK pressed with nothing changed returns false as well.
  return dialogue.Modifie();
}

}  // namespace tn

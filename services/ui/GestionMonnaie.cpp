/*
 * Lets the animator add, rename, delete and set up currencies in a dialog that works on its own
 * copy of the currency manager. Showing the dialog fills the list, choosing a row fills the
 * fields, and each edit of a field is written at once to the copy. Creating or deleting rebuilds
 * the list and chooses a row again. A row's text is also the key by which its currency is found,
 * so a rename has to change both together. Only OK carries the copy back to the caller's manager.
 */
#include "services/ui/GestionMonnaie.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolTip>

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "services/ui/ChampTexte.h"
#include "services/ui/SaisieMonnaie.h"

namespace tn {

TFGestionMonnaie::TFGestionMonnaie(QWidget* proprietaire, GestionnaireMonnaie& original_)
    : QDialog(proprietaire), original(original_), gestionnaire(original_) {
  setObjectName(QStringLiteral("FGestionMonnaie"));
  PoliceDialogue(this);
  // Kept as a member because DefinirTextes needs it again each time it aligns the labels.
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  setFixedSize(e(571), e(282));

  Bevel11 = Cadre(this, "Bevel11", e(12), e(14), e(553), e(233));
  LabelGroup = Placer<QLabel>(this, "LabelGroup", e(40), e(6));
  LabelGroup->setAutoFillBackground(true);  // the title sits over the frame's top line
  Bevel10 = Cadre(this, "Bevel10", e(36), e(30), e(217), e(161));
  ListeBox = Placer<QListWidget>(this, "ListeBox", e(44), e(38), e(201), e(145));
  Bevel9 = Cadre(this, "Bevel9", e(20), e(198), e(265), e(41));
  BoutonCreer = Placer<QPushButton>(this, "BoutonCreer", e(28), e(206), e(121), e(25));
  BoutonSupprimer = Placer<QPushButton>(this, "BoutonSupprimer", e(156), e(206), e(121), e(25));
  Bevel12 = Cadre(this, "Bevel12", e(292), e(30), e(249), e(209));
  LabelNom = Placer<QLabel>(this, "LabelNom", e(348), e(58));
  EditNomMonnaie = Placer<QLineEdit>(this, "EditNomMonnaie", e(389), e(54), e(121), e(21));
  LabelSymbole = Placer<QLabel>(this, "LabelSymbole", e(330), e(83));
  EditSymbole = Placer<QLineEdit>(this, "EditSymbole", e(389), e(79), e(52), e(21));
  EditSymbole->setMaxLength(5);
  // The name and the symbol go into the game's headings and files: what is typed or pasted is
  // filtered, then cut, and both said, never cut by the box before the rule sees it.
  ChampTexteJeu(EditNomMonnaie);
  ChampTexteJeu(EditSymbole);
  // Alt and the letter of a label reach its field.
  LabelNom->setBuddy(EditNomMonnaie);
  LabelSymbole->setBuddy(EditSymbole);
  Unite = Placer<QGroupBox>(this, "Unite", e(329), e(119), e(185), e(104));
  UniteEntrees = new QButtonGroup(this);
  UniteEntrees->setObjectName(QStringLiteral("UniteEntrees"));
  for (int k = 0; k < 5; ++k) {
    entreesUnite[k] = new QRadioButton(Unite);
    entreesUnite[k]->setObjectName(QStringLiteral("Unite%1").arg(k + 1));
    // Each entry ends where the next begins, whatever the rounding of a larger font.
    const int haut = e(18 + 16 * k);
    // The height is the difference of two scaled edges, not a scaled 16: unscaled, the second
    // entry runs from 34 to 50, exactly where the third begins.
    entreesUnite[k]->setGeometry(e(8), haut, e(170), e(18 + 16 * (k + 1)) - haut);
    // The button's id is the currency's unit less one: the third entry has id 2 and stands for
    // unit 3. ListeBoxClick and EditNomMonnaieChange both rely on this shift.
    UniteEntrees->addButton(entreesUnite[k], k);
  }
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(204), e(252), e(75), e(25));
  BoutonOK->setDefault(true);
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(292), e(252), e(75), e(25));

  connect(ListeBox, &QListWidget::currentRowChanged, this, &TFGestionMonnaie::ListeBoxClick);
  // Only the animator's keystrokes and clicks count: filling the fields changes nothing.
  connect(EditNomMonnaie, &QLineEdit::textEdited, this, &TFGestionMonnaie::EditNomMonnaieChange);
  connect(EditSymbole, &QLineEdit::textEdited, this, &TFGestionMonnaie::EditNomMonnaieChange);
  connect(UniteEntrees, &QButtonGroup::idClicked, this, &TFGestionMonnaie::EditNomMonnaieChange);
  connect(BoutonCreer, &QPushButton::clicked, this, &TFGestionMonnaie::BoutonCreerClick);
  connect(BoutonSupprimer, &QPushButton::clicked, this, &TFGestionMonnaie::BoutonSupprimerClick);
  connect(BoutonOK, &QPushButton::clicked, this, &TFGestionMonnaie::BoutonOKClick);
  // Annuler, Escape and the close box reject: the copy is dropped, the manager left as it was.
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);

  DefinirTextes();
}

void TFGestionMonnaie::DefinirTextes() {
  setWindowTitle(Qt8(Msg("GestionMonnaie_Titre")));
  LabelGroup->setText(Qt8(Msg("GestionMonnaie_Group_Title")));
  // The list has no label tied to it as the fields have, so it takes the frame's title, which must
  // already be set here.
  ListeBox->setAccessibleName(LabelGroup->text());
  BoutonCreer->setText(Qt8(Msg("GestionMonnaie_BoutonCreer")));
  BoutonSupprimer->setText(Qt8(Msg("GestionMonnaie_BoutonSupprimer")));
  LabelNom->setText(Qt8(Msg("GestionMonnaie_Nom")));
  LabelSymbole->setText(Qt8(Msg("GestionMonnaie_Symbole")));
  Unite->setTitle(Qt8(Msg("GestionMonnaie_unite")));
  entreesUnite[0]->setText(Qt8(Msg("GestionMonnaie_unite1")));
  entreesUnite[1]->setText(Qt8(Msg("GestionMonnaie_unite2")));
  entreesUnite[2]->setText(Qt8(Msg("GestionMonnaie_unite3")));
  entreesUnite[3]->setText(Qt8(Msg("GestionMonnaie_unite4")));
  entreesUnite[4]->setText(Qt8(Msg("GestionMonnaie_unite5")));
  BoutonOK->setText(Qt8(Msg("GestionMonnaie_BoutonOK")));
  BoutonAnnuler->setText(Qt8(Msg("GestionMonnaie_BoutonAnnuler")));
  // The label paints its background over the frame's line, so its size has to follow the text just
  // set.
  LabelGroup->adjustSize();
  AlignerAvant(LabelNom, EditNomMonnaie, echelle(6));
  AlignerAvant(LabelSymbole, EditSymbole, echelle(6));
}

void TFGestionMonnaie::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // A spontaneous show comes from the window system, as when a minimized window is restored.
  // Filling the list again then would lose the chosen row.
  if (!evenement->spontaneous()) FormShow();
}

// The list is read from the copy, which is not taken again here. With no currency there is no row
// to choose, and the fields are left as they are.
void TFGestionMonnaie::FormShow() {
  DefinirTextes();
  RemplirListe();
  if (ListeBox->count() > 0) ListeBox->setCurrentRow(0);
  ListeBoxClick();
}

// Row i receives currency i. Clearing drops the current row, so each caller has to choose one
// again afterwards.
void TFGestionMonnaie::RemplirListe() {
  ListeBox->clear();
  for (int i = 0; i < gestionnaire.NombreMonnaies(); ++i) ListeBox->addItem(Qt8(gestionnaire.GetNom(i)));
}

// Runs at each change of the current row, by mouse, keyboard or code, including the moment when
// the list is cleared: no row is current then, and the fields keep their contents.
void TFGestionMonnaie::ListeBoxClick() {
  const QListWidgetItem* entree = ListeBox->currentItem();
  if (entree == nullptr) return;
  const int k = gestionnaire.ChercheMonnaie(entree->text().toStdString());
  if (k == -1) return;
  EditNomMonnaie->setText(Qt8(gestionnaire.GetNom(k)));
  EditSymbole->setText(Qt8(gestionnaire.GetSymbole(k)));
  const int entreeUnite = gestionnaire.GetUnite(k) - 1;
  if (entreeUnite >= 0 && entreeUnite < 5) {
    entreesUnite[entreeUnite]->setChecked(true);
  } else {
    // A unit outside 1 to 5 (0 gives entry -1) is shown as no choice at all. An exclusive group
    // refuses to uncheck its checked button, so exclusivity is lifted meanwhile.
    UniteEntrees->setExclusive(false);
    for (QRadioButton* bouton : entreesUnite) bouton->setChecked(false);
    UniteEntrees->setExclusive(true);
  }
}

// Serves the name, the symbol and the unit alike: whichever was edited, all three are written to
// the copy.
void TFGestionMonnaie::EditNomMonnaieChange() {
  QListWidgetItem* entree = ListeBox->currentItem();
  if (entree == nullptr) return;
  const std::string ancien = entree->text().toStdString();
  const int k = gestionnaire.ChercheMonnaie(ancien);
  if (k == -1) return;

  const std::string tape = EditNomMonnaie->text().toStdString();
  const std::string nom = NomSansDoublon(gestionnaire, tape, k);
  if (nom != tape) {
    const int curseur = EditNomMonnaie->cursorPosition();
    const int ajoutes = static_cast<int>(nom.size() - tape.size());  // "~" is one byte and one character
    // setText sends the cursor to the end, hence the position saved before it: a cursor at 4 with
    // one "~" added goes to 5. It does not emit textEdited either, so this method is not entered
    // again.
    EditNomMonnaie->setText(Qt8(nom));
    EditNomMonnaie->setCursorPosition(curseur + ajoutes);
    // The name typed is not the one kept: said, as a box says what it refused.
    Bip();
    QToolTip::showText(EditNomMonnaie->mapToGlobal(QPoint(0, EditNomMonnaie->height())),
                       Qt8(Composer(Msg("GestionMonnaie_NomPris"), {tape, nom})), EditNomMonnaie);
  }
  gestionnaire.SetNom(ancien, nom);
  // After a rename the old name no longer finds the currency, so its present name is read back
  // through k.
  gestionnaire.SetSymbole(gestionnaire.GetNom(k), EditSymbole->text().toStdString());
  // With no entry checked the id is -1, and the currency keeps the unit it had.
  if (UniteEntrees->checkedId() >= 0)
    gestionnaire.SetUnite(gestionnaire.GetNom(k), UniteEntrees->checkedId() + 1);
  // The next edit looks the currency up by this text; left at the old name, it would no longer
  // find it.
  entree->setText(Qt8(gestionnaire.GetNom(k)));
}

void TFGestionMonnaie::BoutonCreerClick() {
  const std::string nom = NomNouvelleMonnaie(gestionnaire, Msg("GestionMonnaie_NouvelleMonnaie"));
  gestionnaire.AjouteMonnaie(nom, SymboleNouvelleMonnaie(gestionnaire, Msg("GestionMonnaie_NvM")),
                             gestionnaire.NombreMonnaies());
  RemplirListe();
  // The new currency is the one named next: selected, its name ready to be typed over, so that
  // the name typed never renames another currency.
  const QList<QListWidgetItem*> nouvelle = ListeBox->findItems(Qt8(nom), Qt::MatchExactly);
  // The rebuilt list has no current row, so the new one is found by its exact name, or the first
  // row taken failing that.
  if (!nouvelle.isEmpty())
    ListeBox->setCurrentItem(nouvelle.front());
  else if (ListeBox->count() > 0)
    ListeBox->setCurrentRow(0);
  ListeBoxClick();
  EditNomMonnaie->setFocus(Qt::OtherFocusReason);
  EditNomMonnaie->selectAll();
}

void TFGestionMonnaie::BoutonSupprimerClick() {
  const int s = ListeBox->currentRow();
  if (s < 0) return;
  // Checked before the question is asked, so a refused deletion changes neither the copy nor the
  // list.
  if (!SuppressionPermise(s)) {
    Dialogues().Message(Msg("GestionMonnaie_SupprimeDeviseRef"),
                        Msg("GestionMonnaie_SupprimeDeviseRef_Title"), Icone::Erreur);
    return;
  }
  const std::string nom = ListeBox->item(s)->text().toStdString();
  if (Dialogues().Question(TexteSuppressionMonnaie(nom), Msg("GestionMonnaie_SupprimeDevise_Title"),
                           Boutons::OuiNon, Reponse::Non, Reponse::Non, Icone::Aucune) == Reponse::Oui)
    gestionnaire.SupprimeMonnaie(nom);
  RemplirListe();
  // The row number was saved before the rebuild. If the list is now empty no row is chosen, and
  // typing in the fields has no effect.
  const int entree = EntreeApresSuppression(s, ListeBox->count());
  if (entree >= 0) ListeBox->setCurrentRow(entree);
  ListeBoxClick();
}

void TFGestionMonnaie::BoutonOKClick() {
  // The whole copy is assigned in one step before the dialog closes, so the caller gets all the
  // changes or none.
  original = gestionnaire;
  accept();
}

// Blocks until the dialog closes. True means OK was pressed, even if nothing was edited.
bool AfficherGestionMonnaie(QWidget* proprietaire, GestionnaireMonnaie& gestionnaire) {
  TFGestionMonnaie dialogue(proprietaire, gestionnaire);
  return dialogue.exec() == QDialog::Accepted;
}

}  // namespace tn

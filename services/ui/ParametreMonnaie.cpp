#include "services/ui/ParametreMonnaie.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "services/BoiteNombreDecrite.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/GestionMonnaie.h"
#include "services/ui/SaisieMonnaie.h"

namespace tn {

TFParametreMonnaie::TFParametreMonnaie(QWidget* proprietaire, GestionnaireMonnaie& gestionnaire_)
    : QDialog(proprietaire), original(gestionnaire_), copie(gestionnaire_) {
  setObjectName(QStringLiteral("FParametreMonnaie"));
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  setFixedSize(e(445), e(197));

  Bevel1 = Cadre(this, "Bevel1", e(8), e(16), e(441), e(137));
  LabelMonnaieDeReference = Placer<QLabel>(this, "LabelMonnaieDeReference", e(20), e(28));
  CBMonnaieReference = Placer<QComboBox>(this, "CBMonnaieReference", e(176), e(25), e(122), e(21));
  CBMonnaieReference->setEnabled(false);  // the reference currency is never chosen here
  LabelMonnaieDeReference2 = Placer<QLabel>(this, "LabelMonnaieDeReference2", e(20), e(48));
  LabelMonnaieCourante = Placer<QLabel>(this, "LabelMonnaieCourante", e(20), e(72));
  CBMonnaieCourante = Placer<QComboBox>(this, "CBMonnaieCourante", e(176), e(69), e(122), e(21));
  for (QComboBox* liste : {CBMonnaieReference, CBMonnaieCourante})
    liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The label names the list for a screen reader, not the item it shows.
  LabelMonnaieCourante->setBuddy(CBMonnaieCourante);
  LabelMonnaieCourante2 = Placer<QLabel>(this, "LabelMonnaieCourante2", e(20), e(91));
  LabelTauxDeChange = Placer<QLabel>(this, "LabelTauxDeChange", e(20), e(126));
  EditTaux = Placer<TBoiteNombre>(this, "EditTaux", e(368), e(123), e(67), e(21));
  BtnGestion = Placer<QPushButton>(this, "BtnGestion", e(24), e(168), e(121), e(25));
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(352), e(168), e(75), e(25));
  BoutonOK->setDefault(true);
  paletteTaux = EditTaux->palette();

  // Only the animator's own choices and keystrokes count: filling the lists and the field does not.
  connect(CBMonnaieReference, &QComboBox::activated, this, &TFParametreMonnaie::CBMonnaieReferenceChange);
  connect(CBMonnaieCourante, &QComboBox::activated, this, &TFParametreMonnaie::CBMonnaieReferenceChange);
  connect(EditTaux, &TBoiteNombre::Edite, this, &TFParametreMonnaie::EditTauxChange);
  EditTaux->installEventFilter(this);
  EditTaux->Decrire(BoitesNombreServices().front());
  EditTaux->DefinirSaisie(SaisieTauxPossible);
  connect(BtnGestion, &QPushButton::clicked, this, &TFParametreMonnaie::BtnGestionClick);
  connect(BoutonOK, &QPushButton::clicked, this, &TFParametreMonnaie::BoutonOKClick);
  // Alt and the label's letter, and a screen reader, reach the rate by its label.
  LabelTauxDeChange->setBuddy(EditTaux);

  DefinirTextes();
}

void TFParametreMonnaie::DefinirTextes() {
  setWindowTitle(Qt8(Msg("ParametreMonnaie_Titre")));
  LabelMonnaieDeReference->setText(Qt8(Msg("ParametreMonnaie_MonnaieDeReference")));
  LabelMonnaieDeReference2->setText(Qt8(Msg("ParametreMonnaie_MonnaieDeReference2")));
  LabelMonnaieCourante->setText(Qt8(Msg("ParametreMonnaie_MonnaieCourante")));
  LabelMonnaieCourante2->setText(Qt8(Msg("ParametreMonnaie_MonnaieCourante2")));
  LabelTauxDeChange->setText(Qt8(Msg("ParametreMonnaie_TauxDeChange")));
  BtnGestion->setText(Qt8(Msg("ParametreMonnaie_GestionMonnaie")));
  BoutonOK->setText(Qt8(Msg("ParametreMonnaie_OK")));
  for (QLabel* label : {LabelMonnaieDeReference, LabelMonnaieDeReference2, LabelMonnaieCourante,
                        LabelMonnaieCourante2, LabelTauxDeChange})
    label->adjustSize();
  Dimensionner();
}

void TFParametreMonnaie::Dimensionner() {
  // The design's places, moved right and the window widened only as far as the texts need.
  const EchelleDessin& e = echelle;
  const int ecart = e(8);
  const int listes = std::max({e(176), LabelMonnaieDeReference->geometry().right() + ecart,
                               LabelMonnaieCourante->geometry().right() + ecart});
  // A list as wide as its longest currency name, which it shows whole.
  for (QComboBox* liste : {CBMonnaieReference, CBMonnaieCourante})
    liste->setGeometry(listes, liste->y(), std::max(e(122), liste->sizeHint().width()), liste->height());
  EditTaux->move(std::max(e(368), LabelTauxDeChange->geometry().right() + ecart), EditTaux->y());
  int droite =
      std::max({EditTaux->geometry().right(), CBMonnaieCourante->geometry().right(),
                LabelMonnaieDeReference2->geometry().right(), LabelMonnaieCourante2->geometry().right()});
  const int largeur = std::max(e(445), droite + 1 + e(10) + ecart);
  Bevel1->setGeometry(ecart, Bevel1->y(), largeur - 2 * ecart, Bevel1->height());
  BoutonOK->move(largeur - e(18) - BoutonOK->width(), BoutonOK->y());
  setFixedSize(largeur, e(197));
}

void TFParametreMonnaie::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFParametreMonnaie::FormShow() {
  copie = original;
  DefinirTextes();
  // The pages printed after the currency settings start upright again.
  Printer().SetOrientation(OrientationPage::Portrait);
  RemplirListes();
  CBMonnaieReferenceChange();
}

void TFParametreMonnaie::RemplirListes() {
  CBMonnaieReference->clear();
  CBMonnaieCourante->clear();
  for (int i = 0; i < gestionnaire.NombreMonnaies(); ++i) {
    CBMonnaieReference->addItem(Qt8(gestionnaire.GetNom(i)));
    CBMonnaieCourante->addItem(Qt8(gestionnaire.GetNom(i)));
  }
  const int reference = gestionnaire.GetMonnaieReference();
  CBMonnaieReference->setCurrentIndex(reference >= 0 && reference < CBMonnaieReference->count() ? reference
                                                                                                : 0);
  CBMonnaieCourante->setCurrentIndex(EntreeMonnaieCourante(gestionnaire));
  Dimensionner();
}

void TFParametreMonnaie::CBMonnaieReferenceChange() {
  const int r = CBMonnaieReference->currentIndex();
  const int c = CBMonnaieCourante->currentIndex();
  if (r < 0 || c < 0) return;  // no currency at all: nothing to select
  gestionnaire.SetMonnaieReference(r);
  gestionnaire.SetMonnaieCourante(c);
  // Shown, not stored: the stored rate keeps every digit it was typed with.
  EditTaux->Afficher(Qt8(TexteTaux(gestionnaire.GetTaux(gestionnaire.GetNom(r), gestionnaire.GetNom(c)),
                                   SeparateurDecimal())),
                     true);
  MarquerTaux(LireTaux(EditTaux->TexteMontre().toStdString()).has_value());
}

bool TFParametreMonnaie::EditTauxKeyPress(QKeyEvent* evenement) {
  if (evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString texte = evenement->text();
  if (texte.isEmpty() || texte.front().unicode() < 0x20 || texte.front().unicode() == 0x7F) return false;
  const char32_t c = texte.front().unicode();
  // A key typed over a selection replaces it: a separator selected is no separator kept.
  QString reste = EditTaux->text();
  if (EditTaux->hasSelectedText()) reste.remove(EditTaux->selectionStart(), EditTaux->selectedText().size());
  const auto garde = FiltrerSaisieTaux(c, reste.toStdString(), SeparateurDecimal());
  // What the rate cannot take, the box refuses and says.
  if (!garde || static_cast<char32_t>(*garde) == c) return false;
  EditTaux->insert(QString(QChar(*garde)));
  return true;
}

bool TFParametreMonnaie::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == EditTaux && evenement->type() == QEvent::KeyPress)
    return EditTauxKeyPress(static_cast<QKeyEvent*>(evenement));
  return QDialog::eventFilter(objet, evenement);
}

void TFParametreMonnaie::EditTauxChange() {
  const auto taux = LireTaux(EditTaux->TexteMontre().toStdString());
  MarquerTaux(taux.has_value());
  if (!taux) return;  // the last valid rate stays
  const int r = CBMonnaieReference->currentIndex();
  const int c = CBMonnaieCourante->currentIndex();
  if (r < 0 || c < 0) return;
  gestionnaire.SetTaux(gestionnaire.GetNom(r), gestionnaire.GetNom(c), *taux);
}

void TFParametreMonnaie::MarquerTaux(bool valide) {
  tauxValide = valide;
  QPalette palette = paletteTaux;
  if (!valide) palette.setColor(QPalette::Text, Qt::red);
  EditTaux->setPalette(palette);
}

void TFParametreMonnaie::BtnGestionClick() {
  AfficherGestionMonnaie(this, gestionnaire);
  RemplirListes();
}

void TFParametreMonnaie::BoutonOKClick() {
  if (!LireTaux(EditTaux->TexteMontre().toStdString())) {
    // A rate that is no rate is never stored: the animator is told, the field named, and stays on it.
    const int r = CBMonnaieReference->currentIndex();
    const int c = CBMonnaieCourante->currentIndex();
    const float stocke =
        r >= 0 && c >= 0 ? gestionnaire.GetTaux(gestionnaire.GetNom(r), gestionnaire.GetNom(c)) : 1.0f;
    const char sep = SeparateurDecimal();
    Dialogues().Message(
        Composer(
            Msg("ParametreMonnaie_TauxRefuse"),
            {LibelleSansDeuxPoints(Qt8(Msg("ParametreMonnaie_TauxDeChange")).remove(u'&').toStdString()),
             EditTaux->TexteMontre().toStdString(), TexteNombre(0.00001, 5, sep), TexteTaux(stocke, sep)}),
        Msg("ParametreMonnaie_TauxRefuse_Title"), Icone::Avertissement);
    EditTaux->setFocus(Qt::OtherFocusReason);
    EditTaux->selectAll();
    return;
  }
  original = copie;
  // A folder that cannot be written to leaves the earlier file as it was; nothing is said.
  SauvegarderGestionnaireMonnaie(original);
  accept();
}

void AfficherParametreMonnaie(QWidget* proprietaire) {
  TFParametreMonnaie dialogue(proprietaire, Monnaies());
  dialogue.exec();
}

}  // namespace tn

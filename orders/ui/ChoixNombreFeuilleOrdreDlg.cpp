/*
 * Asks for a number of blank sheets and returns the text typed, or nothing on Cancel.
 * AfficherChoixNombreFeuilleOrdre builds the dialog, picks the caption, presets the count and runs
 * it. The same window serves order sheets and sub-contracting sheets, told apart by one flag that
 * affects the group's caption alone.
 */
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "orders/BoitesNombreOrdres.h"
#include "platform/Controles.h"
#include "services/Messages.h"
#include "services/ui/BoiteNombre.h"

namespace tn {

TFChoixNombreFeuilleOrdreDlg::TFChoixNombreFeuilleOrdreDlg(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("ChoixNombreFeuilleOrdreDlg"));
  PoliceDialogue(this);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  const EchelleDessin e(this);
  setFixedSize(e(330), e(118));
  GroupBox = Placer<QGroupBox>(this, "GroupBox", e(8), e(8), e(314), e(60));
  // A child of GroupBox, so its place counts from the group's corner: 8 + 16 = 24 across and 8 +
  // 26 = 34 down in the window.
  EditNombreFeuilleVierge =
      Placer<TBoiteNombre>(GroupBox, "EditNombreFeuilleVierge", e(16), e(26), e(80), e(21));
  // Digits only, up to the engine's bound: the count is never negative, nor read as another.
  EditNombreFeuilleVierge->Decrire(
      BoiteNombreOrdres("TFChoixNombreFeuilleOrdreDlg", "EditNombreFeuilleVierge"));
  SelectionnerAuFocus(EditNombreFeuilleVierge);
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(142), e(80), e(85), e(27));
  BoutonOK->setDefault(true);
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(237), e(80), e(85), e(27));
  connect(BoutonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it writes to the group and both buttons, which must exist by then.
  DefinirTextes();
}

// The flag is kept, not just applied, so that a later change of language picks the same caption
// again.
void TFChoixNombreFeuilleOrdreDlg::DefinirSousTraitance(bool oui) {
  sousTraitance = oui;
  DefinirTextes();
}

void TFChoixNombreFeuilleOrdreDlg::DefinirNombre(const std::string& nombre) {
  EditNombreFeuilleVierge->Afficher(Qt8(nombre), true);
  EditNombreFeuilleVierge->selectAll();
  EditNombreFeuilleVierge->setFocus();
}

void TFChoixNombreFeuilleOrdreDlg::DefinirTextes() {
  setWindowTitle(Qt8(Msg("ChoixNombreFeuilleOrdre_Titre")));
  GroupBox->setTitle(
      Qt8(Msg(sousTraitance ? "ChoixNombreFeuilleOrdre_ChoixNombreFeuillesSousTraitanceViergesAImprimer"
                            : "ChoixNombreFeuilleOrdre_ChoixNombreFeuillesOrdreViergesAImprimer")));
  BoutonOK->setText(Qt8(Msg("ChoixNombreFeuilleOrdre_OK")));
  BoutonAnnuler->setText(Qt8(Msg("ChoixNombreFeuilleOrdre_Annuler")));
}

// An empty optional means cancelled and nothing else. After OK the text is returned as shown in
// the box, without conversion, so turning it into a number is left to the caller.
std::optional<std::string> AfficherChoixNombreFeuilleOrdre(QWidget* parent, const std::string& preset,
                                                           bool sousTraitance) {
  TFChoixNombreFeuilleOrdreDlg dialogue(parent);
  dialogue.DefinirSousTraitance(sousTraitance);
  dialogue.DefinirNombre(preset);
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  return dialogue.EditNombreFeuilleVierge->TexteMontre().toStdString();
}

}  // namespace tn

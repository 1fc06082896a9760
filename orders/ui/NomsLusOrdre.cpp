/*
 * Gives the order form's widgets their accessible names and marks the current firm's button. Both
 * jobs reach widgets only through the `controle` lookup and skip those it does not return. Field
 * names are built from the label texts on screen at the time of the call, so the labels must be
 * set first. Names, fonts and checked states are written only when they differ, which keeps
 * repeated calls cheap.
 */
#include "orders/ui/NomsLusOrdre.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "model/GameTypes.h"
#include "orders/ControlesOrdre.h"
#include "platform/Controles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool LitUnLabel(const NomChampOrdre& n, const std::vector<std::string_view>& labels) {
  for (const auto& libelles : {n.libelles, n.precision})
    for (std::string_view libelle : libelles)
      if (!libelle.empty() && std::find(labels.begin(), labels.end(), libelle) != labels.end()) return true;
  return false;
}

// A null `changes` names every field, while an empty list names none.
void Nommer(const std::function<QWidget*(std::string_view)>& controle,
            const std::vector<std::string_view>* changes) {
  // A missing control, or one that is not a QLabel, reads as empty text.
  const auto texte = [&controle](std::string_view nom) {
    const auto* label = qobject_cast<const QLabel*>(controle(nom));
    return label != nullptr ? label->text().toStdString() : std::string();
  };
  for (const NomChampOrdre& n : NomsChampsOrdre()) {
    if (changes != nullptr && !LitUnLabel(n, *changes)) continue;
    QWidget* champ = controle(n.champ);
    if (champ == nullptr) continue;
    const QString nom = Qt8(NomAccessibleChamp(n.champ, texte));
    if (champ->accessibleName() != nom) champ->setAccessibleName(nom);
  }
}

}  // namespace TN_FICHIER
}  // namespace

void NommerChampsOrdre(const std::function<QWidget*(std::string_view)>& controle) {
  TN_FICHIER::Nommer(controle, nullptr);
}

void NommerChampsOrdre(const std::function<QWidget*(std::string_view)>& controle,
                       const std::vector<std::string_view>& changes) {
  TN_FICHIER::Nommer(controle, &changes);
}

bool LabelNommeChamps(std::string_view nom) {
  for (const NomChampOrdre& n : NomsChampsOrdre())
    for (const auto& libelles : {n.libelles, n.precision})
      if (std::find(libelles.begin(), libelles.end(), nom) != libelles.end()) return true;
  return false;
}

void MarquerEntrepriseOrdre(const std::function<QWidget*(std::string_view)>& controle, int entrepriseCourante,
                            bool nommer) {
  // The firm being typed: its number in the firm's colour, and also pressed, bold and underlined,
  // which reads without colours and which the accessibility layer tells as checked.
  for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k) {
    auto* bouton = qobject_cast<QPushButton*>(controle("ButtonE" + std::to_string(k)));
    if (bouton == nullptr) continue;
    // Buttons count from 1 and firms from 0: firm 2 is marked on ButtonE3.
    const bool courante = k - 1 == entrepriseCourante;
    // Must come before setChecked, which Qt ignores on a button that is not checkable. A click
    // also toggles a checkable button, so the state is set again from `entrepriseCourante`.
    bouton->setCheckable(true);
    if (bouton->isChecked() != courante) bouton->setChecked(courante);
    QFont police = bouton->font();
    police.setBold(courante);
    police.setUnderline(courante);
    if (police != bouton->font()) bouton->setFont(police);
    if (!nommer) continue;
    const QString nom = Qt8(Composer(Msg("Ordre_BoutonEntreprise"), {k}));
    if (bouton->accessibleName() != nom) bouton->setAccessibleName(nom);
  }
}

}  // namespace tn

#pragma once
// What the order form says through the accessibility layer beside what it draws: every field named
// by the labels that stand beside it, and the firm being typed marked on its button by a state and
// a typeface as well as by its colour.

#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

namespace tn {

// Names every field of the form from the texts its labels show now. `controle` gives the form's
// control of a name, nullptr for one not made. Called again whenever a label's text changes: a
// change of language or of firm reaches the names.
void NommerChampsOrdre(const std::function<QWidget*(std::string_view)>& controle);
// The same for the fields that read one of the labels `changes` only, the others' names standing.
void NommerChampsOrdre(const std::function<QWidget*(std::string_view)>& controle,
                       const std::vector<std::string_view>& changes);

// Whether the names of the fields read the label `nom`: a change of its text names them again.
bool LabelNommeChamps(std::string_view nom);

// Marks the button of the firm `entrepriseCourante` (from 0) checked, its number bold and
// underlined, and, with `nommer`, names every firm's button. Called at every refresh.
void MarquerEntrepriseOrdre(const std::function<QWidget*(std::string_view)>& controle, int entrepriseCourante,
                            bool nommer);

}  // namespace tn

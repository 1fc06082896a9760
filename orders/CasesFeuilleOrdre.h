#pragma once
// The boxes a team fills in on its printed order sheet, in the order the sheet is read: the
// product table row by row, the stock-destruction boxes under it, the workforce, the machines, the
// research, the forecasts, the financing and the studies last. The printed sheet draws a box only
// where this table says the game has it, and the order form's Enter and Tab walk its fields in this
// order, so that a sheet typed from paper puts each number in the field its box stands for.

#include <span>
#include <string_view>

namespace tn {

struct CaseFeuilleOrdre {
  std::string_view champ;  // the form's control that takes the box: an edit or a check box
  // Whether the game has the box, under its edition, module switches and options.
  bool (*imprimee)();
};

// Every box the sheet may have, in its reading order.
std::span<const CaseFeuilleOrdre> CasesFeuilleOrdre();

// Whether the sheet has the box of the form's control `champ` in the game as it stands; false for
// a control that is no box of the sheet.
bool CaseImprimee(std::string_view champ);

// Whether the teams fill in that box: a box shown on the sheet but filled by the game (the research
// budget of an edition that sets it) is printed grey and the form does not take it.
bool CaseARemplir(std::string_view champ);

}  // namespace tn

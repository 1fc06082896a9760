#pragma once
// A price typed in a display currency other than the reference one: how it is brought back to the
// reference currency, and which prices, in cents of the display currency, are kept.

#include <optional>
#include <string>
#include <string_view>

#include "orders/PlageChamp.h"

namespace tn {

class GestionnaireMonnaie;

// A price typed in a display currency, brought back to the reference currency: the reference
// amount with the fewest decimals (none, one, then two) that the display shows again as typed
// (two decimals, rounded), so that 7.20 GBP at 1.25 is 9, not 8.99999; failing that, the exact
// quotient rounded once to a float.
float PrixVersReference(long double tape, const GestionnaireMonnaie& monnaie);

// A price typed in a display currency as the game holds it: the text read within `plage`, then
// brought back to the reference currency (PrixVersReference). One rule decides which prices are
// kept: 0, and every price from the smallest to the largest that MessagePrixConvertiIllisible
// names. The smallest is the first that stores at least a decision's cent (DecisionDansBornes, which
// a team order file or the site is held to, so that where one reference cent shows as two display
// cents, 0.01 is no price); the largest is the last below which every cent stores within a
// decision's bounds and shows back as typed from what is stored, which a saved game gives back as
// it stands. Nothing for any other text.
std::optional<float> LirePrixConverti(std::string_view texte, const PlageChamp& plage,
                                      const GestionnaireMonnaie& monnaie);

// The largest price, in cents of the display currency, up to which every price typed in it from
// the smallest is stored in the reference currency and shown back to the cent; the next cent is
// not (a float holds about seven digits), and LirePrixConverti refuses every price above.
long double PlafondCentimesConverti(const GestionnaireMonnaie& monnaie);

// The refusal of a text that LirePrixConverti does not take, with the prices the display currency
// holds, digits grouped: from 0 to the largest for a text that does not read as a price; else its
// smallest above 0 and its largest, every price between them kept to the cent.
std::string MessagePrixConvertiIllisible(const std::string& nomChamp, const std::string& texte,
                                         const PlageChamp& plage, const GestionnaireMonnaie& monnaie);

}  // namespace tn

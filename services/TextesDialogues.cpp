/*
 * Looks up five button captions through Msg and passes them in one call to DefinirTextesBoutons.
 */
#include "services/TextesDialogues.h"

#include "platform/Dialogues.h"
#include "services/Messages.h"

namespace tn {

void TraduireDialogues() {
  DefinirTextesBoutons({Msg("Dialogues_OK"), Msg("Dialogues_Annuler"), Msg("Dialogues_Oui"),
                        Msg("Dialogues_Non"), Msg("Dialogues_EnregistrerSous")});
}

}  // namespace tn

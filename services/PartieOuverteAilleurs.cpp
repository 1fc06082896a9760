#include "services/PartieOuverteAilleurs.h"

#include "services/Logger.h"
#include "services/Messages.h"

namespace tn {

void SignalerPartieOuverteAilleurs(const std::string& fichier, BoitesDialogue& dialogues) {
  LogErreur("Partie ouverte dans un autre programme : " + fichier);
  // The path on a line of its own: it is what the animator looks for among the open windows.
  dialogues.Message(
      Msg("Partie_OuverteAilleurs") + "\n" + fichier + "\n\n" + Msg("Partie_OuverteAilleurs_Conseil"),
      Msg("Partie_OuverteAilleurs_Title"), Icone::Avertissement);
}

}  // namespace tn

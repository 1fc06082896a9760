#include "services/TextesImprimante.h"

#include "platform/Imprimante.h"
#include "services/Messages.h"

namespace tn {

void TraduireImprimante() {
  Printer().DefinirTitreChoixPdf(Msg("Imprimante_ChoixPdf"));
}

}  // namespace tn

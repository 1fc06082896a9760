#include "services/ChangementLangue.h"

#include <algorithm>
#include <vector>

#include "platform/DateCourte.h"
#include "platform/TraductionQt.h"
#include "services/FichierAide.h"
#include "services/Messages.h"
#include "services/TextesDialogues.h"
#include "services/TextesImprimante.h"
#include "services/TnRegistry.h"

namespace tn {

namespace {

std::vector<AbonnementTraduction*>& Abonnes() {
  static std::vector<AbonnementTraduction*> abonnes;
  return abonnes;
}

// The catalogue's language and everything that follows it, the settings store aside.
void SuivreLangue(const std::string& code) {
  Catalogue().ChangerLangue(code);
  DefinirFichierAide(CheminFichierAide(code));
  TraduireImprimante();
  TraduireDialogues();
  // Each language file names the language of Qt's own windows (file dialogs and the like).
  const std::string codeQt = Catalogue().Chercher("Langue_CodeQt");
  InstallerTraductionQt(codeQt.size() == 2 ? codeQt : std::string());
  DefinirLangueDates(codeQt.size() == 2 ? codeQt : std::string());
}

}  // namespace

void AppliquerLangue(const std::string& code) {
  {
    TNRegistry registre;
    registre.ajouter("Langue", code);
  }
  SuivreLangue(code);
  RetraduireFenetres();
}

std::string ChargerLangueEnregistree() {
  std::string code;
  {
    TNRegistry registre;
    code = registre.lire("Langue");
  }
  SuivreLangue(code);
  return code;
}

AbonnementTraduction::AbonnementTraduction(std::function<void()> retraduire)
    : retraduire_(std::move(retraduire)) {
  Abonnes().push_back(this);
}

AbonnementTraduction::~AbonnementTraduction() {
  auto& abonnes = Abonnes();
  abonnes.erase(std::remove(abonnes.begin(), abonnes.end(), this), abonnes.end());
}

void RetraduireFenetres() {
  // A window may open or close another while it retranslates: walk a copy, and skip a window that
  // has gone meanwhile.
  const std::vector<AbonnementTraduction*> copie = Abonnes();
  for (AbonnementTraduction* abonne : copie) {
    const auto& abonnes = Abonnes();
    if (std::find(abonnes.begin(), abonnes.end(), abonne) == abonnes.end()) continue;
    if (abonne->retraduire_) abonne->retraduire_();
  }
}

}  // namespace tn

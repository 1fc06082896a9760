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
namespace TN_FICHIER {

// The print set-up's hint on the pages to print, as Qt words it.
constexpr const char* TEXTE_AIDE_PAGES =
    "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
    "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.";

std::vector<AbonnementTraduction*>& Abonnes() {
  static std::vector<AbonnementTraduction*> abonnes;
  return abonnes;
}

// Qt's own texts that its translations lack or get wrong, from the catalogue: the type the file
// dialogs give a folder, and their question before a file is replaced; the print set-up's options
// (both sides, the pages to print) and its printer's properties dialog with its questions.
std::vector<TexteQt> TextesQtPropres() {
  const std::string aidePages = Msg("Qt_AidePages");
  return {{"QAbstractFileIconProvider", "Folder", Msg("Qt_Dossier")},
          {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
           Msg("Qt_FichierExiste") + "\n" + Msg("Qt_RemplacerFichier")},
          {"QPrintSettingsOutput", "Double Sided Printing", Msg("Qt_ImpressionRectoVerso")},
          {"QPrintSettingsOutput", "Off", Msg("Qt_RectoVersoNon")},
          {"QPrintSettingsOutput", "Long side binding", Msg("Qt_ReliureGrandCote")},
          {"QPrintSettingsOutput", "Short side binding", Msg("Qt_ReliurePetitCote")},
          {"QPrintSettingsOutput", "Print range", Msg("Qt_PagesAImprimer")},
          {"QPrintSettingsOutput", TEXTE_AIDE_PAGES, aidePages},
          {"QPrintDialog", TEXTE_AIDE_PAGES, aidePages},
          {"QPrintDialog", "Invalid Pages Definition", Msg("Qt_PagesMalDefinies")},
          {"QPrintDialog", "Duplex Settings Conflicts", Msg("Qt_ConflitsRectoVerso")},
          {"QPrintPropertiesDialog", "Printer Properties", Msg("Qt_ProprietesImprimante")},
          {"QPrintPropertiesDialog", "Page Setup Conflicts", Msg("Qt_ConflitsMiseEnPage")},
          {"QPrintPropertiesDialog", "Advanced Option Conflicts", Msg("Qt_ConflitsOptionsAvancees")},
          {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
           Msg("Qt_QuestionConflitsMiseEnPage")},
          {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
           Msg("Qt_QuestionConflitsOptionsAvancees")},
          {"QPrintPropertiesWidget", "Page", Msg("Qt_Page")},
          {"QPrintPropertiesWidget", "Advanced", Msg("Qt_Avance")},
          {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
           Msg("Qt_ConflitsOptions")},
          {"QCupsJobWidget", "Banner page at start", Msg("Qt_PageGardeDebut")},
          {"QCupsJobWidget", "Banner page at end", Msg("Qt_PageGardeFin")}};
}

// The catalogue's language and everything that follows it, the settings store aside.
void SuivreLangue(const std::string& code) {
  Catalogue().ChangerLangue(code);
  DefinirFichierAide(CheminFichierAide(code));
  TraduireImprimante();
  TraduireDialogues();
  // Each language file names the language of Qt's own windows (file dialogs and the like).
  const std::string codeQt = Catalogue().Chercher("Langue_CodeQt");
  InstallerTraductionQt(codeQt.size() == 2 ? codeQt : std::string(), TextesQtPropres());
  // Each language file also names its one date form (a missing key gives its marker, no form).
  const std::string formeDate = Catalogue().Chercher("Langue_FormatDate");
  const bool formeConnue = formeDate.find("yyyy") != std::string::npos;
  DefinirLangueDates(codeQt.size() == 2 ? codeQt : std::string(), formeConnue ? formeDate : std::string());
}

}  // namespace TN_FICHIER
}  // namespace

void AppliquerLangue(const std::string& code) {
  // The language first: a settings store that cannot be written (a full disk) says so in its words.
  TN_FICHIER::SuivreLangue(code);
  {
    TNRegistry registre;
    registre.ajouter("Langue", code);
  }
  RetraduireFenetres();
}

std::string ChargerLangueEnregistree() {
  std::string code;
  {
    TNRegistry registre;
    code = registre.lire("Langue");
  }
  TN_FICHIER::SuivreLangue(code);
  return code;
}

AbonnementTraduction::AbonnementTraduction(std::function<void()> retraduire)
    : retraduire_(std::move(retraduire)) {
  TN_FICHIER::Abonnes().push_back(this);
}

AbonnementTraduction::~AbonnementTraduction() {
  auto& abonnes = TN_FICHIER::Abonnes();
  abonnes.erase(std::remove(abonnes.begin(), abonnes.end(), this), abonnes.end());
}

void RetraduireFenetres() {
  // A window may open or close another while it retranslates: walk a copy, and skip a window that
  // has gone meanwhile.
  const std::vector<AbonnementTraduction*> copie = TN_FICHIER::Abonnes();
  for (AbonnementTraduction* abonne : copie) {
    const auto& abonnes = TN_FICHIER::Abonnes();
    if (std::find(abonnes.begin(), abonnes.end(), abonne) == abonnes.end()) continue;
    if (abonne->retraduire_) abonne->retraduire_();
  }
}

}  // namespace tn

/*
 * Answers two questions for the menus, which documents an edition or a scenario offers and under
 * which file name, and then opens the chosen one. Documents known in advance come from constant
 * tables: a grid of fixed entries by edition, and ready-made lists for the editions that have no
 * column in that grid. Scenario documents are found instead by reading a folder, their caption,
 * group and language being taken from the file name alone. Opening goes through one function,
 * which picks the language version, checks that the file exists and passes the path to the
 * desktop. Nothing is kept between calls.
 */
#include "shell/Documentation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "files/FichierTexte.h"
#include "platform/Bureau.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

// The editions that have fixed documents, in the columns of the table below: 1, 3, 5 with variant 1,
// 5 with variant 2, 6, 7.
constexpr int NB_COLONNES = 6;

// Gives the column of FICHIERS_FIXES, or -1 when the edition has none. Only edition 5 looks at the
// variant: variant 2 gives column 3, while variant 0 gives -1 and gets its documents from
// DocumentsAjoutesEdition. The numbers must follow the order of the cells in each row of the
// table.
int Colonne(int editionCode, int variante) {
  switch (editionCode) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 5:
      return variante == 1 ? 2 : variante == 2 ? 3 : -1;
    case 6:
      return 4;
    case 7:
      return 5;
    default:
      return -1;
  }
}

using Ligne = std::array<const char*, NB_COLONNES>;

// clang-format off
// One row per fixed entry, in the order of DocumentFixe; "" where the edition has no document.
constexpr std::array<Ligne, 12> FICHIERS_FIXES = {{
  /* NoticeParticipants */       {"", "", "TNFenwar17Veraruv-Notice_Participants.pdf", "TNFenwar17Zavovo-Notice_Participants.pdf", "TNDrumet17_Notice_Participants.pdf", "TNIslade15_Notice_Participants.pdf"},
  /* AideALaDecision */          {"", "", "TNFenwar17_AideALaDecision.pdf", "TNFenwar17_AideALaDecision.pdf", "", "TNIslade15_AideALaDecision.pdf"},
  /* AideALaDecisionSimplifie */ {"TNOrvane17_Aide_a_la_decision-Modele_simplifie.pdf", "TNMelisk17_Aide_a_la_decision-Modele_simplifie.pdf", "", "", "", ""},
  /* AideALaDecisionStandard */  {"TNOrvane17_Aide_a_la_decision-Modele_standard.pdf", "TNMelisk17_Aide_a_la_decision-Modele_standard.pdf", "", "", "", ""},
  /* AideALaDecisionDeveloppe */ {"TNOrvane17_Aide_a_la_decision-Modele_developpe.pdf", "TNMelisk17_Aide_a_la_decision-Modele_developpe.pdf", "", "", "", ""},
  /* AideMemoireAnimateur */     {"TNOrvane17_Aide_memoire_de_lanimateur.pdf", "TNMelisk17_Aide_memoire_de_lanimateur.pdf", "TNFenwar17_Aide_memoire_de_lanimateur.pdf", "TNFenwar17_Aide_memoire_de_lanimateur.pdf", "", "TNIslade15_Aide_memoire_de_lanimateur.pdf"},
  /* ManuelUtilisation */        {"TNOrvane17_ManuelDUtilisation.pdf", "TNMelisk17_ManuelDUtilisation.pdf", "TNFenwar17_ManuelDUtilisation.pdf", "TNFenwar17_ManuelDUtilisation.pdf", "TNDrumet17_ManuelDUtilisation.pdf", "TNIslade15_ManuelDUtilisation.pdf"},
  /* Descriptifduscenario */     {"", "", "TNFenwar17Veraruv-Description_du_scenario.pdf", "TNFenwar17Zavovo-Description_du_scenario.pdf", "", ""},
  /* FichesDeCours */            {"TNOrvane17_FichesDeCours.pdf", "TNMelisk17_FichesDeCours.pdf", "TNFenwar17_FichesDeCours.pdf", "TNFenwar17_FichesDeCours.pdf", "", "TNIslade15_FichesDeCours.pdf"},
  /* QCM */                      {"", "", "", "", "", "TNIslade15_QCM.pdf"},
  /* Corrige */                  {"", "", "", "", "", "TNIslade15_AideALaDecision-CORRIGE.pdf"},
  /* Diaporama */                {"", "", "", "", "", "TNIslade15_DiaposDeCours.ppt"},
}};

// A row of the edition lists below. Plain pointers to literals let the tables be constexpr; Liste
// makes the owning strings.
struct DocumentListe {
  // Written without the leading blanks, which Liste adds.
  const char* titre;
  const char* fichier;
  bool participants;
};

// Liste keeps this order, so the rows stand as the menu is to show them, the participants'
// documents first.
constexpr DocumentListe EDITION_8[] = {
  {"Notice participants", "TNYostre17_Notice_Participants.pdf", true},
  {"Aide \u00e0 l\u2019analyse du tour test (facultatif)", "TNYostre17_AideALAnalyse-tour_test.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 1 (facultatif)", "TNYostre17_AideALaDecision-tour_1.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 2 (facultatif)", "TNYostre17_AideALaDecision-tour_2.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 3 (facultatif)", "TNYostre17_AideALaDecision-tour_3.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 4 (facultatif)", "TNYostre17_AideALaDecision-tour_4.pdf", true},
  {"Aide m\u00e9moire de l'animateur", "TNYostre17_Aide_memoire_de_lanimateur.pdf", false},
  {"Manuel d'utilisation", "TNYostre17_ManuelDutilisation.pdf", false},
  {"Fiches de cours PFGE (cours facultatif)", "TNYostre17_FichesDeCours.pdf", false},
  {"QCM (facultatif)", "TNYostre17_QCM.pdf", false},
  {"Corrig\u00e9 du dossier d\u2019aide \u00e0 l\u2019analyse (facultatif)", "TNYostre17_AideALAnalyse-Correction.pdf", false},
};

// Same layout as EDITION_8: the rows flagged true come first, then those for the end of the menu.
constexpr DocumentListe EDITION_9[] = {
  {"Notice participants", "TNQuibel17_Notice_Participants.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour test (facultatif)", "TNQuibel17_AideALaDecision-tour_test.pdf", true},
  {"Corrig\u00e9 de l'aide \u00e0 la d\u00e9cision du tour test (facultatif)", "TNQuibel17_AideALaDecision-tour_test_corrige.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 1 (facultatif)", "TNQuibel17_AideALaDecision-tour_1.pdf", true},
  {"Corrig\u00e9 de l'aide \u00e0 la d\u00e9cision du tour 1 (facultatif)", "TNQuibel17_AideALaDecision-tour_1_corrige.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 2 (facultatif)", "TNQuibel17_AideALaDecision-tour_2.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 3 (facultatif)", "TNQuibel17_AideALaDecision-tour_3.pdf", true},
  {"Aide \u00e0 la d\u00e9cision du tour 4 (facultatif)", "TNQuibel17_AideALaDecision-tour_4.pdf", true},
  {"Aide m\u00e9moire de l'animateur", "TNQuibel17_Aide_memoire_de_lanimateur.pdf", false},
  {"Manuel d'utilisation", "TNQuibel17_ManuelDutilisation.pdf", false},
  {"Fiches de cours (cours facultatif)", "TNQuibel17_FichesDeCours.pdf", false},
  {"QCM (facultatif)", "TNQuibel17_QCM.pdf", false},
};

// The translations of this variant are entries of their own, with "-english" or "-espanol" in the
// file name, and so are offered whatever the session's language. They are separate from the "_EN"
// naming that DocumentDansLaLangue looks for.
constexpr DocumentListe EDITION_5_VARIANTE_0[] = {
  {"Notice participants (fran\u00e7ais)", "TNFenwar17_Notice_Participants.pdf", true},
  {"Notice participants (english)", "TNFenwar17_Notice_Participants-english.pdf", true},
  {"Notice participants (espa\u00f1ol)", "TNFenwar17_Notice_Participants-espanol.pdf", true},
  {"Aide \u00e0 la d\u00e9cision (facultatif)", "TNFenwar17_AideALaDecision.pdf", true},
  {"Aide \u00e0 la d\u00e9cision (english)", "TNFenwar17_AideALaDecision-english.pdf", true},
  {"Aide \u00e0 la d\u00e9cision (espa\u00f1ol)", "TNFenwar17_AideALaDecision-espanol.pdf", true},
  {"Aide m\u00e9moire de l'animateur", "TNFenwar17_Aide_memoire_de_lanimateur.pdf", false},
  {"Manuel d'utilisation", "TNFenwar17_ManuelDUtilisation.pdf", false},
  {"Fiches de cours", "TNFenwar17_FichesDeCours.pdf", false},
};
// clang-format on

constexpr const char* BLANCS = "    ";

// The array is taken by reference so that N is deduced: a row added to a table needs no count
// changed here. The last field is false because these files are in the "doc" folder, not in a
// scenario's.
template <std::size_t N>
std::vector<DocumentMenu> Liste(const DocumentListe (&liste)[N]) {
  std::vector<DocumentMenu> documents;
  for (const DocumentListe& d : liste)
    documents.push_back({std::string(BLANCS) + d.titre, d.fichier, d.participants, false});
  return documents;
}

}  // namespace TN_FICHIER
}  // namespace

// The enumerator's value is the row number, so a new DocumentFixe needs its row at the same place
// in FICHIERS_FIXES. An empty result means either an edition without a column or an empty cell.
// For example, QCM in edition 7 reads row 9, column 5, and in edition 6 finds "".
std::string FichierDocumentFixe(DocumentFixe document, int editionCode, int varianteScenario) {
  const int colonne = TN_FICHIER::Colonne(editionCode, varianteScenario);
  if (colonne < 0) return {};
  return TN_FICHIER::FICHIERS_FIXES[static_cast<std::size_t>(document)][static_cast<std::size_t>(colonne)];
}

// No variant is needed, since the variants of edition 5 share one manual. The names for editions
// 5, 8 and 9 are also written in the tables above, so renaming one of those files means changing
// both places.
std::string ManuelEdition(int editionCode) {
  switch (editionCode) {
    case 1:
      return "TNOrvane17_ManuelDUtilisation.pdf";
    case 3:
      return "TNMelisk17_ManuelDUtilisation.pdf";
    case 5:
      return "TNFenwar17_ManuelDUtilisation.pdf";
    case 6:
      return "TNDrumet17_ManuelDUtilisation.pdf";
    case 7:
      return "TNIslade17_ManuelDUtilisation.pdf";
    case 8:
      return "TNYostre17_ManuelDutilisation.pdf";
    case 9:
      return "TNQuibel17_ManuelDutilisation.pdf";
    default:
      return {};
  }
}

// The cases here are ones for which Colonne returns -1, so an edition gets its documents either
// from the fixed table or from a list, not from both.
std::vector<DocumentMenu> DocumentsAjoutesEdition(int editionCode, int varianteScenario) {
  if (editionCode == 8) return TN_FICHIER::Liste(TN_FICHIER::EDITION_8);
  if (editionCode == 9) return TN_FICHIER::Liste(TN_FICHIER::EDITION_9);
  if (editionCode == 5 && varianteScenario == 0) return TN_FICHIER::Liste(TN_FICHIER::EDITION_5_VARIANTE_0);
  return {};
}

// "Jeu#Notice_eleves.pdf" gives debut 4 and point 17, hence "Notice eleves" after the blanks. A
// "[P]" placed before the "#" is dropped from the caption with the rest of the prefix; placed
// after it, it stays visible.
std::string LegendeDocumentScenario(std::string_view nomFichier) {
  const std::size_t diese = nomFichier.rfind('#');
  const std::size_t debut = diese == std::string_view::npos ? 0 : diese + 1;
  const std::size_t point = nomFichier.rfind('.');
  std::string titre;
  // The dot must come after the start of the title: in "a.b#c" the last dot is before the "#", and
  // the subtraction would wrap around. Such a name keeps an empty title, as does "#.pdf".
  if (point != std::string_view::npos && point > debut)
    titre = std::string(nomFichier.substr(debut, point - debut));
  std::replace(titre.begin(), titre.end(), '_', ' ');
  return TN_FICHIER::BLANCS + titre;
}

// DossierDocumentsScenario puts the name straight into a path, where a separator or ".." would
// lead to another folder. Both separators are refused on every platform; a name that merely
// contains dots, such as "v1.2", is accepted.
bool NomScenarioUtilisable(std::string_view scenario) {
  return !scenario.empty() && scenario != "." && scenario != ".." &&
         scenario.find_first_of("/\\") == std::string_view::npos;
}

namespace {
namespace TN_FICHIER {

constexpr std::string_view SUFFIXE_ANGLAIS = "_EN.pdf";

// The comparison is case-sensitive. The name must be longer than the suffix, so that something is
// left for a title once the suffix is removed.
bool VersionAnglaise(std::string_view nom) {
  return nom.size() > SUFFIXE_ANGLAIS.size() && nom.ends_with(SUFFIXE_ANGLAIS);
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<DocumentMenu> DocumentsScenario(const std::string& dossier, const std::string& codeLangue) {
  std::vector<std::string> noms;
  std::error_code erreur;
  // The error_code overloads keep the file system from throwing. A missing folder sets erreur in
  // the constructor and the loop is never entered. An entry whose type cannot be read is skipped
  // only, because a successful increment clears the error again.
  for (TN_FICHIER::fs::directory_iterator it(CheminUtf8(dossier), erreur), fin; !erreur && it != fin;
       it.increment(erreur))
    if (it->is_regular_file(erreur)) {
      // In C++20 u8string holds char8_t, which does not convert to std::string, so the UTF-8 bytes
      // are copied one by one.
      const std::u8string nom = it->path().filename().u8string();
      noms.emplace_back(nom.begin(), nom.end());
    }
  // The file system gives no order of its own on every platform: the names give one.
  std::sort(noms.begin(), noms.end());
  // An empty code, the default argument, counts as the base language. A single English file is
  // enough to switch the whole list to English.
  const bool anglais = !codeLangue.empty() && codeLangue != CODE_LANGUE_BASE &&
                       std::any_of(noms.begin(), noms.end(),
                                   [](const std::string& n) { return TN_FICHIER::VersionAnglaise(n); });
  std::vector<DocumentMenu> documents;
  for (const std::string& nom : noms) {
    // Keeps one group only: the "_EN.pdf" files when anglais is true, otherwise all the others. In
    // an English list a file of another type, such as a ".ppt", is therefore left out too.
    if (TN_FICHIER::VersionAnglaise(nom) != anglais) continue;
    // The caption is the document's title: the "_EN" only tells its language.
    const std::string titre =
        anglais ? nom.substr(0, nom.size() - TN_FICHIER::SUFFIXE_ANGLAIS.size()) + ".pdf" : nom;
    // The caption comes from the shortened name, "Notice_EN.pdf" being shown as "Notice", but
    // fichier keeps the real name, which is needed to open it.
    documents.push_back({LegendeDocumentScenario(titre), nom, nom.find("[P]") != std::string::npos, true});
  }
  return documents;
}

// "doc/" is appended directly, so DossierProgramme must end with a separator; the result does too,
// ready for a file name.
std::string DossierDocumentation() {
  return DossierProgramme() + "doc/";
}

std::string DossierDocumentsScenario(const std::string& scenario) {
  return DossierProgramme() + "scenario/" + scenario + "/";
}

// Only the exact ending ".pdf" is translated, so a slide show in ".ppt" is returned unchanged. A
// path that already ends with "_EN.pdf" makes it look for "_EN_EN.pdf" and, when there is none,
// comes back as it was. An error while testing the file counts as absent and also gives the
// original path.
std::string DocumentDansLaLangue(const std::string& chemin, const std::string& codeLangue) {
  constexpr std::string_view PDF = ".pdf";
  if (codeLangue.empty() || codeLangue == CODE_LANGUE_BASE || chemin.size() <= PDF.size() ||
      chemin.compare(chemin.size() - PDF.size(), PDF.size(), PDF) != 0)
    return chemin;
  const std::string traduit = chemin.substr(0, chemin.size() - PDF.size()) + "_EN" + std::string(PDF);
  std::error_code erreur;
  return TN_FICHIER::fs::is_regular_file(CheminUtf8(traduit), erreur) ? traduit : chemin;
}

// The language is settled first, so that the log, the existence test and the warning all name the
// file really looked for. The "open doc file" line is written before the test and thus appears for
// a missing file as well, followed by the error line.
bool OuvrirDocumentProgramme(const std::string& cheminDemande, bool journaliser) {
  const std::string chemin = DocumentDansLaLangue(cheminDemande, Catalogue().LangueCourante());
  if (journaliser) LogInfo("open doc file : " + chemin);
  std::error_code erreur;
  if (!TN_FICHIER::fs::is_regular_file(CheminUtf8(chemin), erreur)) {
    LogErreur("Document introuvable : " + chemin);
    Avertissement(Composer(Msg("EcranPrincipal_DocumentAbsent"), {chemin}),
                  Msg("EcranPrincipal_DocumentAbsent_Title"));
    return false;
  }
  // The file exists at this point; the result is now the desktop's own answer.
  return OuvrirDocument(chemin);
}

}  // namespace tn

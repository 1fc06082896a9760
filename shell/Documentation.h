#pragma once
// The documents that go with a game: the user manual of the title screen, the fixed entries of the
// Animation menu and their file in each edition, the documents an edition adds when a game opens,
// and the documents of the scenario a game was made from. Which files exist is data: the tables
// below. Documents are opened by the desktop; the program never reads them.

#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The fixed entries of the Animation menu that open a document.
enum class DocumentFixe {
  NoticeParticipants,
  AideALaDecision,
  AideALaDecisionSimplifie,
  AideALaDecisionStandard,
  AideALaDecisionDeveloppe,
  AideMemoireAnimateur,
  ManuelUtilisation,
  Descriptifduscenario,
  FichesDeCours,
  QCM,
  Corrige,
  Diaporama,
};

// The file of the "doc" folder that an entry opens in an edition (scenario variant for edition 5);
// empty when the edition has no such document.
std::string FichierDocumentFixe(DocumentFixe document, int editionCode, int varianteScenario);

// The user manual the title screen opens; empty for an edition without one.
std::string ManuelEdition(int editionCode);

// One document item added to the Animation menu when a game opens.
struct DocumentMenu {
  std::string legende;        // as shown, four blanks first
  std::string fichier;        // file name in its folder
  bool participants = false;  // in the participants' group, else at the end of the menu
  bool scenario = false;      // in the game's scenario folder, else in the "doc" folder
  bool operator==(const DocumentMenu&) const = default;
};

// The documents an edition adds to the menu of every game (editions 8 and 9, edition 5 with
// variant 0), in the menu's order; their titles are the edition's own, untranslated.
std::vector<DocumentMenu> DocumentsAjoutesEdition(int editionCode, int varianteScenario);

// The caption of a scenario document: the name after its last "#" and before its last ".", each "_"
// shown as a blank, after four blanks. A name without "." has no title: four blanks only.
std::string LegendeDocumentScenario(std::string_view nomFichier);

// A scenario's name read from a game file becomes a folder name only when it is a plain name: not
// empty, no "/" or "\", not "." or "..".
bool NomScenarioUtilisable(std::string_view scenario);

// The documents of the scenario folder `dossier`, in the order of their names: "[P]" in a name puts
// the document in the participants' group. None for a missing folder. A PDF whose name ends with
// "_EN" is the English version of the folder's documents, titled in English: a session in another
// language than the base one lists those of them that the folder holds, without the "_EN" in their
// captions, and the others only when it holds none; a session in the base language never lists them.
std::vector<DocumentMenu> DocumentsScenario(const std::string& dossier, const std::string& codeLangue = {});

// The folders beside the program, ending with "/": the documentation, and a scenario's documents.
std::string DossierDocumentation();
std::string DossierDocumentsScenario(const std::string& scenario);

// The documents are written in French; a session in another language opens the English version
// of a PDF, the same name with "_EN" before ".pdf" beside it, and the French one when there is none.
inline constexpr const char* CODE_LANGUE_BASE = "00";
std::string DocumentDansLaLangue(const std::string& chemin, const std::string& codeLangue);

// Hands `chemin`, in the session's language (DocumentDansLaLangue), to the desktop. With `journaliser` the
// log first gets the line "open doc file : " and the path. A missing file is never handed over: the animator
// is told which one, and the log keeps an error line. False when nothing was opened.
bool OuvrirDocumentProgramme(const std::string& chemin, bool journaliser);

}  // namespace tn

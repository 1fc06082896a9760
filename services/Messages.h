#pragma once
// The translation catalogue: every caption and message of the program is fetched from it by key.
//
// The language list "m.bin" (plain text, one "code" "name" line per language) and the language
// files "m" + code + ".bin" (scrambled line by line, one "key" "text" line per text) lie in the
// program's folder. Texts are UTF-8 and are returned as stored: a message that holds a value puts
// it in with tn::Composer (services/TexteCompose.h), never with printf.

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tn {

constexpr int NB_LANGUES_MAX = 99;

// Raised when the fatal-failure handler returns instead of ending the program: the catalogue
// never goes on after a fatal failure.
class ArretCatalogue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TNMessages {
 public:
  // Shows a fixed (untranslated) text with its title.
  using Afficheur = std::function<void(const std::string& texte, const std::string& titre)>;

  // dossier: the folder that holds "m.bin" and the language files; empty for the current folder.
  explicit TNMessages(std::filesystem::path dossier = {});
  ~TNMessages();
  // Its keys and texts are views into the language file it holds: a copy would see the other's.
  TNMessages(const TNMessages&) = delete;
  TNMessages& operator=(const TNMessages&) = delete;

  void DefinirDossier(std::filesystem::path dossier) { dossier_ = std::move(dossier); }
  const std::filesystem::path& Dossier() const { return dossier_; }

  // By default both are the program's message boxes (OK button, no icon); tests bind their own.
  // Debug: the reports of a faulty line (unbalanced quotes, a key given twice); loading goes on.
  void DefinirAfficheurDebug(Afficheur afficheur);
  // Fatal: the failure is shown, then the program must end with a non-zero status; by default
  // FinFatale with status 1. A handler that returns makes the catalogue throw ArretCatalogue.
  void DefinirAfficheurFatal(Afficheur afficheur);

  // Reads "m.bin"; a missing file is fatal. Called once, right after construction.
  void ChargerReferenceLangues();
  // Makes a language of "m.bin" current; an empty code only forgets the current code, an
  // unknown code changes nothing, the current code does not reload its file.
  void ChangerLangue(const std::string& code);
  std::string LangueCourante() const { return codeLangueCourante; }
  // True when "m.bin" names the code; never for the empty code.
  bool LangueConnue(const std::string& code) const;

  // The text of a key in the current language; a missing key gives "!msg!!" + key + "!!!".
  std::string Message(const std::string& cle) const;
  std::string Chercher(const std::string& cle) const;

  // Test seam and building block of the language-file loader: stores one text.
  void DefinirTexte(const std::string& cle, const std::string& texte);

  // The reference table, read by the language dialog slot by slot and by the main window.
  bool plusieursLangues = false;
  std::array<std::string, NB_LANGUES_MAX> codesLangues;
  std::array<std::string, NB_LANGUES_MAX> nomsLangues;
  int nombreEntrees = 0;

 protected:
  void ChargerFichierLangue(const std::string& code);

  // A text of the catalogue. A run shows a few hundred of the thousands a language file holds:
  // each stays as the file scrambles it until its first look-up, which decodes it and, for a
  // French file, sets it in French printing. Decoding and setting them all at the load was most
  // of the catalogue's work before the title screen.
  struct Texte {
    std::string_view brouille;  // the text's bytes in `fichier`, still scrambled, until `lu`
    std::string texte;          // the text as the look-ups give it, once `lu`
    bool lu = false;
  };
  // Looked up by key at every text a window shows, never walked in order. The keys are kept as the
  // file stores them, views into `fichier`, or into `clesDefinies` for the texts DefinirTexte gives;
  // a look-up scrambles the key it is asked, byte for byte. A look-up may finish a text, from the
  // windows' thread, the only one that asks the catalogue (no thread of its own reads it).
  mutable std::unordered_map<std::string_view, Texte> textes;
  std::string fichier;                   // the language file read, as it is stored
  std::deque<std::string> clesDefinies;  // scrambled as well; a deque: its strings never move
  bool francais = false;                 // the texts read from the file take French printing
  std::string codeLangueCourante;
  std::string marqueurAbsent = "!msg!!";

 private:
  [[noreturn]] void Fatal(const std::string& texte, const std::string& titre) const;

  std::filesystem::path dossier_;
  Afficheur afficheurDebug_;
  Afficheur afficheurFatal_;
};

// The catalogue in use: the run's, installed by the start-up of the services (services/Services.h)
// or by a test; before start-up and after the end, an empty catalogue that gives every key its
// missing-key form.
TNMessages& Catalogue();

// Installs `catalogue` (not owned) as the catalogue in use; nullptr restores the empty one.
void DefinirCatalogue(TNMessages* catalogue);

// The text of a key from the catalogue in use.
std::string Msg(const std::string& cle);

// A number followed by the percent sign as the language in use writes it: French puts a blank
// before it ("12 %"), English none ("12%"). French before any language is loaded.
std::string Pourcentage(const std::string& nombre);
// A label that ends with its colon, as the language in use writes it ("Unité :", "Unit:"), blanks
// at the label's end dropped; a value follows after one blank. The one place that decides the
// colon of a label, from the one key "Langue_DeuxPoints" (French, the base language, before any
// language is loaded).
std::string LibelleDeuxPoints(const std::string& libelle);
// A caption that may end with its own colon ("Unité :", "Unité\u00a0:", "Unit:") as a bare label
// ("Unité"): the colon and the blanks around it dropped, the no-break spaces of French printing
// counted as blanks, so that neither a colon nor a lone no-break space is left at its end.
std::string LibelleSansDeuxPoints(std::string_view libelle);

}  // namespace tn

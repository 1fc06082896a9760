#pragma once
// Opening files on disk with the standard library alone: paths held as UTF-8 texts, and writing
// that never destroys the previous file (the game files, and the language compiler's output).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/CibleEcriture.h"

namespace tn {

// The temporary file a safe write fills beside its target before renaming it into place: this
// prefix and a few drawn characters, a short name of its own whatever the target's length (a name
// of 255 bytes, the system's limit, has no room for a suffix).
inline constexpr std::string_view PREFIXE_FICHIER_TEMPORAIRE = ".tn-";

std::filesystem::path CheminUtf8(const std::string& utf8);

// The largest file FichierLu reads: far above any game, order or profile file, so that a wrong file
// chosen by mistake is refused rather than held whole in memory.
inline constexpr std::uintmax_t TAILLE_MAX_FICHIER_LU = 64u << 20;

// Why a file could not be opened for reading, as the system reported it, so that a message names
// the real cause.
enum class CauseEchecLecture { Aucune, Absent, Interdit, BoucleLiens, Autre };

// The cause a system error stands for when a file is opened for reading: no such file (or folder on
// its path), refused rights on the file or a folder on its path, symbolic links that loop.
CauseEchecLecture CauseDeLErreurLecture(std::error_code erreur);

// A file opened for reading, only when it is a regular file, and read whole at once: its stream
// works in memory, so that a reader moving back and forth in it costs no system call. Anything else
// at the path (a folder, a named pipe, a device) is never opened, since opening a pipe waits for a
// writer: its stream fails as a file the system cannot read does (bad()), so that the readers
// refuse it as such; so does a file the system fails to read whole or one above
// TAILLE_MAX_FICHIER_LU.
class FichierLu {
 public:
  explicit FichierLu(const std::filesystem::path& chemin);
  ~FichierLu();
  FichierLu(const FichierLu&) = delete;
  FichierLu& operator=(const FichierLu&) = delete;

  // False when nothing stands at the path or the system refuses to open it; Cause() then says why.
  explicit operator bool() const { return trouve_; }
  CauseEchecLecture Cause() const { return cause_; }
  std::istream& Flux() { return flux_; }
  // The file's bytes as they were read, whatever the stream has taken of them; empty when the file
  // could not be read.
  std::string_view Contenu() const;

 private:
  bool trouve_ = false;
  CauseEchecLecture cause_ = CauseEchecLecture::Aucune;
  std::unique_ptr<std::stringbuf> tampon_;
  std::istream flux_{nullptr};  // without a buffer, bad() from the start
};

// The cause a system error stands for when a file is created or written in a folder: refused rights
// or a read-only file system protect the folder, no room or no quota left fill the disk, a missing
// path lacks its folder, links that loop loop, a folder is no file.
CauseEchecEcriture CauseDeLErreur(std::error_code erreur);

// Why `fichier` cannot be written now: a refusal of the rule of every write (CibleDEcriture,
// platform/CibleEcriture.h), or what the system answers when the file the path leads to is opened
// for writing (an existing one without being changed, a new one then removed). Aucune when it can
// be written.
CauseEchecEcriture SonderEcriture(const std::filesystem::path& fichier);

// Why a safe write of `chemin` (EcrireEnRemplacant) would fail now, asked before a command that ends
// with that write does anything it cannot take back: a refusal of the rule of every write
// (CibleDEcriture), or the folder of the file the path leads to refusing the new file the write puts
// beside it (a read-only folder refuses it even where the file itself may be written). The file is
// left as it is and the probe's own file removed. Aucune when both allow it; a full disk is found
// by the write only.
CauseEchecEcriture SonderEcritureEnRemplacant(const std::filesystem::path& chemin);

// Writes the file through `ecrire` into a temporary file beside it, has the system put that file
// on the disk, renames it into place and has the system put the folder on the disk. Returns false,
// and leaves an earlier file of that name untouched, when the rule of every write refuses the path
// (CibleDEcriture), the folder is missing, any byte could not be written or the file could not be
// put on the disk. Once the rename has put the new file in place, the write has happened: a folder
// the system could not put on the disk then (one that may be written but not read, mode 333) goes
// to the log (DefinirJournalEcriture), never to the caller as a failure. A symbolic link is
// followed and kept: the file it leads to is the one replaced. On a failure,
// `cause` (when given) receives the refusal or the cause the system reported.
bool EcrireEnRemplacant(const std::filesystem::path& chemin, const std::function<void(std::ostream&)>& ecrire,
                        CauseEchecEcriture* cause = nullptr);

// Where a safe write says what went wrong after its file was in place; the start-up binds it to the
// log, and unbound it goes nowhere.
void DefinirJournalEcriture(std::function<void(const std::string&)> journal);

// Has the system write a file's or a folder's content to the disk: true once it says it did.
using SynchroniserDisque = std::function<bool(const std::filesystem::path&)>;

// Test seam: while set, every safe write calls `synchroniser` instead of the system, for the
// temporary file before the rename and for the folder after it; an empty function restores the
// system's.
void DefinirSynchronisationDeTest(SynchroniserDisque synchroniser);

}  // namespace tn

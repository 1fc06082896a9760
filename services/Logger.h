#pragma once
// The application log: TNLog.log in the working folder, created afresh at each start. Every line
// is the date-time text, " : " and the message, ended by CR LF and flushed at once.

#include <fstream>
#include <string>

namespace tn {

class Logger {
 public:
  // Creates or empties the file and writes the header block. When the file cannot be opened the
  // user is told once (unless `signalerEchec` is false: the caller tells it) and the run goes on
  // with a log that drops every line.
  explicit Logger(bool signalerEchec = true);
  bool Ouvert() const { return flux.is_open(); }
  // A log that drops every line: the log in use before start-up and after the end of the run.
  struct SansFichier {};
  explicit Logger(SansFichier) { flux.setstate(std::ios::failbit); }
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void Log(const std::string& texte);
  void Error(const std::string& texte);  // " -ERR- " + texte
  void Info(const std::string& texte);   // " -NFO- " + texte
  // Traces of the year computation, the files and the settings store: not written.
  void Debug(const std::string& texte);

 private:
  std::ofstream flux;
};

// The log in use: the run's, installed by the start-up of the services (services/Services.h) after
// the translation catalogue, or a test's; before start-up and after the end, a log that drops
// every line.
Logger& Journal();

// Installs `journal` (not owned) as the log in use; nullptr restores the one that drops every line.
void DefinirJournal(Logger* journal);

// What every caller uses: these write through the log in use.
void LogErreur(const std::string& texte);
void LogInfo(const std::string& texte);
void LogDebug(const std::string& texte);

// The moment the program was built, "Mmm dd yyyy hh:mm:ss" with the day padded by a blank: the
// stamp of the log's header, also sent to the web service as the program's build.
const std::string& DateConstruction();

// Name of the log file in the working folder.
inline constexpr const char* NOM_FICHIER_LOG = "TNLog.log";

}  // namespace tn

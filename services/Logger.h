#pragma once
// The application log: TNLog.log in the working folder, created afresh at each start. Every line
// is the date-time text, " : " and the message, ended by CR LF and flushed at once.

#include <fstream>
#include <string>

namespace tn {

class Logger {
 public:
  // Creates or empties the file and writes the header block. When the file cannot be opened the
  // user is told once and the run goes on with a log that drops every line.
  Logger();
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

// The log of the run, created by the main window after the translation catalogue and deleted
// before the program ends (null before and after).
extern Logger* logger;

// What every caller uses: these write through `logger` and do nothing while there is none.
void LogErreur(const std::string& texte);
void LogInfo(const std::string& texte);
void LogDebug(const std::string& texte);

// The moment the program was built, "Mmm dd yyyy hh:mm:ss" with the day padded by a blank: the
// stamp of the log's header, also sent to the web service as the program's build.
const std::string& DateConstruction();

// Name of the log file in the working folder.
inline constexpr const char* NOM_FICHIER_LOG = "TNLog.log";

}  // namespace tn

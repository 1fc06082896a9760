/*
 * Writes time-stamped lines to a log file and sends the free logging functions to the installed
 * logger. Error and Info add their mark and pass through Log, which does the writing. The target
 * is looked up through Journal at each call, so DefinirJournal takes effect from the next line.
 */
#include "services/Logger.h"

#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "platform/DateHeure.h"
#include "platform/Dialogues.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

Logger* journalInstalle = nullptr;

}  // namespace TN_FICHIER
}  // namespace

const std::string& DateConstruction() {
  static const std::string date = __DATE__ " " __TIME__;
  return date;
}

Logger::Logger(bool signalerEchec) {
  // A working folder the start-up found unusable keeps no log (the current folder stands for a
  // missing one, and may be the file system's root).
  if (!DossierTravailInutilisable())
    flux.open(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG),
              std::ios::out | std::ios::trunc | std::ios::binary);
  // A skipped open leaves the stream state good, so an unusable folder shows no message here; the
  // first write then fails and later lines are dropped.
  if (!flux && signalerEchec)
    Dialogues().Message(Msg("Fichier_de_log"), Msg("Echeccreationfichierlog"), Icone::Aucune);
  Log(">>" + std::string(67, '-') + "<<");
  Log(TitreEdition);
  Log(DateConstruction());
  Log(SiteVersion);
  Log("");
  Log("=======" + TexteDateHeureCourante() + "==========");
  Log("=======>PROD<========");
}

Logger::~Logger() {
  if (flux.is_open()) {
    flux.flush();
    flux.close();
  }
}

void Logger::Log(const std::string& texte) {
  // A failed write leaves its error state set, so this test drops every later line.
  if (!flux) return;
  try {
    flux << TexteDateHeureCourante() << " : " << texte << "\r\n";
    flux.flush();
  } catch (...) {
    // The log never makes its caller fail.
  }
}

void Logger::Error(const std::string& texte) {
  Log(" -ERR- " + texte);
}
void Logger::Info(const std::string& texte) {
  Log(" -NFO- " + texte);
}
void Logger::Debug(const std::string&) {}

Logger& Journal() {
  if (TN_FICHIER::journalInstalle != nullptr) return *TN_FICHIER::journalInstalle;
  // Built at first need with its fail bit set, so Log returns at once.
  static Logger ferme{Logger::SansFichier{}};
  return ferme;
}

// Only the pointer is kept: replace it before the logger is destroyed.
void DefinirJournal(Logger* journal) {
  TN_FICHIER::journalInstalle = journal;
}

void LogErreur(const std::string& texte) {
  Journal().Error(texte);
}
void LogInfo(const std::string& texte) {
  Journal().Info(texte);
}
void LogDebug(const std::string& texte) {
  Journal().Debug(texte);
}

}  // namespace tn

#pragma once
// What the calling thread has asked of the system so far: its read and write calls, as the kernel
// counts them for the thread, and its processor time, in the kernel and in the program. Two readings
// around a piece of work give what that work cost beyond the instructions it ran, for the tests
// that bound it and for the benchmarks that report it.

#include <sys/resource.h>

#include <fstream>
#include <optional>
#include <string>

namespace tn::test {

struct AppelsSysteme {
  long long lectures = 0;  // read(), pread(), readv()... of every kind of file
  long long ecritures = 0;
  double noyauS = 0;
  double programmeS = 0;
};

// Empty where the system keeps no such count for a thread (/proc/thread-self/io).
inline std::optional<AppelsSysteme> MesurerAppelsSysteme() {
  std::ifstream io("/proc/thread-self/io");
  if (!io) return std::nullopt;
  AppelsSysteme a;
  bool lectures = false, ecritures = false;
  for (std::string nom; io >> nom;) {
    long long valeur = 0;
    if (!(io >> valeur)) break;
    if (nom == "syscr:") a.lectures = valeur, lectures = true;
    if (nom == "syscw:") a.ecritures = valeur, ecritures = true;
  }
  if (!lectures || !ecritures) return std::nullopt;
  rusage usage{};
  if (::getrusage(RUSAGE_THREAD, &usage) != 0) return std::nullopt;
  const auto secondes = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  a.noyauS = secondes(usage.ru_stime);
  a.programmeS = secondes(usage.ru_utime);
  return a;
}

// What happened between two readings. The reading itself opens and reads one file: it counts in
// the second reading, the same for every measure, so that two measures compare as they are.
inline AppelsSysteme Ecart(const AppelsSysteme& avant, const AppelsSysteme& apres) {
  return {apres.lectures - avant.lectures, apres.ecritures - avant.ecritures, apres.noyauS - avant.noyauS,
          apres.programmeS - avant.programmeS};
}

}  // namespace tn::test

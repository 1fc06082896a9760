#pragma once
// While one lives, the system refuses every byte written beyond a file's start, as a full disk
// does: the process's file-size limit is 0 and the signal that limit raises is ignored, so a write
// fails with its error instead of ending the test. Both come back as they were when it dies.

#include <sys/resource.h>

#include <csignal>

namespace tn::test {

class DisquePlein {
 public:
  DisquePlein() {
    actif_ = getrlimit(RLIMIT_FSIZE, &avant_) == 0;
    if (!actif_) return;
    signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit aucunOctet = avant_;
    aucunOctet.rlim_cur = 0;
    actif_ = setrlimit(RLIMIT_FSIZE, &aucunOctet) == 0;
    if (!actif_) std::signal(SIGXFSZ, signalAvant_);
  }
  ~DisquePlein() {
    if (!actif_) return;
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signalAvant_);
  }
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

  // False when the limit could not be set: the test cannot stand for a full disk.
  bool Actif() const { return actif_; }

 private:
  rlimit avant_{};
  void (*signalAvant_)(int) = SIG_DFL;
  bool actif_ = false;
};

}  // namespace tn::test

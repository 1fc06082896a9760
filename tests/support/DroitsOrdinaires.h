#pragma once
// While one lives, the calling thread meets the files' rights as any user does, root included:
// the capabilities that let root write into a read-only folder, over a read-only file or past a
// folder it may not search leave the thread's effective set, and come back when it dies. A test of
// a refused write then checks the refusal whoever runs it, rather than skipping for root (CI runs
// as root). Capabilities belong to a thread: the code under test must write from this one. The
// system's access() still answers for root as root (it reads the real user's rights): code that
// asks before it writes asks for the effective user's (faccessat with AT_EACCESS), as its writes
// will meet them.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace tn::test {

class DroitsOrdinaires {
 public:
  DroitsOrdinaires() {
    actif_ = Echanger(SYS_capget, avant_);
    if (!actif_) return;
    __user_cap_data_struct reduits[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) reduits[i] = avant_[i];
    for (const int droit : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      reduits[CAP_TO_INDEX(droit)].effective &= ~CAP_TO_MASK(droit);
    actif_ = Echanger(SYS_capset, reduits);
  }
  ~DroitsOrdinaires() {
    if (actif_) Echanger(SYS_capset, avant_);
  }
  DroitsOrdinaires(const DroitsOrdinaires&) = delete;
  DroitsOrdinaires& operator=(const DroitsOrdinaires&) = delete;

 private:
  // Reads (capget) or sets (capset) the calling thread's capabilities.
  static bool Echanger(long appel, __user_cap_data_struct* donnees) {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(appel, &entete, donnees) == 0;
  }

  __user_cap_data_struct avant_[_LINUX_CAPABILITY_U32S_3]{};
  bool actif_ = false;
};

}  // namespace tn::test

#pragma once
// A wait that a rule of the program says never happens (a lock taken by another holder, a print
// server that does not answer), bounded in the test that checks the rule: unless the watchdog is
// destroyed within its delay, the test program says which wait it was and ends as a failure, so
// that CTest reports it within seconds instead of killing a silent test at its time-out.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tn::test {

class ChienDeGarde {
 public:
  explicit ChienDeGarde(std::string attente, std::chrono::seconds delai = std::chrono::seconds(10))
      : attente_(std::move(attente)) {
    fil_ = std::thread([this, delai] {
      std::unique_lock<std::mutex> verrou(mutex_);
      if (reveil_.wait_for(verrou, delai, [this] { return fin_; })) return;
      std::fprintf(stderr,
                   "[  FAILED  ] watchdog: %s still waits after %lld s, a wait that must never happen\n",
                   attente_.c_str(), static_cast<long long>(delai.count()));
      std::fflush(nullptr);
      std::_Exit(1);
    });
  }
  ~ChienDeGarde() {
    {
      const std::lock_guard<std::mutex> verrou(mutex_);
      fin_ = true;
    }
    reveil_.notify_all();
    fil_.join();
  }
  ChienDeGarde(const ChienDeGarde&) = delete;
  ChienDeGarde& operator=(const ChienDeGarde&) = delete;

 private:
  std::string attente_;
  std::mutex mutex_;
  std::condition_variable reveil_;
  bool fin_ = false;
  std::thread fil_;
};

}  // namespace tn::test

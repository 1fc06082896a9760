#pragma once
// A server on 127.0.0.1 that accepts connections and never answers, as a print server that is
// configured but down does. It runs in a thread of its own, so that it keeps accepting while the
// program under test waits. While `fermer` is set it closes each connection at once instead, so
// that a program that asks it where it should not goes on at once, and the test can tell. A
// connection held longer than `garde` is closed, and `fermer` set, so that a program stuck on it
// fails its test instead of hanging it, even when its client asks again.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tn::test {

class ServeurMuet {
 public:
  ServeurMuet();
  ~ServeurMuet();
  ServeurMuet(const ServeurMuet&) = delete;
  ServeurMuet& operator=(const ServeurMuet&) = delete;

  // The port it listens on; 0 when it could not listen.
  int Port() const { return port; }
  // "127.0.0.1:port", the form the print system's client reads in CUPS_SERVER.
  std::string Adresse() const;

  std::atomic<int> connexions{0};
  std::atomic<bool> fermer{false};
  std::chrono::milliseconds garde{20000};

 private:
  void Servir();

  int ecoute = -1;
  int port = 0;
  std::atomic<bool> arret{false};
  struct Gardee {
    int socket;
    std::chrono::steady_clock::time_point depuis;
  };
  std::vector<Gardee> gardees;
  std::thread fil;
};

}  // namespace tn::test

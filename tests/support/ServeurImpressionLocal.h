#pragma once
// A print server on 127.0.0.1 that answers at once, as a school's working print server does: every
// request of the print system's client gets a successful reply that lists no printer. It runs in a
// thread of its own and counts the requests it answered, so that a measure can tell that the
// program asked it.

#include <atomic>
#include <string>
#include <thread>

namespace tn::test {

class ServeurImpressionLocal {
 public:
  ServeurImpressionLocal();
  ~ServeurImpressionLocal();
  ServeurImpressionLocal(const ServeurImpressionLocal&) = delete;
  ServeurImpressionLocal& operator=(const ServeurImpressionLocal&) = delete;

  // The port it listens on; 0 when it could not listen.
  int Port() const { return port; }
  // "127.0.0.1:port", the form the print system's client reads in CUPS_SERVER.
  std::string Adresse() const;

  std::atomic<int> requetes{0};

 private:
  void Servir();
  // Answers the requests of one connection until the client closes it or the server stops.
  void Repondre(int client);

  int ecoute = -1;
  int port = 0;
  std::atomic<bool> arret{false};
  std::thread fil;
};

}  // namespace tn::test

/*
 * Holds accepted connections open without reading or writing, on one thread that alone uses
 * gardees until the destructor has joined it, so that list needs no lock.
 */
#include "tests/support/ServeurMuet.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/EcouteLocale.h"

namespace tn::test {

ServeurMuet::ServeurMuet() {
  ecoute = EcouterEnLocal(port);
  if (ecoute >= 0) fil = std::thread([this] { Servir(); });
}

ServeurMuet::~ServeurMuet() {
  arret = true;
  if (fil.joinable()) fil.join();
  for (const Gardee& g : gardees) ::close(g.socket);
  if (ecoute >= 0) ::close(ecoute);
}

std::string ServeurMuet::Adresse() const {
  return "127.0.0.1:" + std::to_string(port);
}

void ServeurMuet::Servir() {
  while (!arret) {
    const auto maintenant = std::chrono::steady_clock::now();
    std::erase_if(gardees, [&](const Gardee& g) {
      if (maintenant - g.depuis < garde) return false;
      ::close(g.socket);
      fermer = true;
      return true;
    });
    pollfd attente{ecoute, POLLIN, 0};
    // The 20 ms limit brings the loop round even when nobody connects, so that arret and
    // connections past their time are still noticed.
    if (::poll(&attente, 1, 20) <= 0) continue;
    const int client = ::accept(ecoute, nullptr, nullptr);
    if (client < 0) continue;
    ++connexions;
    if (fermer)
      ::close(client);
    else
      gardees.push_back({client, std::chrono::steady_clock::now()});
  }
}

}  // namespace tn::test
